#pragma once
// The reports application form (其他).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_N = {"TFrmYPBCSQ_N", "FrmYPBCSQ_N", "各类报告申请", "其他", ".\\sys\\APPFQTSQ.xml",
                                            "各类报告", "其他", 2, "Edit1"};
