#include "FaceCuts.h"

#include "Fonts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {
// Raised whenever the layout of a cut changes, so that older cuts in the cache are not used.
constexpr char kCutVersion[] = "face-cut 5";

// The tables a cut copies from its face: every table of the OpenType and TrueType formats that a
// face may have, but its character map and names (made anew) and its digital signature (which
// would no longer hold).
constexpr const char *kTables[]
    = {"BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "EBDT", "EBLC", "EBSC", "GDEF", "GPOS",
       "GSUB", "HVAR", "JSTF", "LTSH", "MATH", "MVAR", "OS/2", "PCLT", "STAT", "SVG ", "VDMX", "VORG",
       "VVAR", "avar", "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea",
       "hmtx", "kern", "loca", "maxp", "meta", "post", "prep", "sbix", "vhea", "vmtx"};

quint16 u16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + at) : 0;
}

void put16(QByteArray &b, quint32 v)
{
    char bytes[2];
    qToBigEndian(quint16(v), bytes);
    b.append(bytes, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToBigEndian(v, bytes);
    b.append(bytes, 4);
}

quint32 checksum(const QByteArray &data)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < data.size() ? quint8(data.at(i + k)) : 0u);
        sum += word;
    }
    return sum;
}

// The subtable of a character map for variation sequences (format 14), which holds glyph numbers
// only and is kept as it is; empty when the face has none.
QByteArray variationSequences(const QByteArray &cmap)
{
    const quint16 count = u16(cmap, 2);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = 4 + 8 * qsizetype(i);
        const quint32 offset = u32(cmap, record + 4);
        if (u16(cmap, record) == 0 && u16(cmap, record + 2) == 5 && u16(cmap, offset) == 14) {
            const quint32 length = u32(cmap, offset + 2);
            if (qsizetype(offset) + qsizetype(length) <= cmap.size())
                return cmap.mid(offset, length);
        }
    }
    return {};
}

// A character map of the characters given, each with its glyph: one array of glyphs from the
// first character to the last (format 10), which FreeType looks a character up in at once. The
// toolkit's PDF writer looks up every code point of the basic plane in it, and in a segment
// mapping (format 4) of GB2312's 7,000 segments a lookup takes twelve steps of a binary search.
QByteArray characterMap(const std::map<char32_t, quint32> &glyphs, const QByteArray &variations)
{
    QByteArray array;
    if (!glyphs.empty()) {
        const char32_t first = glyphs.begin()->first, last = glyphs.rbegin()->first;
        const quint32 count = quint32(last - first + 1);
        put16(array, 10);
        put16(array, 0);
        put32(array, 20 + 2 * count);
        put32(array, 0);
        put32(array, first);
        put32(array, count);
        for (char32_t c = first; c <= last; ++c) {
            const auto it = glyphs.find(c);
            put16(array, it == glyphs.end() ? 0 : it->second);
        }
    }
    // Encoding records in the order of platform and encoding: Unicode variation sequences (0, 5),
    // then Windows' full repertoire (3, 10).
    QList<std::pair<std::pair<quint16, quint16>, QByteArray>> tables;
    if (!variations.isEmpty())
        tables.append({{0, 5}, variations});
    if (!array.isEmpty())
        tables.append({{3, 10}, array});
    QByteArray cmap;
    put16(cmap, 0);
    put16(cmap, quint32(tables.size()));
    quint32 offset = quint32(4 + 8 * tables.size());
    for (const auto &[id, data] : tables) {
        put16(cmap, id.first);
        put16(cmap, id.second);
        put32(cmap, offset);
        offset += quint32(data.size());
    }
    for (const auto &t : tables)
        cmap += t.second;
    return cmap;
}

