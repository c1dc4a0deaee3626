#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"

#include "app/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/decimal_ext.h"
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesOrders, "ravu.futures.orders")

namespace {
constexpr const char* kNames[] = {"limit", "stopPL", "plan", "tracking", "liqEntrust", "takeover", "deleverage"};
} // namespace

namespace FuturesEntrustTabTypeEx {
FuturesEntrustTabType fromInt(int v)
{
    return v >= 0 && v <= 6 ? FuturesEntrustTabType(v) : FuturesEntrustTabType::limit;
}
QString enumToString(FuturesEntrustTabType t)
{
    const QString name = t == FuturesEntrustTabType::all ? QStringLiteral("all") : QLatin1String(kNames[int(t)]);
    return QStringLiteral("FuturesEntrustTabType.") + name;
}
} // namespace FuturesEntrustTabTypeEx

FuturesCurrentDelegationPageWidgetState::FuturesCurrentDelegationPageWidgetState(QObject* parent) : QObject(parent)
{
    setMarketType(int(KlineMarketType::uType));
}
FuturesCurrentDelegationPageWidgetState::~FuturesCurrentDelegationPageWidgetState() = default;

void FuturesCurrentDelegationPageWidgetState::setMarketType(int v)
{
    _market = KlineMarketType(v);
    _subs.clear();
    auto& n = futuresStateProvider(_market);
    for (FuturesStateField f : {FuturesStateField::allLimitMarketEntrustList, FuturesStateField::allStopPLEntrustList,
                                FuturesStateField::unitType, FuturesStateField::symbolM})
        _subs.push_back(n.select(f, [this](const FuturesState&) { refreshData(); }));
    _subs.push_back(hideOtherSymbolProvider().listen([this](const bool&) { refreshData(); }));
    refreshData();
}

void FuturesCurrentDelegationPageWidgetState::setSubTab(int v)
{
    const FuturesEntrustTabType t = FuturesEntrustTabTypeEx::fromInt(v);
    if (t == _tab)
        return;
    _tab = t;
    emit changed();
}

bool FuturesCurrentDelegationPageWidgetState::hideOthers() const { return hideOtherSymbolProvider()(); }
void FuturesCurrentDelegationPageWidgetState::setHideOthers(bool v) { hideOtherSymbolProvider().set(v); }

void FuturesCurrentDelegationPageWidgetState::refreshData()
{
    const FuturesState& s = futuresStateProvider(_market).state();
    const bool hide = hideOthers();
    auto filtered = [&](const QList<FuturesOrderModel>& list) {
        QList<FuturesOrderModel> out;
        for (const FuturesOrderModel& o : list) {
            if (!hide || o.symbol.compare(s.symbolM.symbol, Qt::CaseInsensitive) == 0)
                out << o;
        }
        return out;
    };
    _limit = filtered(s.allLimitMarketEntrustList);
    _stopPL = filtered(s.allStopPLEntrustList);
    emit changed();
}

QVariantList FuturesCurrentDelegationPageWidgetState::rows() const
{
    QVariantList out;
    const FuturesState& s = futuresStateProvider(_market).state();
    for (const FuturesOrderModel& o : shown()) {
        const FuturesSymbolModel m = FuturesDataCenter::getSymbolModel(s, o.symbol);
        const int places = int(m.pricePrecision);
        const bool stop = _tab == FuturesEntrustTabType::stopPL;
        auto price = [&](const QString& t) {
            return t.isEmpty() ? QStringLiteral("--") : DecimalEx::formatString(StringDecimal::decimal(t), places);
        };
        out << QVariantMap{
            {"name", o.symbol.toUpper().remove(QLatin1Char('_'))},
            {"typeSide", FuturesOrderModelEx::getTypeSideText(o)},
            {"sideRole", FuturesOrderModelEx::getSideColorRole(o)},
            {"time", o.createdTime > 0 ? QDateTime::fromMSecsSinceEpoch(o.createdTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                       : QStringLiteral("--")},
            {"price", stop ? price(o.triggerProfitPrice) + QStringLiteral(" / ") + price(o.triggerStopPrice) : price(o.price)},
            {"quantity", (o.executedQty.isEmpty() ? QStringLiteral("0") : o.executedQty) + QStringLiteral(" / ")
                             + (o.origQty.isEmpty() ? QStringLiteral("--") : o.origQty)},
        };
    }
    return out;
}

void FuturesCurrentDelegationPageWidgetState::cancel(int index)
{
    if (index < 0 || index >= shown().size())
        return;
    AppErrorZone::run([](FuturesCurrentDelegationPageWidgetState* self, FuturesOrderModel o, FuturesEntrustTabType t) -> QCoro::Task<> {
        co_await self->cancelOrder(o, t);
    }(this, shown().at(index), _tab));
}

QCoro::Task<bool> FuturesCurrentDelegationPageWidgetState::cancelOrder(FuturesOrderModel order, FuturesEntrustTabType tab)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> answer;
    const QString id = QString::number(order.id), type = QStringLiteral("ORDER");
    try {
        FuturesRepository repo(_market);
        if (tab == FuturesEntrustTabType::stopPL)
            answer = co_await repo.cancelStopPL(order.profitId, true);
        else
            answer = co_await repo.cancelEntrust(id, type);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesOrders) << "cancel failed:" << e.what();
        co_return false;
    }
    // Only an answer of true cancelled the order.
    if (!answer.value_or(false) || alive.expired())
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    emit symbolChanged(FuturesDataCenter::getSymbolModel(_market, order.symbol).symbol.isEmpty()
                           ? order.symbol
                           : FuturesDataCenter::getSymbolModel(_market, order.symbol).symbol);
    co_return true;
}

void FuturesCurrentDelegationPageWidgetState::cancelAll()
{
    OkDialogOptions o;
    o.title = lt("undo_all");
    o.content = lt(_tab == FuturesEntrustTabType::stopPL ? "futures_tp_sl_tips"
                   : _tab == FuturesEntrustTabType::limit ? "futures_current_limit_tips"
                                                          : "futures_order_cancel");
    o.okText = lt("sure");
    o.cancelText = lt("cancel");
    o.twoButtons = true;
    o.hasTipImg = true;
    std::weak_ptr<int> alive = _alive;
    o.onTapOk = [this, alive] {
        if (!alive.expired())
            AppErrorZone::run([](FuturesCurrentDelegationPageWidgetState* self) -> QCoro::Task<> {
                co_await self->fetchCancelAllEntrust();
            }(this));
    };
    AppErrorZone::run(showOkDialog(this, o));
}

QCoro::Task<bool> FuturesCurrentDelegationPageWidgetState::fetchCancelAllEntrust()
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    std::optional<QString> symbol;
    if (hideOthers())
        symbol = futuresStateProvider(_market).state().symbolM.symbol;
    const FuturesEntrustTabType tab = _tab;
    if (tab != FuturesEntrustTabType::limit && tab != FuturesEntrustTabType::stopPL)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> answer;
    try {
        FuturesRepository repo(_market);
        if (tab == FuturesEntrustTabType::stopPL)
            answer = co_await repo.cancelAllStopPL(symbol);
        else
            answer = co_await repo.cancelAllEntrust(symbol);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesOrders) << "cancel all failed:" << e.what();
        co_return false;
    }
    if (!answer.value_or(false) || alive.expired())
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    if (tab == FuturesEntrustTabType::stopPL)
        pulse(refreshPositionDataProvoider());
    else
        emit afterCancelAll();
    co_return true;
}
