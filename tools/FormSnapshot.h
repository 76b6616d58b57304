#pragma once
// The values of a form window's controls as they stand, kept to be put back later: a window that
// prints one data file after another is put back to the state it was built in before each file,
// so that nothing of one file can reach the next, and printing the next costs no new window.

#include <QDate>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

class TFormSnapshot {
public:
    // Records every value control of the window: its text, ticked state, list and selection or
    // date, whether it is enabled, and its colours.
    explicit TFormSnapshot(QWidget *window);

    // Puts every recorded control back as it was recorded, without a signal: no handler of the
    // window or of its binding engine runs. Controls that are gone since are passed over.
    void Restore() const;

private:
    struct TControl {
        QPointer<QWidget> widget;
        bool disabled = false;  // disabled in its own right, not through a disabled parent
        bool ownPalette = false;
        QPalette palette;
        QString text;  // line edit, memo, the edit text of a combo box
        bool checked = false;  // check box, radio button, the tick box of a date picker
        QStringList items;  // combo box
        int current = -1;  // combo box
        bool showCheckbox = false;  // date picker
        QDate date;  // date picker
    };
    std::vector<TControl> m_controls;
};
