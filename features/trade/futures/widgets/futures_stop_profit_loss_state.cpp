/*
 * Keeps the take-profit and stop-loss inputs of the order form in step with the shared futures
 * providers. Edits go into the order slot of the current market kind, and subscriptions report
 * slot, switch and contract changes back through the changed signal. The trigger kinds live in
 * this object, while prices and price type live in the slot. The rest builds summary rows, stores
 * the on/off choice for each market kind and opens the related dialogs.
 */
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"

#include "common/market/futures_enums.h"
#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "common/widgets/alert.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QUrl>
#include <QVariantMap>

namespace {

// Maps a chosen row to the slot's price type: 1 gives NEW, 2 gives INDEX, and anything else falls
// back to MARK.
CoinSelectedPrice priceKindAt(int k)
{
    return k == 1 ? CoinSelectedPrice::NEW : k == 2 ? CoinSelectedPrice::INDEX : CoinSelectedPrice::MARK;
}
} // namespace

std::optional<QString> futuresTpSlBoxKey(KlineMarketType kind)
{
    // Each of these four kinds remembers its own switch. The strings name stored values, so
    // renaming one loses the saved choice.
    switch (kind) {
    case KlineMarketType::uType:
        return QStringLiteral("kFuturesTpSlBoxChooseUType");
    case KlineMarketType::cType:
        return QStringLiteral("kFuturesTpSlBoxChooseCType");
    case KlineMarketType::simUType:
        return QStringLiteral("kFuturesTpSlBoxChooseSimUType");
    case KlineMarketType::simCType:
        return QStringLiteral("kFuturesTpSlBoxChooseSimCType");
    default:
        return std::nullopt;
    }
}

void savePLStatus(KlineMarketType kind, bool on)
{
    // Kinds without a key store nothing.
    if (const auto key = futuresTpSlBoxKey(kind))
        LocalDataStore::setBool(*key, on);
}

FuturesStopProfitLossWidgetState::FuturesStopProfitLossWidgetState(QObject* parent) : QObject(parent)
{
    follow();
}

void FuturesStopProfitLossWidgetState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    // The kind must be set before follow(), which picks its providers by it.
    _kind = KlineMarketType(kind);
    follow();
    Q_EMIT changed();
}

const FuturesStopPLState& FuturesStopProfitLossWidgetState::slot() const
{
    return stopPLProvider(_kind, FuturesStopPLSettingsTabType::order)();
}

// Callers name just the fields they want to change, as editTp does with the take-profit price.
void FuturesStopProfitLossWidgetState::setSlot(const FuturesStopPLState::Copy& copy)
{
    auto& p = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    p = p().copyWith(copy);
    Q_EMIT changed();
}

void FuturesStopProfitLossWidgetState::follow()
{
    // Drops the subscriptions to the former kind, so its updates no longer reach this object.
    _subs.clear();
    // Seeded before subscribing, so the first notification is compared with the contract already
    // shown.
    _lastSymbol = state().symbolM.symbol;
    auto& n = futuresStateProvider(_kind);
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState& s) {
        // Records the new symbol and yields the old one in one step. Going from empty to a first
        // contract therefore clears nothing, while a later move from one contract to another does.
        const QString previous = std::exchange(_lastSymbol, s.symbolM.symbol);
        if (previous.isEmpty() || previous == s.symbolM.symbol)
            return;
        // Trigger prices of another contract mean nothing here; the kinds start over at mark.
        _tpKind = TakeProfitTriggerPrice::MARKED_TYPE;
        _slKind = StopLossTriggerPrice::MARKED_TYPE;
        setSlot({.pTriggerNormalPrice = QString(), .lTriggerNormalPrice = QString()});
    }));
    _subs.push_back(n.select(FuturesStateField::isEnabledProfitLoss, [this](const FuturesState& s) {
        // The choice is stored here rather than in toggle(), so changes made elsewhere through the
        // provider are saved too.
        savePLStatus(_kind, s.isEnabledProfitLoss);
        Q_EMIT changed();
    }));
    _subs.push_back(stopPLProvider(_kind, FuturesStopPLSettingsTabType::order).listen([this](const FuturesStopPLState&) {
        Q_EMIT changed();
    }));
}

QString FuturesStopProfitLossWidgetState::tpKindTitle() const
{
    // The cast reuses the stop-loss titles, which relies on both enums numbering their kinds
    // alike.
    return StopLossTriggerPriceEx::title(StopLossTriggerPrice(int(_tpKind)));
}

QString FuturesStopProfitLossWidgetState::slKindTitle() const
{
    return StopLossTriggerPriceEx::title(_slKind);
}

