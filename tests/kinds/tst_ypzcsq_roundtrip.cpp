// The life cycle of the import herbal-material inspection form through its real window: a new
// form shows the definition's empty state and a fresh code; a fully filled form survives a backup
// and reopening; save-and-print after a backup rewrites that same file; data files are named
// "注册_" + code + ".qx" in the executable's folder; VerifyCryptCode is never shown.

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"
#include "UIHelper.h"
#include "YPZCSQ.h"
#include "frReport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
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
using kindfixture::SetFieldValue;
using kindfixture::SubmissionMessage;
using kindfixture::TypeChinese;
using kindfixture::U;

namespace {

// The 28 text edits that are filled in and read back in each round trip. Edit114 and Edit118 are
// not here because they are date pickers, set through SetPickerDate. Each name must also have an
// entry in FieldOfEdit; otherwise the data-file check would look up an empty field name.
const char *const kEdits[] = {"E_1",     "Edit101", "Edit102", "Edit103", "Edit104", "Edit105",
                              "Edit106", "Edit107", "Edit108", "Edit109", "Edit110", "Edit111",
                              "Edit112", "Edit113", "Edit115", "Edit116", "Edit117", "Edit119",
                              "Edit120", "Edit121", "Edit122", "Edit123", "Edit124", "Edit125",
                              "Edit126", "Edit127", "Edit128", "Edit129"};
// The eight check boxes. In the data file, ticks on edit201 to edit207 are expected in the
// Attachments field and edit208 in OneTimeApproval, as filledFormSurvivesBackupAndReopening
// checks.
const char *const kBoxes[] = {"edit201", "edit202", "edit203", "edit204",
                              "edit205", "edit206", "edit207", "edit208"};

// The field of the definition file that each edit is saved in.
const QHash<QString, QString> &FieldOfEdit()
{
    // A function-local static is built once, on the first call. Every caller shares the same table
    // through the returned reference.
    static const QHash<QString, QString> fields = {
        {"E_1", "HSCode"}, {"Edit101", "HerbNameChinese"}, {"Edit102", "HerbNameEnglish"},
        {"Edit103", "HerbAlias"}, {"Edit104", "LatinName"}, {"Edit105", "PackageSpec"},
        {"Edit106", "ApprovalNo"}, {"Edit107", "ContractNoMarks"}, {"Edit108", "InspectionStandard"},
        {"Edit109", "ClaimPeriod"}, {"Edit110", "Quantity"}, {"Edit111", "GoodsValue"},
        {"Edit112", "BillOfLadingNo"}, {"Edit113", "ShippingPort"}, {"Edit115", "Conveyance"},
        {"Edit116", "CustomsOffice"}, {"Edit117", "ArrivalPort"}, {"Edit119", "StorageLocation"},
        {"Edit120", "Exporter"}, {"Edit121", "ExporterCountry"}, {"Edit122", "Shipper"},
        {"Edit123", "ShipperCountry"}, {"Edit124", "ApplicantName"}, {"Edit125", "ApplicantAddress"},
        {"Edit126", "ApplicantLicenceNo"}, {"Edit127", "ContactPerson"}, {"Edit128", "ContactPhone"},
        {"Edit129", "OtherDocuments"}};
    return fields;
}

// A distinct Chinese text for each edit.
QString TextFor(const char *edit)
{
    // The edit's own name is part of the text, so a value saved under another edit's field no
    // longer matches. For example, "Edit101" gives U("中文内容·") + "Edit101" + U("（进口药材）").
    return U("中文内容·") + QString::fromLatin1(edit) + U("（进口药材）");
}

}  // namespace

// init gives each test function a fresh shown QMdiArea and scripted prompter. cleanup fails the
// test on any unplanned prompt, destroys the window and deletes every data file that appeared
// after init's snapshot.
class TestYpzcsqRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormShowsEmptyStateAndFreshCode();
    void filledFormSurvivesBackupAndReopening_data();
    void filledFormSurvivesBackupAndReopening();
    void saveAndPrintAfterBackupRewritesThatFile();
    void dataFileNamedByTagAndCode_data();
    void dataFileNamedByTagAndCode();
    void verifyCryptCodeNeverVisible_data();
    void verifyCryptCodeNeverVisible();

