// The life cycle of every form kind of the catalogue through the main window, each kind over its
// own table (tests/kinds/expect): the kind's new operation shows the definition's empty state with
// a fresh code; a form filled case by case survives "另存为(&S)", closing and the kind's open
// operation with every value, and "打印保存(&P)" rewrites that same file and previews the kind's
// pages with its copies; data files are named kind tag + product name + "_" + code + ".qx", and a
// name that no file can bear is refused; a text that belongs to a box is kept only while the box is
// ticked; a hidden code stays hidden. Last, every input control of every kind is filled, saved,
// reopened into a fresh window and printed, each value in the report object of its name.

#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Fonts.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "ShortDate.h"
#include "UIHelper.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "AllKinds.h"
#include "DataFileFields.h"
#include "KindFixture.h"

using namespace kindfixture;

namespace {

// The main window's new and open operations by the names the catalogue gives them.
using Operation = void (TFrmMain::*)(QObject *);
Operation OperationNamed(const QString &name)
{
    static const QHash<QString, Operation> operations
        = {{"N2Click", &TFrmMain::N2Click},   {"N6Click", &TFrmMain::N6Click},   {"N3Click", &TFrmMain::N3Click},
           {"N5Click", &TFrmMain::N5Click},   {"N12Click", &TFrmMain::N12Click}, {"N14Click", &TFrmMain::N14Click},
           {"N13Click", &TFrmMain::N13Click}, {"N16Click", &TFrmMain::N16Click}, {"N4Click", &TFrmMain::N4Click},
           {"N7Click", &TFrmMain::N7Click},   {"N_NClick", &TFrmMain::N_NClick}, {"N17Click", &TFrmMain::N17Click}};
    return operations.value(name);
}

// A memo's field: Base64 of the text's GBK bytes, lines parted by CR LF.
QString MemoField(const QString &text)
{
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QStringEncoder gbk("GB18030");
    return QString::fromLatin1(QByteArray(gbk.encode(crlf)).toBase64());
}

// One row per kind and case of the kind's table: the columns "className" and "index".
template <class Cases>
void AddCaseRows(Cases TKindTable::*cases)
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("index");
    for (const TKindInfo &kind : AllKinds()) {
        const auto &list = TableOf(kind.className).*cases;
        for (int i = 0; i < int(list.size()); ++i)
            QTest::newRow(qPrintable(kind.className + QStringLiteral(": ") + list.at(i).tag)) << kind.className << i;
    }
}

// ---- Every input control of a form, for the walk through every kind ----

QString MemoText(const QPlainTextEdit *memo)
{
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
    return (w->isEnabled() ? U("enabled: ") : U("disabled: ")) + value;
}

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
    if (auto *picker = qobject_cast<const TDateTimePicker *>(w))
        return picker->Checked() ? FormatShortDate(picker->Date()) : QString();
    return QString();
}

}  // namespace

class TestKindRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormShowsEmptyStateAndFreshCode_data() { AddKindRows(); }
    void newFormShowsEmptyStateAndFreshCode();
    void filledFormSurvivesBackupAndReopening_data() { AddCaseRows(&TKindTable::fills); }
    void filledFormSurvivesBackupAndReopening();
    void saveAndPrintAfterBackupRewritesThatFile_data() { AddKindRows(); }
    void saveAndPrintAfterBackupRewritesThatFile();
    void dataFileNamedByTagProductAndCode_data() { AddCaseRows(&TKindTable::names); }
    void dataFileNamedByTagProductAndCode();
    void nameNoFileCanHoldIsRefused_data() { AddCaseRows(&TKindTable::refused); }
    void nameNoFileCanHoldIsRefused();
    void dependentTextOnlyWhileItsBoxIsTicked_data();
    void dependentTextOnlyWhileItsBoxIsTicked();
    void hiddenCodeNeverVisible_data();
    void hiddenCodeNeverVisible();
    void newFillSaveReopenPrint_data() { AddKindRows(); }
    void newFillSaveReopenPrint();

