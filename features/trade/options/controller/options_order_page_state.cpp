#include "features/trade/options/controller/options_order_page_state.h"

#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "features/trade/options/apis/options_repository.h"
#include "platform/core/property_update.h"

#include <QPointer>
#include <QVariantMap>

static const bool kOptionsOrderPageStateRegistered = PageControllerRegistry::add<OptionsOrderPageState>([] { return new OptionsOrderPageState; });

OptionsOrderPageState::OptionsOrderPageState(QObject* parent) : BaseController(parent)
{
    _positions.refresh = new RefreshController(false, this);
    _history.refresh = new RefreshController(false, this);
}

void OptionsOrderPageState::onInit()
{
    BaseController::onInit();
    refresh(false);
}

void OptionsOrderPageState::setTab(int tab)
{
    if (updateProperty(this, _tab, tab, &OptionsOrderPageState::tabChanged))
        refresh(tab == 1);
}

std::optional<qint64> OptionsOrderPageState::nextKeyOf(const OptionsOrderLists& page)
{
    if (!page.hasNext || page.items.isEmpty())
        return std::nullopt;
    return page.items.last().id;
}

QCoro::Task<> OptionsOrderPageState::refresh(bool history) { return load(history, true); }

QCoro::Task<> OptionsOrderPageState::loadMore(bool history)
{
    if ((history ? _history : _positions).next)
        co_await load(history, false);
}

QCoro::Task<> OptionsOrderPageState::load(bool history, bool reset)
{
    QPointer<OptionsOrderPageState> self(this);
    List& l = history ? _history : _positions;
    const int generation = ++l.generation;
    const std::optional<qint64> key = reset ? std::nullopt : l.next;
    std::optional<OptionsOrderLists> page;
    if (history)
        page = co_await OptionsRepository::getOptionsOrderHistoryList(key);
    else
        page = co_await OptionsRepository::getOptionsPositionHistoryList(key);
    if (!self || generation != l.generation)
        co_return; // a newer load of this list has started
    if (!page) {
        l.failed = true;
        l.refresh->refreshFailed();
    } else {
        l.failed = false;
        if (reset)
            l.items.clear();
        l.items.append(page->items);
        l.next = nextKeyOf(*page);
        l.refresh->refreshCompleted();
    }
    if (history)
        Q_EMIT historyChanged();
    else
        Q_EMIT positionsChanged();
}

QVariantList OptionsOrderPageState::rows(const QList<OptionsOrder>& items, bool settled)
{
    QVariantList out;
    for (const auto& o : items) {
        const QString unit = QLatin1Char(' ') + o.currency;
        auto grouped = [](const QString& t) { return optionsGrouped(StringDecimalExtension::toDecimalOrZero(t)); };
        out.append(QVariantMap{{QStringLiteral("id"), o.id},
                               {QStringLiteral("pair"), o.displayPair()},
                               {QStringLiteral("logo"), o.baseCurrencyLogo()},
                               {QStringLiteral("type"), o.displayType()},
                               {QStringLiteral("typeColor"), o.orderType ? QStringLiteral("positive") : QStringLiteral("negative")},
                               {QStringLiteral("openTime"), o.displayOpenTime()},
                               {QStringLiteral("price"), grouped(o.price) + unit},
                               {QStringLiteral("amount"), grouped(o.amount) + unit},
                               {QStringLiteral("margin"), o.displayProfitMargin()},
                               {QStringLiteral("closePrice"), grouped(o.settlementPrice) + unit},
                               {QStringLiteral("closeTime"), o.displayCloseTime()},
                               {QStringLiteral("profit"), o.profit() + unit},
                               {QStringLiteral("profitColor"), o.isWin ? QStringLiteral("positive") : QStringLiteral("negative")},
                               {QStringLiteral("fee"), grouped(o.fee) + unit},
                               {QStringLiteral("settled"), settled}});
    }
    return out;
}
