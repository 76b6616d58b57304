// The screen of every kind of the catalogue, each kind over its own table (expect/Expect<UNIT>.h):
// pages, scroll boxes and groups; the data-check group with its read-only code; the state at
// creation; each input control with its label in its place; how texts and controls stand to one
// another; the memos; fonts; the reading order and the keyboard order of each page; a layout in
// which nothing is clipped or overlapped in a maximised window; and what only some kinds have (a
// group over the data-check group, notes, grids, edits over a date line, fields named by labels).

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>

#include "AllKinds.h"
#include "KindFixture.h"

using namespace kindfixture;

namespace {

// Background colour the read-only code fields must have. The palette's Base colour is compared
// exactly, so one changed channel fails dataCheckGroup and coverOverDataCheck.
const QColor kSkyBlue(166, 202, 240);

// The control of the form a focused widget belongs to.
QWidget *ControlOf(QWidget *w)
{
    // Focus often lands on an inner widget, such as a combo box's line edit. Walking up to an
    // enclosing combo box or date picker makes every focus inside one of them count as that
    // control.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<TDateTimePicker *>(p))
            return p;
    // For any other widget, Qt's internal helper children (object names starting with "qt_") are
    // skipped upward to the first named widget. A null widget comes back as null.
    while (w && w->objectName().startsWith(QLatin1String("qt_")))
        w = w->parentWidget();
    return w;
}

// Where a widget's text begins, in frame coordinates. For a label this is its left edge plus its
// indent. A negative indent (Qt's "automatic") counts as 0.
int TextLeftOf(const QWidget *w, const QWidget *frame)
{
    const int left = RectIn(w, frame).left();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return left + std::max(0, label->indent());
    return left;
}

// Pixel width of a label's text in its own font. Any non-label widget gives 0, so text edges of
// controls fall back to their left edge.
int TextWidthOf(const QWidget *w)
{
    auto *label = qobject_cast<const QLabel *>(w);
    return label ? QFontMetrics(label->font()).horizontalAdvance(label->text()) : 0;
}

// Measures one edge or size of a widget in frame coordinates. When the widget is the frame itself
// its own rect is used, so its left and top are 0 rather than its position in its parent.
double EdgeOf(const QWidget *w, TEdge edge, const QWidget *frame)
{
    const QRect r = w == frame ? frame->rect() : RectIn(w, frame);
    switch (edge) {
    case TEdge::Zero: return 0;
    case TEdge::Left: return r.left();
    case TEdge::Right: return r.right();
    case TEdge::Top: return r.top();
    case TEdge::Bottom: return r.bottom();
    case TEdge::CentreX: return r.center().x();
    case TEdge::CentreY: return r.center().y();
    case TEdge::Width: return r.width();
    case TEdge::Height: return r.height();
    // The frame's text left is 0 by definition; every other widget goes through its label indent.
    case TEdge::TextLeft: return w == frame ? 0 : TextLeftOf(w, frame);
    // Text end is the left edge plus the unindented text width. For a label with text 90 px wide
    // at x 40, this gives 130.
    case TEdge::TextEnd: return r.left() + TextWidthOf(w);
    case TEdge::TextWidth: return TextWidthOf(w);
    }
    // Reached only for a value outside the enumeration; it yields 0 so the comparison still
    // produces a message.
    return 0;
}

// Printable name of an edge for failure messages. The array is indexed by the enumerator's value,
// so its order must follow TEdge's declaration order, Zero first, TextWidth last.
const char *EdgeText(TEdge edge)
{
    static const char *const names[] = {"zero",     "left",  "right",  "top",       "bottom",   "centre x",
                                        "centre y", "width", "height", "text left", "text end", "text width"};
    return names[int(edge)];
}

// Printable operator for failure messages; "~" stands for a comparison within a tolerance.
const char *CmpText(TCmp cmp)
{
    switch (cmp) {
    case TCmp::Less: return "<";
    case TCmp::Greater: return ">";
    case TCmp::AtMost: return "<=";
    case TCmp::AtLeast: return ">=";
    case TCmp::Equal: return "==";
    case TCmp::Near: return "~";
    }
    return "?";
}

// Whether a relation holds; why not in failure.
bool Holds(const TRel &rel, const QWidget *a, const QWidget *b, const QWidget *midway, const QWidget *frame,
           QString *failure)
{
    // The left side is edgeA of widget a. The right side starts from edgeB of widget b, optionally
    // averaged with the same edge of a midway widget.
    const double x = EdgeOf(a, rel.edgeA, frame);
    double edge = EdgeOf(b, rel.edgeB, frame);
    if (midway)
        edge = (edge + EdgeOf(midway, rel.edgeB, frame)) / 2;
    // The target adds a fraction of b's width (never the midway widget's) and a fixed offset.
    // Example: b's right edge 100, part 0, offset 8 gives y 108, so AtLeast holds for x 120.
    const double y = edge + rel.part * EdgeOf(b, TEdge::Width, frame) + rel.offset;
    bool holds = false;
    switch (rel.cmp) {
    case TCmp::Less: holds = x < y; break;
    case TCmp::Greater: holds = x > y; break;
    case TCmp::AtMost: holds = x <= y; break;
    case TCmp::AtLeast: holds = x >= y; break;
    case TCmp::Equal: holds = x == y; break;
    // Near is the only comparison with slack: it accepts |x - y| up to the row's tolerance. Equal
    // compares the doubles exactly.
    case TCmp::Near: holds = std::abs(x - y) <= rel.tolerance; break;
    }
    // Failure text names a's edge, its value, the operator and the computed target. An empty b
    // name means the surrounding group.
    if (!holds)
        *failure = QStringLiteral("%1: %2 is %3, not %4 %5 (from %6)")
                       .arg(rel.a, QString::fromLatin1(EdgeText(rel.edgeA)))
                       .arg(x)
                       .arg(QString::fromLatin1(CmpText(rel.cmp)))
                       .arg(y)
                       .arg(rel.b.isEmpty() ? QStringLiteral("the group") : rel.b);
    return holds;
}

// The group name of a row.
QString GroupOfRow(const TKindScreen &screen, const TScreenRow &row)
{
    // A row without its own group name belongs to the group named for its page.
    return row.group.isEmpty() ? screen.pages.at(row.page).group : row.group;
}

}  // namespace

// Data-driven tests of each kind's screen against its table. Every data function supplies
// "className", which init reads to create that kind's form in a fresh MDI area; cleanup destroys
// it after each row.
class TestKindScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Rows with only a class name: one per kind of the catalogue.
    void pagesScrollBoxesAndGroups_data() { AddKindRows(); }
    void pagesScrollBoxesAndGroups();
    void dataCheckGroup_data() { AddKindRows(); }
    void dataCheckGroup();
    void coverOverDataCheck_data();
    void coverOverDataCheck();
    void creationState_data() { AddKindRows(); }
    void creationState();
    void labelsAndPlaces_data();
    void labelsAndPlaces();
    void textsAndControlsStand_data();
    void textsAndControlsStand();
    void memos_data();
    void memos();
    void looks_data();
    void looks();
    void labelsOverLines_data();
    void labelsOverLines();
    void notesUnderHeading_data();
    void notesUnderHeading();
    void grids_data();
    void grids();
    void editsOverDateLine_data();
    void editsOverDateLine();
    void readingOrder_data() { AddPageRows(); }
    void readingOrder();
    void keyboardFollowsReadingOrder_data() { AddPageRows(true); }
    void keyboardFollowsReadingOrder();
    void nothingClippedOrOverlapped_data();
    void nothingClippedOrOverlapped();
    void fieldsNamedByTheirLabels_data();
    void fieldsNamedByTheirLabels();

