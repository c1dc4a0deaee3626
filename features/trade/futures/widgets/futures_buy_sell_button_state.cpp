#include "features/trade/futures/widgets/futures_buy_sell_button_state.h"

#include "common/market/futures_enums.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <utility>

namespace {

QString withUnit(const QString& value, const QString& unit)
{
    return value + u' ' + unit;
}

// Each row's key in the map and the signal that tells of a new value.
struct ButtonRowNotify
{
    const char* key;
    void (FuturesBuySellButtonWidgetState::*changed)();
};
constexpr ButtonRowNotify kButtonRows[] = {
    {"showLiq", &FuturesBuySellButtonWidgetState::showLiqChanged},
    {"liqLong", &FuturesBuySellButtonWidgetState::liqLongChanged},
    {"liqShort", &FuturesBuySellButtonWidgetState::liqShortChanged},
    {"maxLong", &FuturesBuySellButtonWidgetState::maxLongChanged},
    {"maxShort", &FuturesBuySellButtonWidgetState::maxShortChanged},
    {"marginLong", &FuturesBuySellButtonWidgetState::marginLongChanged},
    {"marginShort", &FuturesBuySellButtonWidgetState::marginShortChanged},
    {"closeLong", &FuturesBuySellButtonWidgetState::closeLongChanged},
    {"closeShort", &FuturesBuySellButtonWidgetState::closeShortChanged},
    {"buyLabel", &FuturesBuySellButtonWidgetState::buyLabelChanged},
    {"sellLabel", &FuturesBuySellButtonWidgetState::sellLabelChanged},
    {"buyCaption", &FuturesBuySellButtonWidgetState::buyCaptionChanged},
    {"sellCaption", &FuturesBuySellButtonWidgetState::sellCaptionChanged},
    {"canPlace", &FuturesBuySellButtonWidgetState::canPlaceChanged},
    {"strategy", &FuturesBuySellButtonWidgetState::strategyChanged},
};
} // namespace

FuturesBuySellButtonWidgetState::FuturesBuySellButtonWidgetState(QObject* parent) : QObject(parent)
{
    follow();
}

void FuturesBuySellButtonWidgetState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    follow();
}

void FuturesBuySellButtonWidgetState::setPageVisible(bool visible)
{
    if (!updateProperty(this, _pageVisible, visible, &FuturesBuySellButtonWidgetState::changed))
        return;
    // What changed while hidden was skipped: shown again, the rows catch up at once.
    if (visible)
        recompute();
}

void FuturesBuySellButtonWidgetState::follow()
{
    _subs.clear();
    auto& n = futuresStateProvider(_kind);
    // The fields the rows are made of; one write of several of them recomputes once.
    n.selectEachOncePerWrite(
        _subs,
        {FuturesStateField::orderType, FuturesStateField::orderSide, FuturesStateField::strategyType,
         FuturesStateField::symbolM, FuturesStateField::balanceM, FuturesStateField::unitType, FuturesStateField::tickerM,
         FuturesStateField::markPriceM, FuturesStateField::priceInputValue, FuturesStateField::countInputValue,
         FuturesStateField::sliderValue, FuturesStateField::allPositionList, FuturesStateField::allLeverList,
         FuturesStateField::symbolLeverList, FuturesStateField::isCanPlaceOrder, FuturesStateField::isShowLiqPrice,
         FuturesStateField::stepRateM},
        [this] { recompute(); });
    recompute();
}

void FuturesBuySellButtonWidgetState::recompute()
{
    if (!_pageVisible)
        return;
    const auto* user = Get::tryFind<UserService>();
    QVariantMap t = rowsOf(futuresStateProvider(_kind).state(), _kind, user && user->isLogin());
    if (t == _texts)
        return;
    const QVariantMap before = std::exchange(_texts, std::move(t));
    for (const ButtonRowNotify& row : kButtonRows) {
        const QString key = QLatin1String(row.key);
        if (before.value(key) != _texts.value(key))
            (this->*row.changed)();
    }
    Q_EMIT changed();
}

