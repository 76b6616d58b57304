// Dependencies between controls: a controlling check box or radio button enables its dependents
// while ticked or selected and disables and clears them otherwise, through real clicks.
#include "BindingFixture.h"
#include "Errors.h"
#include "ScriptedPrompter.h"

#include <QApplication>
#include <QtTest>

using namespace fixture;

// Every slot builds its own form, prompter and engine through setUp, and cleanup destroys them
// after the slot, failing it if a prompt came that the scripted prompter did not expect.
class TestRelations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void loadedTickedEnablesDependents_data();
    void loadedTickedEnablesDependents();
    void untickClearsTickAgainLeavesEmpty();
    void nestedControllingCheckBoxes();
    void sharedDependentOfRadioAlternatives();
    void radioWithoutDataEntry();
    void relationNameInOtherLetterCase();
    void reloadReplacesHandlers();
    void reloadAfterEngineDeleted();
    void repeatedDependents_data();
    void repeatedDependents();
    void relationsWithoutEnd();

private:
    // One directory is shared by every Load in this test object, including the second Load made
    // within one slot.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_form;
    // Made before the form in setUp, so prompts raised while the document loads are recorded in
    // Messages.
    std::unique_ptr<TScriptedPrompter> m_prompter;

    // Shows the form and waits until it is exposed before loading, so later mouse clicks reach
    // laid-out, visible buttons.
    void setUp(const QStringList &controls, const QByteArray &doc)
    {
        m_prompter = std::make_unique<TScriptedPrompter>();
        m_form = MakeForm(controls);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // The engine Load returns is not kept; it stays among the form's children, where
        // reloadAfterEngineDeleted finds it.
        Load(m_form.get(), m_dir, doc);
    }
    // Shorthand for Find on the current form.
    template <class T>
    T *w(const char *name)
    {
        return Find<T>(m_form.get(), name);
    }
};

// A click on the tick box or round button itself, as the user does it.
static void click(QAbstractButton *button)
{
    // Aims 6 pixels from the left edge at mid-height, at the indicator drawn there, so the change
    // goes through a mouse press and release rather than setChecked.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

static bool looksDisabled(QWidget *w)
{
    // Disabled must also look disabled: the field background (Base) is set to the application's
    // Button colour, not just switched off.
    return !w->isEnabled() && w->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

static bool looksEnabled(QWidget *w)
{
    // Enabled must put back the application's own Base colour, so a control that was disabled and
    // is enabled again loses the grey background.
    return w->isEnabled() && w->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base);
}

void TestRelations::cleanup()
{
    // Skipped when setUp never ran.
    if (m_prompter)
        QVERIFY(m_prompter->Unexpected.isEmpty());
    // The form, and the engine among its children, is destroyed while the prompter still exists.
    m_form.reset();
    m_prompter.reset();
}

// One check box controlling four dependents of different kinds: edit, memo, date picker and combo
// box.
static const QStringList kCheckForm
    = {QStringLiteral("check:Check1"), QStringLiteral("edit:Dep1"), QStringLiteral("memo:Dep2"),
       QStringLiteral("date:Dep3"), QStringLiteral("combo:Dep4")};

// Only the check box value varies. Dep2 holds Base64 text, Dep3 an empty date, and Dep4 the second
// of its two list keys.
static QByteArray checkDocument(const QString &checkValue)
{
    return MakeDocument(
        "<r name=\"Check1\" type=\"c\"><d name=\"Dep1\"/><d name=\"Dep2\"/><d name=\"Dep3\"/><d name=\"Dep4\"/></r>",
        "<e type=\"Check\" name=\"Check1\" Field=\"c\"/><e type=\"Edit\" name=\"Dep1\" Field=\"d1\"/>"
        "<e type=\"Memo\" name=\"Dep2\" Field=\"d2\"/><e type=\"Date\" name=\"Dep3\" Field=\"d3\"/>"
        "<e type=\"ComboBox\" name=\"Dep4\" Field=\"d4\"><k key=\"甲\"/><k key=\"乙\"/></e>",
        QStringLiteral("<f name=\"c\" value=\"%1\"/><f name=\"d1\" value=\"文字\"/>"
                       "<f name=\"d2\" value=\"1tDOxA==\"/><f name=\"d3\" value=\"\"/><f name=\"d4\" value=\"乙\"/>")
            .arg(checkValue));
}

// The rows pair "-1" with a ticked box and "0" with an unticked one.
void TestRelations::loadedTickedEnablesDependents_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ticked") << "-1" << true;
    QTest::newRow("unticked") << "0" << false;
}

