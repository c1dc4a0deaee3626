#pragma once
// The figures of the contract information tabs as display texts. Rates are worked out in decimals,
// so a fraction times 100 never prints binary noise (0.07 shows 7.0, not 7.000000000000001).
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/futures/models/futures_history_records.h"
#include "features/trade/futures/models/futures_leverage.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

/// The tabs of the contract information page, in order.
enum class FuturesInforsPageType { FundingRates, RiskProtectionFund, ContractIndex, TradingRules, RiskLimits };

namespace FuturesInforsPageTypeEx {
QString title(FuturesInforsPageType t);
QList<FuturesInforsPageType> values();
} // namespace FuturesInforsPageTypeEx

/// One row of the trading rules.
struct TradingRulesModel
{
    QString title, value, tip;
    friend bool operator==(const TradingRulesModel&, const TradingRulesModel&) = default;
};

struct RiskLimitRow
{
    QString tier, leverage, range, rate;
    friend bool operator==(const RiskLimitRow&, const RiskLimitRow&) = default;
};

namespace futures_infors {
/// What a figure without a value shows.
inline const QString kMissing = QStringLiteral("--");
/// The value grouped by thousands ("1,234.5"), or kMissing.
QString groupedText(const Decimal& value);
/// The value as its shortest decimal, whole numbers with ".0" ("5.0", "1.5").
QString pointText(const Decimal& value);
/// A fraction as a percentage in that form, without the sign ("0.05" -> "5.0").
QString hundredfold(const Decimal& fraction);
/// The three sections (price, order size, cost) of a contract and the first insurance-fund record.
QList<QList<TradingRulesModel>> tradingRules(const FuturesSymbolModel& symbol, const RiskFundModel& firstRiskFund);
/// "0.0100%" for 0.0001: the rate times 100 with four decimals, halves away from zero.
QString fundingRateText(const std::optional<QString>& rate);
/// "8 hours" for 28800 seconds, rounded to whole hours.
QString intervalText(std::optional<qint64> seconds);
/// A local "yyyy/MM/dd HH:mm:ss", or "--" without a time.
QString timeText(std::optional<qint64> ms);
/// The record's coin in upper case, else "USDT" on the USDT-margined kinds and "USD" otherwise.
QString riskFundUnit(KlineMarketType kind, const std::optional<QString>& coin);
/// The price series of the contract-index tab ("btc_index", "btc_mark", "btc_usd_mark", ...).
QString indexSeriesSymbol(KlineMarketType kind, const FuturesSymbolModel& contract, CoinSelectedPrice price);
/// The tiers of a contract as rows: its range from the previous tier's ceiling, "125X", "0.40%".
QList<RiskLimitRow> riskLimitRows(const QList<LeverageBracket>& tiers);
/// An amount-and-time row: {amount: amount and unit, caption, time}.
QVariantMap fundCell(const QString& amount, const QString& unit, const QString& caption, std::optional<qint64> time);
/// The contract-index rows: each minute's close in the market kind's unit, the caption and the time.
QVariantList indexRows(KlineMarketType kind, const QString& caption, const QList<IndexRoot>& records);
/// The last contract of the list with exactly that symbol, if any.
std::optional<FuturesSymbolModel> lastContract(const QList<FuturesSymbolModel>& list, const QString& symbol);
} // namespace futures_infors
