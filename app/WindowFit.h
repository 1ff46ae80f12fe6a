#pragma once
// Where the main window goes on its screen.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace qm {

// The client rectangle of a window that would like to be `wanted` large,
// on a screen whose free area (without task bars and docks) is
// `available`, with a frame of `frame` around its client area: no larger
// than the free area leaves room for with the frame, no smaller than
// `minimum`, and the whole window (frame and title bar) centred in the free
// area; where even the minimum does not fit, its top left corner, the title
// bar, stays on the screen.
QRect FitWindow(const QRect& available, const QMargins& frame, QSize wanted, QSize minimum);

} // namespace qm
