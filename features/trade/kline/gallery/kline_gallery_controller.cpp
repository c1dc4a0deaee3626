/*
 * Feeds a candle chart and a depth chart from a replaceable candle source. attach() stores the
 * charts, applies settings and theme, starts the first load() and then a timer whose ticks reach
 * poll() through refresh(). load() replaces the whole list and recalculates it, while poll()
 * merges the newest candles into that same list, which the chart shares. The sample marks and the
 * depth book are built only in load(), so they stay put while polls move the price.
 */
#include "features/trade/kline/gallery/kline_gallery_controller.h"
#include "common/base/error_zone.h"
#include "features/trade/kline/utils/chart_setup.h"

#include "common/log/logger.h"
#include "common/market/k_line_interval_enum.h"
#include "common/network/api_client.h"
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"

#include <QJsonArray>

namespace {

// One source for all controllers, empty until setCandleSource() is called; while it is empty,
// load() and poll() use restCandleSource().
CandleSource& installedSource()
{
    static CandleSource source;
    return source;
}

// Accepts a number as text or as a JSON number: "1.5" and 1.5 both give 1.5, and a missing key
// gives 0.
double galleryNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toDouble() : v.toDouble();
}

// QColor packs the value as 0xAARRGGBB, so opaque red is 0xffff0000.
quint32 rgba(const QColor& c)
{
    return c.rgba();
}

} // namespace

KlineGalleryController::KlineGalleryController(QObject* parent) : QObject(parent)
{
    _theme = Subscription(connect(&AppThemeData::instance(), &AppThemeData::themeChanged, this, [this] { applyTheme(); }));
}

CandleSource KlineGalleryController::restCandleSource()
{
    return [](QString symbol, QString interval, int limit) -> QCoro::Task<KLineList> {
        ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(
            {{QStringLiteral("symbol"), symbol}, {QStringLiteral("interval"), interval}, {QStringLiteral("limit"), limit}});
        // Failures have to reach the caller as exceptions: load() turns them into the error text
        // and poll() drops them.
        options.isReThrowError = true;
        const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/spot/market/public/kline"), options);
        KLineList out;
        // A reply without data is not an error here; it yields an empty list.
        if (!data)
            co_return out;
        for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray()) {
            const QJsonObject o = v.toObject();
            const double q = galleryNumber(o, "q");
            out.push_back(KLineEntity::fromCustom(galleryNumber(o, "o"), galleryNumber(o, "h"), galleryNumber(o, "l"), galleryNumber(o, "c"), q, q,
                                                  qint64(o.value(QStringLiteral("t")).toDouble())));
        }
        co_return out;
    };
}

void KlineGalleryController::setCandleSource(CandleSource source)
{
    // Takes effect at the next load or poll, and an empty function brings the REST source back.
    installedSource() = std::move(source);
}

void KlineGalleryController::setSymbol(const QString& s)
{
    if (!updateProperty(this, _symbol, s, &KlineGalleryController::symbolChanged))
        return;
    // Before attach() there is no chart and nothing to load; attach() then loads whatever symbol
    // is set by that time.
    if (_chart)
        load();
}

ChartColors KlineGalleryController::themedColors()
{
    const AppThemeData& theme = AppThemeData::instance();
    const AppColors* c = theme.currentColors();
    // The built-in palette is the base, so colours not overridden below still suit the dark or
    // light theme; without app colours it is used as it is.
    ChartColors colors = theme.darkMode() ? ChartColors::dark() : ChartColors::light();
    if (!c)
        return colors;
    colors.riseColor = colors.infoRiseColor = rgba(c->positive());
    colors.fallColor = colors.infoFallColor = rgba(c->negative());
    colors.backgroundColor = rgba(c->bgCommonPrimary());
    return colors;
}

