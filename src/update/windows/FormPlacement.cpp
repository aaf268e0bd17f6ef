#include "update/windows/FormPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace corvella {

namespace {
constexpr int kFontPixels = 12;
} // namespace

void prepareUpdateForm(QDialog* form)
{
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFontPixels(form, kFontPixels);
}

void setFontPixels(QWidget* widget, int pixels)
{
    QFont sized = widget->font();
    sized.setPixelSize(pixels);
    widget->setFont(sized);
}

void fitHeightToLabel(QWidget* form, QLabel* label, QWidget* bottomPanel)
{
    label->resize(label->width(), label->heightForWidth(label->width()));
    bottomPanel->setGeometry(0, label->geometry().bottom() + 1, form->width(), bottomPanel->height());
    form->setFixedSize(form->width(), bottomPanel->geometry().bottom() + 1);
}

void growToContents(QWidget* form, QWidget* box)
{
    const int lack = box->minimumSizeHint().height() - box->height();
    if (lack <= 0)
        return;
    const int boxBottom = box->geometry().bottom();
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->y() > boxBottom)
            control->move(control->x(), control->y() + lack);
    }
    box->resize(box->width(), box->height() + lack);
    form->resize(form->width(), form->height() + lack);
}

void fixAndCentre(QWidget* form)
{
    form->setFixedSize(form->size());
    form->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form->size(), form->screen()->availableGeometry()));
}

} // namespace corvella
