/*
 * Keeps two live counts for one market kind and handles two button taps. Changes to the positions,
 * the contract, the orders or the hide-others switch all end in recount(), which counts afresh
 * instead of adjusting the old numbers. Positions are published at once and orders in a second
 * step, so one event can emit changed twice.
 */
#include "features/trade/futures/widgets/futures_trade_tab_widget_state.h"

#include "common/constant/router_name.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/history/futures_history_state.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

FuturesTradeTabWidgetState::FuturesTradeTabWidgetState(QObject* parent) : QObject(parent)
{
    follow();
}

void FuturesTradeTabWidgetState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    follow();
}

void FuturesTradeTabWidgetState::follow()
{
    // The former kind's subscriptions go first, or its updates would keep triggering recounts
    // after a switch. The recount() at the end emits changed, so setMarketType() emits nothing
    // itself.
    _subs.clear();
    auto& n = futuresStateProvider(_kind);
    _subs.push_back(n.select(FuturesStateField::allPositionList, [this](const FuturesState&) { recount(); }));
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState&) { recount(); }));
    _subs.push_back(allEntrustProvider(_kind).listen([this](const QList<FuturesOrderModel>&) { recount(); }));
    _subs.push_back(hideOtherSymbolProvider().listen([this](const bool&) { recount(); }));
    recount();
}

void FuturesTradeTabWidgetState::recount()
{
    const KlineMarketType kind = _kind;
    int positions = 0;
    const FuturesState& s = futuresStateProvider(kind).state();
    for (const auto& p : s.allPositionList) {
        // Entries without a size above zero are left out: sizes "0.5" and "0" count as one
        // position.
        if (StringDecimal::decimal(p.positionSize) > Decimal() && countedInTabs(s, p.symbol))
            ++positions;
    }
    _positions = positions;
    Q_EMIT changed();
    // The kind is fixed now, but the state and the orders are read when the timer fires, so the
    // count reflects that later moment.
    _delay = Timer::singleShot(kOrdersDelayMs, [this, kind] {
        int orders = 0;
        const FuturesState& s = futuresStateProvider(kind).state();
        for (const auto& o : allEntrustProvider(kind)())
            orders += countedInTabs(s, o.symbol) ? 1 : 0;
        _orders = orders;
        Q_EMIT changed();
    }, this);
}

void FuturesTradeTabWidgetState::tapHistory()
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin()) {
        Router::instance().toNamed(kLoginRoute);
        return;
    }
    // Anything but a definite true goes to validIsOpenFutures(), and the history stays closed.
    if (KlineMarketTypeOpenFuture::isOpenFuture(_kind) != true) {
        validIsOpenFutures(_kind);
        return;
    }
    FuturesHistoryPageState::open(_kind, 0);
}

void FuturesTradeTabWidgetState::tapGift()
{
    Router::instance().toNamed(QStringLiteral("/trade/futures/contract-gift/detail"));
}