private:
    // The kind of the running row, its table and its window.
    void Begin();
    const TKindTable &Table() const { return TableOf(m_kind->className); }
    TEABaseForm *Form() const { return m_kind->current(); }
    template <class T>
    T *Child(const QString &name) const
    {
        T *w = Form() ? Form()->findChild<T *>(name) : nullptr;
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return w;
    }
    QString Code() const { return Child<QLineEdit>(U("VerifyCode"))->text(); }
    QString PathFor(const QString &namePart, const QString &code) const
    {
        return DataFileDir() + m_kind->kindTag + namePart + U("_") + code + U(".qx");
    }
    // The name part of the data file the form would be saved as: its product name, if it has one.
    QString NamePart() const
    {
        const QString product = QString::fromLatin1(ExpectOf(m_kind->className).productEdit);
        return product.isEmpty() ? QString() : Child<QLineEdit>(product)->text();
    }

    void Run(const QString &operation);
    void NewForm();
    void OpenForm(const QString &path);
    void CloseForm();
    void Command(const QString &action);
    void ShowPageOf(QWidget *w);
    void Tick(const QString &box, bool on);
    void Type(const QString &control, const QString &text);
    void TypeMemo(const QString &memo, const QString &text);
    void FillCombo(const QString &combo, const TComboFill &fill);
    void SetPickerDate(const QString &picker, const QDate &date);
    // The walk's own window, made and freed apart from the main window's operations.
    void Discard();
    void FillEveryControl();

    const TKindInfo *m_kind = nullptr;
    std::unique_ptr<TScriptedPrompter> m_prompter;
    QPointer<TFrmMain> m_main;
    QPointer<TEABaseForm> m_walked;
    QSet<QString> m_filesBefore;
    QTemporaryDir m_pdfDir;
    int m_previews = 0;
    QList<TfrPreparedPage> m_pages;
    int m_templatePages = 0;
    int m_copies = 0;
    bool m_exportPdf = false;
    QString m_pdf;
};

void TestKindRoundTrip::initTestCase()
{
    InstallFontSubstitutions();
    QVERIFY(m_pdfDir.isValid());
    QCOMPARE(int(AllKinds().size()), 6);
    TfrReport::SetPreviewHook([this](TfrReport &report) {
        ++m_previews;
        m_pages = report.PreparedPages();
        m_templatePages = report.Pages().Count();
        m_copies = report.DefaultCopies;
        if (m_exportPdf) {
            m_pdf = m_pdfDir.filePath(QStringLiteral("walk.pdf"));
            report.ExportPdf(m_pdf);
        }
    });
}

void TestKindRoundTrip::cleanupTestCase()
{
    TfrReport::SetPreviewHook(nullptr);
}

