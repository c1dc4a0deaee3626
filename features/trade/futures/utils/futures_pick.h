#pragma once
// Pick, then apply: the item chooser or a sheet of rows opened from a futures screen, its pick
// applied only while that screen is still there. A dismissed sheet applies nothing.
#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <optional>

namespace futures_pick {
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

/// owner: the screen the pick is for; apply takes the chosen index.
template<class Apply>
void chooseThen(const QObject* owner, QStringList items, ItemChooseOptions options, Apply apply)
{
    AppErrorZone::run(owner, [items = std::move(items), options = std::move(options), apply = std::move(apply)]() -> OwnedTask {
        const std::optional<int> index = co_await chooseItemIndex(items, options);
        if (index)
            apply(*index);
    });
}

/// A bottom sheet that closes with the index of a row; one that cannot open applies nothing either
/// (and is logged and reported as any route).
template<class Apply>
void openSheetThen(const QObject* owner, RoutePage page, Apply apply)
{
    AppErrorZone::run(owner, [page = std::move(page), apply = std::move(apply)]() -> OwnedTask {
        const QString name = page.component.fileName();
        const QVariant v = co_await Navigation::await(name, Router::instance().bottomSheet(page));
        if (v.isValid() && v.canConvert<int>())
            apply(v.toInt());
    });
}
} // namespace futures_pick
