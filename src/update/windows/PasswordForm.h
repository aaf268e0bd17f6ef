#pragma once

#include "update/UpgradeWindows.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TauAutoUpgraderPasswordForm;
}

namespace corvella {

// The password window: OK accepts the dialog with what was entered; every other way of closing it rejects the
// dialog. With an owner it is that window's dialog: it shows above it, stays on top when the owner does, and is freed
// with it.
class TauAutoUpgraderPasswordForm : public QDialog
{
    Q_OBJECT

public:
    explicit TauAutoUpgraderPasswordForm(QWidget* owner = nullptr);
    ~TauAutoUpgraderPasswordForm() override;

    // Fills the texts in the selected language for the file asked for, starting with `userName` and an empty
    // password, and sizes the window to them.
    void FormFill(const QString& fileName, const QString& userName);
    // What the user entered.
    HttpCredentials Credentials() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TauAutoUpgraderPasswordForm> m_ui;
};

} // namespace corvella
