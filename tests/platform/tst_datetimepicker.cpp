// The date picker as the user meets it: an unticked picker shows no date, ticking an empty one
// starts at today, Tab enters and leaves it in one press each, and the wheel over an unfocused
// picker scrolls the page instead of changing the date.
#include "DateTimePicker.h"
#include "ShortDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {
// A page in a scroll area, taller than its window: an edit, the picker, another edit, then room.
struct TPage {
    std::unique_ptr<QScrollArea> window = std::make_unique<QScrollArea>();
    QLineEdit *before = nullptr;
    TDateTimePicker *picker = nullptr;
    QLineEdit *after = nullptr;

    TPage()
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        before = new QLineEdit;
        before->setObjectName(QStringLiteral("Before"));
        picker = new TDateTimePicker;
        picker->setObjectName(QStringLiteral("Date1"));
        after = new QLineEdit;
        after->setObjectName(QStringLiteral("After"));
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        layout->addSpacing(2000);
        window->setWidget(content);
        window->setWidgetResizable(true);
        window->resize(300, 200);
    }

    bool Show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

// A wheel turn down by one notch over the widget's middle.
void TurnWheel(QWidget *over)
{
    const QPointF local(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(local, over->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

QString Shown(const TDateTimePicker *picker)
{
    return picker->DateEdit()->text();
}
}  // namespace

class TestDateTimePicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void untickedShowsNoDate()
    {
        TPage page;
        TDateTimePicker *picker = page.picker;
        QVERIFY(picker->SetDate(QDate(2006, 2, 15)));
        QCOMPARE(Shown(picker), FormatShortDate(QDate(2006, 2, 15)));
        picker->SetShowCheckbox(true);
        picker->SetChecked(false);
        QVERIFY(!picker->Checked());
        QCOMPARE(Shown(picker), QString());
        QVERIFY(!picker->DateEdit()->isEnabled());
        // Still as wide as a date, so the form does not jump when it is ticked.
        QVERIFY(picker->DateEdit()->sizeHint().width()
                > picker->fontMetrics().horizontalAdvance(FormatShortDate(QDate(2006, 12, 28))));
    }

    void tickingAnEmptyPickerGivesToday_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("Space") << true;
    }
    void tickingAnEmptyPickerGivesToday()
    {
        QFETCH(bool, byKeyboard);
        TPage page;
        TDateTimePicker *picker = page.picker;
        picker->SetDate(QDate(2006, 2, 12));
        picker->SetShowCheckbox(true);
        picker->SetChecked(false);
        QVERIFY(page.Show());
        if (byKeyboard) {
            page.before->setFocus(Qt::TabFocusReason);
            QTest::keyClick(page.before, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), picker->TickBox());
            QTest::keyClick(picker->TickBox(), Qt::Key_Space);
        } else {
            QTest::mouseClick(picker->TickBox(), Qt::LeftButton);
        }
        QVERIFY(picker->Checked());
        QCOMPARE(picker->Date(), QDate::currentDate());
        QCOMPARE(Shown(picker), FormatShortDate(QDate::currentDate()));
        // The keyboard moves on into the date, ready for typing.
        QCOMPARE(QApplication::focusWidget(), picker->DateEdit());
    }

    void givenDateIsKeptWhenTicking()
    {
        TPage page;
        page.picker->SetShowCheckbox(true);
        page.picker->SetChecked(false);
        QVERIFY(page.picker->SetDate(QDate(2006, 2, 15)));
        QVERIFY(page.picker->Checked());
        QCOMPARE(page.picker->Date(), QDate(2006, 2, 15));
        QCOMPARE(Shown(page.picker), FormatShortDate(QDate(2006, 2, 15)));
    }

    void spaceInTheDateUnticks()
    {
        TPage page;
        TDateTimePicker *picker = page.picker;
        picker->SetShowCheckbox(true);
        QVERIFY(picker->SetDate(QDate(2006, 2, 15)));
        QSignalSpy unticked(picker, &TDateTimePicker::CheckedChanged);
        QVERIFY(page.Show());
        picker->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), picker->DateEdit());
        QTest::keyClick(picker->DateEdit(), Qt::Key_Space);
        QVERIFY(!picker->Checked());
        QCOMPARE(unticked.count(), 1);
        QCOMPARE(Shown(picker), QString());
        // The keyboard stays in the picker, on its tick box.
        QCOMPARE(QApplication::focusWidget(), picker->TickBox());
    }

    // Tab enters the picker in one press and leaves it with the next, whichever state it is in.
    void tabPassesThePickerInOnePress_data()
    {
        QTest::addColumn<bool>("tickBox");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("ticked") << true << true << false;
        QTest::newRow("ticked, Shift+Tab") << true << true << true;
        QTest::newRow("unticked") << true << false << false;
        QTest::newRow("unticked, Shift+Tab") << true << false << true;
        QTest::newRow("no tick box") << false << true << false;
    }
    void tabPassesThePickerInOnePress()
    {
        QFETCH(bool, tickBox);
        QFETCH(bool, ticked);
        QFETCH(bool, backwards);
        TPage page;
        TDateTimePicker *picker = page.picker;
        picker->SetShowCheckbox(tickBox);
        picker->SetChecked(ticked);
        QVERIFY(page.Show());
        QLineEdit *from = backwards ? page.after : page.before;
        QLineEdit *to = backwards ? page.before : page.after;
        from->setFocus(Qt::TabFocusReason);
        const auto press = [backwards] {
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        };
        press();
        QWidget *inside = QApplication::focusWidget();
        QVERIFY(inside && picker->isAncestorOf(inside));
        QCOMPARE(inside, ticked ? static_cast<QWidget *>(picker->DateEdit()) : picker->TickBox());
        press();
        QCOMPARE(QApplication::focusWidget(), to);
    }

    void wheelOverAnUnfocusedPickerScrollsThePage()
    {
        TPage page;
        TDateTimePicker *picker = page.picker;
        QVERIFY(picker->SetDate(QDate(2006, 2, 15)));
        QVERIFY(page.Show());
        page.before->setFocus();
        QScrollBar *scroll = page.window->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(picker->DateEdit()->focusPolicy(), Qt::StrongFocus);
        TurnWheel(picker->DateEdit());
        QCOMPARE(picker->Date(), QDate(2006, 2, 15));
        QCOMPARE(QApplication::focusWidget(), page.before);
        QVERIFY(scroll->value() > 0);

        // With the focus the wheel steps the date, as in any date field.
        picker->DateEdit()->setFocus(Qt::TabFocusReason);
        const int scrolled = scroll->value();
        TurnWheel(picker->DateEdit());
        QVERIFY(picker->Date() != QDate(2006, 2, 15));
        QCOMPARE(scroll->value(), scrolled);
    }
};

QTEST_MAIN(TestDateTimePicker)
#include "tst_datetimepicker.moc"
