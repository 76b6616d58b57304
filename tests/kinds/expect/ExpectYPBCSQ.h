#pragma once
// The change and re-issue form (变更).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ = {"TFrmYPBCSQ", "FrmYPBCSQ", "变更/补办申请", "医疗器械变更补办申请表",
                                          ".\\sys\\APPFBCSQ.xml", "医疗器械变更申请", "变更", 2, "Edit1"};