private:
    // One row per kind and page: the columns "className" and "page".
    static void AddPageRows(bool withControlsOnly = false);
    // One row per kind and entry of one of its lists: the columns "className" and "index".
    template <class List>
    static void AddEntryRows(List TKindScreen::*list, const std::function<QString(const TKindScreen &, int)> &tag);

    // The expected-screen table of the kind under test. It is valid only after init has set
    // m_kind.
    const TKindScreen &Screen() const { return TableOf(m_kind->className).screen; }
    // The form's page widget, located by the object name the table gives.
    QTabWidget *Pages() const { return Child<QTabWidget>(TableOf(m_kind->className).pages); }
    template <class T>
    T *Child(const QString &name) const
    {
        // Searches the whole form recursively. A missing widget yields a warning and null, so each
        // caller must verify the pointer before using it.
        T *w = m_form->findChild<T *>(name);
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return w;
    }
    // A widget of a page by object name, or the one label of the page that reads the text.
    QWidget *Named(const QString &name, int page) const;
    bool CheckRelation(const TRel &rel, QWidget *control, QWidget *label, QWidget *group, QWidget *frame, int page,
                       QString *failure) const;
    void ShowMaximised(const QSize &areaSize);
    void ShowPage(int page);
    // Scroll content of a page. It dereferences the scroll area without a check, so the table's
    // scroll name must exist.
    QWidget *Content(int page) const { return Child<QScrollArea>(Screen().pages.at(page).scroll)->widget(); }

    // Owns the MDI area. Resetting it deletes the form, which is its child window.
    std::unique_ptr<QMdiArea> m_area;
    // Guarded pointer that becomes null once the area has deleted the form; cleanup relies on this
    // to prove the form is gone.
    QPointer<TEABaseForm> m_form;
    // Points at an entry of the kind catalogue; it stays null until the first init.
    const TKindInfo *m_kind = nullptr;
};

void TestKindScreen::AddPageRows(bool withControlsOnly)
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("page");
    for (const TKindInfo &kind : AllKinds()) {
        const TKindScreen &screen = TableOf(kind.className).screen;
        for (int page = 0; page < int(screen.pages.size()); ++page) {
            // A page counts as having controls when at least one screen row lists it.
            bool controls = false;
            for (const TScreenRow &row : screen.rows)
                controls = controls || row.page == page;
            // The keyboard test needs at least one control to tab through, so it asks for pages
            // without rows to be left out.
            if (withControlsOnly && !controls)
                continue;
            // Tags number pages from 1, while the "page" column holds the zero-based index.
            QTest::addRow("%s page %d", qPrintable(kind.className), page + 1) << kind.className << page;
        }
    }
}

// Adds one row per entry of the list that the member pointer selects, for every kind. The tag
// function turns an entry into a readable row name, prefixed with the class name.
template <class List>
void TestKindScreen::AddEntryRows(List TKindScreen::*list, const std::function<QString(const TKindScreen &, int)> &tag)
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("index");
    for (const TKindInfo &kind : AllKinds()) {
        const TKindScreen &screen = TableOf(kind.className).screen;
        for (int i = 0; i < int((screen.*list).size()); ++i)
            QTest::newRow(qPrintable(kind.className + QStringLiteral(": ") + tag(screen, i))) << kind.className << i;
    }
}

void TestKindScreen::initTestCase()
{
    // Font substitutions are installed once, before any form is created, so that every later
    // measurement uses the same replacement fonts.
    InstallFontSubstitutions();
    // Every kind of the catalogue has its screen stated.
    for (const TKindInfo &kind : AllKinds())
        QVERIFY2(!TableOf(kind.className).screen.rows.isEmpty(), qPrintable(kind.className));
}

void TestKindScreen::init()
{
    // Every data function must declare a "className" column, because this fetch runs before every
    // test row.
    QFETCH(QString, className);
    m_kind = &KindOfClass(className);
    // Requires the kind's files before any widget is built.
    RequireKindFiles(*m_kind);
    QVERIFY2(!Screen().pages.isEmpty(), qPrintable(className + QStringLiteral(" states no screen")));
    // A new area per row keeps windows from one row out of the next. Its 1024x768 size is the
    // default that most tests then show maximised.
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    m_form = m_kind->create(m_area.get());
    QVERIFY(m_form);
    // The created object must be the kind's own class, not a base or substitute.
    QCOMPARE(QString::fromLatin1(m_form->metaObject()->className()), className);
    // The kind's "current" accessor must point at the form just made; cleanup later requires it to
    // be cleared again.
    QCOMPARE(m_kind->current(), m_form.data());
}

void TestKindScreen::cleanup()
{
    // Closing must not stop to ask the user, or the area's destruction would block or leave the
    // form alive.
    if (m_form)
        m_form->SkipCloseQuery = true;
    m_area.reset();  // frees the child windows with it
    // The form must be gone once its area is destroyed, and the kind must no longer report a
    // current form.
    QVERIFY(m_form.isNull());
    if (m_kind)
        QVERIFY(!m_kind->current());
}

QWidget *TestKindScreen::Named(const QString &name, int page) const
{
    // An object name anywhere in the form takes precedence over a label text.
    if (auto *w = m_form->findChild<QWidget *>(name))
        return w;
    // A text names a widget only when one label of the page reads it.
    QWidget *sheet = Child<QWidget>(Screen().pages.at(page).sheet);
    if (!sheet)
        return nullptr;
    QLabel *found = nullptr;
    for (QLabel *label : sheet->findChildren<QLabel *>()) {
        if (label->text() != name)
            continue;
        // A second label on the same sheet with the same text makes the name ambiguous, so null is
        // returned and the relation fails as "no widget".
        if (found)
            return nullptr;
        found = label;
    }
    return found;
}

