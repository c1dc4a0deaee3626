/*
 * Runs the symbol picker sheet from opening to result. SelectMarketSymbolDialog::show opens it and
 * waits; inside the sheet the state object registers controllers and builds lists in start, passes
 * user input on to them, and takes them down in onClose. pick ends the sheet, either with a map
 * that travels back to the waiting show and on to the opener's callback, or by going to the other
 * market's trade page. SelectMarketSymbolPicker lets QML pass a script function as that callback.
 */
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"

#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/market/controller/market_plate_controllers.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

SelectMarketSymbolDialogState::SelectMarketSymbolDialogState(QObject* parent) : QObject(parent) {}

SelectMarketSymbolDialogState::~SelectMarketSymbolDialogState()
{
    // Does nothing if the sheet was closed before. The two plate lists can still be used here,
    // because QObject deletes its children only after this body has run.
    onClose();
}

void SelectMarketSymbolDialogState::start()
{
    if (_started)
        return;
    _started = true;
    registerMarketServices();
    // Symbol, market and K-line flag are read in this call only, so they must be set before it; a
    // later change does not reach the picker.
    const auto type = _isFuture ? MarketSymbolType::future : MarketSymbolType::spot;
    // A sheet opened over another one replaces its registrations.
    Get::remove<SelectMarketSymbolController>();
    Get::remove<SelectMarketSymbolHeaderSortController>();
    _picker = Get::put(new SelectMarketSymbolController(_symbol.isEmpty() ? QStringLiteral("btc_usdt") : _symbol, type, _fromKline));
    _sort = Get::put(new SelectMarketSymbolHeaderSortController());
    // The tags keep the sheet's own sector holders apart from holders registered under other tags.
    Get::remove<SpotMarketPlateController>(spotPlateTag);
    Get::remove<FutureMarketPlateController>(futurePlateTag);
    Get::put(new SpotMarketPlateController(), spotPlateTag);
    Get::put(new FutureMarketPlateController(), futurePlateTag);
    // The favourites lists are registered (which starts them); the plate lists are the sheet's own.
    Get::remove<SelectMarketSpotStarSymbolController>();
    Get::remove<SelectMarketFutureStarSymbolController>();
    _starSpot = Get::put(new SelectMarketSpotStarSymbolController());
    _starFuture = Get::put(new SelectMarketFutureStarSymbolController());
    // These two are not registered, so onInit is called by hand here and onClose by hand later; as
    // children they are deleted with the state.
    _spot = new SelectMarketSpotPlateSymbolController(this);
    _future = new SelectMarketFuturePlateSymbolController(this);
    _spot->onInit();
    _future->onInit();
    // One signal covers the picker, the sort order and all four lists, which were null to QML
    // until now.
    emit readyChanged();
    // The sheet may have been marked visible before a picker existed; setSheetVisible then only
    // stored the flag.
    if (_sheetVisible)
        _picker->setSheetVisible(true);
}

void SelectMarketSymbolDialogState::onClose()
{
    if (!_started)
        return;
    _started = false;
    // A sheet opened later may have put its own controller in this place; comparing the pointers
    // leaves that one registered. The QPointer is null if ours has been deleted already.
    if (_starSpot && Get::tryFind<SelectMarketSpotStarSymbolController>() == _starSpot)
        Get::remove<SelectMarketSpotStarSymbolController>();
    if (_starFuture && Get::tryFind<SelectMarketFutureStarSymbolController>() == _starFuture)
        Get::remove<SelectMarketFutureStarSymbolController>();
    for (MarketSymbolListController* list : {static_cast<MarketSymbolListController*>(_spot),
                                             static_cast<MarketSymbolListController*>(_future)})
        if (list)
            list->onClose();
    // Only what this sheet registered leaves the locator.
    if (_picker && Get::tryFind<SelectMarketSymbolController>() == _picker)
        Get::remove<SelectMarketSymbolController>();
    if (_sort && Get::tryFind<SelectMarketSymbolHeaderSortController>() == _sort)
        Get::remove<SelectMarketSymbolHeaderSortController>();
    Get::remove<SpotMarketPlateController>(spotPlateTag);
    Get::remove<FutureMarketPlateController>(futurePlateTag);
}