void TestRelations::loadedTickedEnablesDependents()
{
    QFETCH(QString, value);
    QFETCH(bool, enabled);
    setUp(kCheckForm, checkDocument(value));
    QCOMPARE(w<QCheckBox>("Check1")->isChecked(), enabled);
    // Both looks are checked, since a control can be enabled or disabled with the wrong
    // background.
    QCOMPARE(looksEnabled(w<QLineEdit>("Dep1")), enabled);
    QCOMPARE(looksDisabled(w<QLineEdit>("Dep1")), !enabled);
    QCOMPARE(looksEnabled(w<QPlainTextEdit>("Dep2")), enabled);
    // For the picker and the combo box only the enabled state is checked, not the colours.
    QCOMPARE(w<TDateTimePicker>("Dep3")->isEnabled(), enabled);
    QCOMPARE(w<QComboBox>("Dep4")->isEnabled(), enabled);
    // The values pass loads the dependents' values after the relations pass cleared them.
    QCOMPARE(w<QLineEdit>("Dep1")->text(), QStringLiteral("文字"));
    // The memo field holds Base64 text in the document, and the control is expected to show it
    // decoded.
    QCOMPARE(w<QPlainTextEdit>("Dep2")->toPlainText(), QStringLiteral("中文"));
    QCOMPARE(w<QComboBox>("Dep4")->currentText(), QStringLiteral("乙"));
    // Loading with either state raises no prompt.
    QVERIFY(m_prompter->Messages.isEmpty());
}

void TestRelations::untickClearsTickAgainLeavesEmpty()
{
    setUp(kCheckForm, checkDocument(QStringLiteral("-1")));
    auto *check = w<QCheckBox>("Check1");
    // Gives the picker a date so that clearing it on untick can be seen: Checked() is false
    // afterwards.
    w<TDateTimePicker>("Dep3")->SetDate(QDate(2026, 5, 1));
    click(check);
    QVERIFY(!check->isChecked());
    QVERIFY(looksDisabled(w<QLineEdit>("Dep1")));
    QVERIFY(looksDisabled(w<QPlainTextEdit>("Dep2")));
    QCOMPARE(w<QLineEdit>("Dep1")->text(), QString());
    QCOMPARE(w<QPlainTextEdit>("Dep2")->toPlainText(), QString());
    QVERIFY(!w<TDateTimePicker>("Dep3")->Checked());
    // Clearing the combo box empties its text but keeps its two list entries.
    QCOMPARE(w<QComboBox>("Dep4")->currentText(), QString());
    QCOMPARE(w<QComboBox>("Dep4")->count(), 2);

    click(check);
    QVERIFY(check->isChecked());
    QVERIFY(looksEnabled(w<QLineEdit>("Dep1")));
    QVERIFY(looksEnabled(w<QPlainTextEdit>("Dep2")));
    QVERIFY(w<TDateTimePicker>("Dep3")->isEnabled());
    QCOMPARE(w<QLineEdit>("Dep1")->text(), QString());  // cleared texts stay empty
    // The picker likewise stays without a date after ticking again.
    QVERIFY(!w<TDateTimePicker>("Dep3")->Checked());

    // The program's own change of the ticked state runs the handler as well.
    check->setChecked(false);
    QVERIFY(looksDisabled(w<QLineEdit>("Dep1")));
    QVERIFY(m_prompter->Messages.isEmpty());
}

