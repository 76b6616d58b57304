// The screen of the import herbal-material inspection form: pages, scroll boxes and groups, the
// labels and input controls in their reading order and places, the keyboard order, page 2's
// notes, and a layout in which nothing is clipped or overlapped in a maximised window.

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"
#include "YPZCSQ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "KindFixture.h"

using kindfixture::IsInputControl;
using kindfixture::RectIn;
using kindfixture::U;

namespace {

// What labelsAndPlaces checks for each value: Full nearly spans the group, Left starts in its left
// third and ends before three fifths, Right starts past the middle, and List is indented under the
// "所附资料：" heading.
enum class Place { Full, Left, Right, List };

// A control of page 1's registration group and its label. The label text must match exactly,
// including leading ASCII and full-width spaces. cls picks the widget type expected.
struct Row {
    const char *label;
    const char *control;
    const char *cls;  // "edit", "date", "check"
    Place place;
};

// The registration group of page 1 in reading order.
const Row kRows[] = {
    {"         HS商品编码：", "E_1", "edit", Place::Left},
    {"药材名称     中文：", "Edit101", "edit", Place::Full},
    {"                     英文：", "Edit102", "edit", Place::Full},
    {"                     别名：", "Edit103", "edit", Place::Full},
    {"拉丁学名：", "Edit104", "edit", Place::Full},
    {"包装规格：", "Edit105", "edit", Place::Full},
    {"批件号 ：", "Edit106", "edit", Place::Left},
    {"是一次性批件", "edit208", "check", Place::Right},
    {"合同号／唛头：", "Edit107", "edit", Place::Full},
    {"检验标准：", "Edit108", "edit", Place::Full},
    {"    索赔期：", "Edit109", "edit", Place::Full},
    {"货物数量：", "Edit110", "edit", Place::Full},
    {"　货    值：", "Edit111", "edit", Place::Left},
    {"提运单号：", "Edit112", "edit", Place::Right},
    {"发货港（地）：", "Edit113", "edit", Place::Full},
    {"发货日期：", "Edit114", "date", Place::Left},
    {"运输工具（航／班次）：", "Edit115", "edit", Place::Full},
    {"负责海关：", "Edit116", "edit", Place::Full},
    {"到岸港（地）：", "Edit117", "edit", Place::Left},
    {"到货日期：", "Edit118", "date", Place::Right},
    {"存货地点：", "Edit119", "edit", Place::Full},
    {" 出口商 ：", "Edit120", "edit", Place::Full},
    {" 国家：", "Edit121", "edit", Place::Left},
    {"发货单位：", "Edit122", "edit", Place::Left},
    {" 国家：", "Edit123", "edit", Place::Right},
    {"名     称：", "Edit124", "edit", Place::Full},
    {" 地    址：", "Edit125", "edit", Place::Full},
    {"药品经营或生产许可证证号：", "Edit126", "edit", Place::Full},
    {"联系人：", "Edit127", "edit", Place::Left},
    {"电　话：", "Edit128", "edit", Place::Right},
    {"1、《进口药材批件》复印件（和《进口药材补充申请批件》复印件）。", "edit201", "check", Place::List},
    {"2、申请人的《药品经营许可证》或者《药品生产许可证》复印件。", "edit202", "check", Place::List},
    {"3、原产地证明复印件。", "edit203", "check", Place::List},
    {"4、购货合同复印件。", "edit204", "check", Place::List},
    {"5、装箱单、提运单和货运发票复印件。 ", "edit205", "check", Place::List},
    {"6、经其他国家或者地区转口的进口药材，应当同时提交从原产地到各转口地的全部购货合同、装\n"
     "      箱单、提运单和货运发票。", "edit206", "check", Place::List},
    {"7、涉及濒危物种的药材，应当提供进出口双方国家濒危物种进出口管理机构证明文件复印件。", "edit207", "check", Place::List},
    {"其他资料：", "Edit129", "edit", Place::Full},
};

// Page 2's note lines from top to bottom. Each wrapped continuation is its own label, matched by
// index after the labels are sorted by their top.
const char *const kNotes[] = {
    "1．本表由申请人填写，一式两份。一份由口岸或边境口岸(食品)药品监督管理局存档，一份交药品",
    "     检验所。申请人应当在指定“公章”处盖章。",
    "2．经其它国家或者地区转口的进口药材，应当同时呈报从原产地到各转口地的全部购货合同、装箱",
    "     单、提运单和货运发票。",
    "3．“检验标准”指《进口药材批件》载明的质量标准及其编号。",
    "4．“货物数量”指以《进口药材批件》载明的包装规格为基本单位的货物总量，如瓶数、盒数、公斤数等。",
    "5．存货地点为办结海关手续后货物拟储存仓库的具体地点，应注明名称和地址。",
    "6．“所附资料”项，应当逐一注明《进口药材批件》规定资料的编号。",
    "7．如本报验单空间不够，可另附纸说明。",
};

}  // namespace

