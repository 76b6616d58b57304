// The About and help windows, shown through the main window's help menu and tool button: their
// contents, their modal showing, and where the help text comes from.

#include "ScriptedPrompter.h"
#include "YJAbout.h"
#include "YJHelp.h"
#include "mainform.h"
#include <QAction>
#include <QFrame>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

namespace {
// The controls of the About and help windows, found by name.
struct TControls {
    // Controls are looked up once, when a TControls is built: each CONTROL member's initializer
    // calls find, so a control that is missing or of another type is left as a null pointer.
    explicit TControls(QWidget *w) : window(w) {}
    // Returning itself lets a TControls value be used as if it were a pointer, as in ui->Label1 or
    // TControls(help)->Memo1 on a temporary.
    const TControls *operator->() const { return this; }
    template <class T>
    T *find(const char *name) const
    {
        // findChild searches all descendants of the window, not only direct children, and returns
        // nullptr when no object has that name and type.
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    // Must stay declared above the CONTROL members: members are initialized in declaration order,
    // and their initializers read window through find.
    QWidget *window;
    // clang-format off
#define CONTROL(T, N) T *const N = find<T>(#N);
    // Each line expands to a const pointer named like the object, e.g. CONTROL(QLabel, Label1)
    // becomes QLabel *const Label1 = find<QLabel>("Label1");.
    CONTROL(QLabel, Label1)
    CONTROL(QLabel, Label2)
    CONTROL(QLabel, Label4)
    CONTROL(QLabel, Label10)
    CONTROL(QLabel, Image1)
    CONTROL(QFrame, Panel1)
    CONTROL(QPushButton, BitBtn1)
    CONTROL(QTabWidget, PageControl1)
    CONTROL(QPlainTextEdit, Memo1)
#undef CONTROL
    // clang-format on
};

// The text the help window shows when it has no help file it can read.
const QString kNoHelp = QStringLiteral("无可用帮助！");

// GB18030 is a superset of GBK, so for these texts the bytes match what a GBK-encoded help file
// holds.
QByteArray Gbk(const QString &text)
{
    QStringEncoder gbk("GB18030");
    return gbk.encode(text);
}

// Creates folder/sys when needed and replaces sys/APPFHelp1.txt with the given bytes; a failed
// QVERIFY here only leaves this helper, and the calling test goes on.
void WriteHelpFile(const QString &folder, const QByteArray &bytes)
{
    QDir(folder).mkpath(QStringLiteral("sys"));
    QFile file(QDir(folder).filePath(QStringLiteral("sys/APPFHelp1.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}  // namespace

// Each test gets a fresh main window in init; cleanup deletes it and then checks that the About
// and help windows were freed and that no prompt appeared.
class TestHelpAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedPrompter> prompts;
    // A QPointer, so main reads as null once the window is deleted, and delete main in cleanup
    // still works.
    QPointer<TFrmMain> main;
    // Several tests move the current folder into a temporary folder that is removed afterwards, so
    // cleanup returns here.
    QString startFolder;

    // Runs inspect while the modal window opened by open() is shown; inspect closes it.
    template <class Window>
    bool WhileShown(const std::function<void()> &open, QPointer<Window> &global,
                    const std::function<void(Window *)> &inspect)
    {
        // The zero-delay timer is queued before open() runs; the modal window's own event loop
        // then fires it while the window is up, and seen records whether the inspection ran.
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            Window *window = global.data();
            // Inspects only a window that exists, is visible, is modal and is the application's
            // active modal widget; otherwise seen stays false.
            if (window && window->isVisible() && window->isModal() && QApplication::activeModalWidget() == window) {
                seen = true;
                inspect(window);
            }
            // Closes the window if inspect left it open, so the modal loop ends and open() returns
            // instead of waiting for a user.
            if (global && global->isVisible())
                global->close();
        });
        open();
        return seen;
    }

private Q_SLOTS:
    void initTestCase() { startFolder = QDir::currentPath(); }

    void init()
    {
        prompts = std::make_unique<TScriptedPrompter>();
        // The global FrmMain is set so that code reaching the main window through it finds this
        // one.
        main = new TFrmMain;
        FrmMain = main;
        main->show();
        // Waits until the window is on screen, so geometry and screen values are real before a
        // test uses them.
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup()
    {
        delete main;
        QDir::setCurrent(startFolder);
        // Delivers pending deferred deletions, so windows closed during the test are freed and the
        // global pointers FrmYJHelp and FrmYJAbout read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closed windows are freed.
        QVERIFY(!FrmYJHelp);
        QVERIFY(!FrmYJAbout);
        QCOMPARE(prompts->Unexpected, QStringList());
        // None of these tests may ask the user anything.
        QCOMPARE(prompts->Log, QStringList());
    }

    void about()
    {
        auto open = [this] { main->findChild<QAction *>(QStringLiteral("N11"))->trigger(); };
        const bool seen = WhileShown<TFrmYJAbout>(open, FrmYJAbout, [](TFrmYJAbout *about) {
            const TControls ui(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("关于..."));
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            QCOMPARE(about->size(), QSize(397, 348));
            QCOMPARE(about->minimumSize(), about->maximumSize());
            QCOMPARE(ui->Label1->text(), QStringLiteral("感谢使用本软件!"));
            QCOMPARE(ui->Label10->text(), QStringLiteral("负责使用过程中的技术问题解答（请先仔细阅读帮助文件）"));
            QVERIFY(!ui->Label4->text().isEmpty());
            QVERIFY(!ui->Label2->text().isEmpty());
            QVERIFY(!ui->Image1->pixmap().isNull());
            QCOMPARE(ui->Panel1->geometry(), QRect(16, 8, 369, 297));
            QCOMPARE(ui->BitBtn1->text(), QStringLiteral("关闭(&O)"));
            QVERIFY(!ui->BitBtn1->icon().isNull());
            // The close button is the first (and only) control that takes the focus.
            QVERIFY(ui->BitBtn1->isDefault());
            // Walks the focus chain from the window until a widget that accepts Tab focus turns
            // up, or the chain wraps back to the window itself, in which case the compare below
            // fails.
            QWidget *first = about->nextInFocusChain();
            while (first != about && !(first->focusPolicy() & Qt::TabFocus))
                first = first->nextInFocusChain();
            QCOMPARE(first, ui->BitBtn1);
            // Every text fits its label: nothing is cut off.
            for (QLabel *label : {ui->Label1, ui->Label4, ui->Label2, ui->Label10}) {
                // A word-wrapping label needs the height its text takes at the label's current
                // width; any other label needs its size hint.
                const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                       : label->sizeHint();
                QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                         qPrintable(label->objectName()));
            }
            // Clicking the button hides the window, so the close in WhileShown is skipped.
            QTest::mouseClick(ui->BitBtn1, Qt::LeftButton);
            QVERIFY(!about->isVisible());
        });
        QVERIFY(seen);
    }

    void centredOnTheScreen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("about") << "N11";
        QTest::newRow("help") << "mnuHelp";
    }
    void centredOnTheScreen()
    {
        QFETCH(QString, item);
        // The main window stands in a corner, away from the middle of the screen.
        main->setGeometry(0, 0, 400, 300);
        auto open = [&] { main->findChild<QAction *>(item)->trigger(); };
        const auto inspect = [](QDialog *window) {
            const QPoint centre = window->screen()->geometry().center();
            const QPoint shown = window->frameGeometry().center();
            // Allows a few pixels of rounding: an offset of (1, 2) has a Manhattan length of 3 and
            // passes.
            QVERIFY2((shown - centre).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
        };
        // The same inspection serves both windows, since each window is handed to it as a QDialog
        // pointer.
        const bool seen = item == QLatin1String("N11") ? WhileShown<TFrmYJAbout>(open, FrmYJAbout, inspect)
                                                       : WhileShown<TFrmYJHelp>(open, FrmYJHelp, inspect);
        QVERIFY(seen);
    }

    void aboutIsNewEachTime()
    {
        QPointer<TFrmYJAbout> first;
        auto open = [this] { main->findChild<QAction *>(QStringLiteral("N11"))->trigger(); };
        QVERIFY(WhileShown<TFrmYJAbout>(open, FrmYJAbout, [&](TFrmYJAbout *a) { first = a; }));
        // Once the closed window has been deleted, first reads null, showing the first About
        // window was freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(WhileShown<TFrmYJAbout>(open, FrmYJAbout, [&](TFrmYJAbout *a) { QVERIFY(a != first); }));
    }

    void helpWindow()
    {
        QTemporaryDir folder;
        // Each line ends in CRLF, including the last; the window shows the lines joined by a plain
        // newline, with no break at the end.
        WriteHelpFile(folder.path(), Gbk(QStringLiteral("第一行\r\n第二行\r\n")));
        // The help window looks for sys/APPFHelp1.txt starting from the current folder.
        QDir::setCurrent(folder.path());
        auto open = [this] { main->findChild<QAction *>(QStringLiteral("mnuHelp"))->trigger(); };
        QVERIFY(WhileShown<TFrmYJHelp>(open, FrmYJHelp, [](TFrmYJHelp *help) {
            const TControls ui(help);
            QCOMPARE(help->windowTitle(), QStringLiteral("填写说明"));
            QCOMPARE(help->size(), QSize(800, 547));
            QCOMPARE(help->minimumSize(), help->maximumSize());
            QCOMPARE(ui->Panel1->height(), 41);
            QCOMPARE(ui->BitBtn1->text(), QStringLiteral("确定(&O)"));
            QCOMPARE(ui->BitBtn1->geometry(), QRect(8, 8, 75, 25));
            QCOMPARE(ui->PageControl1->count(), 1);
            QCOMPARE(ui->PageControl1->tabText(0), QStringLiteral("使用帮助"));
            QCOMPARE(ui->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(ui->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // The text can be edited, but the second opening below still shows only the file's
            // text.
            QVERIFY(!ui->Memo1->isReadOnly());
            QCOMPARE(ui->Memo1->toPlainText(), QStringLiteral("第一行\n第二行"));
            // What the user types is kept nowhere.
            ui->Memo1->setFocus();
            QTest::keyClicks(ui->Memo1, QStringLiteral("abc"));
            QVERIFY(ui->Memo1->toPlainText().contains(QLatin1String("abc")));
            QTest::mouseClick(ui->BitBtn1, Qt::LeftButton);
        }));
        // Frees the first help window before the tool button opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The tool button opens a fresh window with the file's text again.
        auto button = [this] {
            QTest::mouseClick(main->findChild<QToolButton *>(QStringLiteral("ToolButton11")), Qt::LeftButton);
        };
        QVERIFY(WhileShown<TFrmYJHelp>(button, FrmYJHelp, [](TFrmYJHelp *help) {
            QCOMPARE(TControls(help)->Memo1->toPlainText(), QStringLiteral("第一行\n第二行"));
        }));
    }

    void helpText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // An empty file that exists is still used: the window shows empty text, not the
        // missing-file message.
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("crlf") << Gbk(QStringLiteral("填写\r\n保存\r\n")) << QStringLiteral("填写\n保存");
        // A lone CR and a lone LF each become a line break.
        QTest::newRow("lone cr and lf") << Gbk(QStringLiteral("一\r二\n三")) << QStringLiteral("一\n二\n三");
        // Empty lines between the text survive; only the line break at the very end is dropped.
        QTest::newRow("blank lines kept") << Gbk(QStringLiteral("一\r\n\r\n二\r\n")) << QStringLiteral("一\n\n二");
        QTest::newRow("gbk punctuation") << Gbk(QStringLiteral("“数据核对码”：８位"))
                                         << QStringLiteral("“数据核对码”：８位");
    }
    void helpText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        WriteHelpFile(folder.path(), bytes);
        QDir::setCurrent(folder.path());
        // Building the window is enough to load the text; it is never shown.
        TFrmYJHelp help;
        QCOMPARE(TControls(&help)->Memo1->toPlainText(), shown);
    }

    void helpFileLookup_data()
    {
        QTest::addColumn<bool>("inCurrent");
        QTest::addColumn<QString>("supplied");  // where the program's own copy lies: "beside", "share", ""
        QTest::addColumn<QString>("found");  // "current", "beside", "share"
        // The current folder wins over both places the program supplies; a supplied copy is used
        // only when the current folder has none.
        QTest::newRow("in the current folder") << true << "beside"
                                               << "current";
        QTest::newRow("only beside the executable") << false << "beside"
                                                    << "beside";
        QTest::newRow("installed, current folder first") << true << "share"
                                                         << "current";
        QTest::newRow("installed, under share") << false << "share"
                                                << "share";
        // With no file anywhere, the current folder's path is still returned, though no file lies
        // there.
        QTest::newRow("nowhere") << false << ""
                                 << "current";
    }
    void helpFileLookup()
    {
        QFETCH(bool, inCurrent);
        QFETCH(QString, supplied);
        QFETCH(QString, found);
        // prefix/bin holds the executable; an installed program's files lie in prefix/share/shenbao.
        QTemporaryDir current, prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString share = prefix.filePath(QStringLiteral("share/shenbao"));
        QVERIFY(QDir().mkpath(bin));
        if (inCurrent)
            WriteHelpFile(current.path(), "a");
        if (supplied == QLatin1String("beside"))
            WriteHelpFile(bin, "b");
        else if (supplied == QLatin1String("share"))
            WriteHelpFile(share, "c");
        const QString base = found == QLatin1String("current")  ? current.path()
                             : found == QLatin1String("beside") ? bin
                                                                : share;
        // Only the current folder and bin are passed in, so the share path is expected to be
        // derived from bin's parent: prefix/bin leads to prefix/share/shenbao.
        QCOMPARE(TFrmYJHelp::HelpFileName(current.path(), bin),
                 QDir(base).filePath(QStringLiteral("sys/APPFHelp1.txt")));
    }

    void helpFromAnotherFolderUsesTheFileBesideTheExecutable()
    {
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        // The test needs the program's own help file in sys beside the test executable, and fails
        // if it is not there.
        QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/sys/APPFHelp1.txt"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        TFrmYJHelp help;
        const QString text = TControls(&help)->Memo1->toPlainText();
        // HelpText is the same conversion from raw bytes to shown text that the helpText rows
        // check.
        QCOMPARE(text, TFrmYJHelp::HelpText(shipped.readAll()));
        QVERIFY(text.contains(QStringLiteral("数据核对码")));
        QVERIFY(text.contains(QStringLiteral("另存为")));
        QVERIFY(text.contains(QStringLiteral("打印保存")));
    }

    // Anything but a regular help file of a sensible size in the current folder ends in the
    // message for a missing file, at once: a FIFO would hang the program for good (this test
    // with it), a link to /dev/zero would eat memory until the system refuses.
    void helpFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("too large") << "large";
    }
    void helpFileThatCannotBeOpened()
    {
        QFETCH(QString, what);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("sys/APPFHelp1.txt"));
        QDir(folder.path()).mkpath(QStringLiteral("sys"));
        if (what == QLatin1String("folder"))
            QDir(folder.path()).mkpath(QStringLiteral("sys/APPFHelp1.txt"));
        else if (what == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (what == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            WriteHelpFile(folder.path(), QByteArray(2 * 1024 * 1024, 'a'));
        QDir::setCurrent(folder.path());
        TFrmYJHelp help;
        // Each of the four cases ends in the missing-file message.
        QCOMPARE(TControls(&help)->Memo1->toPlainText(), kNoHelp);
    }
};

// Builds a main function that creates the application object and runs every test slot above in
// order.
QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
