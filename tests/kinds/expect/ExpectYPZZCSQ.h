#pragma once
// The testing exemption form (第三方豁免).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZZCSQ = {"TFrmYPZZCSQ", "FrmYPZZCSQ", "第三方检测豁免申请",
                                           "医疗器械产品第三方检测豁免申请", ".\\sys\\APPF3SQ.xml", "医疗器械3申请",
                                           "第三方豁免", 1, "Edit4"};
