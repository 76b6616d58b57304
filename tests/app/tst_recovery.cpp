// Recovery copies: a program killed with forms half typed leaves copies that the next start
// offers once and restores (values, code, modified marker), or removes when declined; a running
// program's copies are never taken; a save, a discard or a close removes a form's copy; a copy
// that is not a sound document is never offered.
//
// The killed program is this test executable itself, started with "--victim FOLDER": it opens two
// forms, types into them, waits for their copies and then waits to be killed.

#include "ConfigedBase.h"
#include "KindFixture.h"
#include "Kinds.h"
#include "Recovery.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "mainform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

namespace {
// What the killed program typed, by kind.
struct TTyped {
    const char *className;
    const char *product;
    const char *memo;  // typed into the form's first memo, when it has one
};
const TTyped kTyped[] = {
    {"TFrmYPBCSQ", "血糖仪 GX-7", "第一行\n第二行：变更内容"},
    {"TFrmYPBCSQ_N", "某某医疗器械有限公司", nullptr},
};

QPlainTextEdit *FirstMemo(QWidget *form)
{
    return form->findChild<QPlainTextEdit *>();
}

int RunVictim(int argc, char **argv)
{
    QApplication app(argc, argv);
    TRecovery::Enable(QString::fromLocal8Bit(argv[2]));
    TFrmMain main;
    FrmMain = &main;
    main.show();
    QList<QPointer<TEABaseForm>> forms;
    for (const TTyped &typed : kTyped) {
        TEABaseForm *form = KindOfClass(QString::fromLatin1(typed.className)).create(main.ClientArea());
        form->NewApplication();
        form->ProductNameEdit->setText(QString::fromUtf8(typed.product));
        if (typed.memo)
            FirstMemo(form)->setPlainText(QString::fromUtf8(typed.memo));
        forms << form;
    }
    QElapsedTimer waited;
    waited.start();
    const auto allWritten = [&] {
        return std::all_of(forms.begin(), forms.end(),
                           [](const QPointer<TEABaseForm> &f) { return f && !TRecovery::CopyOf(f).isEmpty(); });
    };
    while (!allWritten() && waited.elapsed() < 30000)
        QTest::qWait(50);
    TRecovery::Flush();
    for (const QPointer<TEABaseForm> &form : std::as_const(forms))
        std::printf("%s %s\n", form->metaObject()->className(), qPrintable(TEABaseForm::TextOf(form->VerifyCodeEdit)));
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// Starts a victim on folder and waits until its copies are written; returns each kind's code.
QHash<QString, QString> StartVictim(QProcess &victim, const QString &folder)
{
    victim.setProgram(QCoreApplication::applicationFilePath());
    victim.setArguments({QStringLiteral("--victim"), folder});
    victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    victim.start();
    QHash<QString, QString> codes;
    QElapsedTimer waited;
    waited.start();
    QByteArray out;
    while (!out.contains("ready\n") && waited.elapsed() < 60000 && victim.state() != QProcess::NotRunning) {
        victim.waitForReadyRead(1000);
        out += victim.readAllStandardOutput();
    }
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            codes.insert(QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]));
    }
    return codes;
}

void Kill(QProcess &victim)
{
    victim.kill();
    victim.waitForFinished();
}