// init creates the form in a 1024x768 area, but does not show it and does not call NewApplication.
// Tests that measure places call ShowMaximised first; the others inspect the unshown widgets.
class TestYpzcsqScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pagesScrollBoxesAndGroups();
    void dataCheckArea();
    void creationState();
    void labelsAndPlaces_data();
    void labelsAndPlaces();
    void readingOrder();
    void keyboardFollowsReadingOrder();
    void page2Notes();
    void nothingClippedOrOverlapped_data();
    void nothingClippedOrOverlapped();

private:
    template <class T>
    T *Child(const char *name) const
    {
        // A missing child is logged with its type and name, then null is returned for the caller's
        // QVERIFY.
        T *w = m_form->findChild<T *>(U(name));
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }
    void ShowMaximised(const QSize &areaSize);

    std::unique_ptr<QMdiArea> m_area;
    QPointer<TFrmYPZCSQ> m_form;
};

void TestYpzcsqScreen::initTestCase()
{
    InstallFontSubstitutions();
}

void TestYpzcsqScreen::init()
{
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    m_form = static_cast<TFrmYPZCSQ *>(AllKinds().front().create(m_area.get()));
    QVERIFY(m_form);
    // Confirms the first registered kind creates TFrmYPZCSQ, which the static_cast above relies
    // on.
    QCOMPARE(m_form->metaObject()->className(), "TFrmYPZCSQ");
    // Creating the form sets the global FrmYPZCSQ to it.
    QCOMPARE(FrmYPZCSQ, m_form.data());
}

void TestYpzcsqScreen::cleanup()
{
    // Without this, deleting the area could raise the form's close question.
    if (m_form)
        m_form->SkipCloseQuery = true;
    m_area.reset();  // frees the child windows with it
    // Deleting the form must clear the global, and the QPointer must be null.
    QVERIFY(!FrmYPZCSQ);
    QVERIFY(m_form.isNull());
}

void TestYpzcsqScreen::ShowMaximised(const QSize &areaSize)
{
    // The area is sized before showing, so the maximised form fills that size.
    m_area->resize(areaSize);
    m_area->show();
    m_form->showMaximized();
    // Geometry is read only after the window is exposed, the form is maximised and it has the
    // viewport's size. Earlier reads could see sizes before layout.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    QTRY_VERIFY(m_form->isMaximized());
    QTRY_COMPARE(m_form->size(), m_area->viewport()->size());
}

