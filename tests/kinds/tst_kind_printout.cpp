// The printout of every kind over its own table (expect/Expect<UNIT>.h), read from the prepared
// pages after "打印保存(&P)" in a real window: the pages with the data check code at the foot of
// each, the form's own texts, the check boxes' marks after their texts, typed values in their
// objects and on the lines of their labels, and the memos whole below their headings.

#include "ConfigedBase.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "frReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QtTest>

#include <memory>

#include "AllKinds.h"
#include "KindFixture.h"
#include "PrintoutFixture.h"

using namespace kindfixture;

namespace {

// The mark text expected for a ticked box. marksFollowTheirTexts compares each printed mark with
// this or kUnticked, depending on whether the case's ticked list names the box.
const QString kTicked = QStringLiteral("■");
const QString kUnticked = QStringLiteral("□");
// The label is passed whole to StaticText, leading spaces included. On every page it must stand
// immediately left of that page's code object and be right-aligned.
const QString kCodeLabel = QStringLiteral("  数据核对码：");

// The name of the code's object on a printed page: "VerifyCode", then "VerifyCode1", ...
QString CodeObject(int page)
{
    // Page 0 gets the bare name and every later page adds its index, so page 1 gives "VerifyCode1"
    // and page 2 gives "VerifyCode2".
    return page == 0 ? QStringLiteral("VerifyCode") : QStringLiteral("VerifyCode%1").arg(page);
}

}  // namespace

// Each test slot is Qt Test data-driven. Its _data slot adds one row per kind, or per case listed
// in a kind's expected printout, and the test slot fetches the row. init and cleanup wrap every
// row, so each row starts with a fresh area, prompter and page capture.
class TestKindPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pagesCarryTheCode_data();
    void pagesCarryTheCode();
    void templateObjectsShowTheirNames_data();
    void templateObjectsShowTheirNames();
    void formTextsPrintWhole_data();
    void formTextsPrintWhole();
    void marksFollowTheirTexts_data();
    void marksFollowTheirTexts();
    void valuesPrintInTheirObjects_data();
    void valuesPrintInTheirObjects();
    void memosPrintWholeBelowTheirHeadings_data();
    void memosPrintWholeBelowTheirHeadings();
    void combosPrintTheirText_data();
    void combosPrintTheirText();
    void wholeFormFits_data();
    void wholeFormFits();
    void datePartsBeforeTheirWords_data();
    void datePartsBeforeTheirWords();
    void printingAgainGivesTheSamePages_data();
    void printingAgainGivesTheSamePages();

private:
    // A new form of the row's kind, with no message shown.
    void NewForm(const QString &className);
    // "打印保存(&P)": only the submission message, then one preview of the kind's pages.
    void Print();
    // Looks up a named child of the current form. It returns null when there is no form or no such
    // child. Most callers wrap the result in QVERIFY2 with the name, so a missing widget fails
    // with its name.
    template <class T>
    T *Child(const QString &name) const
    {
        return m_form ? m_form->findChild<T *>(name) : nullptr;
    }
    void Tick(const QString &box);
    // The index must be below m_pages.size(). The expected tables name pages by their index in the
    // prepared report.
    const TfrPreparedPage &Page(int index) const { return m_pages.at(index); }

    // The form is created with this area as parent. Resetting the area in cleanup destroys the
    // form along with it.
    std::unique_ptr<QMdiArea> m_area;
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // A QPointer, so it reads null once the form has been deleted and Child and cleanup can test
    // it.
    QPointer<TEABaseForm> m_form;
    QString m_className;
    // Data file names present before the row. cleanup removes only files that are not in this set.
    QSet<QString> m_filesBefore;
    // Filled by the preview hook installed in initTestCase. These are the pages and copy count of
    // the last preview.
    QList<TfrPreparedPage> m_pages;
    // Counts previews since the last Print or init. Print requires exactly one.
    int m_previews = 0;
    int m_copies = 0;
};

void TestKindPrintout::initTestCase()
{
    InstallFontSubstitutions();
    // The hook takes the place of the preview. Each preview counts itself and copies the prepared
    // pages and default copies into the test object, where the tests read them after Print. The
    // lambda captures this, so cleanupTestCase must clear it.
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        ++m_previews;
        m_pages = report.PreparedPages();
        m_copies = report.DefaultCopies;
    });
}

void TestKindPrintout::cleanupTestCase()
{
    // Cleared so that no later report calls a lambda holding a pointer to this finished test
    // object.
    TfrReport::SetPreviewHook(nullptr);
}

void TestKindPrintout::init()
{
    // Snapshot taken before any form of the row exists, so that every file the row writes is later
    // seen as new.
    const QStringList files = DataFilesWritten();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_area = std::make_unique<QMdiArea>();
    // Every row lays its form out in the same 1024 by 768 area.
    m_area->resize(1024, 768);
    m_area->show();
    // Cleared so that a row never inspects pages or counts left by the previous row.
    m_pages.clear();
    m_previews = m_copies = 0;
}

