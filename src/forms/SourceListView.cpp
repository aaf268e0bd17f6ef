#include "forms/SourceListView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace corvella {

namespace {

QStringList localFiles(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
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
    // A new caption names another file, whose count is not known yet.
    connect(this, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem* row, int column) {
        if (column == FileNameColumn)
            row->setText(EmailsColumn, {});
    });
}

void SourceListView::appendFiles(const QStringList& paths)
{
    QList<QTreeWidgetItem*> rows;
    for (const QString& path : paths) {
        auto* row = new QTreeWidgetItem(QStringList{path});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        rows.append(row);
    }
    addTopLevelItems(rows);
}

QStringList SourceListView::files() const
{
    QStringList paths;
    for (int index = 0; index < topLevelItemCount(); ++index)
        paths.append(topLevelItem(index)->text(FileNameColumn));
    return paths;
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
