/*
 * Instantiates TKindForm for this kind and defines its null-initialised global reference.
 */
#include "YPBCSQ_JK.h"
#include "ui_YPBCSQ_JK.h"

template class TKindForm<TFrmYPBCSQ_JK, Ui::TFrmYPBCSQ_JK>;

TFrmYPBCSQ_JK *FrmYPBCSQ_JK = nullptr;
