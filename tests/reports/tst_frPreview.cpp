// The preview window: modal, with zoom, print and close only; its print button reaches the print
// dialog with the report's default copies, collated.
#include "FileSizeLimit.h"
#include "ScriptedPrompter.h"
#include "frPreview.h"
#include "frReport.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "WhenModal.h"

#include <functional>

namespace {
// Prints the report to a PDF file at path through the preview's print button and the print dialog,
// answering Qt's question whether to replace an existing file with Yes. False where the dialog
// offers no file output (real printers are installed, or no file field).
bool printToFile(TfrReport &report, const QString &path)
{
    // With any printer installed, the helper returns false before showing the preview.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return false;
    bool fileField = false;
    // The outer callback gets the preview and the inner one the print dialog. The inner callback
    // is set up before the print button is clicked, and that click is what opens the dialog.
    whenModal<TfrPreviewDialog>([&](TfrPreviewDialog *preview) {
        whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
            // The dialog's "filename" field decides whether the dialog is accepted and what the
            // helper returns.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
                fileField = true;
                name->setText(path);
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(path);
            // The timer is a child of the dialog and is deleted with it. Every 10 ms it looks for
            // a modal message box and clicks Yes, which answers Qt's question about replacing an
            // existing file.
            auto *replace = new QTimer(dialog);
            QObject::connect(replace, &QTimer::timeout, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                        yes->click();
            });
            replace->start(10);
            // Without a file field the dialog is rejected, so nothing is printed.
            if (fileField)
                dialog->accept();
            else
                dialog->reject();
            // The zero delay closes the preview only after the print click has returned.
            QTimer::singleShot(0, preview, [preview] { preview->reject(); });
        });
        QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("printButton")), Qt::LeftButton);
    });
    // fileField has its final value once the preview is closed and this call returns.
    report.ShowReport();
    return fileField;
}
}  // namespace

class TestFrPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clears the preview hook before each test, so a hook left by one test cannot take the place
    // of the preview in the next.
    void init() { TfrReport::SetPreviewHook({}); }

    // With a hook set, ShowReport calls it once with the prepared report instead of opening the
    // preview dialog.
    void hookReplacesPreview()
    {
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        int calls = 0;
        TfrReport::SetPreviewHook([&](TfrReport &shown) {
            ++calls;
            QCOMPARE(&shown, &report);
            QCOMPARE(shown.PreparedPages().size(), 2);
        });
        report.ShowReport();
        TfrReport::SetPreviewHook({});
        QCOMPARE(calls, 1);
        // No modal widget is left, so the preview dialog did not stay open.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The preview opens as large as the screen allows, showing a whole page.
    void opensLargeShowingAWholePage()
    {
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QRect geometry, available;
        bool maximized = false;
        QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::CustomZoom;
        QString zoomShown;
        double zoom = 0;
        QRect pageShown, viewport;
        whenModal<TfrPreviewDialog>([&](TfrPreviewDialog *preview) {
            geometry = preview->geometry();
            available = preview->screen()->availableGeometry();
            maximized = preview->isMaximized();
            auto *widget = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
            // Refreshes the preview before the zoom factor and the scene items are read.
            widget->updatePreview();
            mode = widget->zoomMode();
            zoom = widget->zoomFactor();
            zoomShown = preview->findChild<QLabel *>(QStringLiteral("zoomLabel"))->text();
            // The first page as drawn lies wholly within the view.
            if (auto *view = widget->findChild<QGraphicsView *>()) {
                QRectF first;
                const auto items = view->scene()->items();
                // Among items without a parent, the one highest in the scene is taken as the first
                // page.
                for (const QGraphicsItem *item : items)
                    if (!item->parentItem() && (first.isNull() || item->sceneBoundingRect().top() < first.top()))
                        first = item->sceneBoundingRect();
                // Mapped into viewport coordinates, so containment in the viewport rect means the
                // whole page is visible without scrolling.
                pageShown = view->mapFromScene(first).boundingRect();
                viewport = view->viewport()->rect();
            }
            preview->reject();
        });
        report.ShowReport();
        // Maximized, or sized to the screen's available area. Either way the window must be at
        // least nine tenths of that area in each direction, e.g. 1728 x 972 on a 1920 x 1080 area.
        QVERIFY(maximized || geometry == available);
        QVERIFY2(geometry.width() >= available.width() * 9 / 10 && geometry.height() >= available.height() * 9 / 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(geometry.width()).arg(geometry.height())));
        QCOMPARE(mode, QPrintPreviewWidget::FitInView);
        // The zoom label shows the factor as a rounded percent, e.g. 0.734 shows "73%".
        QCOMPARE(zoomShown, QStringLiteral("%1%").arg(qRound(zoom * 100)));
        QVERIFY2(!pageShown.isEmpty() && viewport.contains(pageShown),
                 qPrintable(QStringLiteral("page %1,%2 %3 x %4 in %5 x %6")
                                .arg(pageShown.x())
                                .arg(pageShown.y())
                                .arg(pageShown.width())
                                .arg(pageShown.height())
                                .arg(viewport.width())
                                .arg(viewport.height())));
    }

    // Above the pages, a bar names each field whose text the paper cannot hold whole, by its page
    // and label, with how many of its lines printed; selecting one shows its page. With nothing clipped the bar is not
    // there.
    void clippedFieldsBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("entries");
        // With short texts nothing is clipped, so the list is empty and the bar is hidden.
        QTest::newRow("nothing clipped") << QStringLiteral("当归") << QStringLiteral("1A2B3C4D") << QStringList();
        // Sixty copies of 药 (U+836F) followed by 当归 leave edit101 with 2 of 3 lines printed. Three
        // copies of the code leave VerifyCode1 with 1 of 3 lines printed.
        QTest::newRow("two fields on two pages")
            << QString(60, QChar(0x836F)) + QStringLiteral("当归") << QStringLiteral("1A2B3C4D 1A2B3C4D 1A2B3C4D")
            << QStringList{
                   QStringLiteral(
                       "第1页“药材中文名”（edit101）：填写内容超出栏位，只打印出2行（共3行）；未打印出：“药药"),
                   QStringLiteral(
                       "第2页“VerifyCode1”：填写内容超出栏位，只打印出1行（共3行）；未打印出：“1A2B3C4D 1A2B3C4D”")};
    }
    void clippedFieldsBar()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QStringList, entries);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit101")))->SetText(name);
        static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("VerifyCode1")))->SetText(code);
        // Only edit101 gets a label, shown with the object's name in brackets. VerifyCode1 gets an
        // empty label, and its entry names the object alone.
        report.FieldLabel = [](const QString &object) {
            return object == QLatin1String("edit101") ? QStringLiteral("药材中文名") : QString();
        };
        bool barShown = true;
        QStringList shown;
        int pageOfSecond = 0;
        whenModal<TfrPreviewDialog>([&](TfrPreviewDialog *preview) {
            auto *bar = preview->findChild<QWidget *>(QStringLiteral("clippedBar"));
            auto *list = preview->findChild<QListWidget *>(QStringLiteral("clippedList"));
            auto *widget = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
            // Read while the preview is showing; after reject the bar would not be visible in any
            // row.
            barShown = bar->isVisible();
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            if (list->count() == 2) {
                widget->updatePreview();
                // Clicks the centre of the second entry, which must bring the preview to page 2.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
                pageOfSecond = widget->currentPage();
            }
            preview->reject();
        });
        report.ShowReport();
        QCOMPARE(barShown, !entries.isEmpty());
        QCOMPARE(shown.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(entries.at(i)), qPrintable(shown.at(i)));
        if (!entries.isEmpty())
            QVERIFY(shown.first().endsWith(QStringLiteral("药当归”")));
        if (!entries.isEmpty())
            QCOMPARE(pageOfSecond, 2);
    }

    void previewPrintsWithDefaultCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("two copies") << 2;
        QTest::newRow("one copy") << 1;
    }
    void previewPrintsWithDefaultCopies()
    {
        QFETCH(int, copies);
        TfrReport report;
        // Set before loading, yet the copies must still reach the print dialog, so LoadFromFile
        // must keep the value.
        report.DefaultCopies = copies;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));

        QStringList buttons;
        bool modal = false;
        int pages = 0;
        double zoomBefore = 0, zoomAfter = 0;
        int dialogCopies = -1, spinCopies = -1;
        bool collate = false;
        QString dialogName;
        whenModal<TfrPreviewDialog>([&](TfrPreviewDialog *preview) {
            modal = preview->isModal();
            // Buttons named with the "qt_" prefix are skipped. Only the remaining visible buttons
            // count, and they must be exactly the six listed below.
            for (QAbstractButton *b : preview->findChildren<QAbstractButton *>())
                if (!b->objectName().startsWith(QLatin1String("qt_")) && b->isVisible())
                    buttons.append(b->objectName());
            buttons.sort();
            auto *widget = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
            QVERIFY(widget);
            widget->updatePreview();
            pages = widget->pageCount();
            zoomBefore = widget->zoomFactor();
            // A single zoom-in click must raise the factor read just after updatePreview.
            QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("zoomInButton")), Qt::LeftButton);
            zoomAfter = widget->zoomFactor();
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                dialogName = dialog->objectName();
                dialogCopies = dialog->printer()->copyCount();
                collate = dialog->printer()->collateCopies();
                if (auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("copies")))
                    spinCopies = spin->value();
                dialog->reject();
                // Delayed to run after the print dialog's rejection has returned. Closing the
                // preview then ends ShowReport.
                QTimer::singleShot(0, preview, [preview] {
                    QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("closeButton")),
                                      Qt::LeftButton);
                });
            });
            QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("printButton")), Qt::LeftButton);
        });
        report.ShowReport();  // returns once the preview is closed

        QVERIFY(modal);
        QCOMPARE(buttons, (QStringList{"closeButton", "fitPageButton", "fitWidthButton", "printButton", "zoomInButton",
                                       "zoomOutButton"}));
        QCOMPARE(pages, 2);
        QVERIFY(zoomAfter > zoomBefore);
        QCOMPARE(dialogName, QStringLiteral("printDialog"));
        QCOMPARE(dialogCopies, copies);
        QVERIFY(collate);
        // The dialog's own copies box shows them too.
        QCOMPARE(spinCopies, copies);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void printToPdfFile()
    {
        TfrReport report;
        report.DefaultCopies = 2;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        if (!printToFile(report, path))
            QSKIP("the print dialog offers no file output here");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // Exactly two page objects; count returns qsizetype, hence the cast for QCOMPARE.
        QCOMPARE(int(pdf.count(QByteArray("/Type /Page\n"))), 2);
        // The file was finished like an exported PDF: tagged subsets.
        QVERIFY(pdf.contains("/BaseFont /"));
        // Every font name must carry a subset tag before the face name, so none starts with
        // "/Noto".
        QVERIFY(!pdf.contains("/BaseFont /Noto"));
    }

    // Printing to a file never writes over a data file or anything else that is not a PDF, even
    // when the user confirmed Qt's question whether to replace it; nor makes a PDF under a data
    // file's name. The refusal is shown, and the file is as it was.
    void printToFileNeverOverADataFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("existing");  // empty: no file there
        QTest::addColumn<QString>("refusal");
        // An existing .qx data file holding XML must be refused as a file that exists and is not a
        // PDF.
        QTest::newRow("data file") << "注册_1A2B3C4D.qx" << QByteArray("<?xml version=\"1.0\"?><a/>")
                                   << QStringLiteral("已经存在，而且不是PDF文件，不予覆盖。");
        QTest::newRow("other file") << "notes.txt" << QByteArray("notes")
                                    << QStringLiteral("已经存在，而且不是PDF文件，不予覆盖。");
        // No file exists here, yet a name ending in .qx is still refused, and no file may exist
        // afterwards.
        QTest::newRow("new .qx name") << "new.qx" << QByteArray() << QStringLiteral("的名字以.qx结尾");
    }
    void printToFileNeverOverADataFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, existing);
        QFETCH(QString, refusal);
        TScriptedPrompter prompter;
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // An empty existing value creates no file beforehand.
        if (!existing.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(existing);
        }
        if (!printToFile(report, path))
            QSKIP("the print dialog offers no file output here");
        // Exactly one message must be shown, naming the reason for the refusal.
        QCOMPARE(prompter.Messages.size(), 1);
        QVERIFY2(prompter.Messages.first().contains(refusal), qPrintable(prompter.Messages.first()));
        QFile f(path);
        if (existing.isEmpty()) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), existing);
        }
    }

    // The disk fills while the PDF is written: the old PDF stays byte for byte and the reason is
    // shown; nothing else is left in the folder.
    void printToFileOnAFullDisk()
    {
        TScriptedPrompter prompter;
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        const QByteArray old("%PDF-1.4\nan earlier, good PDF");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        bool offered = false;
        {
            // The limit applies only inside this scope. It is lifted before the file is read back
            // and the folder is listed.
            TFileSizeLimit limit(8 * 1024);
            offered = printToFile(report, path);
        }
        if (!offered)
            QSKIP("the print dialog offers no file output here");
        // The message gives the path and the reason, then states on a new line (CRLF) that the old
        // file is unchanged.
        QCOMPARE(
            prompter.Messages,
            QStringList{
                QStringLiteral("无法写入文件\"%1\"：文件超出了系统允许的大小。\r\n原有的文件没有改动。").arg(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        // Hidden files are listed too, so only the original PDF may remain, with no temporary file
        // beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void printerSetUp()
    {
        TfrReport report;
        report.DefaultCopies = 2;
        // A name of a printer that is not installed.
        report.PrinterName = QStringLiteral("\\\\designer\\no such printer");
        QPrinter printer;
        const QString current = printer.printerName();
        // Copies, collation and full-page mode must be applied even though the stored printer name
        // is not used.
        TfrPreviewDialog::SetUpPrinter(printer, report);
        QCOMPARE(printer.copyCount(), 2);
        QVERIFY(printer.collateCopies());
        QVERIFY(printer.fullPage());
        // A stored printer that is not installed is ignored.
        QCOMPARE(printer.printerName(), current);
    }
};

QTEST_MAIN(TestFrPreview)
#include "tst_frPreview.moc"
