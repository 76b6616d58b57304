/*
 * Instantiates this kind's TKindForm and defines its global window reference.
 */
#include "YPBCSQ.h"
#include "ui_YPBCSQ.h"

template class TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ>;

TFrmYPBCSQ *FrmYPBCSQ = nullptr;
