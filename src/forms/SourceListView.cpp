#include "forms/SourceListView.h"

#include "platform/desktop/FocusFrame.h"

#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>

namespace corvella {

namespace {

// Where a row keeps the bytes of its path, on its caption.
constexpr int PathRole = Qt::UserRole;
// Where a row keeps its count as a number, on the count's column.
constexpr int CountRole = Qt::UserRole;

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
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column != FileNameColumn || row->text(FileNameColumn) == QFile::decodeName(fileOf(row)))
            return;
        row->setData(FileNameColumn, PathRole, QFile::encodeName(row->text(FileNameColumn)));
        row->setToolTip(FileNameColumn, row->text(FileNameColumn));
        row->setData(EmailsColumn, CountRole, {});
        row->setText(EmailsColumn, {});
        Q_EMIT rowRenamed();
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
        if (!countOf(topLevelItem(index)))
            rows.append(topLevelItem(index));
    }
    return rows;
}

void SourceListView::setCount(QTreeWidgetItem* row, std::int64_t count)
{
    row->setData(EmailsColumn, CountRole, QVariant::fromValue<qint64>(count));
    row->setText(EmailsColumn, QLocale().toString(static_cast<qint64>(count)));
}

std::optional<std::int64_t> SourceListView::countOf(const QTreeWidgetItem* row)
{
    const QVariant count = row->data(EmailsColumn, CountRole);
    if (!count.isValid())
        return std::nullopt;
    return count.toLongLong();
}

std::int64_t SourceListView::totalCount() const
{
    std::int64_t total = 0;
    for (int index = 0; index < topLevelItemCount(); ++index)
        total += countOf(topLevelItem(index)).value_or(0);
    return total;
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

// The file's name takes what the list gains or loses in width; the count keeps its column.
void SourceListView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    if (event->oldSize().isValid())
        setColumnWidth(FileNameColumn, columnWidth(FileNameColumn) + event->size().width() - event->oldSize().width());
}

// An empty list draws no item, and so no focus either: the focus is drawn around the empty view.
void SourceListView::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (topLevelItemCount() > 0 || !hasFocus())
        return;
    QPainter painter(viewport());
    platform::drawFocusFrame(painter, this, viewport()->rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
}

} // namespace corvella
