// The Qt prompter as the user sees it: captions, icons, buttons in Chinese, and which answer goes
// on; and the default error handler.
#include "Application.h"
#include "Errors.h"
#include "OpenDialog.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <stdexcept>

namespace {
// What answerNextBox reads off the box before it clicks, so the test can check it after the
// prompter returns.
struct SeenBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next message box with the given standard button, recording what it showed.
void answerNextBox(SeenBox *seen, QMessageBox::StandardButton answer)
{
    // The prompter call blocks in the box's modal loop. This zero-delay timer, queued before that
    // call, runs inside that loop while the box is open. If the active modal widget is not a
    // message box, nothing is recorded or clicked.
    QTimer::singleShot(0, [seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            seen->buttons << b->text().remove(QLatin1Char('&'));
        box->button(answer)->click();
    });
}
}  // namespace

class TestPrompts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageBox();
    void question_data();
    void question();
    void defaultErrorHandler_data();
    void defaultErrorHandler();
    void batchShowsTenAndCountsTheRest_data();
    void batchShowsTenAndCountsTheRest();
    void innerBatchJoinsTheOuterOne();
    void batchEndsThroughAnError();
    void excerpt_data();
    void excerpt();
    void fileSizes_data();
    void fileSizes();
    void openDialogInChineseWithNothingCutOff();
};

