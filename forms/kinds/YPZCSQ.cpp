/*
 * Explicitly instantiates this kind's TKindForm; its global reference starts as nullptr.
 */
#include "YPZCSQ.h"
#include "ui_YPZCSQ.h"

template class TKindForm<TFrmYPZCSQ, Ui::TFrmYPZCSQ>;

TFrmYPZCSQ *FrmYPZCSQ = nullptr;
