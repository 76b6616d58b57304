/*
 * The single TKindForm instantiation for this kind, plus its global reference.
 */
#include "YPBCSQ_N.h"
#include "ui_YPBCSQ_N.h"

template class TKindForm<TFrmYPBCSQ_N, Ui::TFrmYPBCSQ_N>;

TFrmYPBCSQ_N *FrmYPBCSQ_N = nullptr;
