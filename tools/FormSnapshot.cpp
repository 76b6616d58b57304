/*
 * Records the controls of a window so they can later be set back exactly as recorded. The
 * constructor walks every descendant widget once and skips the inner parts of combo boxes, spin
 * boxes and date pickers. For each remaining widget it keeps its own disabled flag, whether it
 * carries its own palette, and the value that fits its type. Restore blocks signals on every
 * widget that is still alive before touching any of them. It then writes back only what differs,
 * and QPointer lets it pass over widgets deleted since.
 */
#include "FormSnapshot.h"

#include "DateTimePicker.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

namespace {
// The parts of a combo box, a date field or a date picker belong to their whole, which is
// recorded and put back through its own interface.
bool IsPart(const QWidget *widget)
{
    // Only the direct parent is tested, so a deeper descendant counts as a part only when its own
    // parent is one of these wholes.
    const QWidget *parent = widget->parentWidget();
    return qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
           || qobject_cast<const TDateTimePicker *>(parent);
}

QStringList ItemsOf(const QComboBox *combo)
{
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}
}  // namespace

TFormSnapshot::TFormSnapshot(QWidget *window)
{
    const auto widgets = window->findChildren<QWidget *>();
    m_controls.reserve(size_t(widgets.size()));
    for (QWidget *w : widgets) {
        if (IsPart(w))
            continue;
        TControl c;
        c.widget = w;
        // This attribute is set only by setEnabled(false) on the widget itself, whereas isEnabled
        // would also be false under a disabled ancestor.
        c.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        c.ownPalette = w->testAttribute(Qt::WA_SetPalette);
        c.palette = w->palette();
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            c.text = edit->text();
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            c.text = memo->toPlainText();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            c.checked = button->isChecked();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            c.items = ItemsOf(combo);
            c.current = combo->currentIndex();
            c.text = combo->currentText();
        } else if (auto *picker = qobject_cast<TDateTimePicker *>(w)) {
            c.showCheckbox = picker->ShowCheckbox();
            c.checked = picker->TickBox()->isChecked();
            c.date = picker->Date();
        }
        m_controls.push_back(std::move(c));
    }
}

void TFormSnapshot::Restore() const
{
    // Every control is silenced before the first is touched: a radio button put back unselects
    // its neighbours, which must not tell anybody either.
    std::vector<QSignalBlocker> silence;
    // The blockers live until Restore returns, so signals resume only after every control holds
    // its recorded value.
    silence.reserve(m_controls.size());
    for (const TControl &c : m_controls)
        if (c.widget)
            silence.emplace_back(c.widget.data());

    for (const TControl &c : m_controls) {
        QWidget *w = c.widget;
        if (!w)
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (edit->text() != c.text)
                edit->setText(c.text);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            if (memo->toPlainText() != c.text)
                memo->setPlainText(c.text);
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            if (radio->isChecked() != c.checked) {
                // A selected radio button refuses to be unselected while its group excludes.
                const bool exclusive = radio->autoExclusive();
                radio->setAutoExclusive(false);
                radio->setChecked(c.checked);
                radio->setAutoExclusive(exclusive);
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->isCheckable() && button->isChecked() != c.checked)
                button->setChecked(c.checked);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The list is rebuilt only when its texts differ, and the index is always set, so a
            // recorded -1 clears the selection again.
            if (ItemsOf(combo) != c.items) {
                combo->clear();
                combo->addItems(c.items);
            }
            combo->setCurrentIndex(c.current);
            // Only an editable combo box can show text that is not one of its items.
            if (combo->isEditable() && combo->currentText() != c.text)
                combo->setEditText(c.text);
        } else if (auto *picker = qobject_cast<TDateTimePicker *>(w)) {
            if (picker->ShowCheckbox() != c.showCheckbox)
                picker->SetShowCheckbox(c.showCheckbox);
            // An invalid recorded date is never written, so the picker keeps its present one.
            if (picker->Date() != c.date && c.date.isValid())
                picker->SetDate(c.date);
            if (picker->TickBox()->isChecked() != c.checked)
                picker->TickBox()->setChecked(c.checked);
        }
        // setEnabled(false) sets this attribute and setEnabled(true) clears it, so the comparison
        // stays true to the recorded flag.
        if (w->testAttribute(Qt::WA_ForceDisabled) != c.disabled)
            w->setEnabled(!c.disabled);
        // An empty palette resolves no roles, which sends a widget that had no palette of its own
        // back to the inherited one.
        if (w->testAttribute(Qt::WA_SetPalette) != c.ownPalette || w->palette() != c.palette)
            w->setPalette(c.ownPalette ? c.palette : QPalette());
    }
}