void TestKindPrintout::cleanup()
{
    // Any prompt the prompter did not expect fails the row, with all of those prompts listed in
    // the message.
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    // Set before the area is destroyed, because destroying the area destroys the form too.
    if (m_form)
        m_form->SkipCloseQuery = true;
    // Order matters here: area, then FlushDeletes, then prompter. The check below expects that no
    // form of the kind is still current once the area and pending deletes are gone.
    m_area.reset();
    FlushDeletes();
    m_prompter.reset();
    if (!m_className.isEmpty())
        QVERIFY2(!Kind(m_className).current(), qPrintable(m_className));
    m_className.clear();
    // Removes only the data files written during this row. Files that existed before init stay.
    for (const QString &file : DataFilesWritten())
        if (!m_filesBefore.contains(file))
            QFile::remove(DataFileDir() + file);
}

void TestKindPrintout::NewForm(const QString &className)
{
    const TKindInfo &kind = Kind(className);
    // The kind's files must be present before create. This is done before m_className is set.
    RequireKindFiles(kind);
    m_className = className;
    // The form is parented to the MDI area, so cleanup's area reset owns its destruction.
    m_form = kind.create(m_area.get());
    QVERIFY(m_form);
    m_form->NewApplication();
    // A fresh form must raise no prompt at all. Any logged prompt fails the row with its text.
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
}

void TestKindPrintout::Print()
{
    // Clearing the prompter and zeroing the preview count means only this save's messages and
    // previews are counted.
    m_prompter->Clear();
    m_previews = 0;
    // The one call saves and prints. The preview hook records the pages it prepares.
    m_form->SaveAndPrint();
    // A data entry without its report object, or the reverse, would add a message.
    QCOMPARE(m_prompter->Messages.size(), 1);
    // The single message must be the success message for the written file; otherwise all messages
    // are shown.
    QVERIFY2(m_prompter->Messages.first().startsWith(U("已成功生成报盘文件:")),
             qPrintable(m_prompter->Messages.join(QLatin1Char('\n'))));
    QCOMPARE(m_previews, 1);
    // The page count must equal the kind's printedPages. This also rules out a second preview
    // overwriting the first.
    QCOMPARE(int(m_pages.size()), TableOf(m_className).printedPages);
    // No attachment page or other page of the template beyond the kind's own.
    const QStringList &names = TableOf(m_className).printout.pageNames;
    // Compares only the pages present in both lists. When pageNames is empty, the name checks are
    // skipped.
    for (int p = 0; p < names.size() && p < m_pages.size(); ++p)
        QCOMPARE(m_pages.at(p).templatePageName, names.at(p));
    // The loaded template must have exactly as many pages as there are expected names, so it holds
    // no extra page.
    if (!names.isEmpty())
        QCOMPARE(m_form->Report->Pages().Count(), int(names.size()));
}

void TestKindPrintout::Tick(const QString &name)
{
    // Focuses the box and presses Space as a user would, then requires it checked. A box that was
    // already checked would be unticked by Space and fail the row.
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, qPrintable(name));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked(), qPrintable(name));
}

// ---- The pages and the code ----

