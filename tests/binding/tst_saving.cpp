// Saving: every control kind collected into its field, the messages and errors of collecting,
// the atomic write, and a round trip of every kind through a fresh form.
#include "BindingFixture.h"
#include "Errors.h"
#include "Gbk.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"
#include "uTBase64.h"

#include <QtTest>

#include <limits>

using namespace fixture;

// Each slot makes its own prompter, temporary directory and form, so no state is shared between
// slots.
class TestSaving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void collectedValues_data();
    void collectedValues();
    void memoStoredAsGbkBase64();
    void missingFieldEntry();
    void missingGroupControlRaisesAndKeepsFile_data();
    void missingGroupControlRaisesAndKeepsFile();
    void noDocument();
    void unwritablePath();
    void roundTripEveryKind();
    void textsThatXmlCannotHold_data();
    void textsThatXmlCannotHold();
    void whatSavesOpensAgain_data();
    void whatSavesOpensAgain();
};

// One control of each kind the engine collects, plus Label1, which the data binds as Edit while
// the form makes it a label.
static const QStringList kForm
    = {QStringLiteral("edit:Edit1"),       QStringLiteral("memo:Memo1"),   QStringLiteral("check:Check1"),
       QStringLiteral("date:Date1"),       QStringLiteral("combo:Combo1"), QStringLiteral("radio:Radio1/Box"),
       QStringLiteral("radio:Radio2/Box"), QStringLiteral("check:Box1"),   QStringLiteral("check:Box2"),
       QStringLiteral("check:Box3"),       QStringLiteral("label:Label1")};

// An entry with an empty Field loads the empty text, so it comes before the real one.
static const char kData[]
    = "<e type=\"Edit\" name=\"Edit1\" Field=\"\"/>"
      "<e type=\"Edit\" name=\"Edit1\" Field=\"edit\"/>"
      "<e type=\"Memo\" name=\"Memo1\" Field=\"memo\"/>"
      "<e type=\"Check\" name=\"Check1\" Field=\"check\"/>"
      "<e type=\"Date\" name=\"Date1\" Field=\"date\"/>"
      "<e type=\"ComboBox\" name=\"Combo1\" Field=\"combo\"><k key=\"甲\"/><k key=\"乙\"/></e>"
      "<e type=\"RadioGroup\" name=\"G\" Field=\"radio\"><i name=\"Radio1\" key=\"1\"/><i name=\"Radio2\" "
      "key=\"2\"/></e>"
      "<e type=\"CheckGroup\" Field=\"group\"><i name=\"Box1\" key=\"k1\"/><i name=\"Box2\" key=\"k2\"/>"
      "<i name=\"Box3\" key=\"k3\"/></e>"
      "<e type=\"Edit\" name=\"Label1\" Field=\"other\"/>"
      "<e type=\"Edit\" name=\"Absent\" Field=\"absent\"/>"
      "<e name=\"Edit1\" Field=\"notype\"/>"
      "<e type=\"Combo\" name=\"Combo1\" Field=\"plaincombo\"/>";

// Most fields start without a value; other, absent and notype start with a value, so a test can
// see whether saving overwrote it.
static const char kFields[]
    = "<f name=\"edit\"/><f name=\"memo\"/><f name=\"check\"/><f name=\"date\"/><f name=\"combo\"/>"
      "<f name=\"radio\"/><f name=\"group\"/><f name=\"other\" value=\"was\"/><f name=\"absent\" value=\"was\"/>"
      "<f name=\"notype\" value=\"kept\"/><f name=\"plaincombo\"/>";

// The field values of a written file.
static QHash<QString, QString> fieldValues(const QString &path)
{
    // A field without a value attribute reads as "<absent>", so a missing attribute and an empty
    // one compare differently.
    QHash<QString, QString> values;
    const auto doc = TXmlDocument::Parse(ReadFile(path));
    // Reads only the direct children of data-fields.
    for (TXmlElement f = doc->Root().FirstChildElement("data-fields").FirstChildElement(); f;
         f = f.NextSiblingElement())
        values.insert(f.Attribute("name"), f.HasAttribute("value") ? f.Attribute("value") : QStringLiteral("<absent>"));
    return values;
}