QStringList Copies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files);
}
}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_state = std::make_unique<QTemporaryDir>();
        QVERIFY(m_state->isValid());
        m_folder = m_state->filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        TRecovery::Disable();
        m_main.reset();
        FrmMain = nullptr;
    }

    // The user's state folder, never the data folder.
    void defaultFolder()
    {
        qputenv("XDG_STATE_HOME", m_state->path().toUtf8());
        QCOMPARE(TRecovery::DefaultFolder(), m_state->filePath(QStringLiteral("shenbao/recovery")));
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(TRecovery::DefaultFolder(), QDir::home().filePath(QStringLiteral(".local/state/shenbao/recovery")));
    }

    // kill -9 with two forms half typed; the next start offers both, naming kind, product and
    // code, and restores them as they were, modified and with their codes.
    void killedProgramsFormsAreRestored()
    {
        QProcess victim;
        const QHash<QString, QString> codes = StartVictim(victim, m_folder);
        QCOMPARE(codes.size(), 2);
        QCOMPARE(Copies(m_folder).size(), 2);
        Kill(victim);

        TScriptedPrompter prompter;
        prompter.AnswerQuestion(true);
        StartMain();
        m_main->OfferRecovery();
        QCOMPARE(prompter.Questions.size(), 1);
        const QString question = prompter.Questions.first();
        QVERIFY2(question.startsWith(QStringLiteral("上次未正常退出，以下申请表有未保存的内容，是否恢复？")),
                 qPrintable(question));
        QCOMPARE(m_main->MDIChildCount(), 2);
        for (const TTyped &typed : kTyped) {
            const TKindInfo &kind = KindOfClass(QString::fromLatin1(typed.className));
            const QString code = codes.value(kind.className);
            QCOMPARE(code.size(), 8);
            QVERIFY2(question.contains(kind.formTitle + QStringLiteral("　“") + QString::fromUtf8(typed.product)
                                       + QStringLiteral("”　数据核对码：") + code),
                     qPrintable(question));
            TEABaseForm *form = kind.current();
            QVERIFY(form);
            QCOMPARE(TEABaseForm::TextOf(form->ProductNameEdit), QString::fromUtf8(typed.product));
            QCOMPARE(TEABaseForm::TextOf(form->VerifyCodeEdit), code);
            if (typed.memo)
                QCOMPARE(FirstMemo(form)->toPlainText(), QString::fromUtf8(typed.memo));
            QVERIFY(form->isWindowModified());
            QVERIFY2(form->windowTitle().startsWith(QStringLiteral("新建") + kind.formTitle),
                     qPrintable(form->windowTitle()));
            // Restored, the window keeps a copy of its own at once.
            TRecovery::Flush();
            QVERIFY(!TRecovery::CopyOf(form).isEmpty());
        }
        // The killed program's copies have served: only the new ones are left.
        TRecovery::Flush();
        QCOMPARE(Copies(m_folder).size(), 2);
        QVERIFY(TRecovery::LeftBehind().isEmpty());
        QVERIFY(prompter.Messages.isEmpty());
        kindfixture::CloseAllForms();
    }

    void declinedCopiesAreRemoved()
    {
        QProcess victim;
        QCOMPARE(StartVictim(victim, m_folder).size(), 2);
        Kill(victim);
        TScriptedPrompter prompter;
        prompter.AnswerQuestion(false);
        StartMain();
        m_main->OfferRecovery();
        QCOMPARE(prompter.Questions.size(), 1);
        QCOMPARE(m_main->MDIChildCount(), 0);
        QVERIFY(Copies(m_folder).isEmpty());
        // Offered once: the next start asks nothing.
        m_main->OfferRecovery();
        QCOMPARE(prompter.Questions.size(), 1);
        // Nothing of the killed program is left.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 1);  // this program's lock
    }

    // Two programs at once: neither takes the other's live copies.
    void runningProgramsCopiesAreNotTaken()
    {
        QProcess victim;
        QCOMPARE(StartVictim(victim, m_folder).size(), 2);
        TScriptedPrompter prompter;
        StartMain();
        m_main->OfferRecovery();
        QVERIFY(prompter.Questions.isEmpty());
        QCOMPARE(Copies(m_folder).size(), 2);
        Kill(victim);
        QCOMPARE(TRecovery::LeftBehind().size(), 2);
    }

    // A save, a discard and a close each remove the form's copy.
    void savedDiscardedOrClosedFormLeavesNoCopy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "save";
        QTest::newRow("discarded") << "discard";
        QTest::newRow("closed") << "close";
    }
    void savedDiscardedOrClosedFormLeavesNoCopy()
    {
        QFETCH(QString, how);
        TRecovery::Enable(m_folder);
        TScriptedPrompter prompter;
        StartMain();
        const TKindInfo &kind = KindOfClass(QStringLiteral("TFrmYPBCSQ"));
        QPointer<TEABaseForm> form = kind.create(m_main->ClientArea());
        form->NewApplication();
        // A new form untouched has no copy.
        QTest::qWait(TFormRecovery::kQuietMs + 200);
        QVERIFY(Copies(m_folder).isEmpty());
        QTest::keyClicks(form->ProductNameEdit, QStringLiteral("R-test"));
        QTRY_VERIFY_WITH_TIMEOUT(!TRecovery::CopyOf(form).isEmpty(), 15000);
        const QString copy = TRecovery::CopyOf(form);
        if (how == QLatin1String("save")) {
            form->SaveBackup();
            QCOMPARE(prompter.Messages.size(), 1);
            const QString dataFile = form->DocumentFileName();
            QVERIFY(QFile::remove(dataFile));
        } else if (how == QLatin1String("discard")) {
            prompter.AnswerQuestion(true);
            QVERIFY(form->ConfirmDiscard());
        } else {
            prompter.AnswerQuestion(true);
            form->close();
        }
        TRecovery::Flush();
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(Copies(m_folder).isEmpty());
        if (how == QLatin1String("save"))
            QVERIFY(!form->isWindowModified());
        kindfixture::CloseAllForms();
    }

    // A copy that is no sound document (not XML, beyond a data file's limits, of no kind, a
    // FIFO in its place) is never offered, and the broken files are removed.
    void unsoundCopiesAreNeverOffered()
    {
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(QDir(m_folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(QStringLiteral("1-dead-0.xml"), "not xml at all");
        write(QStringLiteral("1-dead-1.xml"),
              "<?xml version=\"1.0\"?><root>" + QByteArray(2 * 1024 * 1024, 'x') + "</root>");
        write(QStringLiteral("1-dead-2.xml"),
              "<?xml version=\"1.0\"?><?shenbao-recovery class=TFrmNoSuch&code=12345678?><root><config-type "
              "value=\"x\"/></root>");
        write(QStringLiteral("1-dead-3.xml"), "<?xml version=\"1.0\"?><root/>");
        QCOMPARE(::mkfifo(QFile::encodeName(QDir(m_folder).filePath(QStringLiteral("1-dead-4.xml"))).constData(), 0600),
                 0);
        TScriptedPrompter prompter;
        StartMain();
        m_main->OfferRecovery();
        QVERIFY(prompter.Questions.isEmpty());
        QVERIFY(Copies(m_folder).isEmpty());
        // The FIFO is not ours to remove, nor was it ever opened.
        QVERIFY(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("1-dead-4.xml"))));
    }

private:
    void StartMain()
    {
        TRecovery::Enable(m_folder);
        m_main = std::make_unique<TFrmMain>();
        FrmMain = m_main.get();
        m_main->show();
    }

    std::unique_ptr<QTemporaryDir> m_state;
    QString m_folder;
    std::unique_ptr<TFrmMain> m_main;
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--victim") == 0)
        return RunVictim(argc, argv);
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
