#include "FieldLabel.h"

#include "Prompts.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {
QString cleanLabel(QString text)
{
    text.remove(QLatin1Char('&'));
    // Notes in brackets ("（注意：…）", "(注意：…)") and everything after them are advice, not the name.
    static const QRegularExpression note(QStringLiteral("[（(][^）)]*$|[（(][^）)]*[）)]"));
    text.remove(note);
    // Blanks that space a label out ("姓  名") go; a tab or a line break parts words ("6\t其他",
    // "申请\n单位") and becomes one space, unless a mark already parts them ("7.\t其他").
    static const QRegularExpression separator(QStringLiteral("[\\t\\r\\n\\x{2028}\\x{2029}\\v\\f]+"));
    static const QRegularExpression blank(QStringLiteral("[\\s\\x{3000}]+"));
    QStringList words = text.split(separator);
    text.clear();
    for (QString &word : words) {
        word.remove(blank);
        if (word.isEmpty())
            continue;
        if (!text.isEmpty() && !text.back().isPunct() && !word.front().isPunct())
            text += QLatin1Char(' ');
        text += word;
    }
    while (text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

struct Nearest {
    QString left, above, under;  // under: a label the control is laid over, as on a date line
    QRect aboveRect;
};

// The row of a control in a column of its like under a heading: 1 for the first, 0 when the
// control stands alone under its heading. Controls of a column share their left edge and width
// and follow one another closely.
int rowInColumn(const QWidget *control, const QWidget *area, const QRect &heading)
{
    const QRect c = rectIn(control, area);
    QList<QRect> column;
    for (const QWidget *w : area->findChildren<QWidget *>()) {
        if (w->isHidden() || w->metaObject() != control->metaObject())
            continue;
        const QRect r = rectIn(w, area);
        if (qAbs(r.left() - c.left()) <= 4 && qAbs(r.width() - c.width()) <= 4 && r.top() >= heading.bottom() - 2)
            column.append(r);
    }
    std::sort(column.begin(), column.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    // The run of close neighbours that starts under the heading.
    int row = 0, count = 0, bottom = heading.bottom();
    for (const QRect &r : std::as_const(column)) {
        if (r.top() - bottom > std::max(r.height(), 8))
            break;
        ++count;
        bottom = r.bottom();
        if (r == c)
            row = count;
    }
    return count > 1 ? row : 0;
}

Nearest nearestLabels(const QWidget *control, const QWidget *area)
{
    const QRect c = rectIn(control, area);
    int bestLeft = 400, bestAbove = 400;
    Nearest found;
    for (const QLabel *label : area->findChildren<QLabel *>()) {
        if (label->isHidden() || label->isAncestorOf(control))
            continue;
        const QString text = cleanLabel(label->text());
        if (text.isEmpty())
            continue;
        const QRect l = rectIn(label, area);
        const bool sameRow = l.center().y() >= c.top() - 4 && l.center().y() <= c.bottom() + 4;
        if (sameRow && l.right() <= c.left() + 2 && c.left() - l.right() < bestLeft) {
            bestLeft = c.left() - l.right();
            found.left = text;
        }
        // "申报日期      年      月      日" with the edits laid over its blanks: the words before
        // the first blanks name the field.
        if (sameRow && l.left() < c.left() && l.right() > c.left() + 2 && found.under.isEmpty()) {
            static const QRegularExpression blanks(QStringLiteral("[ \\x{3000}]{2,}"));
            found.under = cleanLabel(label->text().trimmed().section(blanks, 0, 0));
        }
        const bool sameColumn = l.left() < c.right() && l.right() > c.left();
        if (sameColumn && l.bottom() <= c.top() + 2 && c.top() - l.bottom() < bestAbove) {
            bestAbove = c.top() - l.bottom();
            found.above = text;
            found.aboveRect = l;
        }
    }
    return found;
}

// A window that was never shown (shenbao-pdf's, or a page not looked at yet) has its places
// only once its layouts have done their work.
void placeControls(const QWidget *control)
{
    QWidget *top = control->window();
    for (int pass = 0; pass < 2; ++pass)
        for (QLayout *layout : top->findChildren<QLayout *>())
            layout->activate();
}

QString nearestLabelOf(const QWidget *control)
{
    if (!control)
        return QString();
    placeControls(control);
    // The page the control is laid out on, a few levels up at most: a label may sit outside the
    // frame that holds its control.
    const QWidget *area = control->parentWidget();
    for (int level = 0; area && level < 3; ++level, area = area->parentWidget()) {
        const Nearest n = nearestLabels(control, area);
        static const QRegularExpression number(QStringLiteral("^\\d+[.、．]?$"));
        // A row of a table: its number on the left, the column's heading above.
        if (!n.left.isEmpty() && number.match(n.left).hasMatch() && !n.above.isEmpty())
            return QStringLiteral("%1（%2）").arg(n.above, n.left);
        if (!n.left.isEmpty())
            return n.left;
        if (!n.under.isEmpty())
            return n.under;
        if (!n.above.isEmpty()) {
            // A column of a table: the heading and the row.
            const int row = rowInColumn(control, area, n.aboveRect);
            return row > 0 ? QStringLiteral("%1（第%2行）").arg(n.above).arg(row) : n.above;
        }
    }
    return QString();
}
}  // namespace

QString LineLabelOf(const QWidget *control)
{
    if (!control)
        return QString();
    placeControls(control);
    const QWidget *area = control->parentWidget();
    for (int level = 0; area && level < 3; ++level, area = area->parentWidget()) {
        const QRect c = rectIn(control, area);
        QString found;
        int best = std::numeric_limits<int>::max();
        for (const QLabel *label : area->findChildren<QLabel *>()) {
            if (label->isHidden() || label->isAncestorOf(control))
                continue;
            const QString text = cleanLabel(label->text());
            const QRect l = rectIn(label, area);
            const bool sameRow = l.center().y() >= c.top() - 4 && l.center().y() <= c.bottom() + 4;
            if (!text.isEmpty() && sameRow && l.right() <= c.left() + 2 && c.left() - l.right() < best) {
                best = c.left() - l.right();
                found = text;
            }
        }
        if (!found.isEmpty())
            return Prompt::Excerpt(found, 24);
    }
    return QString();
}

QString FieldLabelOf(const QWidget *control)
{
    // A question or a long note above a field names it too, cut to a length a message can show.
    return Prompt::Excerpt(nearestLabelOf(control), 24);
}
