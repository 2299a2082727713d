#pragma once

namespace stumpline {

// The A4 portrait sheet the score-sheet is laid out on, in millimetres, and where its printable
// area starts: page point (3, 5) lands on the device origin of a printer, the PDF and the PNG.
namespace Paper {

constexpr int WidthMm = 210;
constexpr int HeightMm = 297;
constexpr double PrintableLeftMm = 3.0;
constexpr double PrintableTopMm = 5.0;

constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72.0;

}  // namespace Paper

}  // namespace stumpline
