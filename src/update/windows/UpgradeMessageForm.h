#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TauAutoUpgraderUpgradeMessageForm;
}

namespace corvella {

// The upgrade question: Yes accepts the dialog, Later and every other way of closing it reject it.
class TauAutoUpgraderUpgradeMessageForm : public QDialog
{
    Q_OBJECT

public:
    TauAutoUpgraderUpgradeMessageForm();
    ~TauAutoUpgraderUpgradeMessageForm() override;

    // Fills the texts in the selected language and sizes the window to them, as far as its screen leaves room.
    // `message` is the info file's, shown as plain text on lines of its own between the two sentences of the question.
    void FormFill(const QString& title, const QString& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TauAutoUpgraderUpgradeMessageForm> m_ui;
};

} // namespace corvella
