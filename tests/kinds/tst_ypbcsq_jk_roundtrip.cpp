// The life cycle of the clinical trial exemption form through the main window: N13Click shows the
// definition's empty state with a fresh code; a fully filled form survives "另存为(&S)", closing
// and N16Click with every value; "打印保存(&P)" rewrites that file and previews the two pages with
// one copy; data files are named "临床豁免" + product name + "_" + code + ".qx"; the "其他" item's
// text can be filled only while its box is ticked.

#include "ConfigedBase.h"
#include "Fonts.h"
#include "Gbk.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "YPBCSQ_JK.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "KindFixture.h"
#include "DataFileFields.h"

using kindfixture::BackupMessage;
using kindfixture::DataFilesBesideExecutable;
using kindfixture::FieldValues;
using kindfixture::SubmissionMessage;
using kindfixture::TypeChinese;
using kindfixture::U;

namespace {

// Every edit with the field of the definition file it is saved in; edit27 depends on edit26.
const std::pair<const char *, const char *> kEdits[] = {
    {"Edit1", "EnterpriseName"},          {"Edit2", "EnterpriseAddress"},
    {"Edit3", "EnterprisePostcode"},      {"Edit4", "ProductName"},
    {"Edit5", "ExecutiveStandard"},       {"Edit6", "TrialTestReportNo"},
    {"Edit7", "SimilarProductName"},      {"Edit8", "SimilarProductModel"},
    {"Edit9", "SimilarProductManufacturer"}, {"Edit10", "SimilarProductStandard"},
    {"Edit11", "SimilarProductRegNo"},    {"Edit12", "ContactPerson"},
    {"Edit13", "ContactAddress"},         {"Edit14", "ContactPostcode"},
    {"Edit15", "ContactPhone"},           {"Edit16", "ContactFax"},
    {"Edit17", "ContactEmail"},
};
const std::pair<const char *, const char *> kMemos[] = {
    {"Edit18", "ApplicationReport"}, {"edit19", "ApplicationReportContinued"}};
// The materials' boxes with their keys in the field "SubmittedMaterials".
const std::pair<const char *, const char *> kBoxes[] = {
    {"edit20", "1"}, {"edit21", "2"}, {"edit22", "3"}, {"edit23", "4"},
    {"edit24", "5"}, {"edit25", "6"}, {"edit26", "7"}};

// Each control gets its own value built from its object name, so every comparison of a saved or
// reloaded field shows which edit it came from; TextFor("Edit4") is also the product name inside
// the expected data file name.
QString TextFor(const char *edit)
{
    return U("内容·") + QString::fromLatin1(edit) + U("（临床豁免）");
}

// The lines typed into a memo.
QStringList LinesFor(const char *memo)
{
    // The third line is empty, so blank lines inside a memo must survive the save; the last line
    // carries brackets, a slash and a percent sign through the memo encoding.
    return {U("一、产品概述：") + QString::fromLatin1(memo),
            U("本产品与已上市同类产品在结构、材料、性能和预期用途上实质性等同；"),
            QString(),
            U("二、对比结论 (A/B) [见附件] 100% 一致。")};
}

// Replaces the memo's whole text by typing. Lines are separated with the Return key, so the widget
// holds "\n" between them; the saved field is compared against a "\r\n" join and the reloaded
// widget against a "\n" join.
void TypeLines(QPlainTextEdit *memo, const QStringList &lines)
{
    // On failure QVERIFY returns only from this helper, so the calling test goes on and fails at
    // its next check.
    QVERIFY(memo);
    // Clearing first removes any text the form put into the memo when it was created.
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    for (int i = 0; i < lines.size(); ++i) {
        if (i)
            QTest::keyClick(memo, Qt::Key_Return);
        TypeChinese(memo, lines[i]);
    }
}

// The path the form is expected to write, directly after the application directory. With an empty
// product name it is "临床豁免" + "_" + code + ".qx".
QString DataFile(const QString &product, const QString &code)
{
    return TUIHelper::ApplicationDir() + U("临床豁免") + product + U("_") + code + U(".qx");
}

}  // namespace

// Each test builds a fresh main window in init and deletes it in cleanup; forms are opened through
// the main window's menu handlers and actions, and every prompt is answered by a scripted
// prompter.
class TestYpbcsqJkRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormShowsEmptyStateAndFreshCode();
    void filledFormSurvivesBackupAndReopening_data();
    void filledFormSurvivesBackupAndReopening();
    void otherMaterialOnlyWhileItsBoxIsTicked();
    void dataFileNamedByProductAndCode_data();
    void dataFileNamedByProductAndCode();

