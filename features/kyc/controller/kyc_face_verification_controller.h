#pragma once
// The face-verification page: the route's values, the captcha before the kit, the kit run through
// the eKYC service with this verification's liveness token, then the basic submission.
#include "common/base/base_controller.h"
#include "common/service/ekyc_service.h"
#include "features/account/models/country_info.h"
#include "features/kyc/models/kyc_request_models.h"

#include <QVariantMap>

class CaptchaController;

class KycFaceVerificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool failureShown READ failureShown WRITE setFailureShown NOTIFY busyChanged)

public:
    explicit KycFaceVerificationController(QObject* parent = nullptr);

    Q_INVOKABLE void start(const QVariantMap& parameters);

    /// The kit's document region type for the country's short name.
    static qint64 regionTypeFor(const QString& shortName);
    EkycConfig kitConfig() const;
    KycBasicVerifyRequestModel basicRequest() const;

    /// Captcha, kit, submission, submitted page (the "Start Confirmation" button).
    Q_INVOKABLE void startVerification();
    QCoro::Task<> startVerificationTask();
    QCoro::Task<> runKit();
    QCoro::Task<std::optional<QJsonObject>> basicVerify();
    QCoro::Task<> submitAndMoveOn();

    bool busy() const { return _busy; }
    bool failureShown() const { return _failureShown; }
    void setFailureShown(bool on);

    const CountryInfo& country() const { return _country; }
    QString livenessToken() const { return _livenessToken; }

Q_SIGNALS:
    void busyChanged();
    void basicVerifyFinished();

private:
    void setBusy(bool on);

    QString _kycBackTo, _fromVisa, _fromOTC, _realName, _cardId, _countryCode, _frontImg, _backImg, _cardImg, _birthday,
        _livenessToken, _localFrontPath;
    int _selectIdIndex = 0;
    qint64 _cardType = 1;
    qint64 _countryId = 0;
    CountryInfo _country;
    CaptchaController* _captcha = nullptr;
    bool _busy = false;
    bool _failureShown = false;
    bool _basicInFlight = false;
    std::optional<QJsonObject> _basicResult;
};
