#pragma once
// The colour of a marked cell (a value the save would take in as something
// else), worked out from the palette the table is drawn with, so that the
// cell's text stays readable in light, dark and high-contrast palettes.
#include <QColor>

namespace qm {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// The text over a marked cell keeps at least this contrast (WCAG's AA level
// for body text).
inline constexpr double kMarkMinimumContrast = 4.5;

// The background of a marked cell: the cell's background `base` tinted
// toward red, as strongly as the `text` drawn on it keeps at least
// kMarkMinimumContrast. On white under black text it is a light red,
// (255, 196, 196); on a dark background a dark red. Where no tint of `base`
// keeps that contrast (a mid-tone background), the red is made darker under
// light text, or lighter under dark text, until it does.
QColor MarkColour(const QColor& base, const QColor& text);

} // namespace qm
