// The flow's routing: from page to page, to face verification or liveness, and to the submitted
// page, with the parameters each route takes.
#include "features/kyc/controller/kyc_controller.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/utils/app_permission.h"
#include "common/utils/navigation.h"
#include "common/widgets/date_picker.h"
#include "common/widgets/loading.h"
#include "platform/router/router.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDate>
#include <QJsonDocument>
#include <QPointer>

RouteParameters KycController::submittedParameters(const std::optional<QJsonObject>& response) const
{
    RouteParameters p{{QStringLiteral("kyc.backTo"), _kycBackTo},
                      {QStringLiteral("fromVisa"), _fromVisa},
                      {QStringLiteral("fromOTC"), _fromOTC}};
    const QString reason = KycRepository::reviewFailedReason(response);
    if (!reason.isEmpty())
        p.insert(QStringLiteral("reviewFailedReason"), reason);
    return p;
}

RouteParameters KycController::faceVerificationParameters() const
{
    const QString selected = dumpCompactString(_countryInfo.toJson());
    return {{QStringLiteral("kyc.backTo"), _kycBackTo},
            {QStringLiteral("fromVisa"), _fromVisa},
            {QStringLiteral("fromOTC"), _fromOTC},
            {QStringLiteral("realName"), _name},
            {QStringLiteral("selectIdIndex"), QString::number(_selectIdIndex)},
            {QStringLiteral("cardType"), QString::number(_selectIdIndex + 1)},
            {QStringLiteral("cardId"), _idNum},
            {QStringLiteral("countryId"), _countryInfo.countryId ? QString::number(*_countryInfo.countryId) : QStringLiteral("null")},
            {QStringLiteral("countryCode"), _countryInfo.code.value_or(QString())},
            {QStringLiteral("countryShortName"), _countryInfo.shortName.value_or(QString())},
            {QStringLiteral("countryName"), _countryInfo.name.value_or(QString())},
            {QStringLiteral("selectedCountry"), selected},
            {QStringLiteral("frontImg"), _front.url},
            {QStringLiteral("localFrontPath"), _front.localPath},
            {QStringLiteral("backImg"), _back.url},
            {QStringLiteral("cardImg"), _hand.url},
            {QStringLiteral("birthday"), _birth},
            {QStringLiteral("livenessToken"), _livenessToken}};
}

QCoro::Task<> KycController::handleKycVerification()
{
    QPointer<KycController> self(this);
    try {
        if (!_fromAdvanced) {
            const auto response = co_await basicVerify();
            if (self && response)
                Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, submittedParameters(response), false);
            co_return;
        }
        const std::optional<QString> providerText = co_await KycRepository::getAuthProvider();
        if (!self)
            co_return;
        if (!providerText || providerText->isEmpty()) {
            kyc_flow::showError(QStringLiteral("获取KYC提供商信息失败"));
            co_return;
        }
        const auto provider = kyc_provider::fromString(*providerText);
        if (provider == KycProviderEnum::TENCENT) {
            const std::optional<KycLivenessTokenResp> token = co_await _getLivenessToken(countryIdText());
            if (!self)
                co_return;
            if (!token || token->isSupportLivenessKyc != 1) {
                const auto response = co_await basicVerify();
                if (self && response)
                    Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, submittedParameters(response), false);
                co_return;
            }
            Navigation::open(QStringLiteral("/kyc/kycFaceVerificationPage"), {}, faceVerificationParameters(), false);
        } else if (provider == KycProviderEnum::TONGDUN) {
            co_await _startLivenessDetectionForAdvanced();
        } else {
            kyc_flow::showError(QStringLiteral("暂不支持该KYC提供商类型"));
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC flow failed: %1").arg(QString::fromUtf8(e.what())));
        kyc_flow::showError(QStringLiteral("KYC认证流程异常，请稍后重试"));
    }
}

