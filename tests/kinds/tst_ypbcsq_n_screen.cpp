// The screen of the reports application form: pages, scroll boxes and groups, the data-check
// group, the labels and input controls in their reading order and places, the memos, page 2's
// column headings, the keyboard order, and a layout in which nothing is clipped or overlapped in
// a maximised window.

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"
#include "YPBCSQ_N.h"

#include <QCheckBox>
#include <QComboBox>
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
using kindfixture::SameLine;
using kindfixture::U;

namespace {

// Where a control stands in its 749-pixel group.
enum class Place {
    Full,           // the whole width
    LeftTwoThirds,  // from the label column to about two thirds
    RightFifth,     // the last fifth
    LeftColumn,     // the left one of two columns
    RightColumn,    // the right one of two columns
    AfterItemText,  // right after a list item's text, about half the width
    Record,         // the record column of the materials list
};

// The widget class expected of a row's control: QLineEdit, QCheckBox or QPlainTextEdit, as
// labelsAndPlaces checks.
enum class Cls { Edit, Check, Memo };

// One control of a page in reading order: its label, object name, class and place. A null label
// means the control has no label beside it, as with the memos.
struct Row {
    const char *label;  // the label on the control's left, or a check box's own caption
    // The object name the control is found by.
    const char *control;
    Cls cls;
    Place place;
    bool ownCaption;  // the label is the check box's caption
};

// Page 1 in reading order.
const Row kPage1[] = {
    {"企 业 名 称", "Edit1", Cls::Edit, Place::Full, false},
    {"企业注册地址", "Edit2", Cls::Edit, Place::LeftTwoThirds, false},
    {"邮政编码", "Edit3", Cls::Edit, Place::RightFifth, false},
    {"产 品 名 称", "Edit4", Cls::Edit, Place::Full, false},
    {"注 册 证 号", "Edit5", Cls::Edit, Place::Full, false},
    {"1.产品分类申请", "edit6", Cls::Check, Place::LeftColumn, true},
    {"2.直接准产申请", "edit7", Cls::Check, Place::RightColumn, true},
    {"3.注册单元申请", "edit8", Cls::Check, Place::LeftColumn, true},
    {"4.说明书变更", "edit9", Cls::Check, Place::RightColumn, true},
    {"5.有关文件规定的申请", "edit10", Cls::Check, Place::LeftColumn, true},
    {"6.其它：", "edit11", Cls::Edit, Place::RightColumn, false},
    {"联  系  人", "Edit12", Cls::Edit, Place::LeftTwoThirds, false},
    {"联 系 地 址", "Edit13", Cls::Edit, Place::LeftTwoThirds, false},
    {"邮政编码", "Edit14", Cls::Edit, Place::RightFifth, false},
    {"联 系 电 话", "Edit15", Cls::Edit, Place::LeftTwoThirds, false},
    {"传       真", "Edit16", Cls::Edit, Place::RightFifth, false},
    {"电 子 信 箱", "Edit17", Cls::Edit, Place::LeftTwoThirds, false},
    {nullptr, "Edit18", Cls::Memo, Place::Full, false},
};

// Page 2 in reading order.
const Row kPage2[] = {
    {nullptr, "edit19", Cls::Memo, Place::Full, false},
    {"1．医疗器械报告申请表 ", "edit20", Cls::Check, Place::Record, false},
    {"2．产品情况说明（包括产品名称、结构组成、机械结构图或电气原理图、\n"
     "作用机理、预期使用目的、对产品的风险分析）", "edit21", Cls::Check, Place::Record, false},
    {"3．产品说明书（含实物照片）", "edit22", Cls::Check, Place::Record, false},
    {"4．产品注册标准", "edit23", Cls::Check, Place::Record, false},
    {"5．（原）产品注册证及认可表", "edit24", Cls::Check, Place::Record, false},
    {"6．质量体系考核证明", "edit25", Cls::Check, Place::Record, false},
    {"7．相关的文献资料或证明文件", "edit26", Cls::Check, Place::Record, false},
    {"8.其他", "Edit27", Cls::Edit, Place::AfterItemText, false},
    {"8.其他", "edit28", Cls::Check, Place::Record, false},
};

// The exact texts of the memo headings and notes, and of page 2's two column headings.
// LabelWithText must find each one once in its group.
const char *const kReportHeading = "申请报告：(报告必须包括以下内容：1、标题；2、报告事由；3、日期)";
// The 800-character limit the note gives; the roundtrip test types exactly that many characters
// into this memo.
const char *const kReportNote = "(注意：由于打印原因，此处填写字数不要超过800，超过部分请在第二页中填写。)";
const char *const kContinuedHeading = "申请报告(续)：";
const char *const kContinuedNote = "(注意：由于打印原因，此处填写字数不要超过700。)";
const char *const kItemsHeading = "企 业 提 交 材 料";
const char *const kRecordHeading = "企 业 提 交 材 料纪录";

// Page 0 gives the rows of page 1; any other value gives the rows of page 2. The rows are copied,
// so callers can keep them.
QList<Row> PageRows(int page)
{
    return page == 0 ? QList<Row>(std::begin(kPage1), std::end(kPage1))
                     : QList<Row>(std::begin(kPage2), std::end(kPage2));
}

}  // namespace

