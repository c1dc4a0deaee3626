#pragma once
// Binding a mobile number, or replacing the bound one: the new number with its country and its
// code, then the codes of the security items the back end asks for. A replacement ends the
// sign-in and leaves the user on the sign-in screen.
#include "features/account/controller/security_verification_controller.h"
#include "features/account/models/country_info.h"

#include <optional>

class SecurityMobileBindController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(int newMobileCountdownSeconds READ newMobileCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool newMobileCounting READ newMobileCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString newMobileLabel READ newMobileLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString emailTapLabel READ emailTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileTapLabel READ mobileTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileFaBizType READ mobileFaBizType NOTIFY modeChanged)
    Q_PROPERTY(QVariantMap selectCountry READ selectCountryVariant NOTIFY countryChanged)

public:
    explicit SecurityMobileBindController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    int newMobileCountdownSeconds() const { return _newMobileCountdownSeconds; }
    bool newMobileResentEnabled() const { return _newMobileResentEnabled; }
    bool newMobileCounting() const { return _newMobileCounting; }
    QString mobileFaBizType() const { return _mobileFaBizType; }
    QString fromVisa() const { return _fromVisa; }
    bool isSuccess() const { return _isSuccess; }
    const std::optional<CountryInfo>& selectCountry() const { return _selectCountry; }
    const std::optional<RegisterCountryResp>& registerCountryResp() const { return _registerCountryResp; }
    QVariantMap selectCountryVariant() const { return _selectCountry ? _selectCountry->toVariant() : QVariantMap(); }
    QString newMobileLabel() const;
    QString emailTapLabel() const;
    QString mobileTapLabel() const;

    QCoro::Task<> _getCountryInfo();
    /// Notifies even when unchanged; none clears the country.
    void setSelectCountry(const std::optional<CountryInfo>& country);
    Q_INVOKABLE void setArguments(const QVariantMap& arguments) override;
    void resetCountdown() override;
    void startNewMobileTimer();
    QCoro::Task<bool> handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew, QString passToken,
                                            QString receiveAddress);
    QCoro::Task<bool> handleBindMobile(QString mobile, QString mobileCode, QString emailCode, QString googleCode,
                                       QString oldMobileCode, QString faCheckId);
    QCoro::Task<bool> handleUpdateBindMobile(QString mobile, QString mobileCode, QString emailCode, QString googleCode,
                                             QString oldMobileCode, QString faCheckId);

    // Page actions.
    /// The new number's field message ("" when valid).
    Q_INVOKABLE QString mobileError(const QString& mobile) const;
    Q_INVOKABLE void fetchRiskRules();
    Q_INVOKABLE void _handleSelectCountry();
    /// isMobile: the current number; isNew: the new number (newMobile is its text); else the e-mail.
    Q_INVOKABLE void _handleSendCode(bool isMobile, bool isNew, const QString& newMobile);
    Q_INVOKABLE void _handleSubmit(const QString& newMobile, const QString& newMobileCode, const QString& emailCode,
                                   const QString& googleCode, const QString& oldMobileCode);
    QCoro::Task<bool> submitMobile(QString newMobile, QString newMobileCode, QString emailCode, QString googleCode,
                                   QString oldMobileCode);

Q_SIGNALS:
    void modeChanged();
    void countryChanged();

private:
    QCoro::Task<bool> bindOrUpdate(bool update, QString mobile, QString mobileCode, QString emailCode,
                                   QString googleCode, QString oldMobileCode, QString faCheckId);
    Timer _newMobileTimer;
    int _newMobileCountdownSeconds = 60;
    bool _newMobileResentEnabled = false;
    bool _newMobileCounting = false;
    std::optional<CountryInfo> _selectCountry;
    std::optional<RegisterCountryResp> _registerCountryResp;
    QString _mobileFaBizType = QStringLiteral("BIND");
    QString _fromVisa;
    bool _isSuccess = false;
};
