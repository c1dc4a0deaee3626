#include "features/trade/common/controller/trade_mini_kline_controller.h"

#include "platform/get/get.h"
#include "platform/preferences/preferences.h"

TradeMiniKlineController::TradeMiniKlineController(QObject* parent) : QObject(parent)
{
    onInit();
}

TradeMiniKlineController* TradeMiniKlineController::find()
{
    if (auto* c = Get::tryFind<TradeMiniKlineController>())
        return c;
    return Get::put(new TradeMiniKlineController());
}

void TradeMiniKlineController::onInit()
{
    const Preferences* prefs = Preferences::instance();
    _showSpotKChart = prefs ? prefs->getBool(QString::fromLatin1(kSpotKey), true) : true;
    _spotFlag = false;
    _showKChart = prefs ? prefs->getBool(QString::fromLatin1(kKey), true) : true;
    _flag = false;
    Q_EMIT changed();
}

void TradeMiniKlineController::setFuturesShowKChartOnTradePage(bool show)
{
    _showKChart = show;
    _flag = false;
    if (Preferences* prefs = Preferences::instance())
        prefs->setBool(QString::fromLatin1(kKey), show);
    Q_EMIT changed();
}
