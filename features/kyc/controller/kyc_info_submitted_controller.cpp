#include "features/kyc/controller/kyc_info_submitted_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/url_router_service.h"
#include "common/utils/navigation.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"

#include <QPointer>


namespace {
QCoro::Task<> reopenCentre(Router::Predicate until, RouteParameters parameters)
{
    const QString centre = QStringLiteral("/kyc/verifyPage");
    const QVariant none;
    (void)co_await Navigation::await(centre, Router::instance().offNamedUntil(centre, until, none, parameters));
}

const bool kKycInfoSubmittedControllerRegistered =
    PageControllerRegistry::add<KycInfoSubmittedController>([] { return new KycInfoSubmittedController(); });
}

KycInfoSubmittedController::KycInfoSubmittedController(QObject* parent) : BaseController(parent)
{
    if (KycStatusService* s = Get::tryFind<KycStatusService>())
        connect(s, &KycStatusService::changed, this, &KycInfoSubmittedController::changed);
}

void KycInfoSubmittedController::start(const QVariantMap& parameters)
{
    _reviewFailedReason = kyc_flow::param(parameters, QStringLiteral("reviewFailedReason"));
    _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    _fromVisa = kyc_flow::param(parameters, QStringLiteral("fromVisa"));
    _fromOTC = kyc_flow::param(parameters, QStringLiteral("fromOTC"));
    AppErrorZone::run(load());
}

QCoro::Task<> KycInfoSubmittedController::load()
{
    QPointer<KycInfoSubmittedController> self(this);
    _isLoading = true;
    Q_EMIT changed();
    if (KycStatusService* s = Get::tryFind<KycStatusService>()) {
        try {
            co_await s->refreshKycStatus();
        } catch (const KycReadError& e) {
            // The page shows the status last read.
            logger.w(QStringLiteral("kyc: the status does not read: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!self)
        co_return;
    _isLoading = false;
    Q_EMIT changed();
}

void KycInfoSubmittedController::retry()
{
    AppErrorZone::run(load());
}

int KycInfoSubmittedController::displayState() const
{
    const KycStatusService* s = Get::tryFind<KycStatusService>();
    switch (s ? s->kycAuthStatus() : UserKycAuthStatus::unverified) {
    case UserKycAuthStatus::basicUnderReview:
    case UserKycAuthStatus::advancedUnderReview:
        return underReview;
    case UserKycAuthStatus::basicVerification:
    case UserKycAuthStatus::advancedVerification:
        return verified;
    case UserKycAuthStatus::basicRejected:
    case UserKycAuthStatus::advancedRejected:
        return rejected;
    default:
        return notVerified;
    }
}

bool KycInfoSubmittedController::showRetry() const
{
    const KycStatusService* s = Get::tryFind<KycStatusService>();
    return s && s->lastRefreshFailed() && !s->hasRecord();
}

QString KycInfoSubmittedController::titleKey() const
{
    switch (displayState()) {
    case underReview:
        return QStringLiteral("kyc_verify_submit");
    case verified:
        return QStringLiteral("kyc_success");
    default:
        return QStringLiteral("kyc_fail");
    }
}

QString KycInfoSubmittedController::buttonKey() const
{
    if (showRetry())
        return QStringLiteral("ravu_payee_sign_rewrite");
    switch (displayState()) {
    case underReview:
    case verified:
        return _fromVisa == QLatin1String("true") ? QStringLiteral("visa_card_return") : QStringLiteral("i_see");
    default:
        return QStringLiteral("ravu_revalidate");
    }
}

QString KycInfoSubmittedController::imageName() const
{
    switch (displayState()) {
    case underReview:
        return QStringLiteral("review_ing");
    case verified:
        return QStringLiteral("review_success");
    default:
        return QStringLiteral("review_refuse");
    }
}

QString KycInfoSubmittedController::description() const
{
    switch (displayState()) {
    case underReview:
        return lt(QStringLiteral("kyc_verify_submit")) + lt(QStringLiteral("kyc_verify_processing"));
    case verified:
        return lt(QStringLiteral("kyc_success_tips"));
    default:
        return lt(QStringLiteral("kyc_verify_failed_contact_service")) + lt(QStringLiteral("online_service"));
    }
}

void KycInfoSubmittedController::leave()
{
    if (showRetry()) {
        retry();
        return;
    }
    Router& router = Router::instance();
    const int state = displayState();
    if (state == notVerified || state == rejected) {
        const QString until = QStringLiteral("/user/editProfile");
        bool onStack = false;
        for (const RouteInfo& r : router.stack())
            onStack = onStack || r.name == until;
        const Router::Predicate pred =
            onStack ? Router::withName(until) : Router::Predicate([](const RouteInfo&) { return false; });
        AppErrorZone::run(reopenCentre(pred, RouteParameters{{QStringLiteral("kyc.backTo"), until}}));
        return;
    }
    if (_fromVisa == QLatin1String("true")) {
        router.popUntil([](const RouteInfo& r) { return !r.name.contains(QLatin1String("kyc")); });
        return;
    }
    if (_fromOTC != QLatin1String("true") && !_kycBackTo.isEmpty()) {
        router.popUntil(_kycBackTo);
        return;
    }
    router.back(true);
}

void KycInfoSubmittedController::openOnlineService()
{
    const QString url = SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/zendeskH5"));
    if (URLRouterService* r = URLRouterService::find())
        AppErrorZone::run([](URLRouterService* s, QString u) -> QCoro::Task<> { co_await s->handle(u); }(r, url));
}

void KycInfoSubmittedController::applyReset()
{
    AppErrorZone::run(applyResetTask());
}

QCoro::Task<> KycInfoSubmittedController::applyResetTask()
{
    const std::optional<KycResetStatusResponse> r = co_await KycRepository::resetStatus();
    if (!r) {
        kyc_flow::showError(lt(QStringLiteral("network_request_failed")));
        co_return;
    }
    const QString prepare = r->prepareStatus.value_or(QString()).trimmed().toUpper();
    const QString status = r->status ? r->status->trimmed().toUpper() : QStringLiteral("NEVER");
    const QString reason = r->failReason.value_or(QString()).trimmed();
    if (prepare != QLatin1String("PASS")) {
        kyc_flow::showError(reason.isEmpty() ? lt(QStringLiteral("network_request_failed")) : reason);
        co_return;
    }
    if (status == QLatin1String("NEVER"))
        Navigation::open(QStringLiteral("/kyc/reset/apply"), {}, {}, false);
    else if (status == QLatin1String("PENDING_REVIEW"))
        Navigation::open(QStringLiteral("/kyc/reset/reviewing"), {}, {}, false);
    else if (status == QLatin1String("EXECUTED"))
        kyc_flow::showError(lt(QStringLiteral("kyc_reset_executed_only_once")));
    else if (status == QLatin1String("REJECTED"))
        Navigation::open(QStringLiteral("/kyc/reset/rejected"), {}, reason.isEmpty() ? RouteParameters() : RouteParameters{{QStringLiteral("failReason"), reason}}, false);
}
