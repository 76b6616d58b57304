#pragma once
// The import herbal-material inspection form (注册).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZCSQ = {"TFrmYPZCSQ", "FrmYPZCSQ", "注册申请表", "进口药材报验申请表", ".\\sys\\APPFZCSQ.xml",
                                          "医疗器械出口证明申请", "注册", 2, ""};