void TestKindPrintout::pagesCarryTheCode_data()
{
    QTest::addColumn<QString>("className");
    // Only kinds whose expected printout lists page names get a row here.
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).printout.pageNames.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindPrintout::pagesCarryTheCode()
{
    QFETCH(QString, className);
    const TKindPrintout &printout = TableOf(className).printout;
    NewForm(className);
    Print();
    // The copy count recorded by the preview hook must match the kind's expected copies.
    QCOMPARE(m_copies, ExpectOf(className).copies);
    const QString code = m_form->VerifyCodeEdit->text();
    // The code shown in the form must match the fixture's pattern before it is looked for on the
    // pages.
    QVERIFY2(kCodePattern.match(code).hasMatch(), qPrintable(code));
    // Print already compared the page count with printedPages, so this also requires pageNames to
    // have that same length.
    QCOMPARE(int(m_pages.size()), int(printout.pageNames.size()));
    for (int p = 0; p < m_pages.size(); ++p) {
        const TfrPreparedPage &page = Page(p);
        QCOMPARE(page.templatePageName, printout.pageNames.at(p));
        QCOMPARE(page.templatePageIndex, p);
        QVERIFY(page.portrait);
        // An expected paper size is compared exactly. Without one, each side must be within 1 of
        // 2100 by 2970: 2099 by 2971 passes, 2098 fails.
        if (printout.paper.isValid())
            QCOMPARE(QSize(page.paperWidth, page.paperHeight), printout.paper);
        else
            QVERIFY2(std::abs(page.paperWidth - 2100) <= 1 && std::abs(page.paperHeight - 2970) <= 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(page.paperWidth).arg(page.paperHeight)));

        // The code in its object, on this page only.
        const TfrPreparedItem *object = PrintedObject(page, CodeObject(p));
        QVERIFY2(object, qPrintable(CodeObject(p)));
        QCOMPARE(object->text, code);
        QVERIFY(!object->clipped);
        // Each page's code object must be absent from every other page, so VerifyCode1 appears
        // only on page 1.
        for (int q = 0; q < m_pages.size(); ++q)
            if (q != p)
                QVERIFY2(!PrintedObject(Page(q), CodeObject(p)), qPrintable(CodeObject(p)));

        // Its label ends just left of it on its line, at the foot of the page.
        const TfrPreparedItem *label = StaticText(page, kCodeLabel);
        QVERIFY(label);
        QVERIFY(OnOneLine(label->rect, object->rect));
        // LeftOnLine lists items nearest first, so the label must be the nearest item left of the
        // code.
        QCOMPARE(LeftOnLine(page, *object).value(0), label);
        QVERIFY(label->rect.right() <= object->rect.left());
        // The gap between the label's right edge and the code's left edge must be under 10 units.
        QVERIFY(object->rect.left() - label->rect.right() < 10);
        // The low two bits hold the horizontal alignment. The label must be right-aligned so its
        // text ends against the code.
        QCOMPARE(label->alignment & 3, int(frtaRight));
        if (printout.codeLabelSize > 0)
            QCOMPARE(label->fontSize, printout.codeLabelSize);
        // Every other item must start above the code. Lines are exempt only when the kind rules
        // below the code. Text items must also end by the label's top, with a tolerance of 0.5.
        for (const TfrPreparedItem &item : page.items) {
            if (&item == object || &item == label || (item.kind == TfrPreparedItem::Line && printout.ruleBelowCode))
                continue;
            QVERIFY2(item.rect.top() < object->rect.top(), qPrintable(item.objectName + U(" below the code")));
            if (item.kind == TfrPreparedItem::Text)
                QVERIFY2(item.rect.bottom() <= label->rect.top() + 0.5,
                         qPrintable(item.objectName + U(" beside the code")));
        }

        // A new form: nothing cut off or past the paper, no data object shows its own name.
        const QRectF paper = PaperOf(page);
        // Counts text items whose name starts with Memo. Any other text item that prints its own
        // object name, compared without case, fails as a placeholder on a new form.
        int texts = 0;
        for (const TfrPreparedItem &item : page.items) {
            QVERIFY2(!item.clipped, qPrintable(item.objectName));
            QVERIFY2(item.rect.left() >= 0 && item.rect.top() >= 0 && item.rect.right() <= paper.right()
                         && item.rect.bottom() <= paper.bottom(),
                     qPrintable(item.objectName));
            if (item.kind == TfrPreparedItem::Text && item.objectName.startsWith(QLatin1String("Memo")))
                ++texts;
            else if (item.kind == TfrPreparedItem::Text)
                QVERIFY2(item.text.compare(item.objectName, Qt::CaseInsensitive) != 0, qPrintable(item.objectName));
        }
        // Only the first four pages have expected counts, and a negative count skips the check.
        if (p < 4 && printout.staticTexts[p] >= 0)
            QCOMPARE(texts, printout.staticTexts[p]);
    }
    // A same-line pair needs overlapping vertical ranges. Otherwise the first object's bottom must
    // be at or above the second object's top.
    for (const TPrintedPair &pair : printout.pairs) {
        const TfrPreparedItem *first = PrintedObject(Page(pair.page), pair.first);
        const TfrPreparedItem *second = PrintedObject(Page(pair.page), pair.second);
        QVERIFY2(first && second, qPrintable(pair.first + U(", ") + pair.second));
        if (pair.sameLine)
            QVERIFY2(first->rect.top() < second->rect.bottom() && second->rect.top() < first->rect.bottom(),
                     qPrintable(pair.first + U(" beside ") + pair.second));
        else
            QVERIFY2(first->rect.bottom() <= second->rect.top(), qPrintable(pair.first + U(" above ") + pair.second));
    }
    // Every page is ruled; values of the cover stand on their fill-in rules.
    for (int p = 0; p < m_pages.size(); ++p) {
        // Counts every line. atEdge counts only vertical lines with zero width, positive height
        // and a left edge at or below 0.
        int rules = 0, atEdge = 0;
        for (const TfrPreparedItem &item : Page(p).items)
            if (item.kind == TfrPreparedItem::Line) {
                ++rules;
                atEdge += item.rect.width() == 0 && item.rect.left() <= 0 && item.rect.height() > 0;
            }
        // The rule count must be strictly greater than minRules. A minimum of 3 needs at least 4
        // lines.
        QVERIFY2(rules > printout.minRules, qPrintable(QString::number(p)));
        for (const auto &[page, count] : printout.rulesAtLeftEdge)
            if (page == p)
                QCOMPARE(atEdge, count);  // printed, not dropped
    }
    for (const auto &[page, name] : printout.underlined) {
        const TfrPreparedItem *value = PrintedObject(Page(page), name);
        QVERIFY2(value, qPrintable(name));
        bool underlined = false;
        for (const TfrPreparedItem &it : Page(page).items)
            if (it.kind == TfrPreparedItem::Line && it.rect.height() == 0 && it.rect.top() >= value->rect.bottom()
                && it.rect.top() - value->rect.bottom() < 8 && it.rect.left() < value->rect.left() + 10
                && it.rect.right() > value->rect.right() - 60)
                underlined = true;
        QVERIFY2(underlined, qPrintable(name));
    }
    // The data objects of an empty form print nothing.
    for (const auto &[page, name] : printout.blankOnNew) {
        const TfrPreparedItem *object = PrintedObject(Page(page), name);
        // Each listed object must still be printed, but with empty text.
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(object->text, QString());
    }
}