void TestKindRoundTrip::init()
{
    const QStringList files = DataFilesWritten();
    m_filesBefore = QSet<QString>(files.begin(), files.end());
    m_prompter = std::make_unique<TScriptedPrompter>();
    m_main = new TFrmMain;
    FrmMain = m_main;
    m_main->resize(1024, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_kind = nullptr;
    m_previews = m_templatePages = m_copies = 0;
    m_pages.clear();
    m_exportPdf = false;
    m_pdf.clear();
}

void TestKindRoundTrip::cleanup()
{
    QVERIFY2(m_prompter->Unexpected.isEmpty(), qPrintable(m_prompter->Unexpected.join(QLatin1Char('\n'))));
    Discard();
    for (const TKindInfo &kind : AllKinds())
        if (TEABaseForm *form = kind.current())
            form->SkipCloseQuery = true;
    delete m_main.data();
    FlushDeletes();
    FrmMain = nullptr;
    m_prompter.reset();
    for (const TKindInfo &kind : AllKinds())
        QVERIFY2(!kind.current(), qPrintable(kind.className));
    // Data files written by the test go again.
    for (const QString &file : DataFilesWritten())
        if (!m_filesBefore.contains(file))
            QFile::remove(DataFileDir() + file);
}

void TestKindRoundTrip::Begin()
{
    QFETCH(QString, className);
    m_kind = &KindOfClass(className);
    RequireKindFiles(*m_kind);
}

void TestKindRoundTrip::Run(const QString &operation)
{
    const Operation run = OperationNamed(operation);
    QVERIFY2(run, qPrintable(U("the main window has no operation ") + operation));
    (m_main->*run)(nullptr);
}

void TestKindRoundTrip::NewForm()
{
    Run(m_kind->newOperation);
    QVERIFY(Form());
    QVERIFY(Form()->isMaximized());
    QCOMPARE(Form()->mdiArea(), m_main->ClientArea());
    QCOMPARE(m_main->ClientArea()->currentSubWindow(), Form());
}

void TestKindRoundTrip::OpenForm(const QString &path)
{
    m_prompter->AnswerOpenFile(path);
    Run(m_kind->openOperation);
    QCOMPARE(m_prompter->OpenPresets.last(), m_kind->kindTag);
    QVERIFY(Form());
    QVERIFY(Form()->isMaximized());
    QCOMPARE(m_main->ClientArea()->currentSubWindow(), Form());
}

void TestKindRoundTrip::CloseForm()
{
    QPointer<TEABaseForm> form = Form();
    QVERIFY(form);
    m_prompter->AnswerQuestion(true);
    QVERIFY(form->close());
    QCOMPARE(m_prompter->Questions.last(), kDiscardQuestion);
    FlushDeletes();
    QTRY_VERIFY(form.isNull());
    QVERIFY(!Form());
}

// The main window's menu command of that name, as the user chooses it.
void TestKindRoundTrip::Command(const QString &action)
{
    auto *a = m_main->findChild<QAction *>(action);
    QVERIFY2(a, qPrintable(action));
    a->trigger();
}

// Brings the page of the form's tab widget that holds w to the front.
void TestKindRoundTrip::ShowPageOf(QWidget *w)
{
    for (QWidget *p = w; p && p != Form(); p = p->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(p);
    QCoreApplication::processEvents();
}

void TestKindRoundTrip::Tick(const QString &name, bool on)
{
    auto *box = Child<QCheckBox>(name);
    QVERIFY2(box, qPrintable(name));
    QVERIFY2(box->isChecked() != on, qPrintable(name));
    ShowPageOf(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY2(box->isChecked() == on, qPrintable(name));
}

void TestKindRoundTrip::Type(const QString &control, const QString &text)
{
    auto *edit = Child<QLineEdit>(control);
    QVERIFY2(edit, qPrintable(control));
    ShowPageOf(edit);
    TypeChinese(edit, text);
}

// Replaces a memo's text by text typed line by line, Return between the lines.
void TestKindRoundTrip::TypeMemo(const QString &name, const QString &text)
{
    auto *memo = Child<QPlainTextEdit>(name);
    QVERIFY2(memo, qPrintable(name));
    ShowPageOf(memo);
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        if (!lines.at(i).isEmpty())
            TypeChinese(memo, lines.at(i));
    }
}

// An entry chosen with the arrow keys, or a text typed.
void TestKindRoundTrip::FillCombo(const QString &name, const TComboFill &fill)
{
    auto *combo = Child<QComboBox>(name);
    QVERIFY2(combo, qPrintable(name));
    ShowPageOf(combo);
    combo->setFocus();
    if (fill.entry >= 0) {
        for (int i = 0; i <= fill.entry; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), fill.entry);
    } else {
        TypeChinese(combo->lineEdit(), fill.typed);
    }
}

// Ticks a picker's box, which shows a date, and sets the date.
void TestKindRoundTrip::SetPickerDate(const QString &name, const QDate &date)
{
    auto *picker = Child<TDateTimePicker>(name);
    QVERIFY2(picker, qPrintable(name));
    ShowPageOf(picker);
    QVERIFY(picker->ShowCheckbox());
    QVERIFY(!picker->Checked());
    QTest::keyClick(picker->TickBox(), Qt::Key_Space);
    QVERIFY(picker->Checked());
    picker->DateEdit()->setDate(date);
    QCOMPARE(picker->Date(), date);
}

void TestKindRoundTrip::newFormShowsEmptyStateAndFreshCode()
{
    Begin();
    const TKindTable &t = Table();
    NewForm();
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QCOMPARE(GivenCaption(Form()), U("新建") + m_kind->formTitle);
    QCOMPARE(GivenCaption(Form()), U("新建") + U(ExpectOf(m_kind->className).formTitle));
    QCOMPARE(Child<QTabWidget>(t.pages)->currentIndex(), 0);
    const QString code = Code();
    QVERIFY2(kCodePattern.match(code).hasMatch(), qPrintable(code));

    // The definition file's empty values: the memos lose their design text "Memo1", the date
    // parts theirs.
    for (const TControlField &e : t.edits) {
        auto *edit = Child<QLineEdit>(e.control);
        QVERIFY2(edit, qPrintable(e.control));
        QVERIFY2(edit->text().isEmpty(), qPrintable(e.control));
        QVERIFY2(edit->isEnabled(), qPrintable(e.control));
    }
    for (const TControlField &m : t.memos)
        QVERIFY2(Child<QPlainTextEdit>(m.control)->toPlainText().isEmpty(), qPrintable(m.control));
    for (const QString &name : t.boxes) {
        auto *box = Child<QCheckBox>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(!box->isChecked(), qPrintable(name));
        QVERIFY2(box->isEnabled(), qPrintable(name));
    }
    // The combo boxes hold the definition file's lists, with nothing chosen.
    const QHash<QString, QStringList> lists = ComboLists(DefinitionFile(*m_kind));
    for (const TControlField &c : t.combos) {
        const QStringList list = lists.value(c.control);
        QVERIFY2(list.size() >= 2, qPrintable(c.control));
        if (t.comboItems.contains(c.control))
            QCOMPARE(list, t.comboItems.value(c.control));
        auto *combo = Child<QComboBox>(c.control);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, list);
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->currentText().isEmpty());
        QVERIFY(combo->isEnabled());
    }
    for (const TControlField &p : t.pickers) {
        auto *picker = Child<TDateTimePicker>(p.control);
        QVERIFY2(picker->ShowCheckbox(), qPrintable(p.control));
        QVERIFY2(!picker->Checked(), qPrintable(p.control));
    }
    // A text that belongs to a box waits for it, empty and greyed.
    if (!t.dependent.box.isEmpty()) {
        auto *other = Child<QLineEdit>(t.dependent.edit);
        QVERIFY(other->text().isEmpty());
        QVERIFY(!other->isEnabled());
        QCOMPARE(other->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    }
    if (!t.cryptCode.isEmpty()) {
        QVERIFY(Child<QLineEdit>(t.cryptCode)->text().isEmpty());
        QVERIFY(!Child<QLineEdit>(t.cryptCode)->isVisible());
    }

    // Another new form of the kind asks first, then comes with another code.
    QPointer<TEABaseForm> old = Form();
    m_prompter->AnswerQuestion(true);
    NewForm();
    QCOMPARE(m_prompter->Questions, QStringList{kDiscardQuestion});
    FlushDeletes();
    QTRY_VERIFY(old.isNull());
    QVERIFY(Form());
    QVERIFY(Code() != code);
}

