/*
 * Turns contract, fund, funding and index data into the texts of the futures information screens.
 * The small formatters (groupedText, pointText, hundredfold, timeText) are the base on which the
 * row builders stand, and the K-line information tab uses several of them too. Nothing is kept
 * between calls; the one cache, for the time zone offset, lives inside a single call. Absent or
 * unreadable values mostly end as kMissing, though some builders use a zero instead.
 */
#include "features/trade/futures/pages/information/futures_infors_rows.h"

#include "common/market/decimal_ext.h"
#include "features/trade/common/utils/dateformat.h"
#include "l10n/lt_text.h"

#include <QDate>
#include <QDateTime>
#include <cstdio>
#include <limits>

namespace {

// "yyyy/MM/dd HH:mm:ss" in local time. The zone's offset is asked once per quarter hour of UTC
// (every offset, and so every change of one, falls on a quarter hour), so a minute-by-minute list
// does not convert each row through the time zone.
class LocalTimeTexts
{
public:
    QString text(qint64 ms)
    {
        // 900000 ms is a quarter hour. Rows within the same quarter reuse the offset, so only
        // crossing into another quarter costs a zone lookup.
        const qint64 quarter = floorDiv(ms, 900000);
        if (quarter != _quarter) {
            _quarter = quarter;
            _offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000;
        }
        // Adding the offset first lets plain day and second arithmetic give local fields, with no
        // further zone handling.
        const qint64 local = ms + _offsetMs;
        const qint64 days = floorDiv(local, 86400000);
        // The floored day keeps this between 0 and 86399 for times before 1970 too: at offset 0,
        // -1000 ms is day -1 and second 86399, so 23:59:59 on the last day of 1969.
        const qint64 inDay = (local - days * 86400000) / 1000;
        const QDate date = QDate(1970, 1, 1).addDays(days);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                      int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
        return QString::fromLatin1(buf);
    }

private:
    // Rounds down where C++ division rounds towards zero: -1 / 900000 gives 0, and the correction
    // makes it -1. Without it the quarters on both sides of 1970 would share one number.
    static qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
    // No millisecond count divided by 900000 can reach this value, so the first call always reads
    // the offset.
    qint64 _quarter = std::numeric_limits<qint64>::min();
    qint64 _offsetMs = 0;
};

} // namespace

namespace FuturesInforsPageTypeEx {
QList<FuturesInforsPageType> values()
{
    using T = FuturesInforsPageType;
    return {T::FundingRates, T::RiskProtectionFund, T::ContractIndex, T::TradingRules, T::RiskLimits};
}

QString title(FuturesInforsPageType t)
{
    switch (t) {
    case FuturesInforsPageType::FundingRates: return lt("flutter_funding_rates");
    case FuturesInforsPageType::RiskProtectionFund: return lt("futures_risk_protection_fund");
    case FuturesInforsPageType::ContractIndex: return lt("futures_contract_index");
    case FuturesInforsPageType::TradingRules: return lt("futures_trading_rules");
    case FuturesInforsPageType::RiskLimits: return lt("futures_risk_limits");
    }
    // Reached only by a value outside the enumerators; each named page returns above.
    return {};
}
} // namespace FuturesInforsPageTypeEx

