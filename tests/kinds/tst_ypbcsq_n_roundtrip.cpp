// The life cycle of the reports application through the main window: N_NClick starts a blank
// form, "另存为(&S)" saves a backup named after the enterprise, N17Click opens it again with every
// value back, "打印保存(&P)" writes the same file once more and prints; the other-material edit
// follows its box.

#include "ConfigedBase.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "YPBCSQ_N.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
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

// The edits of the form and the field each is saved in.
const std::pair<const char *, const char *> kEdits[] = {
    {"Edit1", "EnterpriseName"},   {"Edit2", "EnterpriseAddress"},
    {"Edit3", "EnterprisePostcode"}, {"Edit4", "ProductName"},
    {"Edit5", "RegistrationNo"},   {"edit11", "OtherApplicationKind"},
    {"Edit12", "ContactPerson"},   {"Edit13", "ContactAddress"},
    {"Edit14", "ContactPostcode"}, {"Edit15", "ContactPhone"},
    {"Edit16", "Fax"},             {"Edit17", "Email"},
    {"Edit27", "OtherMaterials"},
};
// The five application-kind boxes of page 1, in order. The data rows expect ApplicationKinds to
// hold the 1-based positions of the ticked ones, joined by "|$$|". Ticking edit7 and edit9, for
// example, gives "2|$$|4".
const char *const kKinds[] = {"edit6", "edit7", "edit8", "edit9", "edit10"};
// The eight submitted-material boxes of page 2, stored the same way as the kinds. Ticking edit20,
// edit22 and edit28 gives "1|$$|3|$$|8". Only edit28 also governs the other-material edit Edit27.
const char *const kMaterials[] = {"edit20", "edit21", "edit22", "edit23",
                                  "edit24", "edit25", "edit26", "edit28"};

// A distinct text for each edit, as an applicant would type it.
QString TextFor(const char *edit)
{
    // The keys are exactly the edit names of kEdits. The texts mix full-width and ASCII
    // characters, so encoding or input-method handling that lost either would show up in the
    // comparisons.
    static const QHash<QString, QString> texts = {
        {"Edit1", U("上海某某医疗器械有限公司")}, {"Edit2", U("上海市浦东新区张江路１号")},
        {"Edit3", U("201203")}, {"Edit4", U("一次性使用无菌注射器")},
        {"Edit5", U("沪食药监械（准）字2005第2150123号")}, {"edit11", U("延续注册申请")},
        {"Edit12", U("王小明")}, {"Edit13", U("上海市徐汇区漕溪北路２号")},
        {"Edit14", U("200030")}, {"Edit15", U("021-64001234")},
        {"Edit16", U("021-64005678")}, {"Edit17", U("wang@example.com.cn")},
        {"Edit27", U("产品检测报告")}};
    // Edit names are ASCII, so fromLatin1 gives the same key. A name with no entry yields an empty
    // QString rather than a failure.
    return texts.value(QString::fromLatin1(edit));
}

// Types a report into a memo line by line, Enter between the lines.
void TypeReport(QPlainTextEdit *memo, const QString &text)
{
    // A failed check here returns from this helper only; the calling test goes on with whatever
    // was typed.
    QVERIFY(memo);
    memo->setFocus();
    // The data rows write reports with CR LF. "a\r\n\r\nb" splits into "a", "" and "b", giving a,
    // Enter, Enter, b, so the blank line is kept. An empty report splits into one empty line, and
    // nothing is typed.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        // Enter goes before every line but the first, so no trailing line break is added that the
        // stored value would not have.
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        // Blank lines are skipped because there is nothing to send through the input method; the
        // Enter keys alone make them.
        if (!lines.at(i).isEmpty())
            TypeChinese(memo, lines.at(i));
    }
}

// A memo's stored value: Base64 of its GBK text.
QString MemoText(const QString &stored)
{
    // GB18030 decodes GBK byte sequences, so the stored GBK bytes come back as the original text.
    QStringDecoder gbk("GB18030");
    // Base64 text is plain ASCII, so toLatin1 loses nothing before decoding.
    return gbk.decode(QByteArray::fromBase64(stored.toLatin1()));
}

}  // namespace

