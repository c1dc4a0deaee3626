#include "features/kyc/controller/kyc_verify_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/utils/navigation.h"
#include "common/widgets/loading.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/kyc/controller/kyc_controller.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"

#include <QJsonDocument>
#include <QPointer>


namespace {
const bool kKycVerifyPageControllerRegistered = PageControllerRegistry::add<KycVerifyPageController>([] { return new KycVerifyPageController(); });

// A level's row by its status: 1 under review, 2 passed, 3 rejected, anything else not begun.
QString levelLabelKey(int status, const char* passed, const char* rejected, const char* notBegun)
{
    switch (status) {
    case 1:
        return QStringLiteral("status_under_review");
    case 2:
        return QLatin1String(passed);
    case 3:
        return QLatin1String(rejected);
    default:
        return QLatin1String(notBegun);
    }
}

// A level under review or passed has nothing to start.
bool levelOpens(int status)
{
    return status != 1 && status != 2;
}
} // namespace

KycVerifyPageController::KycVerifyPageController(QObject* parent) : BaseController(parent)
{
    if (KycStatusService* s = Get::tryFind<KycStatusService>())
        connect(s, &KycStatusService::changed, this, &KycVerifyPageController::statusChanged);
}

void KycVerifyPageController::start(const QVariantMap& parameters)
{
    _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    _fromVisa = kyc_flow::param(parameters, QStringLiteral("fromVisa")) == QLatin1String("true");
    _fromOTC = kyc_flow::param(parameters, QStringLiteral("fromOTC")) == QLatin1String("true");
    if (KycStatusService* s = Get::tryFind<KycStatusService>())
        s->refresh();
    if (TrustDeviceService* t = TrustDeviceService::find())
        AppErrorZone::run(t->init());
    Q_EMIT statusChanged();
}

int KycVerifyPageController::_primaryStatus() const
{
    const KycStatusService* s = Get::tryFind<KycStatusService>();
    return s ? s->basicStatus() : -1;
}

int KycVerifyPageController::_advancedStatus() const
{
    const KycStatusService* s = Get::tryFind<KycStatusService>();
    return s ? s->advancedStatus() : -1;
}

QString KycVerifyPageController::basicLabelKey() const
{
    return levelLabelKey(_primaryStatus(), "kyc_primary_certification_completed", "kyc_primary_rejected",
                         "kyc_primary_certification");
}

bool KycVerifyPageController::basicEnabled() const
{
    return levelOpens(_primaryStatus());
}

QString KycVerifyPageController::advancedLabelKey() const
{
    return levelLabelKey(_advancedStatus(), "kyc_advanced_passed", "kyc_advanced_rejected", "kyc_advanced_certification");
}

bool KycVerifyPageController::advancedEnabled() const
{
    return levelOpens(_advancedStatus());
}

QString KycVerifyPageController::backTo() const
{
    return _kycBackTo.isEmpty() ? QStringLiteral("/kyc/verifyPage") : _kycBackTo;
}

RouteParameters KycVerifyPageController::flowParameters(bool fromAdvanced) const
{
    return {{QStringLiteral("kyc.backTo"), backTo()},
            {QStringLiteral("fromVisa"), kyc_flow::flag(_fromVisa)},
            {QStringLiteral("fromOTC"), kyc_flow::flag(_fromOTC)},
            {QStringLiteral("fromAdvanced"), kyc_flow::flag(fromAdvanced)}};
}

void KycVerifyPageController::tapBasic()
{
    if (!basicEnabled())
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("kyc_basic_verify_click"));
    Navigation::open(QStringLiteral("/kyc/selectCountryAndIdTypePage"), {}, flowParameters(false), false);
}

void KycVerifyPageController::tapAdvanced()
{
    if (!advancedEnabled())
        return;
    AppErrorZone::run(tapAdvancedTask());
}

QCoro::Task<> KycVerifyPageController::tapAdvancedTask()
{
    if (_primaryStatus() == 2) {
        co_await _startLivenessDetection();
        co_return;
    }
    AnalyticsService::instance().logEvent(QStringLiteral("kyc_basic_verify_click"));
    Navigation::open(QStringLiteral("/kyc/selectCountryAndIdTypePage"), {}, flowParameters(true), false);
}

QString KycVerifyPageController::_getLivenessErrorMessage(int code, const QString& message)
{
    switch (code) {
    case 200:
    case 11350:
    case 20700:
    case 20702:
    case 20703:
    case 20705:
    case 20710:
    case 20711:
    case 20712:
    case 20713:
    case 20731:
    case 20732:
    case 60001:
    case 60002:
    case 60004:
        return KycController::livenessErrorMessage(code);
    default:
        return message.isEmpty() ? lt(QStringLiteral("kyc_liveness_error")) : message;
    }
}

