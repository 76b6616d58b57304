#pragma once
// Every kind's expectations, in the main window's class test order.

#include "ExpectYPBCSQ.h"
#include "ExpectYPBCSQ_JK.h"
#include "ExpectYPBCSQ_N.h"
#include "ExpectYPZCSQ.h"
#include "ExpectYPZCSQ_JK.h"
#include "ExpectYPZZCSQ.h"

#include <QString>

inline constexpr const TKindExpect *kExpectedKinds[]
    = {&kExpectYPZCSQ, &kExpectYPZCSQ_JK, &kExpectYPBCSQ, &kExpectYPBCSQ_JK, &kExpectYPZZCSQ, &kExpectYPBCSQ_N};

// The expectations of a window class; a class that is no kind ends the test run.
inline const TKindExpect &ExpectOf(const QString &className)
{
    for (const TKindExpect *kind : kExpectedKinds)
        if (className == QLatin1String(kind->className))
            return *kind;
    qFatal("no expectations for %s", qPrintable(className));
}

// The controls and cases of a window class; a class that is no kind ends the test run.
inline const TKindTable &TableOf(const QString &className)
{
    using Table = const TKindTable &(*)();
    static const QList<QPair<const char *, Table>> tables
        = {{"TFrmYPZCSQ", &KindTableYPZCSQ},   {"TFrmYPZCSQ_JK", &KindTableYPZCSQ_JK},
           {"TFrmYPBCSQ", &KindTableYPBCSQ},   {"TFrmYPBCSQ_JK", &KindTableYPBCSQ_JK},
           {"TFrmYPZZCSQ", &KindTableYPZZCSQ}, {"TFrmYPBCSQ_N", &KindTableYPBCSQ_N}};
    for (const auto &[name, table] : tables)
        if (className == QLatin1String(name))
            return table();
    qFatal("no kind table for %s", qPrintable(className));
}
