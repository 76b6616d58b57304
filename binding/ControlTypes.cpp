/*
 * Gives the binding engine one TControlType entry per supported widget class, each a set of
 * functions and flags: put a saved value into the control (with the field name for messages), read
 * its saved value back, clear it, a flag, a second text form (the memo's plain text, the check
 * box's ■ or □), whether it is checked, and a hook that runs a slot on every change. ControlTypeOf
 * picks the entry for a widget, and every function of that entry may then assume the widget is of
 * that class.
 */
#include "ControlTypes.h"

#include "DateTimePicker.h"
#include "Gbk.h"
#include "Prompts.h"
#include "ShortDate.h"
#include "UIHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Memo texts travel with CR LF line breaks; the editor keeps LF.
QString memoText(const QPlainTextEdit *memo)
{
    // The editor holds bare LF, so "a\nb" is handed on as "a\r\nb".
    QString text = memo->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void setMemoText(QPlainTextEdit *memo, QString text)
{
    // CR LF pairs go first, so "a\r\nb" becomes "a\nb" rather than "a\n\nb"; any lone CR left
    // after that becomes LF too.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(text);
}

// A check box value read as a boolean; false in *ok for a text that is none.
bool readBoolean(const QString &value, bool *ok)
{
    *ok = true;
    // "True", "TRUE" and "true" all match, and so do the same spellings of "False".
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A decimal number; "nan" and "inf", which the number reader also takes, are none.
    const double number = value.toDouble(ok);
    *ok = *ok && std::isfinite(number);
    // Any finite number other than zero is true: "-1" and "1" give true, "0" and "0.0" give false,
    // and "abc" gives false with *ok false.
    return *ok && number != 0;
}

template <class T>
T *as(QWidget *w)
{
    // Unchecked cast: the widget must be of the class that ControlTypeOf matched to the entry in
    // use.
    return static_cast<T *>(w);
}
template <class T>
const T *as(const QWidget *w)
{
    return static_cast<const T *>(w);
}

const TControlType kLineEdit = {
    [](QWidget *w, const QString &value, const QString &) {
        as<QLineEdit>(w)->setText(value);
        // A value longer than its box shows from its beginning, as typed.
        as<QLineEdit>(w)->setCursorPosition(0);
    },
    [](const QWidget *w) { return as<QLineEdit>(w)->text(); },
    [](QWidget *w) { as<QLineEdit>(w)->clear(); },
    true,
    nullptr,
    nullptr,
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<QLineEdit>(w), &QLineEdit::textChanged, context, slot);
    },
};

const TControlType kMemo = {
    [](QWidget *w, const QString &value, const QString &) {
        // The saved value goes through DecodeMemoText as UTF-8 bytes; reading it back goes through
        // EncodeMemoText, whose bytes are carried one per character by fromLatin1.
        setMemoText(as<QPlainTextEdit>(w), DecodeMemoText(value.toUtf8()));
    },
    [](const QWidget *w) { return QString::fromLatin1(EncodeMemoText(memoText(as<QPlainTextEdit>(w)))); },
    [](QWidget *w) { as<QPlainTextEdit>(w)->clear(); },
    true,
    [](const QWidget *w) { return memoText(as<QPlainTextEdit>(w)); },
    nullptr,
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<QPlainTextEdit>(w), &QPlainTextEdit::textChanged, context, slot);
    },
};

const TControlType kDatePicker = {
    [](QWidget *w, const QString &value, const QString &fieldName) {
        auto *picker = as<TDateTimePicker>(w);
        // The tick box is always shown, because an unticked picker is how a blank date is held.
        picker->SetShowCheckbox(true);
        if (TUIHelper::IsBlankValue(value)) {
            picker->SetChecked(false);
            return;
        }
        const QDate date = ParseShortDate(value);
        // A text that does not parse, or a date the picker refuses, gives a message and then falls
        // back to today's date, left unticked so that it still reads back as empty.
        if (!date.isValid() || !picker->SetDate(date)) {
            Prompt::Message(QStringLiteral("日期:\"") + Prompt::Excerpt(value)
                            + QStringLiteral("\"的日期格式不对，请检查字段:\"") + Prompt::Excerpt(fieldName)
                            + QStringLiteral("\"，\r\n现在以今日作为缺省日期。"));
            picker->SetDate(QDate::currentDate());
            picker->SetChecked(false);
        }
    },
    [](const QWidget *w) {
        const auto *picker = as<TDateTimePicker>(w);
        // Unticked reads back as an empty string, whatever date is shown.
        return picker->Checked() ? FormatShortDate(picker->Date()) : QString();
    },
    [](QWidget *w) { as<TDateTimePicker>(w)->SetChecked(false); },
    false,
    nullptr,
    nullptr,
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<TDateTimePicker>(w), &TDateTimePicker::DateChanged, context, slot);
        // Both signals are connected, so ticking or unticking alone, with no new date, still
        // notifies.
        QObject::connect(as<TDateTimePicker>(w), &TDateTimePicker::CheckedChanged, context, slot);
    },
};