bool TestKindScreen::CheckRelation(const TRel &rel, QWidget *control, QWidget *label, QWidget *group, QWidget *frame,
                                   int page, QString *failure) const
{
    // Names in a relation resolve as follows: empty to the group, "@" to the row's control,
    // "@label" to its label, and anything else to an object name or unique label text on the page.
    auto resolve = [&](const QString &name) -> QWidget * {
        if (name.isEmpty())
            return group;
        if (name == QLatin1String("@"))
            return control;
        if (name == QLatin1String("@label"))
            return label;
        return Named(name, page);
    };
    QWidget *a = resolve(rel.a);
    QWidget *b = resolve(rel.b);
    // A null control or label (as passed from textsAndControlsStand, or for rows without a label)
    // makes "@" or "@label" unresolvable and reports the first missing name.
    if (!a || !b) {
        *failure = QStringLiteral("no widget %1").arg(a ? rel.b : rel.a);
        return false;
    }
    QWidget *midway = nullptr;
    // The midway widget is optional; it is resolved only when the relation names one.
    if (!rel.midwayTo.isEmpty() && !(midway = resolve(rel.midwayTo))) {
        *failure = QStringLiteral("no widget %1").arg(rel.midwayTo);
        return false;
    }
    return Holds(rel, a, b, midway, frame, failure);
}

void TestKindScreen::ShowMaximised(const QSize &areaSize)
{
    // Maximising fills the area's viewport. Resizing the area first therefore sets the size at
    // which the whole form is laid out.
    m_area->resize(areaSize);
    m_area->show();
    m_form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    QTRY_VERIFY(m_form->isMaximized());
    // Measurements are valid only after the form has reached the viewport size, which happens
    // asynchronously; hence the polling comparison.
    QTRY_COMPARE(m_form->size(), m_area->viewport()->size());
}

void TestKindScreen::ShowPage(int page)
{
    QTabWidget *pages = Pages();
    QVERIFY(pages);
    // Switching tabs shows widgets only after events are processed, so both visibility checks
    // poll.
    pages->setCurrentIndex(page);
    QTRY_VERIFY(pages->widget(page)->isVisible());
    QTRY_VERIFY(Child<QWidget>(Screen().pages.at(page).scroll)->isVisible());
}