// The state column tells setState what to change; an empty state leaves the form as loaded, and
// the field's saved value is then compared.
void TestSaving::collectedValues_data()
{
    QTest::addColumn<QString>("state");  // what the test sets on the form
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("edit text") << "edit"
                               << "edit"
                               << "文字 text";
    QTest::newRow("empty edit") << ""
                                << "edit"
                                << "";
    // A ticked box is saved as "-1" and an unticked one as "0".
    QTest::newRow("check ticked") << "check"
                                  << "check"
                                  << "-1";
    QTest::newRow("check unticked") << ""
                                    << "check"
                                    << "0";
    QTest::newRow("date ticked") << "date"
                                 << "date" << FormatShortDate(QDate(2026, 12, 1));
    QTest::newRow("date unticked") << ""
                                   << "date"
                                   << "";
    QTest::newRow("combo chosen") << "combo"
                                  << "combo"
                                  << "乙";
    QTest::newRow("combo typed") << "combotyped"
                                 << "combo"
                                 << "自填";
    QTest::newRow("combo bound plainly") << "combo"
                                         << "plaincombo"
                                         << "乙";
    QTest::newRow("radio selected") << "radio"
                                    << "radio"
                                    << "2";
    QTest::newRow("radio none") << ""
                                << "radio"
                                << "";
    // The keys of the ticked boxes in item order, joined by the same separator SplitText splits
    // on.
    QTest::newRow("group first and third") << "group13"
                                           << "group"
                                           << "k1|$$|k3";
    QTest::newRow("group last only") << "group3"
                                     << "group"
                                     << "k3";
    QTest::newRow("group none") << ""
                                << "group"
                                << "";
    QTest::newRow("other kind of control") << ""
                                           << "other"
                                           << "";
    QTest::newRow("missing control") << ""
                                     << "absent"
                                     << "";
    // Edit1 is filled, yet the entry without a type leaves its field at "kept".
    QTest::newRow("entry without type") << "edit"
                                        << "notype"
                                        << "kept";
}

// The digits after "group" name the boxes to tick, so "group13" ticks Box1 and Box3.
static void setState(QWidget *form, const QString &state)
{
    if (state == QLatin1String("edit"))
        Find<QLineEdit>(form, "Edit1")->setText(QStringLiteral("文字 text"));
    if (state == QLatin1String("check"))
        Find<QCheckBox>(form, "Check1")->setChecked(true);
    if (state == QLatin1String("date"))
        Find<TDateTimePicker>(form, "Date1")->SetDate(QDate(2026, 12, 1));
    if (state == QLatin1String("combo"))
        Find<QComboBox>(form, "Combo1")->setCurrentIndex(1);
    if (state == QLatin1String("combotyped"))
        Find<QComboBox>(form, "Combo1")->setEditText(QStringLiteral("自填"));
    if (state == QLatin1String("radio"))
        Find<QRadioButton>(form, "Radio2")->setChecked(true);
    if (state.startsWith(QLatin1String("group")))
        for (QChar c : state.mid(5))
            Find<QCheckBox>(form, QStringLiteral("Box") + c)->setChecked(true);
}

void TestSaving::collectedValues()
{
    QFETCH(QString, state);
    QFETCH(QString, field);
    QFETCH(QString, value);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm(kForm);
    // Empty relations, so no dependency changes the state the row sets.
    TUIHelper *helper = Load(form.get(), dir, MakeDocument("", QString::fromUtf8(kData), QString::fromUtf8(kFields)));
    setState(form.get(), state);
    const QString path = dir.filePath(QStringLiteral("out.qx"));
    helper->SaveFile(path);
    // Read back from the written file, not from the engine.
    QCOMPARE(fieldValues(path).value(field), value);
    // The collected value stays in the bound document for printing.
    QCOMPARE(helper->FindFieldValue(field), value);
    // No row raises a prompt, not even the missing control "absent" or the label bound as Edit.
    QVERIFY(prompter.Messages.isEmpty());
}