// Checks the form's screen without the main window. Each test function creates the form through
// its kind entry inside a bare QMdiArea of 1024 by 768, and deleting the area frees the form.
class TestYpbcsqNScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pagesScrollBoxesAndGroups();
    void dataCheckGroup();
    void creationState();
    void labelsAndPlaces_data();
    void labelsAndPlaces();
    void memosAndTheirHeadings_data();
    void memosAndTheirHeadings();
    void materialsColumnHeadings();
    void readingOrder_data();
    void readingOrder();
    void keyboardFollowsReadingOrder_data();
    void keyboardFollowsReadingOrder();
    void nothingClippedOrOverlapped_data();
    void nothingClippedOrOverlapped();

private:
    // Warns with the class and name when nothing is found. The report then shows which widget was
    // missing before a check fails on the null result.
    template <class T>
    T *Child(const char *name) const
    {
        T *w = m_form->findChild<T *>(U(name));
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }
    // The one label of the group whose text equals the given text exactly, searched at any depth.
    // Returns null when there is none and when there is more than one.
    QLabel *LabelWithText(const QWidget *group, const QString &text) const;
    void ShowMaximised(const QSize &areaSize);
    void ShowPage(int page);

    // Owns the MDI area. Resetting it deletes the form as its child.
    std::unique_ptr<QMdiArea> m_area;
    QPointer<TFrmYPBCSQ_N> m_form;
};

void TestYpbcsqNScreen::initTestCase()
{
    InstallFontSubstitutions();
}

// The kind entry is matched by class name; the last matching entry is the one used.
void TestYpbcsqNScreen::init()
{
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    const TKindInfo *kind = nullptr;
    for (const TKindInfo &k : AllKinds())
        if (k.className == QLatin1String("TFrmYPBCSQ_N"))
            kind = &k;
    QVERIFY(kind);
    // create takes the area as parent. The class name is checked right after, so the static_cast
    // is confirmed.
    m_form = static_cast<TFrmYPBCSQ_N *>(kind->create(m_area.get()));
    QVERIFY(m_form);
    QCOMPARE(m_form->metaObject()->className(), "TFrmYPBCSQ_N");
    // Creating the form must also set the global pointer to it.
    QCOMPARE(FrmYPBCSQ_N, m_form.data());
}

void TestYpbcsqNScreen::cleanup()
{
    // The form is told to skip its close question, so freeing the area raises no prompt.
    if (m_form)
        m_form->SkipCloseQuery = true;
    m_area.reset();  // frees the child windows with it
    QVERIFY(!FrmYPBCSQ_N);
    QVERIFY(m_form.isNull());
}

QLabel *TestYpbcsqNScreen::LabelWithText(const QWidget *group, const QString &text) const
{
    QLabel *found = nullptr;
    for (QLabel *l : group->findChildren<QLabel *>()) {
        if (l->text() != text)
            continue;
        // A second label with the same text makes the result ambiguous, so the search stops at
        // once with null.
        if (found)
            return nullptr;  // ambiguous
        found = l;
    }
    return found;
}

