// The engine's searches of the bound document and of the form's controls, the split of group
// values, the missing-control error and the short date texts.
#include "BindingFixture.h"
#include "Components.h"
#include "Errors.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

using namespace fixture;

class TestLookups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void findFieldValue_data();
    void findFieldValue();
    void findEntries_data();
    void findEntries();
    void findEntryByNameStopsBelowUnnamed();
    void splitText_data();
    void splitText();
    void blankValue_data();
    void blankValue();
    void checkControlMessage();
    void findComponent();
    void componentIndexFollowsChanges();
    void shortDate();

private:
    // One temporary directory serves every init, so each slot's Load is handed the same place.
    QTemporaryDir m_dir;
    // Replaced in every init, which destroys the previous slot's form together with the children
    // it owns.
    std::unique_ptr<QWidget> m_form;
    // The engine returned by Load; the test never deletes it.
    TUIHelper *m_helper = nullptr;
};

// Two fields of one name, one without value, one with an empty value, one nested below
// another field and a relation and data section with nesting and an unnamed level.
static const char kRelations[]
    = "<r name=\"Check1\" type=\"c\"><d name=\"Edit1\"/><d name=\"Check2\" type=\"c\"><d name=\"Edit2\"/></d></r>"
      "<x type=\"c\"><d name=\"Hidden\"/></x>";
// The CheckGroup entry has no name, so its item Box1 sits below an unnamed level; findEntries
// expects FindDataEntry not to reach it, while Radio1 and Radio2 below the named Group1 are found.
static const char kData[] = "<e type=\"RadioGroup\" name=\"Group1\" Field=\"g\"><i name=\"Radio1\" key=\"1\"/><i "
                            "name=\"Radio2\" key=\"2\"/></e>"
                            "<e type=\"Edit\" name=\"Edit1\" Field=\"dup\"/>"
                            "<e type=\"CheckGroup\" Field=\"cg\"><i name=\"Box1\" key=\"k1\"/></e>";
// "inner" is nested below "outer" and "below-unnamed" below a field without a name, so
// FindFieldValue, which reads only direct children, can be told apart from FindFieldEntry, which
// descends into named nesting.
static const char kFields[] = "<f name=\"dup\" value=\"first\"/><f name=\"dup\" value=\"second\"/>"
                              "<f name=\"novalue\"/><f name=\"empty\" value=\"\"/>"
                              "<f name=\"outer\" value=\"o\"><f name=\"inner\" value=\"i\"/></f>"
                              "<f value=\"unnamed\"><f name=\"below-unnamed\" value=\"b\"/></f>";

void TestLookups::init()
{
    // Only Check1 and Edit1 exist as controls; checkControlMessage relies on Edit1 being present
    // and Edit9 not.
    m_form = MakeForm({QStringLiteral("check:Check1"), QStringLiteral("edit:Edit1")});
    // MakeDocument takes the relation, data and field sections in that order.
    m_helper = Load(m_form.get(), m_dir,
                    MakeDocument(QLatin1String(kRelations), QLatin1String(kData), QLatin1String(kFields)));
}

// The rows expect the first of two equal names to win, names to match only in the same letter
// case, nested fields to be ignored, and an empty string both for a missing field and for one
// without a value, so an empty result can't tell these cases apart.
void TestLookups::findFieldValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("first of two of one name") << "dup"
                                              << "first";
    QTest::newRow("no value attribute") << "novalue"
                                        << "";
    QTest::newRow("empty value") << "empty"
                                 << "";
    QTest::newRow("direct child") << "outer"
                                  << "o";
    QTest::newRow("nested field is not read") << "inner"
                                              << "";
    QTest::newRow("no such field") << "nothing"
                                   << "";
    QTest::newRow("letter case counts") << "DUP"
                                        << "";
}

void TestLookups::findFieldValue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(m_helper->FindFieldValue(name), value);
}

// The three finders descend into nested entries but not past an entry without a name, and all of
// them compare names in the same letter case.
void TestLookups::findEntries_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("attribute");  // an attribute of the hit: "name=value"
    QTest::newRow("field, nested") << "field"
                                   << "inner" << true << "value=i";
    QTest::newRow("field, first of two") << "field"
                                         << "dup" << true << "value=first";
    QTest::newRow("field below an unnamed one") << "field"
                                                << "below-unnamed" << false << "";
    QTest::newRow("relation, top") << "relation"
                                   << "Check1" << true << "type=c";
    QTest::newRow("relation, nested controlling") << "relation"
                                                  << "Check2" << true << "type=c";
    QTest::newRow("relation, dependent") << "relation"
                                         << "Edit2" << true << "name=Edit2";
    QTest::newRow("relation, letter case counts") << "relation"
                                                  << "check1" << false << "";
    QTest::newRow("relation below unnamed entry") << "relation"
                                                  << "Hidden" << false << "";
    QTest::newRow("data, radio item") << "data"
                                      << "Radio2" << true << "key=2";
    QTest::newRow("data, group") << "data"
                                 << "Group1" << true << "type=RadioGroup";
    QTest::newRow("data, item of unnamed group") << "data"
                                                 << "Box1" << false << "";
}

