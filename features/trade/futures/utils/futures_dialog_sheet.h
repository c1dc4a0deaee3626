#pragma once
// Opens one of the futures dialogs as a bottom sheet, either with the market and one record (a position
// or a copy-trade order) as its properties or with a controller it owns; a sheet that cannot open is
// logged and reported, as any route.
#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/market/http_request.h"
#include "common/market/kline_market_type.h"
#include "common/utils/navigation.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

/// Shows a sheet whose answer nobody reads; one that cannot open is logged and reported. A sheet that is
/// not dismissible stays under a tap beside it.
inline QCoro::Task<> showFuturesSheet(RoutePage page, bool dismissible = true)
{
    const QString name = page.component.fileName();
    DialogOptions options;
    options.dismissible = dismissible;
    (void)co_await Navigation::await(name, Router::instance().bottomSheet(page, options));
}

inline void openFuturesDialogSheet(const char* file, KlineMarketType market, const char* recordName, const QVariantMap& record)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/") + QLatin1String(file));
    page.properties.insert(QStringLiteral("marketType"), int(market));
    page.properties.insert(QLatin1String(recordName), record);
    // A position's or copy-trade order's sheet holds typed amounts: only its close icon or its action ends it.
    AppErrorZone::run(showFuturesSheet(page, false));
}

/// The sheet's controller is deleted once the sheet has closed.
inline void openFuturesControllerSheet(const char* file, QObject* controller)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/") + QLatin1String(file));
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller));
    AppErrorZone::run([](RoutePage page, QObject* controller) -> QCoro::Task<> {
        co_await showFuturesSheet(std::move(page));
        controller->deleteLater();
    }(page, controller));
}

/// Whether a contract setting the sheet sent was taken: a refused one raises or answers nothing.
inline QCoro::Task<bool> futuresSettingTaken(QCoro::Task<Request::Response> request)
{
    try {
        const Request::Response r = co_await std::move(request);
        co_return r.has_value();
    } catch (const std::exception&) {
        co_return false;
    }
}

/// After a two-sided setting the back end took for the long side only: the positions and leverages are
/// read again, so the screen shows what the account now holds.
inline QCoro::Task<> reloadFuturesPositionsAndLevers(KlineMarketType kind)
{
    auto& n = futuresStateProvider(kind);
    n.fetchAllPositionList();
    try {
        auto levers = co_await FuturesRepository(kind).allSymbolLeverList();
        if (levers)
            n.updateAllLeverList(std::move(*levers));
    } catch (const std::exception& e) {
        // The levers shown stay as they were until the next read.
        logger.w(QStringLiteral("futures: levers not read again: ") + QString::fromUtf8(e.what()));
    }
}

/// A sheet of the order form about the contract on screen, given the long position held in it, if any.
template<class Controller>
void openFuturesContractSheet(const char* file, KlineMarketType kind, LongShortDirection direction)
{
    const FuturesState& s = futuresStateProvider(kind).state();
    const FuturesPositionModel p = FuturesDataCenter::getPositionModel(kind, LongShortDirection::LONG, s.symbolM.symbol);
    std::optional<FuturesPositionModel> position;
    if (!p.symbol.isEmpty())
        position = p;
    // One sheet at a time: this one takes the place of any still open.
    if (Router::instance().isBottomSheetOpen())
        Router::instance().closeBottomSheet();
    openFuturesControllerSheet(file, new Controller(kind, direction, position, s.symbolM));
}
