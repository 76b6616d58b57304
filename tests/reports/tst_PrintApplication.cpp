// Print preparation of a form window: the report filled from the form, the data check code on
// every later page, the fixed objects, the print hook and its attachment page, then the preview.
#include "ConfigedBase.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "YPZCSQ.h"
#include "frReport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Three template pages: an unnamed first page, Page1 and Page2. The code objects are spelled
// verifycode, verifycode1 and VERIFYCODE2, and edit1 and EDIT2 differ in case too, so filling and
// code writing must match names without regard to case. VerifyCode3 is a line object carrying a
// code-like name; the test checks it still prints as a line.
const char *kTemplate = "page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                        "memo name=verifycode rect=634,983,96,18 text=\"\"\n"
                        "memo name=edit1 rect=100,100,400,80 text=\"edit1\"\n"
                        "memo name=EDIT2 rect=100,200,400,20 text=\"edit2\"\n"
                        "memo name=edit3 rect=100,300,400,20 text=\"edit3\"\n"
                        "page name=\"Page1\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                        "memo name=verifycode1 rect=634,979,96,18 text=\"\"\n"
                        "memo name=SCPMC rect=100,100,400,20 text=\"x\"\n"
                        "memo name=ssqdw rect=100,130,400,20 text=\"x\"\n"
                        "memo name=slcdw rect=100,160,400,20 text=\"x\"\n"
                        "memo name=sedtguige rect=100,190,400,20 text=\"x\"\n"
                        "memo name=sedtsqmc rect=100,220,400,20 text=\"x\"\n"
                        "page name=\"Page2\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                        "memo name=VERIFYCODE2 rect=634,979,96,18 text=\"\"\n"
                        "line name=VerifyCode3 rect=10,10,100,0\n";

// A form window of the tests' own: a code edit, a memo and edits, its report built from the
// template above, and a print hook that the test sets.
class TPrintForm : public TEABaseForm {
public:
    // Builds the form from plain widgets and then loads the document. The report and the four
    // control references are all set before LoadDocument runs. The widget names VerifyCode, Edit1
    // and Edit2 differ only in case from the template's objects.
    TPrintForm()
    {
        auto *client = new QWidget;
        auto *layout = new QVBoxLayout(client);
        code = new QLineEdit(client);
        code->setObjectName(QStringLiteral("VerifyCode"));
        memo = new QPlainTextEdit(client);
        memo->setObjectName(QStringLiteral("Edit1"));
        name = new QLineEdit(client);
        name->setObjectName(QStringLiteral("Edit2"));
        product = new QLineEdit(client);
        applicant = new QLineEdit(client);
        unit = new QLineEdit(client);
        for (QWidget *w :
             {static_cast<QWidget *>(code), static_cast<QWidget *>(memo), static_cast<QWidget *>(name),
              static_cast<QWidget *>(product), static_cast<QWidget *>(applicant), static_cast<QWidget *>(unit)})
            layout->addWidget(w);
        setWidget(client);
        // The report is parented to the form, so it is deleted along with the form.
        Report = new TfrReport(this);
        Report->LoadFromText(QString::fromUtf8(kTemplate));
        // Only these four references are set. The Page1 objects sedtguige and sedtsqmc have no
        // reference, and the test expects them to print as empty text.
        VerifyCodeEdit = code;
        ProductNameEdit = product;
        ApplicantEdit = applicant;
        ClinicalUnitEdit = unit;
        ConfigType = QStringLiteral("打印测试");
        LoadDocument(QStringLiteral(SHENBAO_TEST_DATA "/data/printform.xml"));
    }
    // Public, so tests can type into the widgets directly before printing.
    QLineEdit *code, *name, *product, *applicant, *unit;
    QPlainTextEdit *memo;
};

