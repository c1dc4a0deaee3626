#include "features/kyc/controller/kyc_controller.h"
#include "common/utils/navigation.h"
#include "features/kyc/controller/kyc_controller_ext.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/upload_repository.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/utils/app_permission.h"
#include "common/utils/media_picker.h"
#include "common/widgets/loading.h"
#include "features/account/apis/kyc_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"

#include <QCoro/QCoroSignal>
#include <QDate>
#include <QJsonDocument>
#include <QPointer>


namespace {

const bool kRegistered = PageControllerRegistry::add<KycController>([] { return new KycController(); });

// A placeholder video URL for liveness checks that recorded none; a build constant.
const QString kPlaceholderVideoUrl = QStringLiteral("https://static.example-ravu.com/kyc/liveness-placeholder.mp4");

QString countryIdText(const CountryInfo& c)
{
    return c.countryId ? QString::number(*c.countryId) : QString();
}

} // namespace

KycController::KycController(QObject* parent) : BaseController(parent)
{
    _idList = {QStringLiteral("kyc_type_idcard"), QStringLiteral("kyc_type_passport"), QStringLiteral("kyc_type_drivecard")};
    _addressIdList = {QStringLiteral("kyc_bill_life"),    QStringLiteral("kyc_bill_bank"), QStringLiteral("kyc_address_verify"),
                      QStringLiteral("kyc_bill_network"), QStringLiteral("kyc_bill_tv"),   QStringLiteral("kyc_bill_phone"),
                      QStringLiteral("kyc_bill_tax"),     QStringLiteral("kyc_bill_gov")};
}

void KycController::onInit()
{
    BaseController::onInit();
}

void KycController::start(const QVariantMap& parameters)
{
    if (_started)
        return;
    _started = true;
    _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    _fromAdvanced = kyc_flow::param(parameters, QStringLiteral("fromAdvanced")) == QLatin1String("true");
    if (parameters.contains(QStringLiteral("livenessId")) && !parameters.value(QStringLiteral("livenessId")).isNull())
        _livenessId = parameters.value(QStringLiteral("livenessId")).toString();
    Q_EMIT formChanged();
    AppErrorZone::run(preselectCountry());
}

QCoro::Task<> KycController::preselectCountry()
{
    QPointer<KycController> self(this);
    std::optional<RegisterCountryResp> resp;
    try {
        resp = co_await UserRepository::listCountries(false);
    } catch (const std::exception&) {
        co_return;
    }
    if (!self || !resp || !resp->countryList || resp->countryList->isEmpty())
        co_return;
    const QList<CountryInfo>& list = *resp->countryList;
    _countries.clear();
    for (const CountryInfo& c : list)
        _countries << c.toJson().toVariantMap();
    CountryInfo chosen = list.first();
    for (const CountryInfo& c : list) {
        if (c.countryId && ((resp->ipCountryId && *c.countryId == *resp->ipCountryId) ||
                            (resp->defaultCountryId && *c.countryId == *resp->defaultCountryId))) {
            chosen = c;
            break;
        }
    }
    setCountryInfo(chosen);
}

void KycController::reloadCountries()
{
    if (_countries.isEmpty())
        AppErrorZone::run(preselectCountry());
}

void KycController::setCountryInfo(const CountryInfo& country)
{
    _countryInfo = country;
    Q_EMIT countryChanged();
}

void KycController::setCountry(const QVariantMap& countryJson)
{
    if (countryJson.isEmpty())
        return;
    setCountryInfo(CountryInfo::fromJson(QJsonObject::fromVariantMap(countryJson)));
}

QVariantMap KycController::countryVariant() const
{
    QVariantMap m = _countryInfo.toJson().toVariantMap();
    m.insert(QStringLiteral("displayName"), _countryInfo.name.value_or(_countryInfo.nameEn.value_or(QString())));
    return m;
}

void KycController::setSelectIdIndex(int index)
{
    _selectIdIndex = index;
    if (index == 0)
        _picTypes = {PicType::frontPic, PicType::backPic, PicType::handPic};
    else if (index == 1 || index == 2)
        _picTypes = {PicType::frontPic, PicType::handPic};
    Q_EMIT selectIdIndexChanged();
}