private:
    void NewForm();
    void OpenForm(const QString &path);
    void CloseForm();
    void Tick(const char *box, bool on = true);
    // Finds a main-window action by object name; null if no action has that name.
    QAction *Act(const char *name) const { return m_main->findChild<QAction *>(U(name)); }
    template <class T>
    T *Child(const char *name) const
    {
        // Yields nullptr once the form window has been deleted, because m_form is a QPointer.
        return m_form ? m_form->findChild<T *>(U(name)) : nullptr;
    }

    // Recreated for every test, so the answers and logs of one test never reach the next.
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // Guarded pointers read null after their window is deleted, which cleanup and CloseForm rely
    // on.
    QPointer<TFrmMain> m_main;
    QPointer<TFrmYPBCSQ_JK> m_form;
    // Data files present before the test, so cleanup removes only the files the test wrote.
    QSet<QString> m_filesBefore;
    int m_previews = 0;
    int m_copies = 0;
    // Filled by the preview hook; m_previews counts previews and m_copies holds the last report's
    // default copies.
    QStringList m_previewPages;  // per prepared page: its template page's name and its texts
};

// Installs a report preview hook for the whole run; it records the preview count, the default
// copies and each prepared page's text items. The hook captures this object, so cleanupTestCase
// removes it again.
void TestYpbcsqJkRoundTrip::initTestCase()
{
    InstallFontSubstitutions();
    // The form's definition file must lie in the build's "sys" folder; without it nothing else
    // here can load.
    QVERIFY(QFile::exists(QStringLiteral(SHENBAO_BIN_DIR "/sys/APPFLCHM.xml")));
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        ++m_previews;
        m_copies = report.DefaultCopies;
        m_previewPages.clear();
        // Only text items are kept, joined with " | " behind the template page's name, so checks
        // can search one string per page.
        for (const TfrPreparedPage &page : report.PreparedPages()) {
            QStringList texts;
            for (const TfrPreparedItem &item : page.items)
                if (item.kind == TfrPreparedItem::Text)
                    texts << item.text;
            m_previewPages << page.templatePageName + U(": ") + texts.join(U(" | "));
        }
    });
}

void TestYpbcsqJkRoundTrip::cleanupTestCase()
{
    TfrReport::SetPreviewHook(nullptr);
}

// The file snapshot is taken before the main window exists. FrmMain is set because the forms reach
// the main window through that global.
void TestYpbcsqJkRoundTrip::init()
{
    const QStringList files = DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_main = new TFrmMain;
    FrmMain = m_main;
    m_main->resize(1024, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_previews = 0;
    m_copies = 0;
    m_previewPages.clear();
}

// Fails if the form asked something the test had not scripted. SkipCloseQuery lets the open form
// close without its exit question when the main window is deleted.
void TestYpbcsqJkRoundTrip::cleanup()
{
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    if (m_form)
        m_form->SkipCloseQuery = true;
    delete m_main.data();
    FrmMain = nullptr;
    // Runs pending deleteLater calls, so the form is really destroyed and the global form pointer
    // is cleared before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_prompter.reset();
    // A non-null global here would leave a stale form pointer for the next test.
    QVERIFY(!FrmYPBCSQ_JK);
    // Data files written by the test go again.
    for (const QString &file : DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

// N13Click creates the form and stores it in the global FrmYPBCSQ_JK, which is the only way the
// test gets hold of it.
void TestYpbcsqJkRoundTrip::NewForm()
{
    m_main->N13Click(nullptr);
    m_form = FrmYPBCSQ_JK;
    QVERIFY(m_form);
}

// The open-file answer must be queued before N16Click runs, since the handler asks for the file at
// once; the dialog's preset must name this kind.
void TestYpbcsqJkRoundTrip::OpenForm(const QString &path)
{
    m_prompter->AnswerOpenFile(path);
    m_main->N16Click(nullptr);
    QCOMPARE(m_prompter->OpenPresets.last(), U("临床豁免"));
    m_form = FrmYPBCSQ_JK;
    QVERIFY(m_form);
}

// A local guarded copy is used because the window deletes itself later. Answering yes to the exit
// question lets close() succeed, and QTRY_VERIFY waits for the deferred deletion.
void TestYpbcsqJkRoundTrip::CloseForm()
{
    QPointer<TFrmYPBCSQ_JK> form = m_form;
    m_prompter->AnswerQuestion(true);
    QVERIFY(form->close());
    QCOMPARE(m_prompter->Questions.last(), U("你要退出现在编写的文件吗?"));
    QTRY_VERIFY(form.isNull());
    QVERIFY(!FrmYPBCSQ_JK);
}

// Toggles by pressing Space on the box, so the change arrives as user input and the form's
// reaction to the box runs; the box must start in the opposite state.
void TestYpbcsqJkRoundTrip::Tick(const char *name, bool on)
{
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, name);
    QVERIFY(box->isChecked() != on);
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked() == on, name);
}

// A new form must ask nothing, come up maximised on its first page with empty, enabled edits,
// empty memos, no ticked box, a disabled "other" text and an eight-digit hexadecimal code.
void TestYpbcsqJkRoundTrip::newFormShowsEmptyStateAndFreshCode()
{
    NewForm();
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    // The part before "[*]" drops the modified marker from the title.
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("新建临床试验豁免申请"));
    QVERIFY(m_form->isMaximized());
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (auto [name, field] : kEdits) {
        QVERIFY2(Child<QLineEdit>(name)->text().isEmpty(), name);
        QVERIFY2(Child<QLineEdit>(name)->isEnabled(), name);
    }
    // The definition file's empty values replace the memos' "Memo1".
    for (auto [name, field] : kMemos)
        QVERIFY2(Child<QPlainTextEdit>(name)->toPlainText().isEmpty(), name);
    for (auto [name, key] : kBoxes)
        QVERIFY2(!Child<QCheckBox>(name)->isChecked(), name);
    QVERIFY(Child<QLineEdit>("edit27")->text().isEmpty());
    // The "other" text is disabled because its box, edit26, starts unticked.
    QVERIFY(!Child<QLineEdit>("edit27")->isEnabled());
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(code).hasMatch(), qPrintable(code));

    // Another new form of the kind asks first, then comes with another code.
    m_prompter->AnswerQuestion(true);
    // Kept to check that the first form is destroyed once the second one replaces it.
    QPointer<TFrmYPBCSQ_JK> old = m_form;
    NewForm();
    // Exactly one question: the exit prompt of the old form.
    QCOMPARE(m_prompter->Questions, QStringList{U("你要退出现在编写的文件吗?")});
    QTRY_VERIFY(old.isNull());
    QVERIFY(Child<QLineEdit>("VerifyCode")->text() != code);
}

