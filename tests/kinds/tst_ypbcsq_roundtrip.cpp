// The life cycle of the change and re-issue form through the main window: N3Click opens a new
// form in the definition's empty state with a fresh code; a form filled on both pages survives
// "另存为(&S)" and reopening with N5Click, memo line breaks and all; the data file carries every
// value in a readable field; it is named "变更" + product name + "_" + code + ".qx", and a product
// name that no file name can hold is refused with a message and no file.

#include "Fonts.h"
#include "ScriptedPrompter.h"
#include "YPBCSQ.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "KindFixture.h"

using kindfixture::BackupMessage;
using kindfixture::SubmissionMessage;
using kindfixture::TypeChinese;
using kindfixture::U;

using namespace kindfixture;

namespace {

// Every edit of the form with the field of the definition file that keeps it.
const struct {
    // Object name of the QLineEdit, looked up through Child.
    const char *edit;
    // The name attribute of the entry under data-fields that ReadDataFile keys by; the round trip
    // expects its value to equal TextFor(edit).
    const char *field;
} kEdits[] = {
    {"Edit1", "ProductName"},          {"Edit2", "CertificateNo"},
    {"Edit7", "OtherChangeItem"},      {"Edit8", "EnterpriseName"},
    {"Edit9", "RegisteredAddress"},    {"Edit10", "RegisteredPostcode"},
    {"Edit11", "ProductionSiteAddress"}, {"Edit12", "ProductionSitePostcode"},
    {"Edit13", "ContactPerson"},       {"Edit14", "ContactAddress"},
    {"Edit15", "ContactPostcode"},     {"Edit16", "ContactPhone"},
    {"Edit17", "ContactFax"},          {"Edit18", "ContactEmail"},
    {"Edit26", "OtherMaterial"},
};

// The change items and the submitted materials, each box with its key in its group's field.
const struct {
    const char *box;
    const char *field;
    // Key that appears in the group's field when the box is ticked. Ticked keys are joined by
    // "|$$|" in key order, so ticking edit4 and edit6 gives "2|$$|4". edit30 stands before edit25
    // because the keys set the order, not the object names.
    const char *key;
} kBoxes[] = {
    {"edit3", "ChangeItems", "1"},        {"edit4", "ChangeItems", "2"},
    {"edit5", "ChangeItems", "3"},        {"edit6", "ChangeItems", "4"},
    {"edit21", "SubmittedMaterials", "1"}, {"edit22", "SubmittedMaterials", "2"},
    {"edit23", "SubmittedMaterials", "3"}, {"edit24", "SubmittedMaterials", "4"},
    {"edit30", "SubmittedMaterials", "5"}, {"edit25", "SubmittedMaterials", "6"},
};

// A distinct text for each edit; the product name becomes part of the file name.
QString TextFor(const char *edit)
{
    // The product name is fixed so that the expected file name can be built from TextFor("Edit1").
    if (qstrcmp(edit, "Edit1") == 0)
        return U("一次性使用无菌注射器（带针）");
    // The three postcode edits get digits: mid(4) drops "Edit", so Edit12 gives "200012".
    if (qstrcmp(edit, "Edit10") == 0 || qstrcmp(edit, "Edit12") == 0 || qstrcmp(edit, "Edit15") == 0)
        return QStringLiteral("2000%1").arg(QString::fromLatin1(edit).mid(4));
    // Every other edit gets a text that holds its own object name, so two fields swapped in the
    // file show up as a mismatch.
    return U("变更内容·") + QString::fromLatin1(edit) + U("（上海）");
}

// Types a text into a memo line by line, pressing Return between the lines.
void TypeIntoMemo(QPlainTextEdit *memo, const QString &text)
{
    // QVERIFY returns only from this helper on failure; the calling test goes on.
    QVERIFY(memo);
    memo->setFocus();
    // Select all and delete, so any earlier content of the memo is cleared before typing.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    // split keeps empty parts: "a\n\nb" gives three lines and two Returns, and a trailing "\n"
    // gives a last empty line, so leading, doubled and trailing breaks are all typed.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        // An empty line produces only the Return before it; TypeChinese is never called with an
        // empty string.
        if (!lines[i].isEmpty())
            TypeChinese(memo, lines[i]);
    }
}

// Values read back from a saved data file: configType comes from config-type, and fields maps each
// field's name attribute to its value attribute.
struct DataFile {
    QString configType;
    QHash<QString, QString> fields;
};

