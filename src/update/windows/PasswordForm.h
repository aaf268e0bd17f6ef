#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TauAutoUpgraderPasswordForm;
}

namespace corvella {

namespace platform {
class TauCustomHTTP;
}

// The password window: OK hands what was entered to the transfer and accepts the dialog; every other way of closing
// it rejects the dialog and leaves the transfer as it was.
class TauAutoUpgraderPasswordForm : public QDialog
{
    Q_OBJECT

public:
    TauAutoUpgraderPasswordForm();
    ~TauAutoUpgraderPasswordForm() override;

    // Fills the texts in the selected language for the file asked for, starting with the transfer's user name and an
    // empty password, and sizes the window to them.
    void FormFill(platform::TauCustomHTTP& transfer, const QString& fileName);

private:
    void OKBtnClick();

    std::unique_ptr<Ui::TauAutoUpgraderPasswordForm> m_ui;
    QPointer<platform::TauCustomHTTP> m_transfer;
};

} // namespace corvella
