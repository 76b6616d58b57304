#pragma once
// The font faces named by the forms and the printed templates ("宋体", "仿宋_GB2312", "黑体",
// "MS Sans Serif", "Arial") mapped onto installed faces, so that Chinese never shows as boxes.
// A machine that has the face a template names, or one of its usual equivalents (SimSun, FangSong,
// SimHei, ...), prints with it; otherwise a Noto face stands in. Each face is looked up once a
// process.

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>
#include <QStringList>

// Registers substitutions for the face names; called once by the application object.
void InstallFontSubstitutions();

// A font for a face name of the forms or templates: the installed face of that name or of one of
// its equivalents; else, for the GB2312 faces, the CJK face (with Latin letters and signs full or
// proportional as the CJK face draws them; ASCII is drawn by ResolveHalfWidthFont), and for the
// screens' faces Latin characters from a Latin face and Chinese from a CJK face of the same style.
QFont ResolveFont(const QString &face, double pointSize, bool bold = false);

// The same face with the CJK font first: for punctuation that Chinese text sets full width
// (quotes, ellipsis, dashes, middle dot), which a Latin face would draw narrow.
QFont ResolveCjkFont(const QString &face, double pointSize, bool bold = false);

// The font that draws the ASCII characters of a GB2312 face (SetsHalfEmSpace), each in a cell of
// half an em: the installed face itself, else the monospaced cut of the Noto CJK faces, whose
// Latin is half an em wide as in the GB2312 faces and copies out of a PDF as typed. Faces of no
// such cell get ResolveFont.
QFont ResolveHalfWidthFont(const QString &face, double pointSize, bool bold = false);

// The installed face that prints Chinese for a face name: the face itself or an equivalent when
// the machine has one, else the Noto face standing in for it.
QString PrintFaceOf(const QString &face);

// Whether the machine has the face of that name or one of its equivalents (not a stand-in).
bool HasOwnFace(const QString &face);

// The face names of the forms and templates that have equivalents, in the order a list of them
// shows them ("宋体", "仿宋_GB2312", "仿宋", "黑体").
QStringList ChineseFaceNames();

// Whether a face is one of the GB2312 faces (宋体, 仿宋_GB2312, 仿宋, 黑体), in which every ASCII
// character, the space included, is exactly half an em wide and every Chinese character one em.
// The forms were laid out for them: digits and letters of a value are laid on a half-em pitch
// whatever face stands in.
bool SetsHalfEmSpace(const QString &face);

// Punctuation shared by Latin and Chinese text that Chinese sets full width.
bool IsFullWidthPunctuation(QChar c);

// The face that a font draws a writing system with first, as a raw font: no fallback is sought,
// and every lookup of a face opens it at the same size (12 points) with the default hinting, so
// that they share one font. Glyph extents are looked up at a size of their own (setPixelSize).
QRawFont FirstFaceOf(QFont font, QFontDatabase::WritingSystem system);