// Drives the reports form through a real main window, as a user would. Each test function gets a
// fresh main window and scripted prompter. The preview hook counts printing, and cleanup deletes
// any data file a test created beside the executable.
class TestYpbcsqNRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormThroughMainWindow();
    void filledFormSurvivesBackupAndReopening_data();
    void filledFormSurvivesBackupAndReopening();
    void dataFileNamedByEnterprise_data();
    void dataFileNamedByEnterprise();
    void enterpriseNameThatNoFileCanBear_data();
    void enterpriseNameThatNoFileCanBear();
    void otherMaterialFollowsItsBox();

private:
    TFrmYPBCSQ_N *NewForm();
    TFrmYPBCSQ_N *OpenForm(const QString &path);
    void CloseForm();
    void Trigger(const char *action);
    template <class T>
    T *Child(const char *name) const
    {
        return m_form ? m_form->findChild<T *>(U(name)) : nullptr;
    }
    // Ticks the named box of the current form by keyboard; the box must start unchecked.
    void Tick(const char *box);
    // The form's current data check code, as shown in its read-only VerifyCode edit.
    QString Code() const { return Child<QLineEdit>("VerifyCode")->text(); }
    // Where a save is expected to land. An enterprise of 甲 with code 0123ABCD gives the
    // application directory followed by 其他甲_0123ABCD.qx. An empty enterprise gives 其他_0123ABCD.qx.
    // The product name never appears in it.
    QString PathFor(const QString &enterprise, const QString &code) const
    {
        return TUIHelper::ApplicationDir() + U("其他") + enterprise + U("_") + code + U(".qx");
    }

    // Holds the scripted answers and logs every message, question and dialog the application
    // raises. It is made anew for each test function.
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // A QPointer, so it reads null once the window has been deleted.
    QPointer<TFrmMain> m_main;
    QPointer<TFrmYPBCSQ_N> m_form;
    // Data file names present before the test started. Only names outside this set are removed in
    // cleanup, and file counts are compared against its size.
    QSet<QString> m_filesBefore;
    // Set by the preview hook: how many previews were requested, and how many prepared pages the
    // latest one had.
    int m_previews = 0;
    int m_preparedPages = 0;
};

// Runs once: it installs the font substitutions and a preview hook that records each preview in
// the counters.
void TestYpbcsqNRoundTrip::initTestCase()
{
    InstallFontSubstitutions();
    // The form's definition must sit in the sys folder of the binary directory, or none of the
    // tests can load the form.
    QVERIFY(QFile::exists(QStringLiteral(SHENBAO_BIN_DIR "/sys/APPFQTSQ.xml")));
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        ++m_previews;
        m_preparedPages = int(report.PreparedPages().size());
    });
}

void TestYpbcsqNRoundTrip::cleanupTestCase()
{
    // The hook captures this, so it is removed before the test object goes away.
    TfrReport::SetPreviewHook(nullptr);
}

