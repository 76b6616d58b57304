// Every form kind of the catalogue walked through its whole life: a new form, every input control
// filled, a backup saved, the file opened again into a fresh window with every value and state
// back, then saved and printed, each control's value on the prepared pages in the report object
// of its name, the data check code on every page, and the pages written as PDF.

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"
#include "UIHelper.h"
#include "frReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "KindFixture.h"

using kindfixture::BackupMessage;
using kindfixture::DataFilesBesideExecutable;
using kindfixture::IsInputControl;
using kindfixture::SubmissionMessage;
using kindfixture::U;

namespace {

// Inner parts of composite controls (a picker's date edit and tick box, an editable combo box's
// line edit) are not controls of the form.
bool IsInnerPart(const QWidget *w, const QWidget *form)
{
    // A control without a name could not be matched to a report object, and qt_ names belong to
    // widgets Qt builds inside its own controls, so both count as inner parts.
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Climbs from the widget's parent up to the form, not past it: any ancestor that is a combo
    // box, picker or spin box makes the widget part of that control. Stopping at the form keeps
    // the form's own parents out of the test.
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const TDateTimePicker *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

// Fill, Snapshot and the print check all take their controls from this one list, so they cover
// exactly the same widgets, in findChildren order.
QList<QWidget *> InputControls(QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (IsInputControl(w) && !IsInnerPart(w, form))
            controls << w;
    return controls;
}

QString MemoText(const QPlainTextEdit *memo)
{
    // Each LF becomes CR LF, so "a\nb" gives "a\r\nb"; State and PrintedText both use it, so the
    // reopened memo and the printed text are both compared in the CR LF form.
    return memo->toPlainText().replace(QLatin1Char('\n'), U("\r\n"));
}

// What a control holds, and whether the user can change it.
QString State(const QWidget *w)
{
    QString value;
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        value = edit->text();
    else if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        value = MemoText(memo);
    else if (auto *box = qobject_cast<const QCheckBox *>(w))
        value = box->isChecked() ? U("ticked") : U("clear");
    else if (auto *radio = qobject_cast<const QRadioButton *>(w))
        value = radio->isChecked() ? U("selected") : U("not selected");
    else if (auto *combo = qobject_cast<const QComboBox *>(w))
        value = combo->currentText();
    else if (auto *picker = qobject_cast<const TDateTimePicker *>(w))
        value = picker->Checked() ? picker->Date().toString(Qt::ISODate) : U("no date");
    // The prefix gives states like "disabled: ticked", so reopening must bring back both the value
    // and whether the control is enabled; a control of none of the listed types yields only the
    // prefix.
    return (w->isEnabled() ? U("enabled: ") : U("disabled: ")) + value;
}

// Keyed by object name, so two controls of one name would keep only the last; QMap keys come out
// sorted, which the final comparison of key lists relies on.
QMap<QString, QString> Snapshot(QWidget *form)
{
    QMap<QString, QString> states;
    for (QWidget *w : InputControls(form))
        states.insert(w->objectName(), State(w));
    return states;
}

// What the control prints in the report object of its name.
QString PrintedText(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return MemoText(memo);
    if (auto *box = qobject_cast<const QCheckBox *>(w))
        return box->isChecked() ? U("■") : U("□");
    if (auto *radio = qobject_cast<const QRadioButton *>(w))
        return radio->isChecked() ? U("●") : U("○");
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    // An unticked picker prints nothing; a ticked one prints the short date format, not the ISO
    // form used by State.
    if (auto *picker = qobject_cast<const TDateTimePicker *>(w))
        return picker->Checked() ? FormatShortDate(picker->Date()) : QString();
    // Any other control is expected to print an empty text.
    return QString();
}

QString FileNameOf(const QString &configFile)
{
    QString name = configFile;
    // Backslashes become slashes first, so QFileInfo finds the last part on any platform: "cfg\\x"
    // gives "x".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(name).fileName();
}

}  // namespace

class TestAllKindsWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFillSaveReopenPrint_data();
    void newFillSaveReopenPrint();

private:
    TEABaseForm *Create(const TKindInfo &kind);
    void Discard();
    void Fill();

    // Forms are created with this area as parent, so resetting it deletes any form still open.
    std::unique_ptr<QMdiArea> m_area;
    std::unique_ptr<TScriptedPrompter> m_prompter;
    // Turns null once the form is deleted, which Discard relies on.
    QPointer<TEABaseForm> m_form;
    // Data files present before the row, so cleanup removes only the ones the row created.
    QSet<QString> m_filesBefore;
    QTemporaryDir m_pdfDir;
    // These four are written only by the preview hook, on each print.
    QList<TfrPreparedPage> m_pages;
    int m_templatePages = 0;
    int m_copies = 0;
    QString m_pdf;
};

