#include "forms/SourceListView.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace corvella {

namespace {

// Where a row keeps the bytes of its path, on its caption.
constexpr int PathRole = Qt::UserRole;

// The bytes come from the address's encoded form: the decoded text has lost those of a name that is not valid text.
QList<QByteArray> localFiles(const QMimeData* data)
{
    QList<QByteArray> paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return paths;
}

// A move would let the drag source delete what it offered; the list only takes the names.
void acceptAsCopy(QDropEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty())
        return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

SourceListView::SourceListView(QWidget* parent) : QTreeWidget(parent)
{
    setAcceptDrops(true);
    // A long path is cut in the middle, so that the file's own name stays in sight; the whole path is the tooltip.
    setTextElideMode(Qt::ElideMiddle);
    // A new caption names another file, whose count is not known yet. A caption that still reads as the path keeps
    // the path's bytes, which it may show only in part.
    connect(this, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem* row, int column) {
        if (column != FileNameColumn || row->text(FileNameColumn) == QFile::decodeName(fileOf(row)))
            return;
        row->setData(FileNameColumn, PathRole, QFile::encodeName(row->text(FileNameColumn)));
        row->setToolTip(FileNameColumn, row->text(FileNameColumn));
        row->setText(EmailsColumn, {});
    });
}

void SourceListView::appendFiles(const QList<QByteArray>& paths)
{
    QList<QTreeWidgetItem*> rows;
    for (const QByteArray& path : paths) {
        auto* row = new QTreeWidgetItem(QStringList{QFile::decodeName(path)});
        row->setData(FileNameColumn, PathRole, path);
        row->setToolTip(FileNameColumn, row->text(FileNameColumn));
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        rows.append(row);
    }
    addTopLevelItems(rows);
}

QList<QByteArray> SourceListView::files() const
{
    QList<QByteArray> paths;
    for (int index = 0; index < topLevelItemCount(); ++index)
        paths.append(fileOf(topLevelItem(index)));
    return paths;
}

QByteArray SourceListView::fileOf(const QTreeWidgetItem* row)
{
    return row->data(FileNameColumn, PathRole).toByteArray();
}

QList<QTreeWidgetItem*> SourceListView::uncountedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        if (topLevelItem(index)->text(EmailsColumn).isEmpty())
            rows.append(topLevelItem(index));
    }
    return rows;
}

// Only the caption is edited in place, wherever on the row the edit was asked for.
bool SourceListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return QTreeWidget::edit(index.siblingAtColumn(FileNameColumn), trigger, event);
}

void SourceListView::dragEnterEvent(QDragEnterEvent* event)
{
    acceptAsCopy(event);
}

void SourceListView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptAsCopy(event);
}

void SourceListView::dropEvent(QDropEvent* event)
{
    acceptAsCopy(event);
    if (!event->isAccepted())
        return;
    // The drag source waits until the drop returns, and counting can take long: hand the files on afterwards.
    QMetaObject::invokeMethod(
        this, [this, paths = localFiles(event->mimeData())] { Q_EMIT filesDropped(paths); }, Qt::QueuedConnection);
}

} // namespace corvella
