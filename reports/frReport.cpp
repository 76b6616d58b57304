// The report model: objects, pages, lookup by name and the named properties; loading, preparing,
// previewing, printing and PDF output are handed to the template reader, the renderer and the
// preview dialog.
#include "frReport.h"

#include "Errors.h"
#include "SafeFiles.h"
#include "frPdfText.h"
#include "frPreview.h"
#include "frProof.h"
#include "frRender.h"
#include "frTemplateReader.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {
// Every SetProp and Prop matches names through this, so "stretched", "Stretched" and "STRETCHED"
// select the same property.
bool isProp(const QString &name, const char *wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// A bool counts as itself. Anything that converts to a number is on when non-zero, so "0" is off
// while "2" and 0.5 are on. A value that is not a number is on whenever its text is non-empty.
bool switchOn(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (ok)
        return d != 0;
    return !value.toString().isEmpty();
}

// One function-local static is shared by every TfrReport, so a hook set once applies to all
// reports until it is replaced. It starts empty, meaning the dialog is shown.
TfrReport::PreviewHook &previewHook()
{
    static TfrReport::PreviewHook hook;
    return hook;
}
}  // namespace

TfrView::~TfrView() = default;

void TfrView::SetBounds(double left, double top, double width, double height)
{
    x = left;
    y = top;
    dx = width;
    dy = height;
}

// A text that parses as a whole number is returned as that code without any range check. Otherwise
// the text is split on commas, and each word fills one direction. For example, "centre,bottom"
// gives 2 + 16 = 18. An empty text yields one empty word, which is unknown, so ok is false.
int frAlignmentFromText(const QString &text, bool *ok)
{
    *ok = true;
    bool numeric = false;
    const int code = text.trimmed().toInt(&numeric);
    if (numeric)
        return code;
    // -1 marks a direction not yet named, so a repeated word is caught below. "top" stores 0 and
    // still counts as named.
    int horizontal = -1, vertical = -1;
    const QStringList words = text.split(QLatin1Char(','));
    for (const QString &raw : words) {
        const QString word = raw.trimmed().toLower();
        int *slot = nullptr;
        int value = 0;
        if (word == QLatin1String("left")) {
            slot = &horizontal, value = frtaLeft;
        } else if (word == QLatin1String("right")) {
            slot = &horizontal, value = frtaRight;
        } else if (word == QLatin1String("centre") || word == QLatin1String("center")) {
            slot = &horizontal, value = frtaCenter;
        } else if (word == QLatin1String("top")) {
            slot = &vertical, value = 0;
        } else if (word == QLatin1String("middle")) {
            slot = &vertical, value = frtaMiddle;
        } else if (word == QLatin1String("bottom")) {
            slot = &vertical, value = frtaDown;
        }
        if (!slot || *slot != -1) {  // an unknown word, or two of one direction
            *ok = false;
            return frtaLeft;
        }
        *slot = value;
    }
    // An unnamed direction counts as 0, that is left or top. "right" gives 1 + 0 = 1, and "middle"
    // gives 0 + 8 = 8.
    return qMax(horizontal, 0) + qMax(vertical, 0);
}

void TfrView::SetProp(const QString &name, const QVariant &value)
{
    if (isProp(name, "STRETCHED"))
        Stretched = switchOn(value);
    else if (isProp(name, "BandAlign"))
        BandAlign = TfrBandAlign(qBound(int(baNone), value.toInt(), int(baTop)));
}

QVariant TfrView::Prop(const QString &name) const
{
    if (isProp(name, "STRETCHED"))
        return Stretched;
    if (isProp(name, "BandAlign"))
        return int(BandAlign);
    return {};
}

void TfrLineView::SetProp(const QString &name, const QVariant &value)
{
    if (isProp(name, "LineWidth")) {
        const double width = value.toDouble();
        if (width > 0)
            LineWidth = width;
    } else {
        TfrView::SetProp(name, value);
    }
}

QVariant TfrLineView::Prop(const QString &name) const
{
    if (isProp(name, "LineWidth"))
        return LineWidth;
    return TfrView::Prop(name);
}

