/*
 * Restores the chart switches from the preferences; a toggle stores the new value and announces it
 * twice, through the controller's own signal and through the shared TradeMiniKlineSwitch.
 */
#include "features/trade/common/controller/trade_mini_kline_controller.h"

#include "common/utils/preference_util.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "platform/get/get.h"

TradeMiniKlineSwitch& TradeMiniKlineSwitch::instance()
{
    static TradeMiniKlineSwitch hub;
    return hub;
}

TradeMiniKlineController::TradeMiniKlineController(QObject* parent) : QObject(parent)
{
    onInit();
}

TradeMiniKlineController* TradeMiniKlineController::find()
{
    // Looks for a registered controller before creating one, so that callers share the same state.
    if (auto* c = Get::tryFind<TradeMiniKlineController>())
        return c;
    return Get::put(new TradeMiniKlineController());
}

void TradeMiniKlineController::onInit()
{
    // The same stores the trade pages read, so a toggle here reaches them.
    _showSpotKChart = SpotTradePrefs::getShowKChartOnTradePage();
    _spotFlag = false;
    _showKChart = PreferenceUtil::getShowKChartOnTradePage();
    _flag = false;
    Q_EMIT changed();
}

void TradeMiniKlineController::setFuturesShowKChartOnTradePage(bool show)
{
    _showKChart = show;
    _flag = false;
    // Stored before the signals go out, so a listener that reads the preference again gets the new
    // value.
    PreferenceUtil::setShowKChartOnTradePage(show);
    Q_EMIT changed();
    Q_EMIT TradeMiniKlineSwitch::instance().changed();
}