// The template alone: each data object shows its own name; a printed new form shows none of them
// (pagesCarryTheCode).
void TestKindPrintout::templateObjectsShowTheirNames_data()
{
    // A negative templateDataObjects opts a kind out; zero still makes a row.
    QTest::addColumn<QString>("className");
    for (const TKindInfo &kind : AllKinds())
        if (TableOf(kind.className).printout.templateDataObjects >= 0)
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindPrintout::templateObjectsShowTheirNames()
{
    QFETCH(QString, className);
    const TKindInfo &kind = Kind(className);
    RequireKindFiles(kind);
    // Prepared straight from the template with no form, so each data object keeps its design text.
    TfrReport report;
    report.LoadFromFile(kind.templateResource);
    report.PrepareReport();
    QCOMPARE(int(report.PreparedPages().size()), TableOf(className).printedPages);
    int objects = 0;
    // Counts non-Memo text items on all pages. Each must print exactly its own object name, the
    // opposite of the new-form check in pagesCarryTheCode.
    for (const TfrPreparedPage &page : report.PreparedPages())
        for (const TfrPreparedItem &item : page.items)
            if (item.kind == TfrPreparedItem::Text && !item.objectName.startsWith(QLatin1String("Memo"))) {
                ++objects;
                QCOMPARE(item.text, item.objectName);
            }
    QCOMPARE(objects, TableOf(className).printout.templateDataObjects);
}

// ---- The form's own texts ----

void TestKindPrintout::formTextsPrintWhole_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    for (const TKindInfo &kind : AllKinds()) {
        const QList<TPrintedText> &texts = TableOf(kind.className).printout.texts;
        // One row per expected text. The row name swaps each CRLF for "/" so that a multi-line
        // text gives a one-line row name.
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s: %s", qPrintable(kind.className),
                          qPrintable(QString(texts.at(i).text).replace(U("\r\n"), U("/"))))
                << kind.className << i;
    }
}

void TestKindPrintout::formTextsPrintWhole()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    const TPrintedText &t = TableOf(className).printout.texts.at(row);
    NewForm(className);
    Print();
    const TfrPreparedItem *text = StaticText(Page(t.page), t.text);
    QVERIFY2(text, "not once on its page");
    QVERIFY(!text->clipped);
    // An empty font, zero size, false bold or empty lines means that property is left unchecked.
    if (!t.font.isEmpty())
        QCOMPARE(text->fontName, t.font);
    // A positive size is compared exactly. A negative size asks for a font larger than its
    // magnitude, so -12 needs more than 12.
    if (t.size > 0)
        QCOMPARE(text->fontSize, t.size);
    else if (t.size < 0)
        QVERIFY(text->fontSize > -t.size);
    if (t.bold)
        QVERIFY(text->bold);
    if (!t.lines.isEmpty())
        QCOMPARE(text->lines, t.lines);
    // The text and the named object must overlap vertically. With rightOfObject, the object must
    // also be among the items LeftOnLine finds for the text.
    if (!t.sameLineAs.isEmpty()) {
        const TfrPreparedItem *object = PrintedObject(Page(t.page), t.sameLineAs);
        QVERIFY2(object, qPrintable(t.sameLineAs));
        QVERIFY(text->rect.top() < object->rect.bottom() && object->rect.top() < text->rect.bottom());
        if (t.rightOfObject)
            QVERIFY(LeftOnLine(Page(t.page), *text).contains(object));
    }
}

// ---- Marks ----

void TestKindPrintout::marksFollowTheirTexts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    for (const TKindInfo &kind : AllKinds()) {
        const QList<TMarkCase> &cases = TableOf(kind.className).printout.markCases;
        // One row per mark case of a kind, named by its tag.
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%s: %s", qPrintable(kind.className), qPrintable(cases.at(i).tag)) << kind.className << i;
    }
}