// The expected "SubmittedMaterials" value joins the ticked boxes' keys with "|$$|" in box order.
// For example edit20, edit22 and edit26 give "1|$$|3|$$|7"; no ticked box gives an empty string.
void TestYpbcsqJkRoundTrip::filledFormSurvivesBackupAndReopening_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("materials");
    QTest::newRow("every material")
        << QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"}
        << U("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7");
    QTest::newRow("no material") << QStringList() << QString();
    QTest::newRow("first, third and other") << QStringList{"edit20", "edit22", "edit26"} << U("1|$$|3|$$|7");
    QTest::newRow("sixth only") << QStringList{"edit25"} << U("6");
}

void TestYpbcsqJkRoundTrip::filledFormSurvivesBackupAndReopening()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, materials);
    // The "other" text can be filled only when edit26 is ticked.
    const bool other = ticked.contains(U("edit26"));

    NewForm();
    // Kept to prove that saving hands out a new code.
    const QString firstCode = Child<QLineEdit>("VerifyCode")->text();
    for (auto [name, field] : kEdits)
        TypeChinese(Child<QLineEdit>(name), TextFor(name));
    for (auto [name, field] : kMemos)
        TypeLines(Child<QPlainTextEdit>(name), LinesFor(name));
    for (const QString &box : ticked)
        Tick(box.toLatin1().constData());
    if (other)
        TypeChinese(Child<QLineEdit>("edit27"), TextFor("edit27"));

    // Clearing the prompter leaves exactly the save's own message in Messages.
    m_prompter->Clear();
    Act("mnuSaveNoExit")->trigger();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    QVERIFY(code != firstCode);
    // The file name uses the product text typed into Edit4 and the code shown after saving.
    const QString path = DataFile(TextFor("Edit4"), code);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));

    // The data file carries every value in its readable field.
    QString configType;
    // Also returns the file's configuration type through the pointer.
    const QHash<QString, QString> fields = FieldValues(path, &configType);
    QCOMPARE(configType, U("临床试验豁免申请"));
    for (auto [name, field] : kEdits)
        QCOMPARE(fields.value(U(field)), TextFor(name));
    for (auto [name, field] : kMemos)
        QCOMPARE(DecodeMemoText(fields.value(U(field)).toLatin1()), LinesFor(name).join(U("\r\n")));
    QCOMPARE(fields.value(U("SubmittedMaterials")), materials);
    // When edit26 is unticked, the field exists but stays empty.
    QCOMPARE(fields.value(U("OtherMaterial")), other ? TextFor("edit27") : QString());
    QCOMPARE(fields.value(U("VerifyCode")), code);

    CloseForm();
    m_prompter->Clear();
    OpenForm(path);
    // Reopening shows no prompt other than the open dialog for this kind.
    QCOMPARE(m_prompter->Log, QStringList{U("open: 临床豁免")});
    // A reopened file gives the "edit" title instead of the "new" one.
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("编辑临床试验豁免申请"));
    for (auto [name, field] : kEdits)
        QCOMPARE(Child<QLineEdit>(name)->text(), TextFor(name));
    for (auto [name, field] : kMemos)
        QCOMPARE(Child<QPlainTextEdit>(name)->toPlainText(), LinesFor(name).join(QLatin1Char('\n')));
    for (auto [name, key] : kBoxes)
        QCOMPARE(Child<QCheckBox>(name)->isChecked(), ticked.contains(QString::fromLatin1(name)));
    // On reload, whether the "other" text is enabled follows the restored state of edit26.
    QCOMPARE(Child<QLineEdit>("edit27")->isEnabled(), other);
    QCOMPARE(Child<QLineEdit>("edit27")->text(), other ? TextFor("edit27") : QString());
    QCOMPARE(Child<QLineEdit>("VerifyCode")->text(), code);

    // Save-and-print keeps the code, rewrites the same file unchanged and previews the form.
    m_prompter->Clear();
    // Save-and-print. Only the submission message may appear, and the file's fields must equal
    // those written by the backup.
    Act("mnuReport")->trigger();
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QCOMPARE(FieldValues(path), fields);
    QCOMPARE(m_previews, 1);
    QCOMPARE(m_copies, 1);
    // The preview has two prepared pages; the second comes from the template page named "Page4".
    QCOMPARE(m_previewPages.size(), 2);
    QVERIFY(m_previewPages[0].contains(U("医疗器械产品临床试验豁免申请表")));
    QVERIFY(m_previewPages[1].startsWith(U("Page4: ")));
}