void TestKindScreen::pagesScrollBoxesAndGroups()
{
    const TKindScreen &screen = Screen();
    QTabWidget *pages = Pages();
    QVERIFY(pages);
    // The table's page count must match the tab count, and the first tab is current at creation.
    QCOMPARE(pages->count(), int(screen.pages.size()));
    QCOMPARE(pages->currentIndex(), 0);
    for (int i = 0; i < pages->count(); ++i) {
        const TScreenPage &p = screen.pages.at(i);
        // Sheets are named TabSheet1, TabSheet2, … in tab order, and the table must name them the
        // same way.
        QCOMPARE(pages->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        QCOMPARE(pages->widget(i)->objectName(), p.sheet);
        QCOMPARE(pages->tabText(i), p.caption);
        auto *scroll = Child<QScrollArea>(p.scroll);
        QVERIFY(scroll);
        QCOMPARE(scroll->parentWidget()->objectName(), p.sheet);
        // A non-resizable scroll area keeps the content at its designed height, which must equal
        // the page's stated scroll range.
        QVERIFY(!scroll->widgetResizable());
        QWidget *content = scroll->widget();
        QVERIFY(content);
        QCOMPARE(content->height(), p.range);
        // Wide enough for the groups, narrow enough never to need a horizontal bar.
        int widest = 0;
        for (const TScreenGroup &g : p.groups)
            widest = std::max(widest, g.size.width());
        // Example: groups of width 780 need content from 780 up to the 800-pixel limit.
        QVERIFY2(content->width() >= widest && content->width() <= 800, qPrintable(QString::number(content->width())));
        int previousBottom = -1;
        for (const TScreenGroup &g : p.groups) {
            auto *group = Child<QGroupBox>(g.name);
            QVERIFY2(group, qPrintable(g.name));
            QCOMPARE(group->parentWidget(), content);
            QCOMPARE(group->title(), g.title);
            QCOMPARE(group->size(), g.size);
            // Each group lies wholly inside the content, in the table's order. Its top must lie
            // strictly below the previous group's bottom, so touching or overlapping groups fail.
            QVERIFY(QRect(QPoint(0, 0), content->size()).contains(group->geometry()));
            QVERIFY2(group->geometry().top() > previousBottom, qPrintable(g.name));  // stacked, apart
            previousBottom = group->geometry().bottom();
        }
    }
    QCOMPARE(m_form->widget()->font().family(), U("MS Sans Serif"));
    QCOMPARE(m_form->widget()->font().pointSize(), 8);
}

void TestKindScreen::dataCheckGroup()
{
    const TDataCheck &c = Screen().check;
    auto *check = Child<QGroupBox>(c.group);
    auto *code = Child<QLineEdit>(QStringLiteral("VerifyCode"));
    QVERIFY(check && code);
    QCOMPARE(check->title(), U("数据校验"));
    QCOMPARE(check->size(), c.size);
    // The data-check group belongs to the first page, inside its scroll area.
    QVERIFY(Child<QWidget>(Screen().pages.first().scroll)->isAncestorOf(check));
    QCOMPARE(code->parentWidget()->objectName(), c.codeParent);
    QLabel *label = LabelWithText(code->parentWidget(), U("数据核对码"));
    QVERIFY(label);
    // The label beside the code must be a named label widget, not merely some widget showing that
    // text.
    QVERIFY(label->objectName().startsWith(U("Label")));
    QVERIFY(code->isReadOnly());
    QCOMPARE(code->palette().color(QPalette::Base), kSkyBlue);
    // Only kinds marked as fixed-width pin both the minimum and maximum width to the stated width.
    if (c.fixedWidth) {
        QCOMPARE(code->minimumWidth(), c.codeWidth);
        QCOMPARE(code->maximumWidth(), c.codeWidth);
    }
    // The form exposes the code field and, for kinds with a product field, that field. An empty
    // product name in the expectations means the pointer must be null.
    QCOMPARE(m_form->VerifyCodeEdit, code);
    const QString product = QString::fromLatin1(ExpectOf(m_kind->className).productEdit);
    QCOMPARE(m_form->ProductNameEdit, product.isEmpty() ? nullptr : Child<QLineEdit>(product));

    ShowMaximised(QSize(1024, 768));
    QVERIFY(code->isVisible());
    // After layout the shown width must equal the stated width, whether or not it was pinned.
    QCOMPARE(code->width(), c.codeWidth);
    // The label to the left of the code on one line.
    QWidget *parent = code->parentWidget();
    QVERIFY(RectIn(label, parent).right() < RectIn(code, parent).left());
    // Line sharing is checked in both argument orders, so the relation must hold from either
    // widget's side.
    QVERIFY(SameLine(RectIn(label, parent), RectIn(code, parent)));
    QVERIFY(SameLine(RectIn(code, parent), RectIn(label, parent)));

    // Typing does not change the code; selecting and copying it works.
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    code->setText(U("0123ABCD"));
    code->setFocus();
    QTest::keyClicks(code, U("99"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Delete);
    // Typing, Backspace and Delete must all leave the text as set, because the field is read-only.
    QCOMPARE(code->text(), U("0123ABCD"));
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(code->selectedText(), U("0123ABCD"));
    QTest::keyClick(code, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), U("0123ABCD"));
}

void TestKindScreen::coverOverDataCheck_data()
{
    QTest::addColumn<QString>("className");
    // Only kinds whose table names a cover group get a row.
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).screen.cover.group.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

// A group covering the data-check group exactly: the hint, "数据核对码" and the code on one line,
// the hidden code beside them.
void TestKindScreen::coverOverDataCheck()
{
    const TCoverGroup &cover = Screen().cover;
    auto *check = Child<QGroupBox>(Screen().check.group);
    auto *hint = Child<QGroupBox>(cover.group);
    QVERIFY(check && hint);
    QCOMPARE(hint->title(), cover.title);
    QCOMPARE(hint->parentWidget(), check);
    // The cover's geometry in the check group equals the check group's own rect, so it starts at
    // the origin and has the same size.
    QCOMPARE(hint->geometry(), check->rect());  // covers it exactly

    auto *hintLabel = Child<QLabel>(cover.hint);
    QLabel *codeLabel = LabelWithText(hint, U("数据核对码"));
    auto *code = Child<QLineEdit>(QStringLiteral("VerifyCode"));
    auto *crypt = Child<QLineEdit>(TableOf(m_kind->className).cryptCode);
    QVERIFY(hintLabel && codeLabel && code && crypt);
    QCOMPARE(hintLabel->text(), cover.hintText);
    // The hint, the code label, the code and the hidden code all sit directly in the cover group,
    // not deeper.
    for (QWidget *w : {static_cast<QWidget *>(hintLabel), static_cast<QWidget *>(codeLabel),
                       static_cast<QWidget *>(code), static_cast<QWidget *>(crypt)})
        QCOMPARE(w->parentWidget(), hint);
    // The hidden code looks like the code.
    QVERIFY(crypt->isReadOnly());
    QCOMPARE(crypt->palette().color(QPalette::Base), kSkyBlue);
    // The hidden code must have the same width limits as the visible code.
    QCOMPARE(crypt->minimumWidth(), code->minimumWidth());
    QCOMPARE(crypt->maximumWidth(), code->maximumWidth());
    // Hidden explicitly at creation, not merely off-screen; it must stay invisible once the window
    // is shown.
    QVERIFY(crypt->isHidden());

    ShowMaximised(QSize(1024, 768));
    QVERIFY(code->isVisible());
    QVERIFY(!crypt->isVisible());
    // The hint group is opaque: the covered group, painted with it, looks exactly like it, so its
    // caption "数据校验" never shows through.
    QCOMPARE(check->grab().toImage(), hint->grab().toImage());
    // Left to right on one line: the hint, "数据核对码", the code.
    QVERIFY(RectIn(hintLabel, hint).right() < RectIn(codeLabel, hint).left());
    QVERIFY(RectIn(codeLabel, hint).right() < RectIn(code, hint).left());
    // The code label must overlap the horizontal band that starts at the code's top and is as tall
    // as the code, across the whole cover width.
    QVERIFY(RectIn(codeLabel, hint).intersects(QRect(0, RectIn(code, hint).top(), hint->width(), code->height())));
}

void TestKindScreen::creationState()
{
    const TKindScreen &screen = Screen();
    // The window caption given at creation must equal the kind's expected caption.
    QCOMPARE(GivenCaption(m_form), U(ExpectOf(m_kind->className).caption));
    QCOMPARE(Pages()->currentIndex(), 0);
    // Both code fields start empty.
    QVERIFY(Child<QLineEdit>(QStringLiteral("VerifyCode"))->text().isEmpty());
    const QString crypt = TableOf(m_kind->className).cryptCode;
    if (!crypt.isEmpty())
        QVERIFY(Child<QLineEdit>(crypt)->text().isEmpty());
    for (const TScreenRow &row : screen.rows) {
        QWidget *w = Child<QWidget>(row.control);
        QVERIFY2(w, qPrintable(row.control));
        // Every control named by a row exists and is enabled at creation.
        QVERIFY2(w->isEnabled(), qPrintable(row.control));
        const QByteArray nameBytes = row.control.toUtf8();
        const char *name = nameBytes.constData();
        switch (row.cls) {
        case TCls::Edit: {
            auto *edit = qobject_cast<QLineEdit *>(w);
            QVERIFY2(edit, name);
            // A line edit starts with the table's initial text for it; a missing entry means an
            // empty text.
            QCOMPARE(edit->text(), screen.initialTexts.value(row.control));
            QVERIFY2(!edit->isReadOnly(), name);
            break;
        }
        case TCls::Memo: {
            auto *memo = qobject_cast<QPlainTextEdit *>(w);
            QVERIFY2(memo, name);
            QCOMPARE(memo->toPlainText(), U("Memo1"));
            // A memo starts with its placeholder text and an always-visible vertical bar.
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY2(memo->tabChangesFocus(), name);  // Tab moves on, as in every other field
            break;
        }
        case TCls::Check: {
            auto *box = qobject_cast<QCheckBox *>(w);
            QVERIFY2(box, name);
            QVERIFY2(!box->isChecked(), name);
            // A check box carries its own text only when the row places its label as the caption;
            // otherwise its text is empty.
            QCOMPARE(box->text(), row.at == TLabelAt::Caption ? row.label : QString());
            break;
        }
        case TCls::Combo: {
            // Editable, so that a text that is no list entry can be typed; no items of its own
            // (the definition file brings them), and typing adds none.
            auto *combo = qobject_cast<QComboBox *>(w);
            QVERIFY2(combo, name);
            QVERIFY2(combo->isEditable(), name);
            QCOMPARE(combo->count(), 0);
            QVERIFY(combo->currentText().isEmpty());
            QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
            // Typing then Return must show the typed text while the item count stays at 0, which
            // is what the no-insert policy guarantees.
            QTest::keyClicks(combo, QStringLiteral("typed"));
            QTest::keyClick(combo, Qt::Key_Return);
            QCOMPARE(combo->currentText(), QStringLiteral("typed"));
            QCOMPARE(combo->count(), 0);
            // The typed text is cleared so the combo box is empty again for the rest of this row.
            combo->setEditText(QString());
            break;
        }
        case TCls::Date: {
            auto *picker = qobject_cast<TDateTimePicker *>(w);
            QVERIFY2(picker, name);
            // Date pickers start at the table's single picker date.
            QCOMPARE(picker->Date(), screen.pickerDate);
            break;
        }
        }
    }
    // Nothing else on the window takes input.
    QStringList inputs;
    // The input controls found on the form must be exactly the code field, the hidden code (if
    // any) and each row's control. Both lists are sorted, so only the set matters, while
    // duplicates still show.
    for (QWidget *w : InputControls(m_form))
        inputs << w->objectName();
    QStringList expected{QStringLiteral("VerifyCode")};
    if (!crypt.isEmpty())
        expected << crypt;
    for (const TScreenRow &row : screen.rows)
        expected << row.control;
    inputs.sort();
    expected.sort();
    QCOMPARE(inputs, expected);
}

void TestKindScreen::labelsAndPlaces_data()
{
    // One row per screen row, tagged with the control's object name.
    AddEntryRows(&TKindScreen::rows, [](const TKindScreen &s, int i) { return s.rows.at(i).control; });
}

void TestKindScreen::labelsAndPlaces()
{
    QFETCH(int, index);
    const TScreenRow &r = Screen().rows.at(index);
    ShowMaximised(QSize(1024, 768));
    // The row's page is made current so that its widgets are visible and laid out before
    // measuring.
    ShowPage(r.page);
    auto *group = Child<QGroupBox>(GroupOfRow(Screen(), r));
    QWidget *control = Child<QWidget>(r.control);
    QVERIFY(group && control);
    QVERIFY(group->isAncestorOf(control));
    QVERIFY(control->isVisible());
    // All positions below are in the group's coordinates.
    const QRect c = RectIn(control, group);

    // The label that names the control.
    QLabel *label = nullptr;
    switch (r.at) {
    case TLabelAt::None:
    // Rows with no label, or with the label as the check box's caption, have no separate label to
    // locate.
    case TLabelAt::Caption: break;
    case TLabelAt::Left:
    case TLabelAt::Buddy:
    case TLabelAt::Right: {
        // Exactly one label of the group with the text stands on the control's line.
        int found = 0;
        // A label qualifies only if its text matches and it shares the control's line, so the same
        // text elsewhere in the group is ignored.
        for (QLabel *l : group->findChildren<QLabel *>())
            if (l->text() == r.label && SameLine(RectIn(l, group), c)) {
                label = l;
                ++found;
            }
        QVERIFY2(found == 1,
                 qPrintable(QStringLiteral("%1 labels read \"%2\" on the control's line").arg(found).arg(r.label)));
        QVERIFY(label->objectName().startsWith(U("Label")));
        QVERIFY(label->isVisible());
        const QRect l = RectIn(label, group);
        if (r.at == TLabelAt::Right) {
            // A label to the right must start past the control's right edge and less than 20 px
            // after it.
            QVERIFY(l.left() > c.right());
            QVERIFY(l.left() - c.right() < 20);
            break;
        }
        // Left and buddy labels end before the control begins; a buddy label must also have the
        // control as its buddy.
        QVERIFY(l.right() < c.left());
        if (r.at == TLabelAt::Buddy)
            QCOMPARE(label->buddy(), control);
        // Rows marked apart skip the neighbour checks; only their relations below still apply.
        if (r.apart)
            break;
        // Nothing stands between the label and its control, and the first control right of the
        // label is this one; a one-line label ends near it (a wrapped one is as wide as its
        // first line).
        for (QWidget *other : group->findChildren<QWidget *>()) {
            // Only visible direct children of the group are checked for standing between the label
            // and the control.
            if (other->parentWidget() != group || !other->isVisible() || other == label || other == control)
                continue;
            const QRect o = RectIn(other, group);
            QVERIFY2(!(SameLine(o, c) && o.left() > l.right() && o.right() < c.left()),
                     qPrintable(other->objectName()));
        }
        QWidget *nearest = nullptr;
        for (QWidget *w : InputControls(group)) {
            const QRect wr = RectIn(w, group);
            // Candidates start right of the label and span the label's vertical centre. Example: a
            // label ending at 80 with centre y 15, and controls at x 90 and 200 on that line,
            // makes the one at 90 the nearest.
            if (wr.left() <= l.right() || wr.top() > l.center().y() || wr.bottom() < l.center().y())
                continue;
            if (!nearest || wr.left() < RectIn(nearest, group).left())
                nearest = w;
        }
        QCOMPARE(nearest, control);
        // A wrapped label is skipped, because its widget width is not the end of its text.
        if (!label->wordWrap())
            QVERIFY2(c.left() - l.right() < 20, "the label stands apart from its control");
        break;
    }
    }

    // Every stated placement relation is checked with the group as both the empty name and the
    // coordinate frame.
    for (const TRel &rel : r.place) {
        QString failure;
        QVERIFY2(CheckRelation(rel, control, label, group, group, r.page, &failure), qPrintable(failure));
    }
}

void TestKindScreen::textsAndControlsStand_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("page");
    for (const TKindInfo &kind : AllKinds()) {
        const TKindScreen &screen = TableOf(kind.className).screen;
        for (int page = 0; page < int(screen.pages.size()); ++page) {
            bool any = false;
            // A page gets a row only when at least one relation is stated for it.
            for (const auto &[p, rel] : screen.relations)
                any = any || p == page;
            if (any)
                QTest::addRow("%s page %d", qPrintable(kind.className), page + 1) << kind.className << page;
        }
    }
}

