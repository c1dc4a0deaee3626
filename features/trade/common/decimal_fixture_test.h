#pragma once
// Decimals written as text in the trade tests' tables.
#include "platform/decimal/decimal.h"

namespace test_decimal {
/// The number in text; 0 for a text that is not one.
inline Decimal d(const char* text)
{
    return Decimal::fromString(text);
}
} // namespace test_decimal