void KycController::chooseIdType(int index)
{
    if (index == _selectIdIndex)
        return;
    setSelectIdIndex(index);
    _front.url.clear();
    _back.url.clear();
    _hand.url.clear();
    Q_EMIT photosChanged();
}

QVariantList KycController::picTypesVariant() const
{
    QVariantList out;
    for (PicType t : _picTypes)
        out << int(t);
    return out;
}

QString KycController::uploadPageTitle() const
{
    switch (_selectIdIndex) {
    case 0:
        return lt(QStringLiteral("image_id_card"));
    case 1:
        return lt(QStringLiteral("image_passport"));
    case 2:
        return lt(QStringLiteral("image_driving_license"));
    default:
        return {};
    }
}

void KycController::setAddrIdIndex(int index)
{
    if (index == _addrIdIndex)
        return;
    _addrIdIndex = index;
    Q_EMIT formChanged();
}

#define KYC_SETTER(Name, field)                                                                                        \
    void KycController::Name(const QString& v)                                                                         \
    {                                                                                                                  \
        if (field == v)                                                                                                \
            return;                                                                                                    \
        field = v;                                                                                                     \
        Q_EMIT formChanged();                                                                                          \
    }
KYC_SETTER(setIdNum, _idNum)
KYC_SETTER(setName, _name)
KYC_SETTER(setBirth, _birth)
KYC_SETTER(setCity, _city)
KYC_SETTER(setAddress, _address)
KYC_SETTER(setPostalCode, _postalCode)
KYC_SETTER(setAddrIdPic, _addrIdPic)
#undef KYC_SETTER

void KycController::setFromAdvanced(bool on)
{
    _fromAdvanced = on;
    Q_EMIT formChanged();
}

void KycController::setEntry(const QString& fromVisa, const QString& fromOTC)
{
    _fromVisa = fromVisa;
    _fromOTC = fromOTC;
}

KycController::Slot& KycController::slot(PicType type)
{
    return type == PicType::frontPic ? _front : type == PicType::backPic ? _back : _hand;
}

const KycController::Slot& KycController::slot(PicType type) const
{
    return type == PicType::frontPic ? _front : type == PicType::backPic ? _back : _hand;
}

void KycController::setSlot(PicType type, Slot value)
{
    slot(type) = std::move(value);
    Q_EMIT photosChanged();
}

void KycController::setPhoto(int picType, const QString& url, const QString& localPath)
{
    if (picType < 0 || picType > 2)
        return;
    Slot& s = slot(PicType(picType));
    s.url = url;
    s.localPath = localPath;
    Q_EMIT photosChanged();
}

bool KycController::isEnableSubmit(bool checkHandPic)
{
    const bool ok = KycControllerExt::submitEnabled(_selectIdIndex, _front.url, _back.url, _hand.url, checkHandPic);
    _enableSubmit = ok;
    Q_EMIT photosChanged();
    return ok;
}

void KycController::deletePic(int picType)
{
    if (picType < 0 || picType > 2)
        return;
    Slot& s = slot(PicType(picType));
    s.url.clear();
    s.localPath.clear();
    if (PicType(picType) == PicType::handPic)
        s.progress = 0;
    isEnableSubmit(true);
}

// ---- photos ------------------------------------------------------------------------------------

void KycController::pickPhoto(int picType, bool camera)
{
    if (picType < 0 || picType > 2)
        return;
    AppErrorZone::run(pickAndUpload(PicType(picType), camera));
}

namespace {
// The camera behind its permission; the album without one. Nothing when refused or cancelled.
QCoro::Task<std::optional<QString>> pickFrom(QObject* context, bool camera, bool* refused)
{
    if (camera) {
        bool granted = false;
        const std::function<void()> onGranted = [&granted] { granted = true; };
        co_await AppPermission::camera.check(context, AppPermission::camera.permission(), onGranted);
        if (!granted) {
            *refused = true;
            co_return std::nullopt;
        }
    }
    co_return co_await MediaPicker::pickImage(camera ? ImageSource::camera : ImageSource::gallery);
}
} // namespace

