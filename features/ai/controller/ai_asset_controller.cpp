#include "features/ai/controller/ai_asset_controller.h"

#include "app/error_zone.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

void open(const QString& route)
{
    AppErrorZone::run([](QString route) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(route, QVariantMap());
        } catch (const std::exception&) {
            // a route missing from a partial router: the tap does nothing
        }
    }(route));
}

} // namespace

AiAssetController::AiAssetController(QObject* parent) : QObject(parent) {}

AiAssetController::~AiAssetController() = default;

void AiAssetController::refresh()
{
    AppErrorZone::run(load());
}

QCoro::Task<> AiAssetController::load()
{
    QPointer<AiAssetController> self(this);
    if (_loading)
        co_return;
    const UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin()) {
        // A guest has no AI orders to offer anything for (and the request would only be refused).
        _hasUpgradeableOrder = _hasDailyOrder = false;
        _loadState = 2;
        Q_EMIT changed();
        co_return;
    }
    _loading = true;
    std::optional<AIOrderSummary> summary;
    try {
        summary = co_await AIAssetRepository::getOrderSummary();
    } catch (const AiFormatError&) {
        summary.reset();
    }
    if (!self)
        co_return;
    _loading = false;
    if (!summary) {
        // A failed reload keeps what was shown.
        if (_loadState == 0) {
            _loadState = 3;
            Q_EMIT changed();
        }
        co_return;
    }
    bool upgradeable = false;
    bool daily = false;
    bool any = false;
    for (const AIOrderTypeSummary& group : summary->data.value_or(QList<AIOrderTypeSummary>())) {
        const bool fixed = group.productType == 1;
        for (const AIOrderSummaryModel& o : group.orderInfoList.value_or(QList<AIOrderSummaryModel>())) {
            any = true;
            daily = daily || !fixed;
            upgradeable = upgradeable || AIStrategyBoostPageController::isEligible(o, fixed);
        }
    }
    _hasUpgradeableOrder = upgradeable;
    _hasDailyOrder = daily;
    _loadState = any ? 1 : 2;
    Q_EMIT changed();
}

void AiAssetController::openStrategyBoost()
{
    open(QStringLiteral("/ravu/ai/aiStrategyBoostPage"));
}

void AiAssetController::openEndDelegation()
{
    open(QStringLiteral("/ravu/ai/end/delegation"));
}
