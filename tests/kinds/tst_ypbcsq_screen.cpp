// The screen of the change and re-issue form: pages, scroll boxes and groups, the data-check
// group, the labels and input controls in their reading order and places (the change items with
// their own captions, the submitted-materials list with its record column), the keyboard order on
// each page, and a layout in which nothing is clipped or overlapped in a maximised window.

#include "ConfigedBase.h"
#include "Fonts.h"
#include "Kinds.h"
#include "YPBCSQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "KindFixture.h"

using kindfixture::RectIn;
using kindfixture::SameLine;
using kindfixture::U;

namespace {

// Where a control stands in its 749-pixel group. The field area is the span of the full-width
// edit "企 业 名 称"; halves and thirds are of that span.
enum class Place {
    // Memos instead span nearly the whole group, each side within a twentieth of its width.
    Full,           // the whole field area (memos: the whole group)
    // Starts at the field area's left edge and ends within 12 pixels of its centre.
    LeftHalf,
    // The label starts near the field area's centre, and the control ends at the field area's
    // right edge.
    RightHalf,
    // Columns are thirds of the field area: column k starts at field.left + (k-1)*third.
    Column1,        // the three columns of the change items
    Column2,
    Column3,
    // The label starts at column 2, and the control ends at the field area's right edge.
    Columns23,      // the second and third columns
    // Starts at the field area's left edge and ends near the start of column 3.
    LeftTwoThirds,
    // The label starts near column 3, and the control ends at the field area's right edge.
    RightThird,
    Record,         // the record column of the submitted-materials list
    // Wider than a quarter and narrower than two fifths of the group: for 749 pixels, between 187
    // and 299. It ends left of the edit25 box.
    AfterItem,      // right after the item's text, about a third of the group wide
};

// Decides which class the control must have and how its label is found.
enum class Kind { Edit, Check, Memo };

struct Row {
    int page;           // 0 or 1
    const char *label;  // the text beside the control, a check box's own caption, or a memo's heading
    // Object name of the control.
    const char *control;
    Kind kind;
    Place place;
};

// For each page, the rows are in reading order; readingOrder and keyboardFollowsReadingOrder walk
// them in this order. "6\t其他" labels both Edit26 and edit25.
const Row kRows[] = {
    {0, "产 品 名 称", "Edit1", Kind::Edit, Place::LeftHalf},
    {0, "注 册 证 号", "Edit2", Kind::Edit, Place::RightHalf},
    {0, "1.注册产品名称", "edit3", Kind::Check, Place::Column1},
    {0, "2.生产企业名称", "edit4", Kind::Check, Place::Column2},
    {0, "3.生产企业地址", "edit5", Kind::Check, Place::Column3},
    {0, "4.注册产品规格型号", "edit6", Kind::Check, Place::Column1},
    {0, "5.其它：", "Edit7", Kind::Edit, Place::Columns23},
    {0, "企 业 名 称", "Edit8", Kind::Edit, Place::Full},
    {0, "企业注册地址", "Edit9", Kind::Edit, Place::LeftTwoThirds},
    {0, "邮政编码", "Edit10", Kind::Edit, Place::RightThird},
    {0, "生产场所地址", "Edit11", Kind::Edit, Place::LeftTwoThirds},
    {0, "邮政编码", "Edit12", Kind::Edit, Place::RightThird},
    {0, "联  系  人", "Edit13", Kind::Edit, Place::LeftTwoThirds},
    {0, "联 系 地 址", "Edit14", Kind::Edit, Place::LeftTwoThirds},
    {0, "邮政编码", "Edit15", Kind::Edit, Place::RightThird},
    {0, "联 系 电 话", "Edit16", Kind::Edit, Place::LeftTwoThirds},
    {0, "传       真", "Edit17", Kind::Edit, Place::RightThird},
    {0, "电 子 信 箱", "Edit18", Kind::Edit, Place::LeftTwoThirds},
    {0, "(注意：由于打印原因，此处填写字数不要超过700，超过部分请在第二页中填写。)", "Edit19", Kind::Memo, Place::Full},
    {1, "变更内容及原因(续)：(注意：由于打印原因，此处填写字数不要超过900)", "edit20", Kind::Memo, Place::Full},
    {1, "1.\t上海市医疗器械产品注册证变更申请表", "edit21", Kind::Check, Place::Record},
    {1, "2.\t原产品注册证及认可表", "edit22", Kind::Check, Place::Record},
    {1, "3.\t新生产企业许可证或备案表", "edit23", Kind::Check, Place::Record},
    {1, "4.\t相关的证明文件", "edit24", Kind::Check, Place::Record},
    {1, "5.          产品使用说明书", "edit30", Kind::Check, Place::Record},
    {1, "6\t其他", "Edit26", Kind::Edit, Place::AfterItem},
    {1, "6\t其他", "edit25", Kind::Check, Place::Record},
};

// Both registration groups carry this title.
const char *const kGroupTitle = "注  册  申  报  产  品  登  记";

// Page 0's controls are in GroupBox1, page 1's in GroupBox2.
const char *GroupOf(int page)
{
    return page == 0 ? "GroupBox1" : "GroupBox2";
}

}  // namespace