// Snapshots the data files first, then builds the prompter before the main window, so every prompt
// the window raises is scripted.
void TestYpbcsqNRoundTrip::init()
{
    const QStringList files = DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_main = new TFrmMain;
    // The global FrmMain is how the rest of the application reaches the main window.
    FrmMain = m_main;
    m_main->resize(1024, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_main->activateWindow();
    // Key clicks and focus changes need an exposed, active window.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_previews = 0;
    m_preparedPages = 0;
}

void TestYpbcsqNRoundTrip::cleanup()
{
    // Any prompt the script did not expect fails the test, and the message lists those prompts.
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    // Every open form of every kind is told to skip its close question, so deleting the main
    // window raises no prompt.
    for (const TKindInfo &kind : AllKinds())
        if (TEABaseForm *form = kind.current())
            form->SkipCloseQuery = true;
    delete m_main.data();
    // Forms are destroyed through deferred deletes. These are flushed here so that FrmYPBCSQ_N can
    // be checked as cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain = nullptr;
    m_prompter.reset();
    // Once its form is destroyed, the global form pointer must be null again.
    QVERIFY(!FrmYPBCSQ_N);
    // Data files written by the test go again.
    for (const QString &file : DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

// The main window's new-form command, called with no sender. The new form is only reachable
// through the global FrmYPBCSQ_N.
TFrmYPBCSQ_N *TestYpbcsqNRoundTrip::NewForm()
{
    m_main->N_NClick(nullptr);
    m_form = FrmYPBCSQ_N;
    return m_form;
}

// The file path is queued as the answer before the open command runs, because the open dialog asks
// the prompter for it.
TFrmYPBCSQ_N *TestYpbcsqNRoundTrip::OpenForm(const QString &path)
{
    m_prompter->AnswerOpenFile(path);
    m_main->N17Click(nullptr);
    m_form = FrmYPBCSQ_N;
    return m_form;
}

// The pointer is copied into a local QPointer before closing. The test then waits on that copy
// until the form is actually deleted.
void TestYpbcsqNRoundTrip::CloseForm()
{
    QPointer<TFrmYPBCSQ_N> form = m_form;
    // A yes is queued for the close question, whose exact wording is checked just after the close.
    m_prompter->AnswerQuestion(true);
    QVERIFY(form->close());
    QCOMPARE(m_prompter->Questions.last(), U("你要退出现在编写的文件吗?"));
    QTRY_VERIFY(form.isNull());
    QVERIFY(!FrmYPBCSQ_N);
}

// The main window's command of that name, as the menu and the tool bar trigger it.
void TestYpbcsqNRoundTrip::Trigger(const char *action)
{
    auto *a = m_main->findChild<QAction *>(U(action));
    QVERIFY2(a, action);
    a->trigger();
}

// Uses the Space key rather than setChecked, so the box's toggled handlers run as they would for a
// user.
void TestYpbcsqNRoundTrip::Tick(const char *name)
{
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, name);
    QVERIFY(!box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked(), name);
}

void TestYpbcsqNRoundTrip::newFormThroughMainWindow()
{
    TFrmYPBCSQ_N *form = NewForm();
    QVERIFY(form);
    // A new form raises no prompt at all.
    QVERIFY(m_prompter->Log.isEmpty());
    // The title is compared up to the "[*]" modified-marker placeholder.
    QCOMPARE(form->windowTitle().section(U("[*]"), 0, 0), U("新建其他"));
    QVERIFY(form->isMaximized());
    QCOMPARE(form->mdiArea(), m_main->ClientArea());
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (auto [name, field] : kEdits) {
        QVERIFY2(Child<QLineEdit>(name)->text().isEmpty(), name);
        // On a blank form every edit is enabled except Edit27, which waits for edit28.
        QCOMPARE(Child<QLineEdit>(name)->isEnabled(), QByteArray(name) != "Edit27");
    }
    for (const char *name : kKinds)
        QVERIFY2(!Child<QCheckBox>(name)->isChecked(), name);
    for (const char *name : kMaterials)
        QVERIFY2(!Child<QCheckBox>(name)->isChecked(), name);
    // The definition gives the memos their empty values: "Memo1" is gone.
    QVERIFY(Child<QPlainTextEdit>("Edit18")->toPlainText().isEmpty());
    QVERIFY(Child<QPlainTextEdit>("edit19")->toPlainText().isEmpty());
    // A new form already carries a code of exactly eight upper-case hexadecimal digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(Code()).hasMatch());
}

void TestYpbcsqNRoundTrip::filledFormSurvivesBackupAndReopening_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("kinds");      // the stored field values
    QTest::addColumn<QString>("materials");
    QTest::addColumn<QString>("report");     // lines separated by CR LF
    QTest::addColumn<QString>("continued");

    // Holds a blank line between the reason and the date, so a CR LF CR LF pair must survive
    // saving and reopening.
    const QString letter = U("关于一次性使用无菌注射器说明书变更的报告\r\n"
                             "事由：产品说明书中“禁忌症”一项需补充。\r\n\r\n"
                             "日期：2006年2月12日");
    QTest::newRow("kinds 2 and 4, materials 1, 3 and 8")
        << QStringList{"edit7", "edit9", "edit20", "edit22", "edit28"} << U("2|$$|4") << U("1|$$|3|$$|8")
        << letter << U("（续）附件清单见第二页。");
    // The report is 400 times 报告, which is 800 characters, and the continued report is 700
    // characters. These are the limits the screen's notes give the two memos.
    QTest::newRow("every box ticked")
        << QStringList{"edit6", "edit7", "edit8", "edit9", "edit10", "edit20", "edit21", "edit22",
                       "edit23", "edit24", "edit25", "edit26", "edit28"}
        << U("1|$$|2|$$|3|$$|4|$$|5") << U("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7|$$|8")
        << U("报告").repeated(400) << U("续").repeated(700);
    // With nothing ticked or typed, the kinds, materials and both memos are stored as empty
    // values.
    QTest::newRow("no box ticked, empty report")
        << QStringList() << QString() << QString() << QString() << QString();
    // Angle brackets, ampersands, quotes and an already escaped "&amp;" must come back exactly as
    // typed.
    QTest::newRow("report with markup characters and Latin text")
        << QStringList{"edit10", "edit26"} << U("5") << U("7")
        << U("<报告> & \"引号\" 'single' ISO 13485:2003") << U("a < b > c &amp;");
}

void TestYpbcsqNRoundTrip::filledFormSurvivesBackupAndReopening()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, kinds);
    QFETCH(QString, materials);
    QFETCH(QString, report);
    QFETCH(QString, continued);

    NewForm();
    // Kept so the test can check that the save assigns a new code.
    const QString firstCode = Code();
    for (const QString &box : ticked)
        Tick(box.toLatin1().constData());
    const bool otherMaterial = ticked.contains(U("edit28"));
    // Edit27 is only typed into when edit28 is ticked, since it is disabled otherwise.
    for (auto [name, field] : kEdits)
        if (QByteArray(name) != "Edit27" || otherMaterial)
            TypeChinese(Child<QLineEdit>(name), TextFor(name));
    TypeReport(Child<QPlainTextEdit>("Edit18"), report);
    // edit19 lies on the second page, so that page is shown before typing into it.
    Child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    TypeReport(Child<QPlainTextEdit>("edit19"), continued);

    m_prompter->Clear();
    // The main window's save-without-exit command; it must assign a fresh code and announce the
    // backup in exactly one message.
    Trigger("mnuSaveNoExit");
    const QString code = Code();
    QVERIFY(code != firstCode);
    const QString path = PathFor(TextFor("Edit1"), code);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));

    // The data file carries every value in its readable field, and the code it is named by.
    QString configType;
    // Reads the saved file back into field name and value pairs, along with its config type.
    const QHash<QString, QString> fields = FieldValues(path, &configType);
    QCOMPARE(configType, U("各类报告"));
    for (auto [name, field] : kEdits)
        QCOMPARE(fields.value(U(field)),
                 QByteArray(name) != "Edit27" || otherMaterial ? TextFor(name) : QString());
    QCOMPARE(fields.value(U("VerifyCode")), code);
    QCOMPARE(fields.value(U("ApplicationKinds")), kinds);
    QCOMPARE(fields.value(U("SubmittedMaterials")), materials);
    // The memos are stored as Base64 of GBK text, so they are decoded before comparing.
    QCOMPARE(MemoText(fields.value(U("Report"))), report);
    QCOMPARE(MemoText(fields.value(U("ReportContinued"))), continued);

    CloseForm();
    m_prompter->Clear();
    OpenForm(path);
    QVERIFY(m_form);
    // The open dialog was offered the 其他 preset, and it was the only prompt.
    QCOMPARE(m_prompter->OpenPresets, QStringList{U("其他")});
    QCOMPARE(m_prompter->Log.size(), 1);  // the open dialog only
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("编辑其他"));
    QVERIFY(m_form->isMaximized());
    for (auto [name, field] : kEdits)
        QCOMPARE(Child<QLineEdit>(name)->text(),
                 QByteArray(name) != "Edit27" || otherMaterial ? TextFor(name) : QString());
    QCOMPARE(Child<QLineEdit>("Edit27")->isEnabled(), otherMaterial);
    for (const char *name : kKinds)
        QCOMPARE(Child<QCheckBox>(name)->isChecked(), ticked.contains(QString::fromLatin1(name)));
    for (const char *name : kMaterials)
        QCOMPARE(Child<QCheckBox>(name)->isChecked(), ticked.contains(QString::fromLatin1(name)));
    QString shown = Child<QPlainTextEdit>("Edit18")->toPlainText();
    // The memo reports its line breaks as a single \n, while the data rows use CR LF, so they are
    // converted before comparing.
    QCOMPARE(shown.replace(QLatin1Char('\n'), U("\r\n")), report);
    shown = Child<QPlainTextEdit>("edit19")->toPlainText();
    QCOMPARE(shown.replace(QLatin1Char('\n'), U("\r\n")), continued);
    // Reopening keeps the saved code rather than drawing a new one.
    QCOMPARE(Code(), code);

    // Saved and printed unchanged, the same file is written again with the same values.
    m_prompter->Clear();
    // Save-and-print writes the same file, shows one submission message and previews a two-page
    // report.
    Trigger("mnuReport");
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    // The rewritten file holds field for field what the backup held.
    QCOMPARE(FieldValues(path), fields);
    QCOMPARE(m_previews, 1);
    QCOMPARE(m_preparedPages, 2);
}

