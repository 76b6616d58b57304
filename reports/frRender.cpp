#include "frRender.h"

#include "Fonts.h"
#include "Prompts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {
// Text is laid out once, at a fixed resolution, whatever the device: the lines and clipping that
// preparation finds are then exactly the ones painted on screen, paper and PDF.
constexpr double kLayoutDpi = 1200;
constexpr double kPxPerUnit = kLayoutDpi / frUnitsPerInch;
// Inner gaps between a text box's left and right edges and its text. The rules drawn on a box's
// edges are up to 2 units wide, half of that inside the box. A line keeps kGapX from the edges
// where the box has room, a clear unit (about a quarter of a millimetre) beside such a rule; a
// line that fills its box shares what room there is equally between its two sides, never less
// than kMinGapX, so a box holds as many characters as it was designed for (a 61-unit box a
// ten-character code at 9 points).
constexpr double kGapX = 2.0;
constexpr double kMinGapX = 1.0;
// Line pitch in ems, and where the ideographic em box sits on its baseline.
constexpr double kLinePitch = 1.2;
constexpr double kEmAscent = 0.88;
constexpr double kFit = 0.5;  // tolerance in units before a text counts as not fitting its width
// A line prints when its glyphs lie in the box within this (units): a rounding error, no ink.
constexpr double kInkFit = 0.01;
// No printing character of any face is narrower than this (in ems): a line of a box holds at
// most its width in such characters.
constexpr double kNarrowestAdvance = 0.1;

const QPaintDevice *layoutDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

