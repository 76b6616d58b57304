#pragma once
// Files a hostile user might hand the program, one per class of attack, each with the outcome the
// program must reach. They are generated when the tests run (nothing large is kept in the
// repository); make-hostile-files writes them into a folder for runs against the program itself
// and against shenbao-pdf.

#include <QList>
#include <QString>

#include <functional>

struct THostileFile {
    enum TOutcome {
        Refused,  // loading raises an error whose message begins with Message
        Closed,  // loading shows Message and closes the window
        Prints,  // loading and printing go through; Message is the first message shown, if any
    };

    QString Name;  // what the file is; also its file name, with ".qx"
    // Writes the file (or what stands at its path) for the kind of the given config-type.
    std::function<void(const QString &path, const QString &configType)> Write;
    TOutcome Outcome = Prints;
    QString Message;
    // Prints: the number of messages shown by loading and printing together, -1 when not
    // checked; a flood shows ten and the closing count.
    int Messages = 0;
    // Prints: a printed data object that does not fit its box, whose layout must stay bounded.
    QString ClippedObject;
};

// Every class, for the kind of the import herbal-material inspection form (its control and report
// object names).
const QList<THostileFile> &HostileFiles();