void TestYpbcsqNRoundTrip::dataFileNamedByEnterprise_data()
{
    QTest::addColumn<QString>("enterprise");
    QTest::addColumn<QString>("product");
    QTest::newRow("enterprise and product") << U("上海某某医疗器械有限公司") << U("血压计");
    // An empty enterprise still names a file, with only the product typed.
    QTest::newRow("product only") << QString() << U("血压计");
    QTest::newRow("empty form") << QString() << QString();
    // Leading, trailing and inner spaces reach the file name unchanged.
    QTest::newRow("spaces kept as typed") << U(" 北京 医疗 ") << QString();
    QTest::newRow("Latin name") << U("Acme Medical Co., Ltd.") << U("X-Ray");
}

void TestYpbcsqNRoundTrip::dataFileNamedByEnterprise()
{
    QFETCH(QString, enterprise);
    QFETCH(QString, product);
    NewForm();
    TypeChinese(Child<QLineEdit>("Edit1"), enterprise);
    TypeChinese(Child<QLineEdit>("Edit4"), product);
    QCOMPARE(Child<QLineEdit>("Edit1")->text(), enterprise);
    Trigger("mnuSaveNoExit");
    const QString code = Code();
    const QString path = PathFor(enterprise, code);
    // The form's own record of its data file is the path PathFor builds.
    QCOMPARE(m_form->DataFileName(), path);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));
    // Exactly one new data file is created.
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size() + 1);
    if (!product.isEmpty())
        QVERIFY(!QFileInfo(path).fileName().contains(product));

    // Save-and-print keeps the name and the code.
    m_prompter->Clear();
    Trigger("mnuReport");
    // Save-and-print keeps the code and overwrites the same file, so the count of new files stays
    // at one.
    QCOMPARE(Code(), code);
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size() + 1);
}

