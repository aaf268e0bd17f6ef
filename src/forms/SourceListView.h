#pragma once

#include <QByteArray>
#include <QList>
#include <QTreeWidget>

#include <cstdint>
#include <optional>

namespace corvella {

// The source list: one row per listed file, its path as the row's caption and its line count beside it. The list
// itself is the only store of the rows. Files dropped on it are handed on through filesDropped().
//
// Paths are bytes, as the file system names files: a name that is not valid text keeps its bytes in the row, while
// the caption shows what can be read of it.
class SourceListView : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { FileNameColumn, EmailsColumn };

    explicit SourceListView(QWidget* parent = nullptr);

    void appendFiles(const QList<QByteArray>& paths);
    // The paths in display order.
    QList<QByteArray> files() const;
    static QByteArray fileOf(const QTreeWidgetItem* row);
    // Rows without a count: new, failed before, cancelled, or with an edited caption.
    QList<QTreeWidgetItem*> uncountedRows() const;
    // Shown with the user's digit grouping.
    static void setCount(QTreeWidgetItem* row, std::int64_t count);
    static std::optional<std::int64_t> countOf(const QTreeWidgetItem* row);
    // The sum of the counts shown.
    std::int64_t totalCount() const;

Q_SIGNALS:
    void filesDropped(const QList<QByteArray>& paths);
    // A caption was edited to name another file, whose count is not known yet.
    void rowRenamed();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace corvella
