#pragma once
// The program's command line: shenbao [--new KIND]... [FILE.qx]... [--help]. Every request goes,
// in its order, to the program that runs on the desktop (this one, when it is the first).

#include "Instance.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TCommandLine {
    QList<TRequest> requests;  // "new" with the kind's class name, "open" with a full path
    bool help = false;
    QString error;  // not empty: the command line is refused with this text
};

// arguments without the program's name (Qt has taken its own options out). Data files are named
// by path or file: URL, relative to the current folder; a kind by its tag (变更), class or unit.
TCommandLine ParseCommandLine(const QStringList &arguments);

// What --help prints.
QString CommandLineHelp();