// Inner is a dependent of Outer and at the same time controls InnerDep, so the relations nest.
void TestRelations::nestedControllingCheckBoxes()
{
    setUp({QStringLiteral("check:Outer"), QStringLiteral("check:Inner"), QStringLiteral("edit:InnerDep"),
           QStringLiteral("edit:OuterDep")},
          MakeDocument("<r name=\"Outer\" type=\"c\"><d name=\"OuterDep\"/>"
                       "<d name=\"Inner\" type=\"c\"><d name=\"InnerDep\"/></d></r>",
                       "<e type=\"Check\" name=\"Outer\" Field=\"o\"/><e type=\"Check\" name=\"Inner\" Field=\"i\"/>"
                       "<e type=\"Edit\" name=\"InnerDep\" Field=\"id\"/>",
                       "<f name=\"o\" value=\"-1\"/><f name=\"i\" value=\"-1\"/><f name=\"id\" value=\"内\"/>"));
    auto *outer = w<QCheckBox>("Outer");
    auto *inner = w<QCheckBox>("Inner");
    auto *innerDep = w<QLineEdit>("InnerDep");
    QVERIFY(outer->isChecked());
    QVERIFY(inner->isChecked() && inner->isEnabled());
    QVERIFY(looksEnabled(innerDep));
    QCOMPARE(innerDep->text(), QStringLiteral("内"));

    // Unticking Outer unticks and disables Inner, and that untick passes on to InnerDep, which is
    // disabled and cleared.
    click(outer);
    QVERIFY(!inner->isChecked());
    QVERIFY(!inner->isEnabled());
    QVERIFY(looksDisabled(innerDep));
    QCOMPARE(innerDep->text(), QString());

    // Ticking Outer again enables Inner but does not tick it, so InnerDep waits for a click on
    // Inner itself.
    click(outer);
    QVERIFY(inner->isEnabled() && !inner->isChecked());
    QVERIFY(looksDisabled(innerDep));  // its own box is still unticked
    click(inner);
    QVERIFY(looksEnabled(innerDep));
}

// Radio1 and Radio2 both list Shared, and Radio3 has no relation. The field value 2 selects Radio2
// on load, so Only1, which only Radio1 lists, starts disabled.
void TestRelations::sharedDependentOfRadioAlternatives()
{
    setUp({QStringLiteral("radio:Radio1/Box"), QStringLiteral("radio:Radio2/Box"), QStringLiteral("radio:Radio3/Box"),
           QStringLiteral("edit:Shared"), QStringLiteral("edit:Only1")},
          MakeDocument("<r name=\"Radio1\" type=\"r\"><d name=\"Shared\"/><d name=\"Only1\"/></r>"
                       "<r name=\"Radio2\" type=\"r\"><d name=\"Shared\"/></r>",
                       "<e type=\"RadioGroup\" name=\"G\" Field=\"g\"><i name=\"Radio1\" key=\"1\"/>"
                       "<i name=\"Radio2\" key=\"2\"/><i name=\"Radio3\" key=\"3\"/></e>",
                       "<f name=\"g\" value=\"2\"/>"));
    auto *shared = w<QLineEdit>("Shared");
    auto *only1 = w<QLineEdit>("Only1");
    QVERIFY(w<QRadioButton>("Radio2")->isChecked());
    QVERIFY(looksEnabled(shared));
    QVERIFY(looksDisabled(only1));

    // Shared stays enabled although Radio2, which also lists it, was just left: leaving one
    // alternative does not override the one now selected.
    click(w<QRadioButton>("Radio1"));
    QVERIFY(looksEnabled(shared));
    QVERIFY(looksEnabled(only1));

    // Gives Shared a text so that being cleared when Radio3 is selected can be checked.
    shared->setText(QStringLiteral("x"));
    click(w<QRadioButton>("Radio3"));  // no relation of its own: the others' dependents go
    QVERIFY(looksDisabled(shared));
    QVERIFY(looksDisabled(only1));
    QCOMPARE(shared->text(), QString());

    // Going back to Radio2 disables Only1 again while Shared stays enabled.
    click(w<QRadioButton>("Radio2"));
    QVERIFY(looksEnabled(shared));
    QVERIFY(looksDisabled(only1));
    QVERIFY(m_prompter->Messages.isEmpty());
}

void TestRelations::repeatedDependents_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("once") << 1;
    QTest::newRow("1,000 times") << 1000;
}