// The naming table of a cut: its family and style, and a PostScript name of its own, under which
// a PDF embeds it beside its face when a text needs both.
QByteArray namingTable(const QString &family, const QString &style, const QString &postscript)
{
    const std::pair<quint16, QString> names[] = {{1, family},
                                                 {2, style},
                                                 {3, family + QLatin1Char(' ') + style},
                                                 {4, family + QLatin1Char(' ') + style},
                                                 {6, postscript}};
    QByteArray records, strings;
    for (const auto &[id, text] : names) {
        QByteArray utf16;
        for (QChar c : text)
            put16(utf16, c.unicode());
        put16(records, 3);
        put16(records, 1);
        put16(records, 0x409);
        put16(records, id);
        put16(records, quint32(utf16.size()));
        put16(records, quint32(strings.size()));
        strings += utf16;
    }
    QByteArray table;
    put16(table, 0);
    put16(table, quint32(std::size(names)));
    put16(table, quint32(6 + records.size()));
    return table + records + strings;
}

// An OpenType file of the tables given.
QByteArray fontFile(const std::map<QByteArray, QByteArray> &tables)
{
    const bool outlinesInCff = tables.count("CFF ") || tables.count("CFF2");
    const quint32 count = quint32(tables.size());
    int log = 0;
    while ((2u << log) <= count)
        ++log;
    QByteArray file;
    put32(file, outlinesInCff ? 0x4F54544F : 0x00010000);  // 'OTTO' or TrueType outlines
    put16(file, count);
    put16(file, 16u << log);
    put16(file, quint32(log));
    put16(file, 16 * count - (16u << log));
    quint32 offset = 12 + 16 * count;
    qsizetype headAt = -1;
    for (const auto &[tag, data] : tables) {
        file += tag;
        put32(file, checksum(data));
        put32(file, offset);
        put32(file, quint32(data.size()));
        if (tag == "head")
            headAt = offset;
        offset += quint32((data.size() + 3) & ~qsizetype(3));
    }
    for (const auto &t : tables) {
        file += t.second;
        file.append((4 - t.second.size() % 4) % 4, '\0');
    }
    if (headAt >= 0 && headAt + 12 <= file.size())
        qToBigEndian(quint32(0xB1B0AFBA - checksum(file)), file.data() + headAt + 8);
    return file;
}

// Whether a file holds a whole font: every table its directory names lies within it.
bool wholeFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    const quint16 count = u16(head, 4);
    const QByteArray directory = file.read(16 * qsizetype(count));
    if (head.size() != 12 || count == 0 || directory.size() != 16 * qsizetype(count))
        return false;
    for (quint16 i = 0; i < count; ++i) {
        const qint64 end = qint64(u32(directory, 16 * qsizetype(i) + 8)) + u32(directory, 16 * qsizetype(i) + 12);
        if (end > file.size())
            return false;
    }
    return true;
}

bool &enabledFlag()
{
    static bool enabled = false;
    return enabled;
}

QString cacheFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/shenbao/face-cuts");
}

// Whether a cut of that size may be written into the folder: it leaves the disk room to spare
// for the user's own files (a cut is only there to save time), and a limit on the size of the
// process's files would not stop it half-way.
bool roomFor(const QString &folder, qint64 size)
{
    constexpr qint64 kSpare = qint64(512) << 20;
    const QStorageInfo disk(folder);
    if (!disk.isValid() || disk.bytesAvailable() < size + kSpare)
        return false;
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return false;
#endif
    return true;
}

// Removes the cuts that the cut of a face about to be written replaces: the older cuts of the same
// face, made by another version of the program or from the face before it was updated, and the
// cuts named as before each name began with its face. Nothing would read them again, and each is
// as large as its face.
void removeReplacedCuts(const QDir &folder, const QString &face, const QString &written)
{
    static const QRegularExpression unnamed(QStringLiteral("^[0-9a-f]{40}\\.otf$"));
    for (const QString &name : folder.entryList({QStringLiteral("*.otf")}, QDir::Files)) {
        if (name != written && (name.startsWith(face + QLatin1Char('-')) || unnamed.match(name).hasMatch()))
            QFile::remove(folder.filePath(name));
    }
}

