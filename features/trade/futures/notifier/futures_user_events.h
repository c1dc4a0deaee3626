#pragma once
// How an event of the private futures channel enters the state's lists: each event gives a new list
// (copies of the elements, never shared with the old one) with the event merged by its key.
#include "features/trade/common/models/market_records.h"
#include "features/trade/futures/global_state/futures_state.h"

#include <QList>
#include <optional>

namespace FuturesUserEvents {
/// A position replaces the one of the same symbol, side and account; a new one goes first when it is
/// on the bonus account or of the current symbol, else last. Positions are never removed here.
QList<FuturesPositionModel> mergePosition(const QList<FuturesPositionModel>& list, const FuturesPositionModel& p,
                                          const QString& currentSymbol);
/// Whether a position event belongs to a body trading current (same margin kind of contract).
bool samePositionKind(const FuturesPosition& p, const FuturesSymbolModel& current);
/// An order event as a list element of type "ORDER"; none when a field has the wrong JSON type (logged).
std::optional<FuturesOrderModel> orderOf(const FuturesOrder& order);
/// A conditional entrust: type "ENTRUST", its orderId is entrustId read as a whole number (0 when it is not one).
std::optional<FuturesOrderModel> entrustOf(const FuturesOrder& order);

/// Applies an event to the notifier's state; false when the event was not applied.
bool applyPosition(FuturesSateNotifier& n, const FuturesPosition& p, const QString& currentSymbol);
bool applyOrder(FuturesSateNotifier& n, const FuturesOrder& o);
bool applyEntrust(FuturesSateNotifier& n, const FuturesOrder& o);
bool applyProfit(FuturesSateNotifier& n, const FuturesProfitOrder& o);
bool applyTrack(FuturesSateNotifier& n, const FuturesOrderModel& o);
void applyBalance(FuturesSateNotifier& n, const FuturesBalance& b);
} // namespace FuturesUserEvents

/// The page-visibility steps a page holder reports, in their order.
enum class FuturesPageLifecycle { push, visible, active, inactive, invisible, pop };

/// What the body shows above its header; nothing so far.
enum class FuturesTopViewType { none };

/// Remembers the last step and passes on only changes; on disposal it gives the steps not yet passed
/// among inactive and invisible before pop (none after a mere push).
class FuturesPageLifecycleTracker
{
public:
    /// Whether the step is a change worth acting on.
    bool accept(FuturesPageLifecycle step);
    QList<FuturesPageLifecycle> disposeSteps();
    std::optional<FuturesPageLifecycle> last() const { return _last; }
    bool isInvisible() const { return _last && *_last >= FuturesPageLifecycle::inactive; }

private:
    std::optional<FuturesPageLifecycle> _last;
};