void SelectMarketSymbolDialogState::setSheetVisible(bool visible)
{
    if (visible == _sheetVisible)
        return;
    _sheetVisible = visible;
    if (_picker)
        _picker->setSheetVisible(visible);
    emit sheetVisibleChanged();
}

void SelectMarketSymbolDialogState::searchChanged(const QString& text)
{
    if (_picker)
        _picker->setSearchText(text);
}

void SelectMarketSymbolDialogState::toggleStar(const QString& symbol, bool future)
{
    auto* star = Get::tryFind<StarSymbolController>();
    if (!star)
        return;
    if (future) {
        // Letter case is ignored: with "btc_usdt" in the favourites, "BTC_USDT" counts as starred
        // and takes the delete path.
        if (star->futureStars().contains(symbol, Qt::CaseInsensitive))
            star->deleteFutureStarSymbol(symbol);
        else
            star->addFutureStarSymbol(symbol);
    } else {
        if (star->spotStars().contains(symbol, Qt::CaseInsensitive))
            star->deleteSpotStarSymbol(symbol);
        else
            star->addSpotStarSymbol(symbol);
    }
}

SelectMarketSymbolDialogState::PickAction SelectMarketSymbolDialogState::pickAction(bool fromKline, bool openerFuture,
                                                                                  bool rowFuture)
{
    // A futures row picked from a spot trade page gives openFutureTrade; the same pick from the
    // K-line page gives handBack.
    if (fromKline || rowFuture == openerFuture)
        return PickAction::handBack;
    return rowFuture ? PickAction::openFutureTrade : PickAction::openSpotTrade;
}

void SelectMarketSymbolDialogState::pick(const QString& symbol, bool future)
{
    // The picker's own values come first; the properties stand in when there is no picker.
    const bool fromKline = _picker ? _picker->fromKline() : _fromKline;
    const bool openerFuture = _picker ? _picker->isFuture() : _isFuture;
    const QString chosen = symbol; // the sheet may be gone once it is closed
    const PickAction action = pickAction(fromKline, openerFuture, future);
    if (action != PickAction::handBack) {
        // Closed without a value, so the opener's callback is not called for a pick that opens
        // another page.
        Router::instance().closeBottomSheet();
        if (action == PickAction::openFutureTrade)
            goFutureUTradePage(chosen);
        else
            goSpotTradePage(chosen);
        return;
    }
    // SelectMarketSymbolDialog::show reads the same two keys, so they must change together.
    Router::instance().closeBottomSheet(QVariantMap{{QStringLiteral("symbol"), chosen}, {QStringLiteral("future"), future}});
}

// The arguments are taken by value because the coroutine outlives the call: onSelected is used
// only after the sheet has closed.
QCoro::Task<> SelectMarketSymbolDialog::show(QString symbol, MarketSymbolType marketType, Callback onSelected, bool fromKline)
{
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    settings.enableDrag = true;
    settings.isDismissible = true;
    settings.backgroundColor = Qt::transparent;
    RoutePage page{url,
                   {{QStringLiteral("symbol"), symbol},
                    {QStringLiteral("isFuture"), marketType == MarketSymbolType::future},
                    {QStringLiteral("fromKline"), fromKline}}};
    const QVariant result = co_await showAppBottomSheet(page, settings);
    const QVariantMap picked = result.toMap();
    // A sheet dismissed without a pick yields no map, and the callback is skipped.
    if (picked.isEmpty() || !onSelected)
        co_return;
    onSelected(picked.value(QStringLiteral("symbol")).toString(),
               picked.value(QStringLiteral("future")).toBool() ? MarketSymbolType::future : MarketSymbolType::spot);
}

void SelectMarketSymbolPicker::show(const QString& symbol, bool isFuture, bool fromKline, const QJSValue& onSelected)
{
    // The lambda holds this copy until the sheet closes, long after the caller's reference may
    // have ended.
    QJSValue callback = onSelected;
    // The returned task is dropped on purpose of use: a QCoro task starts at once and runs on
    // without its handle.
    SelectMarketSymbolDialog::show(
        symbol, isFuture ? MarketSymbolType::future : MarketSymbolType::spot,
        [callback](const QString& s, MarketSymbolType type) mutable {
            // QML may leave the function out; the default value is not callable, and the pick is
            // then dropped.
            if (callback.isCallable())
                callback.call({QJSValue(s), QJSValue(type == MarketSymbolType::future)});
        },
        fromKline);
}
