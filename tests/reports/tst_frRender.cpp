// Preparation of printed pages: one page per template page, objects at their places, texts
// wrapped and clipped to their boxes, and the band of an attachment page growing onto further
// pages.
#include "frAttachment.h"
#include "frReport.h"

#include <QtTest>

namespace {
// Reads a UTF-8 literal into a QString, so the data rows below can hold Chinese text without
// repeating QString::fromUtf8.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Two template pages. The unnamed first page holds edit101, Memo6, the empty no-wrap edit102 and
// two rules. It also holds Line5 and Memo99, whose negative top lies above the paper. Page1 holds
// only VerifyCode1. Each test loads this text into its own report, so no test sees another's
// filled texts.
const char *kTemplate
    = "page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
      "memo name=edit101 rect=181,92,244,32 Font.Name=\"宋体\" Font.Size=9 Alignment=left,middle text=\"edit101\"\n"
      "memo name=Memo6 rect=128,91,51,36 Font.Name=\"宋体\" Font.Size=9 Alignment=centre,middle text=\"中文\"\n"
      "memo name=edit102 rect=485,90,241,34 Font.Name=\"宋体\" Font.Size=9 Alignment=left,middle WordWrap=0 text=\"\"\n"
      "line name=Line1 rect=45,90,682,0 LineWidth=2\n"
      "line name=Line2 rect=126,89,0,892 LineWidth=1\n"
      "line name=Line5 rect=45,-145,100,0 LineWidth=1\n"
      "memo name=Memo99 rect=45,-145,100,20 text=\"above the paper\"\n"
      "page name=\"Page1\" paper=9 size=2100,2970 margins=90,79,54,54\n"
      "memo name=VerifyCode1 rect=634,979,96,18 Font.Name=\"仿宋_GB2312\" Font.Size=9 Alignment=left,middle "
      "text=\"\"\n";

// Compares names exactly, case included, unlike FindObject, and returns the first match or
// nullptr. The pointer points into page.items, so it is looked up again after every PrepareReport
// instead of being kept.
const TfrPreparedItem *item(const TfrPreparedPage &page, const QString &name)
{
    for (const TfrPreparedItem &it : page.items)
        if (it.objectName == name)
            return &it;
    return nullptr;
}

// Builds count lines, each carrying its 1-based number, joined by CR LF with no break after the
// last. For example, 3 gives three lines and two separators, and 0 gives an empty string.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("第%1行：处方内辅料").arg(i));
    return lines.join(QStringLiteral("\r\n"));
}
}  // namespace

class TestFrRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void objectsAtTheirPlaces()
    {
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        report.PrepareReport();
        const QList<TfrPreparedPage> &pages = report.PreparedPages();
        // Each template page yields one prepared page here, in template order, with the first
        // page's empty name kept.
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].templatePageName, QString());
        QCOMPARE(pages[1].templatePageName, QStringLiteral("Page1"));
        QCOMPARE(pages[0].paperWidth, 2100);
        QCOMPARE(pages[0].paperHeight, 2970);

        // Nothing is filled in, so every memo prints the text the template gave it.
        const TfrPreparedItem *e = item(pages[0], QStringLiteral("edit101"));
        QVERIFY(e);
        QCOMPARE(e->kind, TfrPreparedItem::Text);
        QCOMPARE(e->rect, QRectF(181, 92, 244, 32));
        QCOMPARE(e->text, QStringLiteral("edit101"));  // the placeholder of an unfilled object
        QCOMPARE(e->fontName, QStringLiteral("宋体"));
        QCOMPARE(e->fontSize, 9.0);
        // 8 is the code of left,middle, the same value alignmentNames expects when reading that
        // pair.
        QCOMPARE(e->alignment, 8);
        // The seven characters of the placeholder fit easily in a box 244 wide, so nothing is cut.
        QVERIFY(!e->clipped);

        const TfrPreparedItem *rule = item(pages[0], QStringLiteral("Line1"));
        QVERIFY(rule);
        QCOMPARE(rule->kind, TfrPreparedItem::Line);
        QCOMPARE(rule->rect, QRectF(45, 90, 682, 0));
        QCOMPARE(rule->lineWidth, 2.0);
        // A vertical rule keeps its zero width unchanged, just as Line1 keeps its zero height.
        QCOMPARE(item(pages[0], QStringLiteral("Line2"))->rect, QRectF(126, 89, 0, 892));
        // Objects above the paper print nothing.
        QVERIFY(!item(pages[0], QStringLiteral("Line5")));
        QVERIFY(!item(pages[0], QStringLiteral("Memo99")));
        // Objects stay on their own template page: VerifyCode1 prints only on the second page, and
        // edit101 does not reappear there.
        QVERIFY(item(pages[1], QStringLiteral("VerifyCode1")));
        QVERIFY(!item(pages[1], QStringLiteral("edit101")));
    }

    // A box of 32 units holds two lines of 9 points and the top of a third; a text that does not
    // fit prints its first two lines whole and nothing of the third, however long it is.
    void longTextIsClippedAndMovesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << "当归" << false << 1;
        // At about 11.45 units a character, a 244-wide box holds 21 per line (240.45 plus the
        // inner gaps stays under 244, while 22 would not). So 30 characters make lines of 21 and
        // 9, and both fit.
        QTest::newRow("two lines fit") << QString(30, QChar(0x836F)) << false << 2;
        QTest::newRow("many lines") << QString(400, QChar(0x836F)) << true << 2;
        // Four hard lines and room for two, so the last two are cut whole.
        QTest::newRow("line breaks") << "一\r\n二\r\n三\r\n四" << true << 2;
        // A word wider than the box has no space to break at, so it is broken inside the word to
        // fill the two lines.
        QTest::newRow("long Latin word") << QString(200, QLatin1Char('A')) << true << 2;
        // The two huge rows expect the same two lines as the short ones: the amount of input must
        // not change what is laid out.
        QTest::newRow("400,000 characters without a break") << QString(400000, QLatin1Char('A')) << true << 2;
        QTest::newRow("100,000 lines") << QStringList(100000, QStringLiteral("归")).join(QStringLiteral("\r\n")) << true
                                       << 2;
    }
    void longTextIsClippedAndMovesNothing()
    {
        QFETCH(QString, text);
        QFETCH(bool, clipped);
        QFETCH(int, lines);
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        // The lookup ignores case, so "EDIT101" reaches the memo named edit101. The cast relies on
        // that object being a memo.
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("EDIT101")))->SetText(text);
        report.PrepareReport();
        const QList<TfrPreparedPage> &pages = report.PreparedPages();
        QCOMPARE(pages.size(), 2);
        const TfrPreparedItem *e = item(pages[0], QStringLiteral("edit101"));
        // Clipping never grows or moves the box; the template rect comes back unchanged.
        QCOMPARE(e->rect, QRectF(181, 92, 244, 32));
        QCOMPARE(e->clipped, clipped);
        QCOMPARE(e->lines.size(), lines);
        // A text that fits is the item's text whole; of one that does not, the item keeps what
        // its lines hold.
        if (!clipped)
            QCOMPARE(e->text, text);
        // The kept text is always a leading part of the input, never a rewritten one.
        QVERIFY(text.startsWith(e->text));
        // Removing CR LF from the kept text gives exactly the concatenated lines. Wrapping
        // therefore adds no characters, and the only breaks in the text are those the input had.
        QCOMPARE(e->lines.join(QString()), QString(e->text).remove(QLatin1String("\r\n")));
        // The neighbours of the overflowing box keep their rects, so a long text pushes nothing
        // aside.
        QCOMPARE(item(pages[0], QStringLiteral("Memo6"))->rect, QRectF(128, 91, 51, 36));
        QCOMPARE(item(pages[0], QStringLiteral("Line1"))->rect, QRectF(45, 90, 682, 0));
    }

    // The lines a short box lays out are the first lines of the whole text, wherever the part it
    // lays out ends: the same text in a tall box of the same width shows them too.
    void clippedLinesAreTheFirstLinesOfTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        // The word lengths cycle through 1 + (i*7) % 13 and the letters through a to z. For
        // example, word 0 is "a", word 1 is eight b's and word 2 is two c's.
        QString words;
        for (int i = 0; i < 3000; ++i)
            words += QString(1 + (i * 7) % 13, QChar(u'a' + i % 26)) + QLatin1Char(' ');
        // Forty b's fit on the first line. The 200,000-character word after them must start a new
        // line and then be broken inside itself.
        QString longWordLate = QString(40, QLatin1Char('b')) + QLatin1Char(' ') + QString(200000, QLatin1Char('c'));
        // A run of 5000 spaces sits between two characters, followed by three more hard lines, to
        // check where a wrapped line ends inside blanks.
        QString spaces
            = QStringLiteral("甲") + QString(5000, QLatin1Char(' ')) + QStringLiteral("乙\r\n丙\r\n丁\r\n戊");
        // Same word pattern as above, but a CR LF follows every twentieth word (i % 20 == 19);
        // used with wrapping off.
        QString lines;
        for (int i = 0; i < 3000; ++i)
            lines += QString(1 + (i * 7) % 13, QChar(u'a' + i % 26))
                     + (i % 20 == 19 ? QStringLiteral("\r\n") : QStringLiteral(" "));
        QString punctuation;
        for (int i = 0; i < 20000; ++i)
            punctuation += QStringLiteral("药材，“当归”。");
        QTest::newRow("Chinese") << QString(100000, QChar(0x836F)) << true;
        QTest::newRow("words") << words << true;
        QTest::newRow("long word after a short one") << longWordLate << true;
        QTest::newRow("run of spaces") << spaces << true;
        QTest::newRow("punctuation") << punctuation << true;
        // Fifty hard lines, each far wider than the box, with no wrapping, so every line must be
        // cut at the box's width.
        QTest::newRow("no wrap, long lines")
            << QStringList(50, QString(5000, QLatin1Char('d'))).join(QStringLiteral("\r\n")) << false;
        QTest::newRow("no wrap, words") << lines << false;
    }
    void clippedLinesAreTheFirstLinesOfTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        // An empty suffix leaves WordWrap at its default, which is on for a memo the template
        // gives no WordWrap.
        const QString wrapping = wrap ? QString() : QStringLiteral(" WordWrap=0");
        TfrReport report;
        // Both boxes have the same left edge and width 244 and differ only in height (32 against
        // 900), so their line breaks must match.
        report.LoadFromText(
            QStringLiteral("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                           "memo name=short rect=181,92,244,32 Font.Name=\"宋体\" Font.Size=9%1 text=\"\"\n"
                           "memo name=tall rect=181,130,244,900 Font.Name=\"宋体\" Font.Size=9%1 text=\"\"\n")
                .arg(wrapping));
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("short")))->SetText(text);
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("tall")))->SetText(text);
        report.PrepareReport();
        const TfrPreparedItem *shortBox = item(report.PreparedPages()[0], QStringLiteral("short"));
        const TfrPreparedItem *tallBox = item(report.PreparedPages()[0], QStringLiteral("tall"));
        QVERIFY(shortBox->clipped);
        QCOMPARE(shortBox->lines.size(), 2);
        QVERIFY(tallBox->lines.size() > 2);
        // The tall box lays out more than two lines, and its first two equal the short box's.
        // Clipping therefore never changes where a line breaks.
        QCOMPARE(shortBox->lines, tallBox->lines.mid(0, 2));
    }

    // At the edges of a box: a 9-point ideograph is one em (about 11.45 units) wide and a line
    // 1.2 em high, and a full line keeps at least a unit from either side, so a box 117 wide and
    // 28 high holds two lines of ten. What prints is whole
    // lines of whole characters, and printed and lost part together are the text.
    void fitAtTheEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lost");
        // Ten copies of one character fill a line of the 117-wide box: 10 × 11.45 = 114.5, plus
        // the gaps, stays within 117. Eleven (125.95) does not fit.
        const QString ten(10, QChar(0x836F));
        const QString eleven = ten + QChar(0x5F52);
        QTest::newRow("exactly full") << ten + ten << true << QStringList{ten, ten} << QString();
        QTest::newRow("one character more") << ten + ten + QChar(0x5F52) << true << QStringList{ten, ten} << U("归");
        // A final line break opens no third line, so nothing is counted as lost.
        QTest::newRow("line break at the end") << ten + ten + U("\r\n") << true << QStringList{ten, ten} << QString();
        // The second line prints empty. The blank and space-only lines after it are not reported
        // as lost, so the box does not count as clipped.
        QTest::newRow("blank lines at the end")
            << ten + U("\r\n\r\n\r\n  \r\n") << true << QStringList{ten, QString()} << QString();
        // The third hard line goes whole into the lost part, with no break before it.
        QTest::newRow("third line") << ten + U("\r\n") + ten + U("\r\n第三行") << true << QStringList{ten, ten}
                                    << U("第三行");
        QTest::newRow("no wrap, exactly full") << ten << false << QStringList{ten} << QString();
        QTest::newRow("no wrap, one character more") << eleven << false << QStringList{ten} << U("归");
        // Without wrapping, each hard line is cut at ten characters. The lost part holds each cut
        // tail and the untouched last line, joined by CR LF as in the input.
        QTest::newRow("no wrap, two long lines")
            << eleven + U("\r\n") + eleven + U("\r\n末行") << false << QStringList{ten, ten} << U("归\r\n归\r\n末行");
        // Ten thousand numbered lines: the first two print, and the rest, joined as given, is the
        // lost text.
        QStringList many;
        for (int i = 1; i <= 10000; ++i)
            many << U("第%1行").arg(i);
        QTest::newRow("memo of 10,000 lines")
            << many.join(U("\r\n")) << true << many.mid(0, 2) << many.mid(2).join(U("\r\n"));
    }
    void fitAtTheEdges()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(QStringList, lines);
        QFETCH(QString, lost);
        TfrReport report;
        // The single box is 117 wide and 28 high, the size the comment above works out to hold two
        // lines of ten.
        report.LoadFromText(U("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                              "memo name=edit1 rect=100,100,117,28 Font.Name=\"宋体\" Font.Size=9%1 text=\"\"\n")
                                .arg(wrap ? QString() : U(" WordWrap=0")));
        static_cast<TfrMemoView *>(report.FindObject(U("edit1")))->SetText(text);
        report.PrepareReport();
        const TfrPreparedItem *e = item(report.PreparedPages()[0], U("edit1"));
        QVERIFY(e);
        QCOMPARE(e->lines, lines);
        // The box counts as clipped exactly when some lost text remains, so trailing blank lines
        // alone do not clip it.
        QCOMPARE(e->clipped, !lost.isEmpty());
        QCOMPARE(e->lost, lost);
        // With CR LF removed, the kept text is the printed lines side by side, so no character is
        // printed that the text does not keep.
        QCOMPARE(QString(e->text).remove(U("\r\n")), lines.join(QString()));
    }

    void noWrapKeepsOneLine()
    {
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        // edit102 has WordWrap=0 in kTemplate. Sixty characters at about 11.45 units each far
        // exceed its width of 241, so one line prints, cut.
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit102")))->SetText(QString(60, QChar(0x836F)));
        report.PrepareReport();
        const TfrPreparedItem *e = item(report.PreparedPages()[0], QStringLiteral("edit102"));
        QCOMPARE(e->lines.size(), 1);
        QVERIFY(e->clipped);
        // The prepared item carries the template's wrap setting along with the lines.
        QVERIFY(!e->wordWrap);
        // However long the line, what is laid out is what the box's width can show.
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit102")))
            ->SetText(QString(400000, QLatin1Char('A')));
        report.PrepareReport();
        e = item(report.PreparedPages()[0], QStringLiteral("edit102"));
        QCOMPARE(e->lines.size(), 1);
        QVERIFY(e->clipped);
        // A 241-wide box shows far fewer than 5000 characters. The failure message reports the
        // actual length kept.
        QVERIFY2(e->text.size() < 5000, qPrintable(QString::number(e->text.size())));
    }

    // The Chinese faces set a space half an em wide, so a label spaced out with blanks keeps its
    // width: four spaces between two characters take two ems, five take more than a box of four.
    void spacesAreHalfAnEmInChineseFaces_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("spaces");
        QTest::addColumn<bool>("fits");
        // Each face gets both rows, so all three must set a space at the same half-em width.
        for (const char *face : {"宋体", "仿宋_GB2312", "黑体"}) {
            QTest::addRow("%s, four spaces", face) << QString::fromUtf8(face) << 4 << true;
            QTest::addRow("%s, five spaces", face) << QString::fromUtf8(face) << 5 << false;
        }
    }
    void spacesAreHalfAnEmInChineseFaces()
    {
        QFETCH(QString, face);
        QFETCH(int, spaces);
        QFETCH(bool, fits);
        // 9 points at 72 points to the inch, converted to report units through frUnitsPerInch.
        const double em = 9 * frUnitsPerInch / 72.0;
        const double width = 4 * em + 2 + 0.2;  // four ems and the box's least inner gaps
        TfrReport report;
        // The width is written into the template as a decimal number, which the reader must accept
        // as a rect value.
        report.LoadFromText(QStringLiteral("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                                           "memo name=label rect=100,100,%1,40 Font.Name=\"%2\" Font.Size=9 "
                                           "WordWrap=0 text=\"\"\n")
                                .arg(width)
                                .arg(face));
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("label")))
            ->SetText(QStringLiteral("年") + QString(spaces, QLatin1Char(' ')) + QStringLiteral("月"));
        report.PrepareReport();
        QCOMPARE(item(report.PreparedPages()[0], QStringLiteral("label"))->clipped, !fits);
    }

    void prepareLeavesTemplate()
    {
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        // AddPage adds a third template page holding the attachment text, as the count of 3 below
        // shows.
        TfrAttachment::AddPage(report, numberedLines(200));
        report.PrepareReport();
        // Preparing twice must leave the template as loaded. No extra template pages appear, and
        // edit101 keeps its placeholder rather than a prepared text.
        report.PrepareReport();
        QCOMPARE(report.Pages().Count(), 3);
        QCOMPARE(static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit101")))->Text(),
                 QStringLiteral("edit101"));
        // Two hundred lines run past one attachment page (120 already do), so more than three
        // pages are prepared.
        QVERIFY(report.PreparedPages().size() > 3);
    }

    void attachmentBand_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("morePages");
        QTest::newRow("one line") << 1 << false;
        QTest::newRow("fills part of the page") << 40 << false;
        // One hundred twenty lines overflow one page, while 40 do not.
        QTest::newRow("continues") << 120 << true;
        QTest::newRow("several pages") << 400 << true;
    }
    void attachmentBand()
    {
        QFETCH(int, lineCount);
        QFETCH(bool, morePages);
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        const QString text = numberedLines(lineCount);
        TfrAttachment::AddPage(report, text);
        report.PrepareReport();
        const QList<TfrPreparedPage> &pages = report.PreparedPages();
        // At least the two template pages plus one attachment page.
        QVERIFY(pages.size() >= 3);
        QCOMPARE(pages.size() > 3, morePages);

        // The template size is in units of which 254 make an inch. Both paper measures are
        // converted here into report units, the units the margins and item rects use.
        const double paperWidth = 2100 / 254.0 * frUnitsPerInch;
        const double paperHeight = 2970 / 254.0 * frUnitsPerInch;
        QStringList printed;
        QStringList chunks;
        // Prepared pages after the first two all come from the attachment page.
        for (int i = 2; i < pages.size(); ++i) {
            const TfrPreparedPage &page = pages[i];
            // Every continuation page reports the attachment template's own page name.
            QCOMPARE(page.templatePageName, QStringLiteral("newadd"));
            QCOMPARE(page.items.size(), 1);
            const TfrPreparedItem &memo = page.items.first();
            // The memo spans its band: the page's width inside the margins.
            QCOMPARE(memo.rect.left(), 90.0);
            // Width equals the paper width less the left margin of 90 and the right margin of 54,
            // within a hundredth of a unit.
            QVERIFY(qAbs(memo.rect.width() - (paperWidth - 90 - 54)) < 0.01);
            QCOMPARE(memo.rect.top(), 80.0);  // from the top margin on every page
            // The memo ends within the bottom margin, with half a unit of tolerance for rounding.
            QVERIFY(memo.rect.bottom() <= paperHeight - 54 + 0.5);
            // Attachment lines that do not fit move to the next page instead of being cut.
            QVERIFY(!memo.clipped);
            QCOMPARE(memo.fontSize, 9.0);
            // Code 0 is left,top in the alignment codes read by frAlignmentFromText.
            QCOMPARE(memo.alignment, 0);
            printed += memo.lines;
            chunks.append(memo.text);
        }
        // Every line prints once, in order, across the pages.
        QCOMPARE(printed, text.split(QStringLiteral("\r\n")));
        // Joining the page texts with CR LF rebuilds the input. Each page's text therefore leaves
        // out the break at which the page ended, and no line is split or repeated.
        QCOMPARE(chunks.join(QStringLiteral("\r\n")), text);
    }

    // The attachment text ends in blank lines; when its last printed line fills a page, the
    // blank lines left over start no empty page. Text after blank lines still continues.
    void noPageOfBlankLinesOnly_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("attachmentPages");
        QTest::newRow("one blank line") << "\r\n" << 1;
        QTest::newRow("two blank lines") << "\r\n\r\n" << 1;
        QTest::newRow("blank lines with spaces") << "\r\n \r\n\r\n\r\n" << 1;
        QTest::newRow("text after blank lines") << "\r\n\r\n末行" << 2;
    }
    void noPageOfBlankLinesOnly()
    {
        QFETCH(QString, tail);
        QFETCH(int, attachmentPages);
        // How many lines the first attachment page holds.
        int perPage = 0;
        {
            TfrReport probe;
            TfrAttachment::AddPage(probe, numberedLines(400));
            probe.PrepareReport();
            perPage = int(probe.PreparedPages().first().items.first().lines.size());
        }
        QVERIFY(perPage > 10);
        TfrReport report;
        report.LoadFromText(QString::fromUtf8(kTemplate));
        // The numbered lines exactly fill one attachment page, and the tail under test follows
        // them.
        const QString text = numberedLines(perPage) + tail;
        TfrAttachment::AddPage(report, text);
        report.PrepareReport();
        const QList<TfrPreparedPage> &pages = report.PreparedPages();
        // Two template pages plus the expected number of attachment pages.
        QCOMPARE(pages.size(), 2 + attachmentPages);
        QStringList printed;
        for (int i = 2; i < pages.size(); ++i) {
            const TfrPreparedItem &memo = pages[i].items.first();
            // A page whose text is only blanks or spaces fails the test, and the message names the
            // page by its 1-based number.
            QVERIFY2(!memo.text.trimmed().isEmpty(), qPrintable(QStringLiteral("page %1 is blank").arg(i + 1)));
            printed += memo.lines;
        }
        QCOMPARE(printed.first(), QStringLiteral("第1行：处方内辅料"));
        // The last line of the first attachment page is line perPage, so the page holds exactly
        // the lines counted by the probe.
        QCOMPARE(printed.at(perPage - 1), QStringLiteral("第%1行：处方内辅料").arg(perPage));
        if (tail.endsWith(QStringLiteral("末行")))
            QCOMPARE(printed.last(), QStringLiteral("末行"));
    }

    // Bands that only a template could bring, never the attachment page: each prints once, in
    // one page's room unless it is a band that stretches and may break, and nothing in it can
    // keep preparation from ending.
    void bandsOfATemplate_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("clipped");
        // With a dataset of two billion records, the band still prints its three lines once, on
        // one page, whole.
        QTest::newRow("two billion records") << "DataSet=2000000000 Breaked=1 Stretched=1"
                                             << "rect=91,80,60,90 Stretched=1" << 3 << 1 << false;
        // Four hundred lines cannot fit one page, and the band may not break, so its memo is cut
        // to the page.
        QTest::newRow("stretches, may not break") << "DataSet=1 Breaked=0 Stretched=1"
                                                  << "rect=91,80,60,90 Stretched=1" << 400 << 1 << true;
        // The band may break but not stretch, so the memo keeps one page's room and is cut.
        QTest::newRow("breaks, does not stretch") << "DataSet=1 Breaked=1 Stretched=0"
                                                  << "rect=91,80,60,90 Stretched=1" << 400 << 1 << true;
        // An empty memo taller than the page still prepares a single page and clips nothing, since
        // it has no text.
        QTest::newRow("empty memo taller than the page") << "DataSet=1 Breaked=1 Stretched=1"
                                                         << "rect=91,80,60,2000 Stretched=1" << 0 << 1 << false;
    }
    void bandsOfATemplate()
    {
        QFETCH(QString, band);
        QFETCH(QString, memo);
        QFETCH(int, lines);
        QFETCH(int, pages);
        QFETCH(bool, clipped);
        QString text = numberedLines(lines);
        // The CR LF breaks become the template's \n escape so the text stays on one template line;
        // the reader turns each escape back into a line break.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        TfrReport report;
        report.LoadFromText(QStringLiteral("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                                           "band name=Band1 rect=90,79,0,100 BandType=5 %1\n"
                                           "memo name=edit1 %2 BandAlign=4 Font.Size=9 text=\"%3\"\n")
                                .arg(band, memo, text));
        report.PrepareReport();
        const QList<TfrPreparedPage> &prepared = report.PreparedPages();
        QCOMPARE(prepared.size(), pages);
        QCOMPARE(prepared.first().items.size(), 1);
        const TfrPreparedItem &printed = prepared.first().items.first();
        QCOMPARE(printed.objectName, QStringLiteral("edit1"));
        // With the band's width alignment, the memo starts at the band's left of 90, not at its
        // own 91.
        QCOMPARE(printed.rect.left(), 90.0);
        QCOMPARE(printed.clipped, clipped);
        if (!clipped)
            QCOMPARE(printed.text, numberedLines(lines));
    }

    void longParagraphBreaksBetweenLines()
    {
        TfrReport report;
        // Six thousand characters with no line break form one paragraph longer than a page.
        const QString text = QString(6000, QChar(0x836F));
        // The report holds only the attachment page, so every prepared page belongs to it.
        TfrAttachment::AddPage(report, text);
        report.PrepareReport();
        const QList<TfrPreparedPage> &pages = report.PreparedPages();
        QVERIFY(pages.size() >= 2);
        QString joined;
        for (const TfrPreparedPage &page : pages)
            joined += page.items.first().lines.join(QString());
        // Page breaks fall between wrapped lines: joined across the pages, the lines give back
        // every character once and in order.
        QCOMPARE(joined, text);
    }
};

QTEST_MAIN(TestFrRender)
#include "tst_frRender.moc"
