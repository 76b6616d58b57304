// Pagination: the template's pages turned into prepared pages. A page without bands prints as
// one page with every object at its stored place. A page with bands (the attachment page) prints
// its bands one below the other from its top margin; a band that stretches and may break holds a
// memo that grows with its text and continues on as many further pages as the text needs.

#include "frLayout.h"
#include "frRender.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace frlayout;

namespace {
TfrPreparedItem lineItem(const TfrLineView &line, const QRectF &rect)
{
    TfrPreparedItem item;
    item.kind = TfrPreparedItem::Line;
    item.objectName = line.Name;
    item.rect = rect;
    item.lineWidth = line.LineWidth;
    return item;
}

bool onPaper(const QRectF &r, const QSizeF &paper)
{
    return r.right() >= 0 && r.bottom() >= 0 && r.left() <= paper.width() && r.top() <= paper.height();
}

TfrPreparedPage newPreparedPage(const TfrPage &page, int index)
{
    TfrPreparedPage out;
    out.templatePageName = page.Name;
    out.templatePageIndex = index;
    out.paperWidth = page.PaperWidth;
    out.paperHeight = page.PaperHeight;
    out.portrait = page.Portrait;
    return out;
}

// An object placed at its stored position, when any of it lies on the paper.
void placeFixed(const TfrView &object, const QSizeF &paper, TfrPreparedPage &out)
{
    const QRectF rect(object.x, object.y, object.dx, object.dy);
    if (!onPaper(rect, paper))
        return;
    if (object.Type() == gtMemo)
        out.items.append(
            textItem(static_cast<const TfrMemoView &>(object), rect, static_cast<const TfrMemoView &>(object).Text()));
    else if (object.Type() == gtLine)
        out.items.append(lineItem(static_cast<const TfrLineView &>(object), rect));
}

// The room on a band page that its bands print in: between the margins.
struct BandArea {
    double top = 0, bottom = 0;  // from the paper's top
    double left = 0, width = 0;  // of an object that spans its band's width
};

BandArea bandAreaOf(const TfrPage &page, const QSizeF &paper)
{
    BandArea area;
    area.top = page.MarginTop;
    area.bottom = paper.height() - page.MarginBottom;
    area.left = page.MarginLeft;
    area.width = std::max(0.0, paper.width() - page.MarginLeft - page.MarginRight);
    return area;
}

// The bands of a page from the top of the design down.
std::vector<const TfrBandView *> bandsOf(const TfrPage &page)
{
    std::vector<const TfrBandView *> bands;
    for (int i = 0; i < page.Count(); ++i)
        if (page.Object(i)->Type() == gtBand)
            bands.push_back(static_cast<const TfrBandView *>(page.Object(i)));
    std::stable_sort(bands.begin(), bands.end(),
                     [](const TfrBandView *a, const TfrBandView *b) { return a->y < b->y; });
    return bands;
}

// The band an object belongs to: the first from the top whose design rows hold the object's top
// (a band of no height holds the row of its top), or none.
const TfrBandView *bandOf(const std::vector<const TfrBandView *> &bands, const TfrView &object)
{
    for (const TfrBandView *band : bands)
        if (object.y >= band->y && object.y < band->y + std::max(band->dy, 1.0))
            return band;
    return nullptr;
}

// Prints the bands of one page, each once, one below the other, onto as many prepared pages as
// they take.
class BandPrinter {
public:
    BandPrinter(const TfrPage &page, int index, QList<TfrPreparedPage> &result)
        : m_page(page), m_index(index), m_result(result),
          m_area(bandAreaOf(page, frPaperUnits(page.PaperWidth, page.PaperHeight, page.Portrait))),
          m_current(newPreparedPage(page, index)), m_cursor(m_area.top)
    {}