void FuturesStopProfitLossWidgetState::toggle()
{
    const bool next = !enabled();
    futuresStateProvider(_kind).updateIsEnabledProfitLoss(next);
    if (!next) {
        // Switched off: the slot starts over, so switching on again shows two empty inputs.
        stopPLProvider(_kind, FuturesStopPLSettingsTabType::order) = FuturesStopPLState{};
    }
    Q_EMIT tpSlToggled(next);
    Q_EMIT changed();
}

void FuturesStopProfitLossWidgetState::editTp(const QString& text)
{
    setSlot({.pTriggerNormalPrice = text});
}

void FuturesStopProfitLossWidgetState::editSl(const QString& text)
{
    setSlot({.lTriggerNormalPrice = text});
}

void FuturesStopProfitLossWidgetState::tpFocusChanged(bool focused)
{
    // The price is adjusted only when focus leaves, so the text isn't rewritten while the user is
    // typing.
    if (!focused)
        editTp(FuturesSateNotifierEx::getFinalStepPrice(state(), tpText()));
}

void FuturesStopProfitLossWidgetState::slFocusChanged(bool focused)
{
    if (!focused)
        editSl(FuturesSateNotifierEx::getFinalStepPrice(state(), slText()));
}

void FuturesStopProfitLossWidgetState::applyKind(int k)
{
    // The number is cast straight to both enums below, so anything outside 0 to 2 is dropped
    // first.
    if (k < 0 || k > 2)
        return;
    _tpKind = TakeProfitTriggerPrice(k);
    // One choice sets both sides, because the slot holds a single price type for take profit and
    // stop loss.
    _slKind = StopLossTriggerPrice(k);
    setSlot({.priceType = priceKindAt(k)});
    Q_EMIT priceKindsChosen(k, k);
}

void FuturesStopProfitLossWidgetState::chooseKind(bool takeProfit)
{
    ItemChooseOptions o;
    o.title = lt("tp_and_sl");
    // The side asked for decides only which row starts out selected; the pick then applies to
    // both.
    o.selectedIndex = takeProfit ? int(_tpKind) : int(_slKind);
    o.maxShowCount = 12;
    QStringList rows;
    // Row positions go to applyKind() as kind numbers, so this order must match the enum values
    // and priceKindAt(): mark 0, latest 1, index 2.
    for (auto k : {StopLossTriggerPrice::MARKED_TYPE, StopLossTriggerPrice::LATEST_TYPE, StopLossTriggerPrice::INDEX_TYPE})
        rows << StopLossTriggerPriceEx::title(k);
    futures_pick::chooseThen(this, rows, o, [this](int index) { applyKind(index); });
}

void FuturesStopProfitLossWidgetState::showNotice()
{
    AlertOptions o;
    o.title = lt("reminder_stop_limit_title");
    // Removes a literal backslash followed by r from the translated text, not a carriage return
    // character.
    o.content = lt("reminder_stop_limit_detail").remove(QStringLiteral("\\r"));
    AppErrorZone::run(showBasicDialog(lt("ok"), o));
}

// Yields two rows, trigger and order, for each side whose trigger price is above zero. A slot with
// only a take profit of 3000 gives two rows, and one with neither gives an empty list.
QVariantList FuturesStopProfitLossWidgetState::summaryOf(const FuturesStopPLState& slot, const FuturesSymbolModel& symbol)
{
    const int precision = int(symbol.pricePrecision);
    const QString kind = CoinSelectedPriceEx::shortTitle(slot.priceType);
    auto price = [&](const QString& text) { return DecimalEx::formatString(StringDecimal::decimal(text), precision); };
    auto line = [](const char* key, const QString& value) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("title"), lt(key)},
                           {QStringLiteral("value"), value}};
    };
    QVariantList out;
    if (StringDecimal::decimal(slot.pTriggerPrice) > Decimal()) {
        out << line("short_tp_trigger", kind + u' ' + price(slot.pTriggerPrice));
        // A market order has no price of its own, so the row shows the market label instead.
        out << line("short_tp_order", slot.isProfitDelegateMarket ? lt("market_price") : price(slot.pDelegatePrice));
    }
    if (StringDecimal::decimal(slot.lTriggerPrice) > Decimal()) {
        out << line("short_sl_trigger", kind + u' ' + price(slot.lTriggerPrice));
        out << line("short_sl_order", slot.isLossDelegateMarket ? lt("market_price") : price(slot.lDelegatePrice));
    }
    return out;
}

void FuturesTpSlModeWidgetState::flip()
{
    _noPrompt = !_noPrompt;
    // Stored on each flip, so the choice holds even if the dialog is then dismissed.
    LocalDataStore::setBool(kKey, _noPrompt);
    Q_EMIT changed();
}

void showTpSlModeDialog(bool offerDontShowAgain)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTpSlModeWidget.qml"));
    page.properties.insert(QStringLiteral("offerDontShowAgain"), offerDontShowAgain);
    Navigation::run(QStringLiteral("tp/sl mode"), Router::instance().dialog(page));
}
