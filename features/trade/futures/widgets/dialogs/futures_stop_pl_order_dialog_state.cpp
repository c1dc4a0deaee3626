/*
 * Backs the dialog that attaches take-profit and stop-loss settings to an order not yet placed.
 * The entries live in the shared order slot. The dialog keeps a snapshot of that slot from the
 * moment its market type was set, and close() writes the snapshot back while confirm() validates
 * the slot and marks it as set. The header texts are read from the futures state on each call, and
 * a subscription signals when they need reading again.
 */
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_order_dialog_state.h"

#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "l10n/lt_text.h"

namespace {
// The values double as column indexes into the message table, so their order must match its
// columns.
enum class Source { order, book, latest };
// Rows: TP long, TP short, SL short, SL long; columns by where the reference price came from.
constexpr const char* kMessages[4][3] = {
    {"trigger_profit_price_less_than_order_delegate_price", "futures_trigger_profit_greater_than_sell1",
     "futures_profit_price_more_than_new_price"},
    {"trigger_profit_price_more_than_order_delegate_price", "futures_trigger_profit_less_than_buy1",
     "futures_profit_price_less_than_new_price"},
    {"trigger_stop_price_less_than_order_delegate_price", "futures_trigger_loss_greater_than_buy1",
     "futures_stop_price_more_new_price"},
    {"trigger_stop_price_more_than_order_delegate_price", "futures_trigger_loss_less_than_sell1",
     "futures_stop_price_less_new_price"},
};
} // namespace

// Starts on one market type so that the state is usable at once; setCoinType can move it to
// another afterwards.
FuturesStopPLSettingsDialogState::FuturesStopPLSettingsDialogState(QObject* parent) : QObject(parent)
{
    setCoinType(int(KlineMarketType::uType));
}

// Takes the snapshot that close() restores, and the tab follows its side. Each call replaces the
// snapshot, so the market type has to be set before the user edits anything.
void FuturesStopPLSettingsDialogState::setCoinType(int v)
{
    _coinType = KlineMarketType(v);
    _old = stopPLProvider(_coinType, FuturesStopPLSettingsTabType::order)();
    _tab = _old.isBuyLong ? 0 : 1;
    auto& n = futuresStateProvider(_coinType);
    // The old subscriptions are dropped first, so that the header does not go on following the
    // previous market type.
    _subs.clear();
    n.selectEach(_subs, {FuturesStateField::symbolM, FuturesStateField::tickerM, FuturesStateField::markPriceM,
                         FuturesStateField::allPositionList, FuturesStateField::symbolLeverList},
                 [this](const FuturesState&) { emit headerChanged(); });
    emit changed();
    emit headerChanged();
}

// The plain contract name: the kind follows it in the symbol line, and the single display name
// already ends with the kind ("BTCUSDT Perp Perp").
QString FuturesStopPLSettingsDialogState::symbolName() const
{
    return FuturesSymbolModelEx::contractName(futuresStateProvider(_coinType).state().symbolM);
}

QString FuturesStopPLSettingsDialogState::contractTypeDesc() const
{
    return FuturesSymbolModelEx::contractTypeDec(futuresStateProvider(_coinType).state().symbolM);
}

QString FuturesStopPLSettingsDialogState::sideText() const
{
    return FuturesSateNotifierEx::sideLabel(futuresStateProvider(_coinType).state(),
                                            _tab == 0 ? LongShortDirection::LONG : LongShortDirection::SHORT);
}

QString FuturesStopPLSettingsDialogState::tagText() const
{
    return FuturesSateNotifierEx::leverageTag(futuresStateProvider(_coinType).state(),
                                              _tab == 0 ? LongShortDirection::LONG : LongShortDirection::SHORT);
}

QVariantList FuturesStopPLSettingsDialogState::priceRows() const
{
    const FuturesState& s = futuresStateProvider(_coinType).state();
    const int places = int(s.symbolM.pricePrecision);
    const QString unit = QLatin1Char(' ') + FuturesSymbolModelEx::priceUnit(s.symbolM);
    // Before the first mark price or ticker arrives the row shows a dash, not a zero price.
    auto price = [&](const QString& t) {
        return t.isEmpty() ? QStringLiteral("--") : DecimalEx::formatString(StringDecimal::decimal(t), places) + unit;
    };
    return {QVariantMap{{QStringLiteral("title"), lt("futures_mark_price")}, {QStringLiteral("value"), price(s.markPriceM.p)}},
            QVariantMap{{QStringLiteral("title"), lt("last_price")}, {QStringLiteral("value"), price(s.tickerM.c)}}};
}