QCoro::Task<std::optional<KycLivenessTokenResp>> KycController::_getLivenessToken(QString dbCountryId)
{
    QPointer<KycController> self(this);
    std::optional<KycLivenessTokenResp> token;
    try {
        token = co_await KycRepository::kycLivenessTokenApi(dbCountryId);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC liveness token failed: %1").arg(QString::fromUtf8(e.what())));
        co_return std::nullopt;
    }
    if (!token) {
        logger.w(QStringLiteral("KYC liveness token: no answer"));
        co_return std::nullopt;
    }
    if (self)
        _livenessToken = token->livenessToken.value_or(QString());
    co_return token;
}

QCoro::Task<> KycController::_startLivenessDetectionForAdvanced()
{
    QPointer<KycController> self(this);
    bool failed = false;
    try {
        bool granted = false;
        const std::function<void()> onGranted = [&granted] { granted = true; };
        co_await AppPermission::camera.check(this, AppPermission::camera.permission(), onGranted);
        if (self && granted)
            co_await _performLivenessDetection();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC liveness start failed: %1").arg(QString::fromUtf8(e.what())));
        failed = true;
    }
    if (failed) {
        Loading::dismiss();
        kyc_flow::showError(lt(QStringLiteral("kyc_liveness_error")));
    }
}

QCoro::Task<> KycController::_performLivenessDetection()
{
    QPointer<KycController> self(this);
    bool failed = false;
    try {
        Loading::show(std::nullopt, lt(QStringLiteral("k_line_data_loading")));
        if (TrustDeviceService* trust = TrustDeviceService::find())
            co_await trust->init();
        if (!self) {
            Loading::dismiss();
            co_return;
        }
        if (!_countryInfo.countryId) {
            Loading::dismiss();
            kyc_flow::showError(QStringLiteral("获取国家信息失败，请稍后重试"));
            co_return;
        }
        Loading::dismiss();
        trust_device_liveness::showLiveness(_livenessToken, livenessCallback());
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC liveness failed: %1").arg(QString::fromUtf8(e.what())));
        failed = true;
    }
    if (failed) {
        Loading::dismiss();
        kyc_flow::showError(lt(QStringLiteral("kyc_liveness_error")));
    }
}

LivenessCallback KycController::livenessCallback()
{
    QPointer<KycController> self(this);
    LivenessCallback cb;
    cb.onSuccess = [self](const QVariantMap& result) {
        if (!self)
            return;
        const QString id = result.value(QStringLiteral("liveness_id")).toString();
        logger.d(QStringLiteral("KYC liveness done: code %1").arg(result.value(QStringLiteral("code")).toString()));
        if (id.isEmpty()) {
            kyc_flow::showError(lt(QStringLiteral("kyc_face_verification_failed_title")));
            return;
        }
        AppErrorZone::run([](QPointer<KycController> c, QString livenessId) -> QCoro::Task<> {
            std::optional<QJsonObject> response;
            bool raised = false;
            try {
                response = co_await c->advancedVerifyAfterLiveness(livenessId);
            } catch (const std::exception&) {
                raised = true;
            }
            if (!c)
                co_return;
            if (raised || !response) {
                kyc_flow::showError(lt(QStringLiteral("kyc_face_verification_failed_title")));
                co_return;
            }
            Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, c->submittedParameters(response), false);
        }(self, id));
    };
    cb.onFailure = [](const QVariantMap& result) {
        // A code that is not a whole number is the kit's fault: nothing to tell the user.
        const QVariant code = result.value(QStringLiteral("code"));
        const int type = code.typeId();
        if (code.isValid() && type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::UInt &&
            type != QMetaType::ULongLong)
            return;
        kyc_flow::showError(livenessErrorMessage(code.toInt()));
    };
    return cb;
}

// ---- page actions ------------------------------------------------------------------------------

void KycController::pickCountry()
{
    // An earlier request that failed left the page without a country: ask again.
    reloadCountries();
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/pages/SelectCountryAlert.qml"));
    page.properties.insert(QStringLiteral("showCountryCode"), false);
    page.properties.insert(QStringLiteral("currentCountryCode"), _countryInfo.code.value_or(QString()));
    if (_countryInfo.countryId)
        page.properties.insert(QStringLiteral("currentCountryId"), *_countryInfo.countryId);
    AppErrorZone::run([](QPointer<KycController> self, RoutePage page) -> QCoro::Task<> {
        DialogOptions options;
        options.dismissible = false;
        const QVariant result = co_await Router::instance().bottomSheet(page, options);
        if (self && result.metaType() == QMetaType::fromType<CountryInfo>())
            self->setCountryInfo(result.value<CountryInfo>());
    }(QPointer<KycController>(this), page));
}