// Holds what the preview hook last received. pages is a copy of the prepared pages, and previews
// counts how many times the hook ran.
struct Printed {
    QList<TfrPreparedPage> pages;
    int previews = 0;
    // Linear search with a case-insensitive name comparison, returning the first match. Returns
    // nullptr for a page index out of range or for no match, so a missing page fails a comparison
    // instead of crashing.
    const TfrPreparedItem *item(const QString &objectName, int page) const
    {
        if (page < 0 || page >= pages.size())
            return nullptr;
        for (const TfrPreparedItem &it : pages.at(page).items)
            if (it.objectName.compare(objectName, Qt::CaseInsensitive) == 0)
                return &it;
        return nullptr;
    }
    QString text(const QString &objectName, int page) const
    {
        const TfrPreparedItem *it = item(objectName, page);
        return it ? it->text : QStringLiteral("<none>");
    }
    QStringList pageNames() const
    {
        QStringList names;
        for (const TfrPreparedPage &p : pages)
            names.append(p.templatePageName);
        return names;
    }
};

// Reads the report's template pages, not the prepared ones. This shows whether printing added or
// replaced the attachment page in the report itself.
QStringList templatePageNames(const TfrReport *report)
{
    QStringList names;
    for (int i = 0; i < report->Pages().Count(); ++i)
        names.append(report->Pages()[i]->Name);
    return names;
}
}  // namespace

class TestPrintApplication : public QObject {
    Q_OBJECT

    Printed printed;

private Q_SLOTS:
    // Each test starts with an empty snapshot and a fresh hook. The hook copies the prepared pages
    // at preview time, because the report may change on the next print.
    void init()
    {
        printed = Printed();
        TfrReport::SetPreviewHook([this](TfrReport &report) {
            ++printed.previews;
            printed.pages = report.PreparedPages();
        });
    }
    // Removes the hook so no later test writes into this object. It also checks that no dialog was
    // left open by a print.
    void cleanup()
    {
        TfrReport::SetPreviewHook({});
        QVERIFY(!QApplication::activeModalWidget());
    }

    void fillsAndWritesFixedObjects()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        QVERIFY(form.Helper);
        form.code->setText(QStringLiteral("9F8E7D6C"));
        form.memo->setPlainText(QStringLiteral("第一行\n第二行"));
        form.product->setText(QStringLiteral("当归"));
        form.applicant->setText(QStringLiteral("上海中药饮片有限公司"));
        form.unit->setText(QStringLiteral("某医院"));
        form.PrintApplication();

