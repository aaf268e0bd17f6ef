#include "platform/desktop/DirectoryEdit.h"

#include "platform/desktop/FileDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace corvella::platform {

DirectoryEdit::DirectoryEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setText(QStringLiteral("..."));
    m_browse->setToolTip(tr("Browse"));
    m_browse->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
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

void DirectoryEdit::browse()
{
    const QString chosen = FileDialog::instance().getExistingDirectory(this, tr("Select Directory"), text());
    if (!chosen.isEmpty())
        setText(QDir::toNativeSeparators(chosen));
}

} // namespace corvella::platform
