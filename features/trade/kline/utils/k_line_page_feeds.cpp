/*
 * Applies live deliveries to the held candles and prepares position marks and order-book rows for
 * display. The candle functions edit the caller's list in place and report by their result whether
 * they did. Both position functions run the same loop, differing only in how they treat a size
 * that is no whole number. recalculateDepthAmount works from a self-contained message, so
 * DepthRowsCalculator can hand it to a worker; each result returns with its run number and is
 * emitted only if it is newer than the last one shown.
 */
#include "features/trade/kline/utils/k_line_page_feeds.h"

#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/utils/futures_ws_helper.h"
#include "features/trade/futures/utils/unit_converter.h"

#include <QFutureWatcher>
#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

namespace KlinePageFeeds {

// Decides which configuration acceptedSymbol searches and whether depth amounts may be converted;
// every other kind takes the futures path.
bool isSpotGroup(KlineMarketType t)
{
    return t == KlineMarketType::spot || t == KlineMarketType::margin;
}

bool applyTradeToLastCandle(KLineList& candles, double price, qint64 tradeTime, std::optional<qint64> spanMs)
{
    // A price of 0 must not get through, since it would pull the candle's low down to 0.
    if (candles.empty() || !std::isfinite(price) || price <= 0 || !spanMs || *spanMs <= 0)
        return false;
    KLineEntity& last = candles.back();
    // The end is exclusive: a candle at 60000 with a span of 60000 takes trades from 60000 to
    // 119999, and one at 120000 belongs to the next candle. Volume and amount stay untouched.
    if (!last.time || tradeTime < *last.time || tradeTime >= *last.time + *spanMs)
        return false;
    last.close = price;
    last.high = std::max(last.high, price);
    last.low = std::min(last.low, price);
    return true;
}

bool takeNewestCandles(KLineList& held, const QList<KLineEntityData>& delivered)
{
    const size_t n = size_t(delivered.size());
    // At least two candles are needed, since only the older ones can prove that the delivery
    // continues the same series.
    if (held.size() < 2 || (n != held.size() && n != held.size() + 1))
        return false;
    // Exact comparison is intended: a repeated record has equal values, and any corrected old
    // candle must lead to false. Nothing is written until this loop has passed, so a refused
    // delivery leaves the held list as it was.
    for (size_t i = 0; i + 1 < held.size(); ++i) {
        const KLineEntity& a = held[i];
        const KLineEntityData& b = delivered[qsizetype(i)];
        if (a.time != b.time || a.open != b.open || a.high != b.high || a.low != b.low || a.close != b.close
            || a.vol != b.vol || a.amount != b.amount)
            return false;
    }
    // The newest candle is rewritten where it stands: its value lists are refilled, not made anew.
    const KLineEntityData& d = delivered[qsizetype(held.size() - 1)];
    KLineEntity& last = held.back();
    last.takeReading(d);
    last.time = d.time;
    // Appending may move the candles in memory, so the reference last must not be used after this.
    if (n > held.size()) {
        const KLineEntityData& e = delivered.back();
        held.push_back(KLineEntity::fromCustom(e.open, e.high, e.low, e.close, e.vol, e.amount, e.time));
    }
    return true;
}

std::optional<QString> acceptedSymbol(const QString& text, KlineMarketType marketType)
{
    const QString s = text.trimmed().toLower();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]+_[a-z0-9]+$"));
    // The form alone is enough, so "btc_usdt" passes even when no configuration knows it. Names
    // such as "btcusdt" or "a_b_c" need a configuration entry.
    if (plain.match(s).hasMatch())
        return s;
    if (isSpotGroup(marketType)) {
        if (SpotMarketConfigRepository::instance().getSpotMarketConfig(s))
            return s;
    } else {
        const auto kind = FuturesTypeEx::fromMarket(marketType);
        const bool coin = kind && FuturesTypeEx::isCoinMargined(*kind);
        if (FuturesMarketConfigRepository::instance().getFuturesMarketConfig(coin, s))
            return s;
    }
    return std::nullopt;
}

QString depthStepText(int exponent)
{
    if (exponent > 18 || exponent < -18)
        return QStringLiteral("-");
    // The exponent counts decimals, so negative ones add zeros before the point: 0 gives "1" and
    // -2 gives "100".
    if (exponent <= 0)
        return QStringLiteral("1") + QString(-exponent, u'0');
    // One zero fewer than the exponent, as the final 1 takes the last decimal: 4 gives "0.0001".
    return QStringLiteral("0.") + QString(exponent - 1, u'0') + u'1';
}

