// make-hostile-files FOLDER: writes every hostile file of the test suite into FOLDER, named after
// its class, for runs against the program and shenbao-pdf (and as seeds of the fuzzer).
#include "HostileFiles.h"

#include "YPZCSQ.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: make-hostile-files FOLDER" << Qt::endl;
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << Qt::endl;
        return 1;
    }
    QString configType;
    {
        TFrmYPZCSQ form(nullptr);
        configType = form.ConfigType;
    }
    for (const THostileFile &file : HostileFiles()) {
        QString name = file.Name;
        name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QString());
        file.Write(folder.filePath(name + QStringLiteral(".qx")), configType);
    }
    return 0;
}
