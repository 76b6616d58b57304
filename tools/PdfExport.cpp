#include "PdfExport.h"

#include "ConfigedBase.h"
#include "Errors.h"
#include "Kinds.h"
#include "Prompts.h"
#include "UIHelper.h"
#include "frReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Every message on one line of standard error; questions go on as if answered OK.
class TStreamPrompter : public TPrompter {
public:
    explicit TStreamPrompter(QTextStream &err) : m_err(err) { Prompt::Install(this); }
    ~TStreamPrompter() override { Prompt::Install(nullptr); }

    void Message(const QString &text) override { line(text); }
    bool Question(const QString &text) override
    {
        line(text);
        return true;
    }
    QString OpenFile(const QString &, const QString &, const QString &) override { return QString(); }

    void line(const QString &text)
    {
        static const QRegularExpression breaks(QStringLiteral("\\s*(\r\n|\r|\n)+\\s*"));
        m_err << QString(text).replace(breaks, QStringLiteral(" ")).trimmed() << Qt::endl;
    }

private:
    QTextStream &m_err;
};

// The output must not be the input file, however spelled, nor replace a file that is not a PDF:
// a slip of the arguments must never destroy a data file.
void checkOutputPath(const QString &input, const QString &output)
{
    const QFileInfo out(output);
    if (!out.exists())
        return;
    const QFileInfo in(input);
    bool same = in.exists() && in.canonicalFilePath() == out.canonicalFilePath();
#ifdef Q_OS_UNIX
    struct stat a, b;
    if (::stat(QFile::encodeName(input).constData(), &a) == 0
        && ::stat(QFile::encodeName(output).constData(), &b) == 0)
        same = same || (a.st_dev == b.st_dev && a.st_ino == b.st_ino);
#endif
    if (same)
        throw EError(QStringLiteral("输出文件\"%1\"就是输入文件，不予覆盖。").arg(output));
    QFile existing(output);
    if (out.isDir() || !existing.open(QIODevice::ReadOnly) || existing.read(5) != "%PDF-")
        throw EError(QStringLiteral("输出文件\"%1\"已经存在，而且不是PDF文件，不予覆盖。").arg(output));
}

// A file written through a temporary file gets the permissions of a newly created file.
void giveNewFilePermissions(const QString &path)
{
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
#else
    Q_UNUSED(path);
#endif
}

void discard(TEABaseForm *form)
{
    if (!form)
        return;
    form->SkipCloseQuery = true;
    delete form;
}
}  // namespace

namespace {
// Writes path through a temporary file beside it, which replaces path only when write() has
// completed it; a failed run leaves no partial output.
void writeReplacing(const QString &path, const std::function<void(const QString &)> &write)
{
    QTemporaryFile pdf(QFileInfo(path).absolutePath() + QStringLiteral("/.shenbao-pdf-XXXXXX.pdf"));
    if (!pdf.open())
        throw EError(QStringLiteral("无法写入文件\"%1\"。").arg(path));
    pdf.close();
    write(pdf.fileName());
    QFile::remove(path);
    if (!QFile::rename(pdf.fileName(), path))
        throw EError(QStringLiteral("无法写入文件\"%1\"。").arg(path));
    pdf.setAutoRemove(false);
    giveNewFilePermissions(path);
}

// The proof of a kind's template: no data file, every data object outlined and named over a grid.
int runProof(const QString &kindName, const QString &output, TStreamPrompter &prompter)
{
    const TKindInfo *kind = FindKind(kindName);
    if (!kind) {
        QStringList names;
        for (const TKindInfo &k : AllKinds())
            names << k.kindTag;
        prompter.line(QStringLiteral("没有“%1”这种申请表；可用的有：%2").arg(kindName, names.join(QStringLiteral("、"))));
        return 2;
    }
    try {
        TfrReport report;
        report.LoadFromFile(kind->templateResource);
        report.Title = kind->formTitle + QStringLiteral("（校样）");
        writeReplacing(output, [&](const QString &path) { report.ExportProof(path); });
    } catch (...) {
        prompter.line(CurrentExceptionText());
        return 1;
    }
    return 0;
}
}  // namespace

int RunShenbaoPdf(const QStringList &arguments, QTextStream &err)
{
    TStreamPrompter prompter(err);
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--proof"))
        return runProof(arguments.at(2), QFileInfo(arguments.at(3)).absoluteFilePath(), prompter);
    if (arguments.size() != 3 || arguments.at(1).startsWith(QLatin1String("--"))) {
        prompter.line(QStringLiteral("用法：shenbao-pdf INPUT.qx OUTPUT.pdf 或 shenbao-pdf --proof 种类 OUTPUT.pdf"));
        return 2;
    }
    const QString input = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString output = QFileInfo(arguments.at(2)).absoluteFilePath();

    QPointer<TEABaseForm> form;
    try {
        checkOutputPath(input, output);
        // The file is read once: the kind comes from the document that is then loaded, and only
        // the window of the file's own kind is built.
        std::unique_ptr<TXmlDocument> parsed = TUIHelper::ReadDocument(input);
        const QString configType = TUIHelper::ConfigTypeOf(*parsed);
        const TKindInfo *kind = KindOfConfigType(configType);
        if (!kind)
            throw EError(QStringLiteral("文件\"%1\"的类型\"%2\"不属于任何一种申请表。")
                             .arg(input, Prompt::Excerpt(configType)));
        form = kind->create(nullptr);

        form->LoadDocument(input, std::move(parsed));
        // A window that its loading closed is gone once pending deletions have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!form || !form->Helper || !form->Helper->Document())
            throw EError(QStringLiteral("文件\"%1\"无法打开。").arg(input));

        writeReplacing(output, [&](const QString &path) { form->ExportApplication(path); });
    } catch (...) {
        prompter.line(CurrentExceptionText());
        discard(form);
        return 1;
    }
    discard(form);
    return 0;
}
