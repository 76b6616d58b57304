#pragma once
// What a kind is expected to be, one table per kind in a header of its own (YPZCSQ.h, ...): the
// values its catalogue row and its window must hold. Tests compare the catalogue against these;
// everything else reads the catalogue row itself.

struct TKindExpect {
    const char *className;
    const char *formName;
    const char *caption;
    const char *formTitle;
    const char *configFile;
    const char *configType;
    const char *kindTag;
    int copies;
    const char *productEdit;  // "" when the kind sets no product-name control
};
