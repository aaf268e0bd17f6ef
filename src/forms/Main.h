#pragma once

#include <QByteArray>
#include <QList>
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
    // The program's own start-up, run as the last step of the window's start-up sequence.
    using StartUpStep = std::function<void()>;
    // Whether an update is about to replace the program, which closes it then without asking anything.
    using UpgradingQuery = std::function<bool()>;

    explicit TfrmMain(StartUpStep startUp, UpgradingQuery isUpgrading = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The start-up sequence, run while the window is created: brand title, caption, the program's start-up.
    void FormCreate();
    // The close prompt, asked on every request to close the window.
    void FormCloseQuery(bool& canClose);
    void btnAddClick();
    void btnRemoveClick();
    void btnClearClick();
    void SplitNormalClick();
    void About1Click();

    void addSourceFiles(const QList<QByteArray>& paths);
    void countUncountedRows();
    // Runs `work` on a worker thread under the hourglass cursor, with a progress dialog, while the window takes no
    // input; returns true when it finished. `handBack` then runs here however the work ended, to show what the work
    // left for the window. An error of the work is raised here, but for the work's refusals, which are told; when the
    // user cancels, says so once the dialog is gone.
    bool runWithProgress(const QString& activity, const QString& cancelledMessage,
                         const std::function<void(ProgressSink&)>& work, const std::function<void()>& handBack = {});

    std::unique_ptr<Ui::TfrmMain> m_ui;
    StartUpStep m_startUp;
    UpgradingQuery m_isUpgrading;
    // The user took up the offer to visit the web site; it is not made again in this run.
    bool VisitAccepted = false;
};

} // namespace corvella