void KlineGalleryController::applyTheme()
{
    if (_chart)
        _chart->setChartColors(themedColors());
    // Each chart is tested by itself, since either pointer may be null or become null when its
    // widget is destroyed.
    if (_depth) {
        DepthChartColors d = AppThemeData::instance().darkMode() ? DepthChartColors::dark() : DepthChartColors::light();
        if (const AppColors* c = AppThemeData::instance().currentColors()) {
            d.buyColor = rgba(c->positive());
            d.sellColor = rgba(c->negative());
        }
        _depth->setDepthColors(d);
    }
}

void KlineGalleryController::attach(KChartWidget* chart, DepthChart* depth)
{
    _chart = chart;
    _depth = depth;
    // Without a candle chart nothing starts: no settings, no load and no timer.
    if (!_chart)
        return;
    // The chart follows the settings screens: a replaced or changed holder restyles it.
    KlineSettingsLocalRepository::initKLineConfiguration();
    _holders = Subscription(connect(&KlineSettingsStore::instance(), &KlineSettingsStore::holdersChanged, this,
                                    [this] { followHolders(); }));
    // The signal reports only later changes, so the current holders are followed by hand once.
    followHolders();
    _chart->setMainStates({MainState::MA, MainState::EMA, MainState::BOLL, MainState::SAR});
    _chart->setSecondaryStates({SecondaryState::VOL, SecondaryState::MACD, SecondaryState::KDJ, SecondaryState::RSI,
                                SecondaryState::WR, SecondaryState::OBV, SecondaryState::StochRSI});
    _chart->setKlineIntervalMs(KlineIntervals::millisecondsRefreshTime(KlineIntervals::fromString(_interval)));
    _chart->setChartTranslations(klineChartTranslations());
    applyTheme();
    load();
    // Ticks do nothing until a load has succeeded, because refresh() checks _loaded.
    _live = Timer::periodic(3000, [this] { refresh(); }, this);
}

QCoro::Task<> KlineGalleryController::load()
{
    // The controller can be destroyed during the wait, so self is tested before any member is
    // touched, in the catch branch too.
    QPointer<KlineGalleryController> self(this);
    // The local copy keeps the callable alive across the wait, even if another source is installed
    // meanwhile.
    const CandleSource source = installedSource() ? installedSource() : restCandleSource();
    try {
        KLineList list = co_await source(_symbol, _interval, 300);
        if (!self)
            co_return;
        *_candles = std::move(list);
        _params = KlineChartData::storedParams();
        // Indicators are calculated before setDatas(), so the chart receives candles with their
        // values filled in.
        _calculator.calculate(*_candles, _params);
        _error.clear();
        _loaded = true;
        if (_chart) {
            _chart->setSymbol(_symbol);
            _chart->setDatas(_candles);
        }
        // Both read the newest close and so have to follow the replacement of the list.
        applyDepth();
        applyMarks();
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        _error = QString::fromUtf8(e.what());
        logger.e(QStringLiteral("kline gallery: candles failed: ") + _error);
    }
    // Emitted on success and on failure, since loaded and error share this signal. A failure
    // leaves _loaded and the earlier candles as they were.
    Q_EMIT loadedChanged();
}

void KlineGalleryController::refresh()
{
    if (_loaded && !_polling)
        AppErrorZone::run(poll());
}

QCoro::Task<> KlineGalleryController::poll()
{
    QPointer<KlineGalleryController> self(this);
    // Set before the wait so that a slow request is not overlapped by the next tick; both outcomes
    // clear it again.
    _polling = true;
    const CandleSource source = installedSource() ? installedSource() : restCandleSource();
    try {
        // Two candles cover the change of interval: the one just closed and the one just opened.
        const KLineList latest = co_await source(_symbol, _interval, 2);
        if (!self)
            co_return;
        _polling = false;
        // Merge by open time: the newest candle changes in place, a new one is appended, and only the
        // tail is recomputed.
        for (const KLineEntity& k : latest) {
            // With the last candle at 900000, a reading at 900000 updates it, one at 1800000 is
            // appended and one at 0 is skipped. The times in the list thus keep rising, provided
            // the source returns the oldest first.
            if (!_candles->empty() && _candles->back().time == k.time) {
                _candles->back().takeReading(k);
            } else if (_candles->empty() || k.time > _candles->back().time) {
                _candles->push_back(k);
            }
        }
        _params = KlineChartData::storedParams();
        _calculator.updateLast(*_candles, _params);
        if (_chart)
            _chart->setDatas(_candles);
    } catch (...) {
        if (self)
            _polling = false;
    }
}