// Resizes and shows the area and maximises the form in it. It waits until the form fills the
// area's viewport, since maximising and resizing settle through events.
void TestYpbcsqNScreen::ShowMaximised(const QSize &areaSize)
{
    m_area->resize(areaSize);
    m_area->show();
    m_form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    QTRY_VERIFY(m_form->isMaximized());
    QTRY_COMPARE(m_form->size(), m_area->viewport()->size());
}

void TestYpbcsqNScreen::ShowPage(int page)
{
    Child<QTabWidget>("PageControl1")->setCurrentIndex(page);
    // Waits for the page's group to become visible, so geometry checks see laid-out widgets.
    QTRY_VERIFY(Child<QWidget>(page == 0 ? "GroupBox1" : "GroupBox2")->isVisible());
}

void TestYpbcsqNScreen::pagesScrollBoxesAndGroups()
{
    auto *pages = Child<QTabWidget>("PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(0)->objectName(), U("TabSheet1"));
    QCOMPARE(pages->widget(1)->objectName(), U("TabSheet2"));
    QCOMPARE(pages->tabText(0), U("第一页"));
    QCOMPARE(pages->tabText(1), U("第二页"));
    QCOMPARE(pages->currentIndex(), 0);

    struct Box { const char *scroll; const char *page; const char *group; QSize size; };
    // The scroll areas, the pages they belong to, their groups, and the exact sizes the groups
    // must keep. Both groups are 749 pixels wide.
    const Box boxes[] = {{"ScrollBox1", "TabSheet1", "GroupBox1", QSize(749, 692)},
                         {"ScrollBox3", "TabSheet2", "GroupBox2", QSize(749, 749)}};
    for (const Box &b : boxes) {
        auto *scroll = Child<QScrollArea>(b.scroll);
        QVERIFY(scroll);
        QCOMPARE(scroll->parentWidget()->objectName(), U(b.page));
        QVERIFY(!scroll->widgetResizable());
        QVERIFY(scroll->widget());
        // widgetResizable is off, so the content keeps its 1300-pixel height at any window size,
        // and scrolling does the rest.
        QCOMPARE(scroll->widget()->height(), 1300);
        // Wide enough for the 749-pixel groups, narrow enough never to need a horizontal bar.
        QVERIFY(scroll->widget()->width() >= 749 && scroll->widget()->width() <= 800);
        auto *group = Child<QGroupBox>(b.group);
        QVERIFY(group);
        QVERIFY(scroll->widget()->isAncestorOf(group));
        QCOMPARE(group->size(), b.size);
        QCOMPARE(group->title(), U("报告申请表"));
        QVERIFY(QRect(QPoint(0, 0), scroll->widget()->size()).contains(RectIn(group, scroll->widget())));
    }
    // Every input control of a page lies in that page's group.
    for (auto [page, group] : {std::pair{"TabSheet1", "GroupBox1"}, std::pair{"TabSheet2", "GroupBox2"}}) {
        for (QWidget *w : Child<QWidget>(page)->findChildren<QWidget *>()) {
            // Qt's internal children and VerifyCode are skipped. VerifyCode belongs to the
            // data-check group outside GroupBox1.
            if (!IsInputControl(w) || w->objectName().startsWith(QLatin1String("qt_"))
                || w->objectName() == QLatin1String("VerifyCode"))
                continue;
            QVERIFY2(Child<QWidget>(group)->isAncestorOf(w), qPrintable(w->objectName()));
        }
    }
    // The form's content widget carries the 8-point MS Sans Serif font.
    QCOMPARE(m_form->widget()->font().family(), U("MS Sans Serif"));
    QCOMPARE(m_form->widget()->font().pointSize(), 8);
}

void TestYpbcsqNScreen::dataCheckGroup()
{
    auto *check = Child<QGroupBox>("GroupBox3");
    QVERIFY(check);
    QCOMPARE(check->title(), U("数据校验"));
    QCOMPARE(check->size(), QSize(745, 41));
    QVERIFY(Child<QWidget>("ScrollBox1")->isAncestorOf(check));
    auto *code = Child<QLineEdit>("VerifyCode");
    QVERIFY(code);
    QCOMPARE(code->parentWidget(), check);
    QLabel *label = LabelWithText(check, U("数据核对码"));
    QVERIFY(label);
    QVERIFY(label->objectName().startsWith(U("Label")));
    QVERIFY(code->isReadOnly());
    // The code edit's base colour must be exactly this RGB value.
    QCOMPARE(code->palette().color(QPalette::Base), QColor(166, 202, 240));
    // The form's VerifyCodeEdit member is the VerifyCode control, and its ProductNameEdit member
    // is the Edit1 control.
    QCOMPARE(m_form->VerifyCodeEdit, code);
    QCOMPARE(m_form->ProductNameEdit, Child<QLineEdit>("Edit1"));

    ShowMaximised(QSize(1024, 768));
    // Once maximised at 1024 by 768, the code edit is 109 pixels wide.
    QCOMPARE(code->width(), 109);
    // The group stands above the application group, apart from it.
    QWidget *content = Child<QScrollArea>("ScrollBox1")->widget();
    QVERIFY(RectIn(check, content).bottom() < RectIn(Child<QWidget>("GroupBox1"), content).top());
    // The label on the code's left, on its line.
    QVERIFY(RectIn(label, check).right() < RectIn(code, check).left());
    QVERIFY(SameLine(RectIn(label, check), RectIn(code, check)));
    // Typing does not change the code; selecting and copying it works.
    code->setText(U("0123ABCD"));
    code->setFocus();
    QTest::keyClicks(code, U("99"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(code->text(), U("0123ABCD"));
    code->selectAll();
    QCOMPARE(code->selectedText(), U("0123ABCD"));
}

void TestYpbcsqNScreen::creationState()
{
    // Created directly from its kind, the form carries this title before the "[*]" placeholder.
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("各类报告申请"));
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (int page : {0, 1}) {
        for (const Row &row : PageRows(page)) {
            QWidget *w = m_form->findChild<QWidget *>(U(row.control));
            QVERIFY2(w, row.control);
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                QVERIFY2(edit->text().isEmpty(), row.control);
            else if (auto *box = qobject_cast<QCheckBox *>(w))
                QVERIFY2(!box->isChecked(), row.control);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                QCOMPARE(memo->toPlainText(), U("Memo1"));
            else
                QFAIL(row.control);
            // Every row's control is enabled at creation, Edit27 included.
            QVERIFY2(w->isEnabled(), row.control);
        }
    }
    // No code has been assigned yet.
    QVERIFY(Child<QLineEdit>("VerifyCode")->text().isEmpty());
}

// One data row per Row entry on both pages, tagged by control name. Edit27 and edit28 share the
// label 8.其他.
void TestYpbcsqNScreen::labelsAndPlaces_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kPage1)); ++i)
        QTest::newRow(kPage1[i].control) << 0 << i;
    for (int i = 0; i < int(std::size(kPage2)); ++i)
        QTest::newRow(kPage2[i].control) << 1 << i;
}