void TestKindRoundTrip::filledFormSurvivesBackupAndReopening()
{
    Begin();
    QFETCH(int, index);
    const TKindTable &t = Table();
    const TFillCase &c = t.fills.at(index);
    const bool dependentTicked = !t.dependent.box.isEmpty() && c.ticked.contains(t.dependent.box);

    NewForm();
    const QString firstCode = Code();
    for (const TControlField &e : t.edits)
        Type(e.control, e.text);
    for (const TControlField &m : t.memos) {
        TypeMemo(m.control, c.memos.value(m.control));
        QCOMPARE(Child<QPlainTextEdit>(m.control)->toPlainText(), c.memos.value(m.control));
    }
    for (const QString &box : c.ticked)
        Tick(box, true);
    if (dependentTicked && !c.dependentText.isEmpty())
        Type(t.dependent.edit, c.dependentText);
    QHash<QString, QString> comboTexts;
    for (const TControlField &combo : t.combos) {
        const TComboFill fill = c.combos.value(combo.control);
        FillCombo(combo.control, fill);
        const QString shown = Child<QComboBox>(combo.control)->currentText();
        QCOMPARE(shown, fill.entry >= 0 ? ComboLists(DefinitionFile(*m_kind)).value(combo.control).value(fill.entry)
                                        : fill.typed);
        comboTexts.insert(combo.control, shown);
    }
    for (auto it = c.dates.cbegin(); it != c.dates.cend(); ++it)
        SetPickerDate(it.key(), it.value());
    if (QTest::currentTestFailed())
        return;

    m_prompter->Clear();
    Command(U("mnuSaveNoExit"));
    const QString code = Code();
    QVERIFY(code != firstCode);
    const QString path = PathFor(NamePart(), code);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));

    // The data file: the kind's config-type, every value in its readable field, the code it is
    // named by.
    QString configType;
    const QHash<QString, QString> fields = FieldValues(path, &configType);
    QCOMPARE(configType, U(ExpectOf(m_kind->className).configType));
    for (const TControlField &e : t.edits)
        QCOMPARE(fields.value(e.field), e.text);
    for (const TControlField &m : t.memos)
        QCOMPARE(fields.value(m.field), MemoField(c.memos.value(m.control)));
    for (const TControlField &combo : t.combos)
        QCOMPARE(fields.value(combo.field), comboTexts.value(combo.control));
    for (const TControlField &p : t.pickers)
        QCOMPARE(fields.value(p.field),
                 c.dates.contains(p.control) ? FormatShortDate(c.dates.value(p.control)) : QString());
    for (auto it = c.fields.cbegin(); it != c.fields.cend(); ++it)
        QCOMPARE(fields.value(it.key()), it.value());
    if (!t.dependent.box.isEmpty()) {
        QVERIFY(fields.contains(t.dependent.field));
        QCOMPARE(fields.value(t.dependent.field), dependentTicked ? c.dependentText : QString());
    }
    QCOMPARE(fields.value(U("VerifyCode")), code);

    // Reopened through the main window: every value is back.
    CloseForm();
    m_prompter->Clear();
    OpenForm(path);
    QCOMPARE(m_prompter->Log, QStringList{U("open: ") + m_kind->kindTag});
    QCOMPARE(GivenCaption(Form()), U("编辑") + m_kind->formTitle);
    for (const TControlField &e : t.edits)
        QCOMPARE(Child<QLineEdit>(e.control)->text(), e.text);
    for (const TControlField &m : t.memos)
        QCOMPARE(Child<QPlainTextEdit>(m.control)->toPlainText(), c.memos.value(m.control));
    for (const QString &box : t.boxes)
        QCOMPARE(Child<QCheckBox>(box)->isChecked(), c.ticked.contains(box));
    const QHash<QString, QStringList> lists = ComboLists(DefinitionFile(*m_kind));
    for (const TControlField &combo : t.combos) {
        auto *box = Child<QComboBox>(combo.control);
        QCOMPARE(box->count(), lists.value(combo.control).size());
        QCOMPARE(box->currentText(), comboTexts.value(combo.control));
        // A chosen entry, or a typed text equal to one, comes back chosen; any other text as typed.
        QCOMPARE(box->currentIndex(), box->findText(comboTexts.value(combo.control)));
    }
    for (const TControlField &p : t.pickers) {
        auto *picker = Child<TDateTimePicker>(p.control);
        QCOMPARE(picker->Checked(), c.dates.contains(p.control));
        if (c.dates.contains(p.control))
            QCOMPARE(picker->Date(), c.dates.value(p.control));
    }
    if (!t.dependent.box.isEmpty()) {
        QCOMPARE(Child<QLineEdit>(t.dependent.edit)->isEnabled(), dependentTicked);
        QCOMPARE(Child<QLineEdit>(t.dependent.edit)->text(), dependentTicked ? c.dependentText : QString());
    }
    QCOMPARE(Code(), code);
    if (!t.cryptCode.isEmpty())
        QVERIFY(!Child<QLineEdit>(t.cryptCode)->isVisible());

    // "打印保存(&P)" writes the same file again, unchanged, and previews the kind's pages with its
    // copies preset.
    m_prompter->Clear();
    Command(U("mnuReport"));
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QCOMPARE(FieldValues(path), fields);
    QCOMPARE(m_previews, 1);
    QCOMPARE(int(m_pages.size()), t.printedPages);
    QCOMPARE(m_copies, m_kind->defaultCopies);
    QCOMPARE(m_copies, ExpectOf(m_kind->className).copies);
    if (!t.firstPagePrints.isEmpty()) {
        bool printed = false;
        for (const TfrPreparedItem &item : m_pages.first().items)
            printed = printed || (item.kind == TfrPreparedItem::Text && item.text.contains(t.firstPagePrints));
        QVERIFY2(printed, qPrintable(t.firstPagePrints));
    }
    for (int i = 0; i < t.printedPageNames.size(); ++i)
        if (!t.printedPageNames.at(i).isEmpty())
            QCOMPARE(m_pages.at(i).templatePageName, t.printedPageNames.at(i));
}