void KycController::nextFromCountryPage(const QString& fromAdvanced)
{
    if (!hasCountry() || _selectIdIndex < 0)
        return;
    Navigation::open(QStringLiteral("/kyc/basicUploadPicExamplePage"), {}, {{QStringLiteral("fromVisa"), _fromVisa},
                    {QStringLiteral("fromOTC"), _fromOTC},
                    {QStringLiteral("fromAdvanced"), fromAdvanced.isEmpty() ? QStringLiteral("false") : fromAdvanced}}, false);
}

void KycController::startUpload(const QString& fromAdvanced)
{
    Navigation::replace(QStringLiteral("/kyc/basicUploadPicPage"), {}, {{QStringLiteral("fromVisa"), _fromVisa},
                       {QStringLiteral("fromOTC"), _fromOTC},
                       {QStringLiteral("fromAdvanced"), fromAdvanced.isEmpty() ? QStringLiteral("false") : fromAdvanced}});
}

void KycController::confirmDocumentPhotos(const QString& fromAdvanced)
{
    if (!_enableSubmit)
        return;
    RouteParameters p{{QStringLiteral("fromVisa"), _fromVisa},
                      {QStringLiteral("fromOTC"), _fromOTC},
                      {QStringLiteral("fromAdvanced"), fromAdvanced.isEmpty() ? QStringLiteral("false") : fromAdvanced},
                      {QStringLiteral("frontImg"), _front.url},
                      {QStringLiteral("backImg"), _back.url},
                      {QStringLiteral("localFrontPath"), _front.localPath},
                      {QStringLiteral("localBackPath"), _back.localPath}};
    if (const auto b = kyc_flow::fileBase64(_front.localPath))
        p.insert(QStringLiteral("frontImgBase64"), *b);
    Navigation::open(QStringLiteral("/kyc/uploadHandPicPage"), {}, p, false);
}

void KycController::applyPhotoParameters(const QVariantMap& parameters)
{
    const auto take = [&](const char* key, QString& field) {
        const QVariant v = parameters.value(QLatin1String(key));
        if (parameters.contains(QLatin1String(key)) && !v.isNull())
            field = v.toString();
    };
    _fromVisa = kyc_flow::param(parameters, QStringLiteral("fromVisa"));
    _fromOTC = kyc_flow::param(parameters, QStringLiteral("fromOTC"));
    take("frontImg", _front.url);
    take("backImg", _back.url);
    take("handPic", _hand.url);
    take("localFrontPath", _front.localPath);
    take("localBackPath", _back.localPath);
    take("localHandPath", _hand.localPath);
    take("frontImgBase64", _frontImgBase64);
    publishPhotos();
}

void KycController::nextFromHandPage(const QString& fromAdvanced)
{
    AppErrorZone::run(nextFromHandPageTask(fromAdvanced));
}

QCoro::Task<> KycController::nextFromHandPageTask(QString fromAdvanced)
{
    if (_hand.url.isEmpty()) {
        kyc_flow::showError(lt(QStringLiteral("kyc_card_in_hand")));
        co_return;
    }
    QPointer<KycController> self(this);
    co_await callOcrCardAndFillData();
    // The page was closed while the OCR ran: nowhere to go on from. A close already on its way
    // lands after one turn of the event loop, so look again then.
    const auto pageGone = [&self] {
        return !self || Router::instance().currentRoute() != QLatin1String("/kyc/uploadHandPicPage");
    };
    if (pageGone())
        co_return;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (pageGone())
        co_return;
    RouteParameters p{{QStringLiteral("fromVisa"), _fromVisa},
                      {QStringLiteral("fromOTC"), _fromOTC},
                      {QStringLiteral("fromAdvanced"), fromAdvanced.isEmpty() ? QStringLiteral("false") : fromAdvanced},
                      {QStringLiteral("frontImg"), _front.url},
                      {QStringLiteral("backImg"), _back.url},
                      {QStringLiteral("handPic"), _hand.url},
                      {QStringLiteral("localFrontPath"), _front.localPath},
                      {QStringLiteral("localBackPath"), _back.localPath},
                      {QStringLiteral("localHandPath"), _hand.localPath}};
    const auto putIf = [&p](const char* key, const QString& v) {
        if (!v.isEmpty())
            p.insert(QLatin1String(key), v);
    };
    putIf("ocrIdNum", _idNum);
    putIf("ocrName", _name);
    putIf("ocrBirth", _birth);
    putIf("ocrAddress", _address);
    Navigation::open(QStringLiteral("/kyc/basicInfoPage"), {}, p, false);
}