QCoro::Task<> KycController::pickAndUpload(PicType type, bool camera)
{
    QPointer<KycController> self(this);
    const bool hand = type == PicType::handPic;
    bool refused = false;
    std::optional<QString> path;
    try {
        path = co_await pickFrom(this, camera, &refused);
    } catch (const std::exception&) {
        path.reset();
    }
    if (!self || refused)
        co_return;
    if (!path || path->isEmpty()) {
        isEnableSubmit(hand);
        co_return;
    }
    if (!kyc_flow::photoSizeAllowed(kyc_flow::fileSize(*path))) {
        kyc_flow::showError(lt(QStringLiteral("kyc_image_too_large_error")));
        co_return;
    }
    slot(type).localPath = *path;
    Q_EMIT photosChanged();
    QString url;
    const SendProgress onProgress = [self, type](qint64 sent, qint64 total) {
        if (self && total > 0) {
            self->slot(type).progress = double(sent) / double(total);
            Q_EMIT self->photosChanged();
        }
    };
    try {
        url = co_await uploadPhoto(*path, onProgress);
    } catch (const std::exception&) {
        url.clear();
    }
    if (!self)
        co_return;
    if (!url.isEmpty()) {
        slot(type).url = url;
        slot(type).progress = 1;
        isEnableSubmit(hand);
        co_return;
    }
    kyc_flow::showError(lt(QStringLiteral("image_upload_failed")));
    slot(type).localPath.clear();
    slot(type).progress = 0;
    if (hand)
        slot(type).url.clear();
    isEnableSubmit(hand);
}

void KycController::pickAddressPhoto(bool camera)
{
    AppErrorZone::run(pickAndUploadAddress(camera));
}

QCoro::Task<> KycController::pickAndUploadAddress(bool camera)
{
    QPointer<KycController> self(this);
    bool refused = false;
    std::optional<QString> path;
    try {
        path = co_await pickFrom(this, camera, &refused);
    } catch (const std::exception&) {
        co_return;
    }
    if (!self || !path || path->isEmpty())
        co_return;
    if (!kyc_flow::photoSizeAllowed(kyc_flow::fileSize(*path))) {
        kyc_flow::showError(lt(QStringLiteral("kyc_image_too_large_error")));
        co_return;
    }
    try {
        const QString url = co_await uploadPhoto(*path, {});
        if (self)
            setAddrIdPic(url);
    } catch (const std::exception&) {
        // The earlier photo stays.
    }
}

QCoro::Task<QString> KycController::uploadPhoto(QString path, SendProgress onProgress)
{
    co_return co_await baseUploadImage(path, 0, std::move(onProgress));
}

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
    Q_EMIT formChanged();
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
    if (!_frontImgBase64.isEmpty())
        return _frontImgBase64;
    const auto b = kyc_flow::fileBase64(_front.localPath);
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
    m.countryId = countryIdText(_countryInfo);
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
    o.data = QJsonValue(basicRequest().toJson());
    o.isShowLoading = true;
    o.isUpload = true;
    o.isReThrowError = true;
    std::optional<QJsonObject> result;
    try {
        result = co_await ApiClient::instance().post(KycRepository::basicPath, std::move(o));
    } catch (const ApiException& e) {
        if (!self)
            co_return std::nullopt;
        QString text = e.message;
        if (text.isEmpty())
            text = e.msg.value_or(QString());
        if (text.isEmpty())
            text = lt(QStringLiteral("network_request_failed"));
        kyc_flow::showError(text);
        _basicError = std::current_exception();
    } catch (const std::exception&) {
        if (!self)
            co_return std::nullopt;
        kyc_flow::showError(lt(QStringLiteral("network_request_failed")));
        _basicError = std::current_exception();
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
    c.countryId = rc && rc->countryId ? QString::number(*rc->countryId) : countryIdText(_countryInfo);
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
    if (_advancedInFlight)
        co_return std::nullopt;
    _advancedInFlight = true;
    QPointer<KycController> self(this);
    const AdvancedContext c = advancedContext();
    std::optional<QJsonObject> result;
    try {
        if (c.basicDone) {
            KycAdvanceAuthRequestModel m = advanceAuthModel(c);
            m.videoUrl = _addrIdPic; // the address proof travels in this key
            if (!_livenessId.isEmpty())
                m.livenessId = _livenessId;
            if (!_hand.url.isEmpty())
                m.idImageUrl = _hand.url;
            result = co_await KycRepository::advanceAuth(m);
        } else {
            KycAdvanceRealAuthRequestModel m = realAuthModel(c.countryId, c.countryCode, c.countryName);
            m.videoUrl = _addrIdPic;
            if (!_livenessId.isEmpty())
                m.livenessId = _livenessId;
            result = co_await KycRepository::advanceRealAuth(m);
        }
    } catch (...) {
        if (self)
            _advancedInFlight = false;
        throw;
    }
    if (self)
        _advancedInFlight = false;
    co_return result;
}