void TestKindRoundTrip::saveAndPrintAfterBackupRewritesThatFile()
{
    Begin();
    const TKindTable &t = Table();
    NewForm();
    Type(t.edits.first().control, t.edits.first().text);
    Tick(t.boxes.value(1), true);
    Command(U("mnuSaveNoExit"));
    const QString code = Code();
    const QString path = PathFor(NamePart(), code);
    QCOMPARE(Form()->DataFileName(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray backup = file.readAll();
    file.close();
    const QStringList filesAfterBackup = DataFilesWritten();

    // Removed, so that the file found afterwards is the one save-and-print wrote.
    QVERIFY(QFile::remove(path));
    m_prompter->Clear();
    Command(U("mnuReport"));
    QCOMPARE(Code(), code);
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), backup);
    QCOMPARE(DataFilesWritten(), filesAfterBackup);
    QCOMPARE(m_previews, 1);
}

void TestKindRoundTrip::dataFileNamedByTagProductAndCode()
{
    Begin();
    QFETCH(int, index);
    const TNameCase &c = Table().names.at(index);
    NewForm();
    for (const auto &[control, text] : c.typed) {
        if (!text.isEmpty())
            Type(control, text);
        QCOMPARE(Child<QLineEdit>(control)->text(), text);
    }
    Command(U("mnuSaveNoExit"));
    const QString code = Code();
    const QString path = PathFor(c.namePart, code);
    QCOMPARE(Form()->DataFileName(), path);
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));
    QCOMPARE(DataFilesWritten().size(), m_filesBefore.size() + 1);
    // Each text is saved as typed; none but the product name reaches the file name.
    const QHash<QString, QString> fields = FieldValues(path);
    for (const auto &[control, text] : c.typed) {
        QCOMPARE(fields.value(Table().Edit(control)->field), text);
        if (!text.isEmpty() && text != c.namePart)
            QVERIFY2(!QFileInfo(path).fileName().contains(text), qPrintable(text));
    }

    // Save-and-print keeps the name and the code.
    m_prompter->Clear();
    Command(U("mnuReport"));
    QCOMPARE(Code(), code);
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QCOMPARE(DataFilesWritten().size(), m_filesBefore.size() + 1);
}