QStringList depthStepTexts(int precision, int count)
{
    // Steps run from finest to coarsest: precision 2 and count 4 give "0.01", "0.1", "1", "10".
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(depthStepText(precision - i));
    return out;
}

std::optional<Decimal> decimalOf(const std::optional<QString>& text)
{
    if (!text || !StringExt::isNumber(*text))
        return std::nullopt;
    return Decimal::fromString(*text);
}

std::optional<Decimal> referencePrice(const PnlInputs& in)
{
    // 0 and nothing stored both mean the mark price, as the futures screens decode the code.
    const CoinSelectedPrice kind = CoinSelectedPriceEx::fromInt(in.priceCode).value_or(CoinSelectedPrice::MARK);
    // There is no fallback from one price to the other; if the chosen one is absent the result is
    // none and entities computes no profit.
    return kind == CoinSelectedPrice::NEW ? in.lastPrice : in.markPrice;
}

QString profitText(const Decimal& profit, int decimals)
{
    DecimalFormat f;
    f.scale = std::clamp(decimals, 0, 18);
    f.minDigits = f.scale;
    // Flooring keeps a gain from being shown too high: 1.239 at 2 decimals becomes "+1.23".
    f.mode = RoundingMode::floor;
    f.isNeedGroupSeparator = false;
    const QString body = StringExt::toDecimalString(profit, f).value_or(QStringLiteral("0"));
    return (profit.isNegative() ? QString() : QStringLiteral("+")) + body;
}

namespace {

// Absent text is none here, unlike a count of 0, and "3.0" is none as well.
std::optional<qint64> wholeNumber(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 v = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

namespace {
std::optional<std::vector<PositionEntity>> entities(const QList<FuturesPosition>& positions, const PnlInputs& in,
                                                    bool wholeCounts);
} // namespace

std::vector<PositionEntity> positionEntities(const QList<FuturesPosition>& positions, const PnlInputs& in)
{
    // With false, entities has no path that returns none, so the fallback list is only a
    // formality.
    return entities(positions, in, false).value_or(std::vector<PositionEntity>());
}

std::optional<std::vector<PositionEntity>> positionEntitiesOfWholeCounts(const QList<FuturesPosition>& positions,
                                                                         const PnlInputs& in)
{
    // None means the computation was given up; an empty list means that no position qualified.
    return entities(positions, in, true);
}

namespace {
std::optional<std::vector<PositionEntity>> entities(const QList<FuturesPosition>& positions, const PnlInputs& in,
                                                    bool wholeCounts)
{
    std::vector<PositionEntity> out;
    const auto kind = FuturesTypeEx::fromMarket(in.marketType);
    // Prediction contracts count their profit in the quote coin like the other USDT-margined kinds.
    const bool usdt = isUsdtMarginedMarket(in.marketType);
    // Profit is counted in the margin coin, so its decimals come from the quote coin for
    // USDT-margined kinds and from the base coin otherwise.
    const int decimals = !in.config ? 0 : int(usdt ? in.config->quoteCoinDisplayPrecision : in.config->baseCoinDisplayPrecision);
    const std::optional<Decimal> reference = referencePrice(in);
    for (const FuturesPosition& p : positions) {
        if (!in.asServed && (!p.symbol || p.symbol->compare(in.symbol, Qt::CaseInsensitive) != 0))
            continue;
        const std::optional<Decimal> entry = decimalOf(p.entryPrice);
        const std::optional<qint64> contracts = wholeNumber(p.positionSize);
        // A size that is to be converted but is no whole number of contracts ends the computation.
        if (wholeCounts && p.positionSize && !contracts && in.config && kind && in.lastPrice)
            return std::nullopt;
        // This skip comes after the whole-count check on purpose of order: a position without an
        // entry price can still end the computation through its size.
        if (!entry || !p.positionSize)
            continue;
        Decimal profit;
        // If any of these is missing, the profit keeps its initial value and the mark is still
        // drawn.
        if (contracts && in.config && reference && !entry->isZero()) {
            // The page's own price: the shared futures state may lag behind or hold another symbol.
            const FuturesPositionMath math(in.marketType, FuturesPositionModel::fromPosition(p), in.config);
            profit = math.mathFloatProfit_isolated(*reference);
        }
        QString size = *p.positionSize;
        // The size is converted at the last price even when the profit is taken at the mark price.
        // Without these inputs the server's text is shown as it came.
        if (in.config && kind && in.lastPrice) {
            const double amount = UnitHelper::contToUnit(in.unit, contracts.value_or(0), *kind, in.config->contractSize,
                                                         in.lastPrice->toDouble());
            const int digits = UnitHelper::contUnitPrecision(in.unit, *in.config, *kind);
            DecimalFormat f;
            f.scale = digits;
            f.minDigits = digits;
            size = NumExt::toDecimalString(amount, f).value_or(size);
        }
        PositionEntity e;
        e.price = entry->toDouble();
        e.labelText = in.labelText;
        e.pnlText = profitText(profit, decimals);
        e.amountText = size;
        // The sign comes from the exact profit, so a gain of 0.001 shown as "+0.00" still has sign
        // 1.
        e.pnlSign = profit.isPositive() ? 1 : profit.isNegative() ? -1 : 0;
        e.direction = p.positionSide == QLatin1String("LONG") ? OrderDirection::buy : OrderDirection::sell;
        out.push_back(e);
    }
    return out;
}
} // namespace

QList<DepthItemWidgetModel> recalculateDepthAmount(const DepthRowsMessage& m)
{
    const auto kind = FuturesTypeEx::fromMarket(m.marketType);
    const std::optional<Decimal> last = decimalOf(m.lastPrice);
    // Built once and used for all levels; it stays empty for spot, or when the config or a numeric
    // last price is missing, and amounts then go out as received.
    std::optional<FuturesWSHelper::DepthAmountInUnit> inUnit;
    if (!isSpotGroup(m.marketType) && kind && m.config && last) {
        NumExt::AbbreviationOptions o;
        o.isChineseLanguage = m.isChinese;
        inUnit.emplace(m.unit, *m.config, *kind, last->toDouble(), o);
    }
    auto display = [&](const DepthItemModel& level) {
        // Only the display text is converted; price, amount and ratio keep the values that were
        // sent.
        DepthItemModel out{level.price, level.amount, level.amount, level.ratio, false};
        if (inUnit)
            out.amountAbbr = (*inUnit)(level.amount);
        return out;
    };
    QList<DepthItemWidgetModel> rows;
    // The sides may differ in length: 5 bids and 3 asks give 5 rows, the last two without a sell
    // level.
    const qsizetype n = std::max(m.asks.size(), m.bids.size());
    rows.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        DepthItemWidgetModel r;
        if (i < m.bids.size())
            r.buy = display(m.bids[i]);
        if (i < m.asks.size())
            r.sell = display(m.asks[i]);
        rows.append(r);
    }
    return rows;
}

} // namespace KlinePageFeeds

