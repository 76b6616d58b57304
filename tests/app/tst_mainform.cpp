// The main window: menu, tool bar, status bar, the new and open operations of every kind, data
// files opened from outside (command line, desktop, drop), save backup and save-and-print of the
// active form, the default error handler, the view toggles, quitting and the frame's own close box.

#include "AllKinds.h"
#include "Components.h"
#include "Errors.h"
#include "KindFixture.h"
#include "ScriptedPrompter.h"
#include "frReport.h"
#include "mainform.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using namespace kindfixture;

namespace {
// Question every form of a kind is expected to ask before its window is discarded, whether by new,
// open, opening from outside, quitting or the frame's close box. Tests compare the recorded
// questions with this text exactly, so the wording here must match the form's own wording.
const QString kDiscard = QStringLiteral("你要退出现在编写的文件吗?");
// Asked only by the quit command, and always before any child's question. The frame's close box
// never asks it, as frameCloseBox checks.
const QString kQuit = QStringLiteral("你确定要退出系统吗?");

using Operation = void (TFrmMain::*)(QObject *);

// Ties a form class name to the TFrmMain slots for its new and open commands. The tests call those
// slots through member pointers with a null sender, the same way the menu would.
struct TOperations {
    const char *className;
    Operation newForm;
    Operation openForm;
    // Text the scripted prompter records as the open dialog's preset. open() compares it, and
    // tests also use it to build the expected "open: " log line.
    const char *preset;
};

// Holds one row per form kind. The row order sets the order of data rows that AddKindColumns
// creates.
const TOperations kOperations[] = {
    {"TFrmYPZCSQ", &TFrmMain::N2Click, &TFrmMain::N6Click, "注册"},
    {"TFrmYPBCSQ", &TFrmMain::N3Click, &TFrmMain::N5Click, "变更"},
    {"TFrmYPZCSQ_JK", &TFrmMain::N12Click, &TFrmMain::N14Click, "临床"},
    {"TFrmYPBCSQ_JK", &TFrmMain::N13Click, &TFrmMain::N16Click, "临床豁免"},
    {"TFrmYPZZCSQ", &TFrmMain::N4Click, &TFrmMain::N7Click, "第三方豁免"},
    {"TFrmYPBCSQ_N", &TFrmMain::N_NClick, &TFrmMain::N17Click, "其他"},
};

// Finds a row by linear search on the class name. A name with no row ends the whole run through
// qFatal, instead of failing a single data row.
const TOperations &Ops(const QString &className)
{
    for (const TOperations &ops : kOperations)
        if (className == QLatin1String(ops.className))
            return ops;
    qFatal("no operations for %s", qPrintable(className));
}

// Shared body for the _data functions. Each row is named by the kind's class name, so every test
// that uses it runs once for each of the six kinds.
void AddKindColumns()
{
    QTest::addColumn<QString>("className");
    for (const TOperations &ops : kOperations)
        QTest::newRow(ops.className) << QString::fromLatin1(ops.className);
}

// The menu as text: one line per item, indented by its depth, "-" for a separator, "*" for an
// item with a picture and "[x]" for a ticked one.
void DescribeMenu(const QList<QAction *> &actions, int depth, QStringList &out)
{
    for (QAction *a : actions) {
        // Indents two spaces per level. For example, depth 2 gives four spaces, as in "    N2 ..."
        // in the expected menu.
        QString line = QString(depth * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            // A separator has no text, so it is identified by its objectName, giving lines like "
            // - N8".
            out << line + QStringLiteral("- ") + a->objectName();
            continue;
        }
        // For a submenu entry, the name of the submenu itself is used rather than its QAction's
        // name, so the "新建" entry reads as N1.
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        line += name + QLatin1Char(' ') + a->text();
        if (!a->icon().isNull())
            line += QStringLiteral(" *");
        if (a->isCheckable() && a->isChecked())
            line += QStringLiteral(" [x]");
        out << line;
        // Recursing after the item's own line keeps each submenu's entries directly below their
        // parent and one level deeper.
        if (a->menu())
            DescribeMenu(a->menu()->actions(), depth + 1, out);
    }
}
}  // namespace

