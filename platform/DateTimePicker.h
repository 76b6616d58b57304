#pragma once
// A date picker with an optional tick box, as the forms need it: a date only (no time part);
// while the tick box is shown and unticked, the picker holds no date and shows none.
//
// The picker is one stop of its window's tab order: Tab enters it and the next Tab leaves it;
// the arrow keys and the mouse move between its year, month and day. While it is unticked the
// tick box is the stop and Space ticks it; once ticked, the date is the stop and Space in it
// unticks it again. Ticking an empty picker starts it at today's date.

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class TPickerDateEdit;

class TDateTimePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ Date WRITE SetDate NOTIFY DateChanged)
    Q_PROPERTY(bool showCheckbox READ ShowCheckbox WRITE SetShowCheckbox)
    Q_PROPERTY(bool checked READ Checked WRITE SetChecked NOTIFY CheckedChanged)
public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    // The date last held; while unticked it is kept but neither shown nor stored.
    QDate Date() const;
    // Sets the date; a valid date also ticks the box. Returns false (changing nothing) when the
    // date is invalid or out of the picker's range.
    bool SetDate(const QDate &date);

    bool ShowCheckbox() const { return m_showCheckbox; }
    void SetShowCheckbox(bool show);

    // Without a tick box the picker always holds its date.
    bool Checked() const;
    // Ticking starts the picker at today's date, unless SetDate is giving it one.
    void SetChecked(bool checked);

    QCheckBox *TickBox() const { return m_tick; }
    QDateEdit *DateEdit() const;

Q_SIGNALS:
    void DateChanged(const QDate &date);
    void CheckedChanged(bool checked);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEditState();

    QCheckBox *m_tick;
    TPickerDateEdit *m_edit;
    bool m_showCheckbox = false;
    bool m_settingDate = false;
};
