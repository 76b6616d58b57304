#include "DateTimePicker.h"

#include "ShortDate.h"
#include "WheelGuard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

// The date part of the picker: shows nothing while the picker holds no date, and is a single
// stop of the tab order (Qt's date edit would spend one Tab on each of year, month and day).
class TPickerDateEdit : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

    void SetBlank(bool blank)
    {
        if (m_blank == blank)
            return;
        m_blank = blank;
        // The text only: the date itself is kept and nothing re-reads the shown text.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }

    QSize sizeHint() const override
    {
        // As wide as a date, whether one is shown or not.
        QScopedValueRollback<bool> shown(m_blank, false);
        return QDateEdit::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        QScopedValueRollback<bool> shown(m_blank, false);
        return QDateEdit::minimumSizeHint();
    }

protected:
    QString textFromDateTime(const QDateTime &dateTime) const override
    {
        return m_blank ? QString() : QDateEdit::textFromDateTime(dateTime);
    }

    // Tab leaves the box for the next control, as in every other box of the form, instead of
    // stepping through the date's sections as QDateTimeEdit would.
    bool focusNextPrevChild(bool next) override
    {
        return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    mutable bool m_blank = false;
};

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : QWidget(parent), m_tick(new QCheckBox(this)), m_edit(new TPickerDateEdit(this))
{
    // Inner widgets carry Qt-internal names so that a lookup of the form's controls by name
    // never finds them.
    m_tick->setObjectName(QStringLiteral("qt_picker_tick"));
    m_edit->setObjectName(QStringLiteral("qt_picker_date"));
    m_edit->setCalendarPopup(true);
    m_edit->setDisplayFormat(ShortDateFormat());
    m_edit->setDate(QDate::currentDate());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tick);
    layout->addWidget(m_edit, 1);
    m_tick->setVisible(false);
    m_tick->setChecked(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    // The wheel over an unfocused picker scrolls the page; it never changes the date.
    GuardWheelScrolling(m_edit);
    m_edit->installEventFilter(this);
    connect(m_tick, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !m_settingDate)
            m_edit->setDate(QDate::currentDate());
        const bool hadFocus = m_edit->hasFocus() || m_tick->hasFocus();
        updateEditState();
        // The keyboard stays in the picker, now on its other part.
        if (hadFocus)
            focusProxy()->setFocus(Qt::OtherFocusReason);
        Q_EMIT CheckedChanged(on);
    });
    connect(m_edit, &QDateEdit::dateChanged, this, &TDateTimePicker::DateChanged);
}

QDateEdit *TDateTimePicker::DateEdit() const
{
    return m_edit;
}

QDate TDateTimePicker::Date() const
{
    return m_edit->date();
}

bool TDateTimePicker::SetDate(const QDate &date)
{
    if (!date.isValid() || date < m_edit->minimumDate() || date > m_edit->maximumDate())
        return false;
    QScopedValueRollback<bool> setting(m_settingDate, true);
    m_edit->setDate(date);
    SetChecked(true);
    return true;
}

void TDateTimePicker::SetShowCheckbox(bool show)
{
    m_showCheckbox = show;
    m_tick->setVisible(show);
    updateEditState();
}

bool TDateTimePicker::Checked() const
{
    return !m_showCheckbox || m_tick->isChecked();
}

void TDateTimePicker::SetChecked(bool checked)
{
    m_tick->setChecked(checked);
}

void TDateTimePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        updateEditState();
    QWidget::changeEvent(event);
}

bool TDateTimePicker::eventFilter(QObject *watched, QEvent *event)
{
    // Space in the date unticks the picker, as Space on the tick box ticks it.
    if (watched == m_edit && event->type() == QEvent::KeyPress && m_showCheckbox) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            SetChecked(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TDateTimePicker::updateEditState()
{
    const bool holdsDate = Checked();
    m_edit->setEnabled(isEnabled() && holdsDate);
    m_edit->SetBlank(!holdsDate);
    // One stop in the tab order: the tick box while it waits to be ticked, else the date. The
    // mouse still reaches the tick box of a ticked picker.
    const bool tickIsStop = m_showCheckbox && !holdsDate;
    m_tick->setFocusPolicy(tickIsStop ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(tickIsStop ? static_cast<QWidget *>(m_tick) : m_edit);
}
