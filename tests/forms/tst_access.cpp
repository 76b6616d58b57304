// Every field for every user: the names a screen reader gives the controls of every kind's window.

#include "Components.h"
#include "DateTimePicker.h"
#include "KindFixture.h"
#include "ScriptedPrompter.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

using namespace kindfixture;

namespace {
// What a screen reader hears as the control's name.
QString SpokenName(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The titles of the groups and the page a control lies in: names that say nothing of the field.
QStringList EnclosingTitles(const QWidget *control)
{
    QStringList titles;
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            titles << group->title().remove(QLatin1Char('&')).trimmed();
        if (auto *tabs = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control))
                    titles << tabs->tabText(i).remove(QLatin1Char('&')).trimmed();
    }
    titles.removeAll(QString());
    return titles;
}

// The controls a screen reader reaches in a window: every input control the window does not
// keep hidden, and the tick box and the date part of each date picker.
QList<QWidget *> ReachableControls(QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        if (w->isHidden() || qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
            continue;
        if (auto *picker = qobject_cast<TDateTimePicker *>(w)) {
            controls << picker << picker->DateEdit();
            if (picker->ShowCheckbox())
                controls << picker->TickBox();
        } else if (!qobject_cast<TDateTimePicker *>(parent) && IsInputControl(w)) {
            controls << w;
        }
    }
    return controls;
}
}  // namespace

class TestAccess : public QObject {
    Q_OBJECT
    std::unique_ptr<TScriptedPrompter> prompts;

private Q_SLOTS:
    void init() { prompts = std::make_unique<TScriptedPrompter>(); }
    void cleanup()
    {
        CloseAllForms();
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
    }