// However often a document repeats a dependent, a change handles it once and ends as the same
// change of a document that names it once.
void TestRelations::repeatedDependents()
{
    QFETCH(int, repeats);
    // Returns the piece repeated as often as the row asks, so with 1000 each dependent and each
    // relation of Radio1 appears 1000 times.
    const auto times = [repeats](const QString &piece) {
        QString s;
        for (int i = 0; i < repeats; ++i)
            s += piece;
        return s;
    };
    // Inner appears once as a nested controller with InnerDep below it and then again repeats
    // times as a plain dependent of Outer; Radio1 gets repeats relations and repeats group items,
    // and Radio2 names Shared repeats times.
    setUp({QStringLiteral("check:Outer"), QStringLiteral("check:Inner"), QStringLiteral("edit:InnerDep"),
           QStringLiteral("edit:OuterDep"), QStringLiteral("radio:Radio1/Box"), QStringLiteral("radio:Radio2/Box"),
           QStringLiteral("edit:Shared")},
          MakeDocument(
              QStringLiteral("<r name=\"Outer\" type=\"c\">") + times(QStringLiteral("<d name=\"OuterDep\"/>"))
                  + QStringLiteral("<d name=\"Inner\" type=\"c\">") + times(QStringLiteral("<d name=\"InnerDep\"/>"))
                  + QStringLiteral("</d>") + times(QStringLiteral("<d name=\"Inner\"/>")) + QStringLiteral("</r>")
                  + times(QStringLiteral("<r name=\"Radio1\" type=\"r\"><d name=\"Shared\"/></r>"))
                  + QStringLiteral("<r name=\"Radio2\" type=\"r\">") + times(QStringLiteral("<d name=\"Shared\"/>"))
                  + QStringLiteral("</r>"),
              QStringLiteral(
                  "<e type=\"Check\" name=\"Outer\" Field=\"o\"/><e type=\"Check\" name=\"Inner\" Field=\"i\"/>"
                  "<e type=\"Edit\" name=\"InnerDep\" Field=\"id\"/>"
                  "<e type=\"RadioGroup\" name=\"G\" Field=\"g\">")
                  + times(QStringLiteral("<i name=\"Radio1\" key=\"1\"/>"))
                  + QStringLiteral("<i name=\"Radio2\" key=\"2\"/></e>"),
              QStringLiteral("<f name=\"o\" value=\"-1\"/><f name=\"i\" value=\"-1\"/><f name=\"id\" value=\"内\"/>"
                             "<f name=\"g\" value=\"2\"/>")));
    auto *outer = w<QCheckBox>("Outer");
    auto *inner = w<QCheckBox>("Inner");
    auto *innerDep = w<QLineEdit>("InnerDep");
    QVERIFY(inner->isChecked() && inner->isEnabled());
    QCOMPARE(innerDep->text(), QStringLiteral("内"));
    QVERIFY(looksEnabled(w<QLineEdit>("Shared")));

    // The plain Inner entries must not undo what the nested one does: Inner ends unticked and
    // disabled, as in the single-entry case.
    click(outer);
    QVERIFY(!inner->isChecked() && !inner->isEnabled());
    QVERIFY(looksDisabled(innerDep));
    QVERIFY(looksDisabled(w<QLineEdit>("OuterDep")));
    click(outer);
    // After ticking Outer again, Inner is enabled but unticked and InnerDep stays disabled,
    // matching the single-entry case.
    QVERIFY(inner->isEnabled() && !inner->isChecked());
    QVERIFY(looksEnabled(w<QLineEdit>("OuterDep")));
    QVERIFY(looksDisabled(innerDep));
    click(inner);
    QVERIFY(looksEnabled(innerDep));

    // Disabled by the alternative that is left, enabled again by the one selected.
    click(w<QRadioButton>("Radio1"));
    QVERIFY(looksEnabled(w<QLineEdit>("Shared")));
    QVERIFY(m_prompter->Messages.isEmpty());
}

// A document whose relations would keep the window busy is refused with a message that names
// the bound; the window stays open.
void TestRelations::relationsWithoutEnd()
{
    // Outer lists Inner 2000 times and Inner lists Dep 2000 times, so each change of Outer means
    // thousands of dependent changes. The 1000 pairs of Outer entries with ticked and unticked
    // values make loading switch Outer back and forth, well past the bound of 100000 changes named
    // in the expected message.
    QString relations = QStringLiteral("<r name=\"Outer\" type=\"c\">");
    for (int i = 0; i < 2000; ++i)
        relations += QStringLiteral("<d name=\"Inner\"/>");
    relations += QStringLiteral("</r><r name=\"Inner\" type=\"c\">");
    for (int i = 0; i < 2000; ++i)
        relations += QStringLiteral("<d name=\"Dep\"/>");
    relations += QStringLiteral("</r>");
    QString data;
    for (int i = 0; i < 1000; ++i)
        data += QStringLiteral(
            "<e type=\"Check\" name=\"Outer\" Field=\"on\"/><e type=\"Check\" name=\"Outer\" Field=\"off\"/>");
    // Stays empty if no EError is raised, so the comparison below fails in that case.
    QString raised;
    try {
        setUp({QStringLiteral("check:Outer"), QStringLiteral("check:Inner"), QStringLiteral("edit:Dep")},
              MakeDocument(relations, data,
                           QStringLiteral("<f name=\"on\" value=\"-1\"/><f name=\"off\" value=\"0\"/>")));
    } catch (const EError &e) {
        raised = e.Message();
    }
    QCOMPARE(raised, QStringLiteral("文件中控件之间的关联太多：装入时的联动超过了100000次的上限，不是本系统的文件。"));
    // The refused load leaves the form shown.
    QVERIFY(m_form->isVisible());
}