void KycController::applyOcrParameters(const QVariantMap& parameters)
{
    _fromVisa = kyc_flow::param(parameters, QStringLiteral("fromVisa"));
    _fromOTC = kyc_flow::param(parameters, QStringLiteral("fromOTC"));
    const auto take = [&](const char* key, QString& field) {
        const QString v = kyc_flow::param(parameters, QLatin1String(key));
        if (!v.isEmpty())
            field = v;
    };
    take("ocrIdNum", _idNum);
    take("ocrName", _name);
    take("ocrBirth", _birth);
    take("ocrAddress", _address);
    if (_kycBackTo.isEmpty())
        _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    publishForm();
}

QString KycController::latestBirthDate() const
{
    const QDate today = QDate::currentDate();
    // Today's month and day 18 years back; 29 February rolls to 1 March in a common year.
    QDate latest(today.year() - 18, today.month(), today.day());
    if (!latest.isValid())
        latest = QDate(today.year() - 18, 3, 1);
    return latest.toString(QStringLiteral("yyyy-MM-dd"));
}

void KycController::pickBirth()
{
    DatePickerForDateOptions o;
    o.minDateTime = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    o.maxDateTime = QDateTime(QDate::fromString(latestBirthDate(), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    // A recognised birthday may carry dashes or not: compare the digits alone.
    const QDate initial = QDate::fromString(QString(_birth).remove(QLatin1Char('-')), QStringLiteral("yyyyMMdd"));
    if (initial.isValid())
        o.initialDateTime = QDateTime(initial, QTime(0, 0));
    QPointer<KycController> self(this);
    showDatePickerForDate([self](const QDateTime& picked, const QList<int>&) {
        if (self)
            self->setBirth(picked.date().toString(QStringLiteral("yyyy-MM-dd")));
    }, o);
}

void KycController::confirmBasicInfo()
{
    AppErrorZone::run(confirmBasicInfoTask());
}

QCoro::Task<> KycController::confirmBasicInfoTask()
{
    if (_idNum.isEmpty()) {
        kyc_flow::showError(lt(QStringLiteral("kyc_verify_number_hint")));
        co_return;
    }
    if (_name.isEmpty()) {
        kyc_flow::showError(lt(QStringLiteral("kyc_verify_name_hint")));
        co_return;
    }
    if (_birth.isEmpty()) {
        kyc_flow::showError(lt(QStringLiteral("kyc_verify_birthday_hint")));
        co_return;
    }
    co_await handleKycVerification();
}

void KycController::nextFromAddressInfo()
{
    if (_city.isEmpty() || _address.isEmpty() || _postalCode.isEmpty())
        return;
    Navigation::open(QStringLiteral("/kyc/kycAdvanedUploadPicPage"), {}, {}, false);
}

void KycController::submitAdvanced()
{
    AppErrorZone::run(submitAdvancedTask());
}

QCoro::Task<> KycController::submitAdvancedTask()
{
    if (_addrIdPic.isEmpty())
        co_return;
    QPointer<KycController> self(this);
    std::optional<QJsonObject> response;
    try {
        response = co_await advancedVerify();
    } catch (const std::exception&) {
        co_return;
    }
    if (!self || !response)
        co_return;
    RouteParameters p{{QStringLiteral("kyc.backTo"), _kycBackTo}};
    const QString reason = KycRepository::reviewFailedReason(response);
    if (!reason.isEmpty())
        p.insert(QStringLiteral("reviewFailedReason"), reason);
    Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, p, false);
}