private:
    TFrmYPZCSQ *NewForm();
    TFrmYPZCSQ *OpenForm(const QString &path);
    void CloseForm();
    template <class T>
    T *Child(const char *name) const
    {
        // Returns null when no form is open, or when the form has no child of type T with that
        // object name.
        return m_form ? m_form->findChild<T *>(U(name)) : nullptr;
    }
    void Tick(const char *box);
    void SetPickerDate(const char *picker, const QDate &date);

    // Owns the area, whose destruction deletes any form still open in it.
    std::unique_ptr<QMdiArea> m_area;
    // Records prompts and answers questions as scripted. Questions, Messages, Log and Unexpected
    // are read back by the tests.
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // QPointer becomes null once the form is deleted, which CloseForm and
    // newFormShowsEmptyStateAndFreshCode wait for.
    QPointer<TFrmYPZCSQ> m_form;
    // File names beside the executable as they were in init. cleanup deletes only names not in
    // this set.
    QSet<QString> m_filesBefore;
    // Counts report previews through the hook set in initTestCase. It is reset in init, so each
    // test expects 1 after one SaveAndPrint.
    int m_previews = 0;
};

void TestYpzcsqRoundTrip::initTestCase()
{
    InstallFontSubstitutions();
    // The form needs this definition file in the build's binary folder; without it the run stops
    // here, not inside a test.
    QVERIFY(QFile::exists(QStringLiteral(SHENBAO_BIN_DIR "/sys/APPFZCSQ.xml")));
    // The hook captures this, so cleanupTestCase clears it before the test object goes away.
    TfrReport::SetPreviewHook([this](TfrReport &) { ++m_previews; });
}

void TestYpzcsqRoundTrip::cleanupTestCase()
{
    TfrReport::SetPreviewHook(nullptr);
}

void TestYpzcsqRoundTrip::init()
{
    const QStringList files = DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    m_area->show();
    m_previews = 0;
}