QFont layoutFont(const QString &face, double size, bool bold)
{
    QFont font = ResolveFont(face, size, bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double emUnits(double pointSize)
{
    return pointSize * frUnitsPerInch / 72.0;
}

// A QTextLayout of one text in a font, as lines are laid out.
double layoutWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Pixels of the layout that one unit of a font's absolute letter spacing adds to each character.
double spacingScale()
{
    static const double scale = [] {
        QFont font = layoutFont(QStringLiteral("宋体"), 12, false);
        const double plain = layoutWidth(QStringLiteral("x"), font);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 10);
        const double spaced = layoutWidth(QStringLiteral("x"), font);
        return spaced > plain ? (spaced - plain) / 10 : 1.0;
    }();
    return scale;
}

// The GB2312 faces set every ASCII character in a cell of half an em, and the forms were laid out
// for them: a code of ten digits fills five ems. The faces standing in for them may draw Latin
// proportionally. Each ASCII character then takes a cell of half an em: narrowed to the cell
// where its glyph is wider, centred in it where narrower (the space before it is added to the
// character before). The characters stay the characters they are, so a PDF's text stays exact.
struct AsciiCells {
    double cell = 0;  // layout pixels
    std::array<double, 95> width{};  // of each ASCII character as drawn, narrowed
    std::array<int, 95> stretch{};  // percent of its natural width, 100 where it fits the cell
};

bool inCell(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

QFont cellFont(const QString &face, double size, bool bold)
{
    QFont font = ResolveHalfWidthFont(face, size, bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

const AsciiCells &asciiCells(const QString &face, double size, bool bold)
{
    static QHash<QString, AsciiCells> cache;
    const QString key = QStringLiteral("%1|%2|%3").arg(face).arg(size).arg(bold);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    AsciiCells cells;
    cells.cell = size * kLayoutDpi / 72.0 / 2;
    const QFont font = cellFont(face, size, bold);
    for (int i = 0; i < 95; ++i) {
        const QString c(QChar(0x20 + i));
        double width = layoutWidth(c, font);
        int stretch = 100;
        if (width > cells.cell * 1.0005) {
            // The largest whole percentage that fits; the width it gives is measured, not assumed.
            stretch = std::max(1, int(std::floor(100.0 * cells.cell / width)));
            QFont narrowed = font;
            for (;; --stretch) {
                narrowed.setStretch(stretch);
                const double w = layoutWidth(c, narrowed);
                if (w <= cells.cell * 1.0005 || stretch <= 1) {
                    width = w;
                    break;
                }
            }
        }
        cells.width[i] = std::min(width, cells.cell);
        cells.stretch[i] = stretch;
    }
    return *cache.insert(key, cells);
}

// How far a character's glyph reaches above and below its baseline, in ems, in the face that
// draws it: the extent of a line printed in that face.
struct Ink {
    double ascent = 0, descent = 0;
};

Ink inkOf(const QString &face, bool bold, QChar c)
{
    struct Faces {
        QRawFont latin, cjk, cells;  // cells: the ASCII of a GB2312 face
        QHash<char16_t, Ink> ink;
    };
    static QHash<QString, Faces> cache;
    const QString key = face + (bold ? QStringLiteral("|b") : QStringLiteral("|r"));
    auto it = cache.find(key);
    if (it == cache.end()) {
        Faces f;
        f.latin = QRawFont::fromFont(ResolveFont(face, 0, bold), QFontDatabase::Latin);
        f.cells = QRawFont::fromFont(ResolveHalfWidthFont(face, 0, bold), QFontDatabase::Latin);
        f.cells.setPixelSize(1000);
        f.cjk = QRawFont::fromFont(ResolveCjkFont(face, 0, bold), QFontDatabase::SimplifiedChinese);
        f.latin.setPixelSize(1000);
        f.cjk.setPixelSize(1000);
        it = cache.insert(key, f);
    }
    if (auto found = it->ink.constFind(c.unicode()); found != it->ink.constEnd())
        return *found;
    Ink ink;
    // Whichever face draws it: ASCII from the Latin face first, everything else from the CJK face
    // first, as the layout's fonts pick them.
    const bool latinFirst = c.unicode() < 0x80 && !IsFullWidthPunctuation(c);
    const QRawFont *first = latinFirst ? (SetsHalfEmSpace(face) ? &it->cells : &it->latin) : &it->cjk;
    for (const QRawFont *raw : std::array<const QRawFont *, 3>{first, &it->latin, &it->cjk}) {
        if (!raw->isValid())
            continue;
        const QList<quint32> glyphs = raw->glyphIndexesForString(QString(c));
        if (glyphs.size() != 1 || glyphs.first() == 0)
            continue;
        const QRectF box = raw->boundingRect(glyphs.first());
        ink.ascent = std::max(0.0, -box.top() / 1000.0);
        ink.descent = std::max(0.0, box.bottom() / 1000.0);
        break;
    }
    it->ink.insert(c.unicode(), ink);
    return ink;
}

QString toLayoutText(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return s;
}

QString fromLayoutText(QString s)
{
    s.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return s;
}

// A text laid out in a box width, in lines.
struct TextBlock {
    std::unique_ptr<QTextLayout> layout;
    QString text;  // with line separators
    double lineHeight = 0;  // units
    double em = 0;  // units
    double available = 0;  // units: the width the lines were broken in
    QString face;
    bool bold = false;
    int count() const { return layout ? layout->lineCount() : 0; }
    double height() const { return count() * lineHeight; }
    double naturalWidth(int i) const { return layout->lineAt(i).naturalTextWidth() / kPxPerUnit; }
    QString lineText(int i) const
    {
        const QTextLine line = layout->lineAt(i);
        QString s = text.mid(line.textStart(), line.textLength());
        if (s.endsWith(QChar::LineSeparator))
            s.chop(1);
        return s;
    }
};

// True when the block's lines from the given one on print nothing.
bool blankFrom(const TextBlock &block, int from)
{
    for (int i = from; i < block.count(); ++i)
        if (!block.lineText(i).trimmed().isEmpty())
            return false;
    return true;
}

// Characters that take no room on a line of their own: white space, which may hang past a
// line's end, marks and format characters.
bool takesNoRoom(QChar c)
{
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: return true;
    default: return c == QLatin1Char('\t');
    }
}

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The part of a text that can matter for the first lines of a box: however long the text and
// however unbroken, what lies beyond it cannot reach those lines. A wrapping text keeps a prefix
// long enough for two lines more than asked, so that a word cut at its end cannot change where
// the asked lines break; a text that does not wrap keeps, of each of its first lines, what its
// width can show. *cut tells whether anything was left out.
QString partThatFits(const QString &text, int lines, double width, double em, bool wrap, bool *cut)
{
    *cut = false;
    const qsizetype perLine = qsizetype(std::max(0.0, width) / (kNarrowestAdvance * em)) + 2;
    if (wrap) {
        const qsizetype budget = qsizetype(lines + 2) * perLine;
        const qsizetype spare = 16 * budget + 4096;
        qsizetype counted = 0, uncounted = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (isBreak(c)) {
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    continue;
                counted += perLine;  // a line ends here, however short
            } else if (takesNoRoom(c)) {
                ++uncounted;
            } else {
                ++counted;
            }
            if (counted > budget || uncounted > spare) {
                *cut = true;
                qsizetype end = i + 1;
                if (text.at(end - 1).isHighSurrogate())
                    --end;
                return text.left(end);
            }
        }
        return text;
    }
    // Each line of a text that does not wrap is one of its paragraphs.
    QString kept;
    qsizetype from = 0;
    for (int line = 0; line < lines && from <= text.size(); ++line) {
        qsizetype end = from;
        while (end < text.size() && !isBreak(text.at(end)))
            ++end;
        qsizetype counted = 0, uncounted = 0, stop = from;
        while (stop < end && counted <= perLine && uncounted <= 16 * perLine + 4096) {
            if (takesNoRoom(text.at(stop)))
                ++uncounted;
            else
                ++counted;
            ++stop;
        }
        if (stop < end) {
            *cut = true;
            if (text.at(stop - 1).isHighSurrogate())
                --stop;
        }
        kept += QStringView(text).mid(from, stop - from);
        if (end >= text.size())
            return kept;
        qsizetype next = end + 1;
        if (text.at(end) == QLatin1Char('\r') && next < text.size() && text.at(next) == QLatin1Char('\n'))
            ++next;
        kept += QStringView(text).mid(end, next - end);
        from = next;
    }
    *cut = *cut || from < text.size();
    return kept;
}

// Lays a text out in lines of a box's width; with maxLines, no more lines than that.
TextBlock layoutBlock(const QString &text, const QString &face, double size, bool bold, double boxWidth, bool wrap,
                      int maxLines = -1)
{
    TextBlock block;
    block.em = emUnits(size);
    block.lineHeight = block.em * kLinePitch;
    block.available = std::max(0.0, boxWidth - 2 * kMinGapX);
    block.face = face;
    block.bold = bold;
    if (text.isEmpty())
        return block;
    block.text = toLayoutText(text);
    block.layout = std::make_unique<QTextLayout>(block.text, layoutFont(face, size, bold), layoutDevice());
    // Quotes, dashes and the like come from the CJK face, full width as Chinese sets them. In the
    // GB2312 faces every ASCII character takes a cell of half an em (asciiCells).
    const QFont base = layoutFont(face, size, bold);
    QFont cjk = ResolveCjkFont(face, size, bold);
    cjk.setHintingPreference(QFont::PreferNoHinting);
    cjk.setKerning(false);
    const bool halfWidth = SetsHalfEmSpace(face) && size > 0;
    const AsciiCells *cells = halfWidth ? &asciiCells(face, size, bold) : nullptr;
    const QFont asciiFont = halfWidth ? cellFont(face, size, bold) : base;
    const double scale = spacingScale();
    auto padOf = [&](qsizetype i) {
        if (!cells || i >= block.text.size() || !inCell(block.text.at(i)))
            return 0.0;
        return (cells->cell - cells->width[block.text.at(i).unicode() - 0x20]) / 2;
    };
    // Each character's format: the font that draws it, its narrowing and the space after it.
    struct Look {
        bool punctuation = false;
        bool ascii = false;  // in a half-em cell
        int stretch = 100;
        double spacing = 0;  // layout pixels
        bool operator==(const Look &o) const
        {
            return punctuation == o.punctuation && ascii == o.ascii && stretch == o.stretch
                   && std::abs(spacing - o.spacing) < 1e-6;
        }
    };
    QList<QTextLayout::FormatRange> formats;
    Look last;
    for (qsizetype i = 0; i < block.text.size(); ++i) {
        const QChar c = block.text.at(i);
        // A character outside the BMP keeps both its halves in one format.
        const int length
            = c.isHighSurrogate() && i + 1 < block.text.size() && block.text.at(i + 1).isLowSurrogate() ? 2 : 1;
        Look look;
        look.punctuation = IsFullWidthPunctuation(c);
        if (cells && inCell(c)) {
            const int index = c.unicode() - 0x20;
            look.ascii = true;
            look.stretch = cells->stretch[index];
            look.spacing = padOf(i) + padOf(i + 1);
        } else {
            look.spacing = padOf(i + length);
        }
        if (std::abs(look.spacing) < 0.01)
            look.spacing = 0;
        if (look == Look()) {
            last = look;
            i += length - 1;
            continue;
        }
        if (!formats.isEmpty() && last == look && formats.last().start + formats.last().length == i) {
            formats.last().length += length;
            i += length - 1;
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = int(i);
        range.length = length;
        i += length - 1;
        QFont font = look.punctuation ? cjk : look.ascii ? asciiFont : base;
        if (look.stretch != 100)
            font.setStretch(look.stretch);
        if (look.spacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, look.spacing / scale);
        range.format.setFont(font);
        formats.append(range);
        last = look;
    }
    block.layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    block.layout->setTextOption(option);
    block.layout->setCacheEnabled(true);
    block.layout->beginLayout();
    while (maxLines < 0 || block.layout->lineCount() < maxLines) {
        QTextLine line = block.layout->createLine();
        if (!line.isValid())
            break;
        // Lines break where they would overrun the box's inner width by more than kFit, as they
        // are cut (fittingEnd).
        line.setLineWidth(std::max(1.0, (block.available + kFit) * kPxPerUnit));
    }
    block.layout->endLayout();
    return block;
}

// Where a position of a text's layout form (each line break one character) falls in the text.
qsizetype originalOffset(const QString &text, qsizetype layoutOffset)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < layoutOffset && at < text.size(); ++i)
        at += (text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n')) ? 2
                                                                                                                 : 1;
    return at;
}

// Where the glyphs of a block's line reach, in units from the block's top as laid out: from its
// baseline as far up and down as the glyphs of its characters go in the faces that draw them. A
// line of no glyph reaches its baseline only.
struct LineInk {
    double top = 0, bottom = 0;
};

double baselineOf(const TextBlock &block, int i)
{
    return i * block.lineHeight + (block.lineHeight - block.em) / 2 + block.em * kEmAscent;
}

LineInk lineInk(const TextBlock &block, int i)
{
    double ascent = 0, descent = 0;
    const QTextLine line = block.layout->lineAt(i);
    const qsizetype end = line.textStart() + line.textLength();
    for (qsizetype at = line.textStart(); at < end; ++at) {
        const QChar c = block.text.at(at);
        if (c.isSpace() || c.isSurrogate() || c.category() == QChar::Other_Control)
            continue;
        const Ink ink = inkOf(block.face, block.bold, c);
        ascent = std::max(ascent, ink.ascent);
        descent = std::max(descent, ink.descent);
    }
    const double baseline = baselineOf(block, i);
    return {baseline - ascent * block.em, baseline + descent * block.em};
}

// How many of a block's lines print whole in a box of the given height: a line prints when all
// of its glyphs lie inside the box, the block moved up into the room above its first line where
// the last line would overhang; a line cut through anywhere never prints.
int linesThatFit(const TextBlock &block, double height)
{
    int n = 0;
    double top = 0, bottom = 0;
    while (n < block.count()) {
        const LineInk ink = lineInk(block, n);
        const double t = n ? std::min(top, ink.top) : ink.top;
        const double b = n ? std::max(bottom, ink.bottom) : ink.bottom;
        if (b - t > height + kInkFit)
            break;
        top = t;
        bottom = b;
        ++n;
    }
    return n;
}

// The end (in the layout text) of the part of a line that fits the box's width: whole characters
// only, and the line's break when the whole line fits.
qsizetype fittingEnd(const TextBlock &block, int index, bool *cutShort)
{
    const QTextLine line = block.layout->lineAt(index);
    const qsizetype end = line.textStart() + line.textLength();
    *cutShort = false;
    if (block.naturalWidth(index) <= block.available + kFit)
        return end;
    *cutShort = true;
    const double limit = (block.available + kFit) * kPxPerUnit;
    int pos = line.xToCursor(limit, QTextLine::CursorBetweenCharacters);
    pos = std::clamp(pos, int(line.textStart()), int(end));
    while (pos > line.textStart() && line.cursorToX(pos) - line.cursorToX(int(line.textStart())) > limit)
        --pos;
    if (pos > line.textStart() && block.text.at(pos - 1).isHighSurrogate())
        --pos;
    return pos;
}

// A text object on its printed page. Only what the box shows is laid out: the lines that reach
// into it and one more to tell whether the text goes on, so the work is bounded by the box and
// not by the text. What prints is the lines that fit whole, each cut to the characters its width
// holds; the item keeps that printed text, and what does not print as the lost part.
TfrPreparedItem textItem(const TfrMemoView &memo, const QRectF &rect, const QString &text)
{
    TfrPreparedItem item;
    item.kind = TfrPreparedItem::Text;
    item.objectName = memo.Name;
    item.rect = rect;
    item.text = text;
    item.fontName = memo.FontName;
    item.fontSize = memo.FontSize;
    item.bold = memo.FontBold;
    item.alignment = memo.Alignment;
    item.wordWrap = memo.WordWrap;
    const double em = emUnits(memo.FontSize);
    const int maxLines = std::max(0, int(std::floor((rect.height() + kFit) / (em * kLinePitch)))) + 2;
    bool cut = false;
    const QString part
        = partThatFits(text, maxLines, std::max(0.0, rect.width() - 2 * kMinGapX), em, memo.WordWrap, &cut);
    const TextBlock block
        = layoutBlock(part, memo.FontName, memo.FontSize, memo.FontBold, rect.width(), memo.WordWrap, maxLines);
    const int fit = linesThatFit(block, rect.height());

    QString printed;  // layout text of what prints
    QStringList lost;  // what does not, a piece per place where the text was cut
    bool shortened = false;
    for (int i = 0; i < fit; ++i) {
        const QTextLine line = block.layout->lineAt(i);
        const qsizetype start = line.textStart();
        const qsizetype end = start + line.textLength();
        bool cutShort = false;
        const qsizetype keep = fittingEnd(block, i, &cutShort);
        QString kept = block.text.mid(start, keep - start);
        if (kept.endsWith(QChar::LineSeparator))
            kept.chop(1);
        item.lines.append(kept);
        printed += kept;
        if (cutShort) {
            shortened = true;
            QString tail = block.text.mid(keep, end - keep);
            if (tail.endsWith(QChar::LineSeparator))
                tail.chop(1);
            if (!tail.isEmpty())
                lost.append(fromLayoutText(tail));
        }
        // A line of its own breaks here, also where the next line's text would otherwise run on.
        if (i + 1 < fit && (cutShort || block.text.at(end - 1) == QChar::LineSeparator))
            printed += QChar::LineSeparator;
    }
    const bool allLines = fit == block.count() && !cut;
    if (allLines && !shortened)
        return item;  // the text prints whole, as it stands

    item.text = fromLayoutText(printed);
    if (!allLines) {
        // Everything from the first line that does not print to the end of the whole text.
        qsizetype from = block.text.size();
        if (fit < block.count())
            from = block.layout->lineAt(fit).textStart();
        else if (fit > 0)
            from = block.layout->lineAt(fit - 1).textStart() + block.layout->lineAt(fit - 1).textLength();
        const QString rest = text.mid(originalOffset(text, from));
        if (!rest.isEmpty())
            lost.append(rest);
    }
    // Blank lines and spaces past the box lose nothing that would print.
    bool blank = true;
    for (const QString &piece : std::as_const(lost))
        blank = blank && piece.trimmed().isEmpty();
    if (blank && !shortened)
        return item;
    item.clipped = true;
    item.lost = lost.join(QStringLiteral("\r\n"));
    if (!allLines) {
        // How many lines the whole text takes in the box, counted up to a bound.
        if (!cut && block.count() < maxLines) {
            item.linesTotal = block.count();
        } else {
            bool more = false;
            const QString counted = partThatFits(text, frCountedLines, std::max(0.0, rect.width() - 2 * kMinGapX), em,
                                                 memo.WordWrap, &more);
            const TextBlock all = layoutBlock(counted, memo.FontName, memo.FontSize, memo.FontBold, rect.width(),
                                              memo.WordWrap, frCountedLines + 1);
            // A text cut for counting holds more lines than counted.
            item.linesTotal = more || all.count() > frCountedLines ? -1 : all.count();
        }
    } else {
        item.linesTotal = block.count();
    }
    return item;
}

TfrPreparedItem lineItem(const TfrLineView &line, const QRectF &rect)
{
    TfrPreparedItem item;
    item.kind = TfrPreparedItem::Line;
    item.objectName = line.Name;
    item.rect = rect;
    item.lineWidth = line.LineWidth;
    return item;
}

bool onPaper(const QRectF &r, const QSizeF &paper)
{
    return r.right() >= 0 && r.bottom() >= 0 && r.left() <= paper.width() && r.top() <= paper.height();
}

TfrPreparedPage newPreparedPage(const TfrPage &page, int index)
{
    TfrPreparedPage out;
    out.templatePageName = page.Name;
    out.templatePageIndex = index;
    out.paperWidth = page.PaperWidth;
    out.paperHeight = page.PaperHeight;
    out.portrait = page.Portrait;
    return out;
}

// An object placed at its stored position, when any of it lies on the paper.
void placeFixed(const TfrView &object, const QSizeF &paper, TfrPreparedPage &out)
{
    const QRectF rect(object.x, object.y, object.dx, object.dy);
    if (!onPaper(rect, paper))
        return;
    if (object.Type() == gtMemo)
        out.items.append(
            textItem(static_cast<const TfrMemoView &>(object), rect, static_cast<const TfrMemoView &>(object).Text()));
    else if (object.Type() == gtLine)
        out.items.append(lineItem(static_cast<const TfrLineView &>(object), rect));
}

int bandRecords(const TfrBandView &band)
{
    bool ok = false;
    const int n = band.DataSet.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : 1;
}

// A page with bands: objects outside every band print on its first printed page at their places;
// each band prints its records one below the other from the top margin, a stretched band as
// high as its content, and a breaking band continues on further pages.
void prepareBandPage(const TfrPage &page, int index, QList<TfrPreparedPage> &result)
{
    const QSizeF paper = frPaperUnits(page.PaperWidth, page.PaperHeight, page.Portrait);
    const double top = page.MarginTop;
    const double bottom = paper.height() - page.MarginBottom;
    const double bandLeft = page.MarginLeft;
    const double bandWidth = std::max(0.0, paper.width() - page.MarginLeft - page.MarginRight);

    std::vector<const TfrBandView *> bands;
    for (int i = 0; i < page.Count(); ++i)
        if (page.Object(i)->Type() == gtBand)
            bands.push_back(static_cast<const TfrBandView *>(page.Object(i)));
    std::stable_sort(bands.begin(), bands.end(),
                     [](const TfrBandView *a, const TfrBandView *b) { return a->y < b->y; });
    auto bandOf = [&](const TfrView *object) -> const TfrBandView * {
        for (const TfrBandView *band : bands)
            if (object->y >= band->y && object->y < band->y + std::max(band->dy, 1.0))
                return band;
        return nullptr;
    };

    TfrPreparedPage current = newPreparedPage(page, index);
    for (int i = 0; i < page.Count(); ++i) {
        const TfrView *object = page.Object(i);
        if (object->Type() != gtBand && !bandOf(object))
            placeFixed(*object, paper, current);
    }
    double cursor = top;
    auto nextPage = [&] {
        result.append(current);
        current = newPreparedPage(page, index);
        cursor = top;
    };

    for (const TfrBandView *band : bands) {
        struct Piece {
            const TfrView *object;
            double offset;  // from the band's top
            double x, width;
            TextBlock block;  // stretched memos only
            int next = 0;  // first line not printed yet
        };
        std::vector<Piece> pieces;
        for (int i = 0; i < page.Count(); ++i) {
            const TfrView *object = page.Object(i);
            if (object->Type() == gtBand || bandOf(object) != band)
                continue;
            Piece piece{object, object->y - band->y, object->x, object->dx, {}, 0};
            if (object->BandAlign == baWidth) {
                piece.x = bandLeft;
                piece.width = bandWidth;
            }
            if (object->Type() == gtMemo && object->Stretched) {
                const auto &memo = static_cast<const TfrMemoView &>(*object);
                piece.block
                    = layoutBlock(memo.Text(), memo.FontName, memo.FontSize, memo.FontBold, piece.width, memo.WordWrap);
            }
            pieces.push_back(std::move(piece));
        }
        double designHeight = band->dy;
        double fullHeight = band->dy;
        for (const Piece &p : pieces) {
            double h = p.object->dy;
            if (p.block.layout && band->Stretched)
                h = std::max(h, p.block.height());
            fullHeight = std::max(fullHeight, p.offset + h);
        }
        if (!band->Stretched)
            fullHeight = designHeight;

        for (int record = 0; record < bandRecords(*band); ++record) {
            for (Piece &p : pieces)
                p.next = 0;
            if (cursor + fullHeight > bottom + kFit && cursor > top && !band->Breaked)
                nextPage();
            bool first = true;
            for (;;) {
                const bool fits = cursor + fullHeight <= bottom + kFit;
                const bool split = !fits && band->Breaked && band->Stretched;
                double used = 0;
                bool done = true;
                for (Piece &p : pieces) {
                    const double y = cursor + p.offset;
                    if (p.block.layout && band->Stretched) {
                        const int total = p.block.count();
                        if (p.next >= total && !first)
                            continue;
                        int take = total - p.next;
                        if (split) {
                            const int room = int(std::floor((bottom - y + kFit) / p.block.lineHeight));
                            take = std::clamp(room, cursor <= top ? 1 : 0, total - p.next);
                        }
                        const auto &memo = static_cast<const TfrMemoView &>(*p.object);
                        QString text;
                        if (take > 0) {
                            const QTextLine a = p.block.layout->lineAt(p.next);
                            const QTextLine b = p.block.layout->lineAt(p.next + take - 1);
                            if (p.next + take >= total) {
                                // The last piece keeps everything to the end, blank lines too.
                                text = p.block.text.mid(a.textStart());
                            } else {
                                text = p.block.text.mid(a.textStart(), b.textStart() + b.textLength() - a.textStart());
                                if (text.endsWith(QChar::LineSeparator))
                                    text.chop(1);
                            }
                            text = fromLayoutText(text);
                        }
                        double h = take * p.block.lineHeight;
                        if (first && p.next + take >= total)
                            h = std::max(h, p.object->dy);
                        if (take > 0 || first)
                            current.items.append(textItem(memo, QRectF(p.x, y, p.width, h), text));
                        p.next += take;
                        used = std::max(used, p.offset + h);
                        // Blank lines left over at a page break start no page of their own.
                        if (p.next < total && !blankFrom(p.block, p.next))
                            done = false;
                    } else if (first) {
                        const QRectF rect(p.x, y, p.width, p.object->dy);
                        if (p.object->Type() == gtMemo)
                            current.items.append(textItem(static_cast<const TfrMemoView &>(*p.object), rect,
                                                          static_cast<const TfrMemoView &>(*p.object).Text()));
                        else if (p.object->Type() == gtLine)
                            current.items.append(lineItem(static_cast<const TfrLineView &>(*p.object), rect));
                        used = std::max(used, p.offset + p.object->dy);
                    }
                }
                if (done) {
                    cursor += first ? fullHeight : std::max(used, 0.0);
                    break;
                }
                nextPage();
                first = false;
            }
        }
    }
    result.append(current);
}

void paintText(QPainter &painter, const TfrPreparedItem &item, bool clip)
{
    if (item.text.isEmpty())
        return;
    const TextBlock block
        = layoutBlock(item.text, item.fontName, item.fontSize, item.bold, item.rect.width(), item.wordWrap);
    if (!block.count())
        return;
    // The lines as the alignment places them, then moved as little as keeps their glyphs in the
    // box: a last line that would overhang goes up into the room above the first.
    const double total = block.height();
    const double height = item.rect.height();
    double offset = 0;
    if (item.alignment & frtaDown)
        offset = height - total;
    else if (item.alignment & frtaMiddle)
        offset = (height - total) / 2;
    double inkTop = 0, inkBottom = 0;
    for (int i = 0; i < block.count(); ++i) {
        const LineInk ink = lineInk(block, i);
        inkTop = i ? std::min(inkTop, ink.top) : ink.top;
        inkBottom = i ? std::max(inkBottom, ink.bottom) : ink.bottom;
    }
    offset = std::max(std::min(offset, height - inkBottom), -inkTop);
    const double top = item.rect.top() + offset;
    const int horizontal = item.alignment & 3;
    for (int i = 0; i < block.count(); ++i) {
        QTextLine line = block.layout->lineAt(i);
        const double width = block.naturalWidth(i);
        // The room the line leaves in its box, and its gap on the side it is aligned to.
        const double room = item.rect.width() - width;
        const double gap = std::min(kGapX, room / 2);
        double x = item.rect.left() + gap;
        if (horizontal == frtaRight)
            x = item.rect.right() - width - gap;
        else if (horizontal == frtaCenter)
            x = item.rect.left() + room / 2;
        const double baseline = top + baselineOf(block, i);
        line.setPosition(QPointF(x * kPxPerUnit, baseline * kPxPerUnit - line.ascent()));
    }
    painter.save();
    if (clip)
        painter.setClipRect(QRectF(item.rect.left() * kPxPerUnit, item.rect.top() * kPxPerUnit,
                                   item.rect.width() * kPxPerUnit, item.rect.height() * kPxPerUnit),
                            Qt::IntersectClip);
    painter.setPen(Qt::black);
    block.layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

void paintLine(QPainter &painter, const TfrPreparedItem &item)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(0.5, item.lineWidth) * kPxPerUnit);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QRectF &r = item.rect;
    painter.drawLine(QPointF(r.left() * kPxPerUnit, r.top() * kPxPerUnit),
                     QPointF(r.right() * kPxPerUnit, r.bottom() * kPxPerUnit));
}

QPageLayout pageLayoutOf(const TfrPreparedPage &page)
{
    const QPageSize size(QSizeF(page.paperWidth / 10.0, page.paperHeight / 10.0), QPageSize::Millimeter);
    return QPageLayout(size, page.portrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

void applyPage(QPagedPaintDevice *device, const TfrPreparedPage &page)
{
    const QPageLayout layout = pageLayoutOf(page);
    if (auto *printer = dynamic_cast<QPrinter *>(device)) {
        // A printer takes one paper for the whole job: it is set before the first page.
        if (printer->printerState() == QPrinter::Active)
            return;
        // Positions are from the paper's corner, so the printer draws from there too.
        printer->setFullPage(true);
        printer->setPageSize(layout.pageSize());
        printer->setPageOrientation(layout.orientation());
        return;
    }
    device->setPageLayout(layout);
}
}  // namespace

QSizeF frPaperUnits(int paperWidth, int paperHeight, bool portrait)
{
    const double w = paperWidth / 254.0 * frUnitsPerInch;
    const double h = paperHeight / 254.0 * frUnitsPerInch;
    const bool tall = h >= w;
    return (portrait == tall) ? QSizeF(w, h) : QSizeF(h, w);
}

QList<TfrPreparedPage> frPrepare(const TfrPages &pages)
{
    QList<TfrPreparedPage> result;
    for (int p = 0; p < pages.Count(); ++p) {
        const TfrPage &page = *pages[p];
        bool hasBands = false;
        for (int i = 0; i < page.Count() && !hasBands; ++i)
            hasBands = page.Object(i)->Type() == gtBand;
        if (hasBands) {
            prepareBandPage(page, p, result);
            continue;
        }
        const QSizeF paper = frPaperUnits(page.PaperWidth, page.PaperHeight, page.Portrait);
        TfrPreparedPage out = newPreparedPage(page, p);
        for (int i = 0; i < page.Count(); ++i)
            placeFixed(*page.Object(i), paper, out);
        result.append(out);
    }
    return result;
}

QString frExcerpt(const QString &text, int length)
{
    // Only the start of a text can show: twice the excerpt's length still fills it once the line
    // breaks have become spaces.
    const qsizetype room = qsizetype(length) * 2 + 2;
    QString s = text.left(room);
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    s.replace(breaks, QStringLiteral(" "));
    s = s.trimmed();
    if (text.size() > room && s.size() <= length)
        return s + QStringLiteral("…");
    return Prompt::Excerpt(s, length);
}

QString frClippedReport(const TfrClippedText &c, int excerptLength)
{
    const QString field = c.label.isEmpty() || c.label == c.objectName
                              ? QStringLiteral("“%1”").arg(c.objectName)
                              : QStringLiteral("“%1”（%2）").arg(c.label, c.objectName);
    QString how = QStringLiteral("打印不完整");
    if (c.linesTotal > 1 || c.linesTotal < 0) {
        const QString total = c.linesTotal < 0 ? QStringLiteral("%1行以上").arg(frCountedLines)
                                               : QStringLiteral("%1行").arg(c.linesTotal);
        how = QStringLiteral("只打印出%1行（共%2）").arg(c.linesPrinted).arg(total);
    }
    return QStringLiteral("第%1页%2：填写内容超出栏位，%3；未打印出：“%4”")
        .arg(c.page + 1)
        .arg(field, how, frExcerpt(c.lost, excerptLength));
}

QList<TfrClippedText> frClippedTexts(const QList<TfrPreparedPage> &pages)
{
    static const QRegularExpression wording(QStringLiteral("^memo\\d*$"), QRegularExpression::CaseInsensitiveOption);
    QList<TfrClippedText> result;
    for (int p = 0; p < pages.size(); ++p)
        for (const TfrPreparedItem &item : pages.at(p).items) {
            if (item.kind != TfrPreparedItem::Text || !item.clipped || item.objectName.isEmpty()
                || wording.match(item.objectName).hasMatch())
                continue;
            result.append({p, item.objectName, item.objectName, item.rect, item.text, item.lost, int(item.lines.size()),
                           item.linesTotal});
        }
    return result;
}

void frPaintPage(QPainter &painter, const TfrPreparedPage &page, double dpiX, double dpiY, bool clipTexts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpiX / kLayoutDpi, dpiY / kLayoutDpi);
    for (const TfrPreparedItem &item : page.items) {
        if (item.kind == TfrPreparedItem::Line)
            paintLine(painter, item);
        else
            paintText(painter, item, clipTexts);
    }
    painter.restore();
}

bool frPrint(const QList<TfrPreparedPage> &pages, QPagedPaintDevice *device, const TfrPageOverlay &overlay)
{
    if (!device)
        return false;
    if (!pages.isEmpty())
        applyPage(device, pages.first());
    QPainter painter;
    if (!painter.begin(device))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            applyPage(device, pages.at(i));
            if (!device->newPage())
                return false;
        }
        frPaintPage(painter, pages.at(i), device->logicalDpiX(), device->logicalDpiY());
        if (overlay) {
            painter.save();
            painter.scale(device->logicalDpiX() / frUnitsPerInch, device->logicalDpiY() / frUnitsPerInch);
            overlay(painter, pages.at(i));
            painter.restore();
        }
    }
    return painter.end();
}
