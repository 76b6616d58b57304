// A dependent that several controlling check boxes or radio buttons name stays enabled, with its
// value, while any of them is ticked or selected; it is disabled and cleared once none is.
#include "BindingFixture.h"
#include "ScriptedPrompter.h"

#include <QApplication>
#include <QtTest>

using namespace fixture;

namespace {
// Two check boxes A and B that both control the edit D (B's relation lies within that of X, which
// controls B; the two name D in different letter case); R1 and R2 are alternatives of one radio
// group that both control the edit S.
const QStringList kControls = {
    QStringLiteral("check:A"),      QStringLiteral("check:B"),      QStringLiteral("check:X"),
    QStringLiteral("edit:D"),       QStringLiteral("radio:R1/Box"), QStringLiteral("radio:R2/Box"),
    QStringLiteral("radio:R3/Box"), QStringLiteral("edit:S"),
};

QByteArray Document(const QString &a, const QString &b, const QString &x, const QString &radio)
{
    return MakeDocument(
        QStringLiteral("<relation name=\"X\" type=\"CheckBox\">"
                       "<dependent name=\"B\" type=\"CheckBox\"><dependent name=\"d\"/></dependent></relation>"
                       "<relation name=\"A\" type=\"CheckBox\"><dependent name=\"D\"/></relation>"
                       "<relation name=\"R1\" type=\"RadioButton\"><dependent name=\"S\"/></relation>"
                       "<relation name=\"R2\" type=\"RadioButton\"><dependent name=\"S\"/></relation>"),
        QStringLiteral("<entry type=\"CheckBox\" name=\"X\" Field=\"x\"/>"
                       "<entry type=\"CheckBox\" name=\"A\" Field=\"a\"/>"
                       "<entry type=\"CheckBox\" name=\"B\" Field=\"b\"/>"
                       "<entry type=\"Edit\" name=\"D\" Field=\"d\"/>"
                       "<entry type=\"RadioGroup\" name=\"G\" Field=\"g\"><item name=\"R1\" key=\"1\"/>"
                       "<item name=\"R2\" key=\"2\"/><item name=\"R3\" key=\"3\"/></entry>"
                       "<entry type=\"Edit\" name=\"S\" Field=\"s\"/>"),
        QStringLiteral("<field name=\"x\" value=\"%1\"/><field name=\"a\" value=\"%2\"/>"
                       "<field name=\"b\" value=\"%3\"/><field name=\"d\" value=\"共用\"/>"
                       "<field name=\"g\" value=\"%4\"/><field name=\"s\" value=\"单选\"/>")
            .arg(x, a, b, radio));
}

bool LooksEnabled(const QWidget *w)
{
    return w->isEnabled() && w->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base);
}

bool LooksDisabled(const QWidget *w)
{
    return !w->isEnabled() && w->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}
}  // namespace

class TestSharedDependents : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_form;
    std::unique_ptr<TScriptedPrompter> m_prompter;

    template <class T>
    T *W(const QString &name) const
    {
        return Find<T>(m_form.get(), name);
    }

    // A click on the tick box or round button itself, as the user does it.
    void Click(const QString &name)
    {
        auto *button = W<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

private Q_SLOTS:
    void cleanup()
    {
        if (m_prompter)
            QCOMPARE(m_prompter->Messages, QStringList());
        m_form.reset();
        m_prompter.reset();
    }

    // Each row clicks its controls in turn; after each click the shared edit is enabled and
    // keeps the value it was loaded with, or is disabled and empty.
    void clicks_data()
    {
        QTest::addColumn<QStringList>("loaded");  // a, b, x, radio
        QTest::addColumn<QString>("dependent");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<bool>>("keeps");

        const QStringList bothTicked = {"-1", "-1", "-1", "1"};
        QTest::newRow("untick A, then B") << bothTicked << "D" << QStringList{"A", "B"} << QList<bool>{true, false};
        QTest::newRow("untick B, then A") << bothTicked << "D" << QStringList{"B", "A"} << QList<bool>{true, false};
        QTest::newRow("untick A, tick it again, untick B")
            << bothTicked << "D" << QStringList{"A", "A", "B"} << QList<bool>{true, true, true};
        QTest::newRow("only A ticked, untick it")
            << QStringList{"-1", "0", "-1", "1"} << "D" << QStringList{"A"} << QList<bool>{false};
        // X unticks and disables B; A still controls D.
        QTest::newRow("B unticked through its own controller, then A")
            << bothTicked << "D" << QStringList{"X", "A"} << QList<bool>{true, false};
        QTest::newRow("A unticked, then B through its own controller")
            << bothTicked << "D" << QStringList{"A", "X"} << QList<bool>{true, false};
        // Two alternatives that both control S: moving between them keeps it; the third, which
        // controls nothing, clears it.
        QTest::newRow("radio alternatives that share a dependent")
            << bothTicked << "S" << QStringList{"R2", "R1", "R3"} << QList<bool>{true, true, false};
    }
    void clicks()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, dependent);
        QFETCH(QStringList, clicks);
        QFETCH(QList<bool>, keeps);

        m_prompter = std::make_unique<TScriptedPrompter>();
        m_form = MakeForm(kControls);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        Load(m_form.get(), m_dir, Document(loaded[0], loaded[1], loaded[2], loaded[3]));

        auto *edit = W<QLineEdit>(dependent);
        const QString value = edit->text();
        QVERIFY(!value.isEmpty());
        QVERIFY(LooksEnabled(edit));
        for (int i = 0; i < clicks.size(); ++i) {
            Click(clicks[i]);
            const QString step = QStringLiteral("after clicking %1 (click %2)").arg(clicks[i]).arg(i + 1);
            if (keeps[i]) {
                QVERIFY2(LooksEnabled(edit), qPrintable(step));
                QVERIFY2(edit->text() == value, qPrintable(step + QStringLiteral(": ") + edit->text()));
            } else {
                QVERIFY2(LooksDisabled(edit), qPrintable(step));
                QVERIFY2(edit->text().isEmpty(), qPrintable(step + QStringLiteral(": ") + edit->text()));
            }
        }
    }

    // Loading enables a shared dependent when any one of its controllers ends up ticked, however
    // the others are loaded; a new form leaves it disabled.
    void loading_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("neither") << "0"
                                 << "0" << false;
        QTest::newRow("A only") << "-1"
                                << "0" << true;
        QTest::newRow("B only") << "0"
                                << "-1" << true;
        QTest::newRow("both") << "-1"
                              << "-1" << true;
        QTest::newRow("empty values") << ""
                                      << "" << false;
    }
    void loading()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, enabled);
        m_prompter = std::make_unique<TScriptedPrompter>();
        m_form = MakeForm(kControls);
        Load(m_form.get(), m_dir, Document(a, b, QStringLiteral("-1"), QString()));
        auto *edit = W<QLineEdit>(QStringLiteral("D"));
        if (enabled) {
            QVERIFY(LooksEnabled(edit));
            QCOMPARE(edit->text(), QStringLiteral("共用"));
        } else {
            QVERIFY(LooksDisabled(edit));
        }
        QVERIFY(LooksDisabled(W<QLineEdit>(QStringLiteral("S"))));
    }
};

QTEST_MAIN(TestSharedDependents)
#include "tst_shareddependents.moc"
