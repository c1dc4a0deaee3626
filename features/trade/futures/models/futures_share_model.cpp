/*
 * Builds the display record of a position's share poster. showShareDialogDelData picks the
 * contract from the market's futures state, has FuturesPositionMath work out the profit and hands
 * both to fromPosition, which reads no state and turns the numbers into texts. Figures that cannot
 * be shown become "--" or 0.00% instead of failing. sideText and leverageText cut the combined
 * side text apart again, and toMap gathers stored and derived values under string keys.
 */
#include "features/trade/futures/models/futures_share_model.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "l10n/lt_text.h"

#include <cmath>

namespace {
// Has to stay the character that fromPosition puts between side and leverage; that literal is
// written out separately, so change both together.
const QString kBar = QStringLiteral("|");

// Kinds that are neither USDT-margined nor listed here, such as spot, get no profit text.
bool coinMargined(KlineMarketType m)
{
    return m == KlineMarketType::cType || m == KlineMarketType::simCType || m == KlineMarketType::deCType;
}
} // namespace

FuturesShareModel FuturesShareModel::fromPosition(KlineMarketType market, const FuturesSymbolModel& contract,
                                                  const FuturesPositionModel& p, const Decimal& profit)
{
    FuturesShareModel m;
    m.positionSide = p.positionSide;
    // For sign and colour; the texts are formatted from the Decimal itself, so rounding to double
    // does not reach them.
    m.profitValue = profit.toDouble();
    m.contractTitle = FuturesSymbolModelEx::singleShowName(contract);
    // The side wording comes from a translation, which must not contain "|" or the later split
    // would cut in the wrong place.
    m.sideLeverageText = lt(FuturesPositionModelEx::isLong(p) ? "make_long" : "make_short") + QStringLiteral("  |  ")
                         + QString::number(p.leverage) + QLatin1Char('X');

    const bool usdt = isUsdtMarginedMarket(market);
    if (usdt || coinMargined(market)) {
        // Profit is counted in the quote coin for USDT-margined kinds and in the base coin for
        // coin-margined ones, so the decimals follow suit.
        const int places = int(usdt ? contract.quoteCoinDisplayPrecision : contract.baseCoinDisplayPrecision);
        // Just the plus is added here, as formatString writes the minus itself. Zero is not
        // negative and so becomes "+0.00" at two places.
        m.profitText = (profit.isNegative() ? QString() : QStringLiteral("+")) + DecimalEx::formatString(profit, places);
    } else {
        m.profitText = QStringLiteral("--");
    }

    // A zero, empty or unreadable margin has no finite rate: 0.00%.
    const std::optional<Decimal> margin = Decimal::parse(p.isolatedMargin.trimmed());
    // Profit over isolated margin in percent: 12.3 on 60 gives 0.205, shown as 20.50%.
    m.profitRateText = (margin && !margin->isZero()
                            ? DecimalEx::scaleString(safeQuotient(profit, *margin) * Decimal(100), 2)
                            : QStringLiteral("0.00"))
                       + QLatin1Char('%');
    m.settleCoin = FuturesSymbolModelEx::buySymble(contract);
    const std::optional<Decimal> entry = Decimal::parse(p.entryPrice.trimmed());
    // An unreadable entry shows "--", so it cannot be mistaken for a price of zero.
    m.entryPriceText = entry ? DecimalEx::formatString(*entry, int(contract.pricePrecision)) : QStringLiteral("--");
    return m;
}

QString FuturesShareModel::sideText() const { return sideLeverageText.section(kBar, 0, 0).trimmed(); }
QString FuturesShareModel::leverageText() const
{
    // Without a bar the whole text counts as the side and the leverage is empty.
    return sideLeverageText.contains(kBar) ? sideLeverageText.section(kBar, 1).trimmed() : QString();
}

QVariantMap FuturesShareModel::toMap() const
{
    // isLong is an exact, case-sensitive match; an empty or other side gives false.
    return {{QStringLiteral("positionSide"), positionSide},
            {QStringLiteral("isLong"), positionSide == QLatin1String("LONG")},
            {QStringLiteral("profitValue"), profitValue},
            {QStringLiteral("contractTitle"), contractTitle},
            {QStringLiteral("sideLeverageText"), sideLeverageText},
            {QStringLiteral("sideText"), sideText()},
            {QStringLiteral("leverageText"), leverageText()},
            {QStringLiteral("profitRateText"), profitRateText},
            {QStringLiteral("profitText"), profitText},
            {QStringLiteral("settleCoin"), settleCoin},
            {QStringLiteral("entryPriceText"), entryPriceText}};
}

FuturesShareModel showShareDialogDelData(KlineMarketType market, CoinSelectedPrice, const FuturesPositionModel& p)
{
    const FuturesState& state = futuresStateProvider(market).state();
    // The traded contract's full detail first; the list may hold a thinner configuration record.
    const FuturesSymbolModel s = state.symbolM.symbol.compare(p.symbol, Qt::CaseInsensitive) == 0
                                     ? state.symbolM
                                     : FuturesDataCenter::getSymbolModel(state, p.symbol);
    const Decimal profit = FuturesPositionMath(market, p, s).mathFloatProfit(false, true);
    return FuturesShareModel::fromPosition(market, s, p, profit);
}