// Headings, list items and columns stand where they belong among the controls.
void TestKindScreen::textsAndControlsStand()
{
    QFETCH(int, page);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    QWidget *content = Content(page);
    for (const auto &[p, rel] : Screen().relations) {
        if (p != page)
            continue;
        QString failure;
        // No control or label exists here, so relations may name only widgets or label texts. The
        // page's scroll content serves as both the empty name and the frame.
        QVERIFY2(CheckRelation(rel, nullptr, nullptr, content, content, page, &failure), qPrintable(failure));
    }
}

void TestKindScreen::memos_data()
{
    AddEntryRows(&TKindScreen::memos, [](const TKindScreen &s, int i) { return s.memos.at(i).control; });
}

// A memo: its texts above it, full width, a vertical scroll bar always shown, long lines wrapped,
// many lines scrolled, and Tab moving on rather than typing a tab into the text.
void TestKindScreen::memos()
{
    QFETCH(int, index);
    const TScreenMemo &m = Screen().memos.at(index);
    const TScreenRow *row = nullptr;
    // The memo's page and group come from the screen row naming the same control; the last
    // matching row wins.
    for (const TScreenRow &r : Screen().rows)
        if (r.control == m.control)
            row = &r;
    QVERIFY2(row, "the memo is no row of the screen");
    const int page = row->page;
    auto *memo = Child<QPlainTextEdit>(m.control);
    QVERIFY(memo);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    QWidget *content = Content(page);
    QCOMPARE(memo->height(), m.height);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->toPlainText(), U("Memo1"));

    // The whole width of its group.
    auto *group = Child<QGroupBox>(GroupOfRow(Screen(), *row));
    QVERIFY(group && group->isAncestorOf(memo));
    const QRect r = RectIn(memo, group);
    const QRect inside = group->contentsRect();
    // The memo must reach within 30 px of each side of the group's contents rect.
    QVERIFY(r.left() - inside.left() < 30 && inside.right() - r.right() < 30);

    // The headings top to bottom, a note beside the first, and the memo right below them.
    QList<QRect> texts;
    for (const QString &text : m.headings) {
        QLabel *label = LabelWithText(group, text);
        QVERIFY2(label, qPrintable(text));
        const QRect h = RectIn(label, group);
        // Each heading must start below the previous one's bottom, in the table's order.
        if (!texts.isEmpty())
            QVERIFY2(texts.last().bottom() < h.top(), qPrintable(text));
        texts << h;
        // A tab in a heading expands: the text after it starts further right than after a space.
        if (text.contains(QLatin1Char('\t')))
            QVERIFY(label->sizeHint().width()
                    > QFontMetrics(label->font())
                          .horizontalAdvance(QString(text).replace(QLatin1Char('\t'), QLatin1Char(' '))));
    }
    QVERIFY(!texts.isEmpty());
    // The first heading must start within the leftmost tenth of the group.
    QVERIFY(texts.first().left() < group->width() / 10);
    if (m.buddy)
        QCOMPARE(LabelWithText(group, m.headings.first())->buddy(), memo);
    // When a widget is named to come before the memo, it must end above the first heading,
    // measured in page content coordinates.
    if (!m.after.isEmpty())
        QVERIFY(RectIn(Child<QWidget>(m.after), content).bottom()
                < RectIn(LabelWithText(group, m.headings.first()), content).top());
    int textsBottom = texts.last().bottom();
    // A note beside the first heading lies on its line and to its right; its bottom also counts
    // towards where the texts end.
    if (!m.beside.isEmpty()) {
        QLabel *note = LabelWithText(group, m.beside);
        QVERIFY2(note, qPrintable(m.beside));
        const QRect n = RectIn(note, group);
        QVERIFY(SameLine(texts.first(), n));
        QVERIFY(texts.first().right() < n.left());
        textsBottom = std::max(textsBottom, n.bottom());
    }
    QVERIFY(textsBottom < r.top());
    // The memo starts below all texts and less than the stated gap below them. Example: texts
    // ending at 60 and a memo at 68 pass a gap of 10.
    QVERIFY2(r.top() - textsBottom < m.gap, qPrintable(QString::number(r.top() - textsBottom)));

    // Long lines wrap at the memo's width; a long report scrolls vertically.
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    memo->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    // Selecting all first makes the typed paragraph replace the placeholder text.
    memo->selectAll();
    const QString paragraph = U("本产品与已上市同类产品在结构、材料和预期用途上实质性等同。").repeated(8);
    TypeChinese(memo, paragraph);
    QCOMPARE(memo->toPlainText(), paragraph);
    // A horizontal range of 0 together with more than one line shows that the long paragraph
    // wrapped instead of scrolling sideways.
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(memo->document()->lineCount() > 1);
    // Twenty Return presses each start a new line, which the newline count checks, and the text
    // grows tall enough to need vertical scrolling.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(memo, Qt::Key_Return);
        TypeChinese(memo, U("第%1行").arg(i));
    }
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(memo->toPlainText().count(QLatin1Char('\n')), 20);

    // Tab leaves the memo: the report is text, not a place for tab characters.
    memo->setPlainText(QString());
    QTest::keyClicks(memo, QStringLiteral("Title"));
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Title"));
    QVERIFY(QApplication::focusWidget() != memo);
}

