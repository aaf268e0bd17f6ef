#pragma once

#include <Qt>

class QWidget;

namespace corvella::platform {

// Anchors a widget placed in pixels to edges of its parent, as forms drawn in pixels expect: as the parent is resized
// the widget keeps its distance to each anchored edge. Anchored to left and right (or top and bottom) it stretches;
// anchored to the right (or bottom) only it moves. The distances are those at the time of the call.
void anchor(QWidget* widget, Qt::Edges edges);

} // namespace corvella::platform