// The cut of one face (a family in one weight) under the cut's family, written into the cache
// when it is not there yet, and added to the application's fonts: the font's id, -1 when that
// fails. A cut's file is named by its face (the cut's family and style) and then by what it is
// made from, so that a cut made anew can replace the older cuts of its face.
int addCut(const QRawFont &face, const QString &cutFamily, TFaceCut kind)
{
    const QByteArray head = face.fontTable("head"), name = face.fontTable("name");
    if (head.size() < 54 || cutFamily.isEmpty())
        return -1;
    const QString faceName = QString::fromLatin1(
        QCryptographicHash::hash((cutFamily + QLatin1Char('|') + face.styleName()).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(kCutVersion);
    hash.addData(cutFamily.toUtf8());
    hash.addData(face.styleName().toUtf8());
    hash.addData(head);
    hash.addData(name);
    hash.addData(face.fontTable("maxp"));
    const QString folder = cacheFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return -1;
    const QString fileName
        = faceName + QLatin1Char('-') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".otf");
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!wholeFontFile(path)) {
        // The face's older cuts go first, so that the new cut has the room they took.
        removeReplacedCuts(QDir(folder), faceName, fileName);
        const QByteArray cut = MakeFaceCut(face, cutFamily, FaceCutCharacters(kind));
        if (cut.isEmpty() || !roomFor(folder, cut.size()))
            return -1;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(cut) != cut.size() || !file.commit())
            return -1;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).contains(cutFamily, Qt::CaseInsensitive)) {
        QFontDatabase::removeApplicationFont(id);
        return -1;
    }
    return id;
}

// The family of a face's cuts, made when first asked for; empty when the face has none: it is not
// installed, prints no Chinese, or its cut cannot be made.
QString cutOf(const QString &family, QFont::StyleHint hint, TFaceCut kind)
{
    static QHash<QString, QString> cuts;
    const QString key = family.toCaseFolded() + (kind == TFaceCut::Ascii ? QStringLiteral("|ascii") : QString());
    if (auto it = cuts.constFind(key); it != cuts.constEnd())
        return *it;
    QString cutFamily
        = family + (kind == TFaceCut::Ascii ? QStringLiteral(" ASCII cut") : QStringLiteral(" GB2312 cut"));
    // The regular face and, where the family has one of its own, the bold face: both cut, or
    // neither, so that bold text never comes emboldened from a cut where the family has a bold face.
    QList<QRawFont> made;
    QList<int> ids;
    bool failed = false;
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        QFont font(family);
        font.setStyleHint(hint);
        font.setWeight(weight);
        const QRawFont face = FirstFaceOf(font, QFontDatabase::Any);
        if (!face.isValid() || face.familyName().compare(family, Qt::CaseInsensitive) != 0)
            break;
        if (weight == QFont::Bold
            && (face.weight() < QFont::DemiBold || face.fontTable("head") == made.value(0).fontTable("head")))
            break;
        // A face that maps few Chinese characters gains nothing from a cut.
        if (weight == QFont::Normal && !face.supportsCharacter(QChar(0x4E2D)))
            break;
        const int id = addCut(face, cutFamily, kind);
        failed = id < 0;
        if (failed)
            break;
        made.append(face);
        ids.append(id);
    }
    if (failed || ids.isEmpty()) {
        for (const int id : std::as_const(ids))
            QFontDatabase::removeApplicationFont(id);
        cutFamily.clear();
    }
    cuts.insert(key, cutFamily);
    return cutFamily;
}
}  // namespace

