#include "PdfExport.h"

#include "ConfigedBase.h"
#include "Errors.h"
#include "FaceCuts.h"
#include "FormSnapshot.h"
#include "Kinds.h"
#include "Prompts.h"
#include "SafeFiles.h"
#include "UIHelper.h"
#include "frRender.h"
#include "frReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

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
        const QString one = m_prefix + QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
        if (m_sink)
            *m_sink += one + QLatin1Char('\n');
        else
            m_err << one << Qt::endl;
    }
    // Lines written elsewhere and replayed here as they were, each ending in a line break.
    void replay(const QString &lines)
    {
        m_err << lines;
        m_err.flush();
    }
    // Put before every line, in a batch the data file's name.
    void setPrefix(const QString &prefix) { m_prefix = prefix; }
    // While set, lines are collected there instead of written: a batch's worker hands each
    // file's lines on whole, to be written in the order of the files.
    void setSink(QString *sink) { m_sink = sink; }

private:
    QTextStream &m_err;
    QString m_prefix;
    QString *m_sink = nullptr;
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
        prompter.line(
            QStringLiteral("没有“%1”这种申请表；可用的有：%2").arg(kindName, names.join(QStringLiteral("、"))));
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
const char *kUsage = "用法：shenbao-pdf [--strict] INPUT.qx OUTPUT.pdf 或 shenbao-pdf [--strict] [-j 进程数] -o 文件夹 "
                     "FILE.qx... 或 shenbao-pdf --proof 种类 OUTPUT.pdf";

// A window of the kind, only to be printed: what serves the screen alone is not set up.
TEABaseForm *create(const TKindInfo &kind)
{
    TEABaseForm *form = kind.create(nullptr);
    form->SetOffScreen();
    return form;
}

