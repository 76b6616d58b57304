#include "Application.h"
#include "CommandLine.h"
#include "Errors.h"
#include "Instance.h"
#include "Pictures.h"
#include "Recovery.h"
#include "mainform.h"

#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // shenbao [--new KIND]... [FILE.qx]...: Qt has taken its own options out.
    const TCommandLine line = ParseCommandLine(TApplication::arguments().mid(1));
    if (line.help) {
        QTextStream(stdout) << CommandLineHelp();
        return 0;
    }
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << line.error << Qt::endl;
        return 2;
    }
    // One program per desktop session: a running one takes the requests (or, with none, comes to
    // the front) and this start ends.
    TInstance instance;
    if (!instance.BecomeFirst(line.requests.isEmpty() ? QList<TRequest>{{QStringLiteral("show"), QString()}}
                                                      : line.requests))
        return 0;

    // Every window of the program, the form windows too, carries the program's icon.
    TApplication::setWindowIcon(ApplicationIcon());
    // The desktop entry shenbao.desktop: the desktop groups the windows under its name and icon.
    TApplication::setDesktopFileName(QStringLiteral("shenbao"));
    // Forms with unsaved changes keep recovery copies in the user's state folder.
    TRecovery::Enable();
    // The first window created is the application's main window; closing it ends the program.
    FrmMain = new TFrmMain;
    FrmMain->setAttribute(Qt::WA_DeleteOnClose);
    FrmMain->showMaximized();
    QObject::connect(&instance, &TInstance::Requested, FrmMain,
                     [](const QList<TRequest> &requests) { FrmMain->HandleRequests(requests, true); });

    // What a program that ended without saving left is offered first; the files and kinds named
    // then open beside it (or, of the same kind, ask before they replace it).
    const QList<TRequest> requests = line.requests;
    QTimer::singleShot(0, FrmMain, [requests] {
        Guarded([] { FrmMain->OfferRecovery(); });
        FrmMain->HandleRequests(requests, false);
    });
    const int status = app.exec();
    TRecovery::Disable();
    return status;
}