// Builds the form on its own in a QMdiArea through the kinds registry, without the main window.
class TestYpbcsqScreen : public QObject {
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
    void descriptionHeadings();
    void materialsColumnHeadings();
    void readingOrder_data();
    void readingOrder();
    void keyboardFollowsReadingOrder_data();
    void keyboardFollowsReadingOrder();
    void nothingClippedOrOverlapped_data();
    void nothingClippedOrOverlapped();

private:
    template <class T>
    T *Child(const char *name) const
    {
        // A missing child is reported by class and name before the caller's check sees the null.
        T *w = m_form->findChild<T *>(U(name));
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }
    // Returns the label in group whose text matches exactly. If two labels match, it warns and
    // returns the later one.
    QLabel *LabelWithText(const QWidget *group, const QString &text) const;
    void ShowMaximised(const QSize &areaSize);
    void ShowPage(int page);

    // Owns the area; resetting it deletes the form along with it.
    std::unique_ptr<QMdiArea> m_area;
    // A QPointer, so cleanup can see that the form is gone.
    QPointer<TFrmYPBCSQ> m_form;
};

void TestYpbcsqScreen::initTestCase()
{
    InstallFontSubstitutions();
}

void TestYpbcsqScreen::init()
{
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    TEABaseForm *form = nullptr;
    // The form is made by the registry entry whose className is TFrmYPBCSQ. The checks below
    // confirm the cast and that the global FrmYPBCSQ points at it.
    for (const TKindInfo &kind : AllKinds())
        if (kind.className == QLatin1String("TFrmYPBCSQ"))
            form = kind.create(m_area.get());
    m_form = qobject_cast<TFrmYPBCSQ *>(form);
    QVERIFY(m_form);
    QCOMPARE(FrmYPBCSQ, m_form.data());
}

void TestYpbcsqScreen::cleanup()
{
    // With SkipCloseQuery set, destroying the area asks no quit question.
    if (m_form)
        m_form->SkipCloseQuery = true;
    m_area.reset();  // frees the child windows with it
    // The form's destruction must clear the global.
    QVERIFY(!FrmYPBCSQ);
    QVERIFY(m_form.isNull());
}

QLabel *TestYpbcsqScreen::LabelWithText(const QWidget *group, const QString &text) const
{
    QLabel *found = nullptr;
    for (QLabel *l : group->findChildren<QLabel *>())
        if (l->text() == text) {
            if (found)
                qWarning("two labels read %s", qPrintable(text));
            found = l;
        }
    return found;
}

void TestYpbcsqScreen::ShowMaximised(const QSize &areaSize)
{
    m_area->resize(areaSize);
    m_area->show();
    m_form->showMaximized();
    // QTRY polls until the form is maximised and fills the viewport exactly, so later geometry
    // checks see the final layout.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    QTRY_VERIFY(m_form->isMaximized());
    QTRY_COMPARE(m_form->size(), m_area->viewport()->size());
}

