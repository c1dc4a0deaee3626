/*
 * Keeps the market page's tab, search text and search focus, and runs the all-market ticker feeds
 * while the page is visible. Setters signal only real changes, whereas a tab request is signalled
 * each time.
 */
#include "features/trade/market/controller/market_controller.h"

#include "platform/core/property_update.h"

MarketController::MarketController(QObject* parent)
    : BaseController(parent), _tickers(this, [this] { emit followingTickersChanged(); })
{
}

MarketController::~MarketController()
{
    // Stopping here still emits followingTickersChanged if the feeds were running; the destructor
    // of _tickers would drop them silently.
    onWidgetInvisible();
}

void MarketController::onInit()
{
    BaseController::onInit();
    // The Data tab first, unless a request comes later.
    jumpTabToIndex(5);
}

void MarketController::onClose()
{
    _tickers.close();
    BaseController::onClose();
}

void MarketController::setSearchText(const QString& text)
{
    const QString trimmed = text.left(kSearchMaxLength).trimmed();
    if (updateProperty(this, _searchText, trimmed, &MarketController::searchTextChanged))
        Q_EMIT searchTextValueChanged();
}

void MarketController::setSearchFocused(bool focused)
{
    updateProperty(this, _isSearchFocused, focused, &MarketController::isSearchFocusedChanged);
}

void MarketController::jumpTabToIndex(int n)
{
    // Stored before the signal, so a receiver already reads the new index; asking for the current
    // tab again is signalled too.
    _tabIndex = n;
    emit tabRequested(n);
}

void MarketController::setPageVisible(bool visible)
{
    _tickers.setShown(visible);
}

void MarketController::onWidgetCreateOrVisible()
{
    _tickers.start();
}

void MarketController::onWidgetInvisible()
{
    _tickers.stop();
}