void TestPrompts::messageBox()
{
    SeenBox seen;
    answerNextBox(&seen, QMessageBox::Ok);
    TQtPrompter().Message(QStringLiteral("已成功保存"));
    QCOMPARE(seen.caption, QStringLiteral("电子申报"));
    QCOMPARE(seen.text, QStringLiteral("已成功保存"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
}

void TestPrompts::question_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("OK") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
}

void TestPrompts::question()
{
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    SeenBox seen;
    answerNextBox(&seen, QMessageBox::StandardButton(answer));
    QCOMPARE(TQtPrompter().Question(QStringLiteral("你确定要退出系统吗?")), goesOn);
    QCOMPARE(seen.caption, QStringLiteral("警告"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // Both lists are sorted, so the order in which the style lays out OK and Cancel does not
    // matter.
    seen.buttons.sort();
    QStringList expected{QStringLiteral("确定"), QStringLiteral("取消")};
    expected.sort();
    QCOMPARE(seen.buttons, expected);
}

void TestPrompts::defaultErrorHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("system error") << 0 << QStringLiteral("文件没有类型字段，请检查！");
    QTest::newRow("standard exception") << 1 << QStringLiteral("bad thing");
    QTest::newRow("anything else") << 2 << QStringLiteral("发生未知错误。");
}

void TestPrompts::defaultErrorHandler()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    // The scripted prompter records each message in Messages, so the text Guarded shows for each
    // kind of throw can be compared.
    TScriptedPrompter prompts;
    Guarded([kind] {
        if (kind == 0)
            throw EError(QStringLiteral("文件没有类型字段，请检查！"));
        if (kind == 1)
            throw std::runtime_error("bad thing");
        // An int stands for anything that is not an exception type; it must get the generic text.
        throw 42;
    });
    QCOMPARE(prompts.Messages, QStringList{shown});
}

void TestPrompts::batchShowsTenAndCountsTheRest_data()
{
    QTest::addColumn<int>("problems");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("closing");
    // At most ten problems show one by one. From the eleventh on, one closing line counts the
    // rest. For example, 100000 problems show ten messages plus one saying 100000 − 10 = 99990
    // more, eleven in all. Zero or ten problems get no closing line.
    QTest::newRow("none") << 0 << 0 << QString();
    QTest::newRow("ten") << 10 << 10 << QString();
    QTest::newRow("eleven") << 11 << 11 << QStringLiteral("另外还有1个问题，不再逐一显示。");
    QTest::newRow("a flood") << 100000 << 11 << QStringLiteral("另外还有99990个问题，不再逐一显示。");
}

void TestPrompts::batchShowsTenAndCountsTheRest()
{
    QFETCH(int, problems);
    QFETCH(int, shown);
    QFETCH(QString, closing);
    TScriptedPrompter prompts;
    {
        TMessageBatch batch;
        for (int i = 0; i < problems; ++i)
            Prompt::Message(QStringLiteral("问题%1").arg(i));
    }
    QCOMPARE(prompts.Messages.size(), shown);
    // Only the first ten are problem texts, because the eleventh entry, when present, is the
    // closing line.
    for (int i = 0; i < qMin(shown, 10); ++i)
        QCOMPARE(prompts.Messages.at(i), QStringLiteral("问题%1").arg(i));  // the first texts as they are
    if (!closing.isEmpty())
        QCOMPARE(prompts.Messages.last(), closing);
    // Outside a batch every message shows, and the next batch counts afresh.
    prompts.Clear();
    // With no batch alive all twelve show, proving the limit ended with the batch.
    for (int i = 0; i < 12; ++i)
        Prompt::Message(QStringLiteral("单独"));
    QCOMPARE(prompts.Messages.size(), 12);
}

void TestPrompts::innerBatchJoinsTheOuterOne()
{
    TScriptedPrompter prompts;
    {
        TMessageBatch load;
        for (int i = 0; i < 6; ++i)
            Prompt::Message(QStringLiteral("装入"));
        {
            // The inner batch joins the outer count and does not start its own. Twelve messages
            // give ten shown, and the inner end adds nothing.
            TMessageBatch inner;
            for (int i = 0; i < 6; ++i)
                Prompt::Message(QStringLiteral("内部"));
        }
        QCOMPARE(prompts.Messages.size(), 10);  // no closing message yet
    }
    // The outer end adds the single closing line: 12 − 10 = 2 more.
    QCOMPARE(prompts.Messages.size(), 11);
    QCOMPARE(prompts.Messages.last(), QStringLiteral("另外还有2个问题，不再逐一显示。"));
}

void TestPrompts::batchEndsThroughAnError()
{
    TScriptedPrompter prompts;
    Guarded([] {
        // The throw unwinds through the batch. Its end still adds the closing line (15 − 10 = 5)
        // before Guarded shows the error, so the error is last, at index 11.
        TMessageBatch batch;
        for (int i = 0; i < 15; ++i)
            Prompt::Message(QStringLiteral("问题"));
        throw EError(QStringLiteral("文件没有类型字段，请检查！"));
    });
    QCOMPARE(prompts.Messages.size(), 12);
    QCOMPARE(prompts.Messages.at(10), QStringLiteral("另外还有5个问题，不再逐一显示。"));
    QCOMPARE(prompts.Messages.at(11), QStringLiteral("文件没有类型字段，请检查！"));
}

void TestPrompts::excerpt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Up to sixty characters show unchanged. Longer text, even nine megabytes, is cut to sixty
    // with an ellipsis added.
    QTest::newRow("short") << QStringLiteral("当归") << QStringLiteral("当归");
    QTest::newRow("sixty") << QString(60, QLatin1Char('a')) << QString(60, QLatin1Char('a'));
    QTest::newRow("9 MB") << QString(9 * 1024 * 1024, QLatin1Char('a'))
                          << QString(60, QLatin1Char('a')) + QStringLiteral("…");
    // A character outside the basic plane is never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The character takes two UTF-16 units at positions 59 and 60. Cutting at sixty would split
    // it, so the excerpt stops after the 59 letters.
    QTest::newRow("surrogate pair at the cut") << QString(59, QLatin1Char('a')) + emoji + QStringLiteral("bc")
                                               << QString(59, QLatin1Char('a')) + QStringLiteral("…");
}

void TestPrompts::excerpt()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Prompt::Excerpt(text), shown);
}

void TestPrompts::fileSizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    // Below 1024 the size is given in bytes. From there it is given in whole KB, rounded up: 1025
    // gives 2 KB, and 5000000 / 1024 = 4882.8 gives 4883. That number is grouped by the system
    // locale, so the expected text is built with the same locale.
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 字节");
    QTest::newRow("bytes") << qint64(1023) << QStringLiteral("1023 字节");
    QTest::newRow("one kilobyte") << qint64(1024) << QStringLiteral("1 KB");
    QTest::newRow("rounded up") << qint64(1025) << QStringLiteral("2 KB");
    QTest::newRow("thousands grouped") << qint64(5'000'000) << QLocale::system().toString(4883) + QStringLiteral(" KB");
}

