#pragma once
// Every kind's expectations, in the main window's class test order.

#include "YPBCSQ.h"
#include "YPBCSQ_JK.h"
#include "YPBCSQ_N.h"
#include "YPZCSQ.h"
#include "YPZCSQ_JK.h"
#include "YPZZCSQ.h"

#include <QString>

inline constexpr const TKindExpect *kExpectedKinds[] = {&kExpectYPZCSQ, &kExpectYPZCSQ_JK, &kExpectYPBCSQ,
                                                        &kExpectYPBCSQ_JK, &kExpectYPZZCSQ, &kExpectYPBCSQ_N};

// The expectations of a window class; a class that is no kind ends the test run.
inline const TKindExpect &ExpectOf(const QString &className)
{
    for (const TKindExpect *kind : kExpectedKinds)
        if (className == QLatin1String(kind->className))
            return *kind;
    qFatal("no expectations for %s", qPrintable(className));
}