void TestKindScreen::looks_data()
{
    // One row per look entry, tagged with the widget's name or label text.
    AddEntryRows(&TKindScreen::looks, [](const TKindScreen &s, int i) { return s.looks.at(i).widget; });
}

void TestKindScreen::looks()
{
    QFETCH(int, index);
    const TLook &look = Screen().looks.at(index);
    QWidget *w = nullptr;
    // The widget may be named by object name or by a label text on any page; the first page that
    // resolves it wins.
    for (int page = 0; page < int(Screen().pages.size()) && !w; ++page)
        w = Named(look.widget, page);
    QVERIFY2(w, qPrintable(look.widget));
    // Polishing applies the style before the font and palette are read.
    w->ensurePolished();
    // Unset parts of a look are skipped: an empty family, a size of 0 or less, a bold value below
    // 0 or an invalid colour.
    if (!look.family.isEmpty())
        QCOMPARE(w->font().family(), look.family);
    if (look.size > 0)
        QCOMPARE(w->font().pointSizeF(), look.size);
    if (look.bold >= 0)
        QCOMPARE(w->font().bold(), look.bold == 1);
    if (look.colour.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), look.colour);
    if (look.centred) {
        auto *label = qobject_cast<QLabel *>(w);
        QVERIFY(label);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
}

void TestKindScreen::labelsOverLines_data()
{
    // Rows are tagged with the first 12 characters of the long text.
    AddEntryRows(&TKindScreen::lines, [](const TKindScreen &s, int i) { return s.lines.at(i).text.left(12); });
}

// A long text is shown on several lines, in full.
void TestKindScreen::labelsOverLines()
{
    QFETCH(int, index);
    const TLabelLines &lines = Screen().lines.at(index);
    ShowMaximised(QSize(1024, 768));
    QLabel *label = nullptr;
    for (int page = 0; page < int(Screen().pages.size()) && !label; ++page)
        label = qobject_cast<QLabel *>(Named(lines.text, page));
    QVERIFY(label);
    // The page whose sheet holds the label is shown, so that its size reflects the layout.
    for (int page = 0; page < int(Screen().pages.size()); ++page)
        if (Child<QWidget>(Screen().pages.at(page).sheet)->isAncestorOf(label))
            ShowPage(page);
    QVERIFY(label->isVisible());
    if (lines.wraps)
        QVERIFY(label->wordWrap());
    const double lineSpacing = QFontMetricsF(label->font()).lineSpacing();
    // The height the text needs: for a wrapped label, the height at its current width; otherwise
    // its size hint.
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    // Bounds are given in line spacings. With 13 px spacing and neededOver 2, the label must need
    // more than 26 px, that is, more than two lines.
    QVERIFY2(needed > lines.neededOver * lineSpacing, qPrintable(QString::number(needed)));
    if (lines.neededUnder > 0)
        QVERIFY2(needed < lines.neededUnder * lineSpacing, qPrintable(QString::number(needed)));
    // The label must be at least as tall as its text needs, and at least the stated number of
    // lines.
    QVERIFY(label->height() >= needed);
    QVERIFY2(label->height() >= lines.heightAtLeast * lineSpacing, qPrintable(QString::number(label->height())));
}

void TestKindScreen::notesUnderHeading_data()
{
    QTest::addColumn<QString>("className");
    // Only kinds with a notes group get a row.
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).screen.notes.group.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

// The notes of a page in order under their heading, which stands above their middle.
void TestKindScreen::notesUnderHeading()
{
    const TNotes &notes = Screen().notes;
    auto *group = Child<QGroupBox>(notes.group);
    QVERIFY(group);
    ShowMaximised(QSize(1024, 768));
    ShowPage(notes.page);
    QTRY_VERIFY(group->isVisible());

    QList<QLabel *> labels = group->findChildren<QLabel *>();
    // Labels are ordered by their top edge, so the heading must be the highest label.
    std::sort(labels.begin(), labels.end(),
              [group](QLabel *a, QLabel *b) { return RectIn(a, group).top() < RectIn(b, group).top(); });
    // The group holds exactly the heading and one label per note line.
    QCOMPARE(labels.size(), int(notes.lines.size()) + 1);
    QLabel *heading = labels.takeFirst();
    QCOMPARE(heading->text(), notes.heading);
    int notesLeft = group->width(), notesRight = 0;
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->text(), notes.lines.at(i));
        notesLeft = std::min(notesLeft, RectIn(labels[i], group).left());
        const QFontMetrics fm(labels[i]->font());
        // The notes' text span runs from their leftmost start to their furthest text end.
        notesRight = std::max(notesRight, RectIn(labels[i], group).left() + fm.horizontalAdvance(labels[i]->text()));
    }
    const QRect hr = RectIn(heading, group);
    const int textWidth = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
    int textLeft = hr.left();
    if (heading->alignment() & Qt::AlignHCenter)
        textLeft = hr.left() + (hr.width() - textWidth) / 2;
    const int middleOfText = textLeft + textWidth / 2;
    // The heading's middle must lie within 60 px of the middle of the notes' span; notes spanning
    // 180..320 would give 250 and pass.
    QVERIFY2(
        std::abs(middleOfText - (notesLeft + notesRight) / 2) < 60,
        qPrintable(QStringLiteral("heading centre %1, notes %2..%3").arg(middleOfText).arg(notesLeft).arg(notesRight)));
}

