#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"

#include "common/base/error_zone.h"
#include "common/market/futures_enums.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/alert.h"
#include "features/trade/common/utils/sheet_answer.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_notice.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace {

QVariantMap row(const char* key, const QString& value, const char* tip = nullptr)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("title"), lt(key)},
            {QStringLiteral("value"), value},
            {QStringLiteral("tip"), tip ? lt(tip) : QString()}};
}

QVariantMap divider()
{
    return {{QStringLiteral("key"), QStringLiteral("divider")}};
}
} // namespace

FuturesOrderConfirmDialogState::FuturesOrderConfirmDialogState(QObject* parent) : QObject(parent)
{
    rebuild();
    AppErrorZone::run(loadGiftInfo());
}

QCoro::Task<> FuturesOrderConfirmDialogState::loadGiftInfo()
{
    QPointer<FuturesOrderConfirmDialogState> self(this);
    std::optional<FuturesContractGiftInfo> info;
    try {
        info = co_await FuturesAccountRepository().getFutureGiftInfo(false);
    } catch (const std::exception&) {
        co_return;
    }
    // No information (signed out, failed, gone): no bonus blocks.
    if (!self || !info)
        co_return;
    self->_bonus = info->currentAvailableGrant;
    self->rebuild();
}

void FuturesOrderConfirmDialogState::setMarketType(int kind)
{
    _kind = KlineMarketType(kind);
    rebuild();
}

void FuturesOrderConfirmDialogState::setIsBuy(bool isBuy)
{
    _isBuy = isBuy;
    rebuild();
}

QVariantList FuturesOrderConfirmDialogState::rowsOf(const FuturesState& s, KlineMarketType kind, bool isBuy, double bonus,
                                                   const QString& sentQuantity)
{
    const FuturesSymbolModel& sym = s.symbolM;
    const int pp = int(sym.pricePrecision);
    const QString priceUnit = FuturesSymbolModelEx::priceUnit(sym);
    auto price = [&](const QString& text) {
        return DecimalEx::formatString(StringDecimal::decimal(removeGroupingSeparator(text)), pp) + u' ' + priceUnit;
    };
    const bool open = s.orderSide == PositionDirection::OPEN;
    const LongShortDirection direction = open == isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT;
    // What goes out is whole contracts, typed or by the slider: the sheet shows those, not the typed text.
    const QString qtyText = sentQuantity.isEmpty() ? FuturesOrderDraft::of(s, kind, isBuy).quantityText : sentQuantity;
    QVariantList rows;
    const FuturesOrderType type = s.orderType;
    if (type == FuturesOrderType::TRIGGER) {
        const Decimal trigger = StringDecimal::decimal(s.triggerPriceInputValue);
        const QString current = s.priceType == CoinSelectedPrice::MARK ? s.markPriceM.p
                                : s.priceType == CoinSelectedPrice::INDEX ? s.indexPriceM.p : s.tickerM.c;
        const QString sign = trigger >= StringDecimal::decimal(current) ? QStringLiteral("≥") : QStringLiteral("≤");
        rows << row("trigger_price", CoinSelectedPriceEx::title(s.priceType) + sign + price(s.triggerPriceInputValue));
        rows << row("trigger_order_price", s.isPlanMarketPrice ? lt("market_price") : price(s.priceInputValue));
        rows << row("count", qtyText);
        return rows;
    }
    if (type == FuturesOrderType::TRACKING) {
        const Decimal cb = StringDecimal::decimal(s.callbackVal);
        const bool usdt = kind == KlineMarketType::uType || kind == KlineMarketType::deUType || kind == KlineMarketType::forceType ||
                          kind == KlineMarketType::simUType;
        rows << row("futures_callback_amplitude", s.trackType == FuturesTrackType::ratio
                                                      ? DecimalEx::formatString(cb * Decimal(100), 1) + QStringLiteral(" %")
                                                      : s.callbackVal + (usdt ? QStringLiteral(" USDT") : QStringLiteral(" USD")));
        rows << row("count", qtyText);
        if (s.isSelectedActivatePrice)
            rows << row("futures_activate_price", s.activationPrice + u' ' + priceUnit);
        return rows;
    }
    rows << row("type", FuturesOrderTypeEx::showText(type));
    rows << row("order_price", type == FuturesOrderType::MARKET ? lt("market_price") : price(s.priceInputValue));
    rows << row("count", qtyText);
    if (open) {
        const auto math = FuturesSateNotifierEx::getMath(s, isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT);
        const Decimal margin = isBuy ? math->openLongMargins() : math->openShortMargins();
        rows << row("estimated_margin",
                    DecimalEx::formatString(margin, FuturesSymbolModelEx::coinPrecision(sym), RoundingMode::ceil) + u' ' +
                        FuturesSymbolModelEx::coinUnit(sym),
                    "futures_open_cost_tips");
        if (bonus > 0) {
            QVariantMap b = row("futures_bonus_text_6", DoubleDecimal::decimal(bonus).toString() + QStringLiteral(" USDT"));
            b.insert(QStringLiteral("key"), QStringLiteral("bonus"));
            b.insert(QStringLiteral("note"), lt("futures_bonus_text_7"));
            rows << b;
        }
    }
    if (FuturesSateNotifierEx::isShowLiquidatePrice(s)) {
        const QString liq = removeGroupingSeparator(direction == LongShortDirection::LONG ? longLiqPriceProvider()()
                                                                                         : shortLiqPriceProvider()());
        rows << row("liquidate_price", liq + u' ' + priceUnit, "liquidate_price_order_desc");
        QString spread;
        if (liq.contains(QStringLiteral("--")) || liq.isEmpty()) {
            spread = QStringLiteral("--/-- ") + priceUnit;
        } else {
            const Decimal l = StringDecimal::decimal(liq), m = StringDecimal::decimal(s.markPriceM.p);
            const Decimal d = l - m;
            const Decimal r = m.isZero() ? Decimal() : safeQuotient(d, m) * Decimal(100);
            spread = DecimalEx::scaleString(r, 2) + QStringLiteral(" %/") + DecimalEx::formatString(d, pp) + u' ' + priceUnit;
        }
        rows << row("liquidate_price_minus_mark_price", spread, "liquidate_price_minus_mark_price_desc");
        if (bonus > 0)
            rows << QVariantMap{{QStringLiteral("key"), QStringLiteral("bonusTip")}, {QStringLiteral("title"), lt("futures_bonus_text_8")}};
    }
    if (s.isEnabledProfitLoss && open) {
        const FuturesStopPLState& tp = stopPLProvider(kind, FuturesStopPLSettingsTabType::order)();
        const QString kindText = CoinSelectedPriceEx::title(tp.priceType);
        const QString t = tp.isHighSettings ? tp.pTriggerPrice : tp.pTriggerNormalPrice;
        const QString l = tp.isHighSettings ? tp.lTriggerPrice : tp.lTriggerNormalPrice;
        if (StringDecimal::decimal(t) > Decimal()) {
            rows << divider();
            rows << row("futures_tp_trigger", kindText + (isBuy ? QStringLiteral("≥") : QStringLiteral("≤")) + price(t));
            rows << row("futures_tp_order", tp.isProfitDelegateMarket ? lt("market_price") : price(tp.pDelegatePrice));
        }
        if (StringDecimal::decimal(l) > Decimal()) {
            rows << row("futures_sl_trigger", kindText + (isBuy ? QStringLiteral("≤") : QStringLiteral("≥")) + price(l));
            rows << row("futures_sl_order", tp.isLossDelegateMarket ? lt("market_price") : price(tp.lDelegatePrice));
        }
    }
    return rows;
}