void TestKindPrintout::marksFollowTheirTexts()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    const TKindPrintout &printout = TableOf(className).printout;
    const TMarkCase &c = printout.markCases.at(row);
    NewForm(className);
    // Boxes are ticked and edits typed before Print, so every mark and value comes from a single
    // printout.
    for (const QString &box : c.ticked)
        Tick(box);
    for (auto it = c.typed.cbegin(); it != c.typed.cend(); ++it)
        TypeChinese(Child<QLineEdit>(it.key()), it.value());
    Print();

    QHash<QString, double> columnBottom;  // by column: the bottom of the last mark seen in it
    QHash<int, double> listedTop;  // by page: the top of the last mark standing first on its line
    // Every mark the kind lists is checked in each case. Boxes the case does not tick must print
    // the unticked mark.
    for (const TPrintedMark &m : printout.marks) {
        const TfrPreparedPage &page = Page(m.page);
        const TfrPreparedItem *mark = PrintedObject(page, m.box);
        QVERIFY2(mark, qPrintable(m.box));
        QCOMPARE(mark->text, c.ticked.contains(m.box) ? kTicked : kUnticked);
        QVERIFY2(!mark->clipped, qPrintable(m.box));
        // Each mark's object must print only on its own page.
        for (int q = 0; q < m_pages.size(); ++q)
            if (q != m.page)
                QVERIFY2(!PrintedObject(Page(q), m.box), qPrintable(m.box));
        if (m.textAfter) {
            // Right of the mark, on the line through its middle: its text, then its sign.
            QStringList after;
            const double middle = mark->rect.center().y();
            // Collects, in page item order, the texts whose vertical range contains the mark's
            // middle and that start right of the mark.
            for (const TfrPreparedItem &item : page.items)
                if (item.kind == TfrPreparedItem::Text && &item != mark && item.rect.top() < middle
                    && middle < item.rect.bottom() && item.rect.left() > mark->rect.right())
                    after << item.text;
            // Exactly two: first the label, which need only start with m.label, then the sign
            // exactly.
            QCOMPARE(after.size(), 2);
            QVERIFY2(after.at(0).startsWith(m.label), qPrintable(after.join(QLatin1Char('|'))));
            QCOMPARE(after.at(1), m.sign);
            // Marks with text after them must go down their page. Each top must exceed that of the
            // previous such mark, and the first is compared with -1.
            QVERIFY2(mark->rect.top() > listedTop.value(m.page, -1), qPrintable(m.box));
            listedTop.insert(m.page, mark->rect.top());
            // Marks with text after them skip every left-side check below.
            continue;
        }
        // Items on the mark's line to its left, nearest first, as used for labels and signs below.
        const QList<const TfrPreparedItem *> left = LeftOnLine(page, *mark);
        if (!m.label.isEmpty()) {
            const TfrPreparedItem *label = StaticText(page, m.label);
            QVERIFY2(label, qPrintable(m.label));
            QVERIFY2(!label->clipped, qPrintable(m.label));
            QVERIFY2(left.contains(label),
                     qPrintable(m.label + U(" is not on the line of ") + m.box + U(", left of it")));
            // The label must end no more than 0.5 past the mark's left edge.
            QVERIFY2(label->rect.right() <= mark->rect.left() + 0.5, qPrintable(m.label));
            if (!m.between.isEmpty()) {
                // The data object stands nearest the mark, apart from the sign, and left of the column.
                const TfrPreparedItem *nearest = nullptr;
                // The first left item that is not the sign is taken as nearest. It must be the
                // named between object, compared without case.
                for (const TfrPreparedItem *item : left)
                    if (!nearest && (m.sign.isEmpty() || item->text != m.sign))
                        nearest = item;
                QVERIFY2(nearest && nearest->objectName.compare(m.between, Qt::CaseInsensitive) == 0,
                         qPrintable(m.box));
                if (!m.column.isEmpty())
                    QVERIFY2(nearest->rect.right() < StaticText(page, m.column)->rect.left(), qPrintable(m.between));
            }
            // Between the text and its mark only the sign, or the data object the mark allows.
            for (const TfrPreparedItem *between : left) {
                // Walks outward from the mark and stops at the label. Anything met before it must
                // be the sign or the between object.
                if (between == label)
                    break;
                QVERIFY2(
                    (!m.sign.isEmpty() && between->text == m.sign)
                        || (!m.between.isEmpty() && between->objectName.compare(m.between, Qt::CaseInsensitive) == 0),
                    qPrintable(between->objectName + U(" between ") + m.label + U(" and its mark")));
            }
        }
        if (!m.sign.isEmpty()) {
            const TfrPreparedItem *sign = nullptr;
            int signs = 0;
            // Exactly one item left of the mark must carry the sign text, and it must end at or
            // before the mark's left edge.
            for (const TfrPreparedItem *item : left)
                if (item->text == m.sign) {
                    sign = item;
                    ++signs;
                }
            QVERIFY2(signs == 1, qPrintable(m.box + U(": ") + QString::number(signs) + U(" signs ") + m.sign));
            QVERIFY(sign->rect.right() <= mark->rect.left());
            if (m.ruled) {
                // The sign's column is ruled off on both sides, up to the mark.
                const TfrPreparedItem *label = m.label.isEmpty() ? nullptr : StaticText(page, m.label);
                int rulesLeft = 0, rulesBetween = 0;
                for (const TfrPreparedItem &line : page.items) {
                    // Only vertical lines that span the sign's whole height count.
                    if (line.kind != TfrPreparedItem::Line || line.rect.width() != 0)
                        continue;
                    if (line.rect.top() > sign->rect.top() || line.rect.bottom() < sign->rect.bottom())
                        continue;
                    const double x = line.rect.left();
                    // A left rule lies at or before the sign's left edge, and right of the label's
                    // left edge when there is a label. A rule between lies from the sign's right
                    // edge to the mark's left edge.
                    if (x <= sign->rect.left() && (!label || x > label->rect.left()))
                        ++rulesLeft;
                    if (x >= sign->rect.right() && x <= mark->rect.left())
                        ++rulesBetween;
                }
                // Exactly one rule on each side; a doubled rule fails as surely as a missing one.
                QCOMPARE(rulesLeft, 1);
                QCOMPARE(rulesBetween, 1);
            }
        }
        // This block uses m.label too. The row text's vertical span must enclose the label,
        // allowing 0.5 below.
        if (!m.row.isEmpty()) {
            const TfrPreparedItem *rowText = StaticText(page, m.row);
            const TfrPreparedItem *label = StaticText(page, m.label);
            QVERIFY2(rowText && label, qPrintable(m.row));
            QVERIFY2(rowText->rect.top() <= label->rect.top() && label->rect.bottom() <= rowText->rect.bottom() + 0.5,
                     qPrintable(m.label));
        }
        if (!m.column.isEmpty()) {
            // Under the column's heading, below the mark listed before it in that column.
            const TfrPreparedItem *heading = StaticText(page, m.column);
            QVERIFY2(heading, qPrintable(m.column));
            QVERIFY(!heading->clipped);
            QVERIFY2(mark->rect.top() >= heading->rect.bottom() - 0.5, qPrintable(m.box));
            QVERIFY2(mark->rect.left() >= heading->rect.left() && mark->rect.right() <= heading->rect.right() + 10,
                     qPrintable(m.box));
            // The first mark in a column is compared with the heading's bottom, later ones with
            // the previous mark's bottom. With the heading bottom at 120, the first mark may start
            // at 119.5; if it ends at 135, the next must start at 134.5 or lower down.
            const double previousBottom = columnBottom.value(m.column, heading->rect.bottom());
            QVERIFY2(mark->rect.top() >= previousBottom - 0.5, qPrintable(m.box));
            columnBottom.insert(m.column, mark->rect.bottom());
        }
    }
    for (const TPrintedSign &s : printout.signs) {
        // Collects every text item on the page whose text is exactly the sign.
        const QList<const TfrPreparedItem *> signs = [&] {
            QList<const TfrPreparedItem *> found;
            for (const TfrPreparedItem &item : Page(s.page).items)
                if (item.kind == TfrPreparedItem::Text && item.text == s.text)
                    found << &item;
            return found;
        }();
        // The sign must appear exactly count times on its page, each at the expected size when a
        // size is given.
        QCOMPARE(int(signs.size()), s.count);
        if (s.size > 0)
            for (const TfrPreparedItem *sign : signs)
                QCOMPARE(sign->fontSize, s.size);
    }
    for (auto it = c.typed.cbegin(); it != c.typed.cend(); ++it) {
        const TfrPreparedItem *object = nullptr;
        // Uses the first page that has the typed object.
        for (const TfrPreparedPage &page : std::as_const(m_pages))
            if (!object)
                object = PrintedObject(page, it.key());
        QVERIFY2(object, qPrintable(it.key()));
        QCOMPARE(object->text, it.value());
        QVERIFY2(!object->clipped, qPrintable(it.key()));
        // A typed value prints as one line; an empty value prints no line.
        QCOMPARE(int(object->lines.size()), it.value().isEmpty() ? 0 : 1);
    }
}

