#pragma once
// An amount text of the asset records as a figure: absent or unreadable counts as zero, and
// grouping commas are allowed.
#include "common/extensions/number_format_extension.h"

#include <QString>
#include <optional>

inline Decimal amountOrZero(const std::optional<QString>& text)
{
    return StringDecimalExtension::toDecimalOrZero(text.value_or(QString()));
}