void TestYpzcsqRoundTrip::cleanup()
{
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    // Skipping the close question lets the area's destruction delete an open form without a prompt
    // that nobody has scripted.
    if (m_form)
        m_form->SkipCloseQuery = true;
    // The area goes first, so the form is deleted while the prompter still exists. The global
    // FrmYPZCSQ must then have been cleared by that deletion.
    m_area.reset();
    m_prompter.reset();
    QVERIFY(!FrmYPZCSQ);
    // Data files written by the test go again.
    for (const QString &file : DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

TFrmYPZCSQ *TestYpzcsqRoundTrip::NewForm()
{
    // The static_cast relies on the first registered kind creating a TFrmYPZCSQ; the screen tests
    // check the class name. The form is made a child of the area.
    m_form = static_cast<TFrmYPZCSQ *>(AllKinds().front().create(m_area.get()));
    m_form->NewApplication();
    return m_form;
}

TFrmYPZCSQ *TestYpzcsqRoundTrip::OpenForm(const QString &path)
{
    m_form = static_cast<TFrmYPZCSQ *>(AllKinds().front().create(m_area.get()));
    m_form->OpenApplication(path);
    return m_form;
}

void TestYpzcsqRoundTrip::CloseForm()
{
    // The local QPointer keeps watching this form, while m_form may be reused later.
    QPointer<TFrmYPZCSQ> form = m_form;
    // The answer is queued before close(), because the close question is asked during close().
    m_prompter->AnswerQuestion(true);
    QVERIFY(form->close());
    QCOMPARE(m_prompter->Questions.last(), U("你要退出现在编写的文件吗?"));
    // QTRY is needed because the form may be deleted only later from the event loop, not within
    // close().
    QTRY_VERIFY(form.isNull());
    QVERIFY(!FrmYPZCSQ);
}

// The box must start unchecked, so ticking the same box twice fails. The Space key goes through
// the same path as a user's keypress.
void TestYpzcsqRoundTrip::Tick(const char *name)
{
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, name);
    QVERIFY(!box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked(), name);
}

// The picker must show a tick box and start unticked. Ticking it first enables the date, which is
// then set on the inner QDateEdit and read back through Date().
void TestYpzcsqRoundTrip::SetPickerDate(const char *name, const QDate &date)
{
    auto *picker = Child<TDateTimePicker>(name);
    QVERIFY2(picker, name);
    QVERIFY(picker->ShowCheckbox());
    QVERIFY(!picker->Checked());
    QTest::keyClick(picker->TickBox(), Qt::Key_Space);
    QVERIFY(picker->Checked());
    picker->DateEdit()->setDate(date);
    QCOMPARE(picker->Date(), date);
}

void TestYpzcsqRoundTrip::newFormShowsEmptyStateAndFreshCode()
{
    TFrmYPZCSQ *form = NewForm();
    // NewApplication must not prompt at all.
    QVERIFY(m_prompter->Log.isEmpty());
    QCOMPARE(FrmYPZCSQ, form);
    // The text before the "[*]" placeholder is compared, so the modified marker does not matter.
    QCOMPARE(form->windowTitle().section(U("[*]"), 0, 0), U("新建进口药材报验申请表"));
    QVERIFY(form->isMaximized());
    QCOMPARE(Child<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (const char *name : kEdits) {
        QVERIFY2(Child<QLineEdit>(name), name);
        QVERIFY2(Child<QLineEdit>(name)->text().isEmpty(), name);
        QVERIFY2(Child<QLineEdit>(name)->isEnabled(), name);
    }
    for (const char *name : kBoxes)
        QVERIFY2(!Child<QCheckBox>(name)->isChecked(), name);
    for (const char *name : {"Edit114", "Edit118"}) {
        auto *picker = Child<TDateTimePicker>(name);
        QVERIFY2(picker->ShowCheckbox(), name);
        QVERIFY2(!picker->Checked(), name);
    }
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    // The code must be exactly eight upper-case hex digits: "0A1B2C3D" matches, but "0a1b2c3d" and
    // "0A1B2C3" do not.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(code).hasMatch(), qPrintable(code));
    QVERIFY(Child<QLineEdit>("VerifyCryptCode")->text().isEmpty());
    QVERIFY(!Child<QLineEdit>("VerifyCryptCode")->isVisible());

    // Another new form gets another code.
    m_form->SkipCloseQuery = true;
    m_form->close();
    QTRY_VERIFY(m_form.isNull());
    NewForm();
    QVERIFY(Child<QLineEdit>("VerifyCode")->text() != code);
}

void TestYpzcsqRoundTrip::filledFormSurvivesBackupAndReopening_data()
{
    QTest::addColumn<QStringList>("ticked");
    // An invalid QDate leaves the picker unticked, and an empty ShippingDate is then expected.
    QTest::addColumn<QDate>("shipped");  // invalid: no date
    QTest::addColumn<QDate>("arrived");
    QTest::addColumn<QString>("attachments");

    const QStringList all = {"edit201", "edit202", "edit203", "edit204", "edit205", "edit206", "edit207", "edit208"};
    // Attachments holds the numbers of the ticked boxes edit201 to edit207, in order, joined by
    // "|$$|". Row three ticks edit201, edit203 and edit208 and expects "1|$$|3", since edit208 is
    // stored apart.
    QTest::newRow("every box ticked, both dates")
        << all << QDate(2006, 2, 12) << QDate(2026, 12, 31) << U("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7");
    QTest::newRow("no box ticked, no dates") << QStringList() << QDate() << QDate() << QString();
    QTest::newRow("first and third attachment, one-time approval, shipping date")
        << QStringList{"edit201", "edit203", "edit208"} << QDate(1999, 1, 2) << QDate() << U("1|$$|3");
    QTest::newRow("last attachment only, arrival date")
        << QStringList{"edit207"} << QDate() << QDate(2010, 10, 10) << U("7");
}

void TestYpzcsqRoundTrip::filledFormSurvivesBackupAndReopening()
{
    QFETCH(QStringList, ticked);
    QFETCH(QDate, shipped);
    QFETCH(QDate, arrived);
    QFETCH(QString, attachments);

    NewForm();
    // This code is kept to show that SaveBackup gives the form a new one.
    const QString firstCode = Child<QLineEdit>("VerifyCode")->text();
    for (const char *name : kEdits)
        TypeChinese(Child<QLineEdit>(name), TextFor(name));
    for (const QString &box : ticked)
        Tick(box.toLatin1().constData());
    if (shipped.isValid())
        SetPickerDate("Edit114", shipped);
    if (arrived.isValid())
        SetPickerDate("Edit118", arrived);

    // Clearing first leaves Messages holding only what SaveBackup reports.
    m_prompter->Clear();
    m_form->SaveBackup();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    QVERIFY(code != firstCode);
    const QString path = TUIHelper::ApplicationDir() + U("注册_") + code + U(".qx");
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));

    // The data file carries every value in its readable field, and the code it is named by.
    QString configType;
    // Reads the readable fields of the saved file and returns the config type through the pointer.
    const QHash<QString, QString> fields = FieldValues(path, &configType);
    QCOMPARE(configType, U("医疗器械出口证明申请"));
    for (const char *name : kEdits)
        QCOMPARE(fields.value(FieldOfEdit().value(QString::fromLatin1(name))), TextFor(name));
    QCOMPARE(fields.value(U("VerifyCode")), code);
    QCOMPARE(fields.value(U("Attachments")), attachments);
    // The one-time approval tick is stored as "-1" and no tick as "0".
    QCOMPARE(fields.value(U("OneTimeApproval")), ticked.contains(U("edit208")) ? U("-1") : U("0"));
    QCOMPARE(fields.value(U("ShippingDate")), shipped.isValid() ? FormatShortDate(shipped) : QString());
    QCOMPARE(fields.value(U("ArrivalDate")), arrived.isValid() ? FormatShortDate(arrived) : QString());

    // CloseForm answers the close question. The prompter is then cleared so that opening can be
    // checked to prompt nothing.
    CloseForm();
    m_prompter->Clear();
    OpenForm(path);
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QCOMPARE(m_form->windowTitle().section(U("[*]"), 0, 0), U("编辑进口药材报验申请表"));
    for (const char *name : kEdits)
        QCOMPARE(Child<QLineEdit>(name)->text(), TextFor(name));
    for (const char *name : kBoxes)
        QCOMPARE(Child<QCheckBox>(name)->isChecked(), ticked.contains(QString::fromLatin1(name)));
    // Each picker's tick must follow whether its date was set; the date is compared only when
    // ticked.
    for (auto [name, date] : {std::pair{"Edit114", shipped}, std::pair{"Edit118", arrived}}) {
        auto *picker = Child<TDateTimePicker>(name);
        QCOMPARE(picker->Checked(), date.isValid());
        if (date.isValid())
            QCOMPARE(picker->Date(), date);
    }
    // The code is read from the file on reopening, not made afresh.
    QCOMPARE(Child<QLineEdit>("VerifyCode")->text(), code);
    QVERIFY(!Child<QLineEdit>("VerifyCryptCode")->isVisible());

    // Saved again unchanged under the same name, the file keeps its values.
    m_prompter->Clear();
    // Saving the reopened, unchanged form reports one submission, leaves every field equal to the
    // backup's and previews exactly once.
    m_form->SaveAndPrint();
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QCOMPARE(FieldValues(path), fields);
    QCOMPARE(m_previews, 1);
}