void TestYpbcsqNScreen::labelsAndPlaces()
{
    QFETCH(int, page);
    QFETCH(int, row);
    const Row r = PageRows(page).at(row);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    auto *group = Child<QGroupBox>(page == 0 ? "GroupBox1" : "GroupBox2");
    QWidget *control = m_form->findChild<QWidget *>(U(r.control));
    QVERIFY(control);
    QVERIFY(group->isAncestorOf(control));
    QVERIFY(control->isVisible());
    switch (r.cls) {
    case Cls::Edit:
        QVERIFY(qobject_cast<QLineEdit *>(control));
        break;
    case Cls::Memo:
        QVERIFY(qobject_cast<QPlainTextEdit *>(control));
        break;
    case Cls::Check: {
        auto *box = qobject_cast<QCheckBox *>(control);
        QVERIFY(box);
        // A check box whose row is marked ownCaption shows the row's label as its text; every
        // other box has no text.
        QCOMPARE(box->text(), r.ownCaption ? U(r.label) : QString());
        break;
    }
    }
    // No control names an input method: that is the import form's alone.
    QVERIFY(!control->property("ImeName").isValid());

    const QRect c = RectIn(control, group);
    QLabel *label = nullptr;
    // Any label with the right text on the control's line and to its left is accepted; the last
    // one found is kept. AfterItemText and Record rows rely on this label later.
    if (r.label && !r.ownCaption) {
        // The label beside the control: a label of the group bearing the text, on the control's
        // line, on its left.
        for (QLabel *l : group->findChildren<QLabel *>())
            if (l->text() == U(r.label) && SameLine(RectIn(l, group), c) && RectIn(l, group).right() < c.left())
                label = l;
        QVERIFY2(label, "no label with that text on the control's line, on its left");
        QVERIFY(label->objectName().startsWith(U("Label")));
        // Record boxes stand in a far column away from their item text, so only the other rows
        // must sit within 20 pixels of their label.
        if (r.place != Place::Record)
            QVERIFY(c.left() - RectIn(label, group).right() < 20);
    }

    // For a 749-pixel group: Full needs a left edge under 249 and a right edge over 719.
    // RightFifth needs a left edge over 524 and a width between 124 and 187. LeftTwoThirds needs a
    // right edge between 374 and 561.
    const int w = group->width();
    switch (r.place) {
    case Place::Full:
        QVERIFY(c.left() < w / 3);
        QVERIFY(c.right() > w - 30);
        break;
    case Place::LeftTwoThirds:
        QVERIFY(c.left() < w / 3);
        QVERIFY(c.right() > w / 2 && c.right() < w * 3 / 4);
        break;
    case Place::RightFifth:
        QVERIFY(c.left() > w * 7 / 10);
        QVERIFY(c.right() > w - 30);
        QVERIFY(c.width() > w / 6 && c.width() < w / 4);
        break;
    case Place::LeftColumn:
        QVERIFY(c.left() < w / 3);
        QVERIFY(c.right() < w * 2 / 3);
        break;
    case Place::RightColumn:
        QVERIFY(c.left() > w / 2);
        QVERIFY(c.right() < w);
        break;
    case Place::AfterItemText:
        QVERIFY(label);
        QVERIFY(RectIn(label, group).left() < w / 10);
        QVERIFY(c.width() > w * 2 / 5 && c.width() < w * 3 / 5);
        break;
    case Place::Record: {
        // Under the record column's heading, clear of the item texts.
        QLabel *heading = LabelWithText(group, U(kRecordHeading));
        QVERIFY(heading);
        const QRect h = RectIn(heading, group);
        QVERIFY(c.top() > h.bottom());
        // The box's centre must lie within half the heading's width of the heading's centre, so it
        // reads as under that heading.
        QVERIFY(std::abs(c.center().x() - h.center().x()) < h.width() / 2);
        QVERIFY(label);
        QVERIFY(RectIn(label, group).left() < w / 10);
        QVERIFY(c.left() > w * 2 / 3);
        break;
    }
    }
}

