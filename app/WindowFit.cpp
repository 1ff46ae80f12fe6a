/*
 * Fits a window's client rectangle to a screen's free area, centring the framed window and keeping
 * its top left corner on screen.
 */
#include "WindowFit.h"

#include <algorithm>

namespace qm {

QRect FitWindow(const QRect& available, const QMargins& frame, QSize wanted, QSize minimum)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveTopLeft({std::max(outer.left(), available.left()), std::max(outer.top(), available.top())});
    return outer.marginsRemoved(frame);
}

} // namespace qm