    // Objects outside every band print on the first page at their stored places.
    void placeOutsideBands(const std::vector<const TfrBandView *> &bands)
    {
        const QSizeF paper = frPaperUnits(m_page.PaperWidth, m_page.PaperHeight, m_page.Portrait);
        for (int i = 0; i < m_page.Count(); ++i) {
            const TfrView *object = m_page.Object(i);
            if (object->Type() != gtBand && !bandOf(bands, *object))
                placeFixed(*object, paper, m_current);
        }
    }

    // A band below the bands before it. Its objects print at their places in the band. Only a band
    // that stretches and may break grows: its first stretched memo takes the height of its text
    // and continues on further pages. Any other band keeps to one page, as high as its design (a
    // stretching one as its objects reach), and starts on a new page when it does not fit below
    // the bands before it.
    void print(const TfrBandView &band, const std::vector<const TfrView *> &objects)
    {
        const TfrMemoView *flowing = nullptr;
        if (band.Stretched && band.Breaked)
            for (const TfrView *object : objects)
                if (object->Type() == gtMemo && object->Stretched) {
                    flowing = static_cast<const TfrMemoView *>(object);
                    break;
                }
        Flow flow;
        if (flowing) {
            flow.memo = flowing;
            flow.offset = flowing->y - band.y;
            flow.box = boxOf(*flowing);
            flow.block = layoutBlock(flowing->Text(), flowing->FontName, flowing->FontSize, flowing->FontBold,
                                     flow.box.width(), flowing->WordWrap);
        }
        const double height = bandHeight(band, objects, flow);
        if (!flowing && m_cursor > m_area.top && m_cursor + height > m_area.bottom + kFit)
            nextPage();

        // The band's first page: every object, the flowing memo's first lines among them.
        const double bandTop = m_cursor;
        double used = 0;
        for (const TfrView *object : objects) {
            const double offset = object->y - band.y;
            if (object == flowing) {
                used = std::max(used, offset + placeLines(flow, height, true));
                continue;
            }
            const QRectF box = boxOf(*object);
            const QRectF rect(box.x(), bandTop + offset, box.width(), object->dy);
            if (object->Type() == gtMemo)
                m_current.items.append(textItem(static_cast<const TfrMemoView &>(*object), rect,
                                                static_cast<const TfrMemoView &>(*object).Text()));
            else if (object->Type() == gtLine)
                m_current.items.append(lineItem(static_cast<const TfrLineView &>(*object), rect));
            used = std::max(used, offset + object->dy);
        }
        if (!flowing || flow.done()) {
            m_cursor = bandTop + height;
            return;
        }
        // The rest of the text, a page at a time.
        do {
            nextPage();
            used = flow.offset + placeLines(flow, height, false);
        } while (!flow.done());
        m_cursor += std::max(used, 0.0);
    }

    void finish() { m_result.append(m_current); }

private:
    // A memo whose lines go on from page to page.
    struct Flow {
        const TfrMemoView *memo = nullptr;
        double offset = 0;  // from the band's top
        QRectF box;  // its left and width, its design height
        TextBlock block;
        int next = 0;  // first line not printed yet
        // Blank lines left over at a page break start no page of their own.
        bool done() const { return next >= block.count() || blankFrom(block, next); }
    };

    // Where an object prints across: at its place, or over the band's whole width.
    QRectF boxOf(const TfrView &object) const
    {
        if (object.BandAlign == baWidth)
            return QRectF(m_area.left, object.y, m_area.width, object.dy);
        return QRectF(object.x, object.y, object.dx, object.dy);
    }

    // The height of a band as a whole: its design height, or for a band that stretches what its
    // objects reach, the flowing memo as high as its text.
    static double bandHeight(const TfrBandView &band, const std::vector<const TfrView *> &objects, const Flow &flow)
    {
        if (!band.Stretched)
            return band.dy;
        double height = band.dy;
        for (const TfrView *object : objects) {
            double h = object->dy;
            if (object == flow.memo)
                h = std::max(h, flow.block.height());
            height = std::max(height, object->y - band.y + h);
        }
        return height;
    }

