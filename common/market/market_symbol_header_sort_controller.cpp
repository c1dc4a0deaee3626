/*
 * Holds the sort order of one market list per tag and moves it on as column titles are tapped.
 * onInit loads the stored order; each toggle works out the next one from the current order and
 * passes it to setSortType, which stores it and then signals. columnDirection reads the same field
 * to tell the header which way a column is sorted.
 */
#include "common/market/market_symbol_header_sort_controller.h"

#include "common/utils/storage/key_value_storage.h"
#include "platform/core/property_update.h"

using T = MarketSymbolSortType;

MarketSymbolHeaderSortController::MarketSymbolHeaderSortController(QString tag, QObject* parent)
    : BaseController(parent), _tag(std::move(tag))
{
}

MarketSymbolHeaderSortController* MarketSymbolHeaderSortController::findOrPut(const QString& tag)
{
    if (Get::isRegistered<MarketSymbolHeaderSortController>(tag))
        return Get::find<MarketSymbolHeaderSortController>(tag);
    // Registered as permanent under its tag, so later calls with the same tag take the branch
    // above and share one order.
    return Get::put(new MarketSymbolHeaderSortController(tag), tag, /*permanent=*/true);
}

void MarketSymbolHeaderSortController::onInit()
{
    BaseController::onInit();
    // Absent or unknown text becomes none in fromValue. The field is set directly, so loading
    // neither writes back nor emits sortTypeChanged.
    _sortType = market_sort::fromValue(KeyValueStorage::instance().getString(storageKey()));
}

void MarketSymbolHeaderSortController::setSortType(MarketSymbolSortType type)
{
    // An unchanged order stops here, before the write and the signal.
    if (!assignIfChanged(_sortType, type))
        return;
    KeyValueStorage::instance().putString(storageKey(), market_sort::value(type));
    emit sortTypeChanged();
}

// A first tap sorts names A to Z but figures largest first; the third tap goes back to unsorted.
void MarketSymbolHeaderSortController::toggleSortByName()
{
    // An order of another column starts this cycle at its first step: volDescending gives
    // nameAscending.
    setSortType(_sortType == T::nameAscending ? T::nameDescending : _sortType == T::nameDescending ? T::none : T::nameAscending);
}

void MarketSymbolHeaderSortController::toggleSortByVolume()
{
    setSortType(_sortType == T::volDescending ? T::volAscending : _sortType == T::volAscending ? T::none : T::volDescending);
}

void MarketSymbolHeaderSortController::toggleSortByPrice()
{
    setSortType(_sortType == T::priceDescending ? T::priceAscending
                : _sortType == T::priceAscending ? T::none
                                                  : T::priceDescending);
}

void MarketSymbolHeaderSortController::toggleSortByChange()
{
    setSortType(_sortType == T::chgDescending ? T::chgAscending : _sortType == T::chgAscending ? T::none : T::chgDescending);
}

int MarketSymbolHeaderSortController::columnDirection(int column) const
{
    // Both tables are indexed by column and must keep the same column order: under chgDescending,
    // column 3 gives 2 and column 0 gives 0.
    static const T asc[] = {T::nameAscending, T::volAscending, T::priceAscending, T::chgAscending};
    static const T desc[] = {T::nameDescending, T::volDescending, T::priceDescending, T::chgDescending};
    if (column < 0 || column > 3)
        return 0;
    return _sortType == asc[column] ? 1 : _sortType == desc[column] ? 2 : 0;
}