void TestLookups::findEntries()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, attribute);
    // Starts out null, and only the finder chosen by the section column assigns it, so a miss
    // stays null.
    TXmlElement hit;
    if (section == QLatin1String("field"))
        hit = m_helper->FindFieldEntry(name);
    else if (section == QLatin1String("relation"))
        hit = m_helper->FindRelationEntry(name);
    else
        hit = m_helper->FindDataEntry(name);
    // A null element stands for "not found".
    QCOMPARE(!hit.IsNull(), found);
    if (found) {
        // The text before the first '=' names the attribute and everything after it is the
        // expected value, so "type=RadioGroup" reads attribute type and expects RadioGroup, and a
        // value may itself contain '='.
        const QByteArray attr = attribute.section(QLatin1Char('='), 0, 0).toLatin1();
        QCOMPARE(hit.Attribute(attr.constData()), attribute.section(QLatin1Char('='), 1));
    }
}

void TestLookups::findEntryByNameStopsBelowUnnamed()
{
    // Calls the static FindEntryByName directly on chosen start elements instead of going through
    // the section finders.
    const TXmlElement root = m_helper->Document()->Root();
    const TXmlElement relations = root.FirstChildElement("ui-relation");
    // The top relation, Check1.
    const TXmlElement first = relations.FirstChildElement();
    // Edit2 is two levels down, inside Check2, and is still found from Check1.
    QCOMPARE(TUIHelper::FindEntryByName(first, QStringLiteral("Edit2")).Attribute("name"), QStringLiteral("Edit2"));
    // The second relation, x, has no name, so a search that starts there finds nothing, not even
    // its direct child Hidden.
    QVERIFY(TUIHelper::FindEntryByName(first.NextSiblingElement(), QStringLiteral("Hidden")).IsNull());
    // The section element carries no name, so starting the search there fails even though Check1
    // is one of its direct children.
    QVERIFY(TUIHelper::FindEntryByName(relations, QStringLiteral("Check1")).IsNull());  // no name
    // The radio item's group is its parent.
    QCOMPARE(m_helper->FindDataEntry(QStringLiteral("Radio1")).Parent().Attribute("name"), QStringLiteral("Group1"));
}

// The separator only counts as a whole, so "A|$B" stays one piece; empty text gives one empty
// piece rather than none, and a separator at either end or twice in a row yields empty pieces.
void TestLookups::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("two pieces") << "A|$$|B" << QStringList{"A", "B"};
    QTest::newRow("empty text") << "" << QStringList{""};
    QTest::newRow("separator at the end") << "A|$$|" << QStringList{"A", ""};
    QTest::newRow("separator at the start") << "|$$|A" << QStringList{"", "A"};
    QTest::newRow("no separator") << "A|$B" << QStringList{"A|$B"};
    QTest::newRow("three, one empty") << "a|$$||$$|c" << QStringList{"a", "", "c"};
}

void TestLookups::splitText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    // Starts the list with "kept" to show that SplitText appends to the list it is given instead
    // of replacing its content.
    QStringList list{QStringLiteral("kept")};
    TUIHelper::SplitText(text, QStringLiteral("|$$|"), list);
    QCOMPARE(list, QStringList{"kept"} + pieces);
}

// The rows fix cases that trimming alone would not predict: two spaces are not blank, while a tab
// followed by text and a CR LF pair count as blank.
void TestLookups::blankValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("one space") << " " << true;
    QTest::newRow("two spaces") << "  " << false;
    QTest::newRow("tab first") << "\tx" << true;
    QTest::newRow("cr first") << "\r\n" << true;
    QTest::newRow("text") << "0" << false;
    QTest::newRow("space then text") << " 1" << false;
}

void TestLookups::blankValue()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QCOMPARE(TUIHelper::IsBlankValue(text), blank);
}

void TestLookups::checkControlMessage()
{
    // With a control that exists, CheckControl returns without raising anything.
    m_helper->CheckControl(Find<QLineEdit>(m_form.get(), "Edit1"), QStringLiteral("Edit1"));
    try {
        m_helper->CheckControl(nullptr, QStringLiteral("Edit9"));
        // Reached only if CheckControl returns normally for a null control.
        QFAIL("no error raised");
    } catch (const EError &e) {
        QCOMPARE(e.Message(), QStringLiteral("窗体FrmTest里没有名字为Edit9的控件，请检查"));
    }
}

