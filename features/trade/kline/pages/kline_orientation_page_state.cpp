/*
 * Follows the ticker of one market and turns its latest message into the header texts of a chart
 * page. A new symbol or type is passed to the chart and, while the page is visible, moves the
 * follow, which onVisible starts and onInvisible stops. Messages come back through
 * didReceiveTickerData, which stores the ticker, hands a readable price to the chart and emits
 * tickerChanged. The texts are worked out from the stored ticker at each read, so it has to be
 * stored before the signal goes out.
 */
#include "features/trade/kline/pages/kline_orientation_page_state.h"

#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/ticker_repository.h"
#include "features/trade/common/utils/dateformat.h"

namespace {
// Margin shares the spot ticker source and market config; other types use the futures source and
// take their names from the symbol.
bool spotLike(KlineMarketType t)
{
    return t == KlineMarketType::spot || t == KlineMarketType::margin;
}
} // namespace

KlineOrientationPageState::KlineOrientationPageState(QObject* parent) : QObject(parent) {}

KlineOrientationPageState::~KlineOrientationPageState()
{
    // The repository was given this object, so the follow ends while the object is still whole.
    if (_tickers)
        _tickers->stopTickerFollow();
}

KlineMarketType KlineOrientationPageState::marketType() const
{
    return klineMarketTypeFromRoute(_type).value_or(KlineMarketType::spot);
}

void KlineOrientationPageState::setType(const QString& type)
{
    const QString t = type.isEmpty() ? QStringLiteral("1") : type;
    if (t == _type)
        return;
    // Must come before _type is assigned, since marketType() reads the old value from it. Two
    // different strings can mean the same kind, and the repository is then kept.
    const bool kindChanged = klineMarketTypeFromRoute(t).value_or(KlineMarketType::spot) != marketType();
    _type = t;
    // The repository is chosen by market kind, so a new kind drops it; onVisible builds the other
    // one, now or when the page is next shown.
    if (kindChanged && _tickers) {
        _tickers->stopTickerFollow();
        _tickers.reset();
    }
    Q_EMIT symbolChanged();
    _chart.changeMiniKChartSymbol(marketTypeWire(), _symbol);
    if (_visible)
        onVisible();
}

void KlineOrientationPageState::setSymbol(const QString& symbol)
{
    const QString s = symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol.toLower();
    if (s == _symbol)
        return;
    _symbol = s;
    // Cleared before the signals, so the header reads "--" and not the old pair's prices under the
    // new name.
    _ticker.reset();
    Q_EMIT symbolChanged();
    Q_EMIT tickerChanged();
    _chart.changeMiniKChartSymbol(marketTypeWire(), _symbol);
    if (_visible && _tickers)
        _tickers->startTickerFollow(_symbol);
}

void KlineOrientationPageState::onVisible()
{
    _visible = true;
    if (!_tickers) {
        if (spotLike(marketType()))
            _tickers = std::make_unique<SpotTickerRepository>(this);
        else
            _tickers = std::make_unique<FuturesTickerRepository>(this, marketType());
    }
    _tickers->startTickerFollow(_symbol);
}

void KlineOrientationPageState::onInvisible()
{
    _visible = false;
    // The repository is kept for the next onVisible, and the last ticker stays readable.
    if (_tickers)
        _tickers->stopTickerFollow();
}

void KlineOrientationPageState::didReceiveTickerData(const TickerModel& ticker)
{
    // Drops a late message for an earlier symbol. setSymbol stores lower case, so the other side
    // is lowered to match.
    if (ticker.symbol.toLower() != _symbol)
        return;
    // Replaced whole, not merged: a price missing from this message reads "--" again.
    _ticker = ticker;
    if (ticker.lastPrice) {
        bool ok = false;
        const double p = ticker.lastPrice->toDouble(&ok);
        if (ok)
            _chart.updateNewPrice(p);
    }
    Q_EMIT tickerChanged();
}

QString KlineOrientationPageState::title() const
{
    if (spotLike(marketType())) {
        // The config or its display name may be absent; eth_usdt then becomes ETH/USDT below.
        if (const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol); c && c->displayName)
            return c->displayName->toUpper().replace(u'_', u'/');
    }
    return _symbol.toUpper().replace(u'_', u'/');
}

std::optional<int> KlineOrientationPageState::pricePrecision() const
{
    if (!spotLike(marketType()))
        return std::nullopt;
    const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol);
    return c && c->pricePrecision ? std::optional<int>(int(*c->pricePrecision)) : std::nullopt;
}

QString KlineOrientationPageState::price(const std::optional<QString>& text) const
{
    if (!text)
        return QStringLiteral("--");
    DecimalFormat f;
    // Without a known precision, as for futures, the DecimalFormat defaults stay in force.
    if (const auto p = pricePrecision()) {
        f.scale = *p;
        f.minDigits = *p;
    }
    return StringExt::toDecimalString(*text, f).value_or(QStringLiteral("--"));
}

QString KlineOrientationPageState::lastPrice() const { return price(_ticker ? _ticker->lastPrice : std::nullopt); }
QString KlineOrientationPageState::high() const { return price(_ticker ? _ticker->high : std::nullopt); }
QString KlineOrientationPageState::low() const { return price(_ticker ? _ticker->low : std::nullopt); }

QString KlineOrientationPageState::changeText() const
{
    if (!_ticker)
        return QStringLiteral("--");
    const QString cr = _ticker->getCrValue();
    // Adds a plus for a rise; otherwise the text from getCrValue stands as it is.
    return (changeSign() > 0 ? QStringLiteral("+") : QString()) + cr + u'%';
}

int KlineOrientationPageState::changeSign() const
{
    if (!_ticker || !_ticker->changeRate)
        return 0;
    const Decimal rate = Decimal::fromString(*_ticker->changeRate);
    return rate > Decimal(0) ? 1 : rate < Decimal(0) ? -1 : 0;
}

// The ticker's "v" (kept as volume) is the traded value in the quote coin, its "q" the base amount.
QString KlineOrientationPageState::quoteVolume() const
{
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method.
    const auto& v = _ticker ? _ticker->volume : std::nullopt;
    return v ? StringExt::toAbbreviationString(*v, 2, 2).value_or(QStringLiteral("--")) : QStringLiteral("--");
}

QString KlineOrientationPageState::baseVolume() const
{
    const auto& v = _ticker ? _ticker->quoteVolume : std::nullopt;
    return v ? StringExt::toAbbreviationString(*v, 0, 4).value_or(QStringLiteral("--")) : QStringLiteral("--");
}

QString KlineOrientationPageState::quoteName() const
{
    if (spotLike(marketType())) {
        if (const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol); c && c->quoteCurrency)
            return c->quoteCurrency->toUpper();
    }
    // Takes everything after the first underscore: eth_usdt gives USDT, and a symbol without one
    // gives an empty name.
    return _symbol.section(u'_', 1).toUpper();
}

QString KlineOrientationPageState::baseName() const
{
    if (spotLike(marketType())) {
        if (const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol); c && c->baseCurrency)
            return c->baseCurrency->toUpper();
    }
    // Without an underscore this is the whole symbol.
    return _symbol.section(u'_', 0, 0).toUpper();
}