DepthRowsCalculator::DepthRowsCalculator(QObject* parent) : QObject(parent)
{
    _runner = [this](std::function<QList<DepthItemWidgetModel>()> work,
                     std::function<void(QList<DepthItemWidgetModel>)> done) {
        auto* watcher = new QFutureWatcher<QList<DepthItemWidgetModel>>(this);
        // Connected before setFuture, so a run that ends at once is still noticed. With this as
        // context, done runs on the calculator's thread and is not called once the calculator is
        // gone.
        connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done] {
            done(watcher->result());
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::run(std::move(work)));
    };
}

DepthRowsCalculator::~DepthRowsCalculator() = default;

void DepthRowsCalculator::recalculate(KlinePageFeeds::DepthRowsMessage message)
{
    const quint64 run = ++_seq;
    // A custom runner may call back after the calculator is destroyed; the weak pointer lets the
    // callback notice that without touching the object.
    std::weak_ptr<int> alive = _alive;
    _runner([m = std::move(message)] { return KlinePageFeeds::recalculateDepthAmount(m); },
            [this, alive, run](QList<DepthItemWidgetModel> rows) {
                // The alive check must stay first, because reading _shown needs a living object.
                // If run 2 arrives before run 1, _shown is 2 and run 1 is dropped. A reset after
                // run 2 sets both numbers to 3, which drops runs 1 and 2, and the next run is 4.
                if (alive.expired() || run <= _shown)
                    return; // rows of a later update are already shown
                // Stored before the signal: a slot that calls reset raises _shown, and storing
                // afterwards would undo that.
                _shown = run;
                Q_EMIT rowsReady(rows);
            });
}