void TestYpzcsqScreen::pagesScrollBoxesAndGroups()
{
    auto *pages = Child<QTabWidget>("PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(0)->objectName(), U("TabSheet1"));
    QCOMPARE(pages->widget(1)->objectName(), U("TabSheet2"));
    QCOMPARE(pages->tabText(0), U("第一页"));
    QCOMPARE(pages->tabText(1), U("第二页"));
    QCOMPARE(pages->currentIndex(), 0);

    // range is the fixed height of the scroll area's content widget, which sets how far the
    // vertical bar can scroll.
    struct Box { const char *scroll; const char *page; int range; const char *group; QSize size; };
    const Box boxes[] = {{"ScrollBox1", "TabSheet1", 1070, "GroupBox2", QSize(749, 1017)},
                         {"ScrollBox3", "TabSheet2", 1300, "GroupBox3", QSize(749, 749)}};
    for (const Box &b : boxes) {
        auto *scroll = Child<QScrollArea>(b.scroll);
        QVERIFY(scroll);
        QCOMPARE(scroll->parentWidget()->objectName(), U(b.page));
        // Not resizable, so the content keeps its fixed height and scrolls instead of being
        // squeezed into the viewport.
        QVERIFY(!scroll->widgetResizable());
        QVERIFY(scroll->widget());
        QCOMPARE(scroll->widget()->height(), b.range);
        // Wide enough for the 749-pixel groups, narrow enough never to need a horizontal bar.
        QVERIFY(scroll->widget()->width() >= 749 && scroll->widget()->width() <= 800);
        auto *group = Child<QGroupBox>(b.group);
        QVERIFY(group);
        QVERIFY(scroll->widget()->isAncestorOf(group));
        QCOMPARE(group->size(), b.size);
        QCOMPARE(group->title(), U("基  本  情  况  登  记"));
        // The group must lie wholly inside the scrollable content, or part of it could never be
        // scrolled into view.
        QVERIFY(QRect(QPoint(0, 0), scroll->widget()->size()).contains(RectIn(group, scroll->widget())));
    }
    QCOMPARE(m_form->widget()->font().family(), U("MS Sans Serif"));
    QCOMPARE(m_form->widget()->font().pointSize(), 8);
}

void TestYpzcsqScreen::dataCheckArea()
{
    auto *check = Child<QGroupBox>("GroupBox1");
    auto *hint = Child<QGroupBox>("GroupBox4");
    QVERIFY(check && hint);
    QCOMPARE(check->title(), U("数据校验"));
    QCOMPARE(check->size(), QSize(749, 41));
    QCOMPARE(hint->title(), U("提醒"));
    QCOMPARE(hint->parentWidget(), check);
    // GroupBox4 is a child of GroupBox1 with geometry equal to GroupBox1's rect, so it covers the
    // parent entirely.
    QCOMPARE(hint->geometry(), check->rect());  // covers it exactly

    auto *label36 = Child<QLabel>("Label36");
    auto *label31 = Child<QLabel>("Label31");
    auto *code = Child<QLineEdit>("VerifyCode");
    auto *crypt = Child<QLineEdit>("VerifyCryptCode");
    QVERIFY(label36 && label31 && code && crypt);
    // The hint, its caption and both code edits are children of the covering group, not of
    // GroupBox1.
    for (QWidget *w : {static_cast<QWidget *>(label36), static_cast<QWidget *>(label31),
                       static_cast<QWidget *>(code), static_cast<QWidget *>(crypt)})
        QCOMPARE(w->parentWidget(), hint);
    QCOMPARE(label36->text(), U("进口药材报验申请提示：第一次使用前请仔细阅读填写说明"));
    QVERIFY(label36->font().bold());
    QCOMPARE(label36->font().pointSize(), 10);
    QCOMPARE(label36->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(label31->text(), U("数据核对码"));

    const QColor skyBlue(166, 202, 240);
    // Equal minimum and maximum widths fix each code edit at 87 pixels, whatever the layout gives
    // it.
    for (QLineEdit *edit : {code, crypt}) {
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), skyBlue);
        QCOMPARE(edit->minimumWidth(), 87);
        QCOMPARE(edit->maximumWidth(), 87);
    }
    // The crypt edit is explicitly hidden before showing, so showing the window does not reveal
    // it.
    QVERIFY(crypt->isHidden());

    ShowMaximised(QSize(1024, 768));
    QVERIFY(code->isVisible());
    QVERIFY(!crypt->isVisible());
    QCOMPARE(code->width(), 87);
    // The hint group is opaque: the covered group, painted with it, looks exactly like it, so its
    // caption "数据校验" never shows through.
    QCOMPARE(check->grab().toImage(), hint->grab().toImage());
    // Left to right on one line: the hint, "数据核对码", the code.
    QVERIFY(RectIn(label36, hint).right() < RectIn(label31, hint).left());
    QVERIFY(RectIn(label31, hint).right() < RectIn(code, hint).left());
    // The caption's rectangle must cross a full-width band at the code's height, so the two share
    // a line.
    QVERIFY(RectIn(label31, hint).intersects(QRect(0, RectIn(code, hint).top(), 749, code->height())));
    // Typing does not change the code; selecting and copying it works.
    code->setText(U("0123ABCD"));
    code->setFocus();
    QTest::keyClicks(code, U("99"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(code->text(), U("0123ABCD"));
    code->selectAll();
    QCOMPARE(code->selectedText(), U("0123ABCD"));
}

void TestYpzcsqScreen::creationState()
{
    // Without NewApplication, the title has its base text and VerifyCode stays empty.
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("注册申请表"));
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (const Row &row : kRows) {
        QWidget *w = m_form->findChild<QWidget *>(U(row.control));
        QVERIFY2(w, row.control);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            QVERIFY2(edit->text().isEmpty(), row.control);
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            QVERIFY2(!box->isChecked(), row.control);
        else if (auto *picker = qobject_cast<TDateTimePicker *>(w))
            QCOMPARE(picker->Date(), QDate(2006, 2, 12));
        else
            QFAIL(row.control);
    }
    QVERIFY(Child<QLineEdit>("VerifyCode")->text().isEmpty());
    QVERIFY(Child<QLineEdit>("VerifyCryptCode")->text().isEmpty());
}

void TestYpzcsqScreen::labelsAndPlaces_data()
{
    QTest::addColumn<int>("row");
    // One row per kRows entry, named by its control.
    for (int i = 0; i < int(std::size(kRows)); ++i)
        QTest::newRow(kRows[i].control) << i;
}

void TestYpzcsqScreen::labelsAndPlaces()
{
    QFETCH(int, row);
    const Row &r = kRows[row];
    ShowMaximised(QSize(1024, 768));
    auto *group = Child<QGroupBox>("GroupBox2");
    QWidget *control = m_form->findChild<QWidget *>(U(r.control));
    QVERIFY(control);
    QVERIFY(group->isAncestorOf(control));
    const QByteArray cls(r.cls);
    if (cls == "edit")
        QVERIFY(qobject_cast<QLineEdit *>(control));
    else if (cls == "date")
        QVERIFY(qobject_cast<TDateTimePicker *>(control));
    else {
        auto *box = qobject_cast<QCheckBox *>(control);
        QVERIFY(box);
        QVERIFY(box->text().isEmpty());  // its text is a label of its own
    }

    // The label beside the control: exactly one label of the group bears the text, and the one
    // on the control's line stands to its left (to its right for check boxes).
    const QRect c = RectIn(control, group);
    QLabel *label = nullptr;
    for (QLabel *l : group->findChildren<QLabel *>()) {
        if (l->text() != U(r.label))
            continue;
        const QRect lr = RectIn(l, group);
        const bool sameLine = lr.top() <= c.center().y() && c.center().y() <= lr.bottom() + 1;
        if (sameLine)
            label = l;
    }
    QVERIFY2(label, "no label with that text on the control's line");
    QVERIFY(label->objectName().startsWith(U("Label")));
    const QRect l = RectIn(label, group);
    // A check box's label sits less than 20 pixels to its right; every other label sits less than
    // 20 pixels to the control's left.
    if (cls == "check")
        QVERIFY(l.left() > c.right() && l.left() - c.right() < 20);
    else
        QVERIFY(l.right() < c.left() && c.left() - l.right() < 20);

    // With the group's 749-pixel width, integer division gives: Full needs left < 249 and right >
    // 719; Left needs left < 249 and right < 449; Right needs left > 374.
    const int w = group->width();
    switch (r.place) {
    case Place::Full:
        QVERIFY(c.left() < w / 3);
        QVERIFY(c.right() > w - 30);
        break;
    case Place::Left:
        QVERIFY(c.left() < w / 3);
        QVERIFY(c.right() < w * 3 / 5);
        break;
    case Place::Right:
        QVERIFY(c.left() > w / 2);
        break;
    case Place::List: {
        // Indented under the heading "所附资料：".
        QLabel *heading = nullptr;
        for (QLabel *h : group->findChildren<QLabel *>())
            if (h->text() == U("所附资料："))
                heading = h;
        QVERIFY(heading);
        // List boxes must start more than 10 pixels right of the heading's left edge and below its
        // bottom.
        QVERIFY(c.left() > RectIn(heading, group).left() + 10);
        QVERIFY(c.top() > RectIn(heading, group).bottom());
        break;
    }
    }
}

void TestYpzcsqScreen::readingOrder()
{
    ShowMaximised(QSize(1024, 768));
    auto *group = Child<QGroupBox>("GroupBox2");
    QRect previous;
    for (const Row &r : kRows) {
        const QRect c = RectIn(m_form->findChild<QWidget *>(U(r.control)), group);
        if (previous.isValid()) {
            // Overlapping vertical spans mean the same line, where the next control must start
            // right of the previous one; otherwise it must start below it. For example, edit208
            // follows Edit106 on its line, and Edit107 then starts below edit208.
            const bool sameLine = c.top() < previous.bottom() && previous.top() < c.bottom();
            QVERIFY2(sameLine ? c.left() > previous.right() : c.top() > previous.bottom(), r.control);
        }
        previous = c;
    }
    // The headings stand between the rows they introduce.
    auto top = [&](const char *name) { return RectIn(m_form->findChild<QWidget *>(U(name)), group).top(); };
    for (auto [heading, before, after] : {std::tuple{"申请人（报验单位）", "Edit123", "Edit124"},
                                           std::tuple{"所附资料：", "Edit128", "edit201"}}) {
        QLabel *label = nullptr;
        for (QLabel *l : group->findChildren<QLabel *>())
            if (l->text() == U(heading))
                label = l;
        QVERIFY2(label, heading);
        const QRect h = RectIn(label, group);
        // The heading's top is below the preceding row's top, and its bottom is above the next
        // row's top.
        QVERIFY(h.top() > top(before) && h.bottom() < top(after));
    }
}

void TestYpzcsqScreen::keyboardFollowsReadingOrder()
{
    ShowMaximised(QSize(1024, 768));
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    auto *code = Child<QLineEdit>("VerifyCode");
    // Focus starts on VerifyCode, so the first Tab is expected to reach E_1, the first row.
    code->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), code);
    QStringList expected;
    for (const Row &r : kRows)
        expected << U(r.control);
    // A date edit steps through its date parts with Tab before the focus leaves it, so a control
    // may keep the focus for a few presses; what counts is the order in which controls get it.
    QStringList seen;
    // The cap of four presses per control ends the loop if the tab chain skips or cycles, and the
    // comparison below then reports it.
    for (int presses = 0; seen.size() < expected.size() && presses < 4 * expected.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Focus can land on Qt's internal sub-widgets named "qt_…", so the loop climbs to the
        // named control that owns them.
        while (focus && focus->objectName().startsWith(QLatin1String("qt_")))
            focus = focus->parentWidget();
        QVERIFY(focus);
        // Repeats of the same control are merged, but any extra control in the chain still breaks
        // the exact comparison.
        if (seen.isEmpty() || seen.last() != focus->objectName())
            seen << focus->objectName();
    }
    QCOMPARE(seen, expected);
}

