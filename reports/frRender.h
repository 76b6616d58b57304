#pragma once
// The renderer of the report engine: lays the template pages out into prepared pages (each drawn
// text and line with its place, font and text) and paints prepared pages on a printer, a PDF
// writer or the preview.

#include "frReport.h"

#include <QList>

#include <functional>

class QPainter;
class QPagedPaintDevice;

// Each template page gives one prepared page; a page with bands gives as many pages as its
// bands need. The template is not changed.
QList<TfrPreparedPage> frPrepare(const TfrPages &pages);

// Drawn over a printed page, on a painter whose unit is one report unit from the paper's corner.
using TfrPageOverlay = std::function<void(QPainter &painter, const TfrPreparedPage &page)>;

// Paints the pages, one device page each, from the paper's top-left corner, each with the overlay
// over it when one is given. False when the device cannot be painted on (for example a PDF file
// that cannot be created).
bool frPrint(const QList<TfrPreparedPage> &pages, QPagedPaintDevice *device, const TfrPageOverlay &overlay = {});

// Paints one page on a painter whose device has the given resolution (dots per inch). Each text
// is clipped to its box, a guard that never cuts what preparation found to fit; unclipped, a page
// shows where the glyphs themselves reach.
void frPaintPage(QPainter &painter, const TfrPreparedPage &page, double dpiX, double dpiY, bool clipTexts = true);

// The data objects of prepared pages whose texts do not print whole: named objects other than the
// form's wording ("Memo…") that lost something to their box.
QList<TfrClippedText> frClippedTexts(const QList<TfrPreparedPage> &pages);

// The report of a data object whose text does not print whole, one line as the preview's list and
// shenbao-pdf show it: the page, the field as the user knows it (with the object's name where that
// differs), that the text overruns its box, how many lines printed of how many when lines were
// lost, and the start of what did not print, cut after excerptLength characters.
QString frClippedReport(const TfrClippedText &clipped, int excerptLength = 60);

// A text shown in one line of a message: line breaks as spaces, cut after length characters with
// "…" marking the cut.
QString frExcerpt(const QString &text, int length);

// Paper size of a prepared or template page in report units, in its orientation.
QSizeF frPaperUnits(int paperWidth, int paperHeight, bool portrait);