void TestYpbcsqScreen::ShowPage(int page)
{
    Child<QTabWidget>("PageControl1")->setCurrentIndex(page);
    // Waits until the page's group is visible, so its geometry is current.
    QTRY_VERIFY(Child<QGroupBox>(GroupOf(page))->isVisible());
}

void TestYpbcsqScreen::pagesScrollBoxesAndGroups()
{
    auto *pages = Child<QTabWidget>("PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(0)->objectName(), U("TabSheet1"));
    QCOMPARE(pages->widget(1)->objectName(), U("TabSheet2"));
    QCOMPARE(pages->tabText(0), U("第一页"));
    QCOMPARE(pages->tabText(1), U("第二页"));
    QCOMPARE(pages->currentIndex(), 0);

    // Each page has a scroll box holding the page's group on a 1300-pixel-high content widget.
    struct Box { const char *scroll; const char *page; const char *group; QSize size; };
    const Box boxes[] = {{"ScrollBox1", "TabSheet1", "GroupBox1", QSize(749, 692)},
                         {"ScrollBox3", "TabSheet2", "GroupBox2", QSize(749, 749)}};
    for (const Box &b : boxes) {
        auto *scroll = Child<QScrollArea>(b.scroll);
        QVERIFY(scroll);
        QCOMPARE(scroll->parentWidget()->objectName(), U(b.page));
        // widgetResizable is off, so the content keeps its own size and the vertical bar covers
        // all 1300 pixels.
        QVERIFY(!scroll->widgetResizable());
        QVERIFY(scroll->widget());
        QCOMPARE(scroll->widget()->height(), 1300);
        // Wide enough for the 749-pixel groups, narrow enough never to need a horizontal bar.
        QVERIFY(scroll->widget()->width() >= 749 && scroll->widget()->width() <= 800);
        auto *group = Child<QGroupBox>(b.group);
        QVERIFY(group);
        QVERIFY(scroll->widget()->isAncestorOf(group));
        // Group sizes are exact: 749x692 on page 0, 749x749 on page 1.
        QCOMPARE(group->size(), b.size);
        QCOMPARE(group->title(), U(kGroupTitle));
        // The group lies wholly inside the content widget.
        QVERIFY(QRect(QPoint(0, 0), scroll->widget()->size()).contains(RectIn(group, scroll->widget())));
    }
    // The form's base font family and size.
    QCOMPARE(m_form->widget()->font().family(), U("MS Sans Serif"));
    QCOMPARE(m_form->widget()->font().pointSize(), 8);
}

void TestYpbcsqScreen::dataCheckGroup()
{
    auto *check = Child<QGroupBox>("GroupBox3");
    auto *code = Child<QLineEdit>("VerifyCode");
    QVERIFY(check && code);
    QCOMPARE(check->title(), U("数据校验"));
    QCOMPARE(check->size(), QSize(749, 41));
    QCOMPARE(code->parentWidget(), check);
    // The code edit is read-only and has a fixed base colour.
    QVERIFY(code->isReadOnly());
    QCOMPARE(code->palette().color(QPalette::Base), QColor(166, 202, 240));
    QLabel *label = LabelWithText(check, U("数据核对码"));
    QVERIFY(label);

    // The geometry checks need the maximised layout.
    ShowMaximised(QSize(1024, 768));
    QCOMPARE(code->width(), 109);
    // Above the registration group, the label to the left of the code on one line.
    QWidget *content = Child<QScrollArea>("ScrollBox1")->widget();
    // The check group's bottom lies above GroupBox1's top, both taken relative to the scroll
    // content.
    QVERIFY(RectIn(check, content).bottom() < RectIn(Child<QGroupBox>("GroupBox1"), content).top());
    QVERIFY(RectIn(label, check).right() < RectIn(code, check).left());
    QVERIFY(SameLine(RectIn(label, check), RectIn(code, check)));

    // Typing does not change the code; selecting and copying it works.
    code->setText(U("0123ABCD"));
    code->setFocus();
    // Typed digits, Backspace and Delete leave the read-only text unchanged.
    QTest::keyClicks(code, U("99"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Delete);
    QCOMPARE(code->text(), U("0123ABCD"));
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(code->selectedText(), U("0123ABCD"));
    QTest::keyClick(code, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), U("0123ABCD"));
}

void TestYpbcsqScreen::creationState()
{
    // Built straight from the registry, the form keeps this title; the round-trip tests see other
    // titles after N3Click or N5Click.
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("变更/补办申请"));
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (const Row &row : kRows) {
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
        QVERIFY2(w->isEnabled(), row.control);
    }
    QVERIFY(Child<QLineEdit>("VerifyCode")->text().isEmpty());
    // ProductNameEdit must be Edit1, the edit whose text becomes part of the data file's name.
    QCOMPARE(m_form->ProductNameEdit, Child<QLineEdit>("Edit1"));
}

