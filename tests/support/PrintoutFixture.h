#pragma once
// Finding what a printout holds on its prepared pages: a data object by its name, a static text by
// what it reads, and where two of them stand to each other.

#include "frReport.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <algorithm>

namespace kindfixture {

// The text item drawn for the object of that name (letter case ignored), or nullptr.
inline const TfrPreparedItem *PrintedObject(const TfrPreparedPage &page, const QString &name)
{
    for (const TfrPreparedItem &item : page.items)
        if (item.kind == TfrPreparedItem::Text && item.objectName.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// The static texts (the template's "Memo" objects) of a page that read exactly text.
inline QList<const TfrPreparedItem *> StaticTexts(const TfrPreparedPage &page, const QString &text)
{
    QList<const TfrPreparedItem *> found;
    for (const TfrPreparedItem &item : page.items)
        if (item.kind == TfrPreparedItem::Text && item.objectName.startsWith(QLatin1String("Memo"))
            && item.text == text)
            found << &item;
    return found;
}

// The one static text of a page that reads exactly text; nullptr when there is none or more.
inline const TfrPreparedItem *StaticText(const TfrPreparedPage &page, const QString &text)
{
    const QList<const TfrPreparedItem *> found = StaticTexts(page, text);
    return found.size() == 1 ? found.first() : nullptr;
}

// Two boxes on one printed line: each one's middle lies within the other's height.
inline bool OnOneLine(const QRectF &a, const QRectF &b)
{
    return a.top() <= b.center().y() && b.center().y() <= a.bottom() && b.top() <= a.center().y()
           && a.center().y() <= b.bottom();
}

// The text items of a page on the line of `of` and left of it, the nearest first.
inline QList<const TfrPreparedItem *> LeftOnLine(const TfrPreparedPage &page, const TfrPreparedItem &of)
{
    QList<const TfrPreparedItem *> left;
    for (const TfrPreparedItem &item : page.items)
        if (&item != &of && item.kind == TfrPreparedItem::Text && OnOneLine(item.rect, of.rect)
            && item.rect.left() < of.rect.left())
            left << &item;
    std::sort(left.begin(), left.end(),
              [](const TfrPreparedItem *a, const TfrPreparedItem *b) { return a->rect.left() > b->rect.left(); });
    return left;
}

// The paper of a page in report units.
inline QRectF PaperOf(const TfrPreparedPage &page)
{
    return QRectF(0, 0, page.paperWidth / 254.0 * frUnitsPerInch, page.paperHeight / 254.0 * frUnitsPerInch);
}

}  // namespace kindfixture
