#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace corvella::platform {

// A folder name field with a button that picks the folder. The program reads only its text. Focus given to it goes
// to the field; Tab goes on from the field to the button.
class DirectoryEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit DirectoryEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // What a screen reader says of the field when the focus reaches it. The focus goes to the field inside, so a name
    // given to this widget would never be heard.
    void setFieldAccessibleName(const QString& name);

private:
    void browse();

    QLineEdit* m_edit;
    QToolButton* m_browse;
};

} // namespace corvella::platform
