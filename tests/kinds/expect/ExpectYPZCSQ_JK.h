#pragma once
// The clinical trial plan form (临床).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZCSQ_JK = {"TFrmYPZCSQ_JK", "FrmYPZCSQ_JK", "临床试验方案", "临床试验方案申请表",
                                             ".\\sys\\APPFLC.xml", "临床试验方案", "临床", 2, "Edit5"};
