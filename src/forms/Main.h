#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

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

    // The form is drawn at its smallest useful size but for the list, which may be a little shorter; as the window
    // grows, the list grows with it and the controls below it move along.
    void makeResizable();
    void restoreSettings();
    void keepSettings() const;
    void addSourceFiles(const QList<QByteArray>& paths);
    void countUncountedRows();
    void showTotal();
    // The user's words after a split that wrote lists: the first line, then what was written where, with a button
    // that opens the folder.
    void tellWritten(const QString& firstLine, const QString& written, const QString& destination);

    // What the caller tells the user after work run by runWithProgress().
    struct WorkTelling
    {
        // Once the work has ended however it ended, to show what it left for the window.
        std::function<void()> handBack;
        // When the user cancelled, once the dialog is gone.
        std::function<void()> tellCancelled;
        // What to add to a plainly told error: what the work left behind.
        std::function<QString()> leftBehind;
    };
    // Runs `work` on a worker thread under the hourglass cursor, with a progress dialog, while the window takes no
    // input; returns true when it finished. An error of the work is raised here, but for the user's mistakes and the
    // faults of the user's files and disks, which are told plainly. A request to close the window meanwhile cancels
    // the work and closes the window after it.
    bool runWithProgress(const QString& activity, const std::function<void(ProgressSink&)>& work,
                         const WorkTelling& telling);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    StartUpStep m_startUp;
    UpgradingQuery m_isUpgrading;
    // Where the next Add starts: the folder of the source file added last.
    std::optional<QString> m_sourceFolder;
    // The user took up the offer to visit the web site; it is not made again in this run.
    bool VisitAccepted = false;
};

} // namespace corvella