QCoro::Task<> KycVerifyPageController::_startLivenessDetection()
{
    QPointer<KycVerifyPageController> self(this);
    Loading::show(std::nullopt, lt(QStringLiteral("k_line_data_loading")));
    try {
        const KycStatusService* status = Get::tryFind<KycStatusService>();
        const std::optional<KycAuthInfoResp> record = status ? status->kycAuthInfo() : std::nullopt;
        if (!record || !record->country || !record->country->countryId) {
            Loading::dismiss();
            co_return;
        }
        const qint64 countryId = *record->country->countryId;
        const std::optional<QString> providerText = co_await KycRepository::getAuthProvider();
        if (!self) {
            Loading::dismiss();
            co_return;
        }
        if (!providerText || providerText->isEmpty()) {
            Loading::dismiss();
            kyc_flow::showError(QStringLiteral("获取KYC提供商信息失败"));
            co_return;
        }
        const auto provider = kyc_provider::fromString(*providerText);
        if (provider == KycProviderEnum::TENCENT) {
            Loading::dismiss();
            if (!record->userAuthInfoVo) {
                kyc_flow::showError(QStringLiteral("获取认证信息失败"));
                co_return;
            }
            std::optional<KycLivenessTokenResp> token;
            try {
                token = co_await KycRepository::kycLivenessTokenApi(QString::number(countryId));
            } catch (const std::exception&) {
                token.reset();
            }
            if (!self)
                co_return;
            if (!token || token->isSupportLivenessKyc != 1) {
                kyc_flow::showError(QStringLiteral("当前不支持活体检测，请稍后重试"));
                co_return;
            }
            const UserAuthInfoVo& vo = *record->userAuthInfoVo;
            const KycController* flow = Get::tryFind<KycController>();
            const int idIndex = flow ? flow->selectIdIndex() : int(vo.cardType.value_or(1)) - 1;
            const CountryInfo& c = *record->country;
            RouteParameters p{
                {QStringLiteral("kyc.backTo"), backTo()},
                {QStringLiteral("fromVisa"), kyc_flow::flag(_fromVisa)},
                {QStringLiteral("fromOTC"), kyc_flow::flag(_fromOTC)},
                {QStringLiteral("realName"), vo.realName ? *vo.realName : vo.firstName.value_or(QString()) + vo.lastName.value_or(QString())},
                {QStringLiteral("selectIdIndex"), QString::number(idIndex)},
                {QStringLiteral("cardType"), QString::number(vo.cardType.value_or(1))},
                {QStringLiteral("cardId"), flow ? flow->idNum() : QString()},
                {QStringLiteral("countryId"), QString::number(countryId)},
                {QStringLiteral("countryCode"), c.code.value_or(QString())},
                {QStringLiteral("countryShortName"), c.shortName.value_or(QString())},
                {QStringLiteral("countryName"), c.name.value_or(QString())},
                {QStringLiteral("selectedCountry"), dumpCompactString(c.toJson())},
                {QStringLiteral("frontImg"), flow ? flow->frontImg() : QString()},
                {QStringLiteral("localFrontPath"), flow ? flow->localFrontPath() : QString()},
                {QStringLiteral("backImg"), flow ? flow->backImg() : QString()},
                {QStringLiteral("cardImg"), flow ? flow->handPic() : QString()},
                {QStringLiteral("birthday"), vo.birthday ? QString::number(*vo.birthday) : QString()},
                {QStringLiteral("livenessToken"), token->livenessToken.value_or(QString())}};
            Navigation::open(QStringLiteral("/kyc/kycFaceVerificationPage"), {}, p, false);
            co_return;
        }
        if (provider != KycProviderEnum::TONGDUN) {
            Loading::dismiss();
            kyc_flow::showError(QStringLiteral("暂不支持该KYC提供商类型"));
            co_return;
        }
        if (TrustDeviceService* t = TrustDeviceService::find())
            co_await t->init();
        Loading::dismiss();
        if (!self)
            co_return;
        LivenessCallback cb;
        cb.onSuccess = [self](const QVariantMap& result) {
            if (self)
                AppErrorZone::run(self->_callAdvancedAuthAfterLiveness(result.value(QStringLiteral("liveness_id")).toString()));
        };
        cb.onFailure = [](const QVariantMap& result) {
            kyc_flow::showError(_getLivenessErrorMessage(result.value(QStringLiteral("code")).toInt(),
                                                     result.value(QStringLiteral("message")).toString()));
        };
        trust_device_liveness::showLiveness(QString(), cb);
    } catch (const std::exception&) {
        Loading::dismiss();
        kyc_flow::showError(lt(QStringLiteral("kyc_liveness_error")));
    }
}

QCoro::Task<> KycVerifyPageController::_callAdvancedAuthAfterLiveness(QString livenessId)
{
    QPointer<KycVerifyPageController> self(this);
    try {
        KycController* flow = Get::tryFind<KycController>();
        std::unique_ptr<KycController> own;
        if (!flow) {
            own = std::make_unique<KycController>();
            flow = own.get();
        }
        flow->setLivenessId(livenessId);
        const auto result = co_await flow->advancedVerifyAfterLiveness(livenessId);
        if (!self || !result)
            co_return;
        RouteParameters p{{QStringLiteral("kyc.backTo"), backTo()},
                          {QStringLiteral("fromVisa"), kyc_flow::flag(_fromVisa)},
                          {QStringLiteral("fromOTC"), kyc_flow::flag(_fromOTC)}};
        const QString reason = KycRepository::reviewFailedReason(result);
        if (!reason.isEmpty())
            p.insert(QStringLiteral("reviewFailedReason"), reason);
        Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, p, false);
    } catch (const std::exception&) {
        kyc_flow::showError(QStringLiteral("高级认证失败，请稍后重试"));
    }
}
