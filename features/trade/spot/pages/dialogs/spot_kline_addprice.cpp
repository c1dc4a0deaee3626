#include "features/trade/spot/pages/dialogs/spot_kline_addprice.h"

#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt_runtime.h"

QCoro::Task<> showSpotKlineAddPriceDialog()
{
    RoutePage body;
    body.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/SpotKlineAddPriceWidget.qml"));
    const QString title = LtRuntime::textByKey(QStringLiteral("spot_kline_price"));
    try {
        co_await showBottomDialog(body, title);
    } catch (const std::exception&) {
    }
}

void SpotKlineAddPrice::showDialog()
{
    showSpotKlineAddPriceDialog();
}