void TestKindRoundTrip::nameNoFileCanHoldIsRefused()
{
    Begin();
    QFETCH(int, index);
    const TRefusedName &c = Table().refused.at(index);
    NewForm();
    Type(c.control, c.text);
    m_prompter->Clear();
    Command(c.command);
    // The error is shown, no success is claimed, nothing is written and nothing printed.
    QCOMPARE(m_prompter->Messages.size(), 1);
    if (c.messageStart.isEmpty())
        QVERIFY2(!m_prompter->Messages.first().startsWith(U("已成功")), qPrintable(m_prompter->Messages.first()));
    else
        QVERIFY2(m_prompter->Messages.first().startsWith(c.messageStart), qPrintable(m_prompter->Messages.first()));
    QCOMPARE(DataFilesWritten().size(), m_filesBefore.size());
    QCOMPARE(m_previews, 0);
    // The form stays open with what was typed.
    QVERIFY(Form());
    QCOMPARE(Child<QLineEdit>(c.control)->text(), c.text);
}

void TestKindRoundTrip::dependentTextOnlyWhileItsBoxIsTicked_data()
{
    QTest::addColumn<QString>("className");
    for (const TKindInfo &kind : AllKinds())
        if (!TableOf(kind.className).dependent.box.isEmpty())
            QTest::newRow(qPrintable(kind.className)) << kind.className;
}