QVariantMap FuturesBuySellButtonWidgetState::rowsOf(const FuturesState& s, KlineMarketType kind, bool in)
{
    const FuturesSymbolModel& sym = s.symbolM;
    QVariantMap t;
    const int countPrecision = FuturesDataCenter::getCountPrecision(kind, sym);
    const int coinPrecision = FuturesSymbolModelEx::coinPrecision(sym);
    const QString unit = FuturesTypeEx::amountsUnit(kind, sym, s.unitType);
    const QString coinUnit = FuturesSymbolModelEx::coinUnit(sym);
    const QString priceUnit = FuturesSymbolModelEx::priceUnit(sym);
    const QString none = QStringLiteral("--");
    auto dash = [&](const QString& v) { return in && !sym.symbol.isEmpty() ? v : none; };

    // Each side is sized once; every row below reads its figures from here.
    const FuturesSateNotifierEx::Sizing sizing = FuturesSateNotifierEx::getSizing(s);
    const FuturesSateNotifierEx::SideSizing& longSide = sizing.longSide;
    const FuturesSateNotifierEx::SideSizing& shortSide = sizing.shortSide;
    auto maxOf = [&](const FuturesSateNotifierEx::SideSizing& z) {
        return StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getShowAmounts(
            s, UnitConverter::wholeContracts(z.openAmounts()), z.side == LongShortDirection::LONG, z.price)));
    };
    const Decimal maxLong = maxOf(longSide);
    const Decimal maxShort = maxOf(shortSide);
    const Decimal longMargin = longSide.math->openLongMargins().setScale(coinPrecision, Decimal::Rounding::Up);
    const Decimal shortMargin = shortSide.math->openShortMargins().setScale(coinPrecision, Decimal::Rounding::Up);
    const bool cost = s.unitType == UnitType::costValue || s.unitType == UnitType::usdtCost;
    auto closable = [&](const FuturesMath& m, LongShortDirection side) {
        const FuturesPositionModel p = m._getPosition(side);
        if (cost)
            return StringDecimal::decimal(p.isolatedMargin);
        return StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getShowAmounts(
            s, UnitConverter::wholeContracts(StringDecimal::decimal(p.positionSize)), side == LongShortDirection::LONG)));
    };
    const Decimal typed = StringDecimal::decimal(removeGroupingSeparator(s.countInputValue));
    auto liq = [&](const FuturesSateNotifierEx::SideSizing& z, const Decimal& margin, const Decimal& max) {
        if (StringDecimal::decimal(removeGroupingSeparator(z.orderCount)) <= Decimal() || typed > max)
            return none;
        return FuturesLiquidatePriceMath(kind, margin, z.side, FuturesDataCenter::getPositionModel(kind, z.side, sym.symbol),
                                         sym, z.zhang)
            .mathLiquidatePrice();
    };
    const QString liqLong = sym.symbol.isEmpty() ? none : liq(longSide, longMargin, maxLong);
    const QString liqShort = sym.symbol.isEmpty() ? none : liq(shortSide, shortMargin, maxShort);
    longLiqPriceProvider() = liqLong;
    shortLiqPriceProvider() = liqShort;
    t[QStringLiteral("showLiq")] = FuturesSateNotifierEx::isShowLiquidatePrice(s, longSide.zhang);
    t[QStringLiteral("liqLong")] = dash(withUnit(liqLong, priceUnit));
    t[QStringLiteral("liqShort")] = dash(withUnit(liqShort, priceUnit));
    t[QStringLiteral("maxLong")] = dash(withUnit(DecimalEx::formatString(maxLong, countPrecision, RoundingMode::floor), unit));
    t[QStringLiteral("maxShort")] = dash(withUnit(DecimalEx::formatString(maxShort, countPrecision, RoundingMode::floor), unit));
    t[QStringLiteral("marginLong")] = dash(withUnit(DecimalEx::formatString(longMargin, coinPrecision, RoundingMode::ceil), coinUnit));
    t[QStringLiteral("marginShort")] = dash(withUnit(DecimalEx::formatString(shortMargin, coinPrecision, RoundingMode::ceil), coinUnit));
    // The closable sizes show only while closing: opening, each tick would work them out for nothing.
    const bool open = s.orderSide == PositionDirection::OPEN;
    const RoundingMode closeMode = cost ? RoundingMode::ceil : RoundingMode::floor;
    auto closeRow = [&](const FuturesMath& m, LongShortDirection side) {
        return open ? none : dash(withUnit(DecimalEx::formatString(closable(m, side), countPrecision, closeMode), unit));
    };
    t[QStringLiteral("closeLong")] = closeRow(*longSide.math, LongShortDirection::LONG);
    t[QStringLiteral("closeShort")] = closeRow(*shortSide.math, LongShortDirection::SHORT);

    t[QStringLiteral("buyLabel")] = !in ? lt("login") : open ? lt("futures_buy_open_long") : lt("futures_buy_close_short");
    t[QStringLiteral("sellLabel")] = !in ? lt("login") : open ? lt("futures_sell_open_short") : lt("futures_sell_close_long");
    auto caption = [&](LongShortDirection side) {
        const QString& q = sizing.of(side).orderCount;
        if (!in || s.sliderValue <= 0 || StringDecimal::decimal(removeGroupingSeparator(q)) <= Decimal())
            return QString();
        return QStringLiteral("≈") + withUnit(q, unit);
    };
    t[QStringLiteral("buyCaption")] = caption(open ? LongShortDirection::LONG : LongShortDirection::SHORT);
    t[QStringLiteral("sellCaption")] = caption(open ? LongShortDirection::SHORT : LongShortDirection::LONG);
    t[QStringLiteral("canPlace")] = s.isCanPlaceOrder;
    t[QStringLiteral("strategy")] = AllCoinStrategyTypeEx::label(s.strategyType);
    return t;
}