void TestSaving::memoStoredAsGbkBase64()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm(kForm);
    TUIHelper *helper = Load(form.get(), dir, MakeDocument("", QString::fromUtf8(kData), QString::fromUtf8(kFields)));
    // Two lines, a trailing space and a character given by its UTF-8 byte escape.
    const QString text = QString::fromUtf8("第一行\n第二行 \xF0\x9F\x98\x80");
    Find<QPlainTextEdit>(form.get(), "Memo1")->setPlainText(text);
    const QString path = dir.filePath(QStringLiteral("out.qx"));
    helper->SaveFile(path);
    const QString stored = fieldValues(path).value(QStringLiteral("memo"));
    QByteArray bytes;
    // The stored value must decode as valid Base64.
    QCOMPARE(int(TBase64().Decode(stored.toLatin1(), bytes)), int(b64Ok));
    QVERIFY(bytes.startsWith("\xB5\xDA\xD2\xBB\xD0\xD0\r\n\xB5\xDA\xB6\xFE\xD0\xD0 "));  // GBK, CR LF
    // Read back as GBK, the bytes give the typed text with each LF written as CR LF.
    QCOMPARE(FromGbk(bytes), QString(text).replace(QLatin1String("\n"), QLatin1String("\r\n")));
}

// Edit1's field "gone" is not in the document.
void TestSaving::missingFieldEntry()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("edit:Edit1"), QStringLiteral("edit:Edit2")});
    TUIHelper *helper = Load(form.get(), dir,
                             MakeDocument("",
                                          "<e type=\"Edit\" name=\"Edit1\" Field=\"gone\"/>"
                                          "<e type=\"Edit\" name=\"Edit2\" Field=\"f2\"/>",
                                          "<f name=\"f2\"/><f name=\"wrap\"><f name=\"deep\"/></f>"));
    Find<QLineEdit>(form.get(), "Edit2")->setText(QStringLiteral("saved"));
    const QString path = dir.filePath(QStringLiteral("out.qx"));
    helper->SaveFile(path);
    // Exactly one prompt naming the missing field, and the save goes on: f2 is still written.
    QCOMPARE(prompter.Messages, QStringList{QStringLiteral("Field未找到！ gone")});
    QCOMPARE(fieldValues(path).value(QStringLiteral("f2")), QStringLiteral("saved"));
}

void TestSaving::missingGroupControlRaisesAndKeepsFile_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("radio group") << "RadioGroup";
    QTest::newRow("check group") << "CheckGroup";
}

// The group lists Gone9, which the form lacks. Saving raises the CheckControl message for Gone9
// and leaves the target file as it was.
void TestSaving::missingGroupControlRaisesAndKeepsFile()
{
    QFETCH(QString, type);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("radio:Radio1/Box"), QStringLiteral("check:Box1")});
    TUIHelper *helper
        = Load(form.get(), dir,
               MakeDocument("",
                            QStringLiteral(
                                "<e type=\"%1\" Field=\"g\"><i name=\"Radio1\" key=\"1\"/><i name=\"Box1\" key=\"2\"/>"
                                "<i name=\"Gone9\" key=\"3\"/></e>")
                                .arg(type),
                            "<f name=\"g\"/>"));
    const QString path = dir.filePath(QStringLiteral("out.qx"));
    // Existing content shows that a failed save leaves the earlier file untouched.
    WriteFile(dir, QStringLiteral("out.qx"), "previous content");
    QString raised;
    try {
        helper->SaveFile(path);
    } catch (const EError &e) {
        raised = e.Message();
    }
    QCOMPARE(raised, QStringLiteral("窗体FrmTest里没有名字为Gone9的控件，请检查"));
    QCOMPARE(ReadFile(path), QByteArray("previous content"));
    // Hidden files are listed too, so a leftover temporary file would make the list longer than
    // the document and the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("doc.xml"), QStringLiteral("out.qx")}));
}

