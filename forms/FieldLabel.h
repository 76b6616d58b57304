#pragma once
// The name under which the user knows a field of a form window: the label beside its control on
// the screen (to its left, else above it), without spaces, notes and the closing colon.

#include <QString>

class QWidget;

// Empty when no label stands beside the control.
QString FieldLabelOf(const QWidget *control);
