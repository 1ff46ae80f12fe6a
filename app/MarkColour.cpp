#include "MarkColour.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// `from` moved by `share` (0 to 1) of the way to `to`, channel by channel.
QColor Blend(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MarkColour(const QColor& base, const QColor& text)
{
    // The tint that makes white (255, 196, 196), and weaker ones where the
    // text would lose too much contrast on it.
    constexpr double kTint = 59.0 / 255.0;
    constexpr int kSteps = 8;
    const QColor red(255, 0, 0);
    for (int step = kSteps; step > 0; --step) {
        const QColor mark = Blend(base, red, kTint * step / kSteps);
        if (ContrastRatio(mark, text) >= kMarkMinimumContrast)
            return mark;
    }
    // Away from the text's luminance: toward a deep red, or a pale one, and
    // black or white where even those are too close to the text.
    const QColor tinted = Blend(base, red, kTint);
    const bool darker = ContrastRatio(Qt::black, text) >= ContrastRatio(Qt::white, text);
    const QColor extremes[] = {darker ? QColor(40, 0, 0) : QColor(255, 225, 225),
                               darker ? QColor(Qt::black) : QColor(Qt::white)};
    constexpr int kShades = 32;
    for (const QColor& extreme : extremes) {
        for (int shade = 1; shade <= kShades; ++shade) {
            const QColor mark = Blend(tinted, extreme, static_cast<double>(shade) / kShades);
            if (ContrastRatio(mark, text) >= kMarkMinimumContrast)
                return mark;
        }
    }
    return extremes[1];
}

} // namespace qm
