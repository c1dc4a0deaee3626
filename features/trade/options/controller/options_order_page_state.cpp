/*
 * Holds the order page's state: the chosen tab, the two paged lists behind it, and the shared
 * conversion of orders to QML rows. Choosing another tab refreshes that tab's list, and closing
 * the page closes both. The list controllers also call rows(), one order at a time, so their rows
 * have the same keys.
 */
#include "features/trade/options/controller/options_order_page_state.h"

#include "common/base/page_controller_binding.h"
#include "common/theme/app_colors.h"
#include "common/extensions/number_format_extension.h"
#include "platform/core/property_update.h"

#include <QVariantMap>

// The constant exists for its initialiser, which registers the factory during static
// initialisation.
static const bool kOptionsOrderPageStateRegistered = PageControllerRegistry::add<OptionsOrderPageState>([] { return new OptionsOrderPageState; });

OptionsOrderPageState::OptionsOrderPageState(QObject* parent)
    : BaseController(parent), _positions(new OptionsOrderPositionController(this)), _history(new OptionsOrderHistoryController(this))
{
}

void OptionsOrderPageState::onClose()
{
    BaseController::onClose();
    _positions->onClose();
    _history->onClose();
}

void OptionsOrderPageState::setTab(int tab)
{
    // Choosing the current tab again does not refresh. Tab 1 is the history; any other value
    // refreshes the positions. The cast gives both branches one pointer type.
    if (updateProperty(this, _tab, tab, &OptionsOrderPageState::tabChanged))
        (tab == 1 ? static_cast<paging::PagingListControllerBase*>(_history) : _positions)->refresh();
}

QVariantList OptionsOrderPageState::rows(const QList<OptionsOrder>& items, bool settled)
{
    QVariantList out;
    // Must add exactly one row for each order: OptionsOrderPagedList::toQml() passes one order and
    // takes front(), which needs a non-empty list.
    for (const auto& o : items) {
        // The leading space is part of the unit, so it can be appended straight to each number.
        const QString unit = QLatin1Char(' ') + o.currency;
        auto grouped = [](const QString& t) { return optionsGrouped(StringDecimalExtension::toDecimalOrZero(t)); };
        out.append(QVariantMap{{QStringLiteral("id"), o.id},
                               {QStringLiteral("pair"), o.displayPair()},
                               {QStringLiteral("logo"), o.baseCurrencyLogo()},
                               {QStringLiteral("type"), o.displayType()},
                               {QStringLiteral("typeColor"), AppColors::roleName(o.displayTypeColor())},
                               {QStringLiteral("openTime"), o.displayOpenTime()},
                               {QStringLiteral("price"), grouped(o.price) + unit},
                               {QStringLiteral("amount"), grouped(o.amount) + unit},
                               {QStringLiteral("margin"), o.displayProfitMargin()},
                               {QStringLiteral("closePrice"), grouped(o.settlementPrice) + unit},
                               {QStringLiteral("closeTime"), o.displayCloseTime()},
                               {QStringLiteral("profit"), o.profit() + unit},
                               {QStringLiteral("profitColor"), AppColors::roleName(o.displayIncomeColor())},
                               {QStringLiteral("fee"), grouped(o.fee) + unit},
                               {QStringLiteral("settled"), settled}});
    }
    return out;
}