// Ticking edit26 enables the "other" text and unticking it empties and disables it; no other box
// touches it.
void TestYpbcsqJkRoundTrip::otherMaterialOnlyWhileItsBoxIsTicked()
{
    NewForm();
    auto *text = Child<QLineEdit>("edit27");
    QVERIFY(!text->isEnabled());
    Tick("edit26");
    QVERIFY(text->isEnabled());
    TypeChinese(text, U("型式检验报告"));
    QCOMPARE(text->text(), U("型式检验报告"));

    // Unticking empties and disables it; ticking again gives an empty text to fill.
    Tick("edit26", false);
    QVERIFY(!text->isEnabled());
    QVERIFY(text->text().isEmpty());
    Tick("edit26");
    QVERIFY(text->isEnabled());
    QVERIFY(text->text().isEmpty());

    // The other boxes leave it alone.
    TypeChinese(text, U("型式检验报告"));
    Tick("edit25");
    Tick("edit25", false);
    QVERIFY(text->isEnabled());
    QCOMPARE(text->text(), U("型式检验报告"));

    // Saved without the box, the file names no other material.
    Tick("edit26", false);
    Act("mnuSaveNoExit")->trigger();
    const QHash<QString, QString> fields = FieldValues(m_form->DataFileName());
    QVERIFY(fields.contains(U("OtherMaterial")));
    QVERIFY(fields.value(U("OtherMaterial")).isEmpty());
    // No box is ticked at save time, so the materials list is empty.
    QVERIFY(fields.value(U("SubmittedMaterials")).isEmpty());
}

// Product names that are empty, Chinese, or contain spaces and a hyphen. The enterprise name must
// not take the product's place in the file name.
void TestYpbcsqJkRoundTrip::dataFileNamedByProductAndCode_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("enterprise");
    // An empty product leaves nothing between "临床豁免" and "_".
    QTest::newRow("no product name") << QString() << U("上海某医疗器械有限公司");
    QTest::newRow("Chinese product name") << U("一次性使用无菌注射器") << QString();
    QTest::newRow("product with model and spaces") << U("电子血压计 BP-100") << U("某公司");
}

void TestYpbcsqJkRoundTrip::dataFileNamedByProductAndCode()
{
    QFETCH(QString, product);
    QFETCH(QString, enterprise);
    NewForm();
    if (!product.isEmpty())
        TypeChinese(Child<QLineEdit>("Edit4"), product);
    if (!enterprise.isEmpty())
        TypeChinese(Child<QLineEdit>("Edit1"), enterprise);
    Act("mnuSaveNoExit")->trigger();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    const QString path = DataFile(product, code);
    QCOMPARE(m_form->DataFileName(), path);
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    // Exactly one new file, so no other file name was written as well.
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size() + 1);
}

QTEST_MAIN(TestYpbcsqJkRoundTrip)
#include "tst_ypbcsq_jk_roundtrip.moc"
