#pragma once
// The two-button question before an action of a futures list (cancel all, close all, market close).
#include "common/utils/navigation.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/futures_run_action.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>

/// The contract a "cancel all" or "close all" is limited to: the shown one while "Hide Other
/// Symbols" is on, else none (every contract).
inline std::optional<QString> allActionSymbol(KlineMarketType market)
{
    if (!hideOtherSymbolProvider()())
        return std::nullopt;
    return futuresStateProvider(market).state().symbolM.symbol;
}

/// On OK, runs the list's action with the given arguments (copied now, as the row may change
/// before the tap), unless the list has gone meanwhile (alive expired).
template<class List, class... Args>
void confirmThenRun(List* list, const std::shared_ptr<int>& alive, OkDialogOptions o,
                    QCoro::Task<bool> (List::*action)(Args...), std::type_identity_t<Args>... args)
{
    o.twoButtons = true;
    o.onTapOk = [list, watch = std::weak_ptr<int>(alive), action, args...] {
        if (!watch.expired())
            runFuturesAction(list, action, args...);
    };
    // A question that cannot open is logged and reported as any route is.
    Navigation::run(QStringLiteral("confirm dialog"), [](const List* owner, OkDialogOptions options) -> QCoro::Task<QVariant> {
        co_await showOkDialog(owner, std::move(options));
        co_return QVariant();
    }(list, std::move(o)));
}