void TfrMemoView::SetText(const QString &text)
{
    // CR LF comes first in the pattern, so "a\r\nb" splits into two lines, not three with an empty
    // one between. An empty text still gives one empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    Memo = text.split(breaks);
}

QString TfrMemoView::Text() const
{
    // Joining with CR LF means SetText(Text()) gives back the same lines.
    return Memo.join(QStringLiteral("\r\n"));
}

void TfrMemoView::Add(const QString &entry)
{
    // The entry becomes a single Memo element and is not split here, even when it holds line
    // breaks.
    Memo.append(entry);
}

void TfrMemoView::SetProp(const QString &name, const QVariant &value)
{
    if (isProp(name, "TEXTONLY"))
        TextOnly = switchOn(value);
    else if (isProp(name, "Alignment")) {
        bool ok = false;
        // A text that is neither a code nor valid words leaves the previous Alignment unchanged.
        const int code = frAlignmentFromText(value.toString(), &ok);
        if (ok)
            Alignment = code;
    } else if (isProp(name, "Font.Size")) {
        const double size = value.toDouble();
        if (size > 0)
            FontSize = size;
    } else if (isProp(name, "Font.Name"))
        FontName = value.toString();
    else if (isProp(name, "Font.Bold"))
        FontBold = switchOn(value);
    else if (isProp(name, "WordWrap"))
        WordWrap = switchOn(value);
    else if (isProp(name, "Text"))
        SetText(value.toString());
    else
        TfrView::SetProp(name, value);
}

QVariant TfrMemoView::Prop(const QString &name) const
{
    if (isProp(name, "TEXTONLY"))
        return TextOnly;
    if (isProp(name, "Alignment"))
        return Alignment;
    if (isProp(name, "Font.Size"))
        return FontSize;
    if (isProp(name, "Font.Name"))
        return FontName;
    if (isProp(name, "Font.Bold"))
        return FontBold;
    if (isProp(name, "WordWrap"))
        return WordWrap;
    if (isProp(name, "Text"))
        return Text();
    return TfrView::Prop(name);
}

void TfrBandView::SetProp(const QString &name, const QVariant &value)
{
    if (isProp(name, "BREAKED"))
        Breaked = switchOn(value);
    else if (isProp(name, "BandType"))
        BandType = TfrBandType(value.toInt());
    else if (isProp(name, "DataSet"))
        DataSet = value.toString();
    else
        TfrView::SetProp(name, value);
}

QVariant TfrBandView::Prop(const QString &name) const
{
    if (isProp(name, "BREAKED"))
        return Breaked;
    if (isProp(name, "BandType"))
        return int(BandType);
    if (isProp(name, "DataSet"))
        return DataSet;
    return TfrView::Prop(name);
}

TfrView *frCreateObject(int type)
{
    // Codes other than these three, such as 1 or 3, give nullptr, which TfrPage::Add ignores.
    switch (type) {
    case gtMemo: return new TfrMemoView;
    case gtBand: return new TfrBandView;
    case gtLine: return new TfrLineView;
    default: return nullptr;
    }
}

void TfrPage::SetMargins(int left, int top, int right, int bottom)
{
    MarginLeft = left;
    MarginTop = top;
    MarginRight = right;
    MarginBottom = bottom;
}

std::unique_ptr<TfrPage> TfrPage::Clone() const
{
    auto page = std::make_unique<TfrPage>();
    page->Name = Name;
    page->PaperSize = PaperSize;
    page->PaperWidth = PaperWidth;
    page->PaperHeight = PaperHeight;
    page->Portrait = Portrait;
    page->SetMargins(MarginLeft, MarginTop, MarginRight, MarginBottom);
    // Each object is copied through its virtual Clone, so the copy keeps its subclass and shares
    // nothing with this page.
    for (const auto &object : m_objects)
        page->m_objects.push_back(object->Clone());
    return page;
}

void TfrPage::Add(TfrView *object)
{
    // A null object is skipped. Otherwise the page owns the object from here on and deletes it
    // with itself.
    if (object)
        m_objects.emplace_back(object);
}

