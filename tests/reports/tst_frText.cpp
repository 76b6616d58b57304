// How values print in their boxes, measured on the output: digits and letters of the GB2312 faces
// on a half-em pitch in the PDF, every glyph of a full box inside its box and clear of the rules
// on its edges, and the report of a text that does not print whole.
#include "Fonts.h"
#include "frProof.h"
#include "frRender.h"
#include "frReport.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

const double kPointsPerUnit = 72.0 / frUnitsPerInch;

QString run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    double xMin = 0, xMax = 0;  // points
};

// The words of a PDF's first page with their boxes, as a PDF reader finds them.
QList<Word> pdfWords(const QString &pdf)
{
    const QString html = run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// A report of one page holding one line of text at 9 points in the face given.
void loadOneLine(TfrReport &report, const QString &face, const QString &text)
{
    report.LoadFromText(U("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                          "memo name=edit1 rect=100,100,400,20 Font.Name=\"%1\" Font.Size=9 WordWrap=0 text=\"\"\n")
                            .arg(face));
    static_cast<TfrMemoView *>(report.FindObject(U("edit1")))->SetText(text);
}

const TfrPreparedItem *printed(const TfrPreparedPage &page, const QString &name)
{
    for (const TfrPreparedItem &item : page.items)
        if (item.kind == TfrPreparedItem::Text && item.objectName.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// A text that more than fills a box: Chinese, full-width brackets and the Latin letters and signs
// that reach furthest above and below the line.
QString fillingText(const TfrMemoView &memo)
{
    const double em = memo.FontSize * frUnitsPerInch / 72.0;
    const QString piece = U("注册（J）gjpqy|2026，药品“标准”");
    const int characters = int(memo.dx * memo.dy / (em * em * 0.4)) + 2 * int(piece.size());
    QString text;
    while (text.size() < characters)
        text += piece;
    return text;
}

// Where the ink of one printed text lies, on its own, unclipped, at 400 dpi: how far (in units)
// it reaches past each edge of its box, or comes within one unit of the left and right edges.
struct InkFaults {
    bool below = false, above = false, left = false, right = false;
    bool any = false;  // any ink at all
    double leftGap = 0, rightGap = 0;  // units between the ink and the box's left and right edges
};

InkFaults inkOf(const TfrPreparedPage &page, const TfrPreparedItem &item)
{
    constexpr double dpi = 400;
    constexpr double margin = 8;  // units around the box
    const double perUnit = dpi / frUnitsPerInch;
    const QRectF &r = item.rect;
    QImage image(int(std::ceil((r.width() + 2 * margin) * perUnit)),
                 int(std::ceil((r.height() + 2 * margin) * perUnit)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-(r.left() - margin) * perUnit, -(r.top() - margin) * perUnit);
        TfrPreparedPage alone = page;
        alone.items = {item};
        frPaintPage(painter, alone, dpi, dpi, false);
    }
    const double top = margin * perUnit, bottom = (margin + r.height()) * perUnit;
    const double left = margin * perUnit, right = (margin + r.width()) * perUnit;
    InkFaults faults;
    int minX = image.width(), maxX = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) >= 160)
                continue;
            faults.any = true;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            // A pixel counts when it lies wholly on the wrong side, antialiasing aside.
            faults.below |= y >= bottom + 1;
            faults.above |= y + 1 <= top - 1;
            faults.left |= x + 1 <= left + perUnit - 1;
            faults.right |= x >= right - perUnit + 1;
        }
    }
    faults.leftGap = (minX - left) / perUnit;
    faults.rightGap = (right - maxX - 1) / perUnit;
    return faults;
}
}  // namespace

