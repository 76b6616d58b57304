#include "frPdfText.h"

#include "Fonts.h"

#include <QByteArrayView>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
struct Face {
    QString name;
    bool bold;
    bool operator==(const Face &o) const { return name == o.name && bold == o.bold; }
};

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexValue(char c)
{
    return c <= '9' ? c - '0' : (c & ~0x20) - 'A' + 10;
}

// The glyphs of the faces that printed the pages, and for each glyph that a drawn character
// uses, that character: the lowest one when several drawn characters share a glyph. Made only
// when a map names a character that was not drawn, which few PDFs have.
class TDrawnGlyphs {
public:
    TDrawnGlyphs(const QList<Face> &faces, const std::vector<char16_t> &drawn) : m_faces(faces), m_drawn(drawn) {}

    // The drawn character printed with the glyph that u has in the first face that maps it to
    // one; u itself when there is none.
    char16_t replacement(char16_t u)
    {
        if (auto it = m_replacement.constFind(u); it != m_replacement.constEnd())
            return *it;
        char16_t result = u;
        const QChar c(u);
        for (qsizetype i = 0; i < 2 * m_faces.size() && result == u; ++i) {
            const TFontGlyphs &font = fontAt(i);
            quint32 glyph = 0;
            int count = 1;
            if (font.raw.isValid() && font.raw.glyphIndexesForChars(&c, 1, &glyph, &count) && count == 1 && glyph != 0)
                result = font.drawn.value(glyph, u);
        }
        m_replacement.insert(u, result);
        return result;
    }

private:
    struct TFontGlyphs {
        QRawFont raw;
        QHash<quint32, char16_t> drawn;  // glyph -> the lowest drawn character using it
    };

    // The fonts in order: each face's CJK font, then its Latin one. Looked up only when a code
    // is not found in the fonts before it, which is seldom.
    const TFontGlyphs &fontAt(qsizetype i)
    {
        while (m_fonts.size() <= i) {
            const qsizetype next = m_fonts.size();
            m_fonts.append(glyphsOf(RawFontOf(m_faces.at(next / 2), next % 2 == 1)));
        }
        return m_fonts.at(i);
    }

    TFontGlyphs glyphsOf(const QRawFont &raw) const
    {
        TFontGlyphs font{raw, {}};
        if (!raw.isValid())
            return font;
        const QString chars = QString(reinterpret_cast<const QChar *>(m_drawn.data()), qsizetype(m_drawn.size()));
        std::vector<quint32> glyphs(size_t(chars.size()));
        int count = int(chars.size());
        if (raw.glyphIndexesForChars(chars.constData(), int(chars.size()), glyphs.data(), &count)
            && count == chars.size()) {
            // The characters come in ascending order: the first to claim a glyph is the lowest.
            for (qsizetype i = 0; i < chars.size(); ++i)
                if (glyphs[size_t(i)] != 0 && !font.drawn.contains(glyphs[size_t(i)]))
                    font.drawn.insert(glyphs[size_t(i)], chars.at(i).unicode());
        }
        return font;
    }

    // The raw CJK or Latin font of a face, looked up once per process: a batch prints many files
    // with the same faces. Kept to the end of the process, never destroyed after the font database.
    static QRawFont RawFontOf(const Face &f, bool latin)
    {
        static auto *cache = new QHash<QString, QRawFont>;
        const QString key = f.name + QLatin1Char(f.bold ? 'B' : 'R') + QLatin1Char(latin ? 'L' : 'C');
        auto it = cache->find(key);
        if (it == cache->end())
            it = cache->insert(
                key, latin ? FirstFaceOf(ResolveFont(f.name, 12, f.bold), QFontDatabase::Latin)
                           : FirstFaceOf(ResolveCjkFont(f.name, 12, f.bold), QFontDatabase::SimplifiedChinese));
        return *it;
    }

    const QList<Face> &m_faces;
    const std::vector<char16_t> &m_drawn;
    QList<TFontGlyphs> m_fonts;
    QHash<char16_t, char16_t> m_replacement;
};

// The next "begin" from from on, or -1. Most of a PDF is compressed streams: the search runs
// over them at the speed of memchr.
qsizetype FindKeyword(QByteArrayView pdf, qsizetype from)
{
    const char *data = pdf.data();
    const qsizetype size = pdf.size();
    while (from + 5 <= size) {
        const void *hit = std::memchr(data + from, 'b', size_t(size - from - 4));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - data;
        if (std::memcmp(data + at, "begin", 5) == 0)
            return at;
        from = at + 1;
    }
    return -1;
}