// The windows of a batch, one per kind: built for the first file of its kind and used again for
// every later one, so that a batch pays for a kind's window and template once. Before each file
// the window is put back to the state it was built in and its template to the one it was built
// with: each file prints exactly as in a window of its own, and nothing of one file reaches the
// next. A window whose file failed is not used again.
class TFormCache {
public:
    TFormCache() = default;
    TFormCache(const TFormCache &) = delete;
    TFormCache &operator=(const TFormCache &) = delete;
    ~TFormCache()
    {
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
            discard(it->form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A window of the kind as freshly built, its template as the kind's file has it.
    TEABaseForm *take(const TKindInfo &kind)
    {
        auto it = m_windows.find(kind.className);
        if (it != m_windows.end() && it->form && it->form->Report) {
            it->snapshot->Restore();
            it->form->Report->CopyTemplateFrom(*it->pristine);
            return it->form;
        }
        if (it != m_windows.end()) {
            discard(it->form);
            m_windows.erase(it);
        }
        TEABaseForm *form = create(kind);
        // The template as the window's building read it, copied before each later file rather
        // than read and parsed again.
        auto pristine = std::make_shared<TfrReport>();
        if (form->Report)
            pristine->CopyTemplateFrom(*form->Report);
        m_windows.insert(kind.className, TWindow{form, std::make_shared<TFormSnapshot>(form), pristine});
        return form;
    }

    // The window took part in a file that failed: it is closed, and the next file of its kind
    // gets a new one.
    void drop(const TEABaseForm *form)
    {
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
            if (it->form == form) {
                discard(it->form);
                m_windows.erase(it);
                return;
            }
    }

private:
    struct TWindow {
        QPointer<TEABaseForm> form;
        std::shared_ptr<TFormSnapshot> snapshot;  // its controls as built
        std::shared_ptr<const TfrReport> pristine;  // its template as built
    };
    QHash<QString, TWindow> m_windows;  // by the kind's class name
};

// One data file printed to one PDF file. The fields whose texts the paper cannot hold whole are
// named on standard error, a line each. Returns the exit status of a single-file run: 0 written,
// 1 not written, 3 written but something did not print whole and strict was asked. In a batch,
// windows comes with the windows of earlier files; a single file builds its own.
int exportOne(const QString &input, const QString &output, bool strict, TStreamPrompter &prompter,
              TFormCache *windows = nullptr)
{
    QPointer<TEABaseForm> form;
    QList<TfrClippedText> clipped;
    // Closes the window of a single file, or of a batch's file that failed.
    const auto release = [&] {
        if (windows)
            windows->drop(form);
        else
            discard(form);
    };
    try {
        CheckPdfOutputPath(input, output);
        // The file is read once: the kind comes from the document that is then loaded, and only
        // the window of the file's own kind is built.
        std::unique_ptr<TXmlDocument> parsed = TUIHelper::ReadDocument(input);
        const QString configType = TUIHelper::ConfigTypeOf(*parsed);
        const TKindInfo *kind = KindOfConfigType(configType);
        if (!kind)
            throw EError(
                QStringLiteral("文件\"%1\"的类型\"%2\"不属于任何一种申请表。").arg(input, Prompt::Excerpt(configType)));
        form = windows ? windows->take(*kind) : create(*kind);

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
        release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 1;
    }
    if (!windows)
        release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const TfrClippedText &c : std::as_const(clipped))
        prompter.line(frClippedReport(c, 60));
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

// One data file of a batch and where its PDF goes.
struct TBatchFile {
    QString argument;  // as given on the command line, for the messages
    QString input;  // absolute
    QString output;  // absolute, FOLDER/NAME.pdf
};

// One file of a batch: its messages under its name and, when it fails, a line naming it. written
// holds the outputs already written by earlier files; a later file of the same name is skipped.
// Returns the exit status a single-file run would have (0, 1 or 3).
int exportBatchFile(const TBatchFile &file, QSet<QString> &written, bool strict, TStreamPrompter &prompter,
                    TFormCache &windows)
{
    prompter.setPrefix(QFileInfo(file.input).fileName() + QStringLiteral("："));
    int status = 1;
    if (written.contains(file.output))
        prompter.line(QStringLiteral("输出文件\"%1\"已由同名的另一个数据文件写出，此文件跳过。").arg(file.output));
    else
        status = exportOne(file.input, file.output, strict, prompter, &windows);
    prompter.setPrefix(QString());
    if (status == 1)
        prompter.line(QStringLiteral("未能导出：%1").arg(file.argument));
    else
        written.insert(file.output);
    return status;
}

// The batch's exit status from the files' statuses: 1 when any failed, else 3 when any did not
// print whole, else 0.
int batchStatus(const QList<int> &statuses)
{
    if (statuses.contains(1))
        return 1;
    return statuses.contains(3) ? 3 : 0;
}

// The worker's side of a parallel batch, "--worker [--strict]": reads groups of files from
// standard input, a line per file (index, argument, input and output, tab-separated and
// percent-encoded), a group ending with an empty line; exports them in order and answers a record
// per file on standard output: "index status length" and a line break, then the file's messages
// as length bytes of UTF-8. Ends at the end of its input.
int runWorker(bool strict, TStreamPrompter &prompter)
{
    SetFaceCutsEnabled(true);
    std::string raw;
    QList<QPair<int, TBatchFile>> group;
    TFormCache windows;
    while (std::getline(std::cin, raw)) {
        const QByteArray line = QByteArray::fromStdString(raw);
        if (!line.isEmpty()) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 4)
                return 2;
            auto text = [](const QByteArray &f) { return QString::fromUtf8(QByteArray::fromPercentEncoding(f)); };
            group.append(
                {fields.at(0).toInt(), TBatchFile{text(fields.at(1)), text(fields.at(2)), text(fields.at(3))}});
            continue;
        }
        // The files of a group share their output's name; whether a later one is skipped depends
        // on whether an earlier one was written, as in a run on one core.
        QSet<QString> written;
        for (const auto &[index, file] : std::as_const(group)) {
            QString lines;
            prompter.setSink(&lines);
            const int status = exportBatchFile(file, written, strict, prompter, windows);
            prompter.setSink(nullptr);
            const QByteArray bytes = lines.toUtf8();
            const QByteArray head = QByteArray::number(index) + ' ' + QByteArray::number(status) + ' '
                                    + QByteArray::number(bytes.size()) + '\n';
            std::fwrite(head.constData(), 1, size_t(head.size()), stdout);
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
        group.clear();
    }
    return 0;
}

// A parallel batch: worker processes, each the same program run with "--worker", take the files a
// group at a time (a group is the files of one output name, in input order, so that no PDF is
// written twice and the same file is skipped as on one core), two groups ahead so that none
// waits for the next. Their messages are written in input order as each file's turn comes.
//
// Processes rather than threads: the windows that load a file and the fonts that print it belong
// to the main thread of a Qt program, so one process can only export one file at a time.
class TParallelBatch {
public:
    TParallelBatch(const QList<TBatchFile> &files, bool strict, bool progress, TStreamPrompter &prompter)
        : m_files(files), m_strict(strict), m_progress(progress), m_prompter(prompter), m_status(files.size(), -1),
          m_lines(files.size())
    {
        QHash<QString, int> groupOf;
        for (int i = 0; i < files.size(); ++i) {
            auto it = groupOf.constFind(files.at(i).output);
            if (it == groupOf.constEnd()) {
                it = groupOf.insert(files.at(i).output, int(m_groups.size()));
                m_groups.append(QList<int>());
                m_queue.append(*it);
            }
            m_groups[*it].append(i);
        }
    }

