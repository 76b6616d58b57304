// Text fitting: how the report engine lays a text object's text out in its box, at one fixed
// resolution whatever the device. The faces' metrics are looked up here (ASCII in half-em cells
// where a GB2312 face is named, the ink of each glyph), lines are broken and counted, and a text
// object becomes a prepared item holding the lines that print whole and what does not print.

#include "frLayout.h"
#include "frRender.h"

#include "FaceCuts.h"
#include "Fonts.h"
#include "Prompts.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace frlayout {
namespace {
// Line pitch in ems, and where the ideographic em box sits on its baseline.
constexpr double kLinePitch = 1.2;
constexpr double kEmAscent = 0.88;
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
    QFont font = WithFaceCut(ResolveFont(face, size, bold), TFaceCut::Gb2312);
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
// It is the same in every font: it is measured once, in the first font that asks, whose face is
// loaded to lay its text out in any case.
double spacingScale(QFont font)
{
    static const double scale = [&font] {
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
// A character is measured when a text first holds it: a form uses few of the 95, and each
// narrowing measured is a font of its own to load.
class AsciiCells {
public:
    // font: the cell font as its families merge; alone: the same without merging, and face its
    // first face, which measure a character that face draws.
    AsciiCells(const QFont &font, const QFont &alone, const QRawFont &face, double cell)
        : m_font(font), m_alone(alone), m_face(face), m_cell(cell)
    {}

    double cell() const { return m_cell; }
    // Of an ASCII character (inCell): its width as drawn, narrowed, in layout pixels, and the
    // percent of its natural width it is drawn at, 100 where it fits the cell.
    double width(QChar c) const { return measured(c).width; }
    int stretch(QChar c) const { return measured(c).stretch; }

private:
    struct Cell {
        bool measured = false;
        double width = 0;
        int stretch = 100;
    };
    const Cell &measured(QChar c) const;

    QFont m_font, m_alone;
    QRawFont m_face;
    double m_cell = 0;  // layout pixels
    mutable std::array<Cell, 95> m_cells{};
};

bool inCell(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

const AsciiCells::Cell &AsciiCells::measured(QChar c) const
{
    Cell &cell = m_cells[size_t(c.unicode() - 0x20)];
    if (cell.measured)
        return cell;
    const QString text(c);
    const QFont &font = m_face.supportsCharacter(c) ? m_alone : m_font;
    double width = layoutWidth(text, font);
    int stretch = 100;
    if (width > m_cell * 1.0005) {
        // The largest whole percentage that fits; the width it gives is measured, not assumed.
        stretch = std::max(1, int(std::floor(100.0 * m_cell / width)));
        QFont narrowed = font;
        for (;; --stretch) {
            narrowed.setStretch(stretch);
            const double w = layoutWidth(text, narrowed);
            if (w <= m_cell * 1.0005 || stretch <= 1) {
                width = w;
                break;
            }
        }
    }
    cell.width = std::min(width, m_cell);
    cell.stretch = stretch;
    cell.measured = true;
    return cell;
}

QFont cellFont(const QString &face, double size, bool bold)
{
    QFont font = WithFaceCut(ResolveHalfWidthFont(face, size, bold), TFaceCut::Ascii);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// How far a character's glyph reaches above and below its baseline, in ems, in the face that
// draws it: the extent of a line printed in that face.
struct Ink {
    double ascent = 0, descent = 0;
};

// The faces that draw a face name's characters, as the layout's fonts pick them, and the ink of
// each character found so far.
struct InkFaces {
    QRawFont latin, cjk, cells;  // cells: the ASCII of a GB2312 face
    bool halfEm = false;
    QHash<char16_t, Ink> ink;
    QRawFont latinFace, cjkFace, cellsFace;  // the faces as looked up, to tell them apart
};

InkFaces &inkFacesOf(const QString &face, bool bold)
{
    // Face names that the same installed faces stand in for (宋体 and 仿宋_GB2312 where the machine
    // has neither) share the ink found: each glyph's is looked up once.
    static QHash<QString, InkFaces *> byName;
    static std::vector<std::unique_ptr<InkFaces>> faces;
    const QString key = face + (bold ? QStringLiteral("|b") : QStringLiteral("|r"));
    if (auto it = byName.constFind(key); it != byName.constEnd())
        return **it;
    const QRawFont latin = FirstFaceOf(ResolveFont(face, 0, bold), QFontDatabase::Latin);
    const QRawFont cells = FirstFaceOf(ResolveHalfWidthFont(face, 0, bold), QFontDatabase::Latin);
    const QRawFont cjk = FirstFaceOf(ResolveCjkFont(face, 0, bold), QFontDatabase::SimplifiedChinese);
    const bool halfEm = SetsHalfEmSpace(face);
    for (const auto &f : faces)
        if (f->halfEm == halfEm && f->latinFace == latin && f->cellsFace == cells && f->cjkFace == cjk)
            return **byName.insert(key, f.get());
    auto f = std::make_unique<InkFaces>();
    f->latinFace = latin;
    f->cellsFace = cells;
    f->cjkFace = cjk;
    f->latin = latin;
    f->latin.setPixelSize(1000);
    f->cells = cells;
    f->cells.setPixelSize(1000);
    f->cjk = cjk;
    f->cjk.setPixelSize(1000);
    f->halfEm = halfEm;
    faces.push_back(std::move(f));
    return **byName.insert(key, faces.back().get());
}

Ink inkOf(InkFaces &faces, QChar c)
{
    if (auto found = faces.ink.constFind(c.unicode()); found != faces.ink.constEnd())
        return *found;
    Ink ink;
    // Whichever face draws it: ASCII from the Latin face first, everything else from the CJK face
    // first, as the layout's fonts pick them.
    const bool latinFirst = c.unicode() < 0x80 && !IsFullWidthPunctuation(c);
    const QRawFont *first = latinFirst ? (faces.halfEm ? &faces.cells : &faces.latin) : &faces.cjk;
    for (const QRawFont *raw : std::array<const QRawFont *, 3>{first, &faces.latin, &faces.cjk}) {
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
    faces.ink.insert(c.unicode(), ink);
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

// Where a position of a text's layout form (each line break one character) falls in the text.
qsizetype originalOffset(const QString &text, qsizetype layoutOffset)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < layoutOffset && at < text.size(); ++i)
        at += (text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n')) ? 2
                                                                                                                 : 1;
    return at;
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

// How many lines a text takes in a box of the given width, laid out up to frCountedLines lines;
// -1 for more than that.
int countedLines(const TfrMemoView &memo, double boxWidth, const QString &text)
{
    bool more = false;
    const QString counted = partThatFits(text, frCountedLines, std::max(0.0, boxWidth - 2 * kMinGapX),
                                         emUnits(memo.FontSize), memo.WordWrap, &more);
    const TextBlock all = layoutBlock(counted, memo.FontName, memo.FontSize, memo.FontBold, boxWidth, memo.WordWrap,
                                      frCountedLines + 1);
    // A text cut for counting holds more lines than counted.
    return more || all.count() > frCountedLines ? -1 : all.count();
}

// The fonts that lay out a face name's text at a size, resolved once: the face's own, its CJK
// font (full-width punctuation), the font of its ASCII and, for a GB2312 face, the half-em cells
// of its ASCII. Each font comes twice: as its families merge (a character its first face lacks
// comes from the first family after it that has one) and alone, without merging. A text whose
// characters the first faces draw is laid out with the fonts alone: it prints exactly the same
// glyphs at the same places, and no fallback is sought for it, which the toolkit works out for
// each family and script a font merges, at some cost.
struct TextFonts {
    struct Set {
        QFont base, cjk, ascii;
    };
    Set merged, alone;
    QRawFont baseFace, cjkFace, asciiFace;  // the first face of each font
    std::unique_ptr<AsciiCells> cells;  // of a GB2312 face

    // Whether a text's characters are all drawn by the first face of the font that sets them.
    bool drawnAlone(const QString &text) const
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            char32_t u = c.unicode();
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                u = QChar::surrogateToUcs4(c, text.at(++i));
            // A line break is never looked for in another face.
            if (u == QChar::LineSeparator)
                continue;
            const QRawFont &face = IsFullWidthPunctuation(c) ? cjkFace : cells && inCell(c) ? asciiFace : baseFace;
            if (!face.supportsCharacter(u))
                return false;
        }
        return true;
    }
    const Set &fontsFor(const QString &text) const { return drawnAlone(text) ? alone : merged; }
};

QFont withoutMerging(QFont font)
{
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

const TextFonts &textFonts(const QString &face, double size, bool bold)
{
    struct Entry {
        QString face;
        double size;
        bool bold, cuts;
        TextFonts fonts;
    };
    // A report names a few faces and sizes: a short list, searched from its last hit.
    static std::vector<std::unique_ptr<Entry>> entries;
    static const Entry *last = nullptr;
    const bool cuts = FaceCutsEnabled();
    auto matches = [&](const Entry &e) { return e.size == size && e.bold == bold && e.cuts == cuts && e.face == face; };
    if (last && matches(*last))
        return last->fonts;
    for (const auto &e : entries)
        if (matches(*e)) {
            last = e.get();
            return e->fonts;
        }
    auto entry = std::make_unique<Entry>(Entry{face, size, bold, cuts, {}});
    TextFonts &f = entry->fonts;
    TextFonts::Set &m = f.merged;
    m.base = layoutFont(face, size, bold);
    m.cjk = WithFaceCut(ResolveCjkFont(face, size, bold), TFaceCut::Gb2312);
    m.cjk.setHintingPreference(QFont::PreferNoHinting);
    m.cjk.setKerning(false);
    const bool halfEm = SetsHalfEmSpace(face) && size > 0;
    m.ascii = halfEm ? cellFont(face, size, bold) : m.base;
    f.alone = {withoutMerging(m.base), withoutMerging(m.cjk), withoutMerging(m.ascii)};
    f.baseFace = FirstFaceOf(m.base, QFontDatabase::Any);
    f.cjkFace = FirstFaceOf(m.cjk, QFontDatabase::Any);
    f.asciiFace = FirstFaceOf(m.ascii, QFontDatabase::Any);
    if (halfEm)
        f.cells = std::make_unique<AsciiCells>(m.ascii, f.alone.ascii, f.asciiFace, size * kLayoutDpi / 72.0 / 2);
    entries.push_back(std::move(entry));
    last = entries.back().get();
    return last->fonts;
}

// The format of each run of characters of a text in its layout form: the font that draws it, its
// narrowing and the space after it. Runs in the face's own look need none.
QList<QTextLayout::FormatRange> characterFormats(const QString &text, const QString &face, double size, bool bold)
{
    // Quotes, dashes and the like come from the CJK face, full width as Chinese sets them. In the
    // GB2312 faces every ASCII character takes a cell of half an em (AsciiCells).
    const TextFonts &fonts = textFonts(face, size, bold);
    const TextFonts::Set &set = fonts.fontsFor(text);
    const QFont &base = set.base;
    const QFont &cjk = set.cjk;
    const AsciiCells *cells = fonts.cells.get();
    const QFont &asciiFont = set.ascii;
    auto padOf = [&](qsizetype i) {
        if (!cells || i >= text.size() || !inCell(text.at(i)))
            return 0.0;
        return (cells->cell() - cells->width(text.at(i))) / 2;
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the BMP keeps both its halves in one format.
        const int length = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        Look look;
        look.punctuation = IsFullWidthPunctuation(c);
        if (cells && inCell(c)) {
            look.ascii = true;
            look.stretch = cells->stretch(c);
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
            font.setLetterSpacing(QFont::AbsoluteSpacing, look.spacing / spacingScale(font));
        range.format.setFont(font);
        formats.append(range);
        last = look;
    }
    return formats;
}
}  // namespace

QString fromLayoutText(QString s)
{
    s.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return s;
}

// True when the block's lines from the given one on print nothing.
bool blankFrom(const TextBlock &block, int from)
{
    for (int i = from; i < block.count(); ++i)
        if (!block.lineText(i).trimmed().isEmpty())
            return false;
    return true;
}

// Lays a text out in lines of a box's width; with maxLines, no more lines than that.
TextBlock layoutBlock(const QString &text, const QString &face, double size, bool bold, double boxWidth, bool wrap,
                      int maxLines)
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
    block.layout = std::make_unique<QTextLayout>(block.text, textFonts(face, size, bold).fontsFor(block.text).base,
                                                 layoutDevice());
    block.layout->setFormats(characterFormats(block.text, face, size, bold));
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

double baselineOf(const TextBlock &block, int i)
{
    return i * block.lineHeight + (block.lineHeight - block.em) / 2 + block.em * kEmAscent;
}

LineInk lineInk(const TextBlock &block, int i)
{
    double ascent = 0, descent = 0;
    InkFaces &faces = inkFacesOf(block.face, block.bold);
    const QTextLine line = block.layout->lineAt(i);
    const qsizetype end = line.textStart() + line.textLength();
    for (qsizetype at = line.textStart(); at < end; ++at) {
        const QChar c = block.text.at(at);
        if (c.isSpace() || c.isSurrogate() || c.category() == QChar::Other_Control)
            continue;
        const Ink ink = inkOf(faces, c);
        ascent = std::max(ascent, ink.ascent);
        descent = std::max(descent, ink.descent);
    }
    const double baseline = baselineOf(block, i);
    return {baseline - ascent * block.em, baseline + descent * block.em};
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
    const auto shared = std::make_shared<const TextBlock>(
        layoutBlock(part, memo.FontName, memo.FontSize, memo.FontBold, rect.width(), memo.WordWrap, maxLines));
    const TextBlock &block = *shared;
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
    if (allLines && !shortened) {
        // The text prints whole, as it stands, and as it was laid out: every line of it, none
        // held back by the bound on lines.
        if (block.count() < maxLines)
            item.layout = shared;
        return item;
    }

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
        item.linesTotal = !cut && block.count() < maxLines ? block.count() : countedLines(memo, rect.width(), text);
    } else {
        item.linesTotal = block.count();
    }
    return item;
}

}  // namespace frlayout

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