// The config-type and field values of a data file, read with libxml2 (which honours the file's
// encoding declaration).
DataFile ReadDataFile(const QString &path)
{
    DataFile result;
    // NONET forbids network access while parsing; NOERROR and NOWARNING keep libxml2's diagnostics
    // out of the test log.
    xmlDoc *doc = xmlReadFile(QFile::encodeName(path).constData(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // On a parse failure the empty result is returned, so the later comparisons fail instead of
    // reading a null document.
    if (!doc)
        return result;
    // Reads one attribute as UTF-8, the form in which libxml2 hands out text whatever the file's
    // declared encoding. A missing attribute gives a null QString.
    auto text = [](xmlNode *node, const char *attr) {
        xmlChar *v = xmlGetProp(node, reinterpret_cast<const xmlChar *>(attr));
        const QString s = v ? QString::fromUtf8(reinterpret_cast<const char *>(v)) : QString();
        // The string from xmlGetProp belongs to the caller, so it is freed once it has been
        // converted.
        xmlFree(v);
        return s;
    };
    // Only the direct children of the root element are searched for config-type and data-fields.
    for (xmlNode *section = xmlDocGetRootElement(doc)->children; section; section = section->next) {
        // Text and comment nodes between the elements are skipped.
        if (section->type != XML_ELEMENT_NODE)
            continue;
        const QByteArray name(reinterpret_cast<const char *>(section->name));
        if (name == "config-type")
            result.configType = text(section, "value");
        if (name != "data-fields")
            continue;
        // Each element child of data-fields is one field. If a name appears twice, the later value
        // wins, because QHash::insert replaces.
        for (xmlNode *field = section->children; field; field = field->next)
            if (field->type == XML_ELEMENT_NODE)
                result.fields.insert(text(field, "name"), text(field, "value"));
    }
    // The document is freed only after every string has been copied into a QString.
    xmlFreeDoc(doc);
    return result;
}

// A memo field: Base64 of the text's GBK bytes, lines separated by CR LF.
QString MemoField(const QString &text)
{
    // Memos are stored with CR LF line ends: "a\nb" becomes "a\r\nb" before encoding.
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Uses the GB18030 codec, whose bytes for GBK characters are the GBK bytes.
    QStringEncoder gbk("GB18030");
    // An empty text gives an empty string, which matches the rows with empty memos.
    return QString::fromLatin1(QByteArray(gbk.encode(crlf)).toBase64());
}

}  // namespace

// Drives the main window's menu handlers, with scripted answers to the prompts, and removes the
// data files each test writes.
class TestYpbcsqRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormShowsEmptyStateAndFreshCode();
    void filledFormSurvivesBackupAndReopening_data();
    void filledFormSurvivesBackupAndReopening();
    void dataFileNamedByTagProductAndCode_data();
    void dataFileNamedByTagProductAndCode();
    void productNameNoFileCanHoldIsRefused_data();
    void productNameNoFileCanHoldIsRefused();

private:
    // Opens a form through N3Click and returns the global FrmYPBCSQ, which is null if no form
    // opened.
    TFrmYPBCSQ *NewForm();
    // The open-file answer is queued before N5Click runs, so the prompt it shows finds an answer.
    TFrmYPBCSQ *OpenForm(const QString &path);
    // Answers yes to the quit question, closes the form, and waits until both the form and
    // FrmYPBCSQ are gone.
    void CloseForm();
    void Command(const char *action);
    template <class T>
    T *Child(const char *name) const
    {
        // Null when no form is open, so the checks that follow fail instead of the lookup.
        return FrmYPBCSQ ? FrmYPBCSQ->findChild<T *>(U(name)) : nullptr;
    }
    QString Code() const { return Child<QLineEdit>("VerifyCode")->text(); }
    void ShowPage(int page);
    void Tick(const char *box);

    // Recreated for each test, so queued answers and recorded messages do not carry over between
    // tests.
    std::unique_ptr<TScriptedPrompter> m_prompter;
    QPointer<TFrmMain> m_main;
    // Names of the data files beside the executable before the test, so that cleanup removes only
    // the new ones.
    QSet<QString> m_filesBefore;
    // Counted by the preview hook and reset in init.
    int m_previews = 0;
};

void TestYpbcsqRoundTrip::initTestCase()
{
    InstallFontSubstitutions();
    QVERIFY(QFile::exists(DefinitionFile(QStringLiteral("TFrmYPBCSQ"))));
    // The hook lives for the whole run and counts each report preview, so a test can check whether
    // printing asked for one.
    TfrReport::SetPreviewHook([this](TfrReport &) { ++m_previews; });
}

