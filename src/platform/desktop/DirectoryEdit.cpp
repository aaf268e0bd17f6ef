/*
 * A line edit and a browse button sit side by side with no margins or spacing. The widget passes
 * its focus on to the edit. A click on the button opens the folder dialog of FileDialog's current
 * instance, starting at the field's text. A chosen folder is written back with native separators.
 */
#include "platform/desktop/DirectoryEdit.h"

#include "platform/desktop/FileDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace corvella::platform {

namespace {

// A tool button answers only Space; keyboard users press a button with Enter as well.
class BrowseButton final : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Auto-repeat is ignored, so holding Enter down opens the dialog only once.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

} // namespace

DirectoryEdit::DirectoryEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new BrowseButton(this))
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setText(QStringLiteral("..."));
    m_browse->setToolTip(tr("Browse for folder"));
    // Screen readers would otherwise read out the button's dots.
    m_browse->setAccessibleName(tr("Browse for folder"));
    m_browse->setAccessibleDescription(tr("Chooses a folder in a dialog and puts its name in the field"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
    // Taking the edit's focus policy lets Tab stop here, and the proxy hands that focus on to the
    // edit.
    setFocusPolicy(m_edit->focusPolicy());
    setFocusProxy(m_edit);
    connect(m_browse, &QToolButton::clicked, this, &DirectoryEdit::browse);
}

QString DirectoryEdit::text() const
{
    return m_edit->text();
}

void DirectoryEdit::setText(const QString& text)
{
    m_edit->setText(text);
}

void DirectoryEdit::setFieldAccessibleName(const QString& name)
{
    m_edit->setAccessibleName(name);
}

void DirectoryEdit::browse()
{
    const QString chosen = FileDialog::instance().getExistingDirectory(this, tr("Select Directory"), text());
    // An empty choice leaves the field as it was.
    if (!chosen.isEmpty())
        setText(QDir::toNativeSeparators(chosen));
}

} // namespace corvella::platform