void TestKindScreen::grids_data()
{
    // One row per grid, tagged with the grid's heading.
    AddEntryRows(&TKindScreen::grids, [](const TKindScreen &s, int i) { return s.grids.at(i).heading; });
}

// Rows of edits, numbered row by row, each edit under its column heading.
void TestKindScreen::grids()
{
    QFETCH(int, index);
    const TGrid &grid = Screen().grids.at(index);
    ShowMaximised(QSize(1024, 768));
    ShowPage(grid.page);
    auto *g = Child<QGroupBox>(grid.group);
    QVERIFY(g);
    QLabel *h = LabelWithText(g, grid.heading);
    QVERIFY(h);
    QList<QRect> heads;
    for (const QString &column : grid.columns) {
        QLabel *l = nullptr;
        for (QLabel *candidate : g->findChildren<QLabel *>())
            if (candidate->text() == column && !candidate->buddy())
                l = candidate;
        QVERIFY2(l, qPrintable(column));
        heads << RectIn(l, g);
        // Every column head sits below the grid heading.
        QVERIFY(heads.last().top() > RectIn(h, g).bottom());
    }
    const int n = int(grid.columns.size());
    int previousBottom = heads.first().bottom();
    for (int row = 0; row < grid.rows; ++row) {
        QRect rowRect;
        for (int col = 0; col < n; ++col) {
            // Edits are numbered row by row from the grid's first number. With first 10 and three
            // columns, row 1 column 2 is Edit15.
            auto *edit = Child<QLineEdit>(QStringLiteral("Edit%1").arg(grid.first + row * n + col));
            QVERIFY(edit);
            const QRect e = RectIn(edit, g);
            QVERIFY2(e.top() > previousBottom, qPrintable(edit->objectName()));
            // A column head's horizontal centre must fall strictly inside each edit of that
            // column.
            QVERIFY(heads[col].center().x() > e.left() && heads[col].center().x() < e.right());
            // All edits of a row share one top edge, and each row starts below the previous one.
            if (col > 0)
                QCOMPARE(e.top(), rowRect.top());
            rowRect = e;
        }
        previousBottom = rowRect.bottom();
    }
}

void TestKindScreen::editsOverDateLine_data()
{
    QTest::addColumn<QString>("className");
    // Only kinds with a date line get a row.
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).screen.dateLine.text.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

// Each edit covers blanks of the date line only: it starts after the word before it and ends
// before the word after it, so that every word stays readable.
void TestKindScreen::editsOverDateLine()
{
    const TDateLine &date = Screen().dateLine;
    ShowMaximised(QSize(1024, 768));
    ShowPage(date.page);
    auto *group = Child<QGroupBox>(date.group);
    QVERIFY(group);
    QLabel *line = LabelWithText(group, date.text);
    QVERIFY(line);
    QVERIFY(line->isVisible());
    const QString text = line->text();
    const QFontMetricsF fm(line->font());
    const QRectF l = RectIn(line, group);
    for (const TDatePart &p : date.parts) {
        auto *edit = Child<QLineEdit>(p.edit);
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(edit->width(), p.width);
        const QRectF e = RectIn(edit, group);
        // The word after is searched past the word before, so a word that repeats is matched in
        // the right order.
        const int wordBefore = text.indexOf(p.before);
        const int wordAfter = text.indexOf(p.after, wordBefore + 1);
        QVERIFY(wordBefore >= 0 && wordAfter > wordBefore);
        // The blank starts after the text up to and including the first character of the word
        // before. Example: with that word at index 4, it is the advance of the first five
        // characters.
        const double blankStart = l.left() + fm.horizontalAdvance(text.left(wordBefore + 1));
        // The blank ends where the word after begins.
        const double blankEnd = l.left() + fm.horizontalAdvance(text.left(wordAfter));
        QVERIFY2(e.left() >= blankStart && e.left() + e.width() <= blankEnd,
                 qPrintable(QStringLiteral("%1 spans %2..%3, the blank %4..%5")
                                .arg(p.edit)
                                .arg(e.left())
                                .arg(e.left() + e.width())
                                .arg(blankStart)
                                .arg(blankEnd)));
        // On the line, over the text's height.
        QVERIFY(e.top() <= l.center().y() && l.center().y() <= e.bottom());
        // Typing fills it; the label stays as it is.
        edit->clear();
        QTest::keyClicks(edit, U("2024"));
        QCOMPARE(edit->text(), U("2024"));
    }
    // Typing into the edits must leave the label's text as stated.
    QCOMPARE(line->text(), date.text);
}

void TestKindScreen::readingOrder()
{
    QFETCH(int, page);
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    QWidget *content = Content(page);
    QStringList order;
    QRect previous;
    // Rows of the page are taken in table order, which is the expected reading order.
    for (const TScreenRow &r : Screen().rows) {
        if (r.page != page)
            continue;
        order << r.control;
        QWidget *w = Child<QWidget>(r.control);
        QVERIFY2(w, qPrintable(r.control));
        const QRect c = RectIn(w, content);
        if (previous.isValid()) {
            // Two controls share a line when their vertical extents overlap. Then the next must
            // start right of the previous; otherwise it must start below it.
            const bool sameLine = c.top() < previous.bottom() && previous.top() < c.bottom();
            QVERIFY2(sameLine ? c.left() > previous.right() : c.top() > previous.bottom(), qPrintable(r.control));
        }
        previous = c;
    }
    // Every input control of the page is in the list.
    QStringList onPage;
    // The page's input controls, minus the two code fields, must be exactly the rows' controls.
    // The comparison is of sorted lists.
    for (QWidget *w : InputControls(Child<QWidget>(Screen().pages.at(page).sheet)))
        if (w->objectName() != QLatin1String("VerifyCode") && w->objectName() != TableOf(m_kind->className).cryptCode)
            onPage << w->objectName();
    onPage.sort();
    order.sort();
    QCOMPARE(onPage, order);
}