void TestYpbcsqScreen::labelsAndPlaces_data()
{
    QTest::addColumn<int>("row");
    // One data row per kRows entry, named by its control.
    for (int i = 0; i < int(std::size(kRows)); ++i)
        QTest::newRow(kRows[i].control) << i;
}

void TestYpbcsqScreen::labelsAndPlaces()
{
    QFETCH(int, row);
    const Row &r = kRows[row];
    ShowMaximised(QSize(1024, 768));
    ShowPage(r.page);
    auto *group = Child<QGroupBox>(GroupOf(r.page));
    QWidget *control = m_form->findChild<QWidget *>(U(r.control));
    QVERIFY(control);
    QVERIFY(group->isAncestorOf(control));
    const QRect c = RectIn(control, group);

    // Of its class, and with its label where a reader looks for it.
    QLabel *label = nullptr;
    switch (r.kind) {
    case Kind::Edit:
        QVERIFY(qobject_cast<QLineEdit *>(control));
        break;
    case Kind::Memo: {
        auto *memo = qobject_cast<QPlainTextEdit *>(control);
        QVERIFY(memo);
        // Memos always show a vertical bar; the height is 181 on page 0 and 237 on page 1.
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->height(), r.page == 0 ? 181 : 237);
        break;
    }
    case Kind::Check: {
        auto *box = qobject_cast<QCheckBox *>(control);
        QVERIFY(box);
        // The change items carry their captions themselves; the materials' boxes have none.
        QCOMPARE(box->text(), r.place == Place::Record ? QString() : U(r.label));
        break;
    }
    }
    // Change-item boxes need no separate label; every other row must have one.
    if (!(r.kind == Kind::Check && r.place != Place::Record)) {
        if (r.kind == Kind::Memo) {
            label = LabelWithText(group, U(r.label));
        } else {
            // "邮政编码" stands three times: the one on the control's line.
            for (QLabel *l : group->findChildren<QLabel *>())
                if (l->text() == U(r.label) && SameLine(RectIn(l, group), c))
                    label = l;
        }
        QVERIFY2(label, "no label with that text");
        QVERIFY(label->objectName().startsWith(U("Label")));
        const QRect l = RectIn(label, group);
        if (r.kind == Kind::Memo) {
            // A memo's heading lies above it, within 30 pixels.
            QVERIFY(l.bottom() < c.top() && c.top() - l.bottom() < 30);  // the heading right above
        } else {
            QVERIFY(SameLine(l, c));
            QVERIFY(l.right() < c.left());
            // Record boxes stand at the far right, so only other controls must be within 20 pixels
            // of their label.
            if (r.place != Place::Record)
                QVERIFY(c.left() - l.right() < 20);
        }
    }

    // Places are measured against Edit8 in GroupBox1, even for page-1 rows. third is the integer
    // third of Edit8's width, and near allows 12 pixels: a 600-pixel field at x=100 gives columns
    // starting at 100, 300 and 500.
    const int w = group->width();
    const QRect field = RectIn(Child<QLineEdit>("Edit8"), Child<QGroupBox>("GroupBox1"));
    const int third = field.width() / 3;
    auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    auto columnStart = [&](int k) { return field.left() + (k - 1) * third; };
    switch (r.place) {
    case Place::Full:
        if (r.kind == Kind::Memo) {
            QVERIFY(c.left() < w / 20);
            QVERIFY(c.right() > w - w / 20);
        } else {
            QCOMPARE(c.left(), field.left());
            QCOMPARE(c.right(), field.right());
        }
        break;
    case Place::LeftHalf:
        QCOMPARE(c.left(), field.left());
        QVERIFY(near(c.right(), field.center().x()));
        break;
    case Place::RightHalf:
        QVERIFY(near(RectIn(label, group).left(), field.center().x()));
        QCOMPARE(c.right(), field.right());
        break;
    case Place::Column1:
    case Place::Column2:
    case Place::Column3: {
        // k is 1, 2 or 3, the enumerator's offset from Column1 plus one, so the enum order
        // matters.
        const int k = 1 + int(r.place) - int(Place::Column1);
        QVERIFY2(near(c.left(), columnStart(k)), qPrintable(QString::number(c.left())));
        // The box ends before the next column starts.
        QVERIFY(c.right() < columnStart(k) + third);
        break;
    }
    case Place::Columns23:
        QVERIFY(near(RectIn(label, group).left(), columnStart(2)));
        QCOMPARE(c.right(), field.right());
        break;
    case Place::LeftTwoThirds:
        QCOMPARE(c.left(), field.left());
        QVERIFY(near(c.right(), columnStart(3)));
        break;
    case Place::RightThird:
        QVERIFY(near(RectIn(label, group).left(), columnStart(3)));
        QCOMPARE(c.right(), field.right());
        break;
    case Place::Record: {
        // Under the heading of the record column, at the group's right.
        QLabel *heading = LabelWithText(group, U("企 业 提 交 材 料纪录"));
        QVERIFY(heading);
        const QRect h = RectIn(heading, group);
        // Record boxes stand in the right quarter of the group: left of more than 561 for a
        // 749-pixel group.
        QVERIFY(c.left() > w * 3 / 4);
        // Each box lies within the heading's horizontal span, centred under it within 12 pixels,
        // and below it.
        QVERIFY(h.left() <= c.left() && c.right() <= h.right());
        QVERIFY(near(c.center().x(), h.center().x()));
        QVERIFY(c.top() > h.bottom());
        break;
    }
    case Place::AfterItem:
        QVERIFY(c.width() > w / 4 && c.width() < w * 2 / 5);
        QVERIFY(c.right() < RectIn(Child<QCheckBox>("edit25"), group).left());
        break;
    }
}