void TestKindRoundTrip::dependentTextOnlyWhileItsBoxIsTicked()
{
    Begin();
    const TDependentText &d = Table().dependent;
    NewForm();
    auto *text = Child<QLineEdit>(d.edit);
    auto *box = Child<QCheckBox>(d.box);
    ShowPageOf(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!text->isEnabled());

    Tick(d.box, true);
    QVERIFY(text->isEnabled());
    QCOMPARE(text->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // From the box, Shift+Tab reaches the text that belongs to it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), text);
    TypeChinese(text, U("临床评价资料"));
    QCOMPARE(text->text(), U("临床评价资料"));

    // Unticked, the text goes and cannot be typed into; ticked again, it is open and empty.
    Tick(d.box, false);
    QVERIFY(!text->isEnabled());
    QVERIFY(text->text().isEmpty());
    Tick(d.box, true);
    QVERIFY(text->isEnabled());
    QVERIFY(text->text().isEmpty());

    // The other boxes leave it alone.
    TypeChinese(text, U("临床评价资料"));
    Tick(d.otherBoxes.last(), true);
    Tick(d.otherBoxes.last(), false);
    QVERIFY(text->isEnabled());
    QCOMPARE(text->text(), U("临床评价资料"));

    // Saved without the box, the file names no other material.
    Tick(d.box, false);
    Command(U("mnuSaveNoExit"));
    QHash<QString, QString> fields = FieldValues(Form()->DataFileName());
    QVERIFY(fields.contains(d.field));
    QVERIFY(fields.value(d.field).isEmpty());
    QVERIFY(fields.value(d.groupField).isEmpty());

    // Every other box ticked, the text stays shut.
    for (const QString &other : d.otherBoxes) {
        Tick(other, true);
        QVERIFY2(!text->isEnabled(), qPrintable(other));
    }
    Command(U("mnuSaveNoExit"));
    fields = FieldValues(Form()->DataFileName());
    QCOMPARE(fields.value(d.groupField), d.groupWithOthers);
    QCOMPARE(fields.value(d.field), QString());
}

void TestKindRoundTrip::hiddenCodeNeverVisible_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("value");
    for (const TKindInfo &kind : AllKinds()) {
        if (TableOf(kind.className).cryptCode.isEmpty())
            continue;
        const QString tag = kind.className + U(": ");
        QTest::newRow(qPrintable(tag + U("empty"))) << kind.className << QString();
        QTest::newRow(qPrintable(tag + U("a code"))) << kind.className << U("0A1B2C3D");
        QTest::newRow(qPrintable(tag + U("long Chinese text"))) << kind.className << U("加密核对码").repeated(20);
    }
}

// The hidden code control is saved in the field of its own name.
void TestKindRoundTrip::hiddenCodeNeverVisible()
{
    Begin();
    QFETCH(QString, value);
    const QString name = Table().cryptCode;
    NewForm();
    auto *crypt = Child<QLineEdit>(name);
    QVERIFY(crypt->isHidden());
    Command(U("mnuSaveNoExit"));
    const QString path = Form()->DataFileName();
    QCOMPARE(path, PathFor(NamePart(), Code()));
    QVERIFY(crypt->isHidden());
    CloseForm();

    QVERIFY(SetFieldValue(path, name, value));
    m_prompter->Clear();
    OpenForm(path);
    crypt = Child<QLineEdit>(name);
    QCOMPARE(crypt->text(), value);  // the document gives it its value, but it stays hidden
    QVERIFY(crypt->isHidden());
    QVERIFY(!crypt->isVisible());
    auto *pages = Child<QTabWidget>(Table().pages);
    pages->setCurrentIndex(1);
    pages->setCurrentIndex(0);
    Command(U("mnuSaveNoExit"));
    QVERIFY(crypt->isHidden());
    QCOMPARE(FieldValues(Form()->DataFileName()).value(name), value);
}

void TestKindRoundTrip::Discard()
{
    if (!m_walked)
        return;
    m_walked->SkipCloseQuery = true;
    m_walked->close();
    FlushDeletes();
    QVERIFY(m_walked.isNull());
}

// Every control as an applicant fills it: boxes ticked first, so that what they open can be
// filled, radio buttons selected in turn, texts typed, then every third box cleared again.
void TestKindRoundTrip::FillEveryControl()
{
    const QList<QWidget *> controls = InputControls(m_walked);
    for (bool changed = true; changed;) {
        changed = false;
        for (QWidget *w : controls)
            if (auto *box = qobject_cast<QCheckBox *>(w); box && box->isEnabled() && !box->isChecked()) {
                box->setChecked(true);
                changed = true;
            }
    }
    for (QWidget *w : controls)
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && radio->isEnabled())
            radio->setChecked(true);
    for (QWidget *w : controls) {
        if (!w->isEnabled())
            continue;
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
    int boxes = 0;
    for (QWidget *w : controls)
        if (auto *box = qobject_cast<QCheckBox *>(w); box && box->isEnabled() && box->isChecked())
            if (++boxes % 3 == 0)
                box->setChecked(false);
}