// A radio relation without a data entry for the radio prompts once with a message naming ui-data
// and Radio1.
void TestRelations::radioWithoutDataEntry()
{
    setUp({QStringLiteral("radio:Radio1/Box"), QStringLiteral("edit:Dep1")},
          MakeDocument("<r name=\"Radio1\" type=\"r\"><d name=\"Dep1\"/></r>", "", ""));
    QCOMPARE(m_prompter->Messages, QStringList{QStringLiteral("ui-data内无控件\"Radio1\"")});
    QVERIFY(w<QLineEdit>("Dep1")->isEnabled());  // its dependents are left as they are
}

void TestRelations::relationNameInOtherLetterCase()
{
    setUp({QStringLiteral("check:Edit5"), QStringLiteral("edit:Dep1")},
          MakeDocument("<r name=\"edit5\" type=\"c\"><d name=\"Dep1\"/></r>",
                       "<e type=\"Check\" name=\"Edit5\" Field=\"c\"/>", "<f name=\"c\" value=\"0\"/>"));
    // On load the relation reaches the box despite the different letter case, so with the unticked
    // value Dep1 starts disabled.
    QVERIFY(looksDisabled(w<QLineEdit>("Dep1")));
    click(w<QCheckBox>("Edit5"));
    QVERIFY(w<QCheckBox>("Edit5")->isChecked());
    QVERIFY(looksDisabled(w<QLineEdit>("Dep1")));  // the handler searches by the box's own name
}

// A second Load on the same form with a relation for Dep2 only. Two clicks, untick and then tick,
// show whether the first engine's relation on Dep1 still acts.
void TestRelations::reloadReplacesHandlers()
{
    setUp(kCheckForm, checkDocument(QStringLiteral("0")));
    // A second engine on the same window takes over the handlers; the first one's document no
    // longer drives the controls.
    Load(m_form.get(), m_dir,
         MakeDocument("<r name=\"Check1\" type=\"c\"><d name=\"Dep2\"/></r>",
                      "<e type=\"Check\" name=\"Check1\" Field=\"c\"/>", "<f name=\"c\" value=\"0\"/>"));
    auto *dep1 = w<QLineEdit>("Dep1");
    // The first load left Dep1 disabled, since its box was unticked, so it is enabled by hand to
    // see whether anything disables it again.
    dep1->setEnabled(true);
    click(w<QCheckBox>("Check1"));
    click(w<QCheckBox>("Check1"));
    QVERIFY(dep1->isEnabled());  // the old relation would have disabled it on unticking
    // Under the new relation Dep2 ends disabled, following the box's state after the two clicks.
    QVERIFY(looksDisabled(w<QPlainTextEdit>("Dep2")));
}

void TestRelations::reloadAfterEngineDeleted()
{
    // The window deletes its engine and loads the next document with a new one.
    setUp(kCheckForm, checkDocument(QStringLiteral("0")));
    // The engine is a child of the form and is deleted before the next document loads.
    delete m_form->findChild<TUIHelper *>();
    Load(m_form.get(), m_dir, checkDocument(QStringLiteral("-1")));
    // Exactly one engine remains: the new one.
    QCOMPARE(m_form->findChildren<TUIHelper *>().size(), 1);
    QVERIFY(looksEnabled(w<QLineEdit>("Dep1")));
    // The click is handled by the new engine's relation; nothing may reach the deleted one.
    click(w<QCheckBox>("Check1"));
    QVERIFY(looksDisabled(w<QLineEdit>("Dep1")));
}

QTEST_MAIN(TestRelations)
#include "tst_relations.moc"