    // Prints as many of the flowing memo's next lines as the page holds below the cursor, all of
    // them when the whole band fits; at the top of a page at least one, so that the text always
    // moves on. The last piece keeps everything to the end of the text, blank lines too. Returns
    // the height of the piece.
    double placeLines(Flow &flow, double bandHeight, bool first)
    {
        const double y = m_cursor + flow.offset;
        const int total = flow.block.count();
        int take = total - flow.next;
        const bool fits = m_cursor + bandHeight <= m_area.bottom + kFit;
        if (!fits && flow.block.lineHeight > 0) {
            const double room = std::floor((m_area.bottom - y + kFit) / flow.block.lineHeight);
            const int least = std::min(m_cursor <= m_area.top ? 1 : 0, take);
            if (!(room >= least))
                take = least;
            else if (room < take)
                take = int(room);
        }
        QString text;
        if (take > 0) {
            const QTextLine a = flow.block.layout->lineAt(flow.next);
            const QTextLine b = flow.block.layout->lineAt(flow.next + take - 1);
            if (flow.next + take >= total) {
                text = flow.block.text.mid(a.textStart());
            } else {
                text = flow.block.text.mid(a.textStart(), b.textStart() + b.textLength() - a.textStart());
                if (text.endsWith(QChar::LineSeparator))
                    text.chop(1);
            }
            text = fromLayoutText(text);
        }
        double h = take * flow.block.lineHeight;
        if (first && flow.next + take >= total)
            h = std::max(h, flow.box.height());
        if (take > 0 || first)
            m_current.items.append(textItem(*flow.memo, QRectF(flow.box.x(), y, flow.box.width(), h), text));
        flow.next += take;
        return h;
    }

    void nextPage()
    {
        m_result.append(m_current);
        m_current = newPreparedPage(m_page, m_index);
        m_cursor = m_area.top;
    }

    const TfrPage &m_page;
    const int m_index;
    QList<TfrPreparedPage> &m_result;
    const BandArea m_area;
    TfrPreparedPage m_current;
    double m_cursor;  // where the next band starts on the current page
};

// A page with bands: objects outside every band on its first printed page at their places, then
// its bands from the top margin down.
void prepareBandPage(const TfrPage &page, int index, QList<TfrPreparedPage> &result)
{
    const std::vector<const TfrBandView *> bands = bandsOf(page);
    BandPrinter printer(page, index, result);
    printer.placeOutsideBands(bands);
    for (const TfrBandView *band : bands) {
        std::vector<const TfrView *> objects;
        for (int i = 0; i < page.Count(); ++i) {
            const TfrView *object = page.Object(i);
            if (object->Type() != gtBand && bandOf(bands, *object) == band)
                objects.push_back(object);
        }
        printer.print(*band, objects);
    }
    printer.finish();
}

bool hasBands(const TfrPage &page)
{
    for (int i = 0; i < page.Count(); ++i)
        if (page.Object(i)->Type() == gtBand)
            return true;
    return false;
}
}  // namespace

QSizeF frPaperUnits(int paperWidth, int paperHeight, bool portrait)
{
    const double w = paperWidth / 254.0 * frUnitsPerInch;
    const double h = paperHeight / 254.0 * frUnitsPerInch;
    const bool tall = h >= w;
    return (portrait == tall) ? QSizeF(w, h) : QSizeF(h, w);
}

QList<TfrPreparedPage> frPrepare(const TfrPages &pages)
{
    QList<TfrPreparedPage> result;
    for (int p = 0; p < pages.Count(); ++p) {
        const TfrPage &page = *pages[p];
        if (hasBands(page)) {
            prepareBandPage(page, p, result);
            continue;
        }
        const QSizeF paper = frPaperUnits(page.PaperWidth, page.PaperHeight, page.Portrait);
        TfrPreparedPage out = newPreparedPage(page, p);
        for (int i = 0; i < page.Count(); ++i)
            placeFixed(*page.Object(i), paper, out);
        result.append(out);
    }
    return result;
}
