// The printed clinical trial plan application, as print preparation leaves it for the preview:
// four pages with the same data check code on each; the cover with the product, applicant and
// clinical unit of fields 5, 1 and 15 on their fill-in rules; a mark for every materials box with
// its "+" or "±" in every case; the date parts before 年, 月 and 日; the notes with their ASCII
// quotation marks; the memos' lines; and every static text within its box.

#include "ConfigedBase.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "YPZCSQ_JK.h"
#include "frReport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QtTest>

#include <memory>

#include "KindFixture.h"

using kindfixture::U;

namespace {

// Delivers the text as a finished input-method composition; sendEvent is synchronous, so the
// control holds the text when the call returns.
void Commit(QWidget *w, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(w, &event);
}

// Returns the first prepared item whose object name matches regardless of case, or nullptr if none
// does. This lets the tests name printed objects in lower case, such as "edit5" for the field
// Edit5.
const TfrPreparedItem *Item(const TfrPreparedPage &page, const QString &name)
{
    for (const TfrPreparedItem &it : page.items)
        if (it.objectName.compare(name, Qt::CaseInsensitive) == 0)
            return &it;
    return nullptr;
}

// The text items of a page that share a printed line with the given box.
QStringList TextsOnRowOf(const TfrPreparedPage &page, const TfrPreparedItem &box)
{
    // A text counts when its top lies above the box's vertical centre and its bottom below it, and
    // it starts right of the box's right edge. For a box from y 100 to 110 (middle 105), a text
    // from 102 to 112 counts. Results keep the page's item order, not left-to-right order.
    QStringList texts;
    const double middle = box.rect.center().y();
    for (const TfrPreparedItem &it : page.items)
        if (it.kind == TfrPreparedItem::Text && &it != &box && it.rect.top() < middle && middle < it.rect.bottom()
            && it.rect.left() > box.rect.right())
            texts << it.text;
    return texts;
}

// One row of the materials list. box is the number in the check box and printed object name
// edit<box>. item is a prefix of the printed item text. mark is the exact text printed after it.
struct Material {
    int box;
    const char *item;
    const char *mark;
};

// The materials as printed: the item text and whether it must be submitted (+) or as needed (±).
const Material kMaterials[] = {
    {21, "1.产品注册标准", "+"},
    {22, "2.产品试产检测报告", "±"},
    {23, "3.评估本产品安全性、有效性的文献综述（附有关国内外文献资料）", "+"},
    {24, "4.实验室试验报告/动物试验报告", "±"},
    {25, "5.医疗器械产品临床试验方案（一式二份）", "+"},
    {26, "6.产品说明（包括每个重要组份及各自的成分和特性说明；工作原理；在试验", "+"},
    {27, "7.制造信息（包括制造过程；制造工艺；包装；储存；安装）", "+"},
    {28, "8.临床试验机构申请表", "+"},
    {29, "9.临床试验人员信息表", "+"},
    {30, "10.病人知情通知书（与患者直接接触的产品）", "+"},
};

}  // namespace

// Each test starts with a fresh form in its own MDI area, created in init. A static preview hook
// set in initTestCase copies every prepared report into m_pages, so after Print the tests read the
// four pages from there instead of any window.
class TestYpzcsqJkPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fourPagesEachWithTheCode();
    void coverCarriesProductApplicantAndUnit_data();
    void coverCarriesProductApplicantAndUnit();
    void materialsMarks_data();
    void materialsMarks();
    void datePartsBeforeTheirWords();
    void notesKeepTheirQuotationMarks();
    void memosAndFieldsPrintTheirTexts();
    void rulesDrawn();
    void staticTextsFitTheirBoxes();
    void printingAgainGivesTheSameFourPages();

