// The snapshot with which shenbao-pdf puts a kind's window back before each file of a batch: on
// the window of every kind, after a load and a change of every control, the window is again as it
// was built, and putting it back tells no handler.
#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "FormSnapshot.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
bool isPart(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
           || qobject_cast<const TDateTimePicker *>(parent);
}

// Every control of the window with what it holds and whether it is enabled, a line each.
QStringList stateOf(const QWidget *window)
{
    QStringList lines;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (isPart(w))
            continue;
        QString value;
        if (auto *edit = qobject_cast<const QLineEdit *>(w))
            value = edit->text();
        else if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            value = memo->toPlainText();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            value = QString::number(button->isChecked());
        else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            value = items.join(QLatin1Char('|')) + QStringLiteral(" @%1 ").arg(combo->currentIndex())
                    + combo->currentText();
        } else if (auto *picker = qobject_cast<const TDateTimePicker *>(w))
            value = QStringLiteral("%1 %2 %3")
                        .arg(picker->ShowCheckbox())
                        .arg(picker->TickBox()->isChecked())
                        .arg(picker->Date().toString(Qt::ISODate));
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                     .arg(w->isEnabled())
                     .arg(value);
    }
    return lines;
}

// Changes every control, as a file and the user would, through its own signals.
void changeEverything(QWidget *window)
{
    int n = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (isPart(w))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->setText(QStringLiteral("上一个文件"));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            memo->setPlainText(QStringLiteral("上一个文件\n第二行"));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->isCheckable())
                button->setChecked(!button->isChecked());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->addItem(QStringLiteral("上一个文件"));
            combo->setCurrentIndex(combo->count() - 1);
        } else if (auto *picker = qobject_cast<TDateTimePicker *>(w)) {
            picker->SetShowCheckbox(!picker->ShowCheckbox());
            picker->SetDate(QDate(2001, 2, 3));
        }
        if (++n % 3 == 0)
            w->setEnabled(!w->isEnabled());
    }
}
}  // namespace

class TestFormSnapshot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restoresTheBuiltWindow_data()
    {
        QTest::addColumn<QString>("className");
        for (const TKindInfo &kind : AllKinds())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
    }
    void restoresTheBuiltWindow()
    {
        QFETCH(QString, className);
        TScriptedPrompter prompter;
        const TKindInfo &kind = KindOfClass(className);
        QPointer<TEABaseForm> form = kind.create(nullptr);
        QVERIFY(form);
        const TFormSnapshot snapshot(form);
        const QStringList built = stateOf(form);
        QVERIFY(built.size() > 10);

        // The kind's blank form binds the controls and installs the handlers of its engine.
        form->LoadDocument(form->DefinitionFileName());
        QVERIFY(form->Helper);
        QCOMPARE(prompter.Messages, QStringList());
        changeEverything(form);
        QVERIFY(stateOf(form) != built);
        form->setWindowModified(false);

        snapshot.Restore();
        QCOMPARE(stateOf(form), built);
        // No handler heard of it: the window is not marked as changed.
        QVERIFY(!form->isWindowModified());
        // Twice is as once.
        snapshot.Restore();
        QCOMPARE(stateOf(form), built);

        form->SkipCloseQuery = true;
        delete form;
    }
};

QTEST_MAIN(TestFormSnapshot)
#include "tst_formSnapshot.moc"