void TfrPages::Delete(int index)
{
    // An out-of-range index does nothing.
    if (index >= 0 && index < Count())
        m_pages.erase(m_pages.begin() + index);
}

TfrPage *TfrPages::Add()
{
    auto page = std::make_unique<TfrPage>();
    // The default printer's paper; A4 when there is no printer or it reports no paper.
    static const QPageSize paper = [] {
        const QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
        return size.isValid() ? size : QPageSize(QPageSize::A4);
    }();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    // Any paper other than A4 is marked 256, with its size carried by width and height. A4's 210
    // mm becomes 2100 tenths of a millimetre.
    page->PaperSize = paper.id() == QPageSize::A4 ? 9 : 256;
    page->PaperWidth = qRound(mm.width() * 10);
    page->PaperHeight = qRound(mm.height() * 10);
    page->Portrait = true;
    return Append(std::move(page));
}

TfrPage *TfrPages::Append(std::unique_ptr<TfrPage> page)
{
    m_pages.push_back(std::move(page));
    // The returned pointer stays owned by the list and is valid until the page is deleted or the
    // list cleared.
    return m_pages.back().get();
}

TfrReport::TfrReport(QObject *parent) : QObject(parent) {}
TfrReport::~TfrReport() = default;

TfrView *TfrReport::FindObject(const QString &name) const
{
    // Without this check an empty name would match the first unnamed object.
    if (name.isEmpty())
        return nullptr;
    for (int p = 0; p < m_pages.Count(); ++p) {
        const TfrPage *page = m_pages[p];
        for (int i = 0; i < page->Count(); ++i) {
            TfrView *object = page->Object(i);
            if (object->Name.compare(name, Qt::CaseInsensitive) == 0)
                return object;
        }
    }
    return nullptr;
}

void TfrReport::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("报表模板无法读取：%1").arg(path));
    const QByteArray bytes = file.readAll();
    // The bytes are read as UTF-8. Parse errors from the template reader propagate unchanged.
    LoadFromText(QString::fromUtf8(bytes));
}

void TfrReport::LoadFromText(const QString &text)
{
    // Nothing is replaced before this line, so a template that fails to parse leaves the old
    // template and prepared pages intact.
    TfrTemplate loaded = frReadTemplate(text);  // raises before anything is replaced
    m_pages.Clear();
    for (auto &page : loaded.pages)
        m_pages.Append(std::move(page));
    PrinterName = loaded.printerName;
    // The prepared pages belonged to the old template, so they are dropped; PrepareReport must run
    // again before preview, print or export.
    m_prepared.clear();
}

void TfrReport::CopyTemplateFrom(const TfrReport &other)
{
    // Copying from itself would clear its own pages before cloning them, leaving an empty
    // template.
    if (&other == this)
        return;
    m_pages.Clear();
    for (int i = 0; i < other.m_pages.Count(); ++i)
        m_pages.Append(other.m_pages[i]->Clone());
    PrinterName = other.PrinterName;
    m_prepared.clear();
}

void TfrReport::PrepareReport()
{
    // This replaces any earlier prepared pages; the template objects are only read.
    m_prepared = frPrepare(m_pages);
}

QList<TfrClippedText> TfrReport::ClippedTexts() const
{
    QList<TfrClippedText> clipped = frClippedTexts(m_prepared);
    // A label from FieldLabel replaces the default only when it is non-empty.
    if (FieldLabel)
        for (TfrClippedText &c : clipped) {
            const QString label = FieldLabel(c.objectName);
            if (!label.isEmpty())
                c.label = label;
        }
    return clipped;
}

void TfrReport::ShowPreparedReport()
{
    // The hook, when set, fully replaces the modal dialog.
    if (const PreviewHook &hook = previewHook()) {
        hook(*this);
        return;
    }
    TfrPreviewDialog dialog(this, QApplication::activeWindow());
    dialog.exec();
}

void TfrReport::ShowReport()
{
    PrepareReport();
    ShowPreparedReport();
}

