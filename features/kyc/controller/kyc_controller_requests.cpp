// The flow's requests: the document OCR and the basic and advanced submissions, each sent once at
// a time.
#include "features/kyc/controller/kyc_controller.h"
#include "platform/core/ordered_json.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"

#include <QCoro/QCoroSignal>
#include <QDate>
#include <QJsonDocument>
#include <QPointer>

namespace {
// A placeholder video URL for liveness checks that recorded none; a build constant.
const QString kPlaceholderVideoUrl = QStringLiteral("https://static.example-ravu.com/kyc/liveness-placeholder.mp4");
} // namespace

// ---- OCR ---------------------------------------------------------------------------------------

void KycController::applyOcr(const KycOcrCardData& data)
{
    const auto nonEmpty = [](const std::optional<QString>& v) { return v && !v->isEmpty(); };
    if (nonEmpty(data.cardId))
        _idNum = *data.cardId;
    if (const QString n = KycControllerExt::ocrName(data); !n.isEmpty())
        _name = n;
    if (nonEmpty(data.birthday))
        _birth = KycControllerExt::normaliseOcrBirthday(*data.birthday);
    if (nonEmpty(data.address))
        _address = *data.address;
    publishForm();
}

QCoro::Task<bool> KycController::callOcrCardAndFillData()
{
    if (_ocrInFlight)
        co_return false;
    _ocrInFlight = true;
    QPointer<KycController> self(this);
    bool applied = false;
    try {
        std::optional<QString> provider;
        try {
            provider = co_await KycRepository::getAuthProvider();
        } catch (const std::exception&) {
            provider.reset();
        }
        if (self) {
            KycOcrCardRequestModel m;
            m.kycProviderEnum = provider && !provider->isEmpty() ? *provider : QStringLiteral("TONGDUN");
            if (!_hand.url.isEmpty())
                m.cardImg = _hand.url;
            if (!_front.url.isEmpty())
                m.frontImg = _front.url;
            if (!_frontImgBase64.isEmpty())
                m.frontImgBase64 = _frontImgBase64;
            if (!_back.url.isEmpty())
                m.backImg = _back.url;
            m.country = _countryInfo.shortName.value_or(_countryInfo.name.value_or(QString()));
            const auto data = co_await KycRepository::sendOcrCard(m);
            if (self && data) {
                applyOcr(*data);
                applied = true;
            }
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC OCR failed: %1").arg(QString::fromUtf8(e.what())));
    }
    if (self)
        _ocrInFlight = false;
    co_return applied;
}

// ---- submissions -------------------------------------------------------------------------------

std::optional<QString> KycController::frontBase64() const
{
    const auto b = !_frontImgBase64.isEmpty() ? std::optional<QString>(_frontImgBase64) : kyc_flow::fileBase64(_front.localPath);
    if (b && b->size() > 819'200)
        logger.w(QStringLiteral("KYC: the front photo is large; weak networks may time out"));
    return b;
}

KycAdvanceRealAuthRequestModel KycController::realAuthModel(const QString& countryId, const QString& countryCode,
                                                            const QString& countryName) const
{
    KycAdvanceRealAuthRequestModel m;
    m.realName = _name;
    m.cardType = _selectIdIndex + 1;
    m.countryId = countryId;
    m.countryCode = countryCode;
    m.country = countryName;
    m.cardId = _idNum;
    m.cardImg = _hand.url;
    m.frontImg = _front.url;
    if (const auto b = frontBase64(); b && !b->isEmpty())
        m.frontImgBase64 = b;
    if (!_back.url.isEmpty())
        m.backImg = _back.url;
    m.birthday = _birth;
    m.addressFields = addressFields();
    return m;
}

KycAddressFields KycController::addressFields() const
{
    return {_city, _address, _postalCode};
}

KycBasicVerifyRequestModel KycController::basicRequest() const
{
    KycBasicVerifyRequestModel m;
    m.realName = _name;
    m.cardType = _selectIdIndex + 1;
    m.cardId = _idNum;
    m.countryId = countryIdText();
    m.countryCode = _countryInfo.code;
    m.country = _countryInfo.shortName;
    m.kycProviderEnum = QStringLiteral("TONGDUN");
    m.cardImg = _hand.url;
    if (_selectIdIndex == 0)
        m.backImg = _back.url;
    m.frontImg = _front.url;
    m.birthday = _birth;
    m.frontImgBase64 = frontBase64();
    return m;
}

QCoro::Task<std::optional<QJsonObject>> KycController::basicVerify()
{
    if (_basicInFlight) {
        // A second caller shares the first one's outcome.
        co_await qCoro(this, &KycController::basicVerifyFinished);
        if (_basicError)
            std::rethrow_exception(_basicError);
        co_return std::optional<QJsonObject>(_basicResult);
    }
    _basicInFlight = true;
    _basicResult.reset();
    _basicError = nullptr;
    QPointer<KycController> self(this);
    ApiClient::PostOptions o;
    o.data = dumpCompact(basicRequest().toOrderedJson());
    o.isShowLoading = true;
    o.isUpload = true;
    o.isReThrowError = true;
    std::optional<QJsonObject> result;
    try {
        result = co_await ApiClient::instance().post(KycRepository::basicPath, std::move(o));
    } catch (const std::exception&) {
        if (!self)
            co_return std::nullopt;
        _basicError = std::current_exception();
        // Any failure reads as the client's exception: its localised text, else the server's, else a fixed one.
        const ApiException e = ApiException::from(_basicError);
        QString text = e.message;
        if (text.isEmpty())
            text = e.msg.value_or(QString());
        if (text.isEmpty())
            text = lt(QStringLiteral("network_request_failed"));
        kyc_flow::showError(text);
    }
    if (!self)
        co_return std::nullopt;
    _basicResult = _basicError ? std::nullopt : result;
    _basicInFlight = false;
    Q_EMIT basicVerifyFinished();
    co_return std::optional<QJsonObject>(_basicResult);
}

KycController::AdvancedContext KycController::advancedContext() const
{
    const KycStatusService* status = Get::tryFind<KycStatusService>();
    const std::optional<KycAuthInfoResp> record = status ? status->kycAuthInfo() : std::nullopt;
    const auto vo = record ? record->userAuthInfoVo : std::nullopt;
    const std::optional<CountryInfo> rc = record ? record->country : std::nullopt;
    AdvancedContext c;
    c.basicDone = vo && vo->status == 2;
    c.frontImgUrl = vo ? vo->frontImgUrl : std::nullopt;
    c.countryId = rc && rc->countryId ? QString::number(*rc->countryId) : countryIdText();
    c.countryCode = rc && rc->code ? *rc->code : _countryInfo.code.value_or(QString());
    c.countryName = rc && rc->shortName ? *rc->shortName : _countryInfo.shortName.value_or(QString());
    return c;
}

KycAdvanceAuthRequestModel KycController::advanceAuthModel(const AdvancedContext& c) const
{
    KycAdvanceAuthRequestModel m;
    m.country = c.countryName;
    m.countryId = c.countryId;
    m.countryCode = c.countryCode;
    m.addressFields = addressFields();
    return m;
}

QCoro::Task<std::optional<QJsonObject>> KycController::advancedVerify()
{
    const auto hold = _advanced.tryHold();
    if (!hold)
        co_return std::nullopt;
    const AdvancedContext c = advancedContext();
    if (c.basicDone) {
        KycAdvanceAuthRequestModel m = advanceAuthModel(c);
        m.videoUrl = _addrIdPic; // the address proof travels in this key
        if (!_livenessId.isEmpty())
            m.livenessId = _livenessId;
        if (!_hand.url.isEmpty())
            m.idImageUrl = _hand.url;
        co_return co_await KycRepository::advanceAuth(m);
    }
    KycAdvanceRealAuthRequestModel m = realAuthModel(c.countryId, c.countryCode, c.countryName);
    m.videoUrl = _addrIdPic;
    if (!_livenessId.isEmpty())
        m.livenessId = _livenessId;
    co_return co_await KycRepository::advanceRealAuth(m);
}

QCoro::Task<std::optional<QJsonObject>> KycController::advancedVerifyAfterLiveness(QString livenessId, std::optional<QString> videoUrl)
{
    const auto hold = _afterLiveness.tryHold();
    if (!hold)
        co_return std::nullopt;
    const AdvancedContext c = advancedContext();
    const QString video = videoUrl.value_or(kPlaceholderVideoUrl);
    std::optional<QJsonObject> result;
    try {
        if (c.basicDone) {
            KycAdvanceAuthRequestModel m = advanceAuthModel(c);
            m.videoUrl = video;
            m.livenessId = livenessId;
            if (c.frontImgUrl)
                m.idImageUrl = *c.frontImgUrl;
            result = co_await KycRepository::advanceAuth(m);
        } else {
            KycAdvanceRealAuthRequestModel m = realAuthModel(c.countryId, c.countryCode, c.countryName);
            m.videoUrl = video;
            m.livenessId = livenessId;
            result = co_await KycRepository::advanceRealAuth(m);
        }
    } catch (const ApiException& e) {
        logger.e(QStringLiteral("KYC advanced verify failed: %1").arg(e.code.value_or(0)));
        QString text = e.message.isEmpty() ? e.msg.value_or(QString()) : e.message;
        kyc_flow::showError(text.isEmpty() ? QStringLiteral("Advanced verify API call failed") : text);
        result.reset();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC advanced verify failed: %1").arg(QString::fromUtf8(e.what())));
        kyc_flow::showError(QStringLiteral("Advanced verify API call failed"));
        result.reset();
    }
    co_return result;
}

