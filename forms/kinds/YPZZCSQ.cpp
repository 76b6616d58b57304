/*
 * Defines this kind's global reference and its one TKindForm instantiation.
 */
#include "YPZZCSQ.h"
#include "ui_YPZZCSQ.h"

template class TKindForm<TFrmYPZZCSQ, Ui::TFrmYPZZCSQ>;

TFrmYPZZCSQ *FrmYPZZCSQ = nullptr;
