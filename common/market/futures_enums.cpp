/*
 * Translates the futures enums into stored codes, server words, message keys and texts in the
 * current language, and reads codes and words back. The decoders compare their input with the
 * known members instead of casting it, so an unknown value ends in a fixed fallback or in none and
 * never in an enum value without a name. Texts are looked up on each call, some by message key
 * through LtRuntime::textByKey and some through the accessors of Lt::of(), and nothing here keeps
 * them. The order states share one constant table, which supplies their server words and title
 * keys and is also searched to decode them.
 */
#include "common/market/futures_enums.h"

#include <QColor>

#include "l10n/lt.h"
#include "l10n/lt_runtime.h"


namespace UnitTypeEx {
// The comparison runs in 64 bits, so a large stored code is not cut down to a valid one:
// 4294967296 matches no member and gives usdtValue, while 0 gives cont.
UnitType fromInt(std::optional<qint64> code)
{
    if (code) {
        for (UnitType t : {UnitType::cont, UnitType::amount, UnitType::costValue, UnitType::nominalValue,
                           UnitType::usdtCost, UnitType::usdtValue}) {
            if (int(t) == *code)
                return t;
        }
    }
    return UnitType::usdtValue;
}

// cont and amount share one name, so a unit cannot be recovered from its key. getName() repeats
// this mapping with accessors; a change to one switch has to be made in the other as well.
QString nameKey(UnitType t)
{
    switch (t) {
    case UnitType::cont:
    case UnitType::amount:
        return QStringLiteral("count");
    case UnitType::costValue:
        return QStringLiteral("futures_unit_cost_value");
    case UnitType::nominalValue:
        return QStringLiteral("futures_nominal_value");
    case UnitType::usdtCost:
        return QStringLiteral("order_cost");
    case UnitType::usdtValue:
        return QStringLiteral("order_value");
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new unit lacks a case.
    return {};
}

QString getName(UnitType t)
{
    switch (t) {
    case UnitType::cont:
    case UnitType::amount:
        return Lt::of().count();
    case UnitType::costValue:
        return Lt::of().futures_unit_cost_value();
    case UnitType::nominalValue:
        return Lt::of().futures_nominal_value();
    case UnitType::usdtCost:
        return Lt::of().order_cost();
    case UnitType::usdtValue:
        return Lt::of().order_value();
    }
    return {};
}
} // namespace UnitTypeEx

namespace FuturesTypeEx {
// Each futures market kind has its own family, so the result still tells demo, delivery and
// prediction contracts apart.
std::optional<FuturesType> fromMarket(KlineMarketType market)
{
    switch (market) {
    case KlineMarketType::uType:
        return FuturesType::uFuturesPerpetual;
    case KlineMarketType::deUType:
        return FuturesType::uFuturesDelivery;
    case KlineMarketType::forceType:
        return FuturesType::uFuturesPrediction;
    case KlineMarketType::cType:
        return FuturesType::coinFuturesPerpetual;
    case KlineMarketType::deCType:
        return FuturesType::coinFuturesDelivery;
    case KlineMarketType::simUType:
        return FuturesType::demoUFuturesPerpetual;
    case KlineMarketType::simCType:
        return FuturesType::demoCoinFuturesPerpetual;
    // Listed by name instead of under a default, so that a new market kind can raise a compiler
    // warning and does not quietly count as having no family.
    case KlineMarketType::spot:
    case KlineMarketType::margin:
        break;
    }
    return std::nullopt;
}

// Prediction contracts are not included here, although isUsdtMarginedMarket() accepts their market
// kind: forceType gives true there, but the family fromMarket() makes of it gives false here.
// Choose between the two by whether predictions should take the USDT branch.
bool isUsdtMargined(FuturesType t)
{
    return t == FuturesType::uFuturesPerpetual || t == FuturesType::uFuturesDelivery
           || t == FuturesType::demoUFuturesPerpetual;
}

bool isCoinMargined(FuturesType t)
{
    return t == FuturesType::coinFuturesPerpetual || t == FuturesType::coinFuturesDelivery
           || t == FuturesType::demoCoinFuturesPerpetual;
}

bool isPrediction(FuturesType t) { return t == FuturesType::uFuturesPrediction; }
} // namespace FuturesTypeEx

bool isUsdtMarginedMarket(KlineMarketType market)
{
    return market == KlineMarketType::uType || market == KlineMarketType::deUType
           || market == KlineMarketType::forceType || market == KlineMarketType::simUType;
}

namespace CoinSelectedPriceEx {
// Decodes by trying toInt() on each kind, so the codes are written down in one place and both
// directions stay in step. Unlike the quantity unit there is no default: a missing code and a code
// such as 3 both give none, and the caller chooses.
std::optional<CoinSelectedPrice> fromInt(std::optional<qint64> code)
{
    if (!code)
        return std::nullopt;
    for (CoinSelectedPrice p : {CoinSelectedPrice::MARK, CoinSelectedPrice::NEW, CoinSelectedPrice::INDEX}) {
        if (toInt(p) == *code)
            return p;
    }
    return std::nullopt;
}

int toInt(CoinSelectedPrice p)
{
    switch (p) {
    case CoinSelectedPrice::MARK:
        return 0;
    case CoinSelectedPrice::NEW:
        return 1;
    case CoinSelectedPrice::INDEX:
        return 2;
    }
    // A value outside the enum is encoded as 1, the code of NEW.
    return 1;
}

QString key(CoinSelectedPrice p)
{
    switch (p) {
    case CoinSelectedPrice::MARK:
        return QStringLiteral("MARK_PRICE");
    case CoinSelectedPrice::NEW:
        return QStringLiteral("LATEST_PRICE");
    case CoinSelectedPrice::INDEX:
        return QStringLiteral("INDEX_PRICE");
    }
    return {};
}

// Searches with key(), so a changed server word takes effect in both directions. The match is
// case-sensitive: "MARK_PRICE" gives MARK, "mark_price" gives none.
std::optional<CoinSelectedPrice> fromType(const QString& k)
{
    for (CoinSelectedPrice p : {CoinSelectedPrice::MARK, CoinSelectedPrice::NEW, CoinSelectedPrice::INDEX}) {
        if (key(p) == k)
            return p;
    }
    return std::nullopt;
}

QString titleKey(CoinSelectedPrice p)
{
    switch (p) {
    case CoinSelectedPrice::MARK:
        return QStringLiteral("mark");
    case CoinSelectedPrice::NEW:
        return QStringLiteral("latest");
    case CoinSelectedPrice::INDEX:
        return QStringLiteral("index");
    }
    return {};
}

QString title(CoinSelectedPrice p) { return LtRuntime::textByKey(titleKey(p)); }
QString shortTitle(CoinSelectedPrice p) { return title(p); }
} // namespace CoinSelectedPriceEx

namespace FuturesOrderTypeEx {
QString showTextKey(FuturesOrderType t)
{
    switch (t) {
    case FuturesOrderType::MARKET:
        return QStringLiteral("market_order");
    case FuturesOrderType::LIMIT:
        return QStringLiteral("limit_order");
    case FuturesOrderType::TRIGGER:
        return QStringLiteral("futures_trigger");
    case FuturesOrderType::POST_ONLY:
        return QStringLiteral("futures_order_type_only");
    case FuturesOrderType::TRACKING:
        return QStringLiteral("futures_tracking");
    }
    return {};
}

QString showText(FuturesOrderType t) { return LtRuntime::textByKey(showTextKey(t)); }
} // namespace FuturesOrderTypeEx

namespace OrderStateEx {
namespace {
// One order state with its server word and the message key of its title. The pointers refer to
// string literals, so they stay valid for the whole run.
struct Row
{
    OrderState state;
    const char* value;
    const char* title;
};
// The rows must stand in the order of the OrderState members, because value() and titleKey() use
// the member's number as the index: FILLED is number 8 and has to be the ninth row. A state
// inserted in the enum needs its row at the same position, or every later state takes its
// neighbour's texts. Several states share a title key, so a title does not identify a state.
constexpr Row kRows[] = {
    {OrderState::NOT_TRIGGERED, "NOT_TRIGGERED", "not_triggered"},
    {OrderState::TRIGGERING, "TRIGGERING", "triggering"},
    {OrderState::TRIGGERED, "TRIGGERED", "triggered"},
    {OrderState::PARTIALLY_CANCELED, "PARTIALLY_CANCELED", "cancelled"},
    {OrderState::USER_REVOCATION, "USER_REVOCATION", "revoked"},
    {OrderState::PLATFORM_REVOCATION, "PLATFORM_REVOCATION", "cancelled"},
    {OrderState::NEW, "NEW", "not_traded"},
    {OrderState::PARTIALLY_FILLED, "PARTIALLY_FILLED", "cancelled"},
    {OrderState::FILLED, "FILLED", "spot_full_trade"},
    {OrderState::CANCELED, "CANCELED", "revoked"},
    {OrderState::REJECTED, "REJECTED", "cancelled"},
    {OrderState::EXPIRED, "EXPIRED", "cancelled"},
    {OrderState::UNFINISHED, "UNFINISHED", "not_traded"},
    {OrderState::HISTORY, "HISTORY", "not_traded"},
    {OrderState::DELEGATION_FAILED, "DELEGATION_FAILED", "cancelled"},
};
} // namespace

// Indexes the table without a range check, so s must be a declared member; a number cast to
// OrderState could read past the last row.
QString value(OrderState s) { return QString::fromLatin1(kRows[int(s)].value); }
QString titleKey(OrderState s) { return QString::fromLatin1(kRows[int(s)].title); }
QString title(OrderState s) { return LtRuntime::textByKey(titleKey(s)); }

// The caller passes the tertiary colour because it depends on the theme, while the other colours
// are fixed here.
QColor titleColor(OrderState s, const QColor& tertiary)
{
    switch (s) {
    case OrderState::TRIGGERING:
    case OrderState::TRIGGERED:
    case OrderState::FILLED: return QColor(0x00, 0xAD, 0xCB);
    case OrderState::PARTIALLY_CANCELED:
    case OrderState::PARTIALLY_FILLED: return QColor(0x15, 0x15, 0x17);
    case OrderState::USER_REVOCATION:
    case OrderState::PLATFORM_REVOCATION:
    case OrderState::CANCELED:
    case OrderState::DELEGATION_FAILED: return tertiary;
    // Red covers NOT_TRIGGERED, NEW, REJECTED, EXPIRED, UNFINISHED and HISTORY. A state added to
    // the enum turns red too until it gets a case.
    default: return QColor(0xEF, 0x45, 0x4A);
    }
}

// Compares case-sensitively with each row's server word. Missing or unknown text becomes
// UNFINISHED, which isTerminal() reports as not terminal, so an order with an unrecognised state
// counts as still open.
OrderState fromValue(const std::optional<QString>& text)
{
    if (text) {
        for (const Row& r : kRows) {
            if (*text == QLatin1String(r.value))
                return r.state;
        }
    }
    return OrderState::UNFINISHED;
}

// TRIGGERED counts as an end state while TRIGGERING does not. PARTIALLY_FILLED stays open, but
// PARTIALLY_CANCELED is final.
bool isTerminal(OrderState s)
{
    switch (s) {
    case OrderState::TRIGGERED:
    case OrderState::PARTIALLY_CANCELED:
    case OrderState::USER_REVOCATION:
    case OrderState::PLATFORM_REVOCATION:
    case OrderState::FILLED:
    case OrderState::CANCELED:
    case OrderState::REJECTED:
    case OrderState::EXPIRED:
    case OrderState::DELEGATION_FAILED:
        return true;
    // New states land here and count as open until they are listed above.
    default:
        return false;
    }
}
} // namespace OrderStateEx

// These are protocol words for requests and must not be localised; the text for the user comes
// from noInputTips().
QString FuturesTrackTypeEx::callbackType(FuturesTrackType t)
{
    return t == FuturesTrackType::ratio ? QStringLiteral("PROPORTION") : QStringLiteral("FIXED");
}

QString FuturesTrackTypeEx::noInputTips(FuturesTrackType t)
{
    return t == FuturesTrackType::ratio ? Lt::of().futures_tracking_ratio_tips()
                                        : Lt::of().futures_tracking_distance_tips();
}

QString StopLossTriggerPriceEx::title(StopLossTriggerPrice p)
{
    switch (p) {
    case StopLossTriggerPrice::MARKED_TYPE: return Lt::of().futures_mark_price();
    case StopLossTriggerPrice::LATEST_TYPE: return Lt::of().last_price();
    // Leaves the switch for the shared return below, which then serves both the index price and a
    // value outside the enum.
    case StopLossTriggerPrice::INDEX_TYPE: break;
    }
    return Lt::of().flutter_index_price();
}

// Gives none for an unknown code instead of choosing GTC itself, so a caller can tell a stored 0
// from an unusable value.
std::optional<AllCoinStrategyType> AllCoinStrategyTypeEx::fromInt(int code)
{
    for (AllCoinStrategyType t : {AllCoinStrategyType::gtc, AllCoinStrategyType::ioc, AllCoinStrategyType::foc}) {
        if (int(t) == code)
            return t;
    }
    return std::nullopt;
}

// The member foc stands for the word "FOK"; the label cannot be derived from the member's name.
// GTC is also the answer for a value outside the enum, as it is in intro().
QString AllCoinStrategyTypeEx::label(AllCoinStrategyType t)
{
    switch (t) {
    case AllCoinStrategyType::ioc: return QStringLiteral("IOC");
    case AllCoinStrategyType::foc: return QStringLiteral("FOK");
    case AllCoinStrategyType::gtc: break;
    }
    return QStringLiteral("GTC");
}

QString AllCoinStrategyTypeEx::intro(AllCoinStrategyType t)
{
    switch (t) {
    case AllCoinStrategyType::ioc: return Lt::of().futures_deal_cancel_now();
    case AllCoinStrategyType::foc: return Lt::of().futures_completed_cancelled();
    case AllCoinStrategyType::gtc: break;
    }
    return Lt::of().futures_until_cancelled();
}