// The four-digit hexadecimal codes "<XXXX>" of a line of a map, by their offsets.
QList<qsizetype> CodesOf(const char *data, qsizetype from, qsizetype to)
{
    QList<qsizetype> codes;
    for (qsizetype i = from; i + 5 < to + 1; ++i) {
        if (data[i] != '<')
            continue;
        if (IsHexDigit(data[i + 1]) && IsHexDigit(data[i + 2]) && IsHexDigit(data[i + 3]) && IsHexDigit(data[i + 4])
            && data[i + 5] == '>') {
            codes.append(i + 1);
            i += 5;
        }
    }
    return codes;
}
}  // namespace

bool frRepairPdfText(QByteArray &pdf, const QList<TfrPreparedPage> &pages)
{
    std::vector<bool> isDrawn(0x10000, false);
    std::vector<char16_t> drawn;
    QList<Face> faces;
    for (const TfrPreparedPage &page : pages)
        for (const TfrPreparedItem &item : page.items) {
            if (item.kind != TfrPreparedItem::Text || item.text.isEmpty())
                continue;
            const Face face{item.fontName, item.bold};
            if (!faces.contains(face))
                faces.append(face);
            for (const QChar c : item.text)
                if (!c.isSurrogate() && !isDrawn[c.unicode()]) {
                    isDrawn[c.unicode()] = true;
                    drawn.push_back(c.unicode());
                }
        }
    if (drawn.empty())
        return false;
    std::sort(drawn.begin(), drawn.end());
    TDrawnGlyphs glyphs(faces, drawn);

    // Only the ToUnicode maps change, each code in place: the file keeps its length and offsets.
    // The maps are found by their keywords; everything between them is passed over unread.
    char *data = pdf.data();
    const QByteArrayView view(pdf);
    bool changed = false;
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const auto rewrite = [&](qsizetype at) {
        const char16_t u = char16_t((HexValue(data[at]) << 12) | (HexValue(data[at + 1]) << 8)
                                    | (HexValue(data[at + 2]) << 4) | HexValue(data[at + 3]));
        if (isDrawn[u])
            return;
        const char16_t r = glyphs.replacement(u);
        if (r == u)
            return;
        for (int k = 0; k < 4; ++k)
            data[at + k] = hexDigits[(r >> (12 - 4 * k)) & 0xF];
        changed = true;
    };
    for (qsizetype pos = FindKeyword(view, 0); pos >= 0; pos = FindKeyword(view, pos + 5)) {
        bool ranges;
        QByteArrayView end;
        qsizetype first;
        if (view.sliced(pos).startsWith("beginbfchar\n")) {
            ranges = false;
            end = "\nendbfchar";
            first = pos + 12;
        } else if (view.sliced(pos).startsWith("beginbfrange\n")) {
            ranges = true;
            end = "\nendbfrange";
            first = pos + 13;
        } else {
            continue;
        }
        const qsizetype last = view.indexOf(end, first);
        if (last < 0)
            break;
        for (qsizetype lineStart = first; lineStart < last;) {
            qsizetype lineEnd = view.indexOf('\n', lineStart);
            if (lineEnd < 0 || lineEnd > last)
                lineEnd = last;
            // Destination code points: in a range, the array or the third value; in a single
            // mapping, the second value. Only a range of one code keeps its meaning when the
            // start of a plain destination changes.
            const QList<qsizetype> codes = CodesOf(data, lineStart, lineEnd);
            const qsizetype bracket = view.sliced(lineStart, lineEnd - lineStart).indexOf('[');
            if (ranges && bracket >= 0) {
                for (qsizetype at : codes)
                    if (at - 1 > lineStart + bracket)
                        rewrite(at);
            } else if (ranges) {
                if (codes.size() == 3 && view.sliced(codes.at(0), 4) == view.sliced(codes.at(1), 4))
                    rewrite(codes.at(2));
            } else if (codes.size() >= 2) {
                rewrite(codes.at(1));
            }
            lineStart = lineEnd + 1;
        }
        pos = last;
    }
    return changed;
}

