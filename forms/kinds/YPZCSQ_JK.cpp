/*
 * Instantiates this kind's window template and defines the global reference it updates.
 */
#include "YPZCSQ_JK.h"
#include "ui_YPZCSQ_JK.h"

template class TKindForm<TFrmYPZCSQ_JK, Ui::TFrmYPZCSQ_JK>;

TFrmYPZCSQ_JK *FrmYPZCSQ_JK = nullptr;
