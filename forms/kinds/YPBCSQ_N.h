#pragma once
// TFrmYPBCSQ_N, the window of the application for reports of all kinds.
// Its layout is YPBCSQ_N.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPBCSQ_N;
}

class TFrmYPBCSQ_N : public TKindForm<TFrmYPBCSQ_N, Ui::TFrmYPBCSQ_N> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPBCSQ_N, Ui::TFrmYPBCSQ_N>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPBCSQ_N *FrmYPBCSQ_N;