// The kind's window made straight from the catalogue, every control filled, saved, opened again
// into a fresh window and printed to PDF.
void TestKindRoundTrip::newFillSaveReopenPrint()
{
    Begin();
    m_exportPdf = true;
    const TKindInfo &kind = *m_kind;
    m_walked = kind.create(m_main->ClientArea());
    QVERIFY(m_walked);
    const QString definition = TUIHelper::ApplicationDir() + QStringLiteral("sys/") + FileNameOf(m_walked->ConfigFile);
    QVERIFY2(QFileInfo::exists(definition),
             qPrintable(QStringLiteral("the definition file %1 of %2 is missing").arg(definition, kind.className)));

    m_walked->NewApplication();
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QVERIFY(m_walked);
    FillEveryControl();
    const QMap<QString, QString> filled = Snapshot(m_walked);
    QVERIFY(!filled.isEmpty());

    m_walked->SaveBackup();
    const QString code = m_walked->VerifyCodeEdit->text();
    const QString path = m_walked->DataFileName();
    QCOMPARE(QFileInfo(path).fileName(),
             m_walked->KindTag + (m_walked->ProductNameEdit ? m_walked->ProductNameEdit->text() : QString()) + U("_")
                 + code + U(".qx"));
    QCOMPARE(m_prompter->Messages, QStringList{BackupMessage(path, code)});
    QVERIFY(QFile::exists(path));
    QMap<QString, QString> expected = Snapshot(m_walked);  // the new code included
    Discard();

    m_prompter->Clear();
    m_walked = kind.create(m_main->ClientArea());
    QVERIFY(m_walked);
    m_walked->OpenApplication(path);
    QVERIFY2(m_prompter->Log.isEmpty(), qPrintable(m_prompter->Log.join(QLatin1Char('\n'))));
    QVERIFY(m_walked);
    const QMap<QString, QString> reopened = Snapshot(m_walked);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(reopened.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: \"%2\" after opening, \"%3\" when saved")
                                .arg(it.key(), reopened.value(it.key()), it.value())));
    QCOMPARE(reopened.keys(), expected.keys());

    m_prompter->Clear();
    m_walked->SaveAndPrint();
    QCOMPARE(m_prompter->Messages, QStringList{SubmissionMessage(path, code)});
    QVERIFY(!m_pages.isEmpty());
    QCOMPARE(m_pages.size(), m_templatePages);  // no attachment page
    QVERIFY(m_pages.size() >= 2);
    QVERIFY(m_copies >= 1);
    QVERIFY(QFileInfo(m_pdf).size() > 0);

    // Each control's value in the report object of its name, on exactly one page.
    QHash<QString, QList<TfrPreparedItem>> items;
    for (const TfrPreparedPage &page : std::as_const(m_pages))
        for (const TfrPreparedItem &item : page.items)
            if (item.kind == TfrPreparedItem::Text)
                items[item.objectName.toLower()] << item;
    for (QWidget *w : InputControls(m_walked)) {
        const QList<TfrPreparedItem> found = items.value(w->objectName().toLower());
        QVERIFY2(found.size() == 1,
                 qPrintable(QStringLiteral("report objects named %1: %2").arg(w->objectName()).arg(found.size())));
        // A box too small for the value prints the part of it that fits.
        const TfrPreparedItem &printed = found.first();
        const bool shown = printed.clipped ? !printed.text.isEmpty() && PrintedText(w).startsWith(printed.text)
                                           : printed.text == PrintedText(w);
        QVERIFY2(shown, qPrintable(QStringLiteral("%1 prints \"%2\", holds \"%3\"")
                                       .arg(w->objectName(), found.first().text, PrintedText(w))));
    }
    // The code on every page: VerifyCode on the first, VerifyCode1, 2, ... on the later ones.
    for (int i = 0; i < m_pages.size(); ++i) {
        const QString name = i == 0 ? U("VerifyCode") : U("VerifyCode%1").arg(i);
        bool onPage = false;
        for (const TfrPreparedItem &item : m_pages.at(i).items)
            if (item.objectName.compare(name, Qt::CaseInsensitive) == 0 && item.text == code)
                onPage = true;
        QVERIFY2(onPage, qPrintable(QStringLiteral("page %1 lacks the code in %2").arg(i + 1).arg(name)));
    }
}

QTEST_MAIN(TestKindRoundTrip)
#include "tst_kind_roundtrip.moc"