QCoro::Task<std::optional<QJsonObject>> KycController::advancedVerifyAfterLiveness(QString livenessId, std::optional<QString> videoUrl)
{
    if (_afterLivenessInFlight)
        co_return std::nullopt;
    _afterLivenessInFlight = true;
    QPointer<KycController> self(this);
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
        QString text = e.message.isEmpty() ? e.msg.value_or(QString()) : e.message;
        kyc_flow::showError(text.isEmpty() ? QStringLiteral("Advanced verify API call failed") : text);
        result.reset();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC advanced verify failed: %1").arg(QString::fromUtf8(e.what())));
        kyc_flow::showError(QStringLiteral("Advanced verify API call failed"));
        result.reset();
    }
    if (self)
        _afterLivenessInFlight = false;
    co_return result;
}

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
    const QString selected = QString::fromUtf8(QJsonDocument(_countryInfo.toJson()).toJson(QJsonDocument::Compact));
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
            std::optional<KycLivenessTokenResp> token;
            try {
                token = co_await KycRepository::kycLivenessTokenApi(countryIdText(_countryInfo));
            } catch (const std::exception&) {
                token.reset();
            }
            if (!self)
                co_return;
            if (token)
                _livenessToken = token->livenessToken.value_or(QString());
            if (!token || token->isSupportLivenessKyc != 1) {
                const auto response = co_await basicVerify();
                if (self && response)
                    Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, submittedParameters(response), false);
                co_return;
            }
            Navigation::open(QStringLiteral("/kyc/kycFaceVerificationPage"), {}, faceVerificationParameters(), false);
        } else if (provider == KycProviderEnum::TONGDUN) {
            co_await startLivenessDetectionForAdvanced();
        } else {
            kyc_flow::showError(QStringLiteral("暂不支持该KYC提供商类型"));
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("KYC flow failed: %1").arg(QString::fromUtf8(e.what())));
        kyc_flow::showError(QStringLiteral("KYC认证流程异常，请稍后重试"));
    }
}

QCoro::Task<> KycController::startLivenessDetectionForAdvanced()
{
    QPointer<KycController> self(this);
    bool granted = false;
    const std::function<void()> onGranted = [&granted] { granted = true; };
    co_await AppPermission::camera.check(this, AppPermission::camera.permission(), onGranted);
    if (!self || !granted)
        co_return;
    Loading::show();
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
    LivenessCallback cb;
    cb.onSuccess = [self](const QVariantMap& result) {
        if (!self)
            return;
        const QString id = result.value(QStringLiteral("liveness_id")).toString();
        if (id.isEmpty()) {
            kyc_flow::showError(lt(QStringLiteral("kyc_face_verification_failed_title")));
            return;
        }
        AppErrorZone::run([](QPointer<KycController> c, QString livenessId) -> QCoro::Task<> {
            const auto response = co_await c->advancedVerifyAfterLiveness(livenessId);
            if (!c)
                co_return;
            if (!response) {
                kyc_flow::showError(lt(QStringLiteral("kyc_face_verification_failed_title")));
                co_return;
            }
            Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, c->submittedParameters(response), false);
        }(self, id));
    };
    cb.onFailure = [](const QVariantMap& result) {
        kyc_flow::showError(livenessErrorMessage(result.value(QStringLiteral("code")).toInt()));
    };
    trust_device_liveness::showLiveness(_livenessToken, cb);
}

// ---- page actions ------------------------------------------------------------------------------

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
    Q_EMIT photosChanged();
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
    if (!self)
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
    Q_EMIT formChanged();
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
