// The table of control kinds on its own: what each kind shows of a loaded value, reads back for
// saving, prints, how it is emptied for a disabled dependent, and that a change by the user is
// signalled. Loading, saving, relations and report filling are tested through the engine.
#include "ControlTypes.h"
#include "DateTimePicker.h"
#include "Gbk.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {
std::unique_ptr<QWidget> make(const QString &kind)
{
    if (kind == QLatin1String("edit"))
        return std::make_unique<QLineEdit>();
    if (kind == QLatin1String("memo"))
        return std::make_unique<QPlainTextEdit>();
    if (kind == QLatin1String("date"))
        return std::make_unique<TDateTimePicker>();
    if (kind == QLatin1String("check"))
        return std::make_unique<QCheckBox>();
    if (kind == QLatin1String("radio"))
        return std::make_unique<QRadioButton>();
    auto combo = std::make_unique<QComboBox>();
    combo->setEditable(true);
    combo->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
    return combo;
}
}  // namespace

class TestControlTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A value loaded and read back is saved as it was loaded; what prints is the value the
    // paper shows.
    void loadedValueIsSavedAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("printed");  // "-" for a kind that prints the field's value
        QTest::newRow("edit") << "edit"
                              << "广州市 123"
                              << "广州市 123"
                              << "-";
        // A memo is kept encoded in the file; the paper shows its text.
        const QString memo = QStringLiteral("第一行\r\n第二行");
        const QString stored = QString::fromLatin1(EncodeMemoText(memo));
        QTest::newRow("memo keeps CR LF") << "memo" << stored << stored << memo;
        const QString leapDay = FormatShortDate(QDate(2024, 2, 29));
        QTest::newRow("date") << "date" << leapDay << leapDay << "-";
        QTest::newRow("date left empty") << "date"
                                         << ""
                                         << ""
                                         << "-";
        QTest::newRow("ticked box") << "check"
                                    << "-1"
                                    << "-1"
                                    << "■";
        QTest::newRow("True is ticked") << "check"
                                        << "True"
                                        << "-1"
                                        << "■";
        QTest::newRow("unticked box") << "check"
                                      << "0"
                                      << "0"
                                      << "□";
    }
    void loadedValueIsSavedAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, loaded);
        QFETCH(QString, saved);
        QFETCH(QString, printed);
        TScriptedPrompter prompter;
        auto control = make(kind);
        const TControlType *type = ControlTypeOf(control.get());
        QVERIFY(type && type->show && type->read);
        type->show(control.get(), loaded, QStringLiteral("field"));
        QCOMPARE(type->read(control.get()), saved);
        if (printed != QLatin1String("-")) {
            QVERIFY(type->printed);
            QCOMPARE(type->printed(control.get()), printed);
        } else {
            QVERIFY(!type->printed);
        }
        QVERIFY(prompter.Messages.isEmpty());
    }

    // A value that is no value of the control is told, named by its field, and not taken.
    void foreignValueIsTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("saved");
        QTest::newRow("box") << "check"
                             << "ja"
                             << "0";
        QTest::newRow("box nan") << "check"
                                 << "nan"
                                 << "0";
        QTest::newRow("date") << "date"
                              << "2024-13-40"
                              << "";
    }
    void foreignValueIsTold()
    {
        QFETCH(QString, kind);
        QFETCH(QString, loaded);
        QFETCH(QString, saved);
        TScriptedPrompter prompter;
        auto control = make(kind);
        const TControlType *type = ControlTypeOf(control.get());
        type->show(control.get(), loaded, QStringLiteral("某字段"));
        QCOMPARE(prompter.Messages.size(), 1);
        QVERIFY(prompter.Messages.first().contains(QStringLiteral("某字段")));
        QCOMPARE(type->read(control.get()), saved);
    }

    // Emptying leaves nothing that would be saved or counted as ticked; only edits are greyed.
    void clearEmpties_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("greyed");
        for (const char *kind : {"edit", "memo", "date", "check", "radio", "combo"})
            QTest::newRow(kind) << QString::fromLatin1(kind)
                                << (qstrcmp(kind, "edit") == 0 || qstrcmp(kind, "memo") == 0);
    }
    void clearEmpties()
    {
        QFETCH(QString, kind);
        QFETCH(bool, greyed);
        TScriptedPrompter prompter;
        auto control = make(kind);
        const TControlType *type = ControlTypeOf(control.get());
        QVERIFY(type);
        if (type->show)
            type->show(control.get(),
                       kind == QLatin1String("date") ? FormatShortDate(QDate(2020, 1, 2)) : QStringLiteral("-1"),
                       QString());
        if (auto *radio = qobject_cast<QRadioButton *>(control.get()))
            radio->setChecked(true);
        if (auto *combo = qobject_cast<QComboBox *>(control.get()))
            combo->setCurrentIndex(1);
        type->clear(control.get());
        if (type->read)
            QVERIFY2(type->read(control.get()).isEmpty() || type->read(control.get()) == QLatin1String("0"),
                     qPrintable(type->read(control.get())));
        if (type->ticked)
            QVERIFY(!type->ticked(control.get()));
        QCOMPARE(type->greyedWhenDisabled, greyed);
    }

    // Each kind signals a change of its value: the window's modified marker hangs on it.
    void changeIsSignalled_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"edit", "memo", "date", "check", "radio", "combo"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void changeIsSignalled()
    {
        QFETCH(QString, kind);
        TScriptedPrompter prompter;
        auto control = make(kind);
        const TControlType *type = ControlTypeOf(control.get());
        int changes = 0;
        QObject context;
        type->onChange(control.get(), &context, [&changes] { ++changes; });
        if (type->show)
            type->show(control.get(),
                       kind == QLatin1String("date") ? FormatShortDate(QDate(2020, 1, 2)) : QStringLiteral("-1"),
                       QString());
        else if (auto *radio = qobject_cast<QRadioButton *>(control.get()))
            radio->setChecked(true);
        else if (auto *combo = qobject_cast<QComboBox *>(control.get()))
            combo->setCurrentIndex(1);
        QVERIFY(changes > 0);
    }

    void otherWidgetsAreNotBound()
    {
        QWidget plain;
        QVERIFY(!ControlTypeOf(&plain));
        QVERIFY(!ControlTypeOf(nullptr));
    }
};

QTEST_MAIN(TestControlTypes)
#include "tst_controltypes.moc"
