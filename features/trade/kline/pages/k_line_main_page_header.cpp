/*
 * Supplies the text and selection state that the chart page shows, and handles taps on its
 * interval and indicator bars. Header figures flow from the header model through the market's
 * precisions into ready-made texts, and each text is then published with its own signal. Intervals
 * and indicators are read afresh from the shared data provider on each call, and taps write back
 * to it. Nearly every choice depends on whether the market is spot or futures, and several also on
 * whether the page is in landscape.
 */
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include "common/extensions/string_ext.h"
#include "common/service/currency_service.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/spot/utils/nft_utils.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QDateTime>
#include <algorithm>

// The page's names, info rows, header figures and its interval and indicator bars.

using KlinePageFeeds::isSpotGroup;

namespace {

// The upright bar offers five intervals before "More"; the landscape one, with room, eight.
constexpr int kIntervalTabs = 5;
constexpr int kLandscapeIntervalTabs = 8;
// The limit counts main and secondary indicators separately. There are only four main ones, so in
// practice it bites on the secondary list.
constexpr int kMaxChosen = 4;

// The position in this list is the index that toggleMain() receives, so its order has to match
// mainLabels().
const QList<MainState>& allMain()
{
    static const QList<MainState> v{MainState::MA, MainState::EMA, MainState::BOLL, MainState::SAR};
    return v;
}

// The same tie holds with secondaryLabels() and toggleSecondary(); VOL is the entry labelled
// "VOLUME".
const QList<SecondaryState>& allSecondary()
{
    static const QList<SecondaryState> v{SecondaryState::VOL, SecondaryState::MACD, SecondaryState::KDJ,
                                         SecondaryState::RSI, SecondaryState::WR,  SecondaryState::OBV,
                                         SecondaryState::StochRSI};
    return v;
}

/// At most four chosen; a fifth replaces the fourth.
template<class T>
QList<T> toggled(QList<T> chosen, T s)
{
    // removeAll returns how many it took out, so a chosen indicator is switched off here and the
    // limit is never consulted.
    if (chosen.removeAll(s) > 0)
        return chosen;
    // Tapping WR with VOL, MACD, KDJ and RSI chosen gives VOL, MACD, KDJ, WR.
    if (chosen.size() >= kMaxChosen)
        chosen.removeLast();
    chosen.append(s);
    return chosen;
}

} // namespace

// ---- names ----------------------------------------------------------------------------------------

QString KLineMainPageState::title() const
{
    QString name;
    if (isSpotGroup(_marketType)) {
        name = getSliderViewShowName(_marketType, _symbol, _spotConfig ? _spotConfig->displayName : std::nullopt).toUpper();
    } else {
        const auto& c = _futuresConfig;
        // Without a futures config every detail is passed as empty, and the name has to come from
        // the market type and symbol alone.
        name = getSliderViewShowName(_marketType, _symbol, std::nullopt, c ? std::optional<QString>(c->contractType) : std::nullopt,
                                     c ? std::optional<QString>(c->pair) : std::nullopt,
                                     c ? std::optional<QString>(c->enName) : std::nullopt);
        const QString kind = getPerpetualName(c.has_value(), c ? std::optional<QString>(c->contractType) : std::nullopt,
                                              c ? std::optional<QString>(c->enName) : std::nullopt,
                                              c ? std::optional<QString>(c->pair) : std::nullopt);
        if (!kind.isEmpty())
            name += u' ' + kind;
    }
    // Only the first underscore becomes a slash, so "BTC_USDT" reads "BTC/USDT" and any later
    // underscore stays.
    const qsizetype i = name.indexOf(u'_');
    if (i >= 0)
        name.replace(i, 1, QStringLiteral("/"));
    return name;
}

QString KLineMainPageState::baseCoin() const
{
    // A loaded spot config without a currency gives "-". The symbol is split only when no config
    // is there: "btc_usdt" then gives "BTC".
    if (isSpotGroup(_marketType) && _spotConfig)
        return _spotConfig->baseCurrency.value_or(QStringLiteral("-")).toUpper();
    if (!isSpotGroup(_marketType) && _futuresConfig)
        return _futuresConfig->baseCoin.toUpper();
    return _symbol.section(u'_', 0, 0).toUpper();
}

QString KLineMainPageState::quoteCoin() const
{
    if (isSpotGroup(_marketType) && _spotConfig)
        return _spotConfig->quoteCurrency.value_or(QStringLiteral("-")).toUpper();
    if (!isSpotGroup(_marketType) && _futuresConfig)
        return _futuresConfig->quoteCoin.toUpper();
    // Section -1 is the last part, so "btc_usdt" gives "USDT". A symbol with no underscore comes
    // back whole, as it does for the base coin.
    return _symbol.section(u'_', -1).toUpper();
}

