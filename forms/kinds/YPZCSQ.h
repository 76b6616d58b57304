#pragma once
// TFrmYPZCSQ, the window of the import herbal-material inspection application.
// Its layout is YPZCSQ.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPZCSQ;
}

class TFrmYPZCSQ : public TKindForm<TFrmYPZCSQ, Ui::TFrmYPZCSQ> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPZCSQ, Ui::TFrmYPZCSQ>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPZCSQ *FrmYPZCSQ;
