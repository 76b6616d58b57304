// shenbao-pdf INPUT.qx OUTPUT.pdf: a good data file gives its printed form as PDF and status 0;
// a missing, malformed or unknown file gives one clear line on standard error, status 1 and no
// output file.
#include "Gbk.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Run {
    int status = -1;
    QStringList errLines;
    QByteArray out;
};

// fileSizeLimit > 0: the tool runs as on a disk that fills up after that many bytes of a file.
Run runTool(const QStringList &args, rlim_t fileSizeLimit = 0)
{
    QProcess p;
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool itself chooses the headless platform where there is no display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SHENBAO_BIN_DIR "/shenbao-pdf"), args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    for (const QString &line : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1String("QStandardPaths:")))  // Qt's own note about XDG_RUNTIME_DIR
            r.errLines.append(line);
    return r;
}

QString data(const char *name)
{
    return QStringLiteral(SHENBAO_TEST_DATA "/data/") + QLatin1String(name);
}

int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF-"))
        return -1;
    return int(pdf.count(QByteArray("/Type /Page\n")));
}

QString pdfText(const QString &path, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path,
                   QStringLiteral("-")});
    p.waitForFinished(60000);
    // Without white space: a title spaced out with blanks comes out a word, or a line, per character.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The text of every page, without white space.
QString pdfAllText(const QString &path)
{
    QString text;
    for (int page = 1; page <= pdfPages(path); ++page)
        text += pdfText(path, page);
    return text;
}
}  // namespace