namespace {
QString coinName(const QString& code)
{
    // The display name is used only if it is present and not empty; otherwise the code itself is
    // shown in capitals.
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(code);
    return config && config->displayName && !config->displayName->isEmpty() ? *config->displayName : code.toUpper();
}
} // namespace

QString KLineMainPageState::baseCoinName() const
{
    return coinName(baseCoin());
}

QString KLineMainPageState::quoteCoinName() const
{
    return coinName(quoteCoin());
}

QString KLineMainPageState::infoCoin() const
{
    // An ETF is looked up by its full symbol, anything else by its base coin in lower case.
    return infoIsEtf() ? _symbol : baseCoin().toLower();
}

bool KLineMainPageState::infoIsEtf() const
{
    // The flag counts only in spot markets, so a value left over from one has no effect in a
    // futures market.
    return isSpotGroup(_marketType) && _infoIsEtf;
}

// ---- header ---------------------------------------------------------------------------------------

std::optional<int> KLineMainPageState::pricePrecision() const
{
    // No value means that the precision is unknown, which is different from 0 decimals.
    if (isSpotGroup(_marketType))
        return _spotConfig && _spotConfig->pricePrecision ? std::optional<int>(int(*_spotConfig->pricePrecision)) : std::nullopt;
    return _futuresConfig ? std::optional<int>(int(_futuresConfig->pricePrecision)) : std::nullopt;
}

std::optional<int> KLineMainPageState::quantityPrecision() const
{
    if (isSpotGroup(_marketType))
        return _spotConfig && _spotConfig->quantityPrecision ? std::optional<int>(int(*_spotConfig->quantityPrecision))
                                                              : std::nullopt;
    if (_futuresConfig) {
        // The precision depends on the unit the user counts in, and it stays unknown if the market
        // maps to no futures type.
        if (const auto kind = FuturesTypeEx::fromMarket(_marketType))
            return UnitHelper::contUnitPrecision(_unitType, *_futuresConfig, *kind);
    }
    return std::nullopt;
}

QString KLineMainPageState::formatHeaderPrice(const std::optional<QString>& text) const
{
    if (!text)
        return QStringLiteral("--");
    DecimalFormat f;
    // Scale and minimum digits get the same value, so the number of decimals stays fixed as the
    // price moves. With no known precision the format keeps its defaults.
    if (const auto p = pricePrecision()) {
        f.scale = *p;
        f.minDigits = *p;
    }
    return StringNullExtension::ifNull(StringExt::toDecimalString(*text, f));
}

QString KLineMainPageState::formatPrice(double value) const
{
    return KlineChartData::formatPrice(value, pricePrecision());
}

// Gives 1 for a rise, -1 for a fall and nothing for an equal price. A missing or unreadable price
// counts as 0, so a first real price after an unreadable one is a rise.
std::optional<int> KLineMainPageState::priceCompareTo(const std::optional<QString>& price) const
{
    if (!_headerModel)
        return std::nullopt;
    const double before = KlineChartData::readNumber(_headerModel->price).value_or(0);
    const double after = KlineChartData::readNumber(price).value_or(0);
    if (after == before)
        return std::nullopt;
    return after > before ? 1 : -1;
}

bool KLineMainPageState::setHeaderPrice(const std::optional<QString>& price)
{
    // The prices are compared as text, so "1.0" after "1.00" passes as a change here, although
    // priceCompareTo() then finds no direction.
    if (!price || !_headerModel || price == _headerModel->price)
        return false;
    MarketCurrentHeaderWidgetModel change;
    change.price = price;
    // Must be worked out before the model is replaced, because it compares against the price still
    // held there.
    change.priceCompare = priceCompareTo(price);
    _headerModel = _headerModel->copyWith(change);
    return true;
}

// Contracts traded times the contract size, exactly; none without both.
std::optional<QString> KLineMainPageState::contractsTraded(const TickerModel& t) const
{
    // The text is checked before it is parsed, so a malformed amount yields no figure.
    if (!t.amount || !_futuresConfig || !StringExt::isNumber(*t.amount))
        return std::nullopt;
    const Decimal contracts = Decimal::fromString(*t.amount);
    // The size's own text is preferred because it is exact. The fallback prints the shortest
    // decimal that reads back as the same double, so 0.001 stays "0.001" and brings in no binary
    // noise.
    const QString sizeText = !_futuresConfig->contractSizeString.isEmpty()
                                 ? _futuresConfig->contractSizeString
                                 : QString::number(_futuresConfig->contractSize, 'f', QLocale::FloatingPointShortest);
    const Decimal size = Decimal::fromString(sizeText);
    // A zero on either side gives no value, and the header then shows "--" instead of 0.
    if (contracts.isZero() || size.isZero())
        return std::nullopt;
    // 2500 contracts of size 0.001 make 2.5.
    return (contracts * size).toPlainString(true);
}

