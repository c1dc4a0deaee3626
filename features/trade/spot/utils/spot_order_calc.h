#pragma once
// The spot order form's figures: total from price and quantity, quantity from total, the maximum
// buy and sell, the slider fills, the note-mode total and the market-order conversions. All exact
// decimal arithmetic: a figure derived from a balance is rounded once, toward zero, so it can never
// exceed what the user holds.
#include "platform/decimal/decimal.h"

#include <QString>
#include <optional>

namespace spot_calc {

enum Side { buy = 0, sell = 1 };
/// The order types of the form's order-type sheet, valued as the form's order-type code.
enum SpotDoOrderModel { limit = 0, market = 1 };
enum UnitIndex { baseUnit = 0, quoteUnit = 1 };

/// The symbol's precisions; each accessor gives the default the form uses when one is missing.
struct Precisions
{
    std::optional<int> pricePrecision, quantityPrecision, quoteCurrencyPrecision, baseCurrencyPrecision;

    int price() const { return pricePrecision.value_or(18); }
    int quantity() const { return quantityPrecision.value_or(18); }
    int quoteCurrency() const { return quoteCurrencyPrecision.value_or(18); }
    int baseCurrency() const { return baseCurrencyPrecision.value_or(18); }
    /// What the total field is written with after a slider move or an adjustment.
    int uiPrice() const { return pricePrecision.value_or(2); }
    /// What the total field is written with after a typed change.
    int uiVolume() const { return quoteCurrencyPrecision.value_or(2); }
};

/// A typed number (decimal separator normalised to a point), or nothing.
std::optional<Decimal> tryParse(const QString& text);
/// A typed number, or 0.
Decimal parseOrZero(const QString& text);

/// value with at most `scale` fraction digits (never more than its own), rounded as asked,
/// padded with zeros to minDigits; no grouping.
QString format(const Decimal& value, int scale, Decimal::Rounding rounding, int minDigits = 0);

/// Total from price and quantity: "" when either is missing and the product is 0, "0" for a zero
/// product, otherwise rounded up when buying and down when selling to the quote precision.
QString totalTransactionAmount(const QString& price, const QString& quantity, int side, const Precisions& p);

/// Quantity from total and price: "" when the ratio is 0 or the price is missing or 0; otherwise
/// rounded down when buying and up when selling to the quantity precision. Never padded: a
/// quotient shows at most the digits it has.
QString totalTransactionQuantity(const QString& price, const QString& total, int side, const Precisions& p);

/// The text written into the total field: exactly `precision` digits half up, then trailing
/// zeros and a bare point removed ("" counts as 0).
QString totalFieldText(const QString& total, int precision);

struct MaxFigures
{
    std::optional<QString> canBuyValue;  ///< base currency
    std::optional<QString> canSellValue; ///< quote currency
};

/// The maximum figure of the current side (the other side is left absent).
MaxFigures canBuyOrCanSell(int side, int orderType, const QString& availableQuote, const QString& availableBase,
                           const QString& price, const std::optional<QString>& last, const Precisions& p);

/// The quantity text a slider at `percent` (1..100) fills in, cut down to the pair's quantity
/// precision (an amount in the quote currency to the price precision) and never padded; nothing
/// when nothing is written (an empty price of a limit buy, or a zero price to divide by).
std::optional<QString> warehouseCalculation(int percent, int side, int orderType, int unitIndex,
                                            const QString& available, const QString& price,
                                            const std::optional<QString>& last, const Precisions& p);

/// Market buy entered in base units: the quote quantity sent (rounded up, padded).
QString marketBuyQuoteQty(const QString& quantity, const std::optional<QString>& last, const Precisions& p);

/// Market sell entered in quote units: the quantity sent (rounded down, padded); nothing without
/// a positive last price, so such an order is never sent.
std::optional<QString> marketSellQuantity(const QString& amount, const std::optional<QString>& last,
                                          const Precisions& p);

/// The same conversion at the base currency's precision rounded up, as the balance check uses it.
std::optional<QString> marketSellQuantityForCheck(const QString& amount, const std::optional<QString>& last,
                                                  const Precisions& p);

struct NftFigures
{
    QString total, feeAmount, totalWithFee;
};
NftFigures nftCount(const QString& price, const QString& quantity, int side, const Precisions& p);

/// Whether a limit price lies more than 5 % on the wrong side of the last price.
bool priceDeviates(int side, int orderType, const QString& price, const std::optional<QString>& last);

/// Balance minus frozen, exactly; missing parts count as 0.
QString availableAmount(const QString& balance, const QString& frozen);

} // namespace spot_calc
