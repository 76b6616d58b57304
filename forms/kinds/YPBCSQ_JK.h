#pragma once
// TFrmYPBCSQ_JK, the window of the clinical trial exemption application.
// Its layout is YPBCSQ_JK.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPBCSQ_JK;
}

class TFrmYPBCSQ_JK : public TKindForm<TFrmYPBCSQ_JK, Ui::TFrmYPBCSQ_JK> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPBCSQ_JK, Ui::TFrmYPBCSQ_JK>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPBCSQ_JK *FrmYPBCSQ_JK;
