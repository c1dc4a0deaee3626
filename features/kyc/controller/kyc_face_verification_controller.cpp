#include "features/kyc/controller/kyc_face_verification_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/network/api_client.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/utils/json_record.h"
#include "common/utils/navigation.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/account/controller/captcha_controller.h"
#include "features/kyc/kyc_flow.h"
#include "platform/core/ordered_json.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace {
const bool kKycFaceVerificationControllerRegistered =
    PageControllerRegistry::add<KycFaceVerificationController>([] { return new KycFaceVerificationController(); });

int intOr(const QString& text, int fallback)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : fallback;
}
} // namespace

KycFaceVerificationController::KycFaceVerificationController(QObject* parent) : BaseController(parent) {}

void KycFaceVerificationController::start(const QVariantMap& p)
{
    using kyc_flow::param;
    _kycBackTo = param(p, "kyc.backTo");
    _fromVisa = param(p, "fromVisa");
    _fromOTC = param(p, "fromOTC");
    _realName = param(p, "realName");
    _selectIdIndex = intOr(param(p, "selectIdIndex"), 0);
    _cardType = intOr(param(p, "cardType"), 1);
    _cardId = param(p, "cardId");
    _countryId = intOr(param(p, "countryId"), 0);
    _countryCode = param(p, "countryCode");
    _frontImg = param(p, "frontImg");
    _backImg = param(p, "backImg");
    _cardImg = param(p, "cardImg");
    _birthday = param(p, "birthday");
    _livenessToken = param(p, "livenessToken");
    const QString selected = param(p, "selectedCountry");
    if (!selected.isEmpty()) {
        if (const std::optional<QJsonObject> country = parseJsonObject(selected.toUtf8())) {
            _country = CountryInfo::fromJson(*country);
        } else {
            _country.countryId = _countryId;
            _country.code = _countryCode;
            _country.shortName = param(p, "countryShortName");
            _country.name = param(p, "countryName");
        }
    }
    _captchaController = Get::tryFind<CaptchaController>();
    if (!_captchaController)
        _captchaController = Get::put(new CaptchaController());
    _captchaController->initPlatformState();
}

qint64 KycFaceVerificationController::regionTypeFor(const QString& shortName)
{
    static const QHash<QString, qint64> types{{"HK", 1}, {"MY", 2}, {"SG", 6}, {"ID", 5}, {"TH", 12}, {"JP", 17}, {"PH", 16}};
    return types.value(shortName.toUpper(), 9);
}

EkycConfig KycFaceVerificationController::kitConfig() const
{
    EkycConfig c;
    c.livenessTimeoutMs = 10000;
    c.ocrAutoTimeoutMs = 10000;
    c.showPrivacyPolicyDialog = false;
    c.language = 0;
    c.ocrRegionType = regionTypeFor(_country.shortName.value_or(QString()));
    return c;
}

KycBasicVerifyRequestModel KycFaceVerificationController::basicRequest() const
{
    KycBasicVerifyRequestModel m;
    m.realName = _realName;
    m.cardType = _cardType;
    m.cardId = _cardId;
    m.countryId = QString::number(_countryId);
    m.countryCode = _countryCode;
    m.kycProviderEnum = QStringLiteral("TONGDUN");
    m.frontImg = _frontImg;
    m.cardImg = _cardImg;
    if (_selectIdIndex == 0)
        m.backImg = _backImg;
    m.birthday = _birthday;
    // The front photo as the route holds it now, not as it was at start.
    m.frontImgBase64 = kyc_flow::fileBase64(Router::instance().parametersMap().value(QStringLiteral("localFrontPath")).toString());
    return m;
}

void KycFaceVerificationController::setBusy(bool on)
{
    updateProperty(this, _busy, on, &KycFaceVerificationController::busyChanged);
}

void KycFaceVerificationController::setFailureShown(bool on)
{
    updateProperty(this, _failureShown, on, &KycFaceVerificationController::busyChanged);
}

void KycFaceVerificationController::_startVerification()
{
    AppErrorZone::run(startVerificationTask());
}

QCoro::Task<> KycFaceVerificationController::verifyCaptcha(std::function<void(const QString&)> onError, std::function<void()> onSuccess)
{
    const CaptchaController::OnSuccess passed = [onError, onSuccess](const QVariantMap& result) {
        if (result.value(QStringLiteral("pass_token")).toString().isEmpty())
            onError(QStringLiteral("极验验证失败，未获取到有效token"));
        else
            onSuccess();
    };
    const CaptchaController::ErrorListener failed = [onError](const QString& message, int) { onError(message); };
    co_await _captchaController->verify(passed, failed, false);
}