void TestYpbcsqScreen::descriptionHeadings()
{
    ShowMaximised(QSize(1024, 768));
    auto *group = Child<QGroupBox>("GroupBox1");
    // "变更项目" is the heading of the change items: to the left of the first line of boxes.
    QLabel *items = LabelWithText(group, U("变 更 项 目"));
    QVERIFY(items);
    const QRect i = RectIn(items, group);
    QVERIFY(SameLine(i, RectIn(Child<QCheckBox>("edit3"), group)));
    QVERIFY(i.right() < RectIn(Child<QCheckBox>("edit3"), group).left());
    // The heading sits below the product-name line.
    QVERIFY(i.top() > RectIn(Child<QLineEdit>("Edit1"), group).bottom());
    // The description's heading, then the note, then the memo.
    QLabel *heading = LabelWithText(group, U("变更内容及原因(续)："));
    QLabel *note = LabelWithText(group, U("(注意：由于打印原因，此处填写字数不要超过700，超过部分请在第二页中填写。)"));
    QVERIFY(heading && note);
    // Heading, note and memo stack from top to bottom below the e-mail row.
    QVERIFY(RectIn(heading, group).top() > RectIn(Child<QLineEdit>("Edit18"), group).bottom());
    QVERIFY(RectIn(heading, group).bottom() < RectIn(note, group).top());
    QVERIFY(RectIn(note, group).bottom() < RectIn(Child<QWidget>("Edit19"), group).top());
}

