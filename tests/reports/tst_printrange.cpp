// Printing as the print dialog asks: the pages of its range, its copies collated or not, and a
// print job named by the form's kind and code.
#include "KindFixture.h"
#include "ScriptedPrompter.h"
#include "frPreview.h"
#include "frReport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "WhenModal.h"

#include <functional>

using namespace kindfixture;

namespace {
// The text of each page of a PDF file, in order; empty when pdftotext is missing.
QStringList PageTexts(const QString &pdf)
{
    // An empty path means pdftotext is not on the search path; the empty list returned then makes
    // the caller skip its test.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    // The "-" output argument sends the text to standard output, and "-enc UTF-8" matches the
    // fromUtf8 decoding below.
    p.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    // pdftotext ends each page with a form feed, so splitting at it leaves an empty piece after
    // the last page, which the next step drops.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0C));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Prints the report's prepared pages on a printer writing a PDF file, set as the print dialog
// leaves it; the pages' texts.
QStringList PrintThroughPrinter(TfrReport &report, const QString &path, int from, int to, int copies, bool collate)
{
    // The report's own printer setup comes first; the output, range, copies and collation set
    // after it take its place, as the print dialog would leave them.
    QPrinter printer(QPrinter::HighResolution);
    TfrPreviewDialog::SetUpPrinter(printer, report);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A from of 0, as the "all" rows pass, leaves the range as SetUpPrinter left it.
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    // Only prepared pages are printed, so PrepareReport must have run before this call.
    report.PrintPreparedReport(&printer);
    return PageTexts(path);
}
}  // namespace

// The temporary directory is shared by every test function; each one writes files under its own
// names.
class TestPrintRange : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    // Clearing the hook before each test keeps a hook left by jobName from standing in for the
    // preview.
    void init() { TfrReport::SetPreviewHook({}); }

    // The pages printed, by their number, for the dialog's range, copies and collation.
    void printerSettings_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("all once") << 0 << 0 << 1 << true << QList<int>{1, 2};
        QTest::newRow("page 2 only") << 2 << 2 << 1 << true << QList<int>{2};
        QTest::newRow("page 2, two copies") << 2 << 2 << 2 << true << QList<int>{2, 2};
        QTest::newRow("page 1 to 1, two copies uncollated") << 1 << 1 << 2 << false << QList<int>{1, 1};
        QTest::newRow("all, two copies collated") << 0 << 0 << 2 << true << QList<int>{1, 2, 1, 2};
        // Uncollated repeats each page before the next one: {1, 1, 2, 2}, against {1, 2, 1, 2}
        // when collated.
        QTest::newRow("all, two copies uncollated") << 0 << 0 << 2 << false << QList<int>{1, 1, 2, 2};
        QTest::newRow("1 to 2, three copies collated") << 1 << 2 << 3 << true << QList<int>{1, 2, 1, 2, 1, 2};
    }
    void printerSettings()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, printed);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        report.PrepareReport();
        QCOMPARE(report.PreparedPages().size(), 2);
        // A reference print of all pages, once, gives each page's text, against which the ranged
        // print is matched.
        const QStringList pages = PrintThroughPrinter(report, dir.filePath(QStringLiteral("all.pdf")), 0, 0, 1, true);
        if (pages.isEmpty())
            QSKIP("pdftotext is not installed");
        QCOMPARE(pages.size(), 2);
        // The check of order means something only if the two pages read differently.
        QVERIFY(pages.at(0) != pages.at(1));
        const QStringList got
            = PrintThroughPrinter(report, dir.filePath(QStringLiteral("printed.pdf")), from, to, copies, collate);
        QStringList expected;
        for (int page : printed)
            expected << pages.at(page - 1);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
    }

    // The dialog offers the pages there are, and its range "页数从 2 到 2" prints one page into
    // the file it writes.
    void dialogRange()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("real printers are installed: the dialog offers no file output");
        TfrReport report;
        report.DefaultCopies = 2;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        const QString path = dir.filePath(QStringLiteral("range.pdf"));
        int minPage = 0, maxPage = 0;
        bool fileField = false;
        // The print dialog's watcher is set up before the click, so it is already waiting when the
        // dialog opens modally inside the click.
        whenModal<TfrPreviewDialog>([&](TfrPreviewDialog *preview) {
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                minPage = dialog->minPage();
                maxPage = dialog->maxPage();
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
                    fileField = true;
                    name->setText(path);
                }
                // The printer is pointed at the PDF file directly as well as through the dialog's
                // file name field.
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(path);
                if (auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange")))
                    range->setChecked(true);
                if (auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from")))
                    from->setValue(2);
                if (auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to")))
                    to->setValue(2);
                // Accepting happens only when the file field was found; otherwise the dialog is
                // rejected and nothing is printed.
                if (fileField)
                    dialog->accept();
                else
                    dialog->reject();
                // Queued, the preview closes once control is back in its event loop after the
                // print dialog ends, and ShowReport then returns.
                QTimer::singleShot(0, preview, [preview] { preview->reject(); });
            });
            QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("printButton")), Qt::LeftButton);
        });
        report.ShowReport();
        // The dialog's page bounds are 1 and 2, the report's two pages.
        QCOMPARE(minPage, 1);
        QCOMPARE(maxPage, 2);
        if (!fileField)
            QSKIP("the print dialog offers no file output here");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "/Type /Page" followed by a newline matches page objects but not the "/Type /Pages"
        // tree, so a count of 1 means one page was written.
        QCOMPARE(int(file.readAll().count(QByteArray("/Type /Page\n"))), 1);
    }

    // The print job is called by the kind as the user knows it and the form's code.
    void jobName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("kindName");
        QTest::newRow("注册") << "TFrmYPZCSQ" << U("进口药材报验申请表");
        QTest::newRow("变更") << "TFrmYPBCSQ" << U("医疗器械变更补办申请表");
        QTest::newRow("其他") << "TFrmYPBCSQ_N" << U("各类报告申请");
    }
    void jobName()
    {
        QFETCH(QString, className);
        QFETCH(QString, kindName);
        TScriptedPrompter prompts;
        RequireKindFiles(Kind(className));
        TEABaseForm *form = Kind(className).create(nullptr);
        form->NewApplication();
        const QString code = form->VerifyCodeEdit->text();
        QVERIFY(kCodePattern.match(code).hasMatch());
        QString docName;
        // The hook receives the report as it is shown and records the job name that SetUpPrinter
        // gives a fresh printer.
        TfrReport::SetPreviewHook([&](TfrReport &shown) {
            QPrinter printer;
            TfrPreviewDialog::SetUpPrinter(printer, shown);
            docName = printer.docName();
        });
        form->PrintApplication();
        TfrReport::SetPreviewHook({});
        // For the 注册 row and a code such as 0A1B2C3D the name is "进口药材报验申请表 0A1B2C3D".
        QCOMPARE(docName, kindName + QLatin1Char(' ') + code);
        CloseAllForms();
        // Every prompt the form raised must have been one the scripted prompter expected.
        QCOMPARE(prompts.Unexpected, QStringList());
    }
};

QTEST_MAIN(TestPrintRange)
#include "tst_printrange.moc"
