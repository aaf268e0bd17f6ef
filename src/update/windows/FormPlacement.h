#pragma once

class QDialog;
class QLabel;
class QWidget;

namespace corvella {

// A dialog border with a close box only, and a font sized in pixels: the controls are placed in pixels, and a form
// file holds only point sizes.
void prepareUpdateForm(QDialog* form);
void setFontPixels(QWidget* widget, int pixels);

// The label as tall as its wrapped text needs, the bottom panel right below it and the form's client area ending
// with the panel, so that a long text pushes the buttons down instead of running under them.
void fitHeightToLabel(QWidget* form, QLabel* label, QWidget* bottomPanel);

// The box at least as tall as its contents need, for the title and frame the style gives it and the form's font; the
// form's controls below the box move down and the form's bottom with them.
void growToContents(QWidget* form, QWidget* box);

// Fixed at its present size and centred on its screen.
void fixAndCentre(QWidget* form);

} // namespace corvella