void TestYpbcsqNRoundTrip::enterpriseNameThatNoFileCanBear_data()
{
    QTest::addColumn<QString>("enterprise");
    // The slash makes the path point into a folder 甲公司 that does not exist.
    QTest::newRow("a slash into a folder that does not exist") << U("甲公司/乙分公司");
    QTest::newRow("a name longer than a file name may be") << U("某").repeated(200);
}

void TestYpbcsqNRoundTrip::enterpriseNameThatNoFileCanBear()
{
    QFETCH(QString, enterprise);
    NewForm();
    TypeChinese(Child<QLineEdit>("Edit1"), enterprise);
    m_prompter->Clear();
    // Save-and-print is chosen because it both writes the file and prints.
    Trigger("mnuReport");
    // The error is shown, no success is claimed and nothing is printed.
    QCOMPARE(m_prompter->Messages.size(), 1);
    // The single message must not claim success.
    QVERIFY(!m_prompter->Messages.first().startsWith(U("已成功")));
    QCOMPARE(m_previews, 0);
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size());
    // The form stays open with the typed name, so the user can correct it.
    QVERIFY(m_form);
    QCOMPARE(Child<QLineEdit>("Edit1")->text(), enterprise);
}

void TestYpbcsqNRoundTrip::otherMaterialFollowsItsBox()
{
    NewForm();
    // The other-material controls lie on the second page, which must be shown for keyboard input
    // to reach them.
    Child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto *other = Child<QLineEdit>("Edit27");
    auto *box = Child<QCheckBox>("edit28");
    QVERIFY(!other->isEnabled());
    Tick("edit28");
    QVERIFY(other->isEnabled());
    TypeChinese(other, U("临床评价资料"));
    QCOMPARE(other->text(), U("临床评价资料"));

    // Unticked, the named material goes with it; ticked again, the edit is open and empty.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!other->isEnabled());
    QVERIFY(other->text().isEmpty());
    Tick("edit28");
    QVERIFY(other->isEnabled());
    QVERIFY(other->text().isEmpty());

    // The other boxes leave it alone.
    TypeChinese(other, U("临床评价资料"));
    // Ticking and then unticking edit26 must touch neither Edit27's text nor its enabled state.
    Tick("edit26");
    QTest::keyClick(Child<QCheckBox>("edit26"), Qt::Key_Space);
    QCOMPARE(other->text(), U("临床评价资料"));
    QVERIFY(other->isEnabled());
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestYpbcsqNRoundTrip)
#include "tst_ypbcsq_n_roundtrip.moc"