void TestAllKindsWalk::initTestCase()
{
    InstallFontSubstitutions();
    QVERIFY(m_pdfDir.isValid());
    // The catalogue is expected to hold six kinds; any change to it fails here before any row
    // runs.
    QCOMPARE(int(AllKinds().size()), 6);
    // The hook captures this test object, so it is cleared in cleanupTestCase; each print
    // overwrites the pages, counts and PDF of the last one.
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        m_pages = report.PreparedPages();
        m_templatePages = report.Pages().Count();
        m_copies = report.DefaultCopies;
        m_pdf = m_pdfDir.filePath(QStringLiteral("walk.pdf"));
        report.ExportPdf(m_pdf);
    });
}

void TestAllKindsWalk::cleanupTestCase()
{
    TfrReport::SetPreviewHook(nullptr);
}

void TestAllKindsWalk::init()
{
    const QStringList files = DataFilesBesideExecutable();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1024, 768);
    m_area->show();
    // A print that never reaches the hook leaves these empty, so the row fails on the empty page
    // list rather than on an earlier row's pages.
    m_pages.clear();
    m_pdf.clear();
}

void TestAllKindsWalk::cleanup()
{
    // Any prompt the scripted prompter did not expect fails the row, checked before the window is
    // torn down.
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    Discard();
    m_area.reset();
    m_prompter.reset();
    // After the form and area are gone, no kind may still report a current form.
    for (const TKindInfo &kind : AllKinds())
        QVERIFY2(!kind.current(), qPrintable(kind.className));
    // Removes only files that appeared during the row, such as the backup written by SaveBackup.
    for (const QString &file : DataFilesBesideExecutable())
        if (!m_filesBefore.contains(file))
            QFile::remove(TUIHelper::ApplicationDir() + file);
}

TEABaseForm *TestAllKindsWalk::Create(const TKindInfo &kind)
{
    m_form = kind.create(m_area.get());
    return m_form;
}

void TestAllKindsWalk::Discard()
{
    if (!m_form)
        return;
    m_form->SkipCloseQuery = true;
    m_form->close();
    // close() only posts the deletion; delivering DeferredDelete now deletes the form, so the
    // QPointer is null and the next Create starts a fresh window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_form.isNull());
}

// Every control as an applicant fills it: boxes ticked first, so that what they open can be
// filled, radio buttons selected in turn, texts typed, then every third box cleared again.
void TestAllKindsWalk::Fill()
{
    const QList<QWidget *> controls = InputControls(m_form);
    // Passes repeat until one ticks nothing, since ticking a box may enable others; each pass only
    // turns clear boxes into ticked ones, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (QWidget *w : controls)
            if (auto *box = qobject_cast<QCheckBox *>(w); box && box->isEnabled() && !box->isChecked()) {
                box->setChecked(true);
                changed = true;
            }
    }
    // Selected in list order, so in an exclusive group the last enabled button is the one left
    // selected.
    for (QWidget *w : controls)
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && radio->isEnabled())
            radio->setChecked(true);
    for (QWidget *w : controls) {
        if (!w->isEnabled())
            continue;
        // The object name makes each value unique, so a value printed in the wrong report object
        // is caught; memos get a second line so the CR LF handling is exercised.
        const QString marker = U("值") + w->objectName();
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->isReadOnly())
            edit->setText(marker);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText(marker + U("\n第二行"));
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->count() > 0)
            combo->setCurrentIndex(combo->count() - 1);
        else if (auto *picker = qobject_cast<TDateTimePicker *>(w))
            QVERIFY(picker->SetDate(QDate(2024, 3, 15)));
    }
    // Counts enabled ticked boxes in list order and clears every third: with seven ticked boxes
    // the 3rd and 6th are cleared, so both marks reach the print.
    int boxes = 0;
    for (QWidget *w : controls)
        if (auto *box = qobject_cast<QCheckBox *>(w); box && box->isEnabled() && box->isChecked())
            if (++boxes % 3 == 0)
                box->setChecked(false);
}

void TestAllKindsWalk::newFillSaveReopenPrint_data()
{
    QTest::addColumn<int>("kindIndex");
    // One row per kind, named by its class name; the row carries only the index into AllKinds().
    for (int i = 0; i < int(AllKinds().size()); ++i)
        QTest::newRow(qPrintable(AllKinds()[size_t(i)].className)) << i;
}