class TestFrText : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // In the GB2312 faces every ASCII character is half an em wide and every Chinese character one
    // em: a run of ten digits at 9 points spans five ems in the PDF, whatever face stands in, and
    // a PDF reader finds it as typed.
    void halfEmLatin_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ems");
        for (const char *face : {"宋体", "仿宋_GB2312", "仿宋", "黑体"}) {
            QTest::addRow("%s, digits", face) << U(face) << U("6302184795") << 5.0;
            QTest::addRow("%s, capitals", face) << U(face) << U("WMABCDEFGH") << 5.0;
            QTest::addRow("%s, narrow letters", face) << U(face) << U("iljtf1.,:-") << 5.0;
            QTest::addRow("%s, code", face) << U(face) << U("91310115MA1K3X2Y7Q") << 9.0;
            QTest::addRow("%s, Chinese", face) << U(face) << U("药品注册标准") << 6.0;
            QTest::addRow("%s, mixed", face) << U(face) << U("GB15810药品") << 5.5;
        }
    }
    void halfEmLatin()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        QFETCH(double, ems);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        TfrReport report;
        loadOneLine(report, face, text);
        const QString pdf = dir.filePath(QStringLiteral("halfem.pdf"));
        report.PrepareReport();
        report.ExportPdf(pdf);
        const QList<Word> words = pdfWords(pdf);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words.first().text, text);
        const double em = 9.0;  // points
        const double width = words.first().xMax - words.first().xMin;
        QVERIFY2(qAbs(width - ems * em) <= 0.02 * em, qPrintable(U("%1 pt, expected %2 pt").arg(width).arg(ems * em)));
    }

    // A character that the face standing in lacks prints from a face that has it, in a text of
    // its own or among characters the face draws; a PDF reader finds the text as typed.
    void charactersTheFaceLacks_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        for (const char *face : {"宋体", "黑体", "MS Sans Serif"}) {
            QTest::addRow("%s, the face's own", face) << U(face) << U("药品注册2026");
            QTest::addRow("%s, Thai alone", face) << U(face) << U("กข");
            QTest::addRow("%s, Thai among Chinese", face) << U(face) << U("药品ก注册A7");
        }
    }
    void charactersTheFaceLacks()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        if (!QFontDatabase::families(QFontDatabase::Thai).size())
            QSKIP("no Thai face is installed");
        TfrReport report;
        loadOneLine(report, face, text);
        const QString pdf = dir.filePath(QStringLiteral("lacks.pdf"));
        report.PrepareReport();
        QCOMPARE(report.PreparedPages().first().items.first().lines, QStringList{text});
        report.ExportPdf(pdf);
        QString words;
        for (const Word &w : pdfWords(pdf))
            words += w.text;
        QCOMPARE(words, text);
    }

    // The enterprise code box of the clinical trial plan (page 2, 61 units at 9 points) holds a
    // code of ten characters, and so do the other boxes of its size.
    void tenCharacterCodeFits_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("enterprise code") << U("edit2") << U("63021847-X");
        QTest::newRow("enterprise code, letters") << U("edit2") << U("MA1K3X2Y7Q");
        QTest::newRow("postcode") << U("edit4") << U("200040");
        QTest::newRow("date in the postcode box") << U("edit4") << U("2026-12-13");
    }
    void tenCharacterCodeFits()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ_JK.frt"));
        static_cast<TfrMemoView *>(report.FindObject(object))->SetText(text);
        report.PrepareReport();
        const TfrPreparedItem *item = printed(report.PreparedPages().at(1), object);
        QVERIFY(item);
        QCOMPARE(item->rect.width(), 61.0);
        QCOMPARE(item->lines, QStringList{text});
        QVERIFY(!item->clipped);
        for (const TfrClippedText &c : report.ClippedTexts())
            QVERIFY2(c.objectName != object, qPrintable(frClippedReport(c)));
    }

    // Every data object of every kind, filled past its box: no glyph prints below or above its
    // box, and none within a unit of its left or right edge, where the rules stand.
    void glyphsStayInTheirBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"YPZCSQ", "YPBCSQ", "YPZCSQ_JK", "YPBCSQ_JK", "YPZZCSQ", "YPBCSQ_N"})
            QTest::newRow(kind) << U(kind);
    }
    void glyphsStayInTheirBoxes()
    {
        QFETCH(QString, kind);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/%1.frt").arg(kind));
        for (int p = 0; p < report.Pages().Count(); ++p) {
            TfrPage &page = *report.Pages()[p];
            for (int i = 0; i < page.Count(); ++i)
                if (auto *memo = dynamic_cast<TfrMemoView *>(page.Object(i)); memo && frIsDataObjectName(memo->Name))
                    memo->SetText(fillingText(*memo));
        }
        report.PrepareReport();
        QStringList faults;
        int inked = 0, checked = 0;
        for (const TfrPreparedPage &page : report.PreparedPages())
            for (const TfrPreparedItem &item : page.items) {
                if (item.kind != TfrPreparedItem::Text || !frIsDataObjectName(item.objectName))
                    continue;
                ++checked;
                const InkFaults ink = inkOf(page, item);
                inked += ink.any ? 1 : 0;
                QStringList where;
                if (ink.below)
                    where << U("below");
                if (ink.above)
                    where << U("above");
                if (ink.left)
                    where << U("at the left edge");
                if (ink.right)
                    where << U("at the right edge");
                if (!where.isEmpty())
                    faults
                        << U("%1 (%2 lines): %3").arg(item.objectName).arg(item.lines.size()).arg(where.join(U(", ")));
            }
        QVERIFY(checked > 20);
        // A box too small for one line of its face prints nothing; every other box prints.
        QVERIFY2(inked >= checked - 2, qPrintable(U("%1 of %2 print").arg(inked).arg(checked)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(U("; "))));
    }

    // A memo as full as its box prints every line: the last line's glyphs would reach past the box
    // by a fraction of a unit, and the block moves up into the room above its first line. The
    // description of the change (变更, page 1) holds twenty lines.
    void fullMemoKeepsItsLastLine_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("printed");
        QTest::newRow("twenty lines") << 20 << 20;
        QTest::newRow("twenty-one lines") << 21 << 20;
    }
    void fullMemoKeepsItsLastLine()
    {
        QFETCH(int, lines);
        QFETCH(int, printed);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPBCSQ.frt"));
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << U("第%1行：变更后的产品（型号）规格").arg(i);
        static_cast<TfrMemoView *>(report.FindObject(U("edit19")))->SetText(text.join(U("\r\n")));
        report.PrepareReport();
        const TfrPreparedPage &page = report.PreparedPages().first();
        const TfrPreparedItem *item = ::printed(page, U("edit19"));
        QVERIFY(item);
        QCOMPARE(item->lines, text.mid(0, printed));
        QCOMPARE(item->clipped, printed < lines);
        const InkFaults ink = inkOf(page, *item);
        QVERIFY(ink.any && !ink.below && !ink.above);
    }

    // A text keeps 2 units from the edge it is aligned to where its box has room; a line that
    // fills its box shares the room on both sides, and no glyph comes within a unit of an edge.
    // Right-aligned and centred texts alike.
    void alignedTextsKeepTheGap_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("leftGap");  // at least, units; 0: not checked beyond the unit
        QTest::addColumn<double>("rightGap");
        for (const char *alignment : {"left,middle", "right,middle", "centre,middle", "right,bottom"}) {
            const QString a = U(alignment);
            QTest::addRow("%s, full", alignment) << a << U("药品注册标准GB15810") << 0.0 << 0.0;
            QTest::addRow("%s, overfull", alignment) << a << U("药品注册标准GB15810-2019药品") << 0.0 << 0.0;
            QTest::addRow("%s, short", alignment)
                << a << U("1JM") << (a.startsWith(U("left")) ? 2.0 : 0.0) << (a.startsWith(U("right")) ? 2.0 : 0.0);
        }
    }
    void alignedTextsKeepTheGap()
    {
        QFETCH(QString, alignment);
        QFETCH(QString, text);
        QFETCH(double, leftGap);
        QFETCH(double, rightGap);
        TfrReport report;
        // Ten ems and a half wide: the full text fills it but for the gaps.
        const double width = 10.5 * 9 * frUnitsPerInch / 72.0 + 4;
        report.LoadFromText(U("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                              "memo name=edit1 rect=100,100,%1,16 Font.Name=\"仿宋_GB2312\" Font.Size=9 "
                              "Alignment=%2 WordWrap=0 text=\"\"\n")
                                .arg(width)
                                .arg(alignment));
        static_cast<TfrMemoView *>(report.FindObject(U("edit1")))->SetText(text);
        report.PrepareReport();
        const TfrPreparedPage &page = report.PreparedPages().first();
        const InkFaults ink = inkOf(page, *printed(page, U("edit1")));
        QVERIFY(ink.any);
        QVERIFY(!ink.left && !ink.right && !ink.below && !ink.above);
        QVERIFY2(ink.leftGap >= leftGap && ink.rightGap >= rightGap,
                 qPrintable(U("%1 and %2 units").arg(ink.leftGap).arg(ink.rightGap)));
    }

    // The report of a text that does not print whole names its page and field, says that the
    // text overruns its box, how many lines printed of how many where lines were lost, and what
    // did not print.
    void clippedReport_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("report");
        QStringList five;
        for (int i = 1; i <= 5; ++i)
            five << U("第%1行").arg(i);
        QStringList many;
        for (int i = 1; i <= 500; ++i)
            many << U("第%1行").arg(i);
        QTest::newRow("one line cut") << U("code") << U("1A2B3C4D5E6F") << QString()
                                      << U("第1页“code”：填写内容超出栏位，打印不完整；未打印出：“5E6F”");
        QTest::newRow("memo, lines lost") << U("edit9") << five.join(U("\r\n")) << U("变更内容")
                                          << U("第1页“变更内容”（edit9）：填写内容超出栏位，只打印出2行（共5行）；"
                                               "未打印出：“第3行 第4行 第5行”");
        QTest::newRow("memo, wrapped") << U("edit9") << QString(30, QChar(0x836F)) << U("变更内容")
                                       << U("第1页“变更内容”（edit9）：填写内容超出栏位，只打印出2行（共4行）；"
                                            "未打印出：“%1”")
                                              .arg(QString(14, QChar(0x836F)));
        QTest::newRow("memo, very long") << U("edit9") << many.join(U("\r\n")) << U("变更内容")
                                         << U("第1页“变更内容”（edit9）：填写内容超出栏位，只打印出2行（共199行以上）；"
                                              "未打印出：“第3行 第4行 第5行 第6行 第7行 第8行 第9行 第10行 第11行 "
                                              "第12行 第13行 第14行 第15行 第1…”");
    }
    void clippedReport()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, report);
        TfrReport form;
        // Eight ideographs a line at 9 points between the gaps; the memo holds two lines.
        form.LoadFromText(U("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                            "memo name=code rect=100,100,50,16 Font.Name=\"宋体\" Font.Size=9 WordWrap=0 text=\"\"\n"
                            "memo name=edit9 rect=100,200,96,30 Font.Name=\"宋体\" Font.Size=9 text=\"\"\n"));
        static_cast<TfrMemoView *>(form.FindObject(object))->SetText(text);
        form.FieldLabel = [label](const QString &) { return label; };
        form.PrepareReport();
        const QList<TfrClippedText> clipped = form.ClippedTexts();
        QCOMPARE(clipped.size(), 1);
        QVERIFY2(frClippedReport(clipped.first()) == report, qPrintable(frClippedReport(clipped.first())));
    }

    // The proof's first page tells which installed face prints each face the template names.
    void proofListsTheFaces()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ_JK.frt"));
        const QString pdf = dir.filePath(QStringLiteral("proof.pdf"));
        report.ExportProof(pdf);
        const auto page = [&](const char *n) {
            return run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                       {QStringLiteral("-f"), QLatin1String(n), QStringLiteral("-l"), QLatin1String(n), pdf,
                        QStringLiteral("-")});
        };
        // The overlay's characters are not the form's: a shared glyph may copy out as its Kangxi
        // radical ("⽆" for "无"), which compatibility normalisation folds back.
        const QString first = page("1").normalized(QString::NormalizationForm_KC);
        QVERIFY2(first.contains(U("本机打印所用字体")), qPrintable(first.left(300)));
        for (const QString &face : {U("仿宋_GB2312"), U("黑体")}) {
            const QString line = frFaceReport({face}).first();
            QVERIFY(line.startsWith(face + U("：汉字 ") + PrintFaceOf(face)));
            QVERIFY2(first.contains(line.normalized(QString::NormalizationForm_KC)), qPrintable(line));
        }
        QVERIFY(!page("2").contains(U("本机打印所用字体")));
    }
};

QTEST_MAIN(TestFrText)
#include "tst_frText.moc"