// Empties the slot on every call, even for the tab already shown, because triggers valid for one
// side are wrong for the other. Listeners hear sideSwitched just for a real change of tab.
void FuturesStopPLSettingsDialogState::updateTabIndex(int index)
{
    FuturesStopPLState fresh;
    fresh.isBuyLong = index == 0;
    stopPLProvider(_coinType, FuturesStopPLSettingsTabType::order).set(fresh);
    // Compared before the member is overwritten, or the change could no longer be seen.
    const bool moved = index != _tab;
    _tab = index;
    emit changed();
    emit headerChanged();
    if (moved)
        emit sideSwitched();
}

// Discards the edits by restoring the whole snapshot, including the side and the confirmed mark.
void FuturesStopPLSettingsDialogState::close()
{
    stopPLProvider(_coinType, FuturesStopPLSettingsTabType::order).set(_old);
    emit closed();
}

// Returns the first failed rule as a message, or nothing when all hold. The take-profit is checked
// before the stop-loss, and a section with an empty trigger is skipped, so an empty slot passes.
std::optional<QString> FuturesStopPLSettingsDialogState::validateRules() const
{
    const FuturesStopPLState s = stopPLProvider(_coinType, FuturesStopPLSettingsTabType::order)();
    const FuturesState& f = futuresStateProvider(_coinType).state();
    QString reference;
    Source source = Source::order;
    if (f.orderType == FuturesOrderType::MARKET) {
        // A market buy fills at the best ask and a market sell at the best bid, so the trigger is
        // measured against the price the order would meet.
        reference = s.isBuyLong ? sellFirstPriceProvider(_coinType)() : buyFirstPriceProvider(_coinType)();
        source = Source::book;
        // With that side of the book empty, the latest price stands in, and the message column
        // changes with it.
        if (reference.isEmpty()) {
            reference = f.tickerM.c;
            source = Source::latest;
        }
    } else {
        reference = f.priceInputValue;
    }
    // The typed price may carry grouping separators, so 65,000.5 has to become 65000.5 before it
    // is parsed.
    const Decimal r = StringDecimal::decimal(removeGroupingSeparator(reference));
    auto msg = [&](int row) { return lt(kMessages[row][int(source)]); };
    if (!s.pTriggerPrice.isEmpty() && !s.isProfitDelegateMarket && s.pDelegatePrice.isEmpty())
        return lt("futures_toast_stop_profit");
    if (!s.pTriggerPrice.isEmpty()) {
        const Decimal p = StringDecimal::decimal(s.pTriggerPrice);
        // Equality fails too: a long with a reference of 100 needs a take-profit above 100, and
        // 100 itself gets the message.
        if (s.isBuyLong && p <= r)
            return msg(0);
        if (!s.isBuyLong && p >= r)
            return msg(1);
    }
    if (!s.lTriggerPrice.isEmpty() && !s.isLossDelegateMarket && s.lDelegatePrice.isEmpty())
        return lt("futures_toast_stop_loss");
    if (!s.lTriggerPrice.isEmpty()) {
        const Decimal p = StringDecimal::decimal(s.lTriggerPrice);
        // The stop-loss mirrors the take-profit: a short needs it above the reference, a long
        // below.
        if (!s.isBuyLong && p <= r)
            return msg(2);
        if (s.isBuyLong && p >= r)
            return msg(3);
    }
    return std::nullopt;
}

// A failed check shows its message and leaves the dialog open, with the slot as it stands. On
// success the entries stay in the slot with isHighSettings on, and the snapshot is not used.
bool FuturesStopPLSettingsDialogState::confirm()
{
    // Fired before the rules are checked, so it goes out for a confirm that is then refused as
    // well.
    EventBus::eventBus().fire(FuturesStopPLConfirmEvent{});
    if (const auto failed = validateRules()) {
        CommonSnackBar::showWarn(*failed);
        return false;
    }
    auto& slot = stopPLProvider(_coinType, FuturesStopPLSettingsTabType::order);
    slot.set(slot().copyWith({.isHighSettings = true}));
    emit closed();
    return true;
}

void showStopPLSettingDialog(KlineMarketType coinType)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsOrderDialog.qml"));
    page.properties.insert(QStringLiteral("marketType"), int(coinType));
    // The entries live in the order slot until Confirm or the close icon decides them.
    AppErrorZone::run(showFuturesSheet(page, false));
}