// Every test gets a new main window from init() and loses it in cleanup(). Answers to dialogs are
// queued on prompts before the command runs, and prompts records every question, message and
// dialog for later comparison.
class TestMainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedPrompter> prompts;
    // Guarded so that cleanup() and the quit test can tell when the window has already been
    // deleted; quit() checks !main for that.
    QPointer<TFrmMain> main;
    // Folder for the data files the tests write. QTemporaryDir deletes it, with its contents, when
    // the test object is destroyed.
    QTemporaryDir dir;
    // Counts report previews through the preview hook set in init(), so that no preview window is
    // actually shown.
    int previews = 0;
    // Files saved outside dir, in DataFileDir(), which cleanup() deletes.
    QStringList written;

    // Looks up a named descendant of the main window. A missing name aborts the run through
    // qFatal, so callers never need to check for null.
    template <class T = QWidget>
    T *W(const char *name) const
    {
        T *w = main->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    QAction *Act(const char *name) const { return W<QAction>(name); }
    QMenu *Menu(const char *name) const { return W<QMenu>(name); }

    // A data file of the kind, answered to the next open dialog.
    QString DataFileFor(const QString &className, const QString &code, const QString &product = QStringLiteral("产品"))
    {
        // The file name is the class name, then the code, then ".qx". For example, TFrmYPBCSQ with
        // code 3434CDCD gives "TFrmYPBCSQ3434CDCD.qx", which is the name
        // frameCaptionShowsUnsavedChanges expects in the caption.
        return WriteDataFile(dir, className + code + QStringLiteral(".qx"), Kind(className).configType, code,
                             QString::fromLatin1(ExpectOf(className).productEdit), product);
    }

    // Opens a data file of the kind through the kind's open operation.
    TEABaseForm *OpenThroughMenu(const QString &className, const QString &code,
                                 const QString &product = QStringLiteral("产品"))
    {
        // The answer has to be queued before the slot runs, because the dialog is answered from
        // inside that call. The return value is the kind's current form, which is null if the open
        // failed.
        prompts->AnswerOpenFile(DataFileFor(className, code, product));
        (main->*Ops(className).openForm)(nullptr);
        return Kind(className).current();
    }

    // Searches only inside ToolBar1 and returns null instead of aborting, so callers check the
    // result with QVERIFY.
    QToolButton *Button(const char *name) const
    {
        return W<QToolBar>("ToolBar1")->findChild<QToolButton *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // A new prompter for each test keeps queued answers and logs from one test out of the next.
    // The window must be both exposed and active, because the keyboard, shortcut and
    // active-subwindow tests depend on focus.
    void init()
    {
        prompts = std::make_unique<TScriptedPrompter>();
        previews = 0;
        TfrReport::SetPreviewHook([this](TfrReport &) { ++previews; });
        main = new TFrmMain;
        // Points the global FrmMain at this window, so that code reaching the frame through that
        // global finds the instance under test.
        FrmMain = main;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

    // Forms are closed before the frame is deleted, and deferred deletions are flushed before the
    // checks. The preview hook is removed before the prompter is released.
    void cleanup()
    {
        CloseAllForms();
        delete main;
        FlushDeletes();
        for (const QString &file : std::as_const(written))
            QFile::remove(file);
        written.clear();
        TfrReport::SetPreviewHook(nullptr);
        // Unexpected must be empty, so a prompt the test did not plan for fails the test even
        // after all its own checks have passed.
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
        // Every kind must have lost its current form. The message names the kind that did not.
        for (const TKindInfo &kind : AllKinds())
            QVERIFY2(!kind.current(), qPrintable(kind.className));
    }

    // A fresh frame has no child windows, and its menu bar, tool bar and status bar are all
    // visible.
    void startsWithNoChildAndBothBars()
    {
        QCOMPARE(main->windowTitle(), QStringLiteral("电子申报"));
        QCOMPARE(main->MDIChildCount(), 0);
        QVERIFY(W<QToolBar>("ToolBar1")->isVisible());
        QVERIFY(W<QStatusBar>("StatusBar1")->isVisible());
        QVERIFY(W<QMenuBar>("MainMenu1")->isVisible());
    }

    void restoredBounds()
    {
        // Shown without maximising, the window stands where it is restored to.
        QCOMPARE(main->frameGeometry().topLeft(), QPoint(185, 109));
        // The size is the client size, not the frame size; the position above is taken from the
        // frame.
        QCOMPARE(main->size(), QSize(808, 580));
    }

    // Compared line by line, so adding or reordering an item, or a change of picture or tick mark,
    // fails the test. Each of the new and open submenus holds a single entry.
    void menu()
    {
        QStringList described;
        DescribeMenu(W<QMenuBar>("MainMenu1")->actions(), 0, described);
        const QStringList expected{
            "F1 申请(&F)",
            "  N1 新建(&N) *",
            "    N2 进口药材报验申请",
            "  mnuOpen 打开(&O) *",
            "    N6 进口药材报验申请",
            "  mnuSaveNoExit 另存为(&S) *",
            "  mnuReport 打印保存(&P) *",
            "  - N8",
            "  Q1 退出(&Q)",
            "V1 查看(&V)",
            "  N10 状态栏 [x]",
            "  N9 工具栏 [x]",
            "H1 帮助(&H)",
            "  mnuHelp 填写帮助 *",
            "  - N15",
            "  N11 关于系统...",
        };
        QCOMPARE(described, expected);
    }

    void toolBar()
    {
        QStringList names;
        const auto actions = W<QToolBar>("ToolBar1")->actions();
        // Separators are named by their action's objectName, and buttons by the widget the tool
        // bar created for the action.
        for (QAction *a : actions)
            names << (a->isSeparator() ? a->objectName() : W<QToolBar>("ToolBar1")->widgetForAction(a)->objectName());
        QCOMPARE(names, (QStringList{"ToolButton6", "ToolButton2", "ToolButton1", "ToolButton7", "ToolButton4",
                                     "ToolButton5", "ToolButton3", "ToolButton8", "ToolButton11", "ToolButton9"}));
        // Each button stands for a menu item: its picture at 64 x 64, no caption shown.
        const struct {
            const char *button;
            QAction *item;
        } stands[] = {{"ToolButton6", Menu("N1")->menuAction()},
                      {"ToolButton1", Menu("mnuOpen")->menuAction()},
                      {"ToolButton4", Act("mnuSaveNoExit")},
                      {"ToolButton3", Act("mnuReport")},
                      {"ToolButton11", Act("mnuHelp")}};
        // Each of the five buttons must use its menu item as its default action and share that
        // item's icon. Equal cache keys mean the same icon, not just an equal-looking one.
        for (const auto &s : stands) {
            QToolButton *button = Button(s.button);
            QVERIFY2(button, s.button);
            QCOMPARE(button->defaultAction(), s.item);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(button->iconSize(), QSize(64, 64));
            QCOMPARE(button->icon().cacheKey(), s.item->icon().cacheKey());
            QVERIFY(!button->icon().pixmap(64, 64).isNull());
            QCOMPARE(button->width(), 82);
            QCOMPARE(button->height(), 78);
        }
        QCOMPARE(W<QToolBar>("ToolBar1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(W<QToolBar>("ToolBar1")->height(), 86);
        // Money green behind the buttons.
        const QImage image = W<QToolBar>("ToolBar1")->grab().toImage();
        // Sampled 10 px in from the right edge at half height, which is past the last button, so
        // the colour comes from the tool bar's background.
        QCOMPARE(image.pixelColor(image.width() - 10, image.height() / 2), QColor(192, 220, 192));
    }

    void toolButtonDropsDownSubmenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::newRow("new") << "ToolButton6"
                             << "N1";
        QTest::newRow("open") << "ToolButton1"
                              << "mnuOpen";
    }
    // Clicking a button that has a submenu must drop that submenu down below the button without
    // opening a form.
    void toolButtonDropsDownSubmenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QToolButton *tool = Button(button.toLatin1().constData());
        QVERIFY(tool);
        QString shown;
        QStringList entries;
        bool below = false;
        // The drop-down runs its own loop: look at it from inside, then close it.
        QTimer::singleShot(0, this, [&] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = popup->objectName();
                const auto actions = popup->actions();
                for (QAction *a : actions)
                    entries << a->text();
                // One pixel of slack allows the popup to overlap the button's bottom edge by one
                // pixel.
                below = popup->geometry().top() >= tool->mapToGlobal(QPoint(0, tool->height())).y() - 1;
                popup->close();
            }
        });
        QTest::mouseClick(tool, Qt::LeftButton);
        QCOMPARE(shown, menu);
        QCOMPARE(entries, QStringList{QStringLiteral("进口药材报验申请")});
        QVERIFY(below);
        QCOMPARE(main->MDIChildCount(), 0);
    }

    // At 1100 px there is room for the 150 px panel and the 700 px panel side by side; at 808 px
    // there is not.
    void statusBar_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("roomForBoth");
        QTest::newRow("wide window") << 1100 << true;
        QTest::newRow("restored width") << 808 << false;
    }
    // Both panels keep their fixed texts and sit side by side in the status bar. The second panel
    // gives up width rather than making the window wider.
    void statusBar()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, roomForBoth);
        // The panels never hold the window wider than it is asked to be.
        main->resize(windowWidth, 580);
        QCOMPARE(main->width(), windowWidth);
        auto *bar = W<QStatusBar>("StatusBar1");
        auto *first = W<QLabel>("StatusPanel1");
        auto *second = W<QLabel>("StatusPanel2");
        // QTRY because the status bar takes its new width only after the resize has been
        // processed.
        QTRY_COMPARE(bar->width(), windowWidth);
        QCOMPARE(bar->height(), 19);
        QCOMPARE(first->text(), QStringLiteral("版本日期：2005年12月25日"));
        QVERIFY(
            second->text().startsWith(QStringLiteral("   在填写申请表前请务必确认本软件为最新版本！ 最新版本请到")));
        QVERIFY(second->text().endsWith(QStringLiteral("网站下载")));
        QCOMPARE(first->parentWidget(), bar);
        QCOMPARE(second->parentWidget(), bar);
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(first->width(), 150);
        QVERIFY(second->x() > first->geometry().right());
        if (roomForBoth) {
            QCOMPARE(second->width(), 700);
        } else {
            // Cut off at the window's edge, as far as the window reaches.
            QVERIFY(second->width() > 500 && second->width() < 700);
            QVERIFY(second->geometry().right() < bar->width());
        }
    }

    void viewToggles_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("bar");
        QTest::newRow("status bar") << "N10"
                                    << "StatusBar1";
        QTest::newRow("tool bar") << "N9"
                                  << "ToolBar1";
    }
    // Each view item starts checked. Triggering it hides its bar and clears the tick, and
    // triggering it again restores both. Neither step may raise a prompt.
    void viewToggles()
    {
        QFETCH(QString, item);
        QFETCH(QString, bar);
        auto *action = main->findChild<QAction *>(item);
        auto *widget = main->findChild<QWidget *>(bar);
        QVERIFY(action && widget);
        QVERIFY(action->isChecked());
        QVERIFY(widget->isVisible());
        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(!widget->isVisible());
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(widget->isVisible());
        QCOMPARE(prompts->Log, QStringList());
    }

    // Opening a new form from the keyboard gives a maximised child in the frame's client area,
    // with the new caption and a freshly made code.
    void newThroughTheKeyboard()
    {
        // Alt+F, N, Enter: "申请(&F)" > "新建(&N)" > "进口药材报验申请".
        QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
        // QTRY because each popup opens only after the key event has been processed.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) == Menu("F1"));
        QTest::keyClick(Menu("F1"), Qt::Key_N);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) == Menu("N1"));
        QTest::keyClick(Menu("N1"), Qt::Key_Return);
        // Waits for either a form or a message, so that a failed open shows up in the following
        // Log comparison instead of as a timeout.
        QTRY_VERIFY(Kind(QStringLiteral("TFrmYPZCSQ")).current() || !prompts->Messages.isEmpty());
        QCOMPARE(prompts->Log, QStringList());
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPZCSQ")).current();
        QVERIFY(form);
        QCOMPARE(GivenCaption(form), QStringLiteral("新建进口药材报验申请表"));
        QVERIFY(form->isMaximized());
        QCOMPARE(form->mdiArea(), main->ClientArea());
        QVERIFY(kCodePattern.match(form->VerifyCodeEdit->text()).hasMatch());
    }

    void newAsksOnlyAboutItsOwnKind_data() { AddKindColumns(); }
    // The new command asks the discard question only when a window of the same kind is open.
    // Declining keeps that window untouched. Agreeing replaces it with a new form that has a new
    // code, and windows of other kinds are left alone.
    void newAsksOnlyAboutItsOwnKind()
    {
        QFETCH(QString, className);
        QPointer<TEABaseForm> old = OpenThroughMenu(className, QStringLiteral("0000AAAA"));
        QVERIFY(old);
        // A window of another kind is open too; nobody asks about it.
        const QString other = className == QLatin1String("TFrmYPBCSQ_N") ? QStringLiteral("TFrmYPBCSQ")
                                                                         : QStringLiteral("TFrmYPBCSQ_N");
        QPointer<TEABaseForm> bystander = OpenThroughMenu(other, QStringLiteral("0000BBBB"));
        QVERIFY(bystander);
        prompts->Clear();

        prompts->AnswerQuestion(false);
        (main->*Ops(className).newForm)(nullptr);
        QCOMPARE(prompts->Log, QStringList{QStringLiteral("question: ") + kDiscard});
        // The old window may be deleted later rather than at once, so pending deletions are
        // flushed before the QPointer is checked.
        FlushDeletes();
        QVERIFY(old);
        QCOMPARE(Kind(className).current(), old.data());
        QCOMPARE(old->VerifyCodeEdit->text(), QStringLiteral("0000AAAA"));
        QCOMPARE(main->MDIChildCount(), 2);

        prompts->Clear();
        prompts->AnswerQuestion(true);
        (main->*Ops(className).newForm)(nullptr);
        QCOMPARE(prompts->Questions, QStringList{kDiscard});
        FlushDeletes();
        QVERIFY(!old);
        QVERIFY(bystander);
        QCOMPARE(prompts->Messages, QStringList());
        TEABaseForm *fresh = Kind(className).current();
        // If no form appears, the failure message names the definition file the kind depends on.
        QVERIFY2(fresh, qPrintable(QStringLiteral("no new window; is %1 missing?").arg(DefinitionFile(className))));
        QVERIFY(kCodePattern.match(fresh->VerifyCodeEdit->text()).hasMatch());
        QVERIFY(fresh->VerifyCodeEdit->text() != QLatin1String("0000AAAA"));
        QCOMPARE(main->MDIChildCount(), 2);

        // With the kind's window gone, nothing is asked.
        CloseAllForms();
        prompts->Clear();
        (main->*Ops(className).newForm)(nullptr);
        QCOMPARE(prompts->Questions, QStringList());
    }

    void open_data() { AddKindColumns(); }
    // Follows one kind's open command through four cases: the first open, a cancelled dialog, a
    // declined question and an accepted one. The dialog always comes before the question, so a
    // cancelled dialog asks nothing.
    void open()
    {
        QFETCH(QString, className);
        const TKindInfo &row = Kind(className);
        TEABaseForm *form = OpenThroughMenu(className, QStringLiteral("1111AAAA"));
        QVERIFY(form);
        // The first open is checked for the dialog's preset, filter and starting folder. No
        // question is asked, because the kind had no window yet.
        QCOMPARE(prompts->OpenPresets, QStringList{QString::fromUtf8(Ops(className).preset)});
        QCOMPARE(prompts->OpenFilters, QStringList{QStringLiteral("医疗器械出口证明申请表报盘文件(*.qx)")});
        QCOMPARE(prompts->OpenDirs, QStringList{TFrmMain::OpenDialogInitialDir()});
        QCOMPARE(prompts->Questions, QStringList());
        QCOMPARE(prompts->Messages, QStringList());
        QCOMPARE(GivenCaption(form), QStringLiteral("编辑") + row.formTitle);
        QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("1111AAAA"));
        QCOMPARE(form->mdiArea(), main->ClientArea());
        QVERIFY(form->isMaximized());

        // Cancelling the dialog asks nothing and changes nothing.
        prompts->Clear();
        // An empty path stands for a cancelled dialog. Only the dialog appears in the log, and the
        // current form stays.
        prompts->AnswerOpenFile(QString());
        (main->*Ops(className).openForm)(nullptr);
        QCOMPARE(prompts->Log, QStringList{QStringLiteral("open: ") + QString::fromUtf8(Ops(className).preset)});
        QCOMPARE(Kind(className).current(), form);

        // Declining the question after the dialog: the chosen file is not opened.
        prompts->Clear();
        prompts->AnswerOpenFile(DataFileFor(className, QStringLiteral("2222BBBB")));
        prompts->AnswerQuestion(false);
        (main->*Ops(className).openForm)(nullptr);
        QCOMPARE(prompts->Log, (QStringList{QStringLiteral("open: ") + QString::fromUtf8(Ops(className).preset),
                                            QStringLiteral("question: ") + kDiscard}));
        QCOMPARE(Kind(className).current(), form);
        QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("1111AAAA"));

        // Agreeing: the old window goes without a second question, the file opens.
        prompts->Clear();
        prompts->AnswerOpenFile(DataFileFor(className, QStringLiteral("3333CCCC")));
        prompts->AnswerQuestion(true);
        QPointer<TEABaseForm> old = form;
        (main->*Ops(className).openForm)(nullptr);
        QCOMPARE(prompts->Questions, QStringList{kDiscard});
        FlushDeletes();
        // Agreeing removes the old window without asking a second time. The file's code then shows
        // in the new current form, and there is a single child window.
        QVERIFY(!old);
        QVERIFY(Kind(className).current());
        QCOMPARE(Kind(className).current()->VerifyCodeEdit->text(), QStringLiteral("3333CCCC"));
        QCOMPARE(main->MDIChildCount(), 1);
    }

    // A file of another kind chosen through TFrmYPBCSQ's open command. The question is asked and
    // agreed to before the mismatch is found, so the old window is closed anyway, the mismatch
    // message follows, and no window of either kind remains.
    void openAnotherKindsFile()
    {
        QPointer<TEABaseForm> form = OpenThroughMenu(QStringLiteral("TFrmYPBCSQ"), QStringLiteral("4444DDDD"));
        prompts->Clear();
        prompts->AnswerOpenFile(DataFileFor(QStringLiteral("TFrmYPBCSQ_N"), QStringLiteral("5555EEEE")));
        prompts->AnswerQuestion(true);
        main->N5Click(nullptr);
        QCOMPARE(prompts->Questions, QStringList{kDiscard});
        QCOMPARE(prompts->Messages, QStringList{QStringLiteral("该文件类型不匹配，凭重新选取")});
        FlushDeletes();
        QVERIFY(!form);
        QCOMPARE(Kind(QStringLiteral("TFrmYPBCSQ")).current(), nullptr);
        QCOMPARE(Kind(QStringLiteral("TFrmYPBCSQ_N")).current(), nullptr);
        QCOMPARE(main->MDIChildCount(), 0);
    }

    void openDialogInitialFolder_data()
    {
        QTest::addColumn<bool>("withBaopan");
        QTest::newRow("baopan in home") << true;
        QTest::newRow("no baopan") << false;
    }
    // Decides the open dialog's starting folder. With a baopan folder in the home folder, the
    // dialog starts there; otherwise it starts in the cleaned data-file folder, written with
    // native separators.
    void openDialogInitialFolder()
    {
        QFETCH(bool, withBaopan);
        QTemporaryDir home;
        // The folders a user's program starts in, not a folder it was told to use.
        const QByteArray told = qgetenv("SHENBAO_DATA_DIR");
        qunsetenv("SHENBAO_DATA_DIR");
        const auto restoreTold = qScopeGuard([&told] {
            if (!told.isNull())
                qputenv("SHENBAO_DATA_DIR", told);
        });
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        if (withBaopan)
            QDir(home.path()).mkdir(QStringLiteral("baopan"));
        prompts->AnswerOpenFile(QString());
        main->N6Click(nullptr);
        // HOME is restored straight after the call and before any comparison, so a failed check
        // cannot leave it pointing at the temporary folder.
        qputenv("HOME", oldHome);
        // Without a baopan folder, the folder the data files are saved to.
        const QString expected = withBaopan ? home.filePath(QStringLiteral("baopan"))
                                            : QDir::toNativeSeparators(QDir::cleanPath(DataFileDir()));
        QCOMPARE(prompts->OpenDirs, QStringList{expected});
        // The expected folder must also exist on disk, so a path to a missing folder would fail
        // here.
        QVERIFY(QFileInfo(expected).isDir());
    }

    // The usual shortcuts, shown beside the menu items, reach their commands; typing in a form
    // does not keep them from it.
    void shortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("reached");
        QTest::newRow("open") << "N6" << QKeySequence(Qt::CTRL | Qt::Key_O) << "open: 注册";
        QTest::newRow("save backup") << "mnuSaveNoExit" << QKeySequence(Qt::CTRL | Qt::Key_S)
                                     << "message: 已成功保存为备份文件:";
        QTest::newRow("save and print") << "mnuReport" << QKeySequence(Qt::CTRL | Qt::Key_P)
                                        << "message: 已成功生成报盘文件:";
        QTest::newRow("help") << "mnuHelp" << QKeySequence(Qt::Key_F1) << "help";
        QTest::newRow("quit") << "Q1" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "question: " + kQuit;
    }
    // Each shortcut is checked on the menu item and then pressed while a form's edit has focus.
    // The first prompt it raises must begin with the row's expected text. Scripting a cancelled
    // open and a declined quit makes every row return to the same form.
    void shortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, reached);
        QCOMPARE(Act(item.toLatin1().constData())->shortcut(), keys);
        TEABaseForm *form = OpenThroughMenu(QStringLiteral("TFrmYPBCSQ"), QStringLiteral("1212ABAB"));
        QVERIFY(form);
        const QString product = QString::fromLatin1(ExpectOf(QStringLiteral("TFrmYPBCSQ")).productEdit);
        auto *edit = form->findChild<QLineEdit *>(product);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        prompts->Clear();
        prompts->AnswerOpenFile(QString());
        prompts->AnswerQuestion(false);
        // The help row has no prompt to look for, so its modal window is found and rejected from a
        // zero-delay timer that fires inside the window's own loop.
        const bool help = reached == QLatin1String("help");
        bool helpShown = false;
        if (help) {
            // The help window is modal: look at it from inside its loop, then close it.
            QTimer::singleShot(0, this, [&helpShown] {
                if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    helpShown = window->objectName() == QLatin1String("FrmYJHelp");
                    window->reject();
                }
            });
        }
        QTest::keySequence(edit, keys);
        if (help) {
            QVERIFY(helpShown);
            QCOMPARE(prompts->Log, QStringList());
        } else {
            QVERIFY(!prompts->Log.isEmpty());
            QVERIFY2(prompts->Log.first().startsWith(reached), qPrintable(prompts->Log.first()));
        }
        // Both save commands write into the form's document file, which is added to the cleanup
        // list.
        if (item == QLatin1String("mnuSaveNoExit") || item == QLatin1String("mnuReport"))
            written << form->DocumentFileName();
        // Only save-and-print previews a report, and it does so once.
        QCOMPARE(previews, item == QLatin1String("mnuReport") ? 1 : 0);
        QCOMPARE(Kind(QStringLiteral("TFrmYPBCSQ")).current(), form);
    }

    // A maximised form shares the frame's caption, with the marker of unsaved changes.
    void frameCaptionShowsUnsavedChanges()
    {
        // With the frame maximised, the child's caption is merged into the frame's title. For
        // example, the title is "电子申报 - [编辑医疗器械变更补办申请表 - TFrmYPBCSQ3434CDCD.qx]" before typing,
        // and has "*" after the form title once the edit has been changed.
        main->showMaximized();
        TEABaseForm *form = OpenThroughMenu(QStringLiteral("TFrmYPBCSQ"), QStringLiteral("3434CDCD"));
        QVERIFY(form && form->isMaximized());
        const QString shown = QStringLiteral("电子申报 - [编辑医疗器械变更补办申请表%1 - TFrmYPBCSQ3434CDCD.qx]");
        // The platform window's title is read because that is the text actually shown. QTRY is
        // used because the merged title follows later events.
        QTRY_COMPARE(main->windowHandle()->title(), shown.arg(QString()));
        auto *edit
            = form->findChild<QLineEdit *>(QString::fromLatin1(ExpectOf(QStringLiteral("TFrmYPBCSQ")).productEdit));
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTRY_COMPARE(main->windowHandle()->title(), shown.arg(QStringLiteral("*")));
        // The status bar keeps its fixed texts.
        QCOMPARE(W<QLabel>("StatusPanel1")->text(), QStringLiteral("版本日期：2005年12月25日"));
    }

    // A file given from outside (command line, desktop, drop) opens in a window of its own kind,
    // through that kind's open path.
    void openDataFileFromOutside_data() { AddKindColumns(); }
    // Files opened through OpenDataFile get no dialog, so the first open logs nothing and its form
    // becomes the current, maximised subwindow. A second file of the same kind behaves like the
    // menu's open command, while the window of the other kind keeps its code.
    void openDataFileFromOutside()
    {
        QFETCH(QString, className);
        const TKindInfo &row = Kind(className);
        // A window of another kind stays as it is and is asked nothing.
        const QString other = className == QLatin1String("TFrmYPBCSQ_N") ? QStringLiteral("TFrmYPBCSQ")
                                                                         : QStringLiteral("TFrmYPBCSQ_N");
        QPointer<TEABaseForm> otherForm = OpenThroughMenu(other, QStringLiteral("0000FFFF"));
        QVERIFY(otherForm);
        prompts->Clear();

        main->OpenDataFile(DataFileFor(className, QStringLiteral("1111AAAA")));
        TEABaseForm *form = Kind(className).current();
        QVERIFY(form);
        QCOMPARE(prompts->Log, QStringList());
        QVERIFY2(form->windowTitle().startsWith(QStringLiteral("编辑") + row.formTitle),
                 qPrintable(form->windowTitle()));
        QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("1111AAAA"));
        QCOMPARE(main->ClientArea()->currentSubWindow(), form);
        QVERIFY(form->isMaximized());

        // A second file of the kind: the discard question first; declining keeps the window.
        prompts->AnswerQuestion(false);
        main->OpenDataFile(DataFileFor(className, QStringLiteral("2222BBBB")));
        QCOMPARE(prompts->Log, QStringList{QStringLiteral("question: ") + kDiscard});
        QCOMPARE(Kind(className).current(), form);
        QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("1111AAAA"));

        prompts->Clear();
        prompts->AnswerQuestion(true);
        QPointer<TEABaseForm> old = form;
        main->OpenDataFile(DataFileFor(className, QStringLiteral("3333CCCC")));
        QCOMPARE(prompts->Log, QStringList{QStringLiteral("question: ") + kDiscard});
        FlushDeletes();
        QVERIFY(!old);
        QCOMPARE(Kind(className).current()->VerifyCodeEdit->text(), QStringLiteral("3333CCCC"));
        QVERIFY(otherForm);
        QCOMPARE(otherForm->VerifyCodeEdit->text(), QStringLiteral("0000FFFF"));
        QCOMPARE(main->MDIChildCount(), 2);
    }

    // A file that no kind opens tells the user what the menu's open tells for it, and leaves no
    // window behind.
    void openUnusableFileFromOutside_data()
    {
        // An empty value means a path that was never written, which is used for the "missing" row.
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("no kind") << QByteArray(
            "<?xml version=\"1.0\"?><a><config-type value=\"x\"/><ui-relation/><ui-data/><data-fields/></a>");
        QTest::newRow("no config-type") << QByteArray("<?xml version=\"1.0\"?><a><ui-data/></a>");
        QTest::newRow("not well-formed") << QByteArray("<?xml version=\"1.0\"?><a><config-type");
        QTest::newRow("not XML") << QByteArray("%PDF-1.4\n");
    }
    // Opening the file from outside must give exactly one message, with no question and no window.
    // The same path is then opened through N6Click, which is TFrmYPZCSQ's open command in the
    // table, and must give the same messages.
    void openUnusableFileFromOutside()
    {
        QFETCH(QByteArray, bytes);
        const QString path = bytes.isEmpty() ? dir.filePath(QStringLiteral("none.qx"))
                                             : WriteFile(dir, QStringLiteral("unusable.qx"), bytes);
        main->OpenDataFiles({path});
        const QStringList fromOutside = prompts->Messages;
        QCOMPARE(fromOutside.size(), 1);
        QCOMPARE(prompts->Questions, QStringList());
        QCOMPARE(main->MDIChildCount(), 0);

        prompts->Clear();
        prompts->AnswerOpenFile(path);
        Guarded([&] { main->N6Click(nullptr); });
        QCOMPARE(prompts->Messages, fromOutside);
    }

    // A folder path yields exactly that one message and opens no window.
    void openFolderFromOutside()
    {
        main->OpenDataFiles({dir.path()});
        QCOMPARE(prompts->Messages, QStringList{QStringLiteral("配置文件名不正确，请检查！")});
        QCOMPARE(main->MDIChildCount(), 0);
    }

    // Several files open in turn; one that fails does not stop the others.
    void openSeveralFilesFromOutside()
    {
        main->OpenDataFiles({DataFileFor(QStringLiteral("TFrmYPZCSQ"), QStringLiteral("4444DDDD")),
                             dir.filePath(QStringLiteral("none.qx")),
                             DataFileFor(QStringLiteral("TFrmYPZZCSQ"), QStringLiteral("5555EEEE"))});
        QCOMPARE(prompts->Messages, QStringList{QStringLiteral("配置文件名不正确，请检查！")});
        QCOMPARE(Kind(QStringLiteral("TFrmYPZCSQ")).current()->VerifyCodeEdit->text(), QStringLiteral("4444DDDD"));
        QCOMPARE(Kind(QStringLiteral("TFrmYPZZCSQ")).current()->VerifyCodeEdit->text(), QStringLiteral("5555EEEE"));
        QCOMPARE(main->ClientArea()->currentSubWindow(), Kind(QStringLiteral("TFrmYPZZCSQ")).current());
    }

    // Both events start as ignored, so isAccepted() afterwards shows only what the frame's
    // handlers decided. Both dropped files open, each in its own kind's window, without any
    // prompt.
    void dropFiles()
    {
        const QString first = DataFileFor(QStringLiteral("TFrmYPBCSQ_JK"), QStringLiteral("6666AAAA"));
        const QString second = DataFileFor(QStringLiteral("TFrmYPBCSQ_N"), QStringLiteral("7777BBBB"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        const QPoint at = main->ClientArea()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(main, &drop);
        QVERIFY(drop.isAccepted());
        // QTRY because the dropped files may open after the drop event has returned. The second
        // file is waited for because it is the last to open.
        QTRY_VERIFY(Kind(QStringLiteral("TFrmYPBCSQ_N")).current());
        QCOMPARE(Kind(QStringLiteral("TFrmYPBCSQ_JK")).current()->VerifyCodeEdit->text(), QStringLiteral("6666AAAA"));
        QCOMPARE(Kind(QStringLiteral("TFrmYPBCSQ_N")).current()->VerifyCodeEdit->text(), QStringLiteral("7777BBBB"));
        QCOMPARE(prompts->Log, QStringList());
    }

    void dragWithoutFilesIsRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QList<QUrl>() << QStringLiteral("注册_1A2B3C4D.qx");
        QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.qx"))} << QString();
    }
    // Dragged text that looks like a data file name, and a URL that is not a local file, must both
    // be refused at drag enter.
    void dragWithoutFilesIsRefused()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        QDragEnterEvent enter(main->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(main, &enter);
        QVERIFY(!enter.isAccepted());
    }

    // With no child window, the save and save-and-print commands, from the menu and from the
    // buttons, do nothing: no prompt and no preview.
    void saveCommandsWithNoChild()
    {
        Act("mnuSaveNoExit")->trigger();
        Act("mnuReport")->trigger();
        QTest::mouseClick(Button("ToolButton4"), Qt::LeftButton);
        QTest::mouseClick(Button("ToolButton3"), Qt::LeftButton);
        QCOMPARE(prompts->Log, QStringList());
        QCOMPARE(previews, 0);
    }

    // The save commands act on the active child, not on the window opened last. Saving a backup
    // gives that form a new code and leaves the other window's code alone.
    void saveCommandsActOnTheActiveWindow()
    {
        TEABaseForm *change
            = OpenThroughMenu(QStringLiteral("TFrmYPBCSQ"), QStringLiteral("6666AAAA"), QStringLiteral("甲"));
        TEABaseForm *reports
            = OpenThroughMenu(QStringLiteral("TFrmYPBCSQ_N"), QStringLiteral("7777BBBB"), QStringLiteral("乙"));
        QVERIFY(change && reports);
        // The window opened last is the active one.
        QCOMPARE(main->ClientArea()->currentSubWindow(), reports);
        prompts->Clear();

        main->ClientArea()->setActiveSubWindow(change);
        QCOMPARE(main->ClientArea()->currentSubWindow(), change);
        QTest::mouseClick(Button("ToolButton4"), Qt::LeftButton);
        const QString backupCode = change->VerifyCodeEdit->text();
        QVERIFY(backupCode != QLatin1String("6666AAAA"));
        QCOMPARE(reports->VerifyCodeEdit->text(), QStringLiteral("7777BBBB"));
        // Added to the list before the checks, so cleanup deletes the file even if a check below
        // fails. DataFileDir() is joined without a separator, so its value ends with one. The name
        // is the preset, the product, "_" and the code, as in "变更甲_" followed by the new code.
        written << DataFileDir() + QStringLiteral("变更甲_") + backupCode + QStringLiteral(".qx");
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages.first().startsWith(QStringLiteral("已成功保存为备份文件:") + written.last()));
        QVERIFY(QFile::exists(written.last()));

        prompts->Clear();
        main->ClientArea()->setActiveSubWindow(reports);
        Act("mnuReport")->trigger();
        // Save-and-print keeps the form's existing code, giving "其他乙_7777BBBB.qx" from the
        // TFrmYPBCSQ_N preset and the product 乙.
        written << DataFileDir() + QStringLiteral("其他乙_7777BBBB.qx");
        QVERIFY(!prompts->Messages.isEmpty());
        QVERIFY(prompts->Messages.first().startsWith(QStringLiteral("已成功生成报盘文件:") + written.last()));
        QVERIFY(QFile::exists(written.last()));
        QCOMPARE(previews, 1);
        QCOMPARE(change->VerifyCodeEdit->text(), backupCode);
    }

    // A product of "a/b" puts a slash into the report's file name. Save-and-print then fails, and
    // the only sign is one message naming the product: no preview, no file, and both the form and
    // the frame stay as they were.
    void errorsAreShownAndTheProgramCarriesOn()
    {
        TEABaseForm *form
            = OpenThroughMenu(QStringLiteral("TFrmYPZZCSQ"), QStringLiteral("8888AAAA"), QStringLiteral("a/b"));
        QVERIFY(form);
        prompts->Clear();
        QTest::mouseClick(Button("ToolButton3"), Qt::LeftButton);
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages.first().contains(QStringLiteral("a/b")));
        QCOMPARE(previews, 0);
        QVERIFY(!QFile::exists(DataFileDir() + QStringLiteral("第三方豁免a/b_8888AAAA.qx")));
        QCOMPARE(Kind(QStringLiteral("TFrmYPZZCSQ")).current(), form);
        QVERIFY(main->isVisible());
    }

    void quit_data()
    {
        QTest::addColumn<int>("children");
        // Answers are consumed in order: the quit question first, then one answer for each child
        // asked.
        QTest::addColumn<QList<bool>>("answers");  // quit question first, then the children's
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<bool>("ends");
        QTest::newRow("no child, ok") << 0 << QList<bool>{true} << QStringList{kQuit} << QStringList() << QStringList()
                                      << true;
        QTest::newRow("no child, cancel")
            << 0 << QList<bool>{false} << QStringList{kQuit} << QStringList() << QStringList() << false;
        QTest::newRow("two children, cancel") << 2 << QList<bool>{false} << QStringList{kQuit} << QStringList()
                                              << QStringList{"TFrmYPBCSQ", "TFrmYPBCSQ_N"} << false;
        QTest::newRow("two children agree")
            << 2 << QList<bool>{true, true, true} << QStringList{kQuit, kDiscard, kDiscard} << QStringList()
            << QStringList() << true;
        // Of three windows, the middle one declines. The other two close, and the message counts
        // the one window left.
        QTest::newRow("three children, the second declines")
            << 3 << QList<bool>{true, true, false, true} << QStringList{kQuit, kDiscard, kDiscard, kDiscard}
            << QStringList{QStringLiteral("还有1个窗体没关闭！")} << QStringList{"TFrmYPBCSQ_N"} << false;
        QTest::newRow("three children, all decline")
            << 3 << QList<bool>{true, false, false, false} << QStringList{kQuit, kDiscard, kDiscard, kDiscard}
            << QStringList{QStringLiteral("还有3个窗体没关闭！")}
            << QStringList{"TFrmYPBCSQ", "TFrmYPBCSQ_N", "TFrmYPBCSQ_JK"} << false;
    }
    // The quit command asks its own question first. If that is declined, nothing else happens. If
    // it is agreed, each child is asked in turn, the ones that agree close, and any that decline
    // stay open with a message counting them.
    void quit()
    {
        QFETCH(int, children);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, remaining);
        QFETCH(bool, ends);
        // Opened in this order; the last one opened is in front.
        const QStringList kinds{"TFrmYPBCSQ", "TFrmYPBCSQ_N", "TFrmYPBCSQ_JK"};
        for (int i = 0; i < children; ++i)
            QVERIFY(OpenThroughMenu(kinds.at(i), QStringLiteral("9999000%1").arg(i)));
        prompts->Clear();
        for (bool answer : answers)
            prompts->AnswerQuestion(answer);
        Act("Q1")->trigger();
        FlushDeletes();
        QCOMPARE(prompts->Questions, questions);
        QCOMPARE(prompts->Messages, messages);
        QStringList open;
        for (const QString &kind : kinds)
            if (Kind(kind).current())
                open << kind;
        QCOMPARE(open, remaining);
        QCOMPARE(main->MDIChildCount(), int(remaining.size()));
        // The run counts as ended when the frame is either deleted or hidden.
        QCOMPARE(!main || !main->isVisible(), ends);
    }

    // The children are asked front to back, and asking stops at the first decline. For example,
    // "the middle one declines" asks twice: the front window agrees and the middle window
    // declines.
    void frameCloseBox_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("ends");
        QTest::newRow("all agree") << QList<bool>{true, true, true} << 3 << true;
        QTest::newRow("the front one declines") << QList<bool>{false} << 1 << false;
        QTest::newRow("the middle one declines") << QList<bool>{true, false} << 2 << false;
    }
    // QWidget::close() returns whether the close went ahead. A single decline leaves all three
    // children open, including any that agreed before it, and the frame stays visible.
    void frameCloseBox()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(int, asked);
        QFETCH(bool, ends);
        const QStringList kinds{"TFrmYPBCSQ", "TFrmYPBCSQ_N", "TFrmYPBCSQ_JK"};
        for (const QString &kind : kinds)
            QVERIFY(OpenThroughMenu(kind, QStringLiteral("ABCD0000")));
        // The last window opened, TFrmYPBCSQ_JK, comes first in MDIChildren(), and that is the
        // order in which the questions are asked.
        QCOMPARE(main->MDIChildren().first(), Kind(QStringLiteral("TFrmYPBCSQ_JK")).current());
        prompts->Clear();
        for (bool answer : answers)
            prompts->AnswerQuestion(answer);
        QCOMPARE(main->close(), ends);
        FlushDeletes();
        // No quit question and no count message: only the children's own questions.
        QCOMPARE(prompts->Questions, QStringList(asked, kDiscard));
        QCOMPARE(prompts->Messages, QStringList());
        QCOMPARE(main->MDIChildCount(), ends ? 0 : 3);
        QCOMPARE(main->isVisible(), !ends);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The .moc include
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
