#include "FieldLabel.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

#include <limits>

namespace {
QString cleanLabel(QString text)
{
    text.remove(QLatin1Char('&'));
    // Notes in brackets ("（注意：…）", "(注意：…)") and everything after them are advice, not the name.
    static const QRegularExpression note(QStringLiteral("[（(][^）)]*$|[（(][^）)]*[）)]"));
    text.remove(note);
    static const QRegularExpression blank(QStringLiteral("[\\s\\x{3000}]+"));
    text.remove(blank);
    while (text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

struct Nearest {
    QString left, above;
};

Nearest nearestLabels(const QWidget *control, const QWidget *area)
{
    const QRect c = rectIn(control, area);
    int bestLeft = 400, bestAbove = 60;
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
        const bool sameColumn = l.left() < c.right() && l.right() > c.left();
        if (sameColumn && l.bottom() <= c.top() + 2 && c.top() - l.bottom() < bestAbove) {
            bestAbove = c.top() - l.bottom();
            found.above = text;
        }
    }
    return found;
}
}  // namespace

QString FieldLabelOf(const QWidget *control)
{
    if (!control)
        return QString();
    // A window that was never shown (shenbao-pdf's, or a page not looked at yet) has its places
    // only once its layouts have done their work.
    QWidget *top = control->window();
    for (int pass = 0; pass < 2; ++pass)
        for (QLayout *layout : top->findChildren<QLayout *>())
            layout->activate();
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
        if (!n.above.isEmpty())
            return n.above;
    }
    return QString();
}