namespace {
struct Insertion {
    qsizetype at;  // offset in the original file
    QByteArray bytes;
};

// Inserts the bytes and moves every offset of the last cross-reference table, and its
// startxref, by what was inserted before it.
bool insertAndRelocate(QByteArray &pdf, const QList<Insertion> &insertions)
{
    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    const qsizetype startxref = pdf.indexOf("startxref\n", trailer);
    const qsizetype eof = pdf.indexOf("%%EOF", startxref);
    if (xref <= 0 || trailer < 0 || startxref < 0 || eof < 0)
        return false;
    auto moved = [&](qsizetype offset) {
        qsizetype result = offset;
        for (const Insertion &i : insertions)
            if (i.at < offset)
                result += i.bytes.size();
        return result;
    };
    const QList<QByteArray> lines = pdf.mid(xref, trailer - xref).split('\n');
    QByteArray table;
    for (const QByteArray &line : lines) {
        if (line.size() >= 18 && line.at(10) == ' ' && line.at(16) == ' ' && line.at(17) == 'n') {
            bool ok = false;
            const qsizetype offset = line.left(10).toLongLong(&ok);
            if (!ok)
                return false;
            table += QByteArray::number(moved(offset)).rightJustified(10, '0') + line.mid(10) + '\n';
        } else if (!line.isEmpty()) {
            table += line + '\n';
        }
    }
    const qsizetype oldStart = pdf.mid(startxref + 10, eof - startxref - 10).trimmed().toLongLong();
    if (oldStart != xref)
        return false;

    QByteArray result;
    qsizetype from = 0;
    for (const Insertion &i : insertions) {
        if (i.at < from || i.at > xref)
            return false;
        result += pdf.mid(from, i.at - from) + i.bytes;
        from = i.at;
    }
    result += pdf.mid(from, xref - from);
    const qsizetype newXref = result.size();
    result += table + pdf.mid(trailer, startxref - trailer);
    result += "startxref\n" + QByteArray::number(newXref) + "\n" + pdf.mid(eof);
    pdf = result;
    return true;
}
}  // namespace

namespace {
// The characters that end a name in PDF: white space and the delimiters.
bool EndsName(char c)
{
    switch (c) {
    case ' ':
    case '\n':
    case '\r':
    case '\t':
    case '\f':
    case '\v':
    case '/':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')': return true;
    default: return false;
    }
}

// The name that starts at from, up to the character that ends it.
QByteArrayView NameAt(QByteArrayView pdf, qsizetype from)
{
    qsizetype to = from;
    while (to < pdf.size() && !EndsName(pdf.at(to)))
        ++to;
    return pdf.sliced(from, to - from);
}
}  // namespace

bool frTagFontSubsets(QByteArray &pdf)
{
    const QByteArrayView view(pdf);
    // The subset tag of each font, as its descriptor names it: "/FontName /ABCDEF+Name".
    QHash<QByteArray, QByteArray> tagOf;
    static const QByteArray fontName("/FontName /");
    for (qsizetype at = view.indexOf(fontName); at >= 0; at = view.indexOf(fontName, at + 1)) {
        const qsizetype tag = at + fontName.size();
        if (tag + 7 > view.size() || view.at(tag + 6) != '+')
            continue;
        bool upper = true;
        for (int k = 0; k < 6 && upper; ++k)
            upper = view.at(tag + k) >= 'A' && view.at(tag + k) <= 'Z';
        const QByteArrayView name = NameAt(view, tag + 7);
        if (!upper || name.isEmpty())
            continue;
        if (!tagOf.contains(name.toByteArray()))
            tagOf.insert(name.toByteArray(), view.sliced(tag, 7).toByteArray());
    }
    if (tagOf.isEmpty())
        return false;
    // Every "/BaseFont /Name" of such a font gets the tag before its name.
    QList<Insertion> insertions;
    static const QByteArray baseFont("/BaseFont /");
    for (qsizetype at = view.indexOf(baseFont); at >= 0; at = view.indexOf(baseFont, at + 1)) {
        const qsizetype from = at + baseFont.size();
        const QByteArrayView name = NameAt(view, from);
        if (name.isEmpty() || from + name.size() >= view.size())
            continue;
        if (auto it = tagOf.constFind(name.toByteArray()); it != tagOf.constEnd())
            insertions.append({from, *it});
    }
    if (insertions.isEmpty())
        return false;
    return insertAndRelocate(pdf, insertions);
}

void frFinishPdf(QByteArray &pdf, const QList<TfrPreparedPage> &pages)
{
    frRepairPdfText(pdf, pages);
    frTagFontSubsets(pdf);
}