// ---- Typed values ----

void TestKindPrintout::valuesPrintInTheirObjects_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    for (const TKindInfo &kind : AllKinds()) {
        const QList<TPrintedValue> &values = TableOf(kind.className).printout.values;
        // One row per typed value of a kind, named by its tag.
        for (int i = 0; i < values.size(); ++i)
            QTest::addRow("%s: %s", qPrintable(kind.className), qPrintable(values.at(i).tag)) << kind.className << i;
    }
}

void TestKindPrintout::valuesPrintInTheirObjects()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    const TPrintedValue &v = TableOf(className).printout.values.at(row);
    NewForm(className);
    // The box is ticked before typing, for values whose edit needs it.
    if (!v.tick.isEmpty())
        Tick(v.tick);
    TypeChinese(Child<QLineEdit>(v.edit), v.value);
    Print();
    const TfrPreparedPage &page = Page(v.page);
    const TfrPreparedItem *object = PrintedObject(page, v.edit);
    QVERIFY2(object, qPrintable(v.edit));
    // The value's object must print only on its own page.
    for (int q = 0; q < m_pages.size(); ++q)
        if (q != v.page)
            QVERIFY2(!PrintedObject(Page(q), v.edit), qPrintable(v.edit));
    if (v.oneLine) {
        // A value too long for its box prints as much of its one line as the box holds.
        QVERIFY(!object->wordWrap);
        QCOMPARE(object->lines.size(), 1);
        QVERIFY(v.value.startsWith(object->lines.first()));
        // Clipped exactly when the printed line falls short of the value. The printed line plus
        // lost must give the value back: "ABCDEFG" printed as "ABCD" with lost "EFG" passes and is
        // clipped.
        QCOMPARE(object->clipped, object->lines.first() != v.value);
        QCOMPARE(object->lines.first() + object->lost, v.value);
    } else {
        QCOMPARE(object->text, v.value);
        QVERIFY2(!object->clipped, qPrintable(object->lines.join(QLatin1Char('|'))));
    }
    // Each other object that repeats the value must print it whole, unclipped.
    for (const auto &[otherPage, name] : v.alsoIn) {
        const TfrPreparedItem *also = PrintedObject(Page(otherPage), name);
        QVERIFY2(also, qPrintable(name));
        QCOMPARE(also->text, v.value);
        QVERIFY2(!also->clipped, qPrintable(name));
    }
    if (!v.label.isEmpty()) {
        // The label is the nearest text left of the value on its line.
        const QList<const TfrPreparedItem *> left = LeftOnLine(page, *object);
        QVERIFY2(!left.isEmpty(), "nothing left of the value");
        const TfrPreparedItem *label = left.first();
        QCOMPARE(label->text, v.label);
        // The label must end no more than 1 unit past the value's left edge.
        QVERIFY(label->rect.right() <= object->rect.left() + 1);
    }
}

// ---- Memos ----

