#pragma once
// Cuts of the faces that print Chinese: a copy of an installed CJK face whose character map holds
// only the characters of GB2312 (ASCII included), or only ASCII, everything else of the face kept
// as it is (outlines, metrics, layout tables, glyph numbers), so that a cut draws exactly what the
// face draws.
//
// The toolkit's PDF writer, to write the text layer of each face a PDF embeds, looks up every one
// of the 65,536 code points of the basic plane in the face's character map and, for each one the
// face maps, searches the glyphs the document used. A CJK face maps some 44,000 code points, its
// GB2312 cut 7,500 and its ASCII cut 95: a filled form's PDF costs about a third less. Printing
// puts the cut before its face in a font's families, so a character outside the cut is drawn by
// the face itself. The ASCII cut serves the fonts that draw only ASCII (the half-em cells of the
// GB2312 faces).
//
// A cut is written once into the user's cache folder (as large as the face, some 16 to 25 MB) and
// read from there afterwards; a cut made anew (the program's cuts or the face changed) replaces
// the older cuts of its face. Opening the cuts costs a process about what they save on one form,
// so they serve where a process prints many forms: the batches of shenbao-pdf. Where a cut cannot
// be made or read, the face prints as it is; the environment variable SHENBAO_FACE_CUTS=0 keeps
// every face as it is.

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

enum class TFaceCut { Gb2312, Ascii };

// The font with, before the first of its families that has a cut of that kind, the family of the
// cut. Faces that print no Chinese have none.
QFont WithFaceCut(const QFont &font, TFaceCut kind);

// Whether printing uses cuts in this process: off until turned on.
bool FaceCutsEnabled();
// Turns cuts on or off for the fonts made after; on has no effect under SHENBAO_FACE_CUTS=0.
void SetFaceCutsEnabled(bool enabled);

// The file of a cut of a face: its tables, its character map reduced to the given characters
// (those the face maps to a glyph) and its names to the given family (the PostScript name too:
// the family and style, of printable ASCII without spaces or PDF delimiters). Empty when the
// face is no OpenType or TrueType face.
QByteArray MakeFaceCut(const QRawFont &face, const QString &family, const QString &characters);

// The characters a cut of that kind maps (those of them its face maps), in ascending order.
const QString &FaceCutCharacters(TFaceCut kind);
