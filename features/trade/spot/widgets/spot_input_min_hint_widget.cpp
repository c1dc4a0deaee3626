/*
 * Works out the smallest order the current market accepts and words it as an input hint. One
 * shared object holds the market config, side, price and input mode; initStatus() and the setters
 * update it and report through changed(), and hintText() recomputes the figure through formatNum()
 * at each call. Two minimums are combined, QUANTITY in the base currency and QUOTE_QTY in the
 * quote currency, with the price converting between them.
 */
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"

#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/futures_input_min_hint.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/decimal/decimal.h"

#include <QJSEngine>

namespace {
// The first filter of that name decides; later ones with the same name are not looked at.
std::optional<QString> filterMin(const std::optional<SpotMarketConfig>& config, const QString& name)
{
    if (!config || !config->filters)
        return std::nullopt;
    for (const Filter& f : *config->filters) {
        if (f.filter == name)
            return f.min;
    }
    return std::nullopt;
}

bool hasFilter(const SpotMarketConfig& config, const QString& name)
{
    if (!config.filters)
        return false;
    for (const Filter& f : *config.filters) {
        if (f.filter == name)
            return true;
    }
    return false;
}
} // namespace

SpotInputMinHintWidget& SpotInputMinHintWidget::instance()
{
    static SpotInputMinHintWidget* s = [] {
        auto* o = new SpotInputMinHintWidget;
        // Without this the QML engine could take ownership of the parentless object and
        // garbage-collect it while C++ still holds the reference.
        QJSEngine::setObjectOwnership(o, QJSEngine::CppOwnership);
        return o;
    }();
    return *s;
}


void SpotInputMinHintWidget::initStatus(const std::optional<SpotMarketConfig>& config)
{
    // A missing config keeps the previous market's data and signals nothing.
    if (!config)
        return;
    _currentSymbolConfig = config;
    _hasNumData = hasFilter(*config, QStringLiteral("QUOTE_QTY")) || hasFilter(*config, QStringLiteral("QUANTITY"));
    Q_EMIT changed();
}

void SpotInputMinHintWidget::setIsBuy(bool v)
{
    updateProperty(this, _isBuy, v, &SpotInputMinHintWidget::changed);
}
void SpotInputMinHintWidget::setIsAmount(bool v)
{
    updateProperty(this, _isAmount, v, &SpotInputMinHintWidget::changed);
}
void SpotInputMinHintWidget::setShowOrderAmountHintView(bool v)
{
    updateProperty(this, _show, v, &SpotInputMinHintWidget::changed);
}
void SpotInputMinHintWidget::setPrice(const QString& v)
{
    updateProperty(this, _price, v, &SpotInputMinHintWidget::changed);
}

std::optional<QString> SpotInputMinHintWidget::formatNum() const
{
    const std::optional<QString> quoteMinText = filterMin(_currentSymbolConfig, QStringLiteral("QUOTE_QTY"));
    // A missing limit counts as zero, so it does not constrain the result.
    const Decimal qtyMin = Decimal::fromString(filterMin(_currentSymbolConfig, QStringLiteral("QUANTITY")).value_or("0"));
    // The price may be typed or displayed text with grouped thousands, which are stripped before
    // parsing.
    const Decimal price = Decimal::fromString(StringExt::removeGroupingSeparator(_price));
    const Decimal quoteMin = Decimal::fromString(quoteMinText.value_or(QStringLiteral("0")));
    const Decimal x = qtyMin * price;
    Decimal result;
    std::optional<qint64> precision;
    if (_isAmount) {
        // Both limits must hold, so the larger value wins: a minimum quantity of 0.5 at price 10
        // is worth 5, and a value limit of 6 raises the answer to 6.
        result = quoteMin < x ? x : quoteMin;
        precision = _currentSymbolConfig ? _currentSymbolConfig->quoteCurrencyPrecision : std::nullopt;
    } else {
        // The same choice in base units: at price 10 with a minimum quantity of 0.5, a value limit
        // of 4 is already covered and 0.5 stands, while a limit of 6 needs 0.6. The zero test also
        // keeps the division below from dividing by zero.
        if (quoteMin < x || price.isZero()) {
            // Without a reference price the value limit says nothing about a quantity.
            result = qtyMin;
        } else {
            // Exactly: a double quotient lands a hair above a whole figure (6.9 / 0.3 gives
            // 23.000000000000004), and rounding it up then asks for one step more than is needed.
            const auto places = _currentSymbolConfig ? _currentSymbolConfig->quantityPrecision : std::nullopt;
            // Rounded up because less would miss the value limit: 5 / 3 at two places gives 1.67,
            // while 1.66 * 3 is only 4.98. A negative precision is treated as 0 places.
            result = quoteMin.divide(price, std::max(0, int(places.value_or(2))), Decimal::Rounding::Ceiling);
        }
        precision = _currentSymbolConfig ? _currentSymbolConfig->quantityPrecision : std::nullopt;
    }
    DecimalFormat f;
    f.scale = int(precision.value_or(2));
    // Rounding up again keeps the displayed figure from falling below the minimum when it has more
    // decimals than the precision allows.
    f.mode = RoundingMode::ceil;
    f.isNeedGroupSeparator = false;
    return StringExt::toDecimalString(result, f);
}

QString SpotInputMinHintWidget::hintText() const
{
    const QString quote = _currentSymbolConfig ? _currentSymbolConfig->quoteCurrency.value_or(QString()).toUpper() : QString();
    const QString base = _currentSymbolConfig ? _currentSymbolConfig->baseCurrency.value_or(QString()).toUpper() : QString();
    const std::optional<QString> n = formatNum();
    using Kind = FuturesInputMinHintEnum;
    // The unit follows the input mode, quote for an amount and base for a quantity. If no figure
    // can be formatted, the sell quantity hint falls back to "0.00" and the other three to an
    // empty number.
    if (_isBuy)
        return _isAmount ? hint(Kind::minBuyAmount, n.value_or(QString()), quote)
                         : hint(Kind::minBuyNum, n.value_or(QString()), base);
    return _isAmount ? hint(Kind::minSellAmount, n.value_or(QString()), quote)
                     : hint(Kind::minSellNum, n.value_or(QStringLiteral("0.00")), base);
}

void SpotInputMinHintWidget::done()
{
    Q_EMIT dismissKeyboard();
    setShowOrderAmountHintView(false);
}

void SpotInputMinHintWidget::resetForTest()
{
    _isBuy = _isAmount = _show = _hasNumData = false;
    // A price of 1 makes the value limit and the quantity limit compare one to one, and avoids the
    // zero-price branch of formatNum().
    _price = QStringLiteral("1");
    _currentSymbolConfig.reset();
    Q_EMIT changed();
}
