/*
 * Draws a template's proof marks over a prepared page and reports which faces print its text.
 * frPaintProofOverlay paints the numbered grid, then outlines and labels each text item whose name
 * frIsDataObjectName accepts. frFacesOf collects the faces that the text items name, frFaceReport
 * turns each face into one line, and frPaintFaceList draws those lines in a box. All drawing is in
 * report units, so the caller's painter must already be scaled to them.
 */
#include "frProof.h"

#include "Fonts.h"
#include "frRender.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

namespace {
// Grid lines and their numbers fall every 50 units: a paper 210 units wide gets lines at 50, 100,
// 150 and 200.
constexpr double kGridStep = 50;
const QColor kGridColour(170, 200, 235);
const QColor kBoxColour(220, 30, 30);
const QColor kLabelColour(0, 70, 200);

void paintGrid(QPainter &painter, const QSizeF &paper)
{
    QPen pen(kGridColour);
    pen.setWidthF(0.3);
    painter.setPen(pen);
    // Lines start one step in, and the strict bound skips a line that falls exactly on the far
    // edge, so no line is drawn on the paper's border.
    for (double x = kGridStep; x < paper.width(); x += kGridStep)
        painter.drawLine(QPointF(x, 0), QPointF(x, paper.height()));
    for (double y = kGridStep; y < paper.height(); y += kGridStep)
        painter.drawLine(QPointF(0, y), QPointF(paper.width(), y));

    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(7);  // report units: the painter is scaled to them
    painter.setFont(font);
    painter.setPen(kLabelColour);
    const QFontMetricsF metrics(font, painter.device());
    // Each vertical line's number is centred on it, once at the top and once at the bottom edge.
    for (double x = kGridStep; x < paper.width(); x += kGridStep) {
        const QString n = QString::number(int(x));
        const double w = metrics.horizontalAdvance(n);
        painter.drawText(QPointF(x - w / 2, 8), n);
        painter.drawText(QPointF(x - w / 2, paper.height() - 2), n);
    }
    for (double y = kGridStep; y < paper.height(); y += kGridStep) {
        const QString n = QString::number(int(y));
        const double w = metrics.horizontalAdvance(n);
        // Horizontal lines are numbered at the left edge and, right-aligned, at the right edge,
        // with the baseline 3 units below the line.
        painter.drawText(QPointF(1, y + 3), n);
        painter.drawText(QPointF(paper.width() - w - 1, y + 3), n);
    }
}

void paintDataObject(QPainter &painter, const TfrPreparedItem &item)
{
    QPen pen(kBoxColour);
    pen.setWidthF(0.6);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(item.rect);

    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(6);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // The label sits at the box's top-left corner, is as wide as the name plus 2 and is one line
    // high; its nearly opaque white fill keeps the name readable over the page's own text.
    const QRectF label(item.rect.left(), item.rect.top(), metrics.horizontalAdvance(item.objectName) + 2,
                       metrics.height());
    painter.fillRect(label, QColor(255, 255, 255, 210));
    painter.setPen(kLabelColour);
    painter.drawText(label.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item.objectName);
}
}  // namespace

bool frIsDataObjectName(const QString &name)
{
    // The Memo test ignores case, so "memo12", "MEMO3" and a bare "Memo" are all left unmarked.
    return !name.isEmpty() && !name.startsWith(QLatin1String("Memo"), Qt::CaseInsensitive);
}

void frPaintProofOverlay(QPainter &painter, const TfrPreparedPage &page)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The grid is painted first, so the boxes and labels lie above its lines.
    paintGrid(painter, frPaperUnits(page.paperWidth, page.paperHeight, page.portrait));
    for (const TfrPreparedItem &item : page.items)
        if (item.kind == TfrPreparedItem::Text && frIsDataObjectName(item.objectName))
            paintDataObject(painter, item);
}

QStringList frFacesOf(const QList<TfrPreparedPage> &pages)
{
    QStringList faces;
    for (const TfrPreparedPage &page : pages)
        for (const TfrPreparedItem &item : page.items)
            if (item.kind == TfrPreparedItem::Text && !item.fontName.isEmpty() && !faces.contains(item.fontName))
                faces.append(item.fontName);
    return faces;
}

QStringList frFaceReport(const QStringList &faces)
{
    QStringList lines;
    for (const QString &face : faces) {
        const QString chinese = PrintFaceOf(face);
        const QString latin = QRawFont::fromFont(ResolveHalfWidthFont(face, 12), QFontDatabase::Latin).familyName();
        // When no Latin family resolves, the Chinese face is reported for Latin as well.
        QString line = QStringLiteral("%1：汉字 %2，西文 %3").arg(face, chinese, latin.isEmpty() ? chinese : latin);
        if (!HasOwnFace(face))
            line += QStringLiteral("（本机无此字体，代用）");
        lines.append(line);
    }
    return lines;
}

void frPaintFaceList(QPainter &painter, const QStringList &faces)
{
    const QStringList lines = QStringList{QStringLiteral("本机打印所用字体：")} + frFaceReport(faces);
    // A face with a Latin face first, as the grid's numbers, so that the face names copy out.
    QFont font = ResolveFont(QStringLiteral("Arial"), 0);
    font.setPixelSize(8);  // report units: the painter is scaled to them
    // save and restore give the caller back its own font and pen.
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.height();
    const QRectF box(12, 12, width + 6, static_cast<double>(lines.size()) * lineHeight + 4);
    painter.fillRect(box, QColor(255, 255, 255, 230));
    QPen pen(kLabelColour);
    pen.setWidthF(0.5);
    painter.setPen(pen);
    painter.drawRect(box);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(box.left() + 3, box.top() + 2 + metrics.ascent() + i * lineHeight), lines.at(i));
    painter.restore();
}
