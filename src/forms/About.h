#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

namespace corvella {

// The About window: the title and build over the banner, the slogan and the homepage line. It is made anew for every
// showing, so its texts are those of the moment it opens.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void btnOkClick();
    void Label1Click();
    // Sees every key before the focused control does; true when it used the key.
    bool FormKeyDown(int key);

    std::unique_ptr<Ui::TfrmAbout> m_ui;
};

} // namespace corvella