void TestAllKindsWalk::newFillSaveReopenPrint()
{
    QFETCH(int, kindIndex);
    const TKindInfo &kind = AllKinds()[size_t(kindIndex)];
    QVERIFY(Create(kind));
    // The definition is looked for under sys/ beside the application, by the last part of the
    // form's ConfigFile.
    const QString definition = TUIHelper::ApplicationDir() + QStringLiteral("sys/") + FileNameOf(m_form->ConfigFile);
    QVERIFY2(QFileInfo::exists(definition),
             qPrintable(QStringLiteral("the definition file %1 of %2 is missing").arg(definition, kind.className)));

    m_form->NewApplication();
    // A new form must come up without any prompt; the log is shown if one appeared.
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QVERIFY(m_form);
    Fill();
    const QMap<QString, QString> filled = Snapshot(m_form);
    QVERIFY(!filled.isEmpty());

    m_form->SaveBackup();
    const QString code = m_form->VerifyCodeEdit->text();
    const QString path = m_form->DataFileName();
    // The backup is named kind tag, product name if the form has that edit, "_", the data check
    // code and ".qx": tag "A", product "P", code "123" give "AP_123.qx".
    QCOMPARE(QFileInfo(path).fileName(),
             m_form->KindTag + (m_form->ProductNameEdit ? m_form->ProductNameEdit->text() : QString())
                 + U("_") + code + U(".qx"));
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));
    QMap<QString, QString> expected = Snapshot(m_form);  // the new code included
    Discard();

    // Cleared so the reopen is judged only by its own prompts.
    m_prompter->Clear();
    QVERIFY(Create(kind));
    m_form->OpenApplication(path);
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QVERIFY(m_form);
    const QMap<QString, QString> reopened = Snapshot(m_form);
    // Each saved state is compared on its own so a failure names the control; the key comparison
    // after it catches controls present only in the reopened form.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(reopened.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: \"%2\" after opening, \"%3\" when saved")
                                .arg(it.key(), reopened.value(it.key()), it.value())));
    QCOMPARE(reopened.keys(), expected.keys());

    m_prompter->Clear();
    m_form->SaveAndPrint();
    // Saving and printing must show exactly one submission message, for the same file and code as
    // the backup.
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QVERIFY(!m_pages.isEmpty());
    QCOMPARE(m_pages.size(), m_templatePages);  // no attachment page
    QVERIFY(m_pages.size() >= 2);
    QVERIFY(m_copies >= 1);
    QVERIFY(QFileInfo(m_pdf).size() > 0);

    // Each control's value in the report object of its name, on exactly one page.
    QHash<QString, QList<TfrPreparedItem>> items;
    // Text items from all pages, grouped by lower-cased object name, since report object and
    // control names may differ in letter case.
    for (const TfrPreparedPage &page : std::as_const(m_pages))
        for (const TfrPreparedItem &item : page.items)
            if (item.kind == TfrPreparedItem::Text)
                items[item.objectName.toLower()] << item;
    for (QWidget *w : InputControls(m_form)) {
        const QList<TfrPreparedItem> found = items.value(w->objectName().toLower());
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("report objects named %1: %2")
                                                   .arg(w->objectName()).arg(found.size())));
        // A box too small for the value prints the part of it that fits.
        const TfrPreparedItem &printed = found.first();
        // A value "值edit1" clipped to "值ed" passes; a clipped item with no text fails.
        const bool shown = printed.clipped
                               ? !printed.text.isEmpty() && PrintedText(w).startsWith(printed.text)
                               : printed.text == PrintedText(w);
        QVERIFY2(shown,
                 qPrintable(QStringLiteral("%1 prints \"%2\", holds \"%3\"")
                                .arg(w->objectName(), found.first().text, PrintedText(w))));
    }
    // The code on every page: VerifyCode on the first, VerifyCode1, 2, ... on the later ones.
    for (int i = 0; i < m_pages.size(); ++i) {
        // Page 0 looks for VerifyCode, page 2 for VerifyCode2.
        const QString name = i == 0 ? U("VerifyCode") : U("VerifyCode%1").arg(i);
        bool onPage = false;
        for (const TfrPreparedItem &item : m_pages.at(i).items)
            if (item.objectName.compare(name, Qt::CaseInsensitive) == 0 && item.text == code)
                onPage = true;
        QVERIFY2(onPage, qPrintable(QStringLiteral("page %1 lacks the code in %2").arg(i + 1).arg(name)));
    }
}

QTEST_MAIN(TestAllKindsWalk)
#include "tst_ypbcsq_n_allkinds.moc"