void TestYpbcsqRoundTrip::cleanupTestCase()
{
    // The hook captures this, so it is removed before the test object goes away.
    TfrReport::SetPreviewHook(nullptr);
}

void TestYpbcsqRoundTrip::init()
{
    // The snapshot is taken before anything is saved.
    const QStringList files = DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_main = new TFrmMain;
    FrmMain = m_main;
    m_main->resize(1024, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // Reset after the window is shown, so only the test's own commands are counted.
    m_previews = 0;
}

void TestYpbcsqRoundTrip::cleanup()
{
    // Any prompt the script did not expect fails the test, and the failure lists those prompts.
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    // Forms close before the main window is deleted. Deferred deletions are then flushed, so
    // FrmYPBCSQ is cleared before the check.
    CloseAllForms();
    delete m_main;
    FlushDeletes();
    m_prompter.reset();
    QVERIFY(!FrmYPBCSQ);
    // Data files written by the test go again.
    for (const QString &file : DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

TFrmYPBCSQ *TestYpbcsqRoundTrip::NewForm()
{
    m_main->N3Click(nullptr);
    return FrmYPBCSQ;
}

TFrmYPBCSQ *TestYpbcsqRoundTrip::OpenForm(const QString &path)
{
    m_prompter->AnswerOpenFile(path);
    m_main->N5Click(nullptr);
    return FrmYPBCSQ;
}

void TestYpbcsqRoundTrip::CloseForm()
{
    // A QPointer, so the form's deletion can be observed.
    QPointer<TFrmYPBCSQ> form = FrmYPBCSQ;
    QVERIFY(form);
    // Yes is queued before close() asks the question.
    m_prompter->AnswerQuestion(true);
    QVERIFY(form->close());
    // The last question must be the quit prompt, which proves that closing asked it.
    QCOMPARE(m_prompter->Questions.last(), U("你要退出现在编写的文件吗?"));
    // Deferred deletions run first, then QTRY polls until the pointer clears.
    FlushDeletes();
    QTRY_VERIFY(form.isNull());
    QVERIFY(!FrmYPBCSQ);
}

// The main window's menu command of that name, as the user chooses it.
void TestYpbcsqRoundTrip::Command(const char *action)
{
    // Found by object name under the main window and triggered, as choosing the menu item would.
    auto *a = m_main->findChild<QAction *>(U(action));
    QVERIFY2(a, action);
    a->trigger();
}

void TestYpbcsqRoundTrip::ShowPage(int page)
{
    // processEvents lets the page switch take effect before anything is typed into its widgets.
    Child<QTabWidget>("PageControl1")->setCurrentIndex(page);
    QCoreApplication::processEvents();
}

void TestYpbcsqRoundTrip::Tick(const char *name)
{
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, name);
    // A box must start unticked, so a name repeated in the ticked list fails here.
    QVERIFY(!box->isChecked());
    box->setFocus();
    // Space toggles a focused check box, as a user would.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked(), name);
}

void TestYpbcsqRoundTrip::newFormShowsEmptyStateAndFreshCode()
{
    TFrmYPBCSQ *form = NewForm();
    QVERIFY(form);
    // Opening a new form asks nothing and shows no message.
    QVERIFY(m_prompter->Log.isEmpty());
    // section on "[*]" drops the modified marker from the title before comparing.
    QCOMPARE(form->windowTitle().section(U("[*]"), 0, 0), U("新建医疗器械变更补办申请表"));
    QVERIFY(form->isMaximized());
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (const auto &e : kEdits) {
        QVERIFY2(Child<QLineEdit>(e.edit)->text().isEmpty(), e.edit);
        QVERIFY2(Child<QLineEdit>(e.edit)->isEnabled(), e.edit);
    }
    for (const auto &b : kBoxes) {
        QVERIFY2(!Child<QCheckBox>(b.box)->isChecked(), b.box);
        QVERIFY2(Child<QCheckBox>(b.box)->isEnabled(), b.box);
    }
    // The definition's empty values replace the memos' "Memo1".
    for (const char *memo : {"Edit19", "edit20"})
        QVERIFY2(Child<QPlainTextEdit>(memo)->toPlainText().isEmpty(), memo);
    const QString code = Code();
    // The code already exists at creation and must match kCodePattern.
    QVERIFY2(kCodePattern.match(code).hasMatch(), qPrintable(code));

    // A second new form, after the first is given up, gets another code.
    m_prompter->AnswerQuestion(true);
    // A second N3Click while a form is open asks to quit the first form; the yes queued above lets
    // it go.
    NewForm();
    QCOMPARE(m_prompter->Questions, QStringList{U("你要退出现在编写的文件吗?")});
    // Once the old form's deletion has run, FrmYPBCSQ points at a different form.
    FlushDeletes();
    QVERIFY(FrmYPBCSQ && FrmYPBCSQ != form);
    QVERIFY(Code() != code);
}

void TestYpbcsqRoundTrip::filledFormSurvivesBackupAndReopening_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("changeItems");
    QTest::addColumn<QString>("materials");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("continued");

    // all holds every box in kBoxes order, so both groups carry every key.
    QStringList all;
    for (const auto &b : kBoxes)
        all << QString::fromLatin1(b.box);
    // The memos cover line breaks in the middle, doubled and at the end. The expected group values
    // list the ticked keys in key order, joined by "|$$|".
    QTest::newRow("every box, memos with line breaks")
        << all << U("1|$$|2|$$|3|$$|4") << U("1|$$|2|$$|3|$$|4|$$|5|$$|6")
        << U("生产企业名称由“甲公司”变更为“乙公司”。\n注册产品规格型号增加 5ml、10ml。")
        << U("续：\n\n变更原因：企业改制[2024]第3号文。\n");
    // Nothing ticked gives empty group values.
    QTest::newRow("no box, empty memos") << QStringList() << QString() << QString() << QString() << QString();
    QTest::newRow("items 2 and 4, materials 1, 5 and other")
        << QStringList{"edit4", "edit6", "edit21", "edit30", "edit25"} << U("2|$$|4") << U("1|$$|5|$$|6")
        << U("一行说明") << U("第一行\n第二行\n第三行");
    // The memos start or end with empty lines.
    QTest::newRow("only the last of each list")
        << QStringList{"edit6", "edit25"} << U("4") << U("6") << U("\n前有空行") << U("后有空行\n\n");
}

void TestYpbcsqRoundTrip::filledFormSurvivesBackupAndReopening()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, changeItems);
    QFETCH(QString, materials);
    QFETCH(QString, description);
    QFETCH(QString, continued);

    QVERIFY(NewForm());
    // The code shown before saving; saving must replace it.
    const QString firstCode = Code();
    for (const auto &e : kEdits) {
        // Edit26 is on page 1; every other edit is on page 0.
        ShowPage(qstrcmp(e.edit, "Edit26") == 0 ? 1 : 0);
        TypeChinese(Child<QLineEdit>(e.edit), TextFor(e.edit));
    }
    ShowPage(0);
    TypeIntoMemo(Child<QPlainTextEdit>("Edit19"), description);
    ShowPage(1);
    TypeIntoMemo(Child<QPlainTextEdit>("edit20"), continued);
    for (const QString &box : ticked) {
        // mid(4) drops "edit": edit21 gives 21 and goes to page 1, while edit6 gives 6 and stays
        // on page 0.
        ShowPage(box.mid(4).toInt() >= 20 ? 1 : 0);
        Tick(box.toLatin1().constData());
    }
    // The memo must hold the text exactly before saving, so any later mismatch comes from saving
    // or loading.
    QCOMPARE(Child<QPlainTextEdit>("Edit19")->toPlainText(), description);

    // Cleared so that only the save's messages are compared.
    m_prompter->Clear();
    Command("mnuSaveNoExit");
    const QString code = Code();
    // Saving issues a new code.
    QVERIFY(code != firstCode);
    // The expected path is the application directory, then "变更", the product name, "_", the new
    // code and ".qx".
    const QString path = TUIHelper::ApplicationDir() + U("变更") + TextFor("Edit1") + U("_") + code + U(".qx");
    // Exactly one message: the backup notice that names the path and the code.
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));

    // The data file: the kind's config-type and every value in its readable field.
    const DataFile file = ReadDataFile(path);
    QCOMPARE(file.configType, U("医疗器械变更申请"));
    for (const auto &e : kEdits)
        QCOMPARE(file.fields.value(U(e.field)), TextFor(e.edit));
    // The code is stored as plain text.
    QCOMPARE(file.fields.value(U("VerifyCode")), code);
    QCOMPARE(file.fields.value(U("ChangeItems")), changeItems);
    QCOMPARE(file.fields.value(U("SubmittedMaterials")), materials);
    // Memos are compared in their stored form, CR LF line ends and Base64 of the GB18030 bytes.
    QCOMPARE(file.fields.value(U("ChangeDescription")), MemoField(description));
    QCOMPARE(file.fields.value(U("ChangeDescriptionContinued")), MemoField(continued));

    CloseForm();
    m_prompter->Clear();
    QVERIFY(OpenForm(path));
    // The open prompt offers exactly one preset, "变更".
    QCOMPARE(m_prompter->OpenPresets, QStringList{U("变更")});
    // Reopening shows no message.
    QCOMPARE(m_prompter->Messages, QStringList());
    QCOMPARE(FrmYPBCSQ->windowTitle().section(U("[*]"), 0, 0), U("编辑医疗器械变更补办申请表"));
    for (const auto &e : kEdits)
        QCOMPARE(Child<QLineEdit>(e.edit)->text(), TextFor(e.edit));
    for (const auto &b : kBoxes)
        QCOMPARE(Child<QCheckBox>(b.box)->isChecked(), ticked.contains(U(b.box)));
    QCOMPARE(Child<QPlainTextEdit>("Edit19")->toPlainText(), description);
    QCOMPARE(Child<QPlainTextEdit>("edit20")->toPlainText(), continued);
    // Reopening keeps the saved code instead of making a new one.
    QCOMPARE(Code(), code);

    // "打印保存(&P)" writes the same file again, unchanged, and shows the preview.
    m_prompter->Clear();
    Command("mnuReport");
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    // Compares the whole field map, so the second write changes neither the code nor any value.
    QCOMPARE(ReadDataFile(path).fields, file.fields);
    // Exactly one preview was asked for.
    QCOMPARE(m_previews, 1);
}