private:
    void NewForm();
    void Print();
    // Searches the form's descendants by exact object name.
    QLineEdit *Edit(const QString &name) const { return m_form->findChild<QLineEdit *>(name); }
    // Valid for indexes 0 to 3 once Print has checked that there are four pages.
    const TfrPreparedPage &Page(int index) const { return m_pages.at(index); }

    // The form is created inside this area, so resetting it destroys the form too.
    std::unique_ptr<QMdiArea> m_area;
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // Becomes null by itself when the form is destroyed, which cleanup relies on.
    QPointer<TFrmYPZCSQ_JK> m_form;
    // The pages of the most recent preview only; each print replaces them.
    QList<TfrPreparedPage> m_pages;
    // Counts previews so Print can tell that exactly one more happened.
    int m_previews = 0;
    // Data files that existed before the test; cleanup deletes only files not in this set.
    QSet<QString> m_filesBefore;
};

void TestYpzcsqJkPrintout::initTestCase()
{
    InstallFontSubstitutions();
    // The hook is static and captures this, so it is set once for the whole run and removed in
    // cleanupTestCase.
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        ++m_previews;
        m_pages = report.PreparedPages();
    });
}

void TestYpzcsqJkPrintout::cleanupTestCase()
{
    // Clearing the hook stops later reports from calling into this test object after it is gone.
    TfrReport::SetPreviewHook(nullptr);
}

void TestYpzcsqJkPrintout::init()
{
    // Taken before the form exists, so any file the test writes shows up as new in cleanup.
    const QStringList files = kindfixture::DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    // The prompter must exist before NewForm, which checks that its log stayed empty.
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    m_area->show();
    // Counters are reset per test, because the hook outlives each test.
    m_previews = 0;
    m_pages.clear();
    NewForm();
}

void TestYpzcsqJkPrintout::cleanup()
{
    // Fails the test when the form raised a prompt that no script expected, listing every such
    // prompt.
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    // Lets the form close without asking about unsaved work.
    if (m_form)
        m_form->SkipCloseQuery = true;
    // The area, and the form with it, goes before the prompter, so the form closes while the
    // prompter still exists.
    m_area.reset();
    m_prompter.reset();
    // The form's global pointer must be cleared once the form is destroyed.
    QVERIFY(!FrmYPZCSQ_JK);
    // Deletes only the data files this test created.
    for (const QString &file : kindfixture::DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

void TestYpzcsqJkPrintout::NewForm()
{
    const TKindInfo &kind = kindfixture::Kind(QStringLiteral("TFrmYPZCSQ_JK"));
    // Assumes the registered kind creates a TFrmYPZCSQ_JK, so the cast is unchecked.
    m_form = static_cast<TFrmYPZCSQ_JK *>(kind.create(m_area.get()));
    QVERIFY(m_form);
    m_form->NewApplication();
    // Starting a new application shows no prompt at all.
    QVERIFY(m_prompter->Log.isEmpty());
}

// Save and print: the data file is written, then the pages are prepared for the preview. Only
// the message naming the data file is shown: every data entry finds its report object.
void TestYpzcsqJkPrintout::Print()
{
    // Clears earlier prompts, so Messages holds only what this print shows.
    m_prompter->Clear();
    const int before = m_previews;
    m_form->SaveAndPrint();
    // Exactly one preview per print.
    QCOMPARE(m_previews, before + 1);
    QCOMPARE(m_prompter->Messages.size(), 1);
    QVERIFY2(m_prompter->Messages.first().startsWith(U("已成功生成报盘文件:")), qPrintable(m_prompter->Messages.first()));
    QCOMPARE(m_pages.size(), 4);
}

void TestYpzcsqJkPrintout::fourPagesEachWithTheCode()
{
    Print();
    // The code is read after printing, so it is the one the pages were prepared with.
    const QString code = Edit(U("VerifyCode"))->text();
    QCOMPARE(code.size(), 8);
    // The first template page has no name, and the names do not follow the page order.
    const QStringList names = {QString(), U("Page4"), U("Page1"), U("Page2")};
    const QStringList codeObjects = {U("VerifyCode"), U("VerifyCode1"), U("VerifyCode2"), U("VerifyCode3")};
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(Page(p).templatePageName, names[p]);
        QCOMPARE(Page(p).templatePageIndex, p);
        QVERIFY(Page(p).portrait);
        const TfrPreparedItem *item = Item(Page(p), codeObjects[p]);
        QVERIFY2(item, qPrintable(codeObjects[p]));
        QCOMPARE(item->text, code);
        // Its label on the same line, ending before it.
        bool labelled = false;
        // A label counts when it ends at or before the code's left edge and its centre is less
        // than one code height away vertically. With a code 20 high centred at y 300, a label
        // centred at 310 counts.
        for (const TfrPreparedItem &it : Page(p).items)
            if (it.text == U("  数据核对码：") && it.rect.right() <= item->rect.left()
                && std::abs(it.rect.center().y() - item->rect.center().y()) < item->rect.height())
                labelled = true;
        QVERIFY2(labelled, qPrintable(codeObjects[p]));
        // No other page prints a code object.
        for (int q = 0; q < 4; ++q)
            if (q != p)
                QVERIFY(!Item(Page(q), codeObjects[p]));
    }
}

void TestYpzcsqJkPrintout::coverCarriesProductApplicantAndUnit_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("applicant");
    QTest::addColumn<QString>("unit");
    const QString product = U("一次性使用血液透析器");
    const QString applicant = U("上海某某医疗器械有限公司");
    const QString unit = U("复旦大学附属中山医院");
    QTest::newRow("all three") << product << applicant << unit;
    QTest::newRow("no product name") << QString() << applicant << unit;
    QTest::newRow("no applicant") << product << QString() << unit;
    QTest::newRow("no clinical unit") << product << applicant << QString();
    QTest::newRow("none") << QString() << QString() << QString();
}