QCoro::Task<> KycFaceVerificationController::startVerificationTask()
{
    if (_busy || !_captchaController)
        co_return;
    setBusy(true);
    QPointer<KycFaceVerificationController> self(this);
    // The captcha shows its own messages; only the progress closes here.
    const auto onError = [self](const QString&) {
        if (self)
            self->setBusy(false);
    };
    const auto onSuccess = [self] {
        if (!self)
            return;
        self->setBusy(false);
        AppErrorZone::run(self->_testEkyc());
    };
    try {
        co_await verifyCaptcha(onError, onSuccess);
    } catch (const std::exception&) {
        if (self)
            setBusy(false);
    }
}

QCoro::Task<> KycFaceVerificationController::_testEkyc()
{
    QPointer<KycFaceVerificationController> self(this);
    if (_livenessToken.isEmpty()) {
        AppErrorZone::run(_showMessage());
        co_return;
    }
    setBusy(true);
    const EkycConfig config = kitConfig();
    AnalyticsService::instance().logEvent(QStringLiteral("face_liveness_start"));
    try {
        const EkycResult r = co_await EkycService::instance().startEkyc(config, _livenessToken);
        if (!self)
            co_return;
        setBusy(false);
        AnalyticsService::instance().logEvent(QStringLiteral("face_liveness_result"),
                                              {{QStringLiteral("result"), QStringLiteral("success")}, {QStringLiteral("face_id"), r.faceId}});
        AppErrorZone::run(_showMessage());
    } catch (const EkycException& e) {
        if (!self)
            co_return;
        setBusy(false);
        if (e.code != EkycException::userCancel)
            AnalyticsService::instance().logEvent(QStringLiteral("face_liveness_result"),
                                                  {{QStringLiteral("result"), QStringLiteral("fail")}, {QStringLiteral("face_id"), QString()}});
    } catch (const std::exception&) {
        if (!self)
            co_return;
        setBusy(false);
        AppErrorZone::run(_showErrorMessage());
    }
}

QCoro::Task<std::optional<QJsonObject>> KycFaceVerificationController::basicVerify()
{
    if (_basicInFlight) {
        // A second caller shares the first one's answer, or its error.
        co_await qCoro(this, &KycFaceVerificationController::basicVerifyFinished);
        if (_basicError)
            std::rethrow_exception(_basicError);
        co_return std::optional<QJsonObject>(_basicResult);
    }
    _basicInFlight = true;
    _basicError = nullptr;
    QPointer<KycFaceVerificationController> self(this);
    ApiClient::PostOptions o;
    o.data = dumpCompact(basicRequest().toOrderedJson());
    if (UserService* user = Get::tryFind<UserService>())
        o.headers.set("user-id", QByteArray::number(user->getUserId()));
    std::optional<QJsonObject> result;
    try {
        result = co_await ApiClient::instance().post(KycRepository::basicPath, std::move(o));
    } catch (...) {
        if (self) {
            _basicInFlight = false;
            _basicResult.reset();
            _basicError = std::current_exception();
            Q_EMIT basicVerifyFinished();
        }
        throw;
    }
    if (!self)
        co_return std::nullopt;
    _basicResult = result;
    _basicInFlight = false;
    Q_EMIT basicVerifyFinished();
    co_return result;
}

QCoro::Task<> KycFaceVerificationController::_showMessage()
{
    QPointer<KycFaceVerificationController> self(this);
    const std::optional<QJsonObject> r = co_await basicVerify();
    if (!self || !r)
        co_return;
    QString score;
    for (const char* key : {"score", "cmpScore", "cmpscore", "similarity"}) {
        if (r->contains(QLatin1String(key))) {
            score = json_record::scalarTextValue(r->value(QLatin1String(key))).value_or(QString());
            break;
        }
    }
    QString outcome = QStringLiteral("success");
    for (const char* key : {"result", "status"}) {
        if (r->contains(QLatin1String(key))) {
            outcome = json_record::scalarTextValue(r->value(QLatin1String(key))).value_or(QString());
            break;
        }
    }
    AnalyticsService::instance().logEvent(QStringLiteral("vertify_result_return"),
                                          {{QStringLiteral("score"), score}, {QStringLiteral("result"), outcome}});
    Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, {{QStringLiteral("kyc.backTo"), _kycBackTo},
                                                                 {QStringLiteral("fromVisa"), _fromVisa},
                                                                 {QStringLiteral("fromOTC"), _fromOTC}}, false);
}

QCoro::Task<> KycFaceVerificationController::_showErrorMessage()
{
    QPointer<KycFaceVerificationController> self(this);
    OkDialogOptions o;
    o.title = lt(QStringLiteral("kyc_face_verification_failed_title"));
    o.content = lt(QStringLiteral("kyc_face_verification_failed_message"));
    o.okText = lt(QStringLiteral("confirm"));
    o.twoButtons = false;
    setFailureShown(true);
    co_await showOkDialog(this, std::move(o));
    if (self)
        setFailureShown(false);
}