// An engine made without Load has no document to save into.
void TestSaving::noDocument()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    TUIHelper helper(form.get());
    // This call checks the error's type; the second call checks its message.
    QVERIFY_THROWS_EXCEPTION(EError, helper.SaveFile(dir.filePath(QStringLiteral("x.qx"))));
    try {
        helper.SaveFile(dir.filePath(QStringLiteral("x.qx")));
    } catch (const EError &e) {
        QCOMPARE(e.Message(), QStringLiteral("无法找到\"ui-data\"元素，请检查xml文件，或者可能未装载xml文件。"));
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.qx"))));
}

// The folder in the path does not exist, so the save must fail with a message that quotes the path
// and says the earlier file is unchanged, and nothing may be created.
void TestSaving::unwritablePath()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    TUIHelper *helper
        = Load(form.get(), dir, MakeDocument("", "<e type=\"Edit\" name=\"Edit1\" Field=\"f\"/>", "<f name=\"f\"/>"));
    const QString path = dir.filePath(QStringLiteral("no-such-folder/a.qx"));
    QString raised;
    try {
        helper->SaveFile(path);
    } catch (const EError &e) {
        raised = e.Message();
    }
    QCOMPARE(raised,
             QStringLiteral("无法写入文件\"") + path + QStringLiteral("\"：文件夹不存在。\r\n原有的文件没有改动。"));
    QVERIFY(!QFile::exists(path));
}

// The edit text holds XML's special characters and quotes, and the memo holds an empty line and a
// character given by its UTF-8 byte escape, so the round trip exercises escaping and encoding.
void TestSaving::roundTripEveryKind()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    const QByteArray definition = MakeDocument("", QString::fromUtf8(kData), QString::fromUtf8(kFields));
    auto form = MakeForm(kForm);
    TUIHelper *helper = Load(form.get(), dir, definition);
    Find<QLineEdit>(form.get(), "Edit1")->setText(QStringLiteral("名称 <&> \"引号\""));
    Find<QPlainTextEdit>(form.get(), "Memo1")->setPlainText(QString::fromUtf8("一\n\n三\xF0\xA0\x80\x80"));
    Find<QCheckBox>(form.get(), "Check1")->setChecked(true);
    Find<TDateTimePicker>(form.get(), "Date1")->SetDate(QDate(2026, 2, 28));
    Find<QComboBox>(form.get(), "Combo1")->setCurrentIndex(0);
    Find<QRadioButton>(form.get(), "Radio1")->setChecked(true);
    Find<QCheckBox>(form.get(), "Box2")->setChecked(true);
    Find<QCheckBox>(form.get(), "Box3")->setChecked(true);
    const QString first = dir.filePath(QStringLiteral("first.qx"));
    helper->SaveFile(first);

    auto fresh = MakeForm(kForm);
    // Given the fresh form as parent; it is not deleted here.
    auto *reader = new TUIHelper(fresh.get());
    reader->FileName = first;
    // FileName is set before LoadFile, which reads from it.
    reader->LoadFile(kConfigType);
    QWidget *f = fresh.get();
    QCOMPARE(Find<QLineEdit>(f, "Edit1")->text(), QStringLiteral("名称 <&> \"引号\""));
    QCOMPARE(Find<QPlainTextEdit>(f, "Memo1")->toPlainText(), QString::fromUtf8("一\n\n三\xF0\xA0\x80\x80"));
    QVERIFY(Find<QCheckBox>(f, "Check1")->isChecked());
    QVERIFY(Find<TDateTimePicker>(f, "Date1")->Checked());
    QCOMPARE(Find<TDateTimePicker>(f, "Date1")->Date(), QDate(2026, 2, 28));
    QCOMPARE(Find<QComboBox>(f, "Combo1")->currentText(), QStringLiteral("甲"));
    QVERIFY(Find<QRadioButton>(f, "Radio1")->isChecked());
    QVERIFY(!Find<QRadioButton>(f, "Radio2")->isChecked());
    QVERIFY(!Find<QCheckBox>(f, "Box1")->isChecked());
    QVERIFY(Find<QCheckBox>(f, "Box2")->isChecked());
    QVERIFY(Find<QCheckBox>(f, "Box3")->isChecked());

    // Saving the opened file again without edits writes the same bytes.
    const QString second = dir.filePath(QStringLiteral("second.qx"));
    // Loading followed by saving changes nothing, down to the byte.
    reader->SaveFile(second);
    QCOMPARE(ReadFile(second), ReadFile(first));

    // A typed combo-box text that is no list entry comes back as the box's text, with the list
    // filled and no entry selected, and saving the opened file again keeps it.
    Find<QComboBox>(f, "Combo1")->setEditText(QStringLiteral("自填"));
    reader->SaveFile(second);
    QCOMPARE(fieldValues(second).value(QStringLiteral("combo")), QStringLiteral("自填"));
    auto third = MakeForm(kForm);
    auto *again = new TUIHelper(third.get());
    again->FileName = second;
    again->LoadFile(kConfigType);
    auto *combo = Find<QComboBox>(third.get(), "Combo1");
    QCOMPARE(combo->currentText(), QStringLiteral("自填"));
    // Index -1 with both entries still there: the typed text is shown but not added to the list.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->count(), 2);
    const QString fourth = dir.filePath(QStringLiteral("fourth.qx"));
    again->SaveFile(fourth);
    // Saving the reopened file writes the same bytes again.
    QCOMPARE(ReadFile(fourth), ReadFile(second));
    QVERIFY(prompter.Messages.isEmpty());
}