void TestYpzcsqJkPrintout::coverCarriesProductApplicantAndUnit()
{
    QFETCH(QString, product);
    QFETCH(QString, applicant);
    QFETCH(QString, unit);
    // Committing an empty string leaves the field empty, which is how the empty rows are made.
    Commit(Edit(U("Edit5")), product);
    Commit(Edit(U("Edit1")), applicant);
    Commit(Edit(U("Edit15")), unit);
    Print();
    // On the cover, and the same texts as fields 5, 1 and 15 of the application table; an empty
    // field prints an empty line and nothing fails.
    for (auto [cover, field, text] : {std::tuple{"scpmc", "edit5", product}, std::tuple{"ssqdw", "edit1", applicant},
                                      std::tuple{"slcdw", "edit15", unit}}) {
        const TfrPreparedItem *onCover = Item(Page(0), U(cover));
        const TfrPreparedItem *inTable = Item(Page(1), U(field));
        QVERIFY2(onCover && inTable, cover);
        QCOMPARE(onCover->text, text);
        QCOMPARE(inTable->text, text);
        // The value must fit its cover box.
        QVERIFY(!onCover->clipped);
    }
    // Memo1 on the cover prints a fixed title, whatever is filled in.
    QCOMPARE(Item(Page(0), U("Memo1"))->text, U("医疗器械产品临床试验方案"));
}

void TestYpzcsqJkPrintout::materialsMarks_data()
{
    // The box numbers to tick, from 21 to 30.
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("none ticked") << QList<int>{};
    QTest::newRow("all ticked") << QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    QTest::newRow("those that must be submitted") << QList<int>{21, 23, 25, 26, 27, 28, 29, 30};
    QTest::newRow("the second and the last") << QList<int>{22, 30};
}

void TestYpzcsqJkPrintout::materialsMarks()
{
    QFETCH(QList<int>, ticked);
    // Space toggles the check box from the keyboard, and each listed box is pressed once.
    for (int n : ticked)
        QTest::keyClick(m_form->findChild<QCheckBox *>(QStringLiteral("edit%1").arg(n)), Qt::Key_Space);
    Print();
    double previousTop = -1;
    for (const Material &m : kMaterials) {
        // The boxes print on the second page as edit21 to edit30.
        const TfrPreparedItem *box = Item(Page(1), QStringLiteral("edit%1").arg(m.box));
        QVERIFY(box);
        // A ticked box prints ■ and an unticked one prints □.
        QCOMPARE(box->text, ticked.contains(m.box) ? U("■") : U("□"));
        QVERIFY(box->rect.top() > previousTop);  // in list order, top to bottom
        previousTop = box->rect.top();
        // The item and its mark follow the box on its row, whatever the box shows.
        const QStringList row = TextsOnRowOf(Page(1), *box);
        // Exactly two texts lie to the right of each box, the item first and then its mark.
        QCOMPARE(row.size(), 2);
        QVERIFY2(row[0].startsWith(U(m.item)), qPrintable(row.join(QLatin1Char('|'))));
        QCOMPARE(row[1], U(m.mark));
    }
}