// Spot tickers count the base coin in "q" and the quote value in "v". A USDT-margined ticker counts
// contracts in "a" and the quote value in "v"; a coin-margined one the base coin in "v".
std::optional<QString> KLineMainPageState::tradedQuantity(const TickerModel& t) const
{
    if (isSpotGroup(_marketType))
        return t.amount;
    return isUsdtMarginedMarket(_marketType) ? contractsTraded(t) : t.volume;
}

// The counterpart of tradedQuantity(): for coin-margined markets it is the value, not the
// quantity, that has to be worked out from contracts. 50 contracts of size 100 make 5000.
std::optional<QString> KLineMainPageState::tradedValue(const TickerModel& t) const
{
    if (isSpotGroup(_marketType) || isUsdtMarginedMarket(_marketType))
        return t.volume;
    return contractsTraded(t);
}

// The portrait header writes the base amount at the coin's display digits, the landscape row at the
// contract's quantity digits.
MarketCurrentHeaderWidgetModel KLineMainPageState::withPrecisions(const MarketCurrentHeaderWidgetModel& m) const
{
    // Only the precisions are filled in; this partial model is then merged over the given one.
    MarketCurrentHeaderWidgetModel p;
    p.pricePrecision = pricePrecision();
    if (isSpotGroup(_marketType)) {
        if (_spotConfig && _spotConfig->quantityPrecision)
            p.quantityPrecision = int(*_spotConfig->quantityPrecision);
        // Spot uses the price precision for the quote value as well.
        p.quotePrecision = p.pricePrecision;
    } else if (_futuresConfig) {
        // The result depends on the orientation, so precisions worked out in portrait don't hold
        // in landscape and must be worked out again.
        p.quantityPrecision = int(_fullscreen ? _futuresConfig->quantityPrecision : _futuresConfig->baseCoinDisplayPrecision);
        p.quotePrecision = int(_futuresConfig->quoteCoinDisplayPrecision);
    }
    return m.copyWith(p);
}

KLineMainPageState::HeaderTexts KLineMainPageState::headerTexts() const
{
    HeaderTexts t;
    // With no header yet an empty model stands in, so the price and volume texts come out as "--".
    const MarketCurrentHeaderWidgetModel m = _headerModel.value_or(MarketCurrentHeaderWidgetModel{});
    t.lastPrice = formatHeaderPrice(m.price);
    t.high = formatHeaderPrice(m.high);
    t.low = formatHeaderPrice(m.low);
    t.markPrice = formatHeaderPrice(m.markPrice);
    t.markEnabled = m.isEnableMarkPrice;
    // Without a price the sign is 0, whatever direction the model still carries.
    t.priceSign = m.price ? m.priceCompare.value_or(0) : 0;
    // A rate of 0 or more reads "+", in the rise colour.
    if (m.changeRate) {
        // A throwaway ticker carries the rate so that its own percentage formatting can be reused.
        TickerModel rate;
        rate.changeRate = m.changeRate;
        t.changeSign = Decimal::fromString(*m.changeRate).isNegative() ? -1 : 1;
        // Only the plus is added here; a negative rate brings its own minus.
        t.changeText = (t.changeSign > 0 ? QStringLiteral("+") : QString()) + rate.getCrValue() + u'%';
    } else {
        t.changeText = QStringLiteral("--");
    }
    // The currency service may not be registered, and the fiat line then shows a placeholder.
    if (const auto* currency = Get::tryFind<CurrencyService>())
        t.fiatText = QStringLiteral("≈")
                     + CurrencyService::getFiatAmount(m.price.value_or(QString()), quoteCoin().toLower(),
                                                      currency->currentFiatCurrency(), currency->convertMap());
    else
        t.fiatText = QStringLiteral("≈--");

    // The portrait header writes the traded value with two decimals; the landscape row the quote coin's own.
    t.quoteVolume = QStringLiteral("--");
    if (m.volume) {
        const std::optional<int> digits = _fullscreen ? m.quotePrecision : std::optional<int>(2);
        // A known precision sets both the lower and the upper limit of decimals. An unknown one
        // leaves 0 to 18, so the figure keeps the digits it has.
        t.quoteVolume = StringNullExtension::ifNull(StringExt::toAbbreviationString(*m.volume, digits.value_or(0), digits.value_or(18)));
    }
    t.baseVolume = QStringLiteral("--");
    if (m.quantity) {
        // Orientation needs no check here, as withPrecisions() has already chosen the digits for
        // it.
        const std::optional<int> digits = m.quantityPrecision;
        t.baseVolume = StringNullExtension::ifNull(StringExt::toAbbreviationString(*m.quantity, digits.value_or(0), digits.value_or(18)));
    }
    return t;
}

