#include "frPreview.h"

#include "Errors.h"
#include "Prompts.h"
#include "SafeFiles.h"
#include "frRender.h"
#include "frReport.h"
#include "ui_frPreview.h"

#include <algorithm>

#include <QGraphicsView>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>

TfrPreviewDialog::TfrPreviewDialog(TfrReport *report, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrPreviewDialog>()), m_report(report)
{
    ui->setupUi(this);
    if (!m_report->Title.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + m_report->Title);
    connect(ui->zoomInButton, &QToolButton::clicked, this, &TfrPreviewDialog::ZoomIn);
    connect(ui->zoomOutButton, &QToolButton::clicked, this, &TfrPreviewDialog::ZoomOut);
    connect(ui->fitWidthButton, &QToolButton::clicked, this, &TfrPreviewDialog::FitWidth);
    connect(ui->fitPageButton, &QToolButton::clicked, this, &TfrPreviewDialog::FitPage);
    connect(ui->printButton, &QPushButton::clicked, this, &TfrPreviewDialog::Print);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->previewWidget, &QPrintPreviewWidget::paintRequested, this, &TfrPreviewDialog::paintPages);
    connect(ui->previewWidget, &QPrintPreviewWidget::previewChanged, this, &TfrPreviewDialog::showZoom);
    connect(ui->clippedList, &QListWidget::currentRowChanged, this, &TfrPreviewDialog::ShowClipped);
    listClipped();
    SetUpKeyboard();
    ui->previewWidget->setViewMode(QPrintPreviewWidget::SinglePageView);
    // A whole page at a glance, in a window as large as the screen allows.
    ui->previewWidget->fitInView();
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

TfrPreviewDialog::~TfrPreviewDialog() = default;

void TfrPreviewDialog::SetUpPrinter(QPrinter &printer, const TfrReport &report)
{
    if (!report.PrinterName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(report.PrinterName))
        printer.setPrinterName(report.PrinterName);
    printer.setFullPage(true);
    printer.setCopyCount(qMax(1, report.DefaultCopies));
    printer.setCollateCopies(true);
    const QString docName = report.DocName.isEmpty() ? report.Title : report.DocName;
    printer.setDocName(docName.isEmpty() ? QStringLiteral("电子申报") : docName);
}

// The preview opens with the keyboard's focus on the pages: PgDn and PgUp turn them, Home and End
// go to the first and the last; Ctrl++ and Ctrl+- zoom wherever the focus is; Esc closes.
void TfrPreviewDialog::SetUpKeyboard()
{
    QPrintPreviewWidget *pages = ui->previewWidget;
    pages->setAccessibleName(QStringLiteral("预览页面"));
    if (auto *view = pages->findChild<QGraphicsView *>()) {
        view->setAccessibleName(pages->accessibleName());
        view->setFocusPolicy(Qt::StrongFocus);
        pages->setFocusProxy(view);
    }
    pages->setFocusPolicy(Qt::StrongFocus);
    ui->clippedList->setAccessibleName(QStringLiteral("打印不完整的内容"));
    ui->zoomLabel->setAccessibleName(QStringLiteral("显示比例"));
    ui->zoomOutButton->setAccessibleName(ui->zoomOutButton->toolTip());
    ui->zoomInButton->setAccessibleName(ui->zoomInButton->toolTip());
    ui->fitWidthButton->setAccessibleName(ui->fitWidthButton->toolTip());
    ui->fitPageButton->setAccessibleName(ui->fitPageButton->toolTip());

    const auto onPages = [this, pages](const QKeySequence &keys, std::function<int()> target) {
        auto *shortcut = new QShortcut(keys, pages, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [pages, target] { pages->setCurrentPage(std::clamp(target(), 1, std::max(1, pages->pageCount()))); });
    };
    onPages(QKeySequence(Qt::Key_PageDown), [pages] { return pages->currentPage() + 1; });
    onPages(QKeySequence(Qt::Key_PageUp), [pages] { return pages->currentPage() - 1; });
    onPages(QKeySequence(Qt::Key_Home), [] { return 1; });
    onPages(QKeySequence(Qt::Key_End), [pages] { return pages->pageCount(); });
    auto *zoomIn = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), this);
    connect(zoomIn, &QShortcut::activated, this, &TfrPreviewDialog::ZoomIn);
    // The key of 缩小 as a shortcut of the window, where it works whatever holds the focus.
    const QKeySequence zoomOutKeys = ui->zoomOutButton->shortcut();
    ui->zoomOutButton->setShortcut(QKeySequence());
    auto *zoomOut = new QShortcut(zoomOutKeys, this);
    connect(zoomOut, &QShortcut::activated, this, &TfrPreviewDialog::ZoomOut);
    pages->setFocus();
}