void TestYpzcsqRoundTrip::saveAndPrintAfterBackupRewritesThatFile()
{
    NewForm();
    TypeChinese(Child<QLineEdit>("Edit101"), U("当归"));
    Tick("edit202");
    m_form->SaveBackup();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    const QString path = TUIHelper::ApplicationDir() + U("注册_") + code + U(".qx");
    // The backup's bytes are kept so the rewrite can be compared byte for byte.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray backup = file.readAll();
    file.close();
    const QStringList filesAfterBackup = DataFilesBesideExecutable();

    // Removed, so that the file found afterwards is the one save-and-print wrote.
    QVERIFY(QFile::remove(path));
    m_prompter->Clear();
    m_form->SaveAndPrint();
    // Keeping the code means SaveAndPrint writes under the backup's file name.
    QCOMPARE(Child<QLineEdit>("VerifyCode")->text(), code);
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), backup);
    // Save-and-print adds no second file beside the one it rewrote.
    QCOMPARE(DataFilesBesideExecutable(), filesAfterBackup);
    QCOMPARE(m_previews, 1);
}

void TestYpzcsqRoundTrip::dataFileNamedByTagAndCode_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty form") << QString() << QString();
    QTest::newRow("herb name with characters file names refuse") << U("Edit101") << U("甘草/当归:黄芪?*");
    QTest::newRow("applicant with a backslash") << U("Edit124") << U("北京\\药材公司");
    QTest::newRow("HS code") << U("E_1") << U("1211.90.39");
}

