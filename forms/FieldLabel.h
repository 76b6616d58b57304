#pragma once
// The name under which the user knows a field of a form window: the label beside its control on
// the screen (to its left, else the label it lies over, else the one above it, with the row in a
// table), without the blanks that space it out, notes and the closing colon, a tab or line break
// between its words kept as one space where no mark parts them, cut when long.

#include <QString>

class QWidget;

// Empty when no label stands beside the control.
QString FieldLabelOf(const QWidget *control);

// The text of the control's line: the nearest label on its left however far it stands, as the
// item a box without a caption ticks at the line's end. Empty when none.
QString LineLabelOf(const QWidget *control);
