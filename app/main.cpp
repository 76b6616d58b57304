#include "Application.h"
#include "Errors.h"
#include "Recovery.h"
#include "Pictures.h"
#include "mainform.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // Every window of the program, the form windows too, carries the program's icon.
    TApplication::setWindowIcon(ApplicationIcon());
    // The desktop entry shenbao.desktop: the desktop groups the windows under its name and icon.
    TApplication::setDesktopFileName(QStringLiteral("shenbao"));
    // The first window created is the application's main window; closing it ends the program.
    // Forms with unsaved changes keep recovery copies in the user's state folder.
    TRecovery::Enable();
    FrmMain = new TFrmMain;
    FrmMain->setAttribute(Qt::WA_DeleteOnClose);
    FrmMain->showMaximized();

    // shenbao FILE.qx...: the data files named on the command line (by a file manager through the
    // desktop entry, for one) open once the main window is up. Qt has taken its own options out.
    QStringList files;
    const QStringList arguments = TApplication::arguments().mid(1);
    for (const QString &argument : arguments)
        files << (argument.startsWith(QLatin1String("file:")) ? QUrl(argument).toLocalFile() : argument);
    // What a program that ended without saving left is offered first; the files named then open
    // beside it (or, of the same kind, ask before they replace it).
    QTimer::singleShot(0, FrmMain, [files] {
        Guarded([] { FrmMain->OfferRecovery(); });
        if (!files.isEmpty())
            FrmMain->OpenDataFiles(files);
    });
    const int status = app.exec();
    TRecovery::Disable();
    return status;
}