void TestYpzcsqRoundTrip::dataFileNamedByTagAndCode()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    NewForm();
    if (!edit.isEmpty())
        TypeChinese(m_form->findChild<QLineEdit *>(edit), text);
    m_form->SaveBackup();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    const QString path = TUIHelper::ApplicationDir() + U("注册_") + code + U(".qx");
    QCOMPARE(m_form->DataFileName(), path);
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    // Exactly one new data file appears, whatever was typed.
    QCOMPARE(DataFilesBesideExecutable().size(), m_filesBefore.size() + 1);
}

void TestYpzcsqRoundTrip::verifyCryptCodeNeverVisible_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("a code") << U("0A1B2C3D");
    // Five characters repeated 20 times give a 100-character value.
    QTest::newRow("long Chinese text") << U("加密核对码").repeated(20);
}

void TestYpzcsqRoundTrip::verifyCryptCodeNeverVisible()
{
    QFETCH(QString, value);
    NewForm();
    auto *crypt = Child<QLineEdit>("VerifyCryptCode");
    QVERIFY(crypt->isHidden());
    m_form->SaveBackup();
    const QString code = Child<QLineEdit>("VerifyCode")->text();
    const QString path = TUIHelper::ApplicationDir() + U("注册_") + code + U(".qx");
    QVERIFY(crypt->isHidden());
    CloseForm();

    // The form is closed first; the value is then written straight into the file, as the form
    // itself never edits this field.
    QVERIFY(SetFieldValue(path, U("VerifyCryptCode"), value));
    m_prompter->Clear();
    OpenForm(path);
    crypt = Child<QLineEdit>("VerifyCryptCode");
    QCOMPARE(crypt->text(), value);  // the document gives it its value, but it stays hidden
    QVERIFY(crypt->isHidden());
    QVERIFY(!crypt->isVisible());
    auto *pages = Child<QTabWidget>("PageControl1");
    // Switching pages there and back must not reveal the hidden edit.
    pages->setCurrentIndex(1);
    pages->setCurrentIndex(0);
    m_form->SaveBackup();
    QVERIFY(crypt->isHidden());
    // A second backup writes the value back unchanged, even though the edit was never shown.
    QCOMPARE(FieldValues(m_form->DataFileName()).value(U("VerifyCryptCode")), value);
}

QTEST_MAIN(TestYpzcsqRoundTrip)
#include "tst_ypzcsq_roundtrip.moc"
