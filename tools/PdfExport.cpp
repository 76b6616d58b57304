#include "PdfExport.h"

#include "ConfigedBase.h"
#include "Errors.h"
#include "Kinds.h"
#include "Prompts.h"
#include "SafeFiles.h"
#include "UIHelper.h"
#include "frReport.h"
#include "frRender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <unistd.h>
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
        m_err << m_prefix << QString(text).replace(breaks, QStringLiteral(" ")).trimmed() << Qt::endl;
    }
    // Put before every line, in a batch the data file's name.
    void setPrefix(const QString &prefix) { m_prefix = prefix; }

private:
    QTextStream &m_err;
    QString m_prefix;
};

void discard(TEABaseForm *form)
{
    if (!form)
        return;
    form->SkipCloseQuery = true;
    delete form;
}
}  // namespace

namespace {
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
        report.ExportProof(output);
    } catch (...) {
        prompter.line(CurrentExceptionText());
        return 1;
    }
    return 0;
}
}  // namespace

namespace {
const char *kUsage = "用法：shenbao-pdf [--strict] INPUT.qx OUTPUT.pdf 或 shenbao-pdf [--strict] -o 文件夹 FILE.qx... 或 shenbao-pdf --proof 种类 OUTPUT.pdf";

// One data file printed to one PDF file. The fields whose texts the paper cannot hold whole are
// named on standard error, a line each. Returns the exit status of a single-file run: 0 written,
// 1 not written, 3 written but something did not print whole and strict was asked.
int exportOne(const QString &input, const QString &output, bool strict, TStreamPrompter &prompter)
{
    QPointer<TEABaseForm> form;
    QList<TfrClippedText> clipped;
    try {
        CheckPdfOutputPath(input, output);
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

        form->ExportApplication(output);
        if (form->Report)
            clipped = form->Report->ClippedTexts();
    } catch (...) {
        prompter.line(CurrentExceptionText());
        discard(form);
        return 1;
    }
    discard(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const TfrClippedText &c : std::as_const(clipped))
        prompter.line(QStringLiteral("第%1页“%2”（%3）超出打印范围，打印不完整；未打印出：“%4”")
                          .arg(c.page + 1)
                          .arg(c.label, c.objectName, frExcerpt(c.lost, 60)));
    return strict && !clipped.isEmpty() ? 3 : 0;
}

bool isTerminal(FILE *stream)
{
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(stream));
#else
    Q_UNUSED(stream);
    return false;
#endif
}

// Many data files in one run, each to FOLDER/NAME.pdf: the start-up and the fonts are paid once.
// A file that fails is named and skipped, the rest go on.
int exportBatch(const QString &folder, const QStringList &inputs, bool strict, TStreamPrompter &prompter)
{
    const QDir dir(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(dir.absolutePath());
    if (info.exists() && !info.isDir()) {
        prompter.line(QStringLiteral("\"%1\"不是文件夹。").arg(dir.absolutePath()));
        return 1;
    }
    if (!info.exists() && !QDir().mkpath(dir.absolutePath())) {
        prompter.line(QStringLiteral("无法建立文件夹\"%1\"。").arg(dir.absolutePath()));
        return 1;
    }
    const bool progress = isTerminal(stderr);
    QSet<QString> written;
    int failed = 0;
    bool anyClipped = false;
    for (int i = 0; i < inputs.size(); ++i) {
        const QString input = QFileInfo(inputs.at(i)).absoluteFilePath();
        const QString output = dir.absoluteFilePath(QFileInfo(input).completeBaseName() + QStringLiteral(".pdf"));
        if (progress)
            prompter.line(QStringLiteral("%1/%2 %3").arg(i + 1).arg(inputs.size()).arg(inputs.at(i)));
        prompter.setPrefix(QFileInfo(input).fileName() + QStringLiteral("："));
        int status = 1;
        if (written.contains(output))
            prompter.line(QStringLiteral("输出文件\"%1\"已由同名的另一个数据文件写出，此文件跳过。").arg(output));
        else
            status = exportOne(input, output, strict, prompter);
        prompter.setPrefix(QString());
        if (status == 1) {
            ++failed;
            prompter.line(QStringLiteral("未能导出：%1").arg(inputs.at(i)));
            continue;
        }
        written.insert(output);
        anyClipped = anyClipped || status == 3;
    }
    if (failed)
        return 1;
    return anyClipped ? 3 : 0;
}
}  // namespace

int RunShenbaoPdf(const QStringList &arguments, QTextStream &err)
{
    TStreamPrompter prompter(err);
    QStringList args = arguments.mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("--proof"))
        return runProof(args.at(1), QFileInfo(args.at(2)).absoluteFilePath(), prompter);
    const bool strict = !args.isEmpty() && args.first() == QLatin1String("--strict");
    if (strict)
        args.removeFirst();
    if (args.size() >= 3 && args.at(0) == QLatin1String("-o"))
        return exportBatch(args.at(1), args.mid(2), strict, prompter);
    if (args.size() != 2 || args.at(0).startsWith(QLatin1Char('-'))) {
        prompter.line(QString::fromUtf8(kUsage));
        return 2;
    }
    return exportOne(QFileInfo(args.at(0)).absoluteFilePath(), QFileInfo(args.at(1)).absoluteFilePath(),
                     strict, prompter);
}
