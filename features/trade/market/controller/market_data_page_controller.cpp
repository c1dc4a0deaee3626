#include "features/trade/market/controller/market_data_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "features/trade/market/apis/market_indicator_repository.h"
#include "features/trade/common/utils/dateformat.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "features/trade/market/utils/market_data_format.h"

#include <QLocale>
#include <QPointer>
#include <cmath>
#include <stdexcept>

namespace {

const bool kMarketDataPageControllerRegistered =
    PageControllerRegistry::add<MarketDataPageController>([] { return new MarketDataPageController(); });

/// Thrown where an answer stops making sense part way; what was applied before stays.
struct Stop : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A count's text form: numbers as written, texts as they are; anything else is no count.
Decimal countOf(const QJsonValue& v)
{
    std::optional<Decimal> d;
    if (v.isDouble())
        d = Decimal::parse(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    else if (v.isString())
        d = Decimal::parse(v.toString());
    if (!d)
        throw Stop("count is not a number");
    return *d;
}

QVariantList pointsVariant(const QList<QPointF>& points)
{
    QVariantList out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(p);
    return out;
}

MarketCapPanel singlePanel(const std::optional<QString>& latest, const std::optional<QString>& ratio,
                           const QList<QPointF>& points)
{
    double lowest = 0;
    for (int i = 0; i < points.size(); ++i)
        lowest = i == 0 ? points[i].y() : std::min(lowest, points[i].y());
    MarketCapPanel panel;
    panel.shown = latest.has_value();
    panel.latestText = QStringLiteral("$") + market_data_format::formatAmount(latest.value_or(QString()));
    panel.ratio = ratio.value_or(QString());
    panel.falling = panel.ratio.contains(QLatin1Char('-'));
    panel.series = QVariantList{QVariantMap{{QStringLiteral("name"), QString()}, {QStringLiteral("points"), pointsVariant(points)}}};
    panel.timeLabels = market_data_format::timeLabels(points);
    panel.placeholder = market_data_format::formatAmount(QString::number(lowest, 'f', 2));
    return panel;
}

/// Awaits request and, while the page lives and an answer came, hands the answer to apply.
template<class T, class Apply>
QCoro::Task<> whenAnswered(QPointer<MarketDataPageController> page, QCoro::Task<std::optional<T>> request, Apply apply)
{
    const std::optional<T> answer = co_await request;
    if (!page || !answer)
        co_return;
    apply(*answer);
}

} // namespace

MarketDataPageController::MarketDataPageController(QObject* parent)
    : BaseController(parent), _refreshController(new RefreshController(false, this))
{
}

void MarketDataPageController::onInit()
{
    BaseController::onInit();
    loadData();
}

void MarketDataPageController::onClose()
{
    _refreshController->dispose();
    BaseController::onClose();
}

void MarketDataPageController::loadData()
{
    getMarketBtcDominance();
    getMarketFearGreedIndex();
    AppErrorZone::run(getMarketGainersLosersRange());
    AppErrorZone::run(getMarketCapVolume());
    AppErrorZone::run(getEthMarketData());
}

QCoro::Task<> MarketDataPageController::getMarketBtcDominance()
{
    return whenAnswered(this, MarketIndicatorRepository::instance().getMarketBtcDominance(), [this](const auto& list) {
        _btcDominanceList = list;
        Q_EMIT btcDominanceListChanged();
    });
}

QCoro::Task<> MarketDataPageController::getMarketFearGreedIndex()
{
    auto& repo = MarketIndicatorRepository::instance();
    return whenAnswered(this, repo.getMarketFearGreedIndex(), [this](const auto& index) {
        _fearGreedIndex = index;
        Q_EMIT fearGreedIndexChanged();
    });
}

QCoro::Task<> MarketDataPageController::getMarketGainersLosersRange()
{
    QPointer<MarketDataPageController> self(this);
    std::optional<MarketGainersLosersRange> range;
    try {
        range = co_await MarketIndicatorRepository::instance().getMarketGainersLosersRange();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("gainers and losers failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    if (range) {
        try {
            applyGainersLosers(*range);
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("gainers and losers stopped: ") + QString::fromUtf8(e.what()));
        }
    }
    _refreshController->refreshCompleted();
}

void MarketDataPageController::applyGainersLosers(const MarketGainersLosersRange& range)
{
    _chartData.clear(); // observers hear of it once the list is whole
    _gainersLosersRange = range;
    Decimal rising, falling;

    // One side's buckets in order, their counts summed; fewer counts than ranges stops with shortage.
    const auto appendSide = [this](const QString& tag, const std::optional<QJsonArray>& rangeList,
                                   const std::optional<QJsonArray>& countList, const char* shortage) {
        Decimal sum;
        const QJsonArray ranges = rangeList.value_or(QJsonArray());
        const QJsonArray counts = countList.value_or(QJsonArray());
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            if (i >= counts.size())
                throw Stop(shortage);
            sum += countOf(counts[i]);
            _chartData.append({{QStringLiteral("x0"), tag},
                               {QStringLiteral("x1"), ranges[i].toVariant()},
                               {QStringLiteral("x2"), counts[i].toVariant()}});
        }
        return sum;
    };
    rising =
        appendSide(QStringLiteral("gainer"), range.gainerRange, range.gainerCount, "fewer gainer counts than ranges");
    if (!range.equalCount)
        throw Stop("no unchanged count");
    const Decimal unchanged = Decimal::fromUnscaled(*range.equalCount, 0);
    _chartData.append({{QStringLiteral("x0"), QStringLiteral("equal")},
                       {QStringLiteral("x1"), range.equalRange.has_value() ? QVariant(*range.equalRange) : QVariant()},
                       {QStringLiteral("x2"), QVariant(*range.equalCount)}});