void TestYpbcsqRoundTrip::dataFileNamedByTagProductAndCode_data()
{
    QTest::addColumn<QString>("product");
    // With no product name, the file name is "变更" followed directly by "_" and the code.
    QTest::newRow("no product name") << QString();
    QTest::newRow("Chinese product name") << U("医用电子体温计");
    QTest::newRow("spaces, brackets and a dot") << U("X 射线机 (移动式) v2.1");
    // The full-width slash and colon are accepted in a file name, while the ASCII forms below are
    // refused.
    QTest::newRow("full-width slash and colon") << U("注射器／针：一次性");
}

void TestYpbcsqRoundTrip::dataFileNamedByTagProductAndCode()
{
    QFETCH(QString, product);
    QVERIFY(NewForm());
    if (!product.isEmpty())
        TypeChinese(Child<QLineEdit>("Edit1"), product);
    Command("mnuSaveNoExit");
    const QString code = Code();
    const QString path = TUIHelper::ApplicationDir() + U("变更") + product + U("_") + code + U(".qx");
    // DataFileName reports the same path the file was written to.
    QCOMPARE(FrmYPBCSQ->DataFileName(), path);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));
    QCOMPARE(ReadDataFile(path).fields.value(U("ProductName")), product);
    // Exactly one new data file, so nothing was written under another name as well.
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size() + 1);
}

