#pragma once
// The identity-verification flow's shared state: country and document kind, personal data, the
// three photo slots, the address proof and the liveness id, with the submissions and the routing
// between them. The country and ID-type page registers it; the later pages find it by type.
// The state lives in kyc_controller.cpp, the requests in kyc_controller_requests.cpp and the
// routing in kyc_controller_navigation.cpp; picking and uploading a photo is KycPhotoUploader's.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/service/attribution_services.h"
#include "features/account/models/country_info.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/account/models/kyc_liveness_token_resp.h"
#include "features/kyc/controller/kyc_controller_ext.h"
#include "features/kyc/controller/kyc_photo_uploader.h"
#include "features/kyc/models/kyc_request_models.h"
#include "platform/router/router.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace PicTypeEx {
/// A photo slot's caption (message text) for the chosen document kind (0 ID card, 1 passport,
/// 2 driver's licence); "" where the slot has none.
QString subTitle(PicType type, int idIndex);
} // namespace PicTypeEx

class KycController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap country READ countryVariant NOTIFY countryChanged)
    Q_PROPERTY(bool hasCountry READ hasCountry NOTIFY hasCountryChanged)
    Q_PROPERTY(QVariantList countries READ countries NOTIFY countriesChanged)
    Q_PROPERTY(int selectIdIndex READ selectIdIndex WRITE setSelectIdIndex NOTIFY selectIdIndexChanged)
    Q_PROPERTY(QVariantList picTypes READ picTypesVariant NOTIFY picTypesChanged)
    Q_PROPERTY(QString uploadPageTitle READ uploadPageTitle NOTIFY uploadPageTitleChanged)
    Q_PROPERTY(QStringList idList READ idList CONSTANT)
    Q_PROPERTY(QStringList addressIdList READ addressIdList CONSTANT)
    Q_PROPERTY(int addrIdIndex READ addrIdIndex WRITE setAddrIdIndex NOTIFY addrIdIndexChanged)
    Q_PROPERTY(QString idNum READ idNum WRITE setIdNum NOTIFY idNumChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString birth READ birth WRITE setBirth NOTIFY birthChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY postalCodeChanged)
    Q_PROPERTY(QString addrIdPic READ addrIdPic NOTIFY addrIdPicChanged)
    Q_PROPERTY(QString frontImg READ frontImg NOTIFY frontImgChanged)
    Q_PROPERTY(QString backImg READ backImg NOTIFY backImgChanged)
    Q_PROPERTY(QString handPic READ handPic NOTIFY handPicChanged)
    Q_PROPERTY(QString localFrontPath READ localFrontPath NOTIFY localFrontPathChanged)
    Q_PROPERTY(QString localBackPath READ localBackPath NOTIFY localBackPathChanged)
    Q_PROPERTY(QString localHandPath READ localHandPath NOTIFY localHandPathChanged)
    Q_PROPERTY(double frontProgress READ frontProgress NOTIFY frontProgressChanged)
    Q_PROPERTY(double backProgress READ backProgress NOTIFY backProgressChanged)
    Q_PROPERTY(double handProgress READ handProgress NOTIFY handProgressChanged)
    Q_PROPERTY(bool enableSubmit READ enableSubmit NOTIFY enableSubmitChanged)
    Q_PROPERTY(bool fromAdvanced READ fromAdvanced NOTIFY fromAdvancedChanged)