void KLineMainPageState::updateHeader()
{
    // Precisions are refreshed first because headerTexts() reads them from the model. A config
    // that arrives after the ticker, or a turn of the screen, therefore takes effect on the next
    // call.
    if (_headerModel)
        _headerModel = withPrecisions(*_headerModel);
    HeaderTexts t = headerTexts();
    using S = KLineMainPageState;
    // The texts are moved out one by one, so t must not be read again once its fields have been
    // handed over.
    updateProperty(this, _header.lastPrice, std::move(t.lastPrice), &S::lastPriceChanged);
    updateProperty(this, _header.priceSign, t.priceSign, &S::priceSignChanged);
    updateProperty(this, _header.fiatText, std::move(t.fiatText), &S::fiatTextChanged);
    updateProperty(this, _header.changeText, std::move(t.changeText), &S::changeTextChanged);
    updateProperty(this, _header.changeSign, t.changeSign, &S::changeSignChanged);
    updateProperty(this, _header.high, std::move(t.high), &S::highChanged);
    updateProperty(this, _header.low, std::move(t.low), &S::lowChanged);
    updateProperty(this, _header.quoteVolume, std::move(t.quoteVolume), &S::quoteVolumeChanged);
    updateProperty(this, _header.baseVolume, std::move(t.baseVolume), &S::baseVolumeChanged);
    updateProperty(this, _header.markPrice, std::move(t.markPrice), &S::markPriceChanged);
    updateProperty(this, _header.markEnabled, t.markEnabled, &S::markPriceSlotChanged);
}

// ---- intervals and indicators ---------------------------------------------------------------------

QList<KlineInterval> KLineMainPageState::intervals() const
{
    // Either the whole set or just this market's order may be missing; both cases fall back to the
    // default order.
    const auto& v = klineDataParamsProvider()->value();
    if (isSpotGroup(_marketType))
        return v && v->spotSortIntervals ? *v->spotSortIntervals : KlineIntervals::spotDefaultSortedCases();
    return v && v->futuresSortIntervals ? *v->futuresSortIntervals : KlineIntervals::futuresDefaultSortedCases();
}

KlineInterval KLineMainPageState::selectedInterval() const
{
    return klineDataParamsProvider()->selectedInterval(isSpotGroup(_marketType));
}

int KLineMainPageState::intervalTabCount() const
{
    return _fullscreen ? kLandscapeIntervalTabs : kIntervalTabs;
}

QStringList KLineMainPageState::intervalLabels() const
{
    QStringList out;
    const QList<KlineInterval> l = intervals();
    // The size is a qsizetype and the tab count an int, hence the explicit min<int>. A list
    // shorter than the bar simply gives fewer labels.
    for (int i = 0; i < std::min<int>(intervalTabCount(), l.size()); ++i)
        out.append(LtRuntime::textByKey(kline_interval::labelKey(l[i])));
    return out;
}

int KLineMainPageState::selectedIntervalTab() const
{
    // While the depth chart is shown no interval tab is lit.
    if (!_isShowKline)
        return -1;
    const int i = int(intervals().indexOf(selectedInterval()));
    // An interval at index 6 gives -1 upright, where it sits behind "More", but 6 in landscape.
    // One that isn't in the list is already -1.
    return i < intervalTabCount() ? i : -1;
}

QStringList KLineMainPageState::overflowLabels() const
{
    QStringList out;
    const QList<KlineInterval> l = intervals();
    for (int i = intervalTabCount(); i < l.size(); ++i)
        out.append(LtRuntime::textByKey(kline_interval::labelKey(l[i])));
    return out;
}

int KLineMainPageState::selectedOverflow() const
{
    const int i = int(intervals().indexOf(selectedInterval()));
    // Counts from the first interval behind "More": index 6 upright becomes 1. An interval missing
    // from the list has index -1, falls below the tab count and also gives -1.
    return i >= intervalTabCount() ? i - intervalTabCount() : -1;
}

// selectedOverflow() ignores the depth chart, so that case is ruled out here.
bool KLineMainPageState::moreSelected() const { return _isShowKline && selectedOverflow() >= 0; }

