#pragma once
// Keeps the mouse wheel from changing values behind the user's back. Over a combo box, a spin
// box or date field, or a slider that does not have the keyboard focus, the wheel scrolls the
// page the control sits on instead; a click or Tab gives the control the focus, and from then on
// the wheel steps its value as usual.

class QWidget;

// Guards every such control inside root (root included) and keeps the wheel from moving the
// keyboard focus onto them. Calling it again for the same window is harmless.
void GuardWheelScrolling(QWidget *root);