public:
    struct Slot
    {
        QString url;
        QString localPath;
        double progress = 0;
    };

    explicit KycController(QObject* parent = nullptr);

    /// Reads the route's "kyc.backTo", "fromAdvanced" and "livenessId", then preselects the country.
    Q_INVOKABLE void start(const QVariantMap& parameters);
    void onInit() override;

    // ---- state ---------------------------------------------------------------------------------
    const CountryInfo& countryInfo() const { return _countryInfo; }
    void setCountryInfo(const CountryInfo& country);
    Q_INVOKABLE void setCountry(const QVariantMap& countryJson);
    /// The country list again when it is still empty (its first request failed).
    Q_INVOKABLE void reloadCountries();
    /// The shared country sheet without dialling codes, the present country marked; a tapped
    /// country replaces it, a sheet closed without one changes nothing.
    Q_INVOKABLE void pickCountry();
    QVariantMap countryVariant() const;
    bool hasCountry() const { return _countryInfo.countryId.has_value(); }
    /// The country list of the dialog, as the server ordered it.
    QVariantList countries() const { return _countries; }

    int selectIdIndex() const { return _selectIdIndex; }
    /// Also sets the photo slots the kind needs (0: front, back, hand; 1, 2: front, hand).
    void setSelectIdIndex(int index);
    /// The ID-type row tap: another kind also forgets the three photo URLs.
    Q_INVOKABLE void chooseIdType(int index);
    const QList<PicType>& picTypes() const { return _picTypes; }
    QVariantList picTypesVariant() const;
    /// The upload page's title (message text), "" for an unknown index.
    QString uploadPageTitle() const;
    /// A slot's caption for the current document kind (PicTypeEx::subTitle).
    Q_INVOKABLE QString slotSubTitle(int picType) const { return PicTypeEx::subTitle(PicType(picType), _selectIdIndex); }
    QStringList idList() const { return _idList; }
    QStringList addressIdList() const { return _addressIdList; }
    int addrIdIndex() const { return _addrIdIndex; }
    void setAddrIdIndex(int index);

    QString idNum() const { return _idNum; }
    void setIdNum(const QString& v);
    QString name() const { return _name; }
    void setName(const QString& v);
    QString birth() const { return _birth; }
    void setBirth(const QString& v);
    QString city() const { return _city; }
    void setCity(const QString& v);
    QString address() const { return _address; }
    void setAddress(const QString& v);
    QString postalCode() const { return _postalCode; }
    void setPostalCode(const QString& v);
    QString addrIdPic() const { return _addrIdPic; }
    void setAddrIdPic(const QString& v);

    Slot& slot(PicType type);
    const Slot& slot(PicType type) const;
    QString frontImg() const { return _front.url; }
    QString backImg() const { return _back.url; }
    QString handPic() const { return _hand.url; }
    QString localFrontPath() const { return _front.localPath; }
    QString localBackPath() const { return _back.localPath; }
    QString localHandPath() const { return _hand.localPath; }
    double frontProgress() const { return _front.progress; }
    double backProgress() const { return _back.progress; }
    double handProgress() const { return _hand.progress; }
    void setSlot(PicType type, Slot value);
    QString frontImgBase64() const { return _frontImgBase64; }
    void setFrontImgBase64(const QString& v) { _frontImgBase64 = v; }

    bool enableSubmit() const { return _enableSubmit; }
    bool fromAdvanced() const { return _fromAdvanced; }
    void setFromAdvanced(bool on);
    QString kycBackTo() const { return _kycBackTo; }
    void setKycBackTo(const QString& v) { _kycBackTo = v; }
    QString fromVisa() const { return _fromVisa; }
    QString fromOTC() const { return _fromOTC; }
    Q_INVOKABLE void setEntry(const QString& fromVisa, const QString& fromOTC);
    QString livenessId() const { return _livenessId; }
    void setLivenessId(const QString& v) { _livenessId = v; }
    QString livenessToken() const { return _livenessToken; }

    // ---- rules ---------------------------------------------------------------------------------
    Q_INVOKABLE bool isEnableSubmit(bool checkHandPic = true);
    Q_INVOKABLE void deletePic(int picType);

    // ---- photos --------------------------------------------------------------------------------
    /// Picks one image from the camera (after its permission) or the album and uploads it into
    /// the slot: the size check, progress, and the failure rules of the photo pages.
    Q_INVOKABLE void pickPhoto(int picType, bool camera);
    QCoro::Task<> pickAndUpload(PicType type, bool camera);
    /// The same for the address proof (no progress; an empty answer clears it).
    Q_INVOKABLE void pickAddressPhoto(bool camera);
    QCoro::Task<> pickAndUploadAddress(bool camera);

    // ---- requests ------------------------------------------------------------------------------
    QCoro::Task<bool> callOcrCardAndFillData();
    /// Applies an OCR answer field by field, never clearing a field.
    void applyOcr(const KycOcrCardData& data);
    /// yyyy-MM-dd for an ISO date or eight digits yyyyMMdd; the text unchanged otherwise.
    static QString normaliseOcrBirthday(const QString& text) { return KycControllerExt::normaliseOcrBirthday(text); }
    QCoro::Task<std::optional<QJsonObject>> basicVerify();
    QCoro::Task<std::optional<QJsonObject>> advancedVerify();
    QCoro::Task<std::optional<QJsonObject>> advancedVerifyAfterLiveness(QString livenessId, std::optional<QString> videoUrl = std::nullopt);
    /// The confirm of the basic information page: basic submission, face verification or liveness.
    QCoro::Task<> handleKycVerification();

    /// The basic submission body as it would go now.
    KycBasicVerifyRequestModel basicRequest() const;
    /// Parameters of the face-verification route.
    RouteParameters faceVerificationParameters() const;
    RouteParameters submittedParameters(const std::optional<QJsonObject>& response) const;
    static QString livenessErrorMessage(int code) { return KycControllerExt::_getLivenessErrorMessage(code); }

    // ---- page actions (fire and forget) --------------------------------------------------------
    Q_INVOKABLE void nextFromCountryPage(const QString& fromAdvanced);
    Q_INVOKABLE void startUpload(const QString& fromAdvanced);
    Q_INVOKABLE void confirmDocumentPhotos(const QString& fromAdvanced);
    Q_INVOKABLE void nextFromHandPage(const QString& fromAdvanced);
    Q_INVOKABLE void confirmBasicInfo();
    Q_INVOKABLE void nextFromAddressInfo();
    Q_INVOKABLE void submitAdvanced();
    /// Sets the recognised values a page was given (each only when not empty).
    Q_INVOKABLE void applyOcrParameters(const QVariantMap& parameters);
    /// Copies the photo parameters a page was given into the slots.
    Q_INVOKABLE void applyPhotoParameters(const QVariantMap& parameters);
    /// The picker's latest date (18 years back) and earliest (1900-01-01), as yyyy-MM-dd.
    Q_INVOKABLE QString latestBirthDate() const;
    /// Opens the shared date picker (1900-01-01 to latestBirthDate, at `birth` when it is a date);
    /// a confirmed date becomes `birth` as yyyy-MM-dd.
    Q_INVOKABLE void pickBirth();

    QCoro::Task<> nextFromHandPageTask(QString fromAdvanced);
    QCoro::Task<> confirmBasicInfoTask();
    QCoro::Task<> submitAdvancedTask();

