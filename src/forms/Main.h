#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}

namespace corvella {

class ProgressSink;

// The main window: the source list with its line counts, the destination and prefix, and the split. Its handlers
// leave the work to the splitter and let errors reach the application's exception handling.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

private:
    void btnAddClick();
    void btnRemoveClick();
    void btnClearClick();
    void SplitNormalClick();
    void About1Click();

    void addSourceFiles(const QStringList& paths);
    void countUncountedRows();
    // Runs `work` under the hourglass cursor with a progress dialog. When the user cancels, says so once the dialog
    // is gone and returns false.
    bool runWithProgress(const QString& activity, const QString& cancelledMessage,
                         const std::function<void(ProgressSink&)>& work);

    std::unique_ptr<Ui::TfrmMain> m_ui;
};

} // namespace corvella