    falling = appendSide(QStringLiteral("loser"), range.loserRange, range.loserCount, "fewer loser counts than ranges");
    Q_EMIT gainersLosersChartDataChanged();

    double max = _chartData.isEmpty() ? 1 : 0;
    for (const Bucket& b : _chartData) {
        const QVariant x2 = b.value(QStringLiteral("x2"));
        bool ok = false;
        const double v = x2.typeId() == QMetaType::QString ? (ok = false, 0.0) : x2.toDouble(&ok);
        if (!ok)
            throw Stop("a count is not a number");
        max = std::max(max, v);
    }
    _maxBucketCount = max;
    Q_EMIT maxBucketCountChanged();

    _gainersTotal = scaleString(rising, 0);
    _losersTotal = scaleString(falling, 0);
    Q_EMIT totalsChanged();

    // Nothing counted at all: the bar shows no shares rather than the previous answer's.
    const Decimal total = rising + falling + unchanged;
    _gainersShare = total.isZero() ? 0 : share(rising, total);
    _losersShare = total.isZero() ? 0 : share(falling, total);
    _equalShare = total.isZero() ? 0 : share(unchanged, total);
    Q_EMIT sharesChanged();
}

double MarketDataPageController::share(const Decimal& part, const Decimal& total)
{
    const Decimal precise = part.divide(total, 40, Decimal::Rounding::Down);
    if (precise * total == part)
        return precise.toDouble();
    return part.divide(total, 5, Decimal::Rounding::Down).toDouble();
}

QCoro::Task<> MarketDataPageController::getMarketCapVolume()
{
    return whenAnswered(this, MarketIndicatorRepository::instance().getMarketCapVolume(), [this](const auto& entity) {
        if (!entity.totalMarketCap)
            return;
        _totalMarketCapInfo = *entity.totalMarketCap;
        Q_EMIT totalMarketCapInfoChanged();
        if (!entity.tradeVolume)
            return;
        _tradeVolumeInfo = *entity.tradeVolume;
        Q_EMIT tradeVolumeInfoChanged();
        if (!entity.marketCapDetails)
            return;
        _marketCapDetailItems = *entity.marketCapDetails;
        Q_EMIT marketCapDetailItemsChanged();
    });
}

QCoro::Task<> MarketDataPageController::getEthMarketData()
{
    QPointer<MarketDataPageController> self(this);
    try {
        const auto flow = co_await MarketIndicatorRepository::instance().getEthMarketData(_ethFlowPeriod, _ethFlowType);
        if (!self)
            co_return;
        if (!flow) {
            logger.d(QStringLiteral("ETF Market Data is null"));
            co_return;
        }
        _ethFlow = *flow;
        logger.d(QStringLiteral("ETF Market Data loaded: type=") + flow->type.value_or(QString())
                 + QStringLiteral(", flowDetails count=")
                 + QString::number(flow->flowDataDetails ? flow->flowDataDetails->size() : 0));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Error loading ETF Market Data: ") + QString::fromUtf8(e.what()));
    }
}

