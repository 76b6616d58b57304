#pragma once
// The clinical trial exemption form (临床豁免).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_JK = {"TFrmYPBCSQ_JK", "FrmYPBCSQ_JK", "临床试验豁免", "临床试验豁免申请",
                                             ".\\sys\\APPFLCHM.xml", "临床试验豁免申请", "临床豁免", 1, "Edit4"};
