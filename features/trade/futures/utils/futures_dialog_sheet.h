#pragma once
// Opens one of the futures dialogs as a bottom sheet with the market and one record (a position or a
// copy-trade order) as its properties; a sheet that cannot open is dropped quietly.
#include "common/base/error_zone.h"
#include "common/market/kline_market_type.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

inline void openFuturesDialogSheet(const char* file, KlineMarketType market, const char* recordName, const QVariantMap& record)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/") + QLatin1String(file));
    page.properties.insert(QStringLiteral("marketType"), int(market));
    page.properties.insert(QLatin1String(recordName), record);
    AppErrorZone::run([](RoutePage page) -> QCoro::Task<> {
        try {
            co_await Router::instance().bottomSheet(page);
        } catch (const std::exception&) {
        }
    }(page));
}