void TestYpbcsqNScreen::memosAndTheirHeadings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("noteBeside");  // the note on the heading's line, else below it
    // Edit18 is 181 pixels high with its note below the heading; edit19 is 237 pixels high with
    // its note beside the heading.
    QTest::newRow("Edit18") << 0 << U("Edit18") << 181 << U(kReportHeading) << U(kReportNote) << false;
    QTest::newRow("edit19") << 1 << U("edit19") << 237 << U(kContinuedHeading) << U(kContinuedNote) << true;
}

void TestYpbcsqNScreen::memosAndTheirHeadings()
{
    QFETCH(int, page);
    QFETCH(QString, memo);
    QFETCH(int, height);
    QFETCH(QString, heading);
    QFETCH(QString, note);
    QFETCH(bool, noteBeside);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    auto *group = Child<QGroupBox>(page == 0 ? "GroupBox1" : "GroupBox2");
    auto *edit = m_form->findChild<QPlainTextEdit *>(memo);
    QVERIFY(edit);
    QCOMPARE(edit->height(), height);
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(edit->verticalScrollBar()->isVisible());
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!edit->isReadOnly());

    QLabel *h = LabelWithText(group, heading);
    QLabel *n = LabelWithText(group, note);
    QVERIFY(h && n);
    const QRect hr = RectIn(h, group), nr = RectIn(n, group), mr = RectIn(edit, group);
    if (noteBeside) {
        QVERIFY(SameLine(hr, nr));
        QVERIFY(hr.right() < nr.left());
    } else {
        QVERIFY(hr.bottom() < nr.top());
    }
    // The memo starts below both the heading and the note, less than 20 pixels under the lower of
    // the two.
    QVERIFY(std::max(hr.bottom(), nr.bottom()) < mr.top());
    QVERIFY(mr.top() - std::max(hr.bottom(), nr.bottom()) < 20);
    QVERIFY(hr.left() < group->width() / 10);

    // Tab leaves the memo: the report is text, not a place for tab characters.
    edit->setPlainText(QString());
    // Keyboard focus needs the area's window active.
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("Title"));
    // Tab must move focus away instead of inserting a tab character, so the text stays Title.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->toPlainText(), QStringLiteral("Title"));
    QVERIFY(QApplication::focusWidget() != edit);
}