void TestYpzcsqScreen::page2Notes()
{
    auto *group = Child<QGroupBox>("GroupBox3");
    QVERIFY(group);
    // Neither the notes group nor anything else on page 2 may accept input.
    for (QWidget *w : group->findChildren<QWidget *>())
        QVERIFY2(!IsInputControl(w), qPrintable(w->objectName()));
    for (QWidget *w : Child<QWidget>("TabSheet2")->findChildren<QWidget *>())
        QVERIFY2(!IsInputControl(w), qPrintable(w->objectName()));

    ShowMaximised(QSize(1024, 768));
    // Page 2 is made current so its labels are shown and laid out before they are measured.
    Child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTRY_VERIFY(group->isVisible());

    QList<QLabel *> labels = group->findChildren<QLabel *>();
    std::sort(labels.begin(), labels.end(), [group](QLabel *a, QLabel *b) {
        return RectIn(a, group).top() < RectIn(b, group).top();
    });
    // Sorted by top, the heading must come first, followed by the nine note lines: ten labels in
    // all.
    QCOMPARE(labels.size(), int(std::size(kNotes)) + 1);
    QLabel *heading = labels.takeFirst();
    QCOMPARE(heading->text(), U("注   意   事   项"));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->font().pointSize(), 10);
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // The span is measured from the drawn text's advance, not the label widths, which may be wider
    // than their text.
    int notesLeft = group->width(), notesRight = 0;
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->text(), U(kNotes[i]));
        QVERIFY(labels[i]->font().bold());
        QCOMPARE(labels[i]->font().pointSize(), 9);
        QCOMPARE(labels[i]->palette().color(QPalette::WindowText), QColor(Qt::black));
        notesLeft = std::min(notesLeft, RectIn(labels[i], group).left());
        const QFontMetrics fm(labels[i]->font());
        notesRight = std::max(notesRight, RectIn(labels[i], group).left() + fm.horizontalAdvance(labels[i]->text()));
    }
    // The heading stands above the middle of the notes.
    const QRect hr = RectIn(heading, group);
    const int textWidth = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
    int textLeft = hr.left();
    // For centred text: with a left of 200, a width of 300 and text 100 wide, the text starts at
    // 300 and its middle is 350.
    if (heading->alignment() & Qt::AlignHCenter)
        textLeft = hr.left() + (hr.width() - textWidth) / 2;
    const int middleOfText = textLeft + textWidth / 2;
    // The heading's middle must lie within 60 pixels of the middle of the notes' text span.
    QVERIFY2(std::abs(middleOfText - (notesLeft + notesRight) / 2) < 60,
             qPrintable(QStringLiteral("heading centre %1, notes %2..%3").arg(middleOfText).arg(notesLeft).arg(notesRight)));
}