// Tab and CR LF survive; the control characters in the row are dropped; leading and trailing
// spaces are kept.
void TestSaving::textsThatXmlCannotHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reopened");
    QTest::newRow("tab and line breaks kept") << QStringLiteral("a\tb\r\nc") << QStringLiteral("a\tb\r\nc");
    // Split into separate literals because a hex escape takes every hex digit that follows it, so
    // "\x1Fc" would not end after 1F.
    QTest::newRow("control characters dropped") << QString::fromLatin1("a\x01"
                                                                       "b\x0B\x1F"
                                                                       "c")
                                                << QStringLiteral("abc");
    QTest::newRow("spaces kept") << QStringLiteral("  a  ") << QStringLiteral("  a  ");
}

// A pasted control character must not make the data file unreadable.
void TestSaving::textsThatXmlCannotHold()
{
    QFETCH(QString, typed);
    QFETCH(QString, reopened);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    const QByteArray doc = MakeDocument("", "<e type=\"Edit\" name=\"Edit1\" Field=\"f\"/>", "<f name=\"f\"/>");
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    TUIHelper *helper = Load(form.get(), dir, doc);
    Find<QLineEdit>(form.get(), "Edit1")->setText(typed);
    const QString path = dir.filePath(QStringLiteral("out.qx"));
    helper->SaveFile(path);
    auto fresh = MakeForm({QStringLiteral("edit:Edit1")});
    auto *reader = new TUIHelper(fresh.get());
    reader->FileName = path;
    reader->LoadFile(kConfigType);
    // The reopened edit must show the text as the row expects it.
    QCOMPARE(Find<QLineEdit>(fresh.get(), "Edit1")->text(), reopened);
}

