#include "common/utils/daily_gold_navigation_util.h"

#include "common/base/error_zone.h"
#include "common/base/qml_singleton.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_session.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/core/injection_points.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kRulesDialog = QStringLiteral("qrc:/App/common/utils/ParticipationRulesDialog.qml");

} // namespace

void DailyGoldNavigationUtil::setServices(DailyGoldServices services)
{
    DailyGoldNavigationUtil::services() = std::move(services);
    InjectionPoints::report(QStringLiteral("DailyGoldNavigationUtil::setServices"), {{"refreshKycStatus", bool(DailyGoldNavigationUtil::services().refreshKycStatus)}, {"isKycVerified", bool(DailyGoldNavigationUtil::services().isKycVerified)}, {"isNewAiUser", bool(DailyGoldNavigationUtil::services().isNewAiUser)}, {"inviterCode", bool(DailyGoldNavigationUtil::services().inviterCode)}, {"showInviteCodeDialog", bool(DailyGoldNavigationUtil::services().showInviteCodeDialog)}});
}

DailyGoldServices& DailyGoldNavigationUtil::services()
{
    static DailyGoldServices s;
    return s;
}

QString DailyGoldNavigationUtil::seckillPageUrl(const QString& activityId, const QString& sessionId)
{
    // The ids come from links: encoded as query values so they cannot add parameters of their own.
    return SpeedTestDomainManager::instance().h5BaseUrl() + QStringLiteral("/battle/seckill?activityId=")
        + QString::fromLatin1(QUrl::toPercentEncoding(activityId)) + QStringLiteral("&sessionId=")
        + QString::fromLatin1(QUrl::toPercentEncoding(sessionId));
}

void DailyGoldNavigationUtil::_navigateToWebView(const QString& link)
{
    const QVariantMap arguments{{QStringLiteral("url"), link},
                                {QStringLiteral("title"), LtRuntime::textByKey(QStringLiteral("activity_title_daily_bonanza"))}};
    Router::instance().toNamed(QStringLiteral("/webView"), arguments);
}

void DailyGoldNavigationUtil::_navigateToSeckillPage(const QString& activityId, const QString& sessionId)
{
    _navigateToWebView(seckillPageUrl(activityId, sessionId));
}

QCoro::Task<> DailyGoldNavigationUtil::navigateToSeckillWithUrl(QString link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) {
        _navigateToWebView(link);
        co_return;
    }
    const QUrlQuery query(url);
    const QString activityId = query.queryItemValue(QStringLiteral("activityId"), QUrl::FullyDecoded);
    const QString sessionId = query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded);
    if (activityId.isEmpty()) {
        _navigateToWebView(link);
        co_return;
    }
    co_await navigateToSeckill(activityId, sessionId);
}

QCoro::Task<> DailyGoldNavigationUtil::navigateToSeckill(QString activityId, QString sessionId)
{
    logger.d(QStringLiteral("flash sale: activity %1, session %2").arg(activityId, sessionId));
    if (!UserSession::signedIn()) {
        Router::instance().toNamed(kLoginRoute);
        co_return;
    }
    if (const auto refresh = services().refreshKycStatus) {
        try {
            co_await refresh();
        } catch (...) {
            // The KYC status last read decides the way on.
            logger.w(QStringLiteral("daily gold: the kyc status did not refresh"));
        }
    }
    if (!co_await _checkKycOrAiInvestmentStatus()) {
        _showParticipationRulesDialog();
        co_return;
    }
    if (co_await _checkInviteBindingStatus())
        _navigateToSeckillPage(activityId, sessionId);
    else
        _showInviteCodeBindingDialog(activityId, sessionId);
}

QCoro::Task<bool> DailyGoldNavigationUtil::_checkKycOrAiInvestmentStatus()
{
    const auto verified = services().isKycVerified;
    if (verified && verified())
        co_return true;
    co_return co_await _checkAiInvestmentHistory();
}

QCoro::Task<bool> DailyGoldNavigationUtil::_checkAiInvestmentHistory()
{
    try {
        const auto ask = services().isNewAiUser;
        std::optional<bool> isNew;
        if (ask)
            isNew = co_await ask(QStringLiteral("FIXED"));
        co_return !isNew.value_or(true);
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> DailyGoldNavigationUtil::_checkInviteBindingStatus()
{
    try {
        const auto ask = services().inviterCode;
        std::optional<QString> code;
        if (ask)
            code = co_await ask();
        co_return code && !code->isEmpty();
    } catch (...) {
        co_return false;
    }
}

void DailyGoldNavigationUtil::_showInviteCodeBindingDialog(const QString& activityId, const QString& sessionId)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    if (services().showInviteCodeDialog)
        services().showInviteCodeDialog([activityId, sessionId]() { _navigateToSeckillPage(activityId, sessionId); });
}

void DailyGoldNavigationUtil::_showParticipationRulesDialog()
{
    auto* controller = new ParticipationRulesDialogController();
    auto task = Router::instance().dialog(RoutePage{QUrl(kRulesDialog), {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller)}}},
                                          DialogOptions{QString(), QVariant(), true});
    AppErrorZone::run([](QCoro::Task<QVariant> shown, ParticipationRulesDialogController* controller) -> QCoro::Task<> {
        try {
            co_await std::move(shown);
        } catch (...) {
            logger.w(QStringLiteral("daily gold: the rules dialog ended with a failure"));
        }
        controller->deleteLater();
    }(std::move(task), controller));
}

void ParticipationRulesDialogController::tapClose()
{
    Router::instance().closeDialog();
}

void ParticipationRulesDialogController::tapKyc()
{
    Router::instance().closeDialog();
    Router::instance().toNamed(QStringLiteral("/kyc/verifyPage"));
}

void ParticipationRulesDialogController::tapInvest()
{
    Router::instance().closeDialog();
    Router::instance().toNamed(QStringLiteral("/ravu/ai/home"));
}

DailyGoldNavigation* DailyGoldNavigation::create(QQmlEngine*, QJSEngine*)
{
    static DailyGoldNavigation* instance = new DailyGoldNavigation(); // lives as long as the process
    return sharedWithQml(*instance);
}

void DailyGoldNavigation::navigateToSeckill(const QString& activityId, const QString& sessionId)
{
    DailyGoldNavigationUtil::navigateToSeckill(activityId, sessionId);
}

void DailyGoldNavigation::navigateToSeckillWithUrl(const QString& link)
{
    DailyGoldNavigationUtil::navigateToSeckillWithUrl(link);
}
