/*
 * Holds the current spot symbol and reports changes through two channels: the symbolChanged signal
 * for property bindings and the shared SymbolChangeController for the page. start() loads the
 * symbol from the preferences and touches the first channel alone. pickSymbol() takes a symbol
 * from the dialog and uses both. Trade-tab events from the bus are narrowed to spot and re-emitted
 * as tradeTabSelected.
 */
#include "features/trade/spot/controller/trade_controller.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/service/event_bus.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QPointer>

TradeController::TradeController(QObject* parent) : BaseController(parent) {}

void TradeController::onInit()
{
    BaseController::onInit();
    // An instance that is already registered is kept; find() is called just when the lookup comes
    // back empty.
    if (!Get::tryFind<TradeMiniKlineController>())
        TradeMiniKlineController::find();
    addStremSub(eventBus().onSticky<TradeTabSelectEvent>([this](const TradeTabSelectEvent& e) {
        if (e.marketType == KlineMarketType::spot)
            Q_EMIT tradeTabSelected();
    }));
    InjectionPoints::report(QStringLiteral("TradeController::onTradeTabSelect"), true);
}

void TradeController::start()
{
    // With nothing stored the symbol becomes "btc_usdt", so an empty preference never reaches
    // _symbol here.
    const QString stored = SpotTradePrefs::getSpotTradeSymbol();
    const QString next = stored.isEmpty() ? QString::fromLatin1(kFallbackSymbol) : stored;
    updateProperty(this, _symbol, next, &TradeController::symbolChanged);
}

void TradeController::openSymbolPicker()
{
    // The dialog can outlive this controller, so the callback holds a QPointer, which turns null
    // on destruction, instead of a raw this.
    QPointer<TradeController> self(this);
    AppErrorZone::run(SelectMarketSymbolDialog::show(
        _symbol.isEmpty() ? QString::fromLatin1(kFallbackSymbol) : _symbol, MarketSymbolType::spot,
        [self](const QString& symbol, MarketSymbolType type) {
            // A futures pick is the picker's own business.
            if (self && type == MarketSymbolType::spot && !symbol.isEmpty())
                self->pickSymbol(symbol);
        }));
}

void TradeController::pickSymbol(const QString& symbol)
{
    // The member is updated before the announcement, so a listener that reads symbol() already
    // gets the new value.
    updateProperty(this, _symbol, symbol, &TradeController::symbolChanged);
    SymbolChangeController::trade().changeSymbol(QStringLiteral("SPOT"), symbol);
}

TradeController* TradeController::find()
{
    // Returns null when no controller is registered instead of creating one, so callers must check
    // the result.
    return Get::isRegistered<TradeController>() ? Get::find<TradeController>() : nullptr;
}

QObject* TradeController::symbolChangeController() const { return &SymbolChangeController::trade(); }