void TestYpbcsqNScreen::materialsColumnHeadings()
{
    ShowMaximised(QSize(1024, 768));
    ShowPage(1);
    auto *group = Child<QGroupBox>("GroupBox2");
    QLabel *items = LabelWithText(group, U(kItemsHeading));
    QLabel *record = LabelWithText(group, U(kRecordHeading));
    QVERIFY(items && record);
    // Polishing first puts any style-sheet font into effect before the font is read.
    items->ensurePolished();
    record->ensurePolished();
    QCOMPARE(items->font().family(), U("仿宋_GB2312"));
    // The items heading is 12 points and the record heading 10.5 points, both in 仿宋_GB2312.
    QCOMPARE(items->font().pointSizeF(), 12.0);
    QCOMPARE(record->font().family(), U("仿宋_GB2312"));
    QCOMPARE(record->font().pointSizeF(), 10.5);

    // Both headings on one line, below the continued report and above the first item; the item
    // texts under the first, the record column under the second.
    const QRect ir = RectIn(items, group), rr = RectIn(record, group);
    QVERIFY(SameLine(ir, rr));
    QVERIFY(ir.right() < rr.left());
    QVERIFY(RectIn(Child<QWidget>("edit19"), group).bottom() < std::min(ir.top(), rr.top()));
    // The first material item's text, found by its exact label.
    QLabel *first = LabelWithText(group, U(kPage2[1].label));
    QVERIFY(first);
    const QRect fr = RectIn(first, group);
    QVERIFY(std::max(ir.bottom(), rr.bottom()) < fr.top());
    // The item texts start within 10 pixels of the left of the items heading, and before its right
    // edge.
    QVERIFY(ir.left() <= fr.left() + 10 && fr.left() < ir.right());
    // The two-line item keeps its line break.
    QLabel *second = LabelWithText(group, U(kPage2[2].label));
    QVERIFY(second);
    // The second item's label holds an explicit line break, so it must be at least two lines high.
    QVERIFY(second->height() >= 2 * QFontMetrics(second->font()).lineSpacing());
}

void TestYpbcsqNScreen::readingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 0;
    QTest::newRow("page 2") << 1;
}

void TestYpbcsqNScreen::readingOrder()
{
    QFETCH(int, page);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    auto *group = Child<QGroupBox>(page == 0 ? "GroupBox1" : "GroupBox2");
    QRect previous;
    for (const Row &r : PageRows(page)) {
        const QRect c = RectIn(m_form->findChild<QWidget *>(U(r.control)), group);
        if (previous.isValid()) {
            // Two rectangles are on the same line when their vertical spans overlap. Such a
            // control must then start right of the previous one; otherwise it must start below it.
            // Edit3, for example, must lie right of Edit2, and Edit4 below Edit3.
            const bool sameLine = c.top() < previous.bottom() && previous.top() < c.bottom();
            QVERIFY2(sameLine ? c.left() > previous.right() : c.top() > previous.bottom(), r.control);
        }
        previous = c;
    }
    if (page == 0) {
        // "申 请 类 别" heads the application kinds: on the first kind's line, left of it.
        QLabel *kinds = LabelWithText(group, U("申 请 类 别"));
        QVERIFY(kinds);
        QVERIFY(SameLine(RectIn(kinds, group), RectIn(Child<QWidget>("edit6"), group)));
        QVERIFY(RectIn(kinds, group).right() < RectIn(Child<QWidget>("edit6"), group).left());
        // The two columns of kinds line up.
        QCOMPARE(RectIn(Child<QWidget>("edit8"), group).left(), RectIn(Child<QWidget>("edit6"), group).left());
        QCOMPARE(RectIn(Child<QWidget>("edit10"), group).left(), RectIn(Child<QWidget>("edit6"), group).left());
        QCOMPARE(RectIn(Child<QWidget>("edit9"), group).left(), RectIn(Child<QWidget>("edit7"), group).left());
        // The 6.其它： label starts within 20 pixels of the right column of kinds.
        QVERIFY(std::abs(RectIn(LabelWithText(group, U("6.其它：")), group).left()
                         - RectIn(Child<QWidget>("edit7"), group).left()) < 20);
    }
}