void TestYpbcsqScreen::materialsColumnHeadings()
{
    ShowMaximised(QSize(1024, 768));
    ShowPage(1);
    auto *group = Child<QGroupBox>("GroupBox2");
    QLabel *items = LabelWithText(group, U("企 业 提 交 材 料"));
    QLabel *record = LabelWithText(group, U("企 业 提 交 材 料纪录"));
    QVERIFY(items && record);
    // ensurePolished applies the style before the font is read. The item heading is 12 points and
    // the record heading 10.5.
    for (auto [label, size] : {std::pair{items, 12.0}, std::pair{record, 10.5}}) {
        label->ensurePolished();
        QCOMPARE(label->font().family(), U("仿宋_GB2312"));
        QCOMPARE(label->font().pointSizeF(), size);
    }
    // Side by side, below the memo and above the first item; the item texts under the first.
    const QRect ir = RectIn(items, group), rr = RectIn(record, group);
    QVERIFY(SameLine(ir, rr));
    QVERIFY(ir.right() < rr.left());
    QVERIFY(ir.top() > RectIn(Child<QWidget>("edit20"), group).bottom());
    QLabel *first = LabelWithText(group, U("1.\t上海市医疗器械产品注册证变更申请表"));
    QVERIFY(first);
    QVERIFY(ir.bottom() < RectIn(first, group).top());
    QVERIFY(RectIn(first, group).right() < rr.left());
    // The heading's text stands over the middle of the item column.
    const int textWidth = QFontMetrics(items->font()).horizontalAdvance(items->text());
    // Centred text in a label at least as wide as the text stands over the middle. The label's
    // centre must be within 40 pixels of the midpoint between the first item's left edge and the
    // record heading's left edge.
    QVERIFY(items->alignment() & Qt::AlignHCenter);
    QVERIFY(std::abs(ir.center().x() - (RectIn(first, group).left() + rr.left()) / 2) < 40);
    QVERIFY(ir.width() >= textWidth);
}

void TestYpbcsqScreen::readingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 0;
    QTest::newRow("page 2") << 1;
}

void TestYpbcsqScreen::readingOrder()
{
    QFETCH(int, page);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    auto *group = Child<QGroupBox>(GroupOf(page));
    // An invalid QRect marks the first control, which has nothing to compare with.
    QRect previous;
    for (const Row &r : kRows) {
        if (r.page != page)
            continue;
        const QRect c = RectIn(m_form->findChild<QWidget *>(U(r.control)), group);
        if (previous.isValid()) {
            // Controls that overlap vertically share a line, and the later one must start right of
            // the earlier one; otherwise it must start below.
            const bool sameLine = c.top() < previous.bottom() && previous.top() < c.bottom();
            QVERIFY2(sameLine ? c.left() > previous.right() : c.top() > previous.bottom(), r.control);
        }
        previous = c;
    }
}

void TestYpbcsqScreen::keyboardFollowsReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("start");
    QTest::newRow("page 1, from the code") << 0 << U("VerifyCode");
    QTest::newRow("page 2, from the memo") << 1 << U("edit20");
}

void TestYpbcsqScreen::keyboardFollowsReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QString, start);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    // The area is made active so that Tab moves focus inside it.
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    QWidget *first = m_form->findChild<QWidget *>(start);
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);

    // Expected: the page's controls in kRows order, without the start control.
    QStringList expected;
    for (const Row &r : kRows)
        if (r.page == page && U(r.control) != start)
            expected << U(r.control);
    // Tab leaves a memo too; it never types a tab into the text.
    QStringList seen;
    // Stops once as many stops as expected have been seen, or after twice that many presses, so
    // focus that never reaches a control still ends the loop.
    for (int presses = 0; seen.size() < expected.size() && presses < 2 * expected.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Focus on an internal child whose name starts with qt_ is credited to its nearest
        // ancestor without such a name.
        while (focus && focus->objectName().startsWith(QLatin1String("qt_")))
            focus = focus->parentWidget();
        QVERIFY(focus);
        // Consecutive repeats collapse, so a press that stays on one control is counted once.
        if (seen.isEmpty() || seen.last() != focus->objectName())
            seen << focus->objectName();
    }
    QCOMPARE(seen, expected);
    for (QPlainTextEdit *memo : m_form->findChildren<QPlainTextEdit *>())
        QVERIFY(!memo->toPlainText().contains(QLatin1Char('\t')));
}

