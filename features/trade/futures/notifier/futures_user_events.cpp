/*
 * Converts events of the futures channel to models and merges them into the notifier's lists. Each
 * order-like event takes the same path: convert, merge into a detached copy of the matching list,
 * then hand the result to the notifier. Position and order conversions that throw are logged and
 * dropped, leaving the state as it was. The page tracker at the end is separate: it filters
 * repeated visibility steps and completes the sequence on disposal.
 */
#include "features/trade/futures/notifier/futures_user_events.h"

#include "features/trade/futures/extensions/futures_order_ext.h"

#include <QLoggingCategory>
#include <type_traits>

Q_LOGGING_CATEGORY(lcFuturesUserEvents, "ravu.futures.user")

namespace FuturesUserEvents {
namespace {
// Copies of the elements in a buffer of its own, so the published list never shares elements
// with the previous one (their texts share Qt's copy-on-write data, which no write can reach).
template<class M>
QList<M> detached(const QList<M>& list)
{
    QList<M> out = list;
    out.detach();
    return out;
}
using Kind = FuturesOrderModelEx::OpenListKind;
QList<FuturesOrderModel> merged(const QList<FuturesOrderModel>& list, const FuturesOrderModel& o, Kind kind)
{
    return FuturesOrderModelEx::applyArrival(detached(list), o, kind);
}
} // namespace

QList<FuturesPositionModel> mergePosition(const QList<FuturesPositionModel>& list, const FuturesPositionModel& p,
                                          const QString& currentSymbol)
{
    QList<FuturesPositionModel> out = detached(list);
    for (FuturesPositionModel& e : out) {
        // All three parts must match, so a long and a short on one symbol, or a bonus and an
        // ordinary position, stay separate rows. A match is replaced in place and keeps its
        // position in the list.
        if (e.symbol == p.symbol && e.positionSide == p.positionSide && e.welfareAccount == p.welfareAccount) {
            e = p;
            return out;
        }
    }
    if (p.welfareAccount || p.symbol == currentSymbol)
        out.prepend(p);
    else
        out.append(p);
    return out;
}

bool samePositionKind(const FuturesPosition& p, const FuturesSymbolModel& current)
{
    // A missing underlying type compares as empty text, so it matches only a symbol whose type is
    // empty too.
    return p.underlyingType.value_or(QString()) == current.underlyingType;
}

// An event as a model: only the event's own fields are carried, the rest take their defaults.
template<class Event>
std::optional<FuturesOrderModel> modelOf(const Event& event, const char* type)
{
    // A std::exception thrown by the converter becomes none, which the apply functions turn into
    // false.
    try {
        FuturesOrderModel o;
        if constexpr (std::is_same_v<Event, FuturesProfitOrder>)
            o = FuturesOrderModel::fromProfitOrder(event);
        else
            o = FuturesOrderModel::fromOrder(event);
        // A null type keeps the one the converter set; applyProfit relies on this.
        if (type)
            o.type = QLatin1String(type);
        return o;
    } catch (const std::exception& e) {
        qCWarning(lcFuturesUserEvents) << "order event dropped:" << e.what();
        return std::nullopt;
    }
}

std::optional<FuturesOrderModel> orderOf(const FuturesOrder& order)
{
    return modelOf(order, "ORDER");
}

std::optional<FuturesOrderModel> entrustOf(const FuturesOrder& order)
{
    auto o = modelOf(order, "ENTRUST");
    if (!o)
        return o;
    // The id is read from the raw JSON and replaces whatever id the converter set, even when the
    // result is 0.
    const QJsonValue v = order.json.value(QStringLiteral("entrustId"));
    bool ok = false;
    // The whole text must be a number: "12" gives 12, while "12a" clears ok and ends as 0.
    const qint64 id = v.isString() ? v.toString().toLongLong(&ok) : 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The round trip rejects fractions: 12.0 comes back equal and gives 12, but 12.5 comes
        // back as 12 and gives 0.
        ok = d == double(qint64(d));
        o->id = ok ? qint64(d) : 0;
    } else {
        o->id = ok ? id : 0;
    }
    return o;
}

bool applyPosition(FuturesSateNotifier& n, const FuturesPosition& p, const QString& currentSymbol)
{
    // Tested before conversion, so events for another kind of contract are dropped without a log
    // entry.
    if (!samePositionKind(p, n.state().symbolM))
        return false;
    FuturesPositionModel model;
    try {
        model = FuturesPositionModel::fromPosition(p);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesUserEvents) << "position event dropped:" << e.what();
        return false;
    }
    // The notifier gets both the single position and the merged list; currentSymbol only decides
    // where a new row goes.
    n.applyPositionPush(model, mergePosition(n.state().allPositionList, model, currentSymbol));
    return true;
}

bool applyOrder(FuturesSateNotifier& n, const FuturesOrder& o)
{
    const auto model = orderOf(o);
    if (!model)
        return false;
    n.applyOrderPush(false, *model, merged(n.state().allLimitMarketEntrustList, *model, Kind::limitMarket));
    return true;
}

bool applyEntrust(FuturesSateNotifier& n, const FuturesOrder& o)
{
    const auto model = entrustOf(o);
    if (!model)
        return false;
    // Only the list is passed on here, whereas applyOrder and applyProfit also hand over the
    // single order.
    n.updateAllPlanEntrustList(merged(n.state().allPlanEntrustList, *model, Kind::trigger));
    return true;
}

bool applyProfit(FuturesSateNotifier& n, const FuturesProfitOrder& o)
{
    const auto model = modelOf(o, nullptr);
    if (!model)
        return false;
    n.applyOrderPush(true, *model, merged(n.state().allStopPLEntrustList, *model, Kind::stopPL));
    return true;
}

bool applyTrack(FuturesSateNotifier& n, const FuturesOrderModel& o)
{
    // The event is already a model, so there is no conversion to fail and the result is always
    // true.
    n.updateAllTrackOrdersList(merged(n.state().allTrackOrdersList, o, Kind::trailing));
    return true;
}

void applyBalance(FuturesSateNotifier& n, const FuturesBalance& b)
{
    n.applyBalancePush(FuturesBalanceModel::fromBalance(b));
}
} // namespace FuturesUserEvents

bool FuturesPageLifecycleTracker::accept(FuturesPageLifecycle step)
{
    // Only an immediate repeat is refused; the order of steps is not checked. The first step
    // always passes, since an empty _last equals no step.
    if (_last == step)
        return false;
    _last = step;
    return true;
}

QList<FuturesPageLifecycle> FuturesPageLifecycleTracker::disposeSteps()
{
    QList<FuturesPageLifecycle> steps;
    // The comparisons below depend on the declaration order of the enum. After visible or active
    // the result is inactive, invisible, pop; after inactive it is invisible, pop; after
    // invisible, push or no step at all it is just pop.
    if (_last && *_last != FuturesPageLifecycle::push && *_last != FuturesPageLifecycle::pop) {
        if (*_last < FuturesPageLifecycle::inactive)
            steps << FuturesPageLifecycle::inactive;
        if (*_last < FuturesPageLifecycle::invisible)
            steps << FuturesPageLifecycle::invisible;
    }
    if (_last != FuturesPageLifecycle::pop)
        steps << FuturesPageLifecycle::pop;
    // Leaves _last at pop, so a second call returns an empty list.
    for (FuturesPageLifecycle s : steps)
        _last = s;
    return steps;
}
