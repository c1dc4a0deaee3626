#pragma once
// The minimum-input hints of the order forms: "at least this amount or quantity", with the figure
// and the coin filled in.
#include <QString>

/// The futures quantity bar takes the first two (contracts, or the chosen unit), the spot form the rest.
enum class FuturesInputMinHintEnum { minOrderNum, minOrderAmount, minBuyAmount, minBuyNum, minSellNum, minSellAmount };

/// The hint's message in the current language, filled with the amount and the coin code.
QString hint(FuturesInputMinHintEnum kind, const QString& amount, const QString& code);
