#pragma once
// Binding a mobile number, or replacing the bound one: the new number with its country and its
// code, then the codes of the security items the back end asks for. A replacement ends the
// sign-in and leaves the user on the sign-in screen.
#include "common/network/submit_guard.h"
#include "features/account/controller/security_bind_form_controller.h"
#include "features/account/models/country_info.h"

#include <optional>

class SecurityMobileBindController : public SecurityBindFormController
{
    Q_OBJECT
    Q_PROPERTY(int newMobileCountdownSeconds READ newMobileCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool newMobileCounting READ newMobileCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString newMobileLabel READ newMobileLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileFaBizType READ mobileFaBizType NOTIFY modeChanged)
    Q_PROPERTY(QVariantMap selectCountry READ selectCountryVariant NOTIFY countryChanged)

public:
    explicit SecurityMobileBindController(QObject* parent = nullptr);
    void onInit() override;

    int newMobileCountdownSeconds() const { return newCountdownSeconds(); }
    bool newMobileCounting() const { return newCounting(); }
    QString mobileFaBizType() const { return mode(); }
    const std::optional<CountryInfo>& selectCountry() const { return _selectCountry; }
    QVariantMap selectCountryVariant() const { return _selectCountry ? _selectCountry->toVariant() : QVariantMap(); }
    QString newMobileLabel() const { return newTapLabel(); }

    QCoro::Task<> _getCountryInfo();
    /// Notifies even when unchanged; none clears the country.
    void setSelectCountry(const std::optional<CountryInfo>& country);
    Q_INVOKABLE void setArguments(const QVariantMap& arguments) override;
    QCoro::Task<bool> handleBindMobile(QString mobile, QString mobileCode, QString emailCode, QString googleCode,
                                       QString oldMobileCode, QString faCheckId);
    QCoro::Task<bool> handleUpdateBindMobile(QString mobile, QString mobileCode, QString emailCode, QString googleCode,
                                             QString oldMobileCode, QString faCheckId);

    // Page actions.
    /// The new number's field message ("" when valid).
    Q_INVOKABLE QString mobileError(const QString& mobile) const;
    Q_INVOKABLE void _handleSelectCountry();
    /// isMobile: the current number; isNew: the new number (newMobile is its text); else the e-mail.
    Q_INVOKABLE void _handleSendCode(bool isMobile, bool isNew, const QString& newMobile);
    Q_INVOKABLE void _handleSubmit(const QString& newMobile, const QString& newMobileCode, const QString& emailCode,
                                   const QString& googleCode, const QString& oldMobileCode);
    QCoro::Task<bool> submitMobile(QString newMobile, QString newMobileCode, QString emailCode, QString googleCode,
                                   QString oldMobileCode);

Q_SIGNALS:
    void countryChanged();

protected:
    QString newAddressError(const QString& address) const override { return mobileError(address); }
    bool newAddressIsMobile() const override { return true; }
    // The chosen country's dialling code goes with every code of this screen.
    std::optional<QString> codeCountryCode() const override
    {
        return _selectCountry ? _selectCountry->code : std::nullopt;
    }

private:
    QCoro::Task<bool> bindOrUpdate(bool update, QString mobile, QString mobileCode, QString emailCode,
                                   QString googleCode, QString oldMobileCode, QString faCheckId);
    std::optional<CountryInfo> _selectCountry;
    std::optional<RegisterCountryResp> _registerCountryResp;
    SubmitGuard _submit;
};
