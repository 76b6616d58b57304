#pragma once
// What the binding engine does with each kind of control it binds, in one table: showing a loaded
// value, reading the value to save, emptying and greying a dependent whose box is unticked, the
// text printed in place of the field's value, whether it is ticked, and the signal of a change
// by the user. Loading, disabling, collecting, report filling and the window's modified marker
// all go through it, so a kind of control is added in one place.

#include <QString>

#include <functional>

class QComboBox;
class QObject;
class QWidget;

struct TControlType {
    // Shows a value loaded from the document; fieldName names the field in a message about a
    // value that is no value of this control. nullptr: the control loads no value of its own.
    void (*show)(QWidget *control, const QString &value, const QString &fieldName);
    // The value saved for the control. nullptr: it saves none of its own (an empty value).
    QString (*read)(const QWidget *control);
    // Empties the control, for a dependent whose controlling box is unticked.
    void (*clear)(QWidget *control);
    // Edits show a greyed background while disabled, as the platform shows read-only text.
    bool greyedWhenDisabled;
    // The text printed for the control in place of its field's value. nullptr: the field's value.
    QString (*printed)(const QWidget *control);
    // Ticked or selected; nullptr for a control that is never ticked.
    bool (*ticked)(const QWidget *control);
    // Calls slot, in context, whenever the control's value changes.
    void (*onChange)(QWidget *control, QObject *context, const std::function<void()> &slot);
};

// The type of the control, or nullptr for a control the engine does not bind.
const TControlType *ControlTypeOf(const QWidget *control);

// Selects the entry at index; -1 selects none and empties an editable box's text.
void SelectComboEntry(QComboBox *combo, int index);
