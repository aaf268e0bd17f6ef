#include "forms/About.h"

#include "ui_About.h"

#include "env/AppVersion.h"
#include "links/MyLinks.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/ExceptionHandling.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/WindowPlacement.h"
#include "workers/HomepageLink.h"

#include <QKeyEvent>

#include <string>

// The banner lives in the resources of a static library, which the linker leaves out unless they are named.
static void initAboutResources()
{
    Q_INIT_RESOURCE(About);
}

namespace corvella {

namespace {

// Text drawn on the banner takes the colour that reads on the banner, black on a light one and white on a dark one,
// whatever the theme gives the rest of the window.
QColor textColourOn(const QPixmap& banner)
{
    const QColor average =
        banner.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    return average.lightnessF() > 0.5 ? Qt::black : Qt::white;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette coloured = label->palette();
    coloured.setColor(QPalette::WindowText, colour);
    label->setPalette(coloured);
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmAbout>())
{
    initAboutResources();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls are placed in pixels, so the fonts are sized in pixels too; a form file holds only point sizes.
    const auto setPixelSize = [](QWidget* widget, int pixels) {
        QFont sized = widget->font();
        sized.setPixelSize(pixels);
        widget->setFont(sized);
    };
    setPixelSize(this, 12);
    setPixelSize(m_ui->lblApplication, 16);
    setPixelSize(m_ui->Label4, 13);
    const QColor onBanner = textColourOn(m_ui->Image1->pixmap());
    setTextColour(m_ui->lblApplication, onBanner);
    setTextColour(m_ui->lblVersion, onBanner);
    // The homepage line is a link, in the theme's colour for links.
    setTextColour(m_ui->Label1, palette().color(QPalette::Link));

    FormCreate();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != m_ui->Image1)
            label->adjustSize();
    }
    setFixedSize(size());
    platform::centreOnScreen(this);

    // Key preview: a control that has a use for Esc must not keep it from the window.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    platform::connectGuarded(m_ui->btnOk, &QPushButton::clicked, this, &TfrmAbout::btnOkClick);
    platform::connectGuarded(m_ui->Label1, &platform::LinkLabel::activated, this, &TfrmAbout::Label1Click);
}

TfrmAbout::~TfrmAbout() = default;

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::FormCreate()
{
    m_ui->lblApplication->setText(platform::applicationTitle());
    std::string homepage;
    GetHomepageURL(homepage);
    m_ui->Label1->setText(tr("Homepage: ") + QString::fromStdString(homepage));
    std::string build;
    if (GetAppBuild(build))
        m_ui->lblVersion->setText(tr("Build:") + QString::fromStdString(build));
}

void TfrmAbout::btnOkClick()
{
    close();
}

void TfrmAbout::Label1Click()
{
    OpenHomepage();
}

bool TfrmAbout::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    close();
    return true;
}

} // namespace corvella
