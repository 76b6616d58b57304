// Painting and printing: prepared pages drawn on a painter, one report unit from the paper's
// corner at a time, and sent to a printer or PDF writer page by page with the paper each page
// was prepared for. Texts are laid out as preparation laid them out (frTextLayout.cpp) and placed
// in their boxes by their alignment.

#include "frLayout.h"
#include "frRender.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

using namespace frlayout;

namespace {
void paintText(QPainter &painter, const TfrPreparedItem &item, bool clip)
{
    if (item.text.isEmpty())
        return;
    // The layout preparation made, or else one of the text that prints.
    TextBlock own;
    if (!item.layout)
        own = layoutBlock(item.text, item.fontName, item.fontSize, item.bold, item.rect.width(), item.wordWrap);
    const TextBlock &block = item.layout ? *item.layout : own;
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
