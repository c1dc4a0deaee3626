#pragma once
// The earn screens' amount texts, on top of the shared keyed-text helpers.
#include "common/utils/localized_string.h"

namespace LocalizedString {

/// The earn screens' times to the second, for toLocalTime.
inline const QString kSecondsFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

struct ScaleOptions
{
    bool useSpot = false;
    bool usePricePrecision = false;
    bool useSeparator = true;
};

/// The amount cut toward zero at the coin's scale and padded to it; "0.00" for zero or a text that
/// is no number. Without useSpot the scale is the coin's earn precision (2 when unlisted); with it,
/// the token precision (8 when unknown), or the USDT pair's price precision (2 when unknown).
QString scaleFormat(const QString& amount, const QString& coin, const ScaleOptions& options = {});
/// A price in USDT at the coin's USDT pair's price precision (2 when unknown), cut toward zero.
inline QString priceFormat(const QString& price, const QString& coin)
{
    ScaleOptions o;
    o.useSpot = true;
    o.usePricePrecision = true;
    return scaleFormat(price, coin, o);
}
/// The fiat text of a USDT amount in the selected currency.
QString fiat(const QString& usdtAmount);

} // namespace LocalizedString
