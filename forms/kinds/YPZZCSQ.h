#pragma once
// TFrmYPZZCSQ, the window of the application for exemption from independent testing.
// Its layout is YPZZCSQ.ui, its values its row in Kinds.cpp; TKindForm does the rest.

#include "KindForm.h"

namespace Ui {
class TFrmYPZZCSQ;
}

class TFrmYPZZCSQ : public TKindForm<TFrmYPZZCSQ, Ui::TFrmYPZZCSQ> {
    Q_OBJECT
public:
    using TKindForm::TKindForm;
};
extern template class TKindForm<TFrmYPZZCSQ, Ui::TFrmYPZZCSQ>;

// The open window of the kind, nullptr while none is open.
extern TFrmYPZZCSQ *FrmYPZZCSQ;
