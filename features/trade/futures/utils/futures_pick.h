#pragma once
// Pick, then apply: the item chooser or a sheet of rows opened from a futures screen, its pick
// applied only while that screen is still there. A dismissed sheet applies nothing.
#include "common/utils/navigation.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariant>
#include <exception>
#include <memory>
#include <optional>

namespace futures_pick {
inline bool gone(const std::weak_ptr<int>& alive) { return alive.expired(); }
template<class T>
bool gone(const QPointer<T>& self)
{
    return self.isNull();
}

/// The searchable contract chooser, the contract at `selectedIndex` checked.
inline ItemChooseOptions contractChooser(int selectedIndex)
{
    ItemChooseOptions o;
    o.title = lt("copytrade_futures_select");
    o.selectedIndex = selectedIndex;
    o.maxShowCount = 20;
    o.enabledSearch = true;
    return o;
}

/// guard: the screen's weak alive token or a QPointer to it; apply takes the chosen index.
template<class Guard, class Apply>
void chooseThen(Guard guard, QStringList items, ItemChooseOptions options, Apply apply)
{
    // Everything is a parameter: a coroutine lambda's captures would not outlive the call.
    [](Guard guard, QStringList items, ItemChooseOptions options, Apply apply) -> QCoro::Task<> {
        const std::optional<int> index = co_await chooseItemIndex(items, options);
        if (index && !gone(guard))
            apply(*index);
    }(std::move(guard), std::move(items), std::move(options), std::move(apply));
}

/// A bottom sheet that closes with the index of a row; one that cannot open applies nothing either
/// (and is logged and reported as any route).
template<class Guard, class Apply>
void openSheetThen(Guard guard, RoutePage page, Apply apply)
{
    [](Guard guard, RoutePage page, Apply apply) -> QCoro::Task<> {
        const QString name = page.component.fileName();
        const QVariant v = co_await Navigation::await(name, Router::instance().bottomSheet(page));
        if (!gone(guard) && v.isValid() && v.canConvert<int>())
            apply(v.toInt());
    }(std::move(guard), std::move(page), std::move(apply));
}
} // namespace futures_pick