void TestYpzcsqScreen::nothingClippedOrOverlapped_data()
{
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<int>("page");
    QTest::newRow("1024x768 page 1") << QSize(1024, 768) << 0;
    QTest::newRow("1024x768 page 2") << QSize(1024, 768) << 1;
    QTest::newRow("1280x1024 page 1") << QSize(1280, 1024) << 0;
    // Sizes wider than the content check that the fixed-width content still needs no horizontal
    // bar.
    QTest::newRow("1920x1080 page 2") << QSize(1920, 1080) << 1;
}

void TestYpzcsqScreen::nothingClippedOrOverlapped()
{
    QFETCH(QSize, areaSize);
    QFETCH(int, page);
    ShowMaximised(areaSize);
    auto *pages = Child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(page);
    auto *scroll = Child<QScrollArea>(page == 0 ? "ScrollBox1" : "ScrollBox3");
    QTRY_VERIFY(scroll->isVisible());

    // Only a vertical scroll bar, and it reaches the whole range.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             std::max(0, scroll->widget()->height() - scroll->viewport()->height()));

    // GroupBox1 is skipped on page 1 because GroupBox4 covers it; GroupBox3 holds the notes on
    // page 2.
    const QList<const char *> groups = page == 0 ? QList<const char *>{"GroupBox4", "GroupBox2"}
                                                 : QList<const char *>{"GroupBox3"};
    for (const char *groupName : groups) {
        auto *group = Child<QGroupBox>(groupName);
        QVERIFY(group->isVisible());
        const QRect inside = group->contentsRect();
        QList<QWidget *> items;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            // Hidden widgets, such as VerifyCryptCode, and Qt's internal "qt_…" widgets are left
            // out.
            if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (w->parentWidget() != group)  // inner parts of composite controls
                continue;
            items << w;
            const QRect r = RectIn(w, group);
            // contentsRect excludes the frame and title, so a widget reaching into them counts as
            // leaving the group.
            QVERIFY2(inside.contains(r),
                     qPrintable(QStringLiteral("%1 leaves %2").arg(w->objectName(), QString::fromLatin1(groupName))));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                // Labels must get at least their full size hint, so no text is cut off. Other
                // controls need at least their minimum size hint.
                QVERIFY2(label->width() >= label->sizeHint().width()
                             && label->height() >= label->sizeHint().height(),
                         qPrintable(QStringLiteral("label %1 (%2) is cut off").arg(label->objectName(), label->text())));
            } else {
                const QSize min = w->minimumSizeHint();
                QVERIFY2(w->width() >= min.width() && w->height() >= min.height(),
                         qPrintable(QStringLiteral("%1 is squeezed").arg(w->objectName())));
            }
        }
        // Every pair of direct children is compared once, so any two touching rectangles fail.
        for (int i = 0; i < items.size(); ++i)
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY2(!RectIn(items[i], group).intersects(RectIn(items[j], group)),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(items[i]->objectName(), items[j]->objectName())));
    }
    // The groups stay apart.
    if (page == 0) {
        QWidget *content = scroll->widget();
        // Both groups are mapped into the content widget's coordinates, since they do not share a
        // parent.
        QVERIFY(!RectIn(Child<QWidget>("GroupBox1"), content).intersects(RectIn(Child<QWidget>("GroupBox2"), content)));
    }
}

QTEST_MAIN(TestYpzcsqScreen)
#include "tst_ypzcsq_screen.moc"
