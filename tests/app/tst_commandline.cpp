// Every kind within the user's reach, one program per desktop: "--new KIND" starts a kind as its
// new-form operation does; a second start hands its files and kinds to the running program and
// ends; a socket left by a crashed program never stops a start; a file already open is not opened
// twice; the desktop entry offers one action per kind.

#include "CommandLine.h"
#include "ConfigedBase.h"
#include "Instance.h"
#include "KindFixture.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "mainform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(QList<TRequest>)

namespace {
const QString kProgram = QStringLiteral(SHENBAO_BIN_DIR "/shenbao");

QString Tags()
{
    QStringList tags;
    for (const TKindInfo &kind : AllKinds())
        tags << kind.kindTag;
    return tags.join(QStringLiteral("、"));
}

struct TRun {
    int status = -1;
    QString err;
    QString out;
};

TRun RunProgram(const QStringList &args)
{
    QProcess p;
    p.start(kProgram, args);
    TRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// A socket file that nobody serves, as a crashed program leaves it.
void LeaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}
}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;  // the user's runtime folder for these tests: 0700, the user's own
    std::unique_ptr<TScriptedPrompter> prompter;
    std::unique_ptr<TFrmMain> main;

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<QList<TRequest>>();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(TInstance::SocketPath(), runtime.filePath(QStringLiteral("shenbao.socket")));
    }

    void init()
    {
        prompter.reset();
        prompter = std::make_unique<TScriptedPrompter>();
        main = std::make_unique<TFrmMain>();
        FrmMain = main.get();
        main->show();
    }

    void cleanup()
    {
        kindfixture::CloseAllForms();
        main.reset();
        FrmMain = nullptr;
        QCOMPARE(prompter->Unexpected, QStringList());
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("requests");  // "verb argument"
        QTest::addColumn<QString>("error");  // the start of the refusal, or empty
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList() << QStringList() << QString();
        QTest::newRow("kind by tag") << QStringList{"--new", "变更"} << QStringList{"new TFrmYPBCSQ"} << QString();
        QTest::newRow("kind by unit, =") << QStringList{"--new=YPBCSQ_N"} << QStringList{"new TFrmYPBCSQ_N"}
                                         << QString();
        QTest::newRow("kind by class") << QStringList{"--new", "TFrmYPZCSQ_JK"} << QStringList{"new TFrmYPZCSQ_JK"}
                                       << QString();
        QTest::newRow("files and kinds in order")
            << QStringList{"a.qx", "--new", "临床豁免", "/tmp/b c.qx"}
            << QStringList{"open " + here + "/a.qx", "new TFrmYPBCSQ_JK", "open /tmp/b c.qx"} << QString();
        QTest::newRow("file URL") << QStringList{"file:///tmp/%E5%8F%98%E6%9B%B4_1.qx"}
                                  << QStringList{"open /tmp/变更_1.qx"} << QString();
        QTest::newRow("unknown kind") << QStringList{"--new", "药品"} << QStringList()
                                      << QStringLiteral("没有“药品”这种申请表；可用的有：") + Tags();
        QTest::newRow("kind missing") << QStringList{"--new"} << QStringList()
                                      << QStringLiteral("--new 后面缺少申请表的种类；可用的有：") + Tags();
        QTest::newRow("unknown option") << QStringList{"--draft"} << QStringList()
                                        << QStringLiteral("不认识的选项“--draft”");
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, requests);
        QFETCH(QString, error);
        const TCommandLine line = ParseCommandLine(args);
        QVERIFY2(line.error.startsWith(error) && (error.isEmpty() == line.error.isEmpty()), qPrintable(line.error));
        QStringList got;
        for (const TRequest &r : line.requests)
            got << r.verb + QLatin1Char(' ') + r.argument;
        QCOMPARE(got, requests);
    }

    void requestsTravelWhole()
    {
        const QList<TRequest> sent = {{"open", "/tmp/a b\nc%.qx"}, {"new", "TFrmYPBCSQ"}, {"show", ""}};
        const QList<TRequest> got = TInstance::Decode(TInstance::Encode(sent));
        QCOMPARE(got.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(got[i].verb, sent[i].verb);
            QCOMPARE(got[i].argument, sent[i].argument);
        }
    }

    // --new with each kind: a "新建…" window of that kind with a fresh code, as its new operation.
    void newOfEachKind_data()
    {
        QTest::addColumn<QString>("className");
        for (const TKindInfo &kind : AllKinds())
            QTest::newRow(qPrintable(kind.kindTag)) << kind.className;
    }
    void newOfEachKind()
    {
        QFETCH(QString, className);
        const TKindInfo &kind = KindOfClass(className);
        main->HandleRequests(ParseCommandLine({QStringLiteral("--new"), kind.kindTag}).requests, true);
        QCOMPARE(main->MDIChildCount(), 1);
        TEABaseForm *form = kind.current();
        QVERIFY(form);
        QVERIFY2(form->windowTitle().startsWith(QStringLiteral("新建") + kind.formTitle),
                 qPrintable(form->windowTitle()));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$"))
                    .match(TEABaseForm::TextOf(form->VerifyCodeEdit))
                    .hasMatch());
        QVERIFY(prompter->Log.isEmpty());
    }

    void unknownKindFromATerminal()
    {
        const TRun r = RunProgram({QStringLiteral("--new"), QStringLiteral("药品")});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err.trimmed(), QStringLiteral("没有“药品”这种申请表；可用的有：") + Tags());
        const TRun help = RunProgram({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(QStringLiteral("--new 种类")) && help.out.contains(Tags()), qPrintable(help.out));
    }

    // A second start with a file and a kind hands them to the running program (here: this test,
    // serving the socket) and ends; the running program opens them.
    void secondStartHandsOver()
    {
        TInstance running;
        QVERIFY(running.BecomeFirst({}));
        QSignalSpy requested(&running, &TInstance::Requested);
        connect(&running, &TInstance::Requested, main.get(),
                [this](const QList<TRequest> &requests) { main->HandleRequests(requests, true); });
        const QString file = QStringLiteral(SHENBAO_TEST_DATA "/../tools/data/change_form.qx");
        QProcess second;
        second.start(kProgram, {file, QStringLiteral("--new"), QStringLiteral("其他")});
        // The second start waits for the answer, so the event loop must run meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(main->MDIChildCount(), 2);
        TEABaseForm *change = KindOfClass(QStringLiteral("TFrmYPBCSQ")).current();
        QVERIFY(change);
        QCOMPARE(QFileInfo(change->DocumentFileName()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
        QVERIFY(KindOfClass(QStringLiteral("TFrmYPBCSQ_N")).current());

        // The same file again, handed over once more: its window comes to the front, no second
        // window, no question.
        main->findChild<QMdiArea *>()->setActiveSubWindow(KindOfClass(QStringLiteral("TFrmYPBCSQ_N")).current());
        QProcess third;
        third.start(kProgram, {file});
        QTRY_COMPARE_WITH_TIMEOUT(third.state(), QProcess::NotRunning, 30000);
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(main->MDIChildCount(), 2);
        QCOMPARE(main->findChild<QMdiArea *>()->activeSubWindow(), change);
        QVERIFY(prompter->Questions.isEmpty());
    }

    // A crashed program's socket: nobody answers, the new start serves in its place.
    void staleSocketNeverBlocks()
    {
        const QString path = TInstance::SocketPath();
        QFile::remove(path);
        LeaveStaleSocket(path);
        QVERIFY(!TInstance::HandOver({{QStringLiteral("show"), QString()}}));
        TInstance first;
        QVERIFY(first.BecomeFirst({}));
        QSignalSpy requested(&first, &TInstance::Requested);
        QProcess second;
        second.start(kProgram, {QStringLiteral("--new"), QStringLiteral("变更")});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(requested.size(), 1);
        const auto requests = requested.first().first().value<QList<TRequest>>();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().argument, QStringLiteral("TFrmYPBCSQ"));
    }

    // One action per kind, named as the user knows the kind, running the program with --new.
    void desktopActions()
    {
        QFile entry(QStringLiteral(SHENBAO_TEST_DATA "/../../desktop/shenbao.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        for (const TKindInfo &kind : AllKinds()) {
            const QString name = kind.kindTag == QStringLiteral("其他") ? QStringLiteral("新建各类报告申请")
                                                                        : QStringLiteral("新建") + kind.formTitle;
            QVERIFY2(text.contains(QStringLiteral("Name=%1\nExec=shenbao --new %2\n").arg(name, kind.kindTag)),
                     qPrintable(kind.kindTag));
            QVERIFY(ParseCommandLine({QStringLiteral("--new"), kind.kindTag}).error.isEmpty());
        }
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
        QProcess validate;
        validate.start(validator, {entry.fileName()});
        QVERIFY(validate.waitForFinished(30000));
        QCOMPARE(validate.exitCode(), 0);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