void TestKindScreen::keyboardFollowsReadingOrder()
{
    QFETCH(int, page);
    QStringList expected;
    for (const TScreenRow &r : Screen().rows)
        if (r.page == page)
            expected << r.control;
    QVERIFY(!expected.isEmpty());
    ShowMaximised(QSize(1024, 768));
    ShowPage(page);
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    // Page 1 from the code, the others from their first control.
    QWidget *start = page == 0 ? Child<QWidget>(QStringLiteral("VerifyCode")) : Child<QWidget>(expected.takeFirst());
    start->setFocus();
    QTRY_COMPARE(ControlOf(QApplication::focusWidget()), start);
    // A date edit steps through its date parts with Tab before the focus leaves it, so a control
    // may keep the focus for a few presses; what counts is the order in which controls get it.
    QStringList seen;
    // The loop gives up after four presses per expected control, so a focus cycle that misses a
    // control ends instead of looping forever.
    for (int presses = 0; seen.size() < expected.size() && presses < 4 * expected.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = ControlOf(QApplication::focusWidget());
        QVERIFY(focus);
        // A control is recorded only when focus moves to a different one, so repeated Tabs inside
        // a date picker add nothing.
        if (seen.isEmpty() || seen.last() != focus->objectName())
            seen << focus->objectName();
    }
    QCOMPARE(seen, expected);
    // Backwards too.
    QStringList back{seen.last()};
    for (int presses = 0; back.size() < expected.size() && presses < 4 * expected.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QWidget *focus = ControlOf(QApplication::focusWidget());
        QVERIFY(focus);
        if (back.first() != focus->objectName())
            back.prepend(focus->objectName());
    }
    QCOMPARE(back, expected);
    // Tab never types a tab into a memo.
    for (QPlainTextEdit *memo : m_form->findChildren<QPlainTextEdit *>())
        QVERIFY(!memo->toPlainText().contains(QLatin1Char('\t')));
}

void TestKindScreen::nothingClippedOrOverlapped_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<int>("page");
    for (const TKindInfo &kind : AllKinds()) {
        const int pages = int(TableOf(kind.className).screen.pages.size());
        const QByteArray nameBytes = kind.className.toUtf8();
        const char *name = nameBytes.constData();
        for (int page = 0; page < pages; ++page) {
            // Every page is checked at 1024x768 and 1920x1080, and page 1 also at 1280x1024.
            QTest::addRow("%s 1024x768 page %d", name, page + 1) << kind.className << QSize(1024, 768) << page;
            QTest::addRow("%s 1920x1080 page %d", name, page + 1) << kind.className << QSize(1920, 1080) << page;
        }
        QTest::addRow("%s 1280x1024 page 1", name) << kind.className << QSize(1280, 1024) << 0;
    }
}

void TestKindScreen::nothingClippedOrOverlapped()
{
    QFETCH(QSize, areaSize);
    QFETCH(int, page);
    const TScreenPage &p = Screen().pages.at(page);
    ShowMaximised(areaSize);
    ShowPage(page);
    auto *scroll = Child<QScrollArea>(p.scroll);
    QTRY_VERIFY(scroll->isVisible());

    // Only a vertical scroll bar, and it reaches the whole range.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The vertical range must be exactly the content height beyond the viewport, or 0 when the
    // content fits.
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             std::max(0, scroll->widget()->height() - scroll->viewport()->height()));

    // A page may list the groups to check; when it lists none, every group of the page is checked.
    QStringList groups = p.clipped;
    if (groups.isEmpty())
        for (const TScreenGroup &g : p.groups)
            groups << g.name;
    const auto &overlaps = Screen().overlaps;
    auto mayOverlap = [&overlaps](const QWidget *a, const QWidget *b) {
        // A label named "Label…" is identified by its text, anything else by its object name,
        // matching how the table states allowed overlaps.
        auto id = [](const QWidget *w) {
            auto *label = qobject_cast<const QLabel *>(w);
            return label && w->objectName().startsWith(QLatin1String("Label")) ? label->text() : w->objectName();
        };
        // Allowed overlaps are unordered pairs, so either order of the two widgets matches.
        for (const auto &[x, y] : overlaps)
            if ((id(a) == x && id(b) == y) || (id(a) == y && id(b) == x))
                return true;
        return false;
    };
    for (const QString &groupName : std::as_const(groups)) {
        auto *group = Child<QGroupBox>(groupName);
        QVERIFY(group);
        QVERIFY(group->isVisible());
        const QRect inside = group->contentsRect();
        // Every label and control of the group, at any depth.
        QList<QWidget *> items;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            // Invisible widgets and inner parts of other controls are left out; only labels and
            // input controls are kept.
            if (!w->isVisible() || IsInnerPart(w, group))
                continue;
            if (!qobject_cast<QLabel *>(w) && !IsInputControl(w))
                continue;
            items << w;
            const QRect r = RectIn(w, group);
            // Each kept item must lie wholly within the group's contents rect.
            QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("%1 leaves %2").arg(w->objectName(), groupName)));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                const int needed
                    = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                QVERIFY2(
                    label->width() >= label->sizeHint().width() && label->height() >= needed,
                    qPrintable(QStringLiteral("label %1 (%2) is cut off").arg(label->objectName(), label->text())));
            } else {
                // Check boxes must get their full size hint so their caption is not cut; other
                // controls must get at least their minimum size hint.
                const QSize min = qobject_cast<QCheckBox *>(w) ? w->sizeHint() : w->minimumSizeHint();
                QVERIFY2(w->width() >= min.width() && w->height() >= min.height(),
                         qPrintable(QStringLiteral("%1 is squeezed or its caption cut off: %2x%3 < %4x%5")
                                        .arg(w->objectName())
                                        .arg(w->width())
                                        .arg(w->height())
                                        .arg(min.width())
                                        .arg(min.height())));
                // Controls other than memos must be at least as tall as their size hint.
                QVERIFY2(w->height() >= w->sizeHint().height() || qobject_cast<QPlainTextEdit *>(w),
                         qPrintable(QStringLiteral("%1 is lower than it wants").arg(w->objectName())));
            }
        }
        // Every pair of kept items is compared, and any overlap fails unless the table allows that
        // pair.
        for (int i = 0; i < items.size(); ++i)
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY2(
                    mayOverlap(items[i], items[j]) || !RectIn(items[i], group).intersects(RectIn(items[j], group)),
                    qPrintable(QStringLiteral("%1 overlaps %2").arg(items[i]->objectName(), items[j]->objectName())));
    }
}

void TestKindScreen::fieldsNamedByTheirLabels_data()
{
    // One row per field label pair, tagged with the field's name.
    AddEntryRows(&TKindScreen::fieldLabels, [](const TKindScreen &s, int i) { return s.fieldLabels.at(i).first; });
}

// A field that does not print whole is named by its label on the window, also before the window
// was ever shown.
void TestKindScreen::fieldsNamedByTheirLabels()
{
    QFETCH(int, index);
    const auto &[object, label] = Screen().fieldLabels.at(index);
    // init never shows the form, so this checks the label lookup on a window that has not been
    // shown yet.
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_form->FieldLabel(object), label);
}

// Runs every row of every test slot with one application object.
QTEST_MAIN(TestKindScreen)
#include "tst_kind_screen.moc"