void TfrReport::PrintPreparedReport(QPagedPaintDevice *device)
{
    // The result of frPrint is not reported to the caller here.
    frPrint(m_prepared, device);
}

namespace {
// The pages of the printer's range, by index: all when the dialog left it "全部".
QList<int> pagesInRange(const QPrinter &printer, int count)
{
    // Indices are 0-based while printer ranges are 1-based: the range "2-3" on five pages yields
    // {1, 2}. Range pages beyond the count are dropped.
    QList<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    for (int i = 0; i < count; ++i)
        if (all || ranges.contains(i + 1))
            pages.append(i);
    return pages;
}

QList<TfrPreparedPage> pagesAt(const QList<TfrPreparedPage> &prepared, const QList<int> &order)
{
    QList<TfrPreparedPage> pages;
    // Pages are copied in the given order, and an index may repeat to make copies.
    for (int i : order)
        pages.append(prepared.at(i));
    return pages;
}
}  // namespace

void TfrReport::PrintPreparedReport(QPrinter *printer)
{
    const QList<int> range = pagesInRange(*printer, int(m_prepared.size()));
    // A printer that makes its copies itself gets the pages once and its copy count; any other
    // is given every copy.
    const bool ownCopies = printer->outputFormat() == QPrinter::NativeFormat && printer->supportsMultipleCopies();
    // std::max keeps at least one copy when the printer reports 0 or less.
    const int copies = ownCopies ? 1 : std::max(1, printer->copyCount());
    QList<int> order;
    // With two copies of range {0, 1}, collated order is 0,1,0,1 and uncollated order is 0,0,1,1.
    if (printer->collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            order += range;
    } else {
        for (int page : range)
            for (int copy = 0; copy < copies; ++copy)
                order.append(page);
    }
    // An empty order returns before anything is painted, so no job is started.
    if (order.isEmpty())
        return;
    if (!ownCopies)
        printer->setCopyCount(1);
    frPrint(pagesAt(m_prepared, order), printer);
}

namespace {
void writePdf(const QString &path, const QString &title, const QList<TfrPreparedPage> &pages,
              const TfrPageOverlay &overlay)
{
    // The whole PDF is made in memory and then written in one safe step: a full disk or a
    // failed print never leaves a cut-off PDF in place of a good one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("电子申报"));
        writer.setTitle(title);
        if (!frPrint(pages, &writer, overlay))
            throw EError(QStringLiteral("无法写入文件\"%1\"：无法生成PDF。\r\n原有的文件没有改动。")
                             .arg(QDir::toNativeSeparators(path)));
    }
    QByteArray pdf = buffer.data();
    buffer.close();
    // The PDF bytes are post-processed with the pages before the file is written.
    frFinishPdf(pdf, pages);
    WriteFileSafely(path, pdf);
}
}  // namespace

void TfrReport::ExportPdf(const QString &path)
{
    writePdf(path, Title, m_prepared, {});
}

void TfrReport::ExportPdf(const QString &path, const QPrinter &range)
{
    const QList<TfrPreparedPage> pages = pagesAt(m_prepared, pagesInRange(range, int(m_prepared.size())));
    // An empty range writes no file at all.
    if (pages.isEmpty())
        return;
    writePdf(path, Title, pages, {});
}

void TfrReport::ExportProof(const QString &path)
{
    // Preparing replaces m_prepared, so the first-page address below is taken only after this
    // call.
    PrepareReport();
    // The first page also tells which installed faces print the faces the template names.
    const QStringList faces = frFacesOf(m_prepared);
    const TfrPreparedPage *first = m_prepared.isEmpty() ? nullptr : &m_prepared.first();
    writePdf(path, Title, m_prepared, [faces, first](QPainter &painter, const TfrPreparedPage &page) {
        frPaintProofOverlay(painter, page);
        // The face list is drawn only on the page whose address is the first prepared page's.
        if (&page == first)
            frPaintFaceList(painter, faces);
    });
}

void TfrReport::SetPreviewHook(PreviewHook hook)
{
    // The hook is replaced for every report, and an empty function brings back the dialog.
    previewHook() = std::move(hook);
}
