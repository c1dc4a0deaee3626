/*
 * Filters one text through a temporary formatter; the old value is passed empty, as
 * formatEditUpdate does not use it, and an empty maxValue sets no limit.
 */
#include "features/trade/common/utils/input_formatter/number_input_filter.h"

#include "features/trade/common/utils/input_formatter/formatter.h"

QString formatNumberText(const QString& text, const QString& maxValue, std::optional<int> decimalDigits)
{
    const NumberTextInputFormatter formatter(decimalDigits, maxValue);
    return formatter.formatEditUpdate(TextEditingValue::atEnd(QString()), TextEditingValue::atEnd(text)).text;
}
