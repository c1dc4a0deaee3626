/*
 * Connects the symbol picker with its lists. The picker holds the search text, the opener's symbol
 * and the ticker feeds; each list looks the picker up by type, filters by its text and reschedules
 * itself when that text changes. With no picker registered, a list works with an empty search and
 * ticks no row.
 */
#include "features/trade/market/controller/dialog/select_market_symbol_controller.h"

#include "platform/core/property_update.h"

SelectMarketSymbolController::SelectMarketSymbolController(QString symbol, MarketSymbolType marketType, bool fromKline,
                                                           QObject* parent)
    : BaseController(parent), _symbol(std::move(symbol)), _marketType(marketType), _fromKline(fromKline),
      _tickers(this, [this] { emit followingTickersChanged(); })
{
}

SelectMarketSymbolController::~SelectMarketSymbolController() = default;

void SelectMarketSymbolController::onClose()
{
    // A sheet closed before it was ever entirely on screen leaves nothing subscribed either.
    _tickers.close();
    BaseController::onClose();
}

void SelectMarketSymbolController::setSearchText(const QString& text)
{
    // Cutting comes first, so leading spaces use up the limit: 5 spaces and 20 letters leave 15
    // letters.
    const QString trimmed = text.left(kSearchMaxLength).trimmed();
    updateProperty(this, _searchText, trimmed, &SelectMarketSymbolController::searchTextChanged);
}

void SelectMarketSymbolController::setSheetVisible(bool visible)
{
    _tickers.setShown(visible);
}

void SelectMarketSymbolController::onWidgetCreateOrVisible()
{
    // Subscribes at once, without asking whether the sheet is shown or the app is in front, as
    // setSheetVisible() does.
    _tickers.start();
}

void SelectMarketSymbolController::onWidgetInvisible()
{
    _tickers.stop();
}

bool SelectMarketSymbolController::isCurrent(const QString& rowSymbol, MarketSymbolType rowType) const
{
    // The market is compared too, since both markets may list the same symbol. Case is ignored, so
    // "BTC_USDT" matches "btc_usdt"; an empty row symbol never matches, even when the opener's is
    // empty.
    return rowType == _marketType && !rowSymbol.isEmpty() && rowSymbol.compare(_symbol, Qt::CaseInsensitive) == 0;
}

SelectMarketSymbolHeaderSortController::SelectMarketSymbolHeaderSortController(QObject* parent)
    : MarketSymbolHeaderSortController(QStringLiteral("SelectMarketSymbolHeaderSortController"), parent)
{
}

SelectMarketSymbolListController::SelectMarketSymbolListController(Kind kind, Source source, QObject* parent)
    : MarketSymbolListController(kind, source, SelectMarketSymbolHeaderSortController::storeKey, std::nullopt, parent)
{
}

SelectMarketSymbolController* SelectMarketSymbolListController::picker() const
{
    // Searched for until found, then kept. The QPointer becomes null when the picker is destroyed,
    // so the next call searches again.
    if (!_picker)
        _picker = Get::tryFind<SelectMarketSymbolController>();
    return _picker;
}

QString SelectMarketSymbolListController::currentSearchText() const
{
    SelectMarketSymbolController* p = picker();
    return p ? p->searchText() : QString();
}

void SelectMarketSymbolListController::connectSearchText(QList<QMetaObject::Connection>& connections)
{
    // The picker has to exist by now: without one no connection is made, and later typing does not
    // reach this list.
    if (SelectMarketSymbolController* p = picker())
        connections << connect(p, &SelectMarketSymbolController::searchTextChanged, this, [this] { schedule(); });
}

MarketSymbolHeaderSortController* SelectMarketSymbolListController::findSortController()
{
    return Get::tryFind<SelectMarketSymbolHeaderSortController>();
}

bool SelectMarketSymbolListController::isChecked(const MarketListRow& row) const
{
    SelectMarketSymbolController* p = picker();
    // The list's own kind supplies the market to compare with the opener's.
    return p && p->isCurrent(row.symbol, isFuture() ? MarketSymbolType::future : MarketSymbolType::spot);
}
