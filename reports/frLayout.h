#pragma once
// What the parts of the report renderer share: the resolution text is laid out at, the layout of
// a text in the lines of its box, and the prepared item of a text object with what of it fits.
// Preparation (frPagination.cpp) and painting (frPaint.cpp) lay texts out the same way
// (frTextLayout.cpp), so the lines found to fit are exactly the lines painted.

#include "frReport.h"

#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace frlayout {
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
constexpr double kFit = 0.5;  // tolerance in units before a text counts as not fitting its width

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

// Lays a text out in lines of a box's width; with maxLines, no more lines than that.
TextBlock layoutBlock(const QString &text, const QString &face, double size, bool bold, double boxWidth, bool wrap,
                      int maxLines = -1);

// A text in its stored form, line breaks as "\r\n", from its layout form (line separators).
QString fromLayoutText(QString s);

// True when the block's lines from the given one on print nothing.
bool blankFrom(const TextBlock &block, int from);

// Where the glyphs of a block's line reach, in units from the block's top as laid out: from its
// baseline as far up and down as the glyphs of its characters go in the faces that draw them. A
// line of no glyph reaches its baseline only.
struct LineInk {
    double top = 0, bottom = 0;
};
double baselineOf(const TextBlock &block, int i);
LineInk lineInk(const TextBlock &block, int i);

// A text object on its printed page: the lines of the text that print in the box, and what does
// not print.
TfrPreparedItem textItem(const TfrMemoView &memo, const QRectF &rect, const QString &text);
}  // namespace frlayout
