/*
 * Funnels both market data streams and both star signals into one callback, so an owner redraws
 * from a single place.
 */
#include "features/home/controller/home_market_inputs.h"

#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "platform/get/get.h"

void HomeMarketInputs::listen(QObject* context, const std::function<void()>& changed)
{
    _spotData = SpotMarketDataSource::get().stream().listen([changed](const std::shared_ptr<SpotMarketData>&) { changed(); });
    _futureData = FutureMarketDataSource::get().stream().listen([changed](const std::shared_ptr<FutureMarketData>&) { changed(); });
    // If no star controller is registered at this moment, star changes stay unheard until listen
    // runs again; the market streams work regardless.
    if (auto* star = Get::tryFind<StarSymbolController>()) {
        connections << QObject::connect(star, &StarSymbolController::spotStarsChanged, context, changed);
        connections << QObject::connect(star, &StarSymbolController::futureStarsChanged, context, changed);
    }
}