void TestKindPrintout::memosPrintWholeBelowTheirHeadings_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    for (const TKindInfo &kind : AllKinds()) {
        const QList<TMemoCase> &cases = TableOf(kind.className).printout.memoCases;
        // One row per memo case of a kind, named by its tag.
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%s: %s", qPrintable(kind.className), qPrintable(cases.at(i).tag)) << kind.className << i;
    }
}

void TestKindPrintout::memosPrintWholeBelowTheirHeadings()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    const TKindPrintout &printout = TableOf(className).printout;
    const TMemoCase &c = printout.memoCases.at(row);
    NewForm(className);
    // Each listed plain text edit is typed line by line before printing.
    for (auto it = c.texts.cbegin(); it != c.texts.cend(); ++it)
        TypeChineseLines(Child<QPlainTextEdit>(it.key()), it.value());
    Print();
    for (const TPrintedMemo &m : printout.memos) {
        // Memos the case does not type are expected to print empty, since a missing key gives an
        // empty string.
        const QString typed = c.texts.value(m.memo);
        const TfrPreparedPage &page = Page(m.page);
        const TfrPreparedItem *object = PrintedObject(page, m.memo);
        QVERIFY2(object, qPrintable(m.memo));
        // Each memo's object must print only on its own page.
        for (int q = 0; q < m_pages.size(); ++q)
            if (q != m.page)
                QVERIFY2(!PrintedObject(Page(q), m.memo), qPrintable(m.memo));
        // Each typed newline must print as CRLF in the object's text.
        QCOMPARE(object->text, QString(typed).replace(QLatin1Char('\n'), U("\r\n")));
        QVERIFY2(!object->clipped, qPrintable(m.memo + U(" cut off")));
        // The printed lines, joined, must equal the typed text with newlines removed. Spaces are
        // ignored on both sides, so a break that falls at a space still passes.
        QCOMPARE(object->lines.join(QString()).remove(QLatin1Char(' ')),
                 QString(typed).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
        // Each typed line starts a printed line, an empty one as an empty line.
        for (const QString &line : typed.split(QLatin1Char('\n'))) {
            bool starts = false;
            for (const QString &printed : object->lines)
                starts
                    = starts || (line.isEmpty() ? printed.isEmpty() : !printed.isEmpty() && line.startsWith(printed));
            // An empty memo skips the line-start check.
            QVERIFY2(typed.isEmpty() || starts, qPrintable(m.memo + U(": ") + line));
        }
        QCOMPARE(object->alignment & (frtaMiddle | frtaDown | 3), int(frtaLeft));  // from the top left of its box
        // For memos named in exactLines, the printed lines must equal the typed lines one for one,
        // with no wrapping.
        if (c.exactLines.contains(m.memo))
            QCOMPARE(object->lines, typed.split(QLatin1Char('\n')));
        if (!m.heading.isEmpty()) {
            const TfrPreparedItem *heading = StaticText(page, m.heading);
            QVERIFY2(heading, qPrintable(m.heading));
            // The memo must start at or below its heading's bottom, allowing 0.5.
            QVERIFY(object->rect.top() >= heading->rect.bottom() - 0.5);
            if (m.boldHeading)
                QVERIFY(heading->bold);
        }
        if (!m.above.isEmpty()) {
            const TfrPreparedItem *below = StaticText(page, m.above);
            QVERIFY2(below, qPrintable(m.above));
            // The memo must end at or above the top of the text named as below it, allowing 0.5.
            QVERIFY(object->rect.bottom() <= below->rect.top() + 0.5);
        }
        // Both minimums are strict: a minHeight of 40 needs a height above 40.
        QVERIFY(object->rect.height() > m.minHeight);
        QVERIFY(object->rect.width() > m.minWidth);
    }
}

// ---- Combo boxes ----

void TestKindPrintout::combosPrintTheirText_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    for (const TKindInfo &kind : AllKinds()) {
        const QList<TComboCase> &cases = TableOf(kind.className).printout.comboCases;
        // One row per combo case of a kind, named by its tag.
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%s: %s", qPrintable(kind.className), qPrintable(cases.at(i).tag)) << kind.className << i;
    }
}

void TestKindPrintout::combosPrintTheirText()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    const TKindPrintout &printout = TableOf(className).printout;
    const TComboCase &c = printout.comboCases.at(row);
    NewForm(className);
    QStringList expected;
    // Every listed combo gets the case's treatment: a non-negative entry picks that index,
    // otherwise the typed text plus the combo's name goes into its line edit. Each combo's current
    // text is recorded before Print.
    for (const QString &name : printout.combos) {
        auto *combo = Child<QComboBox>(name);
        QVERIFY2(combo, qPrintable(name));
        // Needs more than one entry, so that printing the list instead of the one text would be
        // caught.
        QVERIFY(combo->count() > 1);
        if (c.entry >= 0)
            combo->setCurrentIndex(c.entry);
        else if (!c.typed.isEmpty())
            TypeChinese(combo->lineEdit(), c.typed + name);
        expected << combo->currentText();
    }
    Print();
    for (int i = 0; i < printout.combos.size(); ++i) {
        // All combos are looked for on page 0.
        const TfrPreparedItem *object = PrintedObject(Page(0), printout.combos.at(i));
        QVERIFY2(object, qPrintable(printout.combos.at(i)));
        QCOMPARE(object->text, expected.at(i));  // the one text, never the list
        QVERIFY(object->lines.size() <= 1);
        QVERIFY(!object->clipped);
    }
}

