// shenbao-icons OUTDIR SIZE...: writes the application icon as OUTDIR/<n>x<n>/apps/shenbao.png for
// each size, for the desktop's icon theme. Run by the build; not installed.
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: shenbao-icons OUTDIR SIZE...\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    for (const QString &sizeText : arguments.mid(2)) {
        const int size = sizeText.toInt();
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !out.mkpath(dir) || !ApplicationPixmap(size).save(out.filePath(dir + QStringLiteral("/shenbao.png")), "PNG")) {
            std::fprintf(stderr, "shenbao-icons: cannot write the %s icon\n", qPrintable(sizeText));
            return 1;
        }
    }
    return 0;
}