namespace futures_infors {

QString groupedText(const Decimal& value)
{
    return StringExt::toDecimalString(value).value_or(kMissing);
}

QString pointText(const Decimal& value)
{
    // Zeros are stripped before the point is checked, so 5.00 first becomes 5 and then "5.0",
    // while 0.001 stays as it is.
    QString text = value.stripTrailingZeros().toPlainString(true);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString hundredfold(const Decimal& fraction)
{
    return pointText(fraction * Decimal(100));
}

// The outer list holds the groups in display order, with the insurance fund as the last row of the
// last group.
QList<QList<TradingRulesModel>> tradingRules(const FuturesSymbolModel& m, const RiskFundModel& fund)
{
    // Chooses the units as the K-line tab does: the face value in one coin of the pair, the
    // nominal values in the other.
    const bool uBased = FuturesSymbolModelEx::isRUVUased(m);
    const QString settleCoin = (uBased ? m.baseCoin : m.quoteCoin).toUpper();
    const QString valueCoin = (uBased ? m.quoteCoin : m.baseCoin).toUpper();
    // A row given no tip key gets an empty tip, as the insurance fund does.
    const auto row = [](const char* title, QString value, const char* tip = nullptr) {
        return TradingRulesModel{lt(title), std::move(value), tip ? lt(tip) : QString()};
    };
    const auto dbl = [](double d) { return DoubleDecimal::decimal(d); };

    // An empty or unreadable fee has no percentage to show.
    const std::optional<Decimal> fee = Decimal::parse(m.liquidationFee.trimmed());
    const QString feeText = fee ? hundredfold(*fee) + u'%' : kMissing;
    const QString fundText =
        fund.amount ? *fund.amount + u' ' + fund.coin.value_or(QString()).toUpper() : kMissing;

    return {
        {
            row("contract_face_value", pointText(dbl(m.contractSize)) + u' ' + settleCoin, "contract_face_value_tip"),
            row("futures_minimum_order_quantity",
                dbl(m.minQty).round(0).toPlainString() + QStringLiteral(" Lot"), "futures_minimum_order_quantity_tip"),
            row("futures_minimum_unit_of_price_fluctuation", pointText(dbl(m.minStepPrice)) + u' ' + m.quoteCoin.toUpper(),
                "futures_minimum_unit_of_price_fluctuation_tip"),
            row("futures_limit_order_price_cap_floor_ratio",
                hundredfold(dbl(m.multiplierUp)) + QStringLiteral("% / ") + hundredfold(dbl(m.multiplierDown)) + u'%',
                "futures_limit_order_price_cap_floor_ratio_tip"),
        },
        {
            row("futures_maximum_number_of_pending_orders", groupedText(Decimal(m.maxOpenOrders)),
                "futures_maximum_number_of_pending_orders_tip"),
            row("futures_max_number_pending_orders_conditional", groupedText(Decimal(m.maxEntrusts)),
                "futures_max_number_pending_orders_conditional_tip"),
        },
        {
            row("futures_price_protection_threshold", hundredfold(dbl(m.marketTakeBound)) + u'%',
                "futures_price_protection_threshold_tip"),
            row("futures_liquidation_fees", feeText, "futures_liquidation_fees_tip"),
            row("futures_minimum_nominal_value", groupedText(dbl(m.minNotional)) + u' ' + valueCoin,
                "futures_minimum_nominal_value_tip"),
            row("futures_the_notional_value_position", groupedText(dbl(m.maxNotional)) + u' ' + valueCoin,
                "futures_the_notional_value_position_tip"),
            row("risk_balance", fundText),
        },
    };
}

QString fundingRateText(const std::optional<QString>& rate)
{
    // A fraction given as text: "-0.00035" becomes "-0.0350%".
    const Decimal v = StringDecimal::decimal(rate.value_or(QString())) * Decimal(100);
    return DecimalEx::scaleString(v, 4) + u'%';
}

QString intervalText(std::optional<qint64> seconds)
{
    // Rounded to whole hours, halves upwards: 28800 s gives 8 and 5400 s gives 2. A missing
    // interval counts as 0.
    const Decimal hours = Decimal(seconds.value_or(0)).divide(Decimal(3600), 0, Decimal::Rounding::HalfUp);
    // The text marks its gap as %1$s, which QString::arg() would not fill as one piece, so it is
    // replaced literally.
    return lt("copytrade_hold_time").replace(QStringLiteral("%1$s"), hours.toPlainString());
}

QString timeText(std::optional<qint64> ms)
{
    if (!ms)
        return kMissing;
    // A fresh formatter reads the zone on each call; for a list, indexRows() shares one instead.
    return LocalTimeTexts().text(*ms);
}

QString riskFundUnit(KlineMarketType kind, const std::optional<QString>& coin)
{
    // A coin that is given wins over the market kind, which only supplies the default.
    if (coin)
        return coin->toUpper();
    return isUsdtMarginedMarket(kind) ? QStringLiteral("USDT") : QStringLiteral("USD");
}

QString indexSeriesSymbol(KlineMarketType kind, const FuturesSymbolModel& c, CoinSelectedPrice price)
{
    const QString base = c.baseCoin.toLower();
    const QString symbol = c.symbol.toLower();
    // The index series depends on the base coin alone, so btc gives "btc_index" for any kind or
    // contract type.
    if (price == CoinSelectedPrice::INDEX)
        return base + QStringLiteral("_index");
    if (c.contractType == QLatin1String("PERPETUAL")) {
        // These two kinds name the perpetual mark series by base coin ("btc_mark"); the others use
        // the whole symbol, because the base alone would not tell their contracts apart by quote.
        const bool byBase = kind == KlineMarketType::uType || kind == KlineMarketType::forceType;
        return (byBase ? base : symbol) + QStringLiteral("_mark");
    }
    const QString head = c.quoteCoin.toUpper() == QLatin1String("USDT") ? base : symbol;
    // Other contract types add the last six characters of the symbol, in their original case: with
    // a USDT quote, btc_usdt_abcdef gives "btc_mark_abcdef".
    return head + QStringLiteral("_mark_") + c.symbol.right(6);
}

QList<RiskLimitRow> riskLimitRows(const QList<LeverageBracket>& tiers)
{
    const auto formatted = [](const std::optional<QString>& v) {
        return StringExt::toDecimalString(v.value_or(QStringLiteral("0"))).value_or(kMissing);
    };
    QList<RiskLimitRow> out;
    for (int i = 0; i < tiers.size(); ++i) {
        const LeverageBracket& t = tiers[i];
        // A tier starts where the one before it ends, so the list has to come in ascending order:
        // maxima of 50000 and 250000 give 0 to 50000, then 50000 to 250000. If the previous
        // maximum is missing, the range starts from 0.
        const std::optional<QString> floor = i == 0 ? std::optional<QString>(QStringLiteral("0")) : tiers[i - 1].maxNominalValue;
        QString rate = QStringLiteral("0.00%");
        // An absent rate reads "0.00%", an unreadable one the missing mark, and 0.004 reads
        // "0.40%".
        if (t.maintMarginRate) {
            const auto r = Decimal::parse(t.maintMarginRate->trimmed());
            rate = r ? DecimalEx::scaleString(*r * Decimal(100), 2) + u'%' : kMissing;
        }
        out.append({t.bracket ? QString::number(*t.bracket) : kMissing, t.maxLeverage.value_or(QStringLiteral("0")) + u'X',
                    formatted(floor) + QStringLiteral(" - ") + formatted(t.maxNominalValue), rate});
    }
    return out;
}

QVariantMap fundCell(const QString& amount, const QString& unit, const QString& caption, std::optional<qint64> time)
{
    return {{QStringLiteral("amount"), amount + u' ' + unit},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("time"), timeText(time)}};
}

QVariantList indexRows(KlineMarketType kind, const QString& caption, const QList<IndexRoot>& records)
{
    QVariantList out;
    out.reserve(records.size());
    const QString unit = riskFundUnit(kind, std::nullopt);
    // Declared outside the loop so that the cached offset carries over from row to row.
    LocalTimeTexts times;
    for (const IndexRoot& r : records) {
        out.append(QVariantMap{{QStringLiteral("amount"), r.c.value_or(kMissing) + u' ' + unit},
                               {QStringLiteral("caption"), caption},
                               {QStringLiteral("time"), r.t ? times.text(*r.t) : kMissing}});
    }
    return out;
}

std::optional<FuturesSymbolModel> lastContract(const QList<FuturesSymbolModel>& list, const QString& symbol)
{
    // Searching from the back makes the last entry win when a symbol occurs twice. The match is
    // case-sensitive, and no match gives nullopt.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (it->symbol == symbol)
            return *it;
    }
    return std::nullopt;
}

} // namespace futures_infors