// The expected results show a lookup that ignores letter case, reaches controls nested in a group
// box, and returns null for an empty name, for a picker's inner part, for the form itself and for
// another form's control.
void TestLookups::findComponent()
{
    auto form
        = MakeForm({QStringLiteral("edit:Edit5"), QStringLiteral("date:Date1"), QStringLiteral("radio:Radio1/Box1")});
    QCOMPARE(FindComponent(form.get(), QStringLiteral("edit5")), Find<QLineEdit>(form.get(), "Edit5"));
    QCOMPARE(FindComponent(form.get(), QStringLiteral("EDIT5")), Find<QLineEdit>(form.get(), "Edit5"));
    QCOMPARE(FindComponent(form.get(), QStringLiteral("radio1")),
             Find<QRadioButton>(form.get(), "Radio1"));  // inside a group box
    QVERIFY(!FindComponent(form.get(), QString()));
    QVERIFY(!FindComponent(form.get(), QStringLiteral("qt_picker_tick")));  // a picker's inner part
    QVERIFY(!FindComponent(form.get(), QStringLiteral("FrmTest")));  // the form itself
    // Kept in a variable so that Other1 exists on a live second form while this form is searched.
    auto other = MakeForm({QStringLiteral("edit:Other1")});
    QVERIFY(!FindComponent(form.get(), QStringLiteral("Other1")));  // another form's control
}

// Each change comes after an earlier successful lookup, so any result remembered from that lookup
// would show up as a failure here.
void TestLookups::componentIndexFollowsChanges()
{
    auto form = MakeForm({QStringLiteral("edit:Edit1"), QStringLiteral("edit:Edit2")});
    auto *edit1 = Find<QLineEdit>(form.get(), "Edit1");
    QCOMPARE(FindComponent(form.get(), QStringLiteral("edit1")), edit1);
    edit1->setObjectName(QStringLiteral("Edit7"));
    QVERIFY(!FindComponent(form.get(), QStringLiteral("edit1")));
    QCOMPARE(FindComponent(form.get(), QStringLiteral("edit7")), edit1);
    auto *added = new QLineEdit(form.get());
    added->setObjectName(QStringLiteral("Edit3"));
    QCOMPARE(FindComponent(form.get(), QStringLiteral("EDIT3")), added);
    // After the widget is deleted the lookup must return null, not the destroyed object.
    delete added;
    QVERIFY(!FindComponent(form.get(), QStringLiteral("Edit3")));
    auto *moved = Find<QLineEdit>(form.get(), "Edit2");
    // Declared after form, so it is destroyed first and takes moved with it, and form never
    // deletes a widget it no longer owns.
    QWidget elsewhere;
    moved->setParent(&elsewhere);
    QVERIFY(!FindComponent(form.get(), QStringLiteral("Edit2")));
}

void TestLookups::shortDate()
{
    // The short format must write four-digit years.
    const QString format = ShortDateFormat();
    QVERIFY2(format.contains(QLatin1String("yyyy")), qPrintable(format));
    const QDate date(2026, 3, 9);
    const QString text = FormatShortDate(date);
    QVERIFY2(text.contains(QLatin1String("2026")), qPrintable(text));
    // Formatting and parsing must round-trip to the same date.
    QCOMPARE(ParseShortDate(text), date);
    // Unreadable text parses to a null date, and a null date formats to an empty string.
    QCOMPARE(ParseShortDate(QStringLiteral("abc")), QDate());
    QCOMPARE(FormatShortDate(QDate()), QString());
    // Where the regional format writes two-digit years, such a text still reads in this century.
    if (QLocale::system()
            .dateFormat(QLocale::ShortFormat)
            .contains(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")))) {
        // The system's own short text, which has two digits for the year.
        const QString legacy = QLocale::system().toString(date, QLocale::ShortFormat);
        QVERIFY2(!legacy.contains(QLatin1String("2026")), qPrintable(legacy));
        QCOMPARE(ParseShortDate(legacy), date);
        // Either the engine's text does not end like the system text, or it holds the full year,
        // so FormatShortDate never writes only two year digits.
        QVERIFY(!text.endsWith(legacy.right(3)) || text.contains(QLatin1String("2026")));
    }
    // The picker shows dates in the same format.
    TDateTimePicker picker;
    // DateEdit exposes the picker's inner editor, whose display format must equal ShortDateFormat.
    QCOMPARE(picker.DateEdit()->displayFormat(), format);
}

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