Q_SIGNALS:
    void countryChanged();
    void hasCountryChanged();
    void countriesChanged();
    void selectIdIndexChanged();
    void picTypesChanged();
    void uploadPageTitleChanged();
    void formChanged();
    void addrIdIndexChanged();
    void idNumChanged();
    void nameChanged();
    void birthChanged();
    void cityChanged();
    void addressChanged();
    void postalCodeChanged();
    void addrIdPicChanged();
    void fromAdvancedChanged();
    void photosChanged();
    void frontImgChanged();
    void backImgChanged();
    void handPicChanged();
    void localFrontPathChanged();
    void localBackPathChanged();
    void localHandPathChanged();
    void frontProgressChanged();
    void backProgressChanged();
    void handProgressChanged();
    void enableSubmitChanged();
    void basicVerifyFinished();

private:
    QCoro::Task<> preselectCountry();
    /// The chosen country's id as text; "" without one.
    QString countryIdText() const;
    /// Uploads through this controller's image upload while it lives.
    KycPhotoUploader::Upload uploader();
    /// The liveness token of a country; kept in livenessToken. None when the request gives none.
    QCoro::Task<std::optional<KycLivenessTokenResp>> _getLivenessToken(QString dbCountryId);
    /// The camera permission, then the vendor's liveness screen.
    QCoro::Task<> _startLivenessDetectionForAdvanced();
    QCoro::Task<> _performLivenessDetection();
    /// The vendor screen's handlers: a liveness id goes on to the advanced submission.
    LivenessCallback livenessCallback();
    std::optional<QString> frontBase64() const;
    KycAddressFields addressFields() const;
    /// What an advanced submission reads of the user's record: whether the basic road is done, its ID
    /// picture, and the record's country (the picked one where the record has none).
    struct AdvancedContext
    {
        bool basicDone = false;
        std::optional<QString> frontImgUrl;
        QString countryId, countryCode, countryName;
    };
    AdvancedContext advancedContext() const;
    /// The body for a user whose basic verification is done: country and address.
    KycAdvanceAuthRequestModel advanceAuthModel(const AdvancedContext& c) const;
    /// The advanced body for a user without basic verification: identity, photos and address.
    KycAdvanceRealAuthRequestModel realAuthModel(const QString& countryId, const QString& countryCode,
                                                 const QString& countryName) const;

    CountryInfo _countryInfo;
    QVariantList _countries;
    int _selectIdIndex = 0;
    QList<PicType> _picTypes{PicType::frontPic, PicType::backPic, PicType::handPic};
    int _addrIdIndex = 0;
    QString _idNum, _name, _birth, _city, _address, _postalCode;
    Slot _front, _back, _hand;
    QString _frontImgBase64;
    QString _addrIdPic;
    QStringList _idList, _addressIdList;
    QString _kycBackTo, _fromVisa, _fromOTC;
    bool _fromAdvanced = false;
    QString _livenessId, _livenessToken;
    bool _enableSubmit = false;

    bool _basicInFlight = false;
    std::optional<QJsonObject> _basicResult;
    std::exception_ptr _basicError;
    SubmitGuard _advanced, _afterLiveness;
    bool _ocrInFlight = false;
    bool _started = false;

    /// Announces each shown value that moved on its own signal, then formChanged().
    void publishForm();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedForm
    {
        std::optional<int> addrIdIndex;
        std::optional<QString> idNum;
        std::optional<QString> name;
        std::optional<QString> birth;
        std::optional<QString> city;
        std::optional<QString> address;
        std::optional<QString> postalCode;
        std::optional<QString> addrIdPic;
        std::optional<bool> fromAdvanced;
    } _announcedForm;

    /// Announces each shown value that moved on its own signal, then photosChanged().
    void publishPhotos();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedPhotos
    {
        std::optional<QString> frontImg;
        std::optional<QString> backImg;
        std::optional<QString> handPic;
        std::optional<QString> localFrontPath;
        std::optional<QString> localBackPath;
        std::optional<QString> localHandPath;
        std::optional<double> frontProgress;
        std::optional<double> backProgress;
        std::optional<double> handProgress;
        std::optional<bool> enableSubmit;
    } _announcedPhotos;

    /// Announces each shown value that moved on its own signal, then countryChanged() (the country's own).
    void publishCountry();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedCountry
    {
        std::optional<bool> hasCountry;
        std::optional<QVariantList> countries;
    } _announcedCountry;
};