const TControlType kCheckBox = {
    [](QWidget *w, const QString &value, const QString &fieldName) {
        auto *box = as<QCheckBox>(w);
        if (TUIHelper::IsBlankValue(value)) {
            box->setChecked(false);
            return;
        }
        bool ok = false;
        // "-1" and "0" are what the collect function writes; any boolean readBoolean accepts is
        // taken as well.
        const bool ticked = readBoolean(value, &ok);
        if (ok) {
            box->setChecked(ticked);
            return;
        }
        Prompt::Message(QStringLiteral("Field\"") + Prompt::Excerpt(fieldName) + QStringLiteral("\"的值:\"")
                        + Prompt::Excerpt(value) + QStringLiteral("\"不是布尔型格式，\r\n")
                        + QStringLiteral("正确格式应为：0, -1"));
        // After the message the box is left unticked, so a bad value is saved back as "0".
        box->setChecked(false);
    },
    [](const QWidget *w) { return as<QCheckBox>(w)->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"); },
    [](QWidget *w) { as<QCheckBox>(w)->setChecked(false); },
    false,
    [](const QWidget *w) { return as<QCheckBox>(w)->isChecked() ? QStringLiteral("■") : QStringLiteral("□"); },
    [](const QWidget *w) { return as<QCheckBox>(w)->isChecked(); },
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<QCheckBox>(w), &QAbstractButton::toggled, context, slot);
    },
};

// Radio buttons are saved and printed through their group; alone they hold no value.
const TControlType kRadioButton = {
    nullptr,
    nullptr,
    [](QWidget *w) {
        // Buttons of one container exclude each other and refuse to be deselected; deselecting
        // one on purpose lifts that for the moment.
        auto *radio = as<QRadioButton>(w);
        // An unchecked button needs nothing, and its exclusivity setting stays untouched.
        if (!radio->isChecked())
            return;
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        // The setting is put back afterwards, so the group still excludes its buttons when the
        // user clicks one.
        radio->setAutoExclusive(exclusive);
    },
    false,
    nullptr,
    [](const QWidget *w) { return as<QRadioButton>(w)->isChecked(); },
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<QRadioButton>(w), &QAbstractButton::toggled, context, slot);
    },
};

// A combo box's list comes with its own entry of the document (LoadComboBox).
const TControlType kComboBox = {
    nullptr,
    [](const QWidget *w) { return as<QComboBox>(w)->currentText(); },
    [](QWidget *w) { SelectComboEntry(as<QComboBox>(w), -1); },
    false,
    nullptr,
    nullptr,
    [](QWidget *w, QObject *context, const std::function<void()> &slot) {
        QObject::connect(as<QComboBox>(w), &QComboBox::currentTextChanged, context, slot);
    },
};
}  // namespace

void SelectComboEntry(QComboBox *combo, int index)
{
    // An index of -1 clears the selection. An editable box would still show its typed text, so
    // that text is cleared too.
    combo->setCurrentIndex(index);
    if (index < 0 && combo->isEditable())
        combo->clearEditText();
}

const TControlType *ControlTypeOf(const QWidget *control)
{
    // The first matching class in this order wins; any other widget gives null.
    if (qobject_cast<const QLineEdit *>(control))
        return &kLineEdit;
    if (qobject_cast<const QPlainTextEdit *>(control))
        return &kMemo;
    if (qobject_cast<const TDateTimePicker *>(control))
        return &kDatePicker;
    if (qobject_cast<const QCheckBox *>(control))
        return &kCheckBox;
    if (qobject_cast<const QRadioButton *>(control))
        return &kRadioButton;
    if (qobject_cast<const QComboBox *>(control))
        return &kComboBox;
    return nullptr;
}
