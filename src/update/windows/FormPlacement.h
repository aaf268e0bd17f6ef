#pragma once

class QDialog;
class QLabel;
class QTextEdit;
class QWidget;

namespace corvella {

// A dialog border with a close box only, and a font sized in pixels: the controls are placed in pixels, and a form
// file holds only point sizes.
void prepareUpdateForm(QDialog* form);
void setFontPixels(QWidget* widget, int pixels);

// The form at least as wide as its caption needs, the bottom panel as wide as the form and its buttons still centred.
void widenForCaption(QWidget* form, QWidget* bottomPanel);

// The labels on the bottom panel as wide and tall as their texts need, a little room after the text included, each
// still centred on its line; the panel's other controls move right by as much as the widest label grew, and the form
// and panel widen with them.
void fitLabelsOnPanel(QWidget* form, QWidget* bottomPanel);
// The buttons on the bottom panel, drawn for short English words, as wide as the longest text among them needs (a
// Japanese "キャンセル(&C)" does not fit); each moves right by as much as the ones before it grew, and the form and
// panel widen with them.
void fitButtonsOnPanel(QWidget* form, QWidget* bottomPanel);

// The label as tall as its wrapped text needs, the bottom panel right below it and the form's client area ending
// with the panel, so that a long text pushes the buttons down instead of running under them.
void fitHeightToLabel(QWidget* form, QLabel* label, QWidget* bottomPanel);

// The text as tall as its wrapped lines, but no taller than leaves the form, panel and frame included, room on the
// available part of its screen: a longer text scrolls. The bottom panel and the client area as fitHeightToLabel puts
// them.
void fitHeightToText(QWidget* form, QTextEdit* text, QWidget* bottomPanel);

// The box at least as tall as its contents need, for the title and frame the style gives it and the form's font; the
// form's controls below the box move down and the form's bottom with them.
void growToContents(QWidget* form, QWidget* box);

// Fixed at its present size and centred, with its frame, on the available part of its screen; a form larger than
// that keeps the top left corner of its frame on the screen.
void fixAndCentre(QWidget* form);

} // namespace corvella