void TestSaving::whatSavesOpensAgain_data()
{
    QTest::addColumn<QStringList>("texts");  // of the edits f1.. and, with "memo:", of the memo
    QTest::addColumn<QString>("refusedField");  // empty: the file is saved and opens again
    // One value may take up to 256 KB: 262128 characters pass and 262145 are refused. A memo of
    // 90,000 two-byte GBK characters is 180,000 bytes, or 240,000 Base64 characters, which passes;
    // 100,000 give 266,668 and are refused.
    const int kb = 1024;
    QTest::newRow("value just under the limit") << QStringList{QString(256 * kb - 16, QLatin1Char('A'))} << QString();
    QTest::newRow("value over the limit") << QStringList{QString(256 * kb + 1, QLatin1Char('A'))} << "f1";
    // A memo is stored as Base64 of its GBK bytes: 100,000 Chinese characters take 260 KB.
    QTest::newRow("memo of 90,000 characters")
        << QStringList{QStringLiteral("memo:") + QString(90000, QChar(0x836F))} << QString();
    QTest::newRow("memo of 100,000 characters")
        << QStringList{QStringLiteral("memo:") + QString(100000, QChar(0x836F))} << "memo";
    // Each value is within its limit, the file is not; the longest value is named.
    QStringList five;
    // 250000 to 250004 characters, each under the value limit; together the file is too long, and
    // f5, the longest, is named.
    for (int i = 0; i < 5; ++i)
        five << QString(250000 + i, QLatin1Char('A'));
    QTest::newRow("file over the limit") << five << "f5";
}

// A value that loading would refuse is refused when saving, before anything is written, so that
// the user's earlier file stays and every saved file opens again.
void TestSaving::whatSavesOpensAgain()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, refusedField);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    // One memo and five edits, Edit1 to Edit5, bound to fields f1 to f5.
    QStringList controls{QStringLiteral("memo:Memo1")};
    QString data = QStringLiteral("<e type=\"Memo\" name=\"Memo1\" Field=\"memo\"/>");
    QString fields = QStringLiteral("<f name=\"memo\"/>");
    for (int i = 1; i <= 5; ++i) {
        controls << QStringLiteral("edit:Edit%1").arg(i);
        data += QStringLiteral("<e type=\"Edit\" name=\"Edit%1\" Field=\"f%1\"/>").arg(i);
        fields += QStringLiteral("<f name=\"f%1\"/>").arg(i);
    }
    auto form = MakeForm(controls);
    TUIHelper *helper = Load(form.get(), dir, MakeDocument("", data, fields));
    // Entry i goes to Edit(i+1) unless it starts with "memo:".
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i).startsWith(QLatin1String("memo:"))) {
            Find<QPlainTextEdit>(form.get(), "Memo1")->setPlainText(texts.at(i).mid(5));
            continue;
        }
        auto *edit = Find<QLineEdit>(form.get(), QStringLiteral("Edit%1").arg(i + 1));
        // QLineEdit cuts text at 32767 characters by default, so the limit is raised before the
        // long texts are set.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(texts.at(i));
    }
    // WriteFile returns the path of the earlier file the save must leave alone.
    const QString path = WriteFile(dir, QStringLiteral("out.qx"), "previous content");
    QString raised;
    try {
        helper->SaveFile(path);
    } catch (const EError &e) {
        raised = e.Message();
    }
    if (!refusedField.isEmpty()) {
        // The message names the refused field at its start; only the first 200 characters are
        // printed on failure.
        QVERIFY2(raised.startsWith(QStringLiteral("无法保存：字段\"%1\"的内容太长").arg(refusedField)),
                 qPrintable(raised.left(200)));
        QVERIFY(raised.endsWith(QStringLiteral("文件没有保存，原有的文件没有改动。")));
        // The message stays short, so it does not quote the long value.
        QVERIFY(raised.size() < 400);
        QCOMPARE(ReadFile(path), QByteArray("previous content"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("doc.xml"), QStringLiteral("out.qx")}));
        return;
    }
    // Rows without a refused field must save without an error.
    QVERIFY2(raised.isEmpty(), qPrintable(raised.left(200)));
    auto fresh = MakeForm(controls);
    auto *reader = new TUIHelper(fresh.get());
    reader->FileName = path;
    reader->LoadFile(kConfigType);
    // Only lengths are compared.
    QCOMPARE(Find<QPlainTextEdit>(fresh.get(), "Memo1")->toPlainText().size(),
             Find<QPlainTextEdit>(form.get(), "Memo1")->toPlainText().size());
    QVERIFY(prompter.Messages.isEmpty());
}

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