        // One PrintApplication call gives exactly one preview.
        QCOMPARE(printed.previews, 1);
        QCOMPARE(printed.pageNames(), (QStringList{"", "Page1", "Page2"}));
        // Page 1's code object prints what the document gives it; later pages print the code
        // shown in the form, whatever the letter case of their object names.
        QCOMPARE(printed.text("VerifyCode", 0), QStringLiteral("1A2B3C4D"));
        QCOMPARE(printed.text("VerifyCode1", 1), QStringLiteral("9F8E7D6C"));
        QCOMPARE(printed.text("VerifyCode2", 2), QStringLiteral("9F8E7D6C"));
        QCOMPARE(printed.item("VerifyCode3", 2)->kind, TfrPreparedItem::Line);
        QCOMPARE(printed.text("scpmc", 1), QStringLiteral("当归"));
        QCOMPARE(printed.text("ssqdw", 1), QStringLiteral("上海中药饮片有限公司"));
        QCOMPARE(printed.text("slcdw", 1), QStringLiteral("某医院"));
        // Unset control references print as empty text.
        QCOMPARE(printed.text("sedtguige", 1), QString());
        QCOMPARE(printed.text("sedtsqmc", 1), QString());
        // The memo's own text with its line break; brackets print literally.
        QCOMPARE(printed.item("edit1", 0)->lines, (QStringList{"第一行", "第二行"}));
        QCOMPARE(printed.text("edit2", 0), QStringLiteral("[批件] 名称"));
        QCOMPARE(printed.item("edit2", 0)->lines, QStringList{QStringLiteral("[批件] 名称")});
        // An object no entry names prints its placeholder.
        QCOMPARE(printed.text("edit3", 0), QStringLiteral("edit3"));
        // The document names Edit999, which no template page has. The missing object is reported
        // through the prompter, and printing continues.
        QCOMPARE(prompter.Messages, QStringList{QStringLiteral("报表控件未找到！ Edit999")});
        QVERIFY(prompter.Unexpected.isEmpty());
    }

    // Two prints give two identical messages. The missing object is therefore reported again on
    // each print, not remembered from the first.
    void missingObjectReportedOncePerPrint()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        form.PrintApplication();
        form.PrintApplication();
        QCOMPARE(printed.previews, 2);
        QCOMPARE(prompter.Messages, QStringList(2, QStringLiteral("报表控件未找到！ Edit999")));
    }

    void hookArguments()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        QObject *sender = nullptr;
        TfrReport *received = nullptr;
        QString onEntry = QStringLiteral("not called");
        QString codeSeen;
        // The hook receives the sender, the report as a reference to a pointer, and the attachment
        // text by reference. The captures record what it saw on entry.
        form.OnBeforePrintDoc = [&](QObject *s, TfrReport *&report, QString &attach) {
            sender = s;
            received = report;
            onEntry = attach;
            // The hook runs after filling and after the fixed objects.
            codeSeen = static_cast<TfrMemoView *>(report->FindObject(QStringLiteral("VerifyCode1")))->Text();
        };
        form.code->setText(QStringLiteral("0000ABCD"));
        form.PrintApplication();
        QCOMPARE(sender, &form);
        QCOMPARE(received, form.Report);
        // The attachment text reaches the hook empty.
        QCOMPARE(onEntry, QString());
        QCOMPARE(codeSeen, QStringLiteral("0000ABCD"));
        // No attachment text, no attachment page.
        QCOMPARE(templatePageNames(form.Report), (QStringList{"", "Page1", "Page2"}));
        QCOMPARE(printed.pages.size(), 3);
    }

    void attachmentPageOnceAndReplaced()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        // Text the hook hands back as the attachment. It must appear, unchanged, on an added page
        // named "newadd".
        QString next = QStringLiteral("附页：\r\n\r\n15.处方内辅料(含处方量)：\r\n\r\n第一次\r\n\r\n");
        form.OnBeforePrintDoc = [&](QObject *, TfrReport *&, QString &attach) { attach = next; };
        form.PrintApplication();
        QCOMPARE(templatePageNames(form.Report), (QStringList{"", "Page1", "Page2", "newadd"}));
        QCOMPARE(printed.pageNames(), (QStringList{"", "Page1", "Page2", "newadd"}));

        // Index 3 is the added page. Its margins equal those of every template page, 90, 79, 54
        // and 54.
        const TfrPage *page = form.Report->Pages()[3];
        QCOMPARE(QList<int>({page->MarginLeft, page->MarginTop, page->MarginRight, page->MarginBottom}),
                 QList<int>({90, 79, 54, 54}));
        QVERIFY(page->Portrait);
        QCOMPARE(page->Count(), 2);
        auto *band = dynamic_cast<TfrBandView *>(page->Object(0));
        auto *memo = dynamic_cast<TfrMemoView *>(page->Object(1));
        QVERIFY(band && memo);
        // The band sits at the left and top margins, 90 and 79, with zero width and a height of
        // 100. The memo starts one unit inside, at 91 and 80.
        QCOMPARE(QRectF(band->x, band->y, band->dx, band->dy), QRectF(90, 79, 0, 100));
        QCOMPARE(band->BandType, btMasterData);
        QCOMPARE(band->DataSet, QStringLiteral("1"));
        QVERIFY(band->Breaked && band->Stretched);
        QCOMPARE(QRectF(memo->x, memo->y, memo->dx, memo->dy), QRectF(91, 80, 60, 90));
        // With baWidth the memo takes the band's width, not its own dx of 60. That is why its
        // printed rectangle is wider than 600 from a left edge of 90.
        QCOMPARE(memo->BandAlign, baWidth);
        QCOMPARE(memo->Alignment, 0);
        QVERIFY(memo->TextOnly && memo->Stretched);
        QCOMPARE(memo->FontSize, 9.0);
        QCOMPARE(memo->FontName, QStringLiteral("Arial"));
        QCOMPARE(memo->Text(), next);

        // On the last prepared page, the first item is the attachment memo.
        const TfrPreparedItem &attached = printed.pages.last().items.first();
        QCOMPARE(attached.text, next);
        QCOMPARE(attached.rect.left(), 90.0);
        QVERIFY(attached.rect.width() > 600);

        // A second print with new text keeps four template pages and four prepared pages. The
        // existing "newadd" page is replaced, not appended again.
        next = QStringLiteral("附页：\r\n\r\n第二次");
        form.PrintApplication();
        QCOMPARE(templatePageNames(form.Report), (QStringList{"", "Page1", "Page2", "newadd"}));
        QCOMPARE(printed.pages.size(), 4);
        QCOMPARE(printed.pages.last().items.first().text, next);
    }

    void attachmentPageNameExact()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        form.OnBeforePrintDoc = [&](QObject *, TfrReport *&, QString &attach) { attach = QStringLiteral("附页"); };
        form.PrintApplication();
        // Renaming the page to "NewAdd" makes the next print add a fresh "newadd" page. This gives
        // five template pages and five prepared pages.
        form.Report->Pages()[3]->Name = QStringLiteral("NewAdd");
        form.PrintApplication();
        // Only a page named exactly "newadd" is replaced.
        QCOMPARE(templatePageNames(form.Report), (QStringList{"", "Page1", "Page2", "NewAdd", "newadd"}));
        QCOMPARE(printed.pages.size(), 5);
    }

    // The 150 lines cannot fit on one page, so the attachment continues onto further pages.
    void longAttachmentContinues()
    {
        TScriptedPrompter prompter;
        TPrintForm form;
        QStringList lines;
        for (int i = 0; i < 150; ++i)
            lines.append(QStringLiteral("第%1行").arg(i + 1));
        form.OnBeforePrintDoc
            = [&](QObject *, TfrReport *&, QString &attach) { attach = lines.join(QStringLiteral("\r\n")); };
        form.PrintApplication();
        QVERIFY(printed.pages.size() > 4);
        QStringList printedLines;
        // Every prepared page from index 3 onward comes from the "newadd" template. Joining their
        // first items' lines must give back all 150 lines in order, with none lost or repeated at
        // a page break.
        for (int i = 3; i < printed.pages.size(); ++i) {
            QCOMPARE(printed.pages[i].templatePageName, QStringLiteral("newadd"));
            printedLines += printed.pages[i].items.first().lines;
        }
        QCOMPARE(printedLines, lines);
    }

    // A real form kind with a filled document, showing that its template and filling agree end to
    // end.
    void importHerbalForm()
    {
        TScriptedPrompter prompter;
        auto *form = new TFrmYPZCSQ;
        form->LoadDocument(QStringLiteral(SHENBAO_TEST_DATA "/data/YPZCSQ_filled.qx"));
        QVERIFY(form->Helper);
        QCOMPARE(form->Report->DefaultCopies, 2);
        form->PrintApplication();
        // No prompter message means every object the document names exists in this kind's
        // template.
        QVERIFY2(prompter.Messages.isEmpty(), qPrintable(prompter.Messages.join(QLatin1Char('\n'))));
        QCOMPARE(printed.pageNames(), (QStringList{"", "Page1"}));
        // The same data check code on both pages.
        QCOMPARE(printed.text("VerifyCode", 0), QStringLiteral("1A2B3C4D"));
        QCOMPARE(printed.text("VerifyCode1", 1), QStringLiteral("1A2B3C4D"));
        QCOMPARE(printed.text("edit101", 0), QStringLiteral("当归"));
        QCOMPARE(printed.text("edit106", 0), QStringLiteral("[2026]进字第0042号"));
        QCOMPARE(printed.text("edit114", 0), QStringLiteral("2026/3/5"));
        QCOMPARE(printed.text("edit118", 0), QString());
        QCOMPARE(printed.text("VerifyCryptCode", 0), QString());
        // An empty crypt code still prints as an item, at the expected top of 1028.
        QCOMPARE(printed.item("VerifyCryptCode", 0)->rect.top(), 1028.0);
        // Attached documents 1, 3 and 7 ticked.
        const QStringList marks{"■", "□", "■", "□", "□", "□", "■"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(printed.text(QStringLiteral("edit20%1").arg(i + 1), 0), marks.at(i));
        // The one-time approval box prints its mark at the paper's left edge.
        QCOMPARE(printed.text("edit208", 0), QStringLiteral("■"));
        // The mark prints at left 0.0, so it lies outside the left margin.
        QCOMPARE(printed.item("edit208", 0)->rect.left(), 0.0);
        // The kind adds no attachment page.
        QCOMPARE(templatePageNames(form->Report), (QStringList{"", "Page1"}));
        // Nothing printed is clipped.
        for (const TfrPreparedPage &page : printed.pages)
            for (const TfrPreparedItem &it : page.items)
                QVERIFY2(!it.clipped, qPrintable(it.objectName));
        // SkipCloseQuery is set before the form is deleted directly, as the later kind test also
        // does.
        form->SkipCloseQuery = true;
        delete form;
    }

    // Each row gives a kind's class name, its report's DefaultCopies and its number of template
    // pages.
    void everyKindPrintsItsTemplate_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("TFrmYPZCSQ") << "TFrmYPZCSQ" << 2 << 2;
        QTest::newRow("TFrmYPBCSQ") << "TFrmYPBCSQ" << 2 << 2;
        QTest::newRow("TFrmYPZCSQ_JK") << "TFrmYPZCSQ_JK" << 2 << 4;
        QTest::newRow("TFrmYPBCSQ_JK") << "TFrmYPBCSQ_JK" << 1 << 2;
        QTest::newRow("TFrmYPZZCSQ") << "TFrmYPZZCSQ" << 1 << 2;
        QTest::newRow("TFrmYPBCSQ_N") << "TFrmYPBCSQ_N" << 2 << 2;
    }
    void everyKindPrintsItsTemplate()
    {
        QFETCH(QString, className);
        QFETCH(int, copies);
        QFETCH(int, pages);
        // Finds the kind by class name; if two kinds share the name, the last one wins. If nothing
        // matches, kind stays null and the QVERIFY below fails.
        const TKindInfo *kind = nullptr;
        for (const TKindInfo &k : AllKinds())
            if (k.className == className)
                kind = &k;
        QVERIFY(kind);
        // Created without a parent, so the test deletes it itself.
        TEABaseForm *form = kind->create(nullptr);
        QVERIFY(form->Report);
        QCOMPARE(form->Report->objectName(), QStringLiteral("frReport1"));
        QCOMPARE(form->Report->DefaultCopies, copies);
        QCOMPARE(form->Report->Pages().Count(), pages);
        // Every kind's print hook leaves the attachment text empty, even for long names.
        for (QLineEdit *edit : form->findChildren<QLineEdit *>())
            edit->setText(QString(60, QChar(0x540D)));
        QVERIFY(form->OnBeforePrintDoc);
        TScriptedPrompter prompter;
        QString attach;
        TfrReport *report = form->Report;
        // Calls the hook directly, with no preview. The pointer is passed by reference, so the
        // check that follows shows the hook left the report in place.
        form->OnBeforePrintDoc(form, report, attach);
        QCOMPARE(attach, QString());
        QCOMPARE(report, form->Report);
        QVERIFY(prompter.Messages.isEmpty());
        form->SkipCloseQuery = true;
        delete form;
    }
};

// QTEST_MAIN creates a full application, which these tests need because they build widgets and
// check for modal dialogs.
QTEST_MAIN(TestPrintApplication)
#include "tst_PrintApplication.moc"