    int groupCount() const { return int(m_groups.size()); }

    int run(int workers)
    {
        for (int w = 0; w < workers; ++w)
            startWorker();
        if (!m_running.isEmpty())
            m_loop.exec();
        // No worker could be started: the rest is exported here.
        while (!m_queue.isEmpty())
            exportHere(m_queue.takeFirst());
        replayReady();
        return batchStatus(m_status);
    }

private:
    struct TWorker {
        QProcess *process = nullptr;
        QByteArray received;
        QList<int> groups;  // sent and not yet answered whole, oldest first
    };

    void startWorker()
    {
        auto *process = new QProcess(&m_owner);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_running.insert(process, TWorker{process, {}, {}});
        QObject::connect(process, &QProcess::readyReadStandardOutput, &m_owner, [this, process] { received(process); });
        QObject::connect(process, &QProcess::finished, &m_owner, [this, process] { ended(process); });
        QObject::connect(process, &QProcess::errorOccurred, &m_owner, [this, process](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                ended(process);
        });
        QStringList args{QStringLiteral("--worker")};
        if (m_strict)
            args << QStringLiteral("--strict");
        process->start(QCoreApplication::applicationFilePath(), args);
        if (m_running.contains(process))
            feed(m_running[process]);
    }

    // Keeps a worker two groups ahead; with nothing left to give it, lets it end.
    void feed(TWorker &worker)
    {
        while (worker.groups.size() < 2 && !m_queue.isEmpty()) {
            const int group = m_queue.takeFirst();
            QByteArray lines;
            for (int i : std::as_const(m_groups.at(group))) {
                const TBatchFile &f = m_files.at(i);
                lines += QByteArray::number(i) + '\t' + f.argument.toUtf8().toPercentEncoding() + '\t'
                         + f.input.toUtf8().toPercentEncoding() + '\t' + f.output.toUtf8().toPercentEncoding() + '\n';
            }
            worker.process->write(lines + '\n');
            worker.groups.append(group);
        }
        if (worker.groups.isEmpty())
            worker.process->closeWriteChannel();
    }

    void received(QProcess *process)
    {
        auto it = m_running.find(process);
        if (it == m_running.end())
            return;
        TWorker &worker = *it;
        worker.received += process->readAllStandardOutput();
        for (;;) {
            const qsizetype eol = worker.received.indexOf('\n');
            if (eol < 0)
                break;
            const QList<QByteArray> head = worker.received.left(eol).split(' ');
            const qsizetype length = head.size() == 3 ? head.at(2).toLongLong() : -1;
            const int index = head.size() == 3 ? head.at(0).toInt() : -1;
            if (length < 0 || index < 0 || index >= m_files.size()) {
                process->kill();  // not a worker's answer; its files fail when it has ended
                return;
            }
            if (worker.received.size() < eol + 1 + length)
                break;
            m_status[index] = head.at(1).toInt();
            m_lines[index] = QString::fromUtf8(worker.received.mid(eol + 1, length));
            worker.received.remove(0, eol + 1 + length);
        }
        while (!worker.groups.isEmpty() && answered(worker.groups.first()))
            worker.groups.removeFirst();
        feed(worker);
        replayReady();
    }

    // A worker that ended, or never started. Of the groups it still held, the one it was at fails
    // when it had started on it (the file made the worker end) and the others go back to the queue.
    void ended(QProcess *process)
    {
        auto it = m_running.find(process);
        if (it == m_running.end())
            return;
        received(process);
        TWorker worker = *it;
        m_running.erase(it);
        process->deleteLater();
        const bool started = process->error() != QProcess::FailedToStart;
        for (int g = int(worker.groups.size()) - 1; g >= 0; --g) {
            const int group = worker.groups.at(g);
            if (g == 0 && started) {
                for (int i : std::as_const(m_groups.at(group)))
                    if (m_status.at(i) < 0) {
                        const TBatchFile &f = m_files.at(i);
                        m_status[i] = 1;
                        m_lines[i] = QFileInfo(f.input).fileName() + QStringLiteral("：导出此文件时进程意外终止。\n")
                                     + QStringLiteral("未能导出：%1\n").arg(f.argument);
                    }
            } else {
                m_queue.prepend(group);
            }
        }
        // A worker lost on a file is replaced while there is work; one that could not start is not.
        if (started && !m_queue.isEmpty())
            startWorker();
        replayReady();
        if (m_running.isEmpty())
            m_loop.quit();
    }

    bool answered(int group) const
    {
        for (int i : m_groups.at(group))
            if (m_status.at(i) < 0)
                return false;
        return true;
    }

