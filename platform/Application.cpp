#include "Application.h"

#include "Errors.h"
#include "Fonts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window caption ("警告 — 电子申报").
    setApplicationName(QStringLiteral("shenbao"));
    InstallChineseTranslations();
    InstallFontSubstitutions();
#ifdef Q_OS_UNIX
    // A file beyond the system's size limit ends in a failed write, reported and leaving the old
    // file as it was, instead of the signal killing the program with the user's work unsaved.
    ::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return false;
    }
}

namespace {
// Texts of Qt's that its zh_CN catalogue misses: Qt 6 moved the file type names of the file
// dialog ("Folder", "Drive" ...) into a context of their own that the catalogue does not have
// yet, so the dialog's type column would read "Folder" in the midst of Chinese.
class TQtSupplementTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        static const struct {
            const char *source;
            const char *chinese;
        } kTexts[] = {
            {"Drive", "驱动器"}, {"File Folder", "文件夹"}, {"Folder", "文件夹"},
            {"Alias", "替身"},   {"Shortcut", "快捷方式"},  {"Unknown", "未知"},
        };
        for (const auto &text : kTexts)
            if (qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.chinese);
        return QString();
    }

    bool isEmpty() const override { return false; }
};
}  // namespace

bool InstallChineseTranslations()
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Installed first, so that the catalogues installed after it are asked first: once Qt's
    // own catalogue translates these texts, its words are shown.
    QCoreApplication::installTranslator(new TQtSupplementTranslator(qApp));
    bool any = false;
    for (const char *name : {"qtbase_zh_CN", "qt_zh_CN"}) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(QString::fromLatin1(name), dir)) {
            QCoreApplication::installTranslator(translator);
            any = true;
        } else {
            delete translator;
        }
    }
    return any;
}