void TestYpbcsqScreen::nothingClippedOrOverlapped_data()
{
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<int>("page");
    QTest::newRow("1024x768 page 1") << QSize(1024, 768) << 0;
    QTest::newRow("1024x768 page 2") << QSize(1024, 768) << 1;
    QTest::newRow("1280x1024 page 1") << QSize(1280, 1024) << 0;
    QTest::newRow("1920x1080 page 2") << QSize(1920, 1080) << 1;
}

void TestYpbcsqScreen::nothingClippedOrOverlapped()
{
    QFETCH(QSize, areaSize);
    QFETCH(int, page);
    ShowMaximised(areaSize);
    ShowPage(page);
    auto *scroll = Child<QScrollArea>(page == 0 ? "ScrollBox1" : "ScrollBox3");
    QTRY_VERIFY(scroll->isVisible());

    // Only a vertical scroll bar, and it reaches the whole range.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The vertical range is the content height minus the viewport height, or 0 when the content
    // fits: 1300 in a 600-pixel viewport gives 700.
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             std::max(0, scroll->widget()->height() - scroll->viewport()->height()));

    // Page 0 holds the data-check group above the registration group.
    const QList<const char *> groups = page == 0 ? QList<const char *>{"GroupBox3", "GroupBox1"}
                                                 : QList<const char *>{"GroupBox2"};
    for (const char *groupName : groups) {
        auto *group = Child<QGroupBox>(groupName);
        QVERIFY(group->isVisible());
        const QRect inside = group->contentsRect();
        QList<QWidget *> items;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            // Hidden widgets and Qt's internal children are left out.
            if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (w->parentWidget() != group)  // inner parts of composite controls
                continue;
            items << w;
            const QRect r = RectIn(w, group);
            QVERIFY2(inside.contains(r),
                     qPrintable(QStringLiteral("%1 leaves %2").arg(w->objectName(), QString::fromLatin1(groupName))));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                // A label must have at least its size hint, so no text is cut off.
                QVERIFY2(label->width() >= label->sizeHint().width()
                             && label->height() >= label->sizeHint().height(),
                         qPrintable(QStringLiteral("label %1 (%2) is cut off").arg(label->objectName(), label->text())));
            } else {
                // Other controls must have at least their minimum size hint.
                const QSize min = w->minimumSizeHint();
                QVERIFY2(w->width() >= min.width() && w->height() >= min.height(),
                         qPrintable(QStringLiteral("%1 is squeezed").arg(w->objectName())));
                // A check box must also reach its size hint, so its caption is not cut off.
                if (auto *box = qobject_cast<QCheckBox *>(w))
                    QVERIFY2(box->width() >= box->sizeHint().width(),
                             qPrintable(QStringLiteral("%1's caption is cut off").arg(w->objectName())));
            }
        }
        // Each pair of direct children is tested once for overlap.
        for (int i = 0; i < items.size(); ++i)
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY2(!RectIn(items[i], group).intersects(RectIn(items[j], group)),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(items[i]->objectName(), items[j]->objectName())));
    }
    // The two groups on page 0 must not overlap each other either; they are not children of one
    // group, so the loop above does not compare them.
    if (page == 0) {
        QWidget *content = scroll->widget();
        QVERIFY(!RectIn(Child<QWidget>("GroupBox3"), content).intersects(RectIn(Child<QWidget>("GroupBox1"), content)));
    }
}

QTEST_MAIN(TestYpbcsqScreen)
#include "tst_ypbcsq_screen.moc"
