/*
 * Fetches a market's sectors through a virtual fetch() and publishes them to QML. onInit() starts
 * loadPlates() without waiting for it, and platesChanged fires only when the parsed list differs
 * from the current one. The subclasses choose the repository call, and the futures one also loads
 * again when the locale changes.
 */
#include "features/trade/market/controller/market_plate_controllers.h"

#include "common/base/error_zone.h"
#include "common/utils/safe_convert.h"

#include "common/service/market_data/market_repositories.h"
#include "l10n/locale_controller.h"

#include <QPointer>

void MarketPlateController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadPlates());
}

QCoro::Task<> MarketPlateController::loadPlates()
{
    // The controller may be destroyed while the request is awaited, so members are reached through
    // this guarded pointer afterwards.
    QPointer<MarketPlateController> self(this);
    QCoro::Task<std::optional<QList<QJsonObject>>> request = fetch();
    const std::optional<QList<QJsonObject>> list = co_await request;
    if (!self || !list)
        co_return;
    QList<MarketPlate> plates;
    for (const QJsonObject& o : *list) {
        MarketPlate p;
        // An id that is missing or not a number leaves p.id empty, and platesVariant() then hands
        // QML an invalid QVariant.
        const QJsonValue id = o.value(QStringLiteral("id"));
        if (id.isDouble())
            p.id = truncatedInt64(id.toDouble());
        p.plate = o.value(QStringLiteral("plate")).toString();
        plates << p;
    }
    if (plates != self->_plates) {
        self->_plates = plates;
        emit self->platesChanged();
    }
}

QVariantList MarketPlateController::platesVariant() const
{
    QVariantList out;
    for (const MarketPlate& p : _plates)
        out << QVariantMap{{QStringLiteral("id"), p.id ? QVariant(*p.id) : QVariant()}, {QStringLiteral("plate"), p.plate}};
    return out;
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketPlateController::fetch()
{
    return SpotMarketRepository::getSpotMarketPlateList();
}

void FutureMarketPlateController::onInit()
{
    MarketPlateController::onInit();
    addStremSub(LocaleController::localeStream().listen([this](const AppLocale&) { AppErrorZone::run(loadPlates()); }));
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketPlateController::fetch()
{
    return FutureMarketRepository::getFutureMarketPlateList();
}
