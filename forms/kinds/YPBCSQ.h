#pragma once
// TFrmYPBCSQ, the window of the medical-device change and re-issue application.
// Its layout is YPBCSQ.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPBCSQ;
}

class TFrmYPBCSQ : public TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPBCSQ *FrmYPBCSQ;
