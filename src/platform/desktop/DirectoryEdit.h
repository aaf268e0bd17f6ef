#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace corvella::platform {

// A folder name field with a button that picks the folder. The program reads only its text. Focus given to it goes
// to the field; the button takes no focus of its own.
class DirectoryEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit DirectoryEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

private:
    void browse();

    QLineEdit* m_edit;
    QToolButton* m_browse;
};

} // namespace corvella::platform