const QString &FaceCutCharacters(TFaceCut kind)
{
    static const QString ascii = [] {
        QString s;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            s.append(QChar(c));
        return s;
    }();
    if (kind == TFaceCut::Ascii)
        return ascii;
    static const QString gb2312 = [] {
        // GB2312's rows and the cells of each that hold a character, in GBK's bytes: 682 signs in
        // rows A1 to A9, then 6,763 hanzi.
        struct Cells {
            int row, first, last;
        };
        static const Cells kSigns[]
            = {{0xA1, 0xA1, 0xFE}, {0xA2, 0xB1, 0xE2}, {0xA2, 0xE5, 0xEE}, {0xA2, 0xF1, 0xFC}, {0xA3, 0xA1, 0xFE},
               {0xA4, 0xA1, 0xF3}, {0xA5, 0xA1, 0xF6}, {0xA6, 0xA1, 0xB8}, {0xA6, 0xC1, 0xD8}, {0xA7, 0xA1, 0xC1},
               {0xA7, 0xD1, 0xF1}, {0xA8, 0xA1, 0xBA}, {0xA8, 0xC5, 0xE9}, {0xA9, 0xA4, 0xEF}};
        QList<Cells> cells(std::begin(kSigns), std::end(kSigns));
        for (int row = 0xB0; row <= 0xF7; ++row)
            cells.append({row, 0xA1, row == 0xD7 ? 0xF9 : 0xFE});
        QStringDecoder decoder("GB18030");
        QList<char16_t> chinese;
        for (const Cells &c : std::as_const(cells))
            for (int cell = c.first; cell <= c.last; ++cell) {
                const char bytes[2] = {char(c.row), char(cell)};
                const QString decoded = decoder.decode(QByteArrayView(bytes, 2));
                if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                    chinese.append(decoded.at(0).unicode());
            }
        std::sort(chinese.begin(), chinese.end());
        chinese.erase(std::unique(chinese.begin(), chinese.end()), chinese.end());
        QString s = ascii;
        for (char16_t c : std::as_const(chinese))
            s.append(QChar(c));
        return s;
    }();
    return gb2312;
}

QByteArray MakeFaceCut(const QRawFont &face, const QString &family, const QString &characters)
{
    std::map<QByteArray, QByteArray> tables;
    for (const char *tag : kTables) {
        const QByteArray data = face.fontTable(tag);
        if (!data.isEmpty())
            tables.emplace(QByteArray(tag), data);
    }
    if (!tables.count("head") || !tables.count("maxp") || !tables.count("hmtx"))
        return {};
    std::vector<quint32> glyphs(size_t(characters.size()));
    int count = int(characters.size());
    if (!face.glyphIndexesForChars(characters.constData(), int(characters.size()), glyphs.data(), &count)
        || count != characters.size())
        return {};
    std::map<char32_t, quint32> map;
    for (qsizetype i = 0; i < characters.size(); ++i)
        if (glyphs[size_t(i)] != 0)
            map.emplace(characters.at(i).unicode(), glyphs[size_t(i)]);
    QString postscript;
    for (const QChar c : family + QLatin1Char('-') + face.styleName())
        if (c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringLiteral("[](){}<>/%").contains(c))
            postscript.append(c);
    tables["cmap"] = characterMap(map, variationSequences(face.fontTable("cmap")));
    tables["name"] = namingTable(family, face.styleName(), postscript);
    return fontFile(tables);
}

QFont WithFaceCut(const QFont &font, TFaceCut kind)
{
    if (!FaceCutsEnabled())
        return font;
    const QStringList families = font.families();
    QStringList withCuts;
    // The first family with a cut draws what it maps; the families after it only what it lacks.
    bool cut = false;
    for (const QString &family : families) {
        if (!cut) {
            const QString cutFamily = cutOf(family, font.styleHint(), kind);
            cut = !cutFamily.isEmpty();
            if (cut)
                withCuts.append(cutFamily);
        }
        withCuts.append(family);
    }
    if (withCuts.size() == families.size())
        return font;
    QFont copy = font;
    copy.setFamilies(withCuts);
    return copy;
}

bool FaceCutsEnabled()
{
    return enabledFlag();
}

void SetFaceCutsEnabled(bool enabled)
{
    static const bool allowed = qEnvironmentVariable("SHENBAO_FACE_CUTS") != QLatin1String("0");
    enabledFlag() = enabled && allowed;
}