void KlineGalleryController::followHolders()
{
    // These connections belong to the holder objects of this moment, so they are made anew
    // whenever holdersChanged reports a replacement.
    _paramsChanged = Subscription(connect(klineParamsProvider(), &KlineParamsState::changed, this, [this] { applySettings(); }));
    _indicatorsChanged = Subscription(
        connect(klineIndicatorParamsProvider(), &KlineIndicatorParamsState::changed, this, [this] { applySettings(); }));
    applySettings();
}

void KlineGalleryController::applySettings()
{
    if (!_chart)
        return;
    // Drawing follows the holder at once; the values are computed from what is stored.
    applyKlineDisplaySettings(*_chart, false);
}

void KlineGalleryController::applyMarks()
{
    // The history marks below index n - 8 and n - 4, which would wrap around in a shorter list;
    // ten candles leave room for both.
    if (!_chart || _candles->size() < 10)
        return;
    // Sample marks around the newest price, so every drawing of the chart shows.
    const double close = _candles->back().close;
    const QString limit = LtRuntime::textByKey(QStringLiteral("k_line_limit_entrust"));
    // With a close of 50000 the orders sit at 49800 and 50200, the position at 49900, and bid and
    // ask at 49995 and 50005.
    _chart->setCurrentOrders(std::vector<CurrentOrderEntity>{{close * 0.996, QStringLiteral("0.5"), OrderDirection::buy, limit},
                                                             {close * 1.004, QStringLiteral("0.2"), OrderDirection::sell, limit}});
    _chart->setPositions(std::vector<PositionEntity>{{close * 0.998, LtRuntime::textByKey(QStringLiteral("k_line_futures_pnl")),
                                                      QStringLiteral("+12.30"), QStringLiteral("0.3"), 1, OrderDirection::buy}});
    const size_t n = _candles->size();
    // With 300 candles these are indexes 292 and 296. The open time is dereferenced, so a source
    // must fill it in.
    _chart->setHistoryOrders(std::vector<HistoryOrderEntity>{{*(*_candles)[n - 8].time, OrderDirection::buy},
                                                             {*(*_candles)[n - 4].time, OrderDirection::sell}});
    _chart->setBidAsk(close * 0.9999, close * 1.0001);
}

void KlineGalleryController::applyDepth()
{
    if (!_depth || _candles->empty())
        return;
    // A book around the newest close, cumulative from the best price outwards.
    const double mid = _candles->back().close;
    // With a close of 50000 the bids run upwards from 49500 to 49975 and the asks from 50025 to
    // 50500.
    std::vector<DepthEntity> bids, asks;
    double cumulative = 0;
    for (int i = 20; i >= 1; --i)
        bids.push_back({mid * (1 - 0.0005 * i), 0});
    // The bids are stored worst price first, so the volumes are summed in a second pass from the
    // back, starting at the best bid. Each step adds at least 1.5, so depth grows away from the
    // middle.
    for (auto it = bids.rbegin(); it != bids.rend(); ++it) {
        cumulative += 1.5 + std::fmod(it->price, 3.0);
        it->vol = cumulative;
    }
    cumulative = 0;
    for (int i = 1; i <= 20; ++i) {
        // The asks already start at the best price, so one pass builds and sums them, adding at
        // least 1.2 a step.
        cumulative += 1.2 + std::fmod(mid * i, 2.5);
        asks.push_back({mid * (1 + 0.0005 * i), cumulative});
    }
    _depth->setData(std::move(bids), std::move(asks));
}
