/*
 * Opens the explanatory sheet for the chart price input. The coroutine suits callers that wait for
 * the sheet to close; showDialog() starts it from QML and returns at once.
 */
#include "features/trade/spot/pages/dialogs/spot_kline_addprice.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt_runtime.h"

QCoro::Task<> showSpotKlineAddPriceDialog()
{
    RoutePage body;
    body.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/SpotKlineAddPriceWidget.qml"));
    const QString title = LtRuntime::textByKey(QStringLiteral("spot_kline_price"));
    (void)co_await Navigation::await(QStringLiteral("kline price sheet"), showBottomDialog(body, title));
}

void SpotKlineAddPrice::showDialog()
{
    AppErrorZone::run(showSpotKlineAddPriceDialog());
}
