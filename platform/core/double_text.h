#pragma once
// Printing a double with no more digits than it needs.
#include <QString>

namespace double_text {

/// The fewest significant digits ('g' form, so it may carry an exponent: 1100 gives "1.1e+03") that
/// read back as exactly `value`; 17 digits when none fewer do (NaN, infinities).
QString shortestG(double value);

} // namespace double_text
