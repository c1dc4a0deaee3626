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
    Q_PROPERTY(bool failureShown READ failureShown NOTIFY busyChanged)

public:
    explicit KycFaceVerificationController(QObject* parent = nullptr);

    Q_INVOKABLE void start(const QVariantMap& parameters);

    /// The kit's document region type for the country's short name.
    static qint64 regionTypeFor(const QString& shortName);
    EkycConfig kitConfig() const;
    KycBasicVerifyRequestModel basicRequest() const;

    /// Runs the captcha (not in sign-in mode): a pass token calls onSuccess, anything else onError
    /// with a message. Returns once the captcha has started.
    QCoro::Task<> verifyCaptcha(std::function<void(const QString&)> onError, std::function<void()> onSuccess);

    /// Captcha, kit, submission, submitted page (the "Start Confirmation" button).
    Q_INVOKABLE void _startVerification();
    QCoro::Task<> startVerificationTask();
    /// The kit after a passed captcha; without a liveness token the submission goes at once.
    QCoro::Task<> _testEkyc();
    QCoro::Task<std::optional<QJsonObject>> basicVerify();
    /// Submits and opens the submitted page.
    QCoro::Task<> _showMessage();
    /// "KYC Verification Failed" with one Confirm; failureShown while it is up.
    QCoro::Task<> _showErrorMessage();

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
        _livenessToken;
    int _selectIdIndex = 0;
    qint64 _cardType = 1;
    qint64 _countryId = 0;
    CountryInfo _country;
    CaptchaController* _captchaController = nullptr;
    bool _busy = false;
    bool _failureShown = false;
    bool _basicInFlight = false;
    std::optional<QJsonObject> _basicResult;
    std::exception_ptr _basicError;
};