void FuturesOrderConfirmDialogState::rebuild()
{
    auto& n = futuresStateProvider(_kind);
    const FuturesState& s = n.state();
    const LongShortDirection titleSide = _isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT;
    _name = FuturesSymbolModelEx::contractName(s.symbolM) + FuturesSymbolModelEx::contractTypeDec(s.symbolM);
    _side = FuturesSateNotifierEx::sideLabel(s, titleSide);
    _tag = FuturesSateNotifierEx::leverageTag(s, titleSide);
    _rows = rowsOf(s, _kind, _isBuy, _bonus, _quantity);
    if (FuturesSateNotifierEx::isShowLiquidatePrice(s)) {
        if (!_following)
            _sub = n.rx().listen([this](const FuturesState&) { rebuild(); });
        _following = true;
    } else {
        _sub = Subscription();
        _following = false;
    }
    Q_EMIT changed();
}

void FuturesOrderConfirmDialogState::setQuantity(const QString& quantity)
{
    if (quantity == _quantity)
        return;
    _quantity = quantity;
    Q_EMIT quantityChanged();
    rebuild();
}

void FuturesOrderConfirmDialogState::confirm(bool noPrompt)
{
    Router::instance().back(QVariantMap{{QStringLiteral("confirm"), true}, {QStringLiteral("noPrompt"), noPrompt}});
}

void FuturesOrderConfirmDialogState::showTip(const QString& tip)
{
    showFuturesNotice(lt("reminder"), tip);
}

QCoro::Task<std::optional<bool>> showOrderConfirmSheet(const FuturesOrderDraft& draft)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesOrderConfirmDialog.qml"));
    page.properties.insert(QStringLiteral("marketType"), int(draft.market));
    page.properties.insert(QStringLiteral("isBuy"), draft.isBuy);
    page.properties.insert(QStringLiteral("quantity"), draft.quantityText);
    const QVariantMap m = co_await bottomSheetAnswer(page);
    if (!m.value(QStringLiteral("confirm")).toBool())
        co_return std::nullopt;
    co_return m.value(QStringLiteral("noPrompt")).toBool();
}