void TfrPreviewDialog::ZoomIn()
{
    ui->previewWidget->zoomIn(1.25);
}

void TfrPreviewDialog::ZoomOut()
{
    ui->previewWidget->zoomOut(1.25);
}

void TfrPreviewDialog::FitWidth()
{
    ui->previewWidget->fitToWidth();
}

void TfrPreviewDialog::FitPage()
{
    ui->previewWidget->fitInView();
}

void TfrPreviewDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, *m_report);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The range the dialog offers is the pages there are.
    const int pages = std::max(1, int(m_report->PreparedPages().size()));
    dialog.setMinMax(1, pages);
    printer.setFromTo(1, pages);
    printer.setPrintRange(QPrinter::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printed to a PDF file: the same export as shenbao-pdf's, so the file's text stays
    // searchable as the characters printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        try {
            // Never over a data file or anything else that is not a PDF.
            CheckPdfOutputPath(QString(), printer.outputFileName());
            m_report->ExportPdf(printer.outputFileName(), printer);
        } catch (...) {
            Prompt::Message(CurrentExceptionText());
        }
        return;
    }
    m_report->PrintPreparedReport(static_cast<QPrinter *>(&printer));
}

void TfrPreviewDialog::paintPages(QPrinter *printer)
{
    if (m_marked < 0 || m_marked >= m_clipped.size()) {
        // The preview shows every page once, whatever the last print asked for.
        m_report->PrintPreparedReport(static_cast<QPagedPaintDevice *>(printer));
        return;
    }
    // The marked box is drawn on the preview only, never on paper.
    const QList<TfrPreparedPage> &pages = m_report->PreparedPages();
    const TfrClippedText &marked = m_clipped.at(m_marked);
    const TfrPreparedPage *page = marked.page < pages.size() ? &pages.at(marked.page) : nullptr;
    frPrint(pages, printer, [page, rect = marked.rect](QPainter &painter, const TfrPreparedPage &current) {
        if (&current != page)
            return;
        QPen pen(QColor(220, 0, 0));
        pen.setWidthF(1.5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(-2, -2, 2, 2));
    });
}

// The bar above the pages lists each field whose text the paper cannot hold whole, by the name
// the user knows it under and its page; it stays hidden when everything prints whole.
void TfrPreviewDialog::listClipped()
{
    m_clipped = m_report->ClippedTexts();
    ui->clippedList->clear();
    for (const TfrClippedText &c : std::as_const(m_clipped)) {
        auto *item = new QListWidgetItem(frClippedReport(c, 40), ui->clippedList);
        item->setToolTip(
            QStringLiteral("打印出：%1\n未打印出：%2").arg(frExcerpt(c.printed, 200), frExcerpt(c.lost, 200)));
    }
    // As many rows as there are entries, up to four; more scroll.
    const int rows = std::clamp(int(m_clipped.size()), 1, 4);
    const int row = std::max(ui->clippedList->sizeHintForRow(0), ui->clippedList->fontMetrics().height() + 2);
    ui->clippedList->setFixedHeight(rows * row + 2 * ui->clippedList->frameWidth() + 2);
    ui->clippedBar->setVisible(!m_clipped.isEmpty());
}

void TfrPreviewDialog::ShowClipped(int row)
{
    m_marked = row >= 0 && row < m_clipped.size() ? row : -1;
    ui->previewWidget->updatePreview();
    if (m_marked >= 0)
        ui->previewWidget->setCurrentPage(m_clipped.at(m_marked).page + 1);
}

void TfrPreviewDialog::showZoom()
{
    ui->zoomLabel->setText(QStringLiteral("%1%").arg(qRound(ui->previewWidget->zoomFactor() * 100)));
}