void TestPrompts::fileSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(FileSizeText(bytes), shown);
}

// Qt's own open dialog, as the user sees it: a folder's type and a file's size in Chinese, and
// every column wide enough for what it shows.
void TestPrompts::openDialogInChineseWithNothingCutOff()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("备份")));
    QFile file(dir.filePath(QStringLiteral("注册_0A1B2C3D.qx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<application/>\r\n");
    // Pads the file to 3500 bytes: 3500 / 1024 = 3.4, rounded up, is the 4 KB expected in its row.
    bytes.append(QByteArray(3500 - bytes.size(), ' '));
    file.write(bytes);
    file.close();

    QStringList problems;
    QMap<QString, QStringList> rows;  // name -> the texts of its row
    QStringList headers;
    int scrollRange = -1;
    // OpenFile blocks in the dialog's modal loop, so this timer inspects the dialog every 20 ms
    // from inside it. It is deleted after OpenFile returns, before the locals its lambda captures
    // by reference go away.
    auto *poll = new QTimer;
    int waited = 0;
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The detail view is looked up by object name. Until it is visible, the poll simply waits
        // for the next tick.
        auto *view = dialog ? dialog->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        if (!view || !view->isVisible())
            return;
        QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        // Wait until the folder has been read, types and sizes included.
        bool complete = model->rowCount(root) == 2;
        // Column 2 holds the type; it fills in only after the folder has been read, and an empty
        // cell means not yet.
        for (int row = 0; complete && row < 2; ++row)
            complete = !model->index(row, 2, root).data().toString().isEmpty();
        // After 250 polls, about five seconds, it measures whatever is there, so a slow listing
        // fails the comparisons below instead of hanging the test.
        if (!complete && ++waited < 250)
            return;
        poll->stop();
        QHeaderView *header = view->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            headers << title;
            // A header whose preferred width exceeds its actual width shows a shortened title.
            if (header->sectionSizeHint(column) > header->sectionSize(column))
                problems << QStringLiteral("title cut off: ") + title;
        }
        for (int row = 0; row < model->rowCount(root); ++row) {
            QStringList texts;
            for (int column = 0; column < header->count(); ++column) {
                const QModelIndex index = model->index(row, column, root);
                const QString text = index.data().toString();
                texts << text;
                // The cell's text within its column (icon and margins included for the name).
                const int needed = view->sizeHintForIndex(index).width();
                if (!header->isSectionHidden(column) && needed > header->sectionSize(column))
                    problems << QStringLiteral("cut off: ") + text;
            }
            // Rows are keyed by their first cell, the name, so the checks below do not depend on
            // sort order.
            rows.insert(texts.first(), texts);
        }
        // A maximum of zero means every column fits in the view without horizontal scrolling.
        scrollRange = view->horizontalScrollBar()->maximum();
        // Closing the dialog lets OpenFile return and the test continue.
        dialog->reject();
    });
    poll->start(20);
    TQtPrompter().OpenFile(QStringLiteral("注册"), QStringLiteral("医疗器械出口证明申请表报盘文件(*.qx)"), dir.path());
    delete poll;

    QCOMPARE(problems, QStringList());
    QCOMPARE(scrollRange, 0);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.value(QStringLiteral("备份")).value(2), QStringLiteral("文件夹"));
    QCOMPARE(rows.value(QStringLiteral("注册_0A1B2C3D.qx")).value(1), QStringLiteral("4 KB"));
    // No English words in what the dialog lists.
    const QRegularExpression english(QStringLiteral("\\b(Folder|KiB|Name|Size|Type|Date)\\b"));
    for (const QString &text :
         headers + rows.value(QStringLiteral("备份")) + rows.value(QStringLiteral("注册_0A1B2C3D.qx")))
        QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
}

int main(int argc, char **argv)
{
    // The tests run under the program's own TApplication instead of QTEST_MAIN's default
    // application object, so the prompts see the program's application setup.
    TApplication app(argc, argv);
    TestPrompts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prompts.moc"