void TestYpbcsqNScreen::keyboardFollowsReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("start");
    // On page 1, VerifyCode comes just before Edit1 in the tab order. On page 2, edit19 is itself
    // the first row and is removed from the expected list.
    QTest::newRow("page 1, from the code") << 0 << U("VerifyCode");
    QTest::newRow("page 2, from the continued report") << 1 << U("edit19");
}

void TestYpbcsqNScreen::keyboardFollowsReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QString, start);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    auto *first = m_form->findChild<QWidget *>(start);
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QStringList expected;
    for (const Row &r : PageRows(page))
        expected << U(r.control);
    if (page == 1)
        expected.removeFirst();  // the start
    QStringList seen;
    // One Tab per expected control; each step records whichever widget then has focus.
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        seen << focus->objectName();
    }
    // The controls reached must be exactly the page's rows, in the same order.
    QCOMPARE(seen, expected);
}

void TestYpbcsqNScreen::nothingClippedOrOverlapped_data()
{
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<int>("page");
    QTest::newRow("1024x768 page 1") << QSize(1024, 768) << 0;
    QTest::newRow("1024x768 page 2") << QSize(1024, 768) << 1;
    QTest::newRow("1280x1024 page 1") << QSize(1280, 1024) << 0;
    QTest::newRow("1920x1080 page 2") << QSize(1920, 1080) << 1;
}

void TestYpbcsqNScreen::nothingClippedOrOverlapped()
{
    QFETCH(QSize, areaSize);
    QFETCH(int, page);
    ShowMaximised(areaSize);
    ShowPage(page);
    auto *scroll = Child<QScrollArea>(page == 0 ? "ScrollBox1" : "ScrollBox3");
    QTRY_VERIFY(scroll->isVisible());

    // Only a vertical scroll bar, and it reaches the whole range.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The vertical range is the content's height minus the viewport's height, and never below
    // zero. For a 1300-pixel content in a 700-pixel viewport, the maximum is 600.
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             std::max(0, scroll->widget()->height() - scroll->viewport()->height()));

    const QList<const char *> groups = page == 0 ? QList<const char *>{"GroupBox3", "GroupBox1"}
                                                 : QList<const char *>{"GroupBox2"};
    for (const char *groupName : groups) {
        auto *group = Child<QGroupBox>(groupName);
        QVERIFY(group->isVisible());
        const QRect inside = group->contentsRect();
        QList<QWidget *> items;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            // Only visible, direct children are checked; the inner parts of composite controls are
            // skipped.
            if (!w->isVisible() || w->parentWidget() != group)  // inner parts of composite controls
                continue;
            items << w;
            const QRect r = RectIn(w, group);
            QVERIFY2(inside.contains(r),
                     qPrintable(QStringLiteral("%1 leaves %2").arg(w->objectName(), QString::fromLatin1(groupName))));
            // Labels and check boxes must get their full size hint, so no text is cut. Other
            // controls need only their minimum size hint.
            const QSize min = qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) ? w->sizeHint()
                                                                                       : w->minimumSizeHint();
            QVERIFY2(w->width() >= min.width() && w->height() >= min.height(),
                     qPrintable(QStringLiteral("%1 is cut off or squeezed").arg(w->objectName())));
        }
        // Every pair of direct children is compared once, so n children need n(n-1)/2 checks.
        for (int i = 0; i < items.size(); ++i)
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY2(!RectIn(items[i], group).intersects(RectIn(items[j], group)),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(items[i]->objectName(), items[j]->objectName())));
    }
}

QTEST_MAIN(TestYpbcsqNScreen)
#include "tst_ypbcsq_n_screen.moc"