void TestYpzcsqJkPrintout::datePartsBeforeTheirWords()
{
    Commit(Edit(U("Edit75")), U("2024"));
    Commit(Edit(U("Edit76")), U("12"));
    Commit(Edit(U("Edit77")), U("31"));
    Print();
    const TfrPreparedItem *words = nullptr;
    // The last item printing the date words exactly is used.
    for (const TfrPreparedItem &it : Page(0).items)
        if (it.text == U(" 年      月       日"))
            words = &it;
    QVERIFY(words);
    double previousRight = 0;
    // Year, month and day are checked in that order, left to right.
    for (auto [name, text] : {std::pair{"edit75", "2024"}, std::pair{"edit76", "12"}, std::pair{"edit77", "31"}}) {
        const TfrPreparedItem *part = Item(Page(0), U(name));
        QVERIFY2(part, name);
        QCOMPARE(part->text, U(text));
        // The low two bits of the alignment hold the horizontal alignment, so each part must be
        // right-aligned.
        QCOMPARE(part->alignment & 3, int(frtaRight));
        QVERIFY(!part->clipped);
        // On the line of 年, 月 and 日, in that order.
        QVERIFY(part->rect.top() <= words->rect.center().y() && words->rect.center().y() <= part->rect.bottom());
        // Each part starts at or right of where the previous one ended, starting from 0 for the
        // year.
        QVERIFY(part->rect.left() >= previousRight);
        previousRight = part->rect.right();
    }
    // The year ends where the words begin.
    QVERIFY(Item(Page(0), U("edit75"))->rect.right() <= words->rect.left() + 1);
}

void TestYpzcsqJkPrintout::notesKeepTheirQuotationMarks()
{
    Print();
    QString note2, note4;
    // The notes print on the second page; the last text with each prefix wins.
    for (const TfrPreparedItem &it : Page(1).items) {
        if (it.text.startsWith(U("2.表中")))
            note2 = it.text;
        if (it.text.startsWith(U("4.III类产品")))
            note4 = it.text;
    }
    // The quotation marks are ASCII double quotes, not full-width ones.
    QCOMPARE(note2, U("2.表中\"+\"符号表示必须提交的资料，\"±\"符号表示根据实际情况和审查需要而提交的资料。"));
    QCOMPARE(note4, U("4.III类产品申请\"可供临床试验用证明\"，需提交第1、2、3、6、7、8、9项资料。"));
}

void TestYpzcsqJkPrintout::memosAndFieldsPrintTheirTexts()
{
    auto *memo = m_form->findChild<QPlainTextEdit *>(U("Edit46"));
    // Focus goes to the memo before the Return key is sent to it.
    memo->setFocus();
    Commit(memo, U("急诊科二十四小时值班"));
    // Return between the two commits makes them two lines of the memo.
    QTest::keyClick(memo, Qt::Key_Return);
    Commit(memo, U("配备除颤仪 [2台]"));
    Commit(Edit(U("Edit31")), U("心电监护仪"));
    Commit(Edit(U("Edit74")), U("心血管内科"));
    auto *box = m_form->findChild<QCheckBox *>(U("edit21"));
    QTest::keyClick(box, Qt::Key_Space);
    Print();
    const TfrPreparedItem *m = Item(Page(2), U("edit46"));
    QVERIFY(m);
    // The memo prints as separate lines in lines, not as a single text.
    QCOMPARE(m->lines, QStringList({U("急诊科二十四小时值班"), U("配备除颤仪 [2台]")}));
    // A memo left untouched prints empty.
    QCOMPARE(Item(Page(2), U("edit47"))->text, QString());
    QCOMPARE(Item(Page(2), U("edit31"))->text, U("心电监护仪"));
    QCOMPARE(Item(Page(3), U("edit74"))->text, U("心血管内科"));
    QCOMPARE(Item(Page(3), U("edit58"))->text, QString());
    // The box ticked before printing shows as filled.
    QCOMPARE(Item(Page(1), U("edit21"))->text, U("■"));
}

