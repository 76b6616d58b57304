#pragma once
// TFrmYPZCSQ_JK, the window of the clinical trial plan application.
// Its layout is YPZCSQ_JK.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPZCSQ_JK;
}

class TFrmYPZCSQ_JK : public TKindForm<TFrmYPZCSQ_JK, Ui::TFrmYPZCSQ_JK> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPZCSQ_JK, Ui::TFrmYPZCSQ_JK>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPZCSQ_JK *FrmYPZCSQ_JK;