void TestYpbcsqRoundTrip::productNameNoFileCanHoldIsRefused_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("command");
    // Each row pairs a character that no file name can hold with one of the two commands that
    // write a file.
    QTest::newRow("slash, backup") << U("注射器/针") << U("mnuSaveNoExit");
    QTest::newRow("colon, save and print") << U("型号:A") << U("mnuReport");
    QTest::newRow("question mark, save and print") << U("哪种?") << U("mnuReport");
}

void TestYpbcsqRoundTrip::productNameNoFileCanHoldIsRefused()
{
    QFETCH(QString, product);
    QFETCH(QString, command);
    QVERIFY(NewForm());
    TypeChinese(Child<QLineEdit>("Edit1"), product);
    m_prompter->Clear();
    Command(command.toLatin1().constData());
    // Only the refusal is shown.
    QCOMPARE(m_prompter->Messages.size(), 1);
    QVERIFY2(m_prompter->Messages.first().startsWith(U("产品名称“") + product + U("”中含有文件名不能使用的字符")),
             qPrintable(m_prompter->Messages.first()));
    // No file was written.
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size());
    // A refused save-and-print shows no preview.
    QCOMPARE(m_previews, 0);
    // The form stays open with what was typed.
    QVERIFY(FrmYPBCSQ);
    QCOMPARE(Child<QLineEdit>("Edit1")->text(), product);
}

QTEST_MAIN(TestYpbcsqRoundTrip)
#include "tst_ypbcsq_roundtrip.moc"