class TestShenbaoPdf : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void goodFile()
    {
        const QString out = dir.filePath(QStringLiteral("注册_1A2B3C4D.pdf"));
        const Run r = runTool({data("YPZCSQ_filled.qx"), out});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.errLines.isEmpty(), qPrintable(r.errLines.join(QLatin1Char('\n'))));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(pdfPages(out), 2);
        // No temporary file is left beside the output.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("注册_1A2B3C4D.pdf")});
        const QString page1 = pdfText(out, 1);
        if (page1.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(page1.contains(QStringLiteral("进口药材报验单")));
        QVERIFY(page1.contains(QStringLiteral("当归")));
        QVERIFY(page1.contains(QStringLiteral("[2026]进字第0042号")));
        QVERIFY(page1.contains(QStringLiteral("1A2B3C4D")));
        const QString page2 = pdfText(out, 2);
        QVERIFY(page2.contains(QStringLiteral("注意事项")));
        QVERIFY(page2.contains(QStringLiteral("1A2B3C4D")));
    }

    void replacesAnOldOutput()
    {
        const QString out = dir.filePath(QStringLiteral("again.pdf"));
        {
            // An earlier PDF; a file that is not a PDF is never replaced.
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\nold");
        }
        QCOMPARE(runTool({data("YPZCSQ_filled.qx"), out}).status, 0);
        QCOMPARE(pdfPages(out), 2);
    }

    void messagesOfFillingDoNotStopTheExport()
    {
        // A data file of another kind, naming one object that template lacks: the message goes to
        // standard error and both pages print.
        const QString out = dir.filePath(QStringLiteral("change.pdf"));
        const Run r = runTool({data("change_form.qx"), out});
        QCOMPARE(r.status, 0);
        QCOMPARE(pdfPages(out), 2);
        QCOMPARE(r.errLines, QStringList{QStringLiteral("报表控件未找到！ Edit999")});
        QVERIFY(pdfText(out, 1).contains(QStringLiteral("一次性使用输液器")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");  // a part of the message
        QTest::newRow("missing file") << dir.filePath(QStringLiteral("none.qx")) << "none.qx";
        QTest::newRow("not well-formed") << data("malformed.qx") << "";
        QTest::newRow("unknown kind") << data("unknown_kind.qx") << "药品再注册申请";
        QTest::newRow("folder") << dir.path() << "";
        // The XML library's own words come only inside our one line.
        const QString wrongEncoding = dir.filePath(QStringLiteral("wrong-encoding.qx"));
        {
            QFile f(wrongEncoding);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document>\n"
                    "  <config-type value=\"\xD2\xBD\xC1\xC6\"/>\n</document>\n");
        }
        QTest::newRow("declared UTF-8, GBK bytes") << wrongEncoding << "XML文件格式错误（第3行";
    }
    void failures()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString out = dir.filePath(QStringLiteral("failed.pdf"));
        const Run r = runTool({input, out});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines.size(), 1);
        QVERIFY(!r.errLines.first().trimmed().isEmpty());
        QVERIFY2(r.errLines.first().contains(expected), qPrintable(r.errLines.first()));
        QVERIFY(!QFile::exists(out));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".shenbao-*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A slip of the arguments never destroys a data file: the output may not be the input,
    // however spelled, nor replace a file that is not a PDF.
    void outputThatWouldDestroyAFile_data()
    {
        QTest::addColumn<QString>("spelling");  // how the output names the file
        QTest::addColumn<QString>("expected");
        QTest::newRow("same path") << "same"
                                   << "就是输入文件";
        QTest::newRow("through ./") << "dot"
                                    << "就是输入文件";
        QTest::newRow("symbolic link") << "symlink"
                                       << "就是输入文件";
        QTest::newRow("hard link") << "hardlink"
                                   << "就是输入文件";
        QTest::newRow("another data file") << "other"
                                           << "已经存在，而且不是PDF文件";
    }
    void outputThatWouldDestroyAFile()
    {
        QFETCH(QString, spelling);
        QFETCH(QString, expected);
        QTemporaryDir work;
        const QString input = work.filePath(QStringLiteral("注册_1A2B3C4D.qx"));
        QVERIFY(QFile::copy(data("YPZCSQ_filled.qx"), input));
        QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = [&] {
            QFile f(input);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QString output = input;
        QString other;
        if (spelling == QLatin1String("dot")) {
            output = work.path() + QStringLiteral("/./") + QFileInfo(input).fileName();
        } else if (spelling == QLatin1String("symlink")) {
            output = work.filePath(QStringLiteral("link.pdf"));
            QVERIFY(QFile::link(input, output));
        } else if (spelling == QLatin1String("hardlink")) {
            output = work.filePath(QStringLiteral("hard.pdf"));
            QCOMPARE(::link(QFile::encodeName(input).constData(), QFile::encodeName(output).constData()), 0);
        } else if (spelling == QLatin1String("other")) {
            other = work.filePath(QStringLiteral("注册_99999999.qx"));
            QVERIFY(QFile::copy(data("YPZCSQ_filled.qx"), other));
            output = other;
        }
        const Run r = runTool({input, output});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines.size(), 1);
        QVERIFY2(r.errLines.first().contains(expected), qPrintable(r.errLines.first()));
        QFile f(input);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        if (!other.isEmpty()) {
            QFile o(other);
            QVERIFY(o.open(QIODevice::ReadOnly));
            QCOMPARE(o.readAll(), before);
        }
        QCOMPARE(QDir(work.path()).entryList({QStringLiteral(".shenbao-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The PDF is a newly created file as far as its permissions go: the umask decides them.
    void pdfPermissionsFollowTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("002") << 002 << 0664;
    }
    void pdfPermissionsFollowTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        const QString out = dir.filePath(QStringLiteral("mode.pdf"));
        QFile::remove(out);
        const mode_t previous = ::umask(mode_t(mask));
        const Run r = runTool({data("YPZCSQ_filled.qx"), out});
        ::umask(previous);
        QCOMPARE(r.status, 0);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), mode);
    }

    // Ten messages and the count of the rest, however many entries are wrong.
    void floodOfProblems()
    {
        QFile filled(data("YPZCSQ_filled.qx"));
        QVERIFY(filled.open(QIODevice::ReadOnly));
        QByteArray bytes = filled.readAll();
        QByteArray entries, fields;
        for (int i = 0; i < 3000; ++i) {
            entries += "<e type=\"CheckBox\" name=\"edit208\" Field=\"b" + QByteArray::number(i) + "\"/>\n";
            fields += "<field name=\"b" + QByteArray::number(i) + "\" value=\"maybe\"/>\n";
        }
        bytes.replace("</ui-data>", entries + "</ui-data>");
        bytes.replace("</data-fields>", fields + "</data-fields>");
        const QString input = dir.filePath(QStringLiteral("flood.qx"));
        {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString out = dir.filePath(QStringLiteral("flood.pdf"));
        const Run r = runTool({input, out});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.errLines.size(), 11);
        QCOMPARE(r.errLines.first(), QStringLiteral("Field\"b0\"的值:\"maybe\"不是布尔型格式， 正确格式应为：0, -1"));
        QCOMPARE(r.errLines.last(), QStringLiteral("另外还有2990个问题，不再逐一显示。"));
        QCOMPARE(pdfPages(out), 2);
    }

    // Three values too long for their boxes: each named on a line of its own by the label the
    // user knows it under and its page; the PDF still written, its text only what prints.
    void clippedFieldsAreNamed_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::newRow("plain") << false;
        QTest::newRow("strict") << true;
    }
    void clippedFieldsAreNamed()
    {
        QFETCH(bool, strict);
        const QString out = dir.filePath(QStringLiteral("clipped.pdf"));
        QStringList args{data("YPZCSQ_clipped.qx"), out};
        if (strict)
            args.prepend(QStringLiteral("--strict"));
        const Run r = runTool(args);
        QCOMPARE(r.status, strict ? 3 : 0);
        QCOMPARE(pdfPages(out), 2);
        QCOMPARE(r.errLines.size(), 3);
        const QStringList labels{QStringLiteral("药材名称中文"), QStringLiteral("检验标准"),
                                 QStringLiteral("存货地点")};
        const QStringList names{QStringLiteral("edit101"), QStringLiteral("edit108"), QStringLiteral("edit119")};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(r.errLines.at(i).section(QStringLiteral("：填写内容超出栏位，"), 0, 0),
                     QStringLiteral("第1页“%1”（%2）").arg(labels.at(i), names.at(i)));
        // A memo says how many of its lines printed.
        QVERIFY2(r.errLines.at(0).contains(QStringLiteral("：填写内容超出栏位，只打印出2行（共4行）；")),
                 qPrintable(r.errLines.at(0)));
        QVERIFY2(r.errLines.at(0).endsWith(
                     QStringLiteral("未打印出：“份，以及供货商出具的质量保证书和运输过程温湿度记录表）”")),
                 qPrintable(r.errLines.at(0)));

        const QString page1 = pdfText(out, 1);
        if (page1.isEmpty())
            QSKIP("pdftotext is not installed");
        // What prints is found; what is lost is not, not even in the text layer.
        QVERIFY(page1.contains(
            QStringLiteral("当归（全当归，经产地加工切制的干燥根，含归头归身归尾，另附产地证明及检验报告书各一")));
        QVERIFY(!page1.contains(QStringLiteral("保证书")));
        QVERIFY(page1.contains(QStringLiteral("中国药典2020年版一部及其增补本，并参照进口药材标准和")));
        QVERIFY(!page1.contains(QStringLiteral("企业内控")));
        QVERIFY(!page1.contains(QStringLiteral("冷库")));
    }

    // Many files in one run: a bad file in the middle is named and skipped, the others are
    // written, and the run ends with 1.
    void batchGoesOnPastABadFile()
    {
        QTemporaryDir out;
        const Run r = runTool({QStringLiteral("-o"), out.path(), data("YPZCSQ_filled.qx"), data("malformed.qx"),
                               data("change_form.qx"), data("no such file.qx")});
        QCOMPARE(r.status, 1);
        QStringList written = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        written.sort();
        QCOMPARE(written, (QStringList{QStringLiteral("YPZCSQ_filled.pdf"), QStringLiteral("change_form.pdf")}));
        QCOMPARE(pdfPages(out.filePath(QStringLiteral("YPZCSQ_filled.pdf"))), 2);
        QVERIFY(pdfPages(out.filePath(QStringLiteral("change_form.pdf"))) > 0);
        const QStringList failed = r.errLines.filter(QStringLiteral("未能导出："));
        QCOMPARE(failed, (QStringList{QStringLiteral("未能导出：") + data("malformed.qx"),
                                      QStringLiteral("未能导出：") + data("no such file.qx")}));
        // The reason comes first, on a line of its own that names the file.
        const QStringList why = r.errLines.filter(QStringLiteral("malformed.qx："));
        QVERIFY2(why.size() == 1 && why.first().contains(QStringLiteral("XML")),
                 qPrintable(r.errLines.join(QLatin1Char('\n'))));
        // Without a terminal there are no progress lines.
        QVERIFY(r.errLines.filter(QRegularExpression(QStringLiteral("^\\d+/4 "))).isEmpty());
    }

    // The disk fills while the PDF is written: the old PDF stays byte for byte, the reason is
    // named, the status is 1 and nothing else is left in the folder; in a batch, for every file.
    void fullDiskKeepsTheOldPdf_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one file") << false;
        QTest::newRow("batch") << true;
    }
    void fullDiskKeepsTheOldPdf()
    {
        QFETCH(bool, batch);
        QTemporaryDir out;
        const QStringList inputs = {data("YPZCSQ_filled.qx"), data("change_form.qx")};
        QStringList outputs;
        for (const QString &input : inputs) {
            outputs << out.filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".pdf"));
            QFile f(outputs.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\nan earlier, good PDF of " + QFile::encodeName(input));
        }
        const Run r = batch ? runTool(QStringList{QStringLiteral("-o"), out.path()} + inputs, 16 * 1024)
                            : runTool({inputs.first(), outputs.first()}, 16 * 1024);
        QCOMPARE(r.status, 1);
        const QStringList reasons = r.errLines.filter(QStringLiteral("：文件超出了系统允许的大小。"));
        QCOMPARE(reasons.size(), batch ? 2 : 1);
        QVERIFY2(reasons.first().contains(QStringLiteral("无法写入文件\"%1\"").arg(outputs.first())),
                 qPrintable(reasons.first()));
        for (int i = 0; i < (batch ? 2 : 1); ++i) {
            QFile f(outputs.at(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), "%PDF-1.4\nan earlier, good PDF of " + QFile::encodeName(inputs.at(i)));
        }
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        // The next run, on a disk with room again, replaces them.
        QCOMPARE(runTool({inputs.first(), outputs.first()}).status, 0);
        QCOMPARE(pdfPages(outputs.first()), 2);
    }

    void batchAllGood()
    {
        QTemporaryDir out;
        const Run r = runTool({QStringLiteral("-o"), out.filePath(QStringLiteral("new folder")),
                               data("YPZCSQ_filled.qx"), data("change_form.qx")});
        QCOMPARE(r.status, 0);
        QCOMPARE(QDir(out.filePath(QStringLiteral("new folder"))).entryList(QDir::Files).size(), 2);
        // With --strict a clipped field in any file gives 3, and every file is still written.
        const Run strict = runTool({QStringLiteral("--strict"), QStringLiteral("-o"), out.path(),
                                    data("YPZCSQ_clipped.qx"), data("YPZCSQ_filled.qx")});
        QCOMPARE(strict.status, 3);
        QCOMPARE(strict.errLines.size(), 3);
        QVERIFY(strict.errLines.first().startsWith(QStringLiteral("YPZCSQ_clipped.qx：第1页")));
        QCOMPARE(pdfPages(out.filePath(QStringLiteral("YPZCSQ_clipped.pdf"))), 2);
        QCOMPARE(pdfPages(out.filePath(QStringLiteral("YPZCSQ_filled.pdf"))), 2);
    }

    // The files of a batch shared among processes: the same PDFs, the same lines in the order of
    // the files, the same status as one after another in one process; a file that fails in the
    // middle is named and skipped, and of two files with one name only the first is written.
    void parallelBatchMatchesOneProcess_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("status");
        QTest::newRow("failures in the middle")
            << QStringList() << QStringList{data("YPZCSQ_filled.qx"), data("malformed.qx"),   data("YPZCSQ_clipped.qx"),
                                            data("no such file.qx"),  data("change_form.qx"), data("unknown_kind.qx")}
            << 1;
        QTest::newRow("two files of one name")
            << QStringList()
            << QStringList{data("malformed.qx"), data("change_form.qx"),
                           QStringLiteral(SHENBAO_TEST_DATA "/../reports/data/YPZCSQ_filled.qx"),
                           data("YPZCSQ_filled.qx")}
            << 1;
        QTest::newRow("strict") << QStringList{QStringLiteral("--strict")}
                                << QStringList{data("YPZCSQ_filled.qx"), data("YPZCSQ_clipped.qx"),
                                               data("change_form.qx")}
                                << 3;
        QTest::newRow("all good") << QStringList() << QStringList{data("change_form.qx"), data("YPZCSQ_filled.qx")}
                                  << 0;
    }
    void parallelBatchMatchesOneProcess()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, inputs);
        QFETCH(int, status);
        QTemporaryDir one, two;
        const Run serial
            = runTool(options + QStringList{QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-o"), one.path()}
                      + inputs);
        const Run parallel
            = runTool(options + QStringList{QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("-o"), two.path()}
                      + inputs);
        QCOMPARE(serial.status, status);
        QCOMPARE(parallel.status, status);
        QStringList lines = parallel.errLines;
        lines.replaceInStrings(two.path(), one.path());
        QCOMPARE(lines, serial.errLines);
        const QStringList written = QDir(one.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(QDir(two.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
        QVERIFY(!written.isEmpty());
        for (const QString &name : written) {
            QCOMPARE(pdfPages(two.filePath(name)), pdfPages(one.filePath(name)));
            for (int page = 1; page <= pdfPages(one.filePath(name)); ++page)
                QCOMPARE(pdfText(two.filePath(name), page), pdfText(one.filePath(name), page));
        }
    }

    // Files printed one after another by one process, in a batch on one core and on two: a value
    // of one file never prints in the next, whether the next leaves the field empty, lacks it
    // altogether, binds its control to no field or does not list the control at all; lines, a
    // date, a check box, a combo box and a memo.
    void noValueReachesTheNextFile_data()
    {
        QTest::addColumn<QString>("base");  // the first file, or the blank form it is made from
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");  // the value the first file gets; empty: the base's
        QTest::addColumn<QString>("printed");  // what the first file prints of it
        QTest::addColumn<QString>("next");  // the next file's field: "empty", "absent", "unbound" or "unlisted"
        QTest::addColumn<QString>("clear");  // a field empty in both files, or nothing
        QTest::addColumn<int>("jobs");
        const QString filled = data("YPZCSQ_filled.qx");
        const QString blank = QStringLiteral(SHENBAO_BIN_DIR "/sys/APPF3SQ.xml");
        const QString memo = QString::fromLatin1(ToGbk(QStringLiteral("本产品免予检测的理由")).toBase64());
        for (int jobs : {1, 2}) {
            const auto row = [jobs](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1, -j %2").arg(QLatin1String(name)).arg(jobs)));
            };
            *row("line, empty") << filled << "HerbNameChinese"
                                << ""
                                << "当归"
                                << "empty"
                                << "" << jobs;
            *row("line, absent") << filled << "HerbNameChinese"
                                 << ""
                                 << "当归"
                                 << "absent"
                                 << "" << jobs;
            *row("approval number, empty") << filled << "ApprovalNo"
                                           << ""
                                           << "[2026]进字第0042号"
                                           << "empty"
                                           << "" << jobs;
            *row("line, not listed") << filled << "HerbNameChinese"
                                     << ""
                                     << "当归"
                                     << "unlisted"
                                     << "" << jobs;
            *row("storage, absent") << filled << "StorageLocation"
                                    << ""
                                    << "外高桥保税区"
                                    << "absent"
                                    << "" << jobs;
            *row("Latin, empty") << filled << "Exporter"
                                 << ""
                                 << "KoreaHerbalTrading"
                                 << "empty"
                                 << "" << jobs;
            *row("date, empty") << filled << "ShippingDate"
                                << ""
                                << "2026/3/5"
                                << "empty"
                                << "" << jobs;
            *row("date, absent") << filled << "ShippingDate"
                                 << ""
                                 << "2026/3/5"
                                 << "absent"
                                 << "" << jobs;
            *row("date, not listed") << filled << "ShippingDate"
                                     << ""
                                     << "2026/3/5"
                                     << "unlisted"
                                     << "" << jobs;
            // The box prints what its control shows: a control bound to no field keeps what the
            // window was built with.
            *row("check box, empty") << filled << "OneTimeApproval"
                                     << ""
                                     << "■"
                                     << "empty"
                                     << "Attachments" << jobs;
            *row("check box, unbound") << filled << "OneTimeApproval"
                                       << ""
                                       << "■"
                                       << "unbound"
                                       << "Attachments" << jobs;
            *row("combo box, empty") << blank << "ProductClass"
                                     << "第三类"
                                     << "第三类"
                                     << "empty"
                                     << "" << jobs;
            *row("combo box, unbound") << blank << "ProductClass"
                                       << "第三类"
                                       << "第三类"
                                       << "unbound"
                                       << "" << jobs;
            *row("memo, empty") << blank << "ApplicationReport" << memo << "本产品免予检测的理由"
                                << "empty"
                                << "" << jobs;
            *row("memo, unbound") << blank << "ApplicationReport" << memo << "本产品免予检测的理由"
                                  << "unbound"
                                  << "" << jobs;
        }
    }
    void noValueReachesTheNextFile()
    {
        QFETCH(QString, base);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        QFETCH(QString, next);
        QFETCH(QString, clear);
        QFETCH(int, jobs);
        QFile file(base);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Latin-1 keeps the GBK bytes as they are; the names and the markup are ASCII.
        QString first = QString::fromLatin1(file.readAll());
        const auto entryOf = [](const QString &name) {
            return QRegularExpression(QStringLiteral("<field name=\"%1\" value=\"[^\"]*\"/>").arg(name));
        };
        const auto withValue = [](const QString &name, const QString &v) {
            return QStringLiteral("<field name=\"%1\" value=\"%2\"/>").arg(name, v);
        };
        QVERIFY(first.contains(entryOf(field)));
        if (!value.isEmpty())
            first.replace(entryOf(field), withValue(field, QString::fromLatin1(ToGbk(value))));
        if (!clear.isEmpty())
            first.replace(entryOf(clear), withValue(clear, QString()));
        QString second = first;
        if (next == QLatin1String("empty")) {
            second.replace(entryOf(field), withValue(field, QString()));
        } else if (next == QLatin1String("absent")) {
            second.remove(entryOf(field));
        } else if (next == QLatin1String("unlisted")) {
            const QRegularExpression listed(QStringLiteral("<entry [^>]*Field=\"%1\"[^>]*/>").arg(field));
            QVERIFY(second.contains(listed));
            second.remove(listed);
        } else {
            const QRegularExpression bound(QStringLiteral("(<entry [^>]*?) Field=\"%1\"").arg(field));
            QVERIFY(second.contains(bound));
            second.replace(bound, QStringLiteral("\\1"));
        }
        // On two processes each takes a first file and then its next.
        QTemporaryDir work, out;
        QStringList inputs;
        for (const char *name : {"a1_first.qx", "a2_next.qx", "b1_first.qx", "b2_next.qx"}) {
            inputs << work.filePath(QLatin1String(name));
            QFile f(inputs.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write((inputs.size() % 2 ? first : second).toLatin1());
            if (jobs == 1 && inputs.size() == 2)
                break;
        }
        const Run r = runTool(QStringList{QStringLiteral("-j"), QString::number(jobs), QStringLiteral("-o"), out.path()}
                              + inputs);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.errLines.isEmpty(), qPrintable(r.errLines.join(QLatin1Char('\n'))));
        for (int i = 0; i < inputs.size(); ++i) {
            const QString pdf = out.filePath(QFileInfo(inputs.at(i)).completeBaseName() + QStringLiteral(".pdf"));
            const QString text = pdfAllText(pdf);
            if (text.isEmpty())
                QSKIP("pdftotext is not installed");
            if (i % 2 == 0)
                QVERIFY2(text.contains(printed), qPrintable(text));
            else
                QVERIFY2(!text.contains(printed), qPrintable(text));
        }
    }

    // A batch prints each file exactly as a run of its own does, whatever kinds came before it:
    // kinds mixed, a kind again after another, files that fail between them (one before its
    // window is built, one while the window loads it).
    void batchPrintsEachFileAsAloneDoes_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("-j 1") << 1;
        QTest::newRow("-j 2") << 2;
    }
    void batchPrintsEachFileAsAloneDoes()
    {
        QFETCH(int, jobs);
        QTemporaryDir work, out;
        const QStringList sources{data("YPZCSQ_clipped.qx"),
                                  data("change_form.qx"),
                                  data("malformed.qx"),
                                  QStringLiteral(SHENBAO_BIN_DIR "/sys/APPF3SQ.xml"),
                                  data("YPZCSQ_filled.qx"),
                                  QStringLiteral(SHENBAO_BIN_DIR "/sys/APPFLC.xml"),
                                  QStringLiteral(SHENBAO_BIN_DIR "/sys/APPFZCSQ.xml"),
                                  data("change_form.qx")};
        QStringList inputs;
        for (const QString &source : sources) {
            inputs << work.filePath(QStringLiteral("%1_%2").arg(inputs.size()).arg(QFileInfo(source).fileName()));
            QVERIFY(QFile::copy(source, inputs.last()));
        }
        // A file of the first kind without its data section, between two of that kind.
        QFile filled(data("YPZCSQ_filled.qx"));
        QVERIFY(filled.open(QIODevice::ReadOnly));
        QByteArray broken = filled.readAll();
        const qsizetype from = broken.indexOf("<ui-data>");
        QVERIFY(from > 0);
        broken.remove(from, broken.indexOf("</ui-data>") + 10 - from);
        inputs.insert(1, work.filePath(QStringLiteral("0a_no_data.qx")));
        QFile f(inputs.at(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();
        const Run batch = runTool(
            QStringList{QStringLiteral("-j"), QString::number(jobs), QStringLiteral("-o"), out.path()} + inputs);
        QCOMPARE(batch.status, 1);
        QStringList alone;
        for (const QString &input : std::as_const(inputs)) {
            const QString name = QFileInfo(input).completeBaseName() + QStringLiteral(".pdf");
            const Run one = runTool({input, work.filePath(name)});
            for (const QString &line : one.errLines)
                alone << QFileInfo(input).fileName() + QStringLiteral("：") + line;
            if (one.status == 1) {
                alone << QStringLiteral("未能导出：") + input;
                QVERIFY(!QFile::exists(out.filePath(name)));
                continue;
            }
            QCOMPARE(pdfPages(out.filePath(name)), pdfPages(work.filePath(name)));
            for (int page = 1; page <= pdfPages(work.filePath(name)); ++page)
                QCOMPARE(pdfText(out.filePath(name), page), pdfText(work.filePath(name), page));
        }
        QCOMPARE(batch.errLines, alone);
    }

    void batchIntoAFolderThatCannotBeWritten()
    {
        QTemporaryDir out;
        QFile plain(out.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const Run r
            = runTool({QStringLiteral("-o"), out.filePath(QStringLiteral("plain/sub")), data("YPZCSQ_filled.qx")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines,
                 QStringList{QStringLiteral("无法建立文件夹\"%1\"。").arg(out.filePath(QStringLiteral("plain/sub")))});
        const Run file
            = runTool({QStringLiteral("-o"), out.filePath(QStringLiteral("plain")), data("YPZCSQ_filled.qx")});
        QCOMPARE(file.status, 1);
        QCOMPARE(file.errLines,
                 QStringList{QStringLiteral("\"%1\"不是文件夹。").arg(out.filePath(QStringLiteral("plain")))});
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("one file") << QStringList{data("YPZCSQ_filled.qx")};
        QTest::newRow("proof without output") << QStringList{QStringLiteral("--proof"), QStringLiteral("注册")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--draft"), data("YPZCSQ_filled.qx")};
        QTest::newRow("no count of processes") << QStringList{
            QStringLiteral("-j"), QStringLiteral("0"), QStringLiteral("-o"), dir.path(), data("YPZCSQ_filled.qx")};
        QTest::newRow("count not a number") << QStringList{QStringLiteral("-j"), QStringLiteral("two"),
                                                           QStringLiteral("-o"), dir.path(), data("YPZCSQ_filled.qx")};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const Run r = runTool(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines, QStringList{QStringLiteral("用法：shenbao-pdf [--strict] INPUT.qx OUTPUT.pdf 或 "
                                                        "shenbao-pdf [--strict] [-j 进程数] -o 文件夹 FILE.qx... 或 "
                                                        "shenbao-pdf --proof 种类 OUTPUT.pdf")});
    }

    // The proof of a kind's template, named by kind tag, class name or unit: every page, each data
    // object labelled with its name.
    void proof_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("kind tag") << QStringLiteral("注册");
        QTest::newRow("class name") << QStringLiteral("TFrmYPZCSQ");
        QTest::newRow("unit") << QStringLiteral("YPZCSQ");
    }
    void proof()
    {
        QFETCH(QString, kind);
        const QString out = dir.filePath(QStringLiteral("proof.pdf"));
        const Run r = runTool({QStringLiteral("--proof"), kind, out});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.errLines, QStringList());
        QCOMPARE(pdfPages(out), 2);
        const QString page1 = pdfText(out, 1);
        if (page1.isEmpty())
            QSKIP("pdftotext is not installed");
        for (const char *name : {"edit101", "edit208", "VerifyCode", "VerifyCryptCode", "E_1"})
            QVERIFY2(page1.contains(QLatin1String(name)), name);
        QVERIFY(pdfText(out, 2).contains(QLatin1String("VerifyCode1")));
    }

    void proofOfNoKind()
    {
        const QString out = dir.filePath(QStringLiteral("none.pdf"));
        const Run r = runTool({QStringLiteral("--proof"), QStringLiteral("药品"), out});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines.size(), 1);
        QVERIFY2(r.errLines.first().startsWith(QStringLiteral("没有“药品”这种申请表")), qPrintable(r.errLines.first()));
        QVERIFY(r.errLines.first().contains(QStringLiteral("变更")));
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestShenbaoPdf)
#include "tst_shenbaoPdf.moc"