// ---- A whole form ----

void TestKindPrintout::wholeFormFits_data()
{
    QTest::addColumn<QString>("className");
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).printout.fullForm.values.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindPrintout::wholeFormFits()
{
    QFETCH(QString, className);
    const TFullForm &full = TableOf(className).printout.fullForm;
    NewForm(className);
    // The full form is filled directly, with setText, setCurrentIndex and setPlainText, rather
    // than by typing.
    for (const QString &box : full.ticked)
        Tick(box);
    for (const TPrintedValue &v : full.values) {
        auto *edit = Child<QLineEdit>(v.edit);
        QVERIFY2(edit, qPrintable(v.edit));
        edit->setText(v.value);
    }
    for (auto it = full.comboEntries.cbegin(); it != full.comboEntries.cend(); ++it)
        Child<QComboBox>(it.key())->setCurrentIndex(it.value());
    for (auto it = full.memos.cbegin(); it != full.memos.cend(); ++it)
        Child<QPlainTextEdit>(it.key())->setPlainText(it.value());
    Print();
    // Every value must print exactly as it was set.
    for (const TPrintedValue &v : full.values) {
        const TfrPreparedItem *object = PrintedObject(Page(v.page), v.edit);
        QVERIFY2(object, qPrintable(v.edit));
        QCOMPARE(object->text, v.value);
    }
    // On a filled form, no item on any page may be clipped. The message numbers pages from 1.
    for (int page = 0; page < m_pages.size(); ++page)
        for (const TfrPreparedItem &item : Page(page).items) {
            QVERIFY2(!item.clipped,
                     qPrintable(QStringLiteral("%1 on page %2: %3").arg(item.objectName).arg(page + 1).arg(item.text)));
            // Nothing prints its design placeholder.
            QVERIFY2(item.text.compare(item.objectName, Qt::CaseInsensitive) != 0, qPrintable(item.objectName));
        }
}

// ---- A date in parts ----

void TestKindPrintout::datePartsBeforeTheirWords_data()
{
    QTest::addColumn<QString>("className");
    // Only kinds with date parts get a row here.
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).printout.date.parts.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindPrintout::datePartsBeforeTheirWords()
{
    QFETCH(QString, className);
    const TPrintedDate &date = TableOf(className).printout.date;
    NewForm(className);
    for (const auto &[edit, text] : date.parts)
        TypeChinese(Child<QLineEdit>(edit), text);
    Print();
    const TfrPreparedItem *words = StaticText(Page(date.page), date.words);
    QVERIFY(words);
    // Starts at 0, so each part in list order must start at or right of the previous part's right
    // edge.
    double previousRight = 0;
    for (const auto &[edit, text] : date.parts) {
        const TfrPreparedItem *part = PrintedObject(Page(date.page), edit);
        QVERIFY2(part, qPrintable(edit));
        QCOMPARE(part->text, text);
        // Each part is right-aligned, so its digits end against the next word.
        QCOMPARE(part->alignment & 3, int(frtaRight));
        QVERIFY(!part->clipped);
        // On the line of the words, in order.
        QVERIFY(part->rect.top() <= words->rect.center().y() && words->rect.center().y() <= part->rect.bottom());
        QVERIFY(part->rect.left() >= previousRight);
        previousRight = part->rect.right();
    }
    // The year ends where the words begin.
    QVERIFY(PrintedObject(Page(date.page), date.parts.first().first)->rect.right() <= words->rect.left() + 1);
}

// ---- Printing again ----

void TestKindPrintout::printingAgainGivesTheSamePages_data()
{
    QTest::addColumn<QString>("className");
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).printout.reprint.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindPrintout::printingAgainGivesTheSamePages()
{
    QFETCH(QString, className);
    const QList<TPrintedValue> &values = TableOf(className).printout.reprint;
    // Exactly two values: the first is typed and printed, then the second's edit is cleared,
    // retyped and printed again.
    QCOMPARE(values.size(), 2);
    NewForm(className);
    TypeChinese(Child<QLineEdit>(values.first().edit), values.first().value);
    Print();
    // A copy of the first printout's pages, kept for comparison with the second.
    const QList<TfrPreparedPage> first = m_pages;
    const TPrintedValue &again = values.last();
    Child<QLineEdit>(again.edit)->clear();
    TypeChinese(Child<QLineEdit>(again.edit), again.value);
    Print();
    // The second printout must have the same number of pages and the same number of items on each
    // page as the first.
    QCOMPARE(m_pages.size(), first.size());
    for (int p = 0; p < m_pages.size(); ++p)
        QCOMPARE(m_pages.at(p).items.size(), first.at(p).items.size());
    // The retyped value must print in its object and in each copy listed in alsoIn.
    QCOMPARE(PrintedObject(Page(again.page), again.edit)->text, again.value);
    for (const auto &[page, name] : again.alsoIn)
        QCOMPARE(PrintedObject(Page(page), name)->text, again.value);
}

// QTEST_MAIN supplies main with an application object for the widgets, and runs every slot with
// its rows.
QTEST_MAIN(TestKindPrintout)
#include "tst_kind_printout.moc"