QString KLineMainPageState::moreLabel() const
{
    return moreSelected() ? LtRuntime::textByKey(kline_interval::labelKey(selectedInterval()))
                          : LtRuntime::textByKey(QStringLiteral("flutter_more"));
}

// Keep these in step with allMain() and allSecondary(): a label in the wrong place would toggle a
// different indicator.
QStringList KLineMainPageState::mainLabels() const { return {"MA", "EMA", "BOLL", "SAR"}; }
QStringList KLineMainPageState::secondaryLabels() const { return {"VOLUME", "MACD", "KDJ", "RSI", "WR", "OBV", "StochRSI"}; }

QVariantList KLineMainPageState::mainChosen() const
{
    QVariantList out;
    const auto& v = klineDataParamsProvider()->value();
    // Gives one flag per known indicator in bar order, not in the order chosen. With nothing
    // stored all flags are false.
    for (MainState s : allMain())
        out.append(v && v->mainStates && v->mainStates->contains(s));
    return out;
}

QVariantList KLineMainPageState::secondaryChosen() const
{
    QVariantList out;
    const auto& v = klineDataParamsProvider()->value();
    for (SecondaryState s : allSecondary())
        out.append(v && v->secondaryStates && v->secondaryStates->contains(s));
    return out;
}

double KLineMainPageState::mainChartHeight() const
{
    // 300 is also the default height, so the layout doesn't jump when the parameters are loaded
    // with their defaults.
    return klineParamsProvider()->value() ? klineParamsProvider()->chartHeight() : 300;
}

int KLineMainPageState::secondaryCount() const
{
    const auto& v = klineDataParamsProvider()->value();
    return v && v->secondaryStates ? int(v->secondaryStates->size()) : 0;
}

void KLineMainPageState::selectIntervalTab(int index)
{
    const QList<KlineInterval> l = intervals();
    // Bounded by both the bar and the list, so an index that belongs behind "More" is ignored
    // here.
    if (index >= 0 && index < std::min<int>(intervalTabCount(), l.size()))
        selectedNewInterval(l[index]);
}

void KLineMainPageState::selectOverflow(int index)
{
    const QList<KlineInterval> l = intervals();
    // The index counts from the first hidden interval: upright, 1 means entry 6 of the list.
    if (index >= 0 && intervalTabCount() + index < l.size())
        selectedNewInterval(l[intervalTabCount() + index]);
}

void KLineMainPageState::selectedNewInterval(KlineInterval interval)
{
    // Picking an interval also leaves the depth chart.
    _isShowKline = true;
    // Stored first, so deliveries are compared with the new interval from now on.
    if (isSpotGroup(_marketType))
        klineDataParamsProvider()->updateSpotSelectedInterval(interval);
    else
        klineDataParamsProvider()->updateFuturesSelectedInterval(interval);
    // A market not open yet gets its candles when it opens.
    if (_klineRepository && _visible && _isOpen) {
        // The running follow is stopped before the new one starts, so the two intervals aren't
        // followed side by side.
        _klineRepository->stopKlineFollow();
        _klineRepository->startKlineFollow(KlineIntervals::value(interval), _symbol);
    }
    // Set even when no follow was started, so the page shows as loading until candles come.
    _isLoading = true;
    Q_EMIT stateChanged();
    Q_EMIT settingsChanged();
    applyStyle();
}

void KLineMainPageState::toggleMain(int index)
{
    if (index < 0 || index >= allMain().size())
        return;
    const auto& v = klineDataParamsProvider()->value();
    // Only the provider is updated here; its changed signal is what tells listeners, so this
    // method emits nothing itself.
    klineDataParamsProvider()->updateMainStates(toggled(v && v->mainStates ? *v->mainStates : QList<MainState>{}, allMain()[index]));
}

void KLineMainPageState::toggleSecondary(int index)
{
    // The check comes first because the index is used directly on the list below, where an invalid
    // one would be out of bounds.
    if (index < 0 || index >= allSecondary().size())
        return;
    const auto& v = klineDataParamsProvider()->value();
    klineDataParamsProvider()->updateSecondaryStates(
        toggled(v && v->secondaryStates ? *v->secondaryStates : QList<SecondaryState>{}, allSecondary()[index]));
}

void KLineMainPageState::showDepthChart()
{
    // A second tap while the depth chart is already showing does nothing and emits nothing.
    if (!_isShowKline)
        return;
    // Cleared before the signals, so that slots reading the tab selection already get -1. The
    // stored interval is left alone, and the candle follow isn't stopped here.
    _isShowKline = false;
    Q_EMIT stateChanged();
    Q_EMIT settingsChanged();
    pushDepthChart();
}
