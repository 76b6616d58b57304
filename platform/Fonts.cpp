#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

namespace {
struct FaceMap {
    const char *face;
    const char *latin;  // the Latin face of the stand-in
    const char *cjk;  // the CJK face of the stand-in
    const char *equivalents;  // installed faces that print it, '|' between them, first found wins
    bool halfEmSpace;
};

// Song and FangSong print with a serif face, Hei and the screens' sans faces with a sans face.
// Hei stands in with the monospaced cut of the sans CJK face: the same Chinese, with Latin that
// is half an em wide of itself, as in 黑体.
const FaceMap kFaces[] = {
    {"宋体", "Noto Serif", "Noto Serif CJK SC", "宋体|SimSun|NSimSun|新宋体", true},
    {"仿宋_GB2312", "Noto Serif", "Noto Serif CJK SC",
     "仿宋_GB2312|FangSong_GB2312|仿宋|FangSong|SimFang|STFangsong|华文仿宋", true},
    {"仿宋", "Noto Serif", "Noto Serif CJK SC", "仿宋|FangSong|SimFang|仿宋_GB2312|FangSong_GB2312|STFangsong|华文仿宋",
     true},
    {"黑体", "Noto Sans Mono CJK SC", "Noto Sans Mono CJK SC", "黑体|SimHei|STHeiti|华文黑体", true},
    {"MS Sans Serif", "Noto Sans", "Noto Sans CJK SC", "", false},
    {"Arial", "Noto Sans", "Noto Sans CJK SC", "", false},
};

const FaceMap kDefault = {"", "Noto Sans", "Noto Sans CJK SC", "", false};

const FaceMap &findFace(const QString &face)
{
    for (const FaceMap &m : kFaces)
        if (face.compare(QString::fromUtf8(m.face), Qt::CaseInsensitive) == 0)
            return m;
    return kDefault;
}

bool isSerif(const FaceMap &m)
{
    return qstrcmp(m.latin, "Noto Serif") == 0;
}

// Whether the machine has a face of that very name. The font database's families are read once:
// asking for an absent family costs a fallback search each time a font of it is matched, and
// fontconfig's aliases would take a stand-in for the face itself.
bool installed(const QString &family)
{
    static const QSet<QString> families = [] {
        QSet<QString> names;
        for (const QString &f : QFontDatabase::families())
            names.insert(f.toCaseFolded());
        return names;
    }();
    return families.contains(family.toCaseFolded());
}

QStringList onlyInstalled(const QStringList &families)
{
    QStringList found;
    for (const QString &f : families)
        if (!found.contains(f, Qt::CaseInsensitive) && installed(f))
            found.append(f);
    return found;
}

// The first installed equivalent of a face, or nothing.
QString ownFace(const FaceMap &m)
{
    static QHash<const FaceMap *, QString> resolved;
    auto it = resolved.constFind(&m);
    if (it == resolved.constEnd()) {
        QString found;
        for (const QString &name : QString::fromUtf8(m.equivalents).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (installed(name)) {
                found = name;
                break;
            }
        it = resolved.insert(&m, found);
    }
    return *it;
}

// Faces tried after the chosen ones, for machines where a Noto face is missing.
QStringList fallbacks(const FaceMap &m)
{
    if (isSerif(m))
        return {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("WenQuanYi Zen Hei")};
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("WenQuanYi Zen Hei")};
}

// The families of a face, Latin first or CJK first, of those the machine has; worked out once.
const QStringList &familiesOf(const FaceMap &m, bool cjkFirst)
{
    static QHash<const FaceMap *, QStringList> cache[2];
    QHash<const FaceMap *, QStringList> &byFace = cache[cjkFirst ? 1 : 0];
    auto it = byFace.constFind(&m);
    if (it == byFace.constEnd()) {
        const QString latin = QString::fromUtf8(m.latin), cjk = QString::fromUtf8(m.cjk);
        QStringList families = cjkFirst ? QStringList{cjk, latin} : QStringList{latin, cjk};
        const QString own = ownFace(m);
        if (!own.isEmpty())
            families.prepend(own);
        QStringList found = onlyInstalled(families + fallbacks(m));
        if (found.isEmpty())
            found = families;  // nothing of them installed: the font database finds what it can
        it = byFace.insert(&m, found);
    }
    return *it;
}

QFont makeFont(const QStringList &families, const FaceMap &m, double pointSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(isSerif(m) ? QFont::Serif : QFont::SansSerif);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
}  // namespace

void InstallFontSubstitutions()
{
    for (const FaceMap &m : kFaces)
        QFont::insertSubstitutions(QString::fromUtf8(m.face), familiesOf(m, false));
}

QFont ResolveFont(const QString &face, double pointSize, bool bold)
{
    const FaceMap &m = findFace(face);
    // The GB2312 faces set their symbols (×, ≥, °, ±, №) full width from the CJK face; their ASCII
    // comes from ResolveHalfWidthFont.
    QStringList families = familiesOf(m, m.halfEmSpace);
    // A face of no mapping is used when installed, before the defaults.
    if (&m == &kDefault && !face.isEmpty() && installed(face))
        families.prepend(face);
    return makeFont(families, m, pointSize, bold);
}

QFont ResolveCjkFont(const QString &face, double pointSize, bool bold)
{
    const FaceMap &m = findFace(face);
    return makeFont(familiesOf(m, true), m, pointSize, bold);
}

QFont ResolveHalfWidthFont(const QString &face, double pointSize, bool bold)
{
    const FaceMap &m = findFace(face);
    if (!m.halfEmSpace)
        return ResolveFont(face, pointSize, bold);
    static QHash<const FaceMap *, QStringList> cache;
    auto it = cache.constFind(&m);
    if (it == cache.constEnd()) {
        QStringList families{QStringLiteral("Noto Sans Mono CJK SC")};
        const QString own = ownFace(m);
        if (!own.isEmpty())
            families.prepend(own);
        QStringList found = onlyInstalled(families + familiesOf(m, false));
        it = cache.insert(&m, found.isEmpty() ? familiesOf(m, false) : found);
    }
    return makeFont(*it, m, pointSize, bold);
}

QString PrintFaceOf(const QString &face)
{
    const FaceMap &m = findFace(face);
    if (&m == &kDefault && !face.isEmpty() && installed(face))
        return face;
    const QStringList &families = familiesOf(m, true);
    return families.isEmpty() ? QString() : families.first();
}

bool HasOwnFace(const QString &face)
{
    const FaceMap &m = findFace(face);
    if (&m == &kDefault)
        return !face.isEmpty() && installed(face);
    return !ownFace(m).isEmpty();
}

QStringList ChineseFaceNames()
{
    QStringList names;
    for (const FaceMap &m : kFaces)
        if (m.halfEmSpace)
            names.append(QString::fromUtf8(m.face));
    return names;
}

bool SetsHalfEmSpace(const QString &face)
{
    return findFace(face).halfEmSpace;
}

bool IsFullWidthPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2014 && u <= 0x2016)  // dashes
           || (u >= 0x2018 && u <= 0x201F)  // quotes
           || u == 0x2026 || u == 0x2025  // ellipses
           || u == 0x00B7 || u == 0x2027  // middle dots
           || u == 0x203B;  // reference mark
}

QRawFont FirstFaceOf(QFont font, QFontDatabase::WritingSystem system)
{
    font.setPointSize(12);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return QRawFont::fromFont(font, system);
}