    void exportHere(int group)
    {
        QSet<QString> written;
        for (int i : std::as_const(m_groups.at(group))) {
            m_prompter.setSink(&m_lines[i]);
            m_status[i] = exportBatchFile(m_files.at(i), written, m_strict, m_prompter, m_windows);
            m_prompter.setSink(nullptr);
        }
    }

    // Writes the messages of every file whose turn has come, in input order.
    void replayReady()
    {
        while (m_replayed < m_files.size() && m_status.at(m_replayed) >= 0) {
            if (m_progress)
                m_prompter.line(QStringLiteral("%1/%2 %3")
                                    .arg(m_replayed + 1)
                                    .arg(m_files.size())
                                    .arg(m_files.at(m_replayed).argument));
            m_prompter.replay(m_lines.at(m_replayed));
            m_lines[m_replayed].clear();
            ++m_replayed;
        }
    }

    const QList<TBatchFile> &m_files;
    const bool m_strict;
    const bool m_progress;
    TStreamPrompter &m_prompter;
    QList<int> m_status;  // per file: -1 until answered
    QList<QString> m_lines;  // per file: its messages until written
    QList<QList<int>> m_groups;
    QList<int> m_queue;  // groups not yet given to a worker, in input order
    QHash<QProcess *, TWorker> m_running;
    QObject m_owner;
    QEventLoop m_loop;
    TFormCache m_windows;  // for the files exported here
    int m_replayed = 0;
};

// Many data files in one run, each to FOLDER/NAME.pdf: the start-up and the fonts are paid once
// per process. A file that fails is named and skipped, the rest go on. jobs processes share the
// files; with one, they are exported here one after another.
int exportBatch(const QString &folder, const QStringList &inputs, bool strict, int jobs, TStreamPrompter &prompter)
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
    QList<TBatchFile> files;
    for (const QString &argument : inputs) {
        const QString input = QFileInfo(argument).absoluteFilePath();
        files.append(TBatchFile{argument, input,
                                dir.absoluteFilePath(QFileInfo(input).completeBaseName() + QStringLiteral(".pdf"))});
    }
    // Many forms in one process (here, or in a worker): the faces' cuts cost less than they save.
    if (files.size() > 1)
        SetFaceCutsEnabled(true);
    const bool progress = isTerminal(stderr);
    TParallelBatch parallel(files, strict, progress, prompter);
    const int workers = qMin(jobs, parallel.groupCount());
    if (workers > 1)
        return parallel.run(workers);

    QSet<QString> written;
    QList<int> statuses;
    TFormCache windows;
    for (int i = 0; i < files.size(); ++i) {
        if (progress)
            prompter.line(QStringLiteral("%1/%2 %3").arg(i + 1).arg(files.size()).arg(files.at(i).argument));
        statuses.append(exportBatchFile(files.at(i), written, strict, prompter, windows));
    }
    return batchStatus(statuses);
}
}  // namespace

int RunShenbaoPdf(const QStringList &arguments, QTextStream &err)
{
    TStreamPrompter prompter(err);
    QStringList args = arguments.mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("--proof"))
        return runProof(args.at(1), QFileInfo(args.at(2)).absoluteFilePath(), prompter);
    bool strict = false;
    bool worker = false;
    int jobs = 0;  // 0: as many as the machine has cores
    while (!args.isEmpty()) {
        if (args.first() == QLatin1String("--strict") && !strict) {
            strict = true;
            args.removeFirst();
        } else if (args.first() == QLatin1String("--worker") && !worker) {
            worker = true;
            args.removeFirst();
        } else if (args.first() == QLatin1String("-j") && jobs == 0 && args.size() >= 2) {
            bool ok = false;
            jobs = args.at(1).toInt(&ok);
            if (!ok || jobs < 1) {
                prompter.line(QString::fromUtf8(kUsage));
                return 2;
            }
            args.remove(0, 2);
        } else {
            break;
        }
    }
    if (worker && args.isEmpty() && jobs == 0)
        return runWorker(strict, prompter);
    if (args.size() >= 3 && args.at(0) == QLatin1String("-o") && !worker)
        return exportBatch(args.at(1), args.mid(2), strict, jobs > 0 ? jobs : QThread::idealThreadCount(), prompter);
    if (args.size() != 2 || args.at(0).startsWith(QLatin1Char('-')) || worker || jobs > 0) {
        prompter.line(QString::fromUtf8(kUsage));
        return 2;
    }
    return exportOne(QFileInfo(args.at(0)).absoluteFilePath(), QFileInfo(args.at(1)).absoluteFilePath(), strict,
                     prompter);
}
