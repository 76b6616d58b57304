#include "OpenDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

namespace {
// Columns of the file dialog's detail view.
enum { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn, kColumnCount };

// Shows a file's size as the user's file manager does, "12 KB", rather than Qt's "11.7 KiB",
// whose units the Chinese locale leaves untranslated; and titles the column "大小" as file
// managers do, where Qt's catalogue says "体积" (a volume).
class TFileSizeColumn : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (section == kSizeColumn && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("大小");
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() == kSizeColumn && role == Qt::DisplayRole)
            if (auto *files = qobject_cast<QFileSystemModel *>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                return files->isDir(source) ? QString() : FileSizeText(files->size(source));
            }
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the columns of the detail view to what they show and the dialog to its columns, so
// that neither a date nor a type is cut off.
class TFileDialogFitter : public QObject {
public:
    TFileDialogFitter(QFileDialog *dialog, QTreeView *view) : QObject(dialog), m_dialog(dialog), m_view(view)
    {
        dialog->installEventFilter(this);
        auto *proxy = qobject_cast<QAbstractProxyModel *>(view->model());
        if (auto *files = qobject_cast<QFileSystemModel *>(proxy ? proxy->sourceModel() : view->model()))
            connect(files, &QFileSystemModel::directoryLoaded, this, [this] {
                FitColumns();
                if (m_dialog->isVisible())
                    FitDialog();
            });
        FitColumns();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Shown: the dialog's parts have their sizes now, before it reaches the screen.
        if (watched == m_dialog && event->type() == QEvent::Show) {
            FitColumns();
            FitDialog();
        }
        return false;
    }

private:
    // The widest of the column's title, its cells and the widest text it usually shows (so that
    // it starts wide enough before the folder has been read).
    int NeededWidth(int column) const
    {
        const QFontMetrics metrics(m_view->font());
        // Room for the cell's margins and the header's sort arrow.
        const int padding = metrics.horizontalAdvance(QStringLiteral("MMM"));
        QStringList samples;
        if (column == kSizeColumn)
            samples << FileSizeText(999'999'999);
        else if (column == kTypeColumn)
            samples << QCoreApplication::translate("QAbstractFileIconProvider", "Folder") << QStringLiteral("XML 文档");
        else if (column == kDateColumn)
            samples << QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)),
                                                  QLocale::ShortFormat);
        const QAbstractItemView *cells = m_view;
        int width = qMax(m_view->header()->sectionSizeHint(column), cells->sizeHintForColumn(column));
        for (const QString &text : std::as_const(samples))
            width = qMax(width, metrics.horizontalAdvance(text) + padding);
        return width;
    }

    void FitColumns()
    {
        QHeaderView *header = m_view->header();
        for (int column = kSizeColumn; column < kColumnCount && column < header->count(); ++column)
            header->resizeSection(column, qMax(header->sectionSize(column), NeededWidth(column)));
    }

    void FitDialog()
    {
        // The last column stretches to the view's edge: the columns before it must leave it room.
        QHeaderView *header = m_view->header();
        const int last = header->count() - 1;
        int wanted = 0;
        for (int column = 0; column <= last; ++column)
            if (!header->isSectionHidden(column))
                wanted += column == last ? NeededWidth(column) : header->sectionSize(column);
        const int missing = wanted - m_view->viewport()->width();
        if (missing <= 0)
            return;
        int width = m_dialog->width() + missing;
        if (QScreen *screen = m_dialog->screen())
            width = qMin(width, screen->availableGeometry().width());
        m_dialog->resize(width, m_dialog->height());
    }

    QFileDialog *m_dialog;
    QTreeView *m_view;
};
}  // namespace

void FitFileDialog(QFileDialog &dialog)
{
    // Only Qt's own dialog has these parts.
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    dialog.setProxyModel(new TFileSizeColumn(&dialog));
    new TFileDialogFitter(&dialog, view);
}

QString FileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 字节").arg(bytes);
    // Whole kilobytes, rounded up, with the thousands grouped: "1,234 KB".
    return QLocale::system().toString((bytes + 1023) / 1024) + QStringLiteral(" KB");
}