    // Every input control of every kind is named, and not by the group or page it lies in.
    void everyControlIsNamed_data() { AddKindRows(); }
    void everyControlIsNamed()
    {
        QFETCH(QString, className);
        RequireKindFiles(Kind(className));
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        const QList<QWidget *> controls = ReachableControls(form);
        QVERIFY(controls.size() > 5);
        QStringList unnamed;
        for (QWidget *control : controls) {
            const QString name = SpokenName(control).trimmed();
            if (name.isEmpty() || EnclosingTitles(control).contains(name))
                unnamed << QStringLiteral("%1 \"%2\"").arg(control->objectName(), name);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // A control is called by what the user reads on the window: the label beside it, a box by
    // its own caption, the code's edit by what it holds, a combo box not by its current value.
    void namesAreTheLabels_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const TKindInfo &kind : AllKinds())
            QTest::newRow(qPrintable(kind.className + QStringLiteral(" code")))
                << kind.className << kind.verifyCodeControl << QStringLiteral("数据核对码");
        const struct {
            const char *className, *control, *name;
        } rows[] = {
            {"TFrmYPZCSQ", "E_1", "HS商品编码"},  // an edit in a titled group
            {"TFrmYPZCSQ", "Edit101", "药材名称中文"},
            {"TFrmYPZCSQ", "Edit114", "发货日期"},  // a date picker
            {"TFrmYPZCSQ", "edit208", "批件号"},  // a box without a caption
            {"TFrmYPZCSQ_JK", "edit8", "8.产品分类"},  // a combo box
            {"TFrmYPZCSQ_JK", "edit21", "1．产品注册标准"},  // a material's box
            {"TFrmYPBCSQ", "edit20", "变更内容及原因"},  // a memo on page 2
            {"TFrmYPBCSQ_JK", "edit19", "申请报告"},
        };
        for (const auto &row : rows)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row.className), QLatin1String(row.control))))
                << QString::fromLatin1(row.className) << QString::fromLatin1(row.control)
                << QString::fromUtf8(row.name);
    }
    void namesAreTheLabels()
    {
        QFETCH(QString, className);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        auto *widget = form->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(SpokenName(widget), name);
    }

    // A box, a combo box and a date picker carry the name of their label whatever they hold.
    void namesDoNotFollowValues_data() { AddKindRows(); }
    void namesDoNotFollowValues()
    {
        QFETCH(QString, className);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        for (QComboBox *combo : form->findChildren<QComboBox *>()) {
            if (combo->count() < 2)
                continue;
            const QString before = SpokenName(combo);
            combo->setCurrentIndex(1);
            QCOMPARE(SpokenName(combo), before);
            QVERIFY(before != combo->itemText(1));
        }
        for (TDateTimePicker *picker : form->findChildren<TDateTimePicker *>()) {
            const QString before = SpokenName(picker->DateEdit());
            picker->SetDate(QDate(2020, 3, 4));
            QCOMPARE(SpokenName(picker->DateEdit()), before);
            QCOMPARE(SpokenName(picker), before);
        }
    }

    // Ctrl+PgDn and Ctrl+PgUp turn a form's pages from a field, round at the ends, and the focus
    // goes along to the page shown.
    void pagesTurnFromAField_data() { AddKindRows(); }
    void pagesTurnFromAField()
    {
        QFETCH(QString, className);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto *pages = form->findChild<QTabWidget *>();
        QVERIFY(pages);
        QVERIFY(pages->count() >= 2);
        QCOMPARE(pages->currentIndex(), 0);
        auto *field = pages->widget(0)->findChild<QLineEdit *>();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(pages->widget(1)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(pages->widget(0)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), pages->count() - 1);
        // A memo takes the keys too.
        if (auto *memo = pages->widget(pages->currentIndex())->findChild<QPlainTextEdit *>()) {
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(pages->currentIndex(), 0);
        }
    }

    // Tab goes from field to field over every page: never to a page's scroll box.
    void tabSkipsScrollBoxes_data() { AddKindRows(); }
    void tabSkipsScrollBoxes()
    {
        QFETCH(QString, className);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto *pages = form->findChild<QTabWidget *>();
        QVERIFY(!form->findChildren<QScrollArea *>().isEmpty());
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QList<QWidget *> controls = ReachableControls(pages->widget(page));
            if (controls.isEmpty())
                continue;
            controls.first()->setFocus();
            const int stops = int(ReachableControls(pages->widget(page)).size()) + 4;
            for (int i = 0; i < stops; ++i) {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY2(!qobject_cast<QScrollArea *>(focus), qPrintable(focus->objectName()));
                QTest::keyClick(focus, Qt::Key_Tab);
            }
        }
    }

    // The box of "其他" is called by its line, as the edit beside it is.
    void boxNamedByItsLine_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("edit");
        QTest::newRow("临床豁免 其他") << "TFrmYPBCSQ_JK"
                                       << "edit26"
                                       << "edit27";
        QTest::newRow("第三方豁免 其他") << "TFrmYPZZCSQ"
                                         << "edit29"
                                         << "edit30";
    }
    void boxNamedByItsLine()
    {
        QFETCH(QString, className);
        QFETCH(QString, box);
        QFETCH(QString, edit);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        auto *check = form->findChild<QCheckBox *>(box);
        auto *other = form->findChild<QLineEdit *>(edit);
        QVERIFY(check && other);
        QCOMPARE(SpokenName(check), QStringLiteral("7.其他"));
        QCOMPARE(SpokenName(other), SpokenName(check));
    }

    // A postcode asks the input method for digits, a telephone or fax number for figures, the
    // code for Latin letters; these are hints only, and the field still takes whatever is typed.
    void inputHints_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("labelPart");
        QTest::addColumn<int>("hint");
        for (const TKindInfo &kind : AllKinds()) {
            const QString k = kind.className;
            QTest::newRow(qPrintable(k + QStringLiteral(" 电话"))) << k << U("电话") << int(Qt::ImhPreferNumbers);
            QTest::newRow(qPrintable(k + QStringLiteral(" 数据核对码")))
                << k << U("数据核对码") << int(Qt::ImhPreferLatin);
        }
        // The inspection form asks for neither a postcode nor a fax number.
        for (const char *k : {"TFrmYPZCSQ_JK", "TFrmYPBCSQ", "TFrmYPBCSQ_JK", "TFrmYPZZCSQ", "TFrmYPBCSQ_N"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 邮政编码").arg(QLatin1String(k))))
                << QString::fromLatin1(k) << U("邮政编码") << int(Qt::ImhDigitsOnly);
            QTest::newRow(qPrintable(QStringLiteral("%1 传真").arg(QLatin1String(k))))
                << QString::fromLatin1(k) << U("传真") << int(Qt::ImhPreferNumbers);
        }
    }
    void inputHints()
    {
        QFETCH(QString, className);
        QFETCH(QString, labelPart);
        QFETCH(int, hint);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        int fields = 0;
        for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
            if (edit->isHidden() || !SpokenName(edit).contains(labelPart))
                continue;
            ++fields;
            QVERIFY2(edit->inputMethodHints() & Qt::InputMethodHints(hint), qPrintable(edit->objectName()));
            if (edit->isReadOnly())
                continue;
            auto *pages = form->findChild<QTabWidget *>();
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(edit))
                    pages->setCurrentIndex(i);
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("ab-12"));
            QCOMPARE(edit->text(), QStringLiteral("ab-12"));
        }
        QVERIFY(fields > 0);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