void TestYpzcsqJkPrintout::rulesDrawn()
{
    Print();
    // Each value of the cover stands on its own fill-in rule.
    for (const char *name : {"scpmc", "ssqdw", "slcdw", "edit75"}) {
        const TfrPreparedItem *value = Item(Page(0), U(name));
        QVERIFY2(value, name);
        bool underlined = false;
        // A rule is a horizontal line (height 0) starting at or below the value's bottom and less
        // than 8 below it. It must start less than 10 right of the value's left and end more than
        // 60 left of its right. For a value from x 100 to 300 with bottom 50, a line at y 55 from
        // 95 to 250 counts.
        for (const TfrPreparedItem &it : Page(0).items)
            if (it.kind == TfrPreparedItem::Line && it.rect.height() == 0 && it.rect.top() >= value->rect.bottom()
                && it.rect.top() - value->rect.bottom() < 8 && it.rect.left() < value->rect.left() + 10
                && it.rect.right() > value->rect.right() - 60)
                underlined = true;
        QVERIFY2(underlined, name);
    }
    // The one rule at the paper's left edge of the staff sheet is printed, not dropped.
    int atEdge = 0;
    // Counts vertical lines (width 0) with positive height at or left of x 0 on the fourth page.
    for (const TfrPreparedItem &it : Page(3).items)
        if (it.kind == TfrPreparedItem::Line && it.rect.width() == 0 && it.rect.left() <= 0 && it.rect.height() > 0)
            ++atEdge;
    QCOMPARE(atEdge, 1);
    // Every page is ruled.
    for (int p = 0; p < 4; ++p) {
        int lines = 0;
        // Adding the bool counts 1 for each line item.
        for (const TfrPreparedItem &it : Page(p).items)
            lines += it.kind == TfrPreparedItem::Line;
        QVERIFY(lines > 5);
    }
}

void TestYpzcsqJkPrintout::staticTextsFitTheirBoxes()
{
    Print();
    // Only text items whose object name starts with Memo are checked; the message gives the page
    // counted from 1.
    for (int p = 0; p < 4; ++p)
        for (const TfrPreparedItem &it : Page(p).items)
            if (it.kind == TfrPreparedItem::Text && it.objectName.startsWith(QLatin1String("Memo")))
                QVERIFY2(!it.clipped, qPrintable(QStringLiteral("page %1: %2 \"%3\" does not fit")
                                                     .arg(p + 1).arg(it.objectName, it.text)));
}

void TestYpzcsqJkPrintout::printingAgainGivesTheSameFourPages()
{
    // A first print with one product name.
    Commit(Edit(U("Edit5")), U("导管"));
    Print();
    // The pages are copied, because the next print replaces m_pages.
    const QList<TfrPreparedPage> first = m_pages;
    // Clearing first makes the committed text replace the old name instead of joining it.
    Edit(U("Edit5"))->clear();
    Commit(Edit(U("Edit5")), U("球囊"));
    Print();
    // The second print gives the same page count and item counts as the first, with the new name.
    QCOMPARE(m_pages.size(), first.size());
    for (int p = 0; p < 4; ++p)
        QCOMPARE(m_pages[p].items.size(), first[p].items.size());
    QCOMPARE(Item(Page(0), U("scpmc"))->text, U("球囊"));
    QCOMPARE(Item(Page(1), U("edit5"))->text, U("球囊"));
}

QTEST_MAIN(TestYpzcsqJkPrintout)
#include "tst_ypzcsq_jk_printout.moc"