void MarketDataPageController::showDominanceTips()
{
    AlertOptions options;
    options.title = LtRuntime::textByKey(QStringLiteral("market_data_bitcoin_dominance"));
    options.content = LtRuntime::textByKey(QStringLiteral("market_data_bitcoin_dominance_tips"));
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> {
        co_await showBasicDialog(LtRuntime::textByKey(QStringLiteral("i_know")), std::move(o));
    }(std::move(options)));
}

void MarketDataPageController::selectPanel(int panel)
{
    const bool total = panel == 0, breakdown = panel == 1, volume = panel == 2;
    if (total == _showTotalMarketCap && breakdown == _showMarketCapBreakdown && volume == _showTradingVolume)
        return;
    _showTotalMarketCap = total;
    _showMarketCapBreakdown = breakdown;
    _showTradingVolume = volume;
    Q_EMIT panelChanged();
}

int MarketDataPageController::dominanceWeight(const std::optional<QString>& percent)
{
    const auto d = percent ? Decimal::parse(percent->trimmed()) : std::nullopt;
    if (!d)
        return 0;
    const double weight = d->toDouble() / 100.0 * 1000.0;
    return std::isfinite(weight) && weight > 0 ? int(weight) : 0;
}

QVariantList MarketDataPageController::btcDominanceVariant() const
{
    QVariantList out;
    for (const MarketBtcDominanceItem& item : _btcDominanceList) {
        out.append(QVariantMap{
            {QStringLiteral("symbolName"), item.symbolName.value_or(QString())},
            {QStringLiteral("percentText"),
             StringDecimalExtension::formatDownOrZeroStrAi(item.totalMarketCapPercent.value_or(QString()), 2)
                 + QStringLiteral("%")},
            {QStringLiteral("weight"), dominanceWeight(item.totalMarketCapPercent)},
            {QStringLiteral("color"), item.getColor()}});
    }
    return out;
}

QVariantList MarketDataPageController::chartDataVariant() const
{
    QVariantList out;
    for (const Bucket& b : _chartData)
        out.append(b);
    return out;
}

int MarketDataPageController::fearGreedValue() const
{
    if (!_fearGreedIndex || !_fearGreedIndex->value)
        return 0;
    bool ok = false;
    const int v = _fearGreedIndex->value->toInt(&ok);
    return ok ? v : 0;
}

QString MarketDataPageController::fearGreedClassification() const
{
    return _fearGreedIndex ? _fearGreedIndex->valueClassification.value_or(QString()) : QString();
}

MarketCapPanel MarketDataPageController::totalMarketCapPanel() const
{
    return singlePanel(_totalMarketCapInfo.totalMarketCapLatest, _totalMarketCapInfo.totalMarketCapRatio,
                       _totalMarketCapInfo.getFlSpotList());
}

MarketCapPanel MarketDataPageController::tradeVolumePanel() const
{
    return singlePanel(_tradeVolumeInfo.tradeVolumeLatest, _tradeVolumeInfo.tradeVolumeRatio,
                       _tradeVolumeInfo.getFlSpotList());
}

MarketCapPanel MarketDataPageController::breakdownPanel() const
{
    MarketCapPanel panel;
    QVariantList& entries = panel.entries;
    QVariantList& series = panel.series;
    QString& placeholder = panel.placeholder;
    for (const MarketCapVolumeMarketCapDetails& d : _marketCapDetailItems) {
        const QString ratio = d.marketCapRatio.value_or(QString());
        const QString cap = market_data_format::formatAmount(d.marketCap.value_or(QString()));
        if (cap.size() > placeholder.size())
            placeholder = cap;
        entries.append(QVariantMap{{QStringLiteral("symbol"), d.symbol.value_or(QString())},
                                   {QStringLiteral("marketCapText"), QStringLiteral("$") + cap},
                                   {QStringLiteral("ratio"), ratio},
                                   {QStringLiteral("falling"), ratio.contains(QLatin1Char('-'))},
                                   {QStringLiteral("color"), d.getColor()}});
        series.append(QVariantMap{{QStringLiteral("name"), d.symbol.value_or(QString())},
                                  {QStringLiteral("color"), d.getColor()},
                                  {QStringLiteral("points"), pointsVariant(d.getChartPoints())}});
    }
    if (!_marketCapDetailItems.isEmpty())
        panel.timeLabels = market_data_format::timeLabels(_marketCapDetailItems.first().getChartPoints());
    return panel;
}
