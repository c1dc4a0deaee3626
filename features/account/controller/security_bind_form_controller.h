#pragma once
// What the e-mail and the mobile binding forms share: the countdown of the new address's code,
// the bind/replace mode, the card flow that opened the form, sending codes behind the captcha and
// the message or result page once the address is bound.
#include "features/account/controller/security_verification_controller.h"

#include <functional>
#include <optional>

class SecurityBindFormController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(QString emailTapLabel READ emailTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileTapLabel READ mobileTapLabel NOTIFY countdownChanged)

public:
    void onClose() override;

    QString fromVisa() const { return _fromVisa; }
    bool isSuccess() const { return _isSuccess; }
    QString emailTapLabel() const;
    QString mobileTapLabel() const;

    void resetCountdown() override;
    /// isMobile: the current number; isNew: the new address; else the current e-mail.
    QCoro::Task<bool> handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew, QString passToken,
                                            QString receiveAddress);

    Q_INVOKABLE void fetchRiskRules();

Q_SIGNALS:
    void modeChanged();

protected:
    explicit SecurityBindFormController(QObject* parent);

    /// The new address's field message ("" when valid).
    virtual QString newAddressError(const QString& address) const = 0;
    /// Whether the new address is a mobile number, so its code goes by SMS.
    virtual bool newAddressIsMobile() const = 0;
    /// The dialling code sent with every code of the form, if any.
    virtual std::optional<QString> codeCountryCode() const { return std::nullopt; }

    /// Reads the bind/replace mode (under modeKey) and the card-flow marker, then loads the items to verify.
    void applyMode(const QVariantMap& arguments, const QString& modeKey, FaBizType bind, FaBizType update);
    QString mode() const { return _mode; }
    void startNewTimer();
    QString newTapLabel() const;
    int newCountdownSeconds() const { return _newCountdownSeconds; }
    bool newCounting() const { return _newCounting; }

    /// Sends a code after the captcha; bindType is used for the new address and in bind mode.
    void sendCode(bool isMobile, bool isNew, const QString& newAddress, MsgType bindType, MsgType updateType);
    /// True to replace, false to bind; none when a shown field is wrong or the mode is unknown.
    std::optional<bool> submitMode(const QString& newAddress, const QString& newCode, const QString& emailCode,
                                   const QString& mobileCode, const QString& googleCode) const;
    /// Once the address is bound: a replacement signs the user out, a first bind reloads the user.
    static QCoro::Task<> afterBound(bool update);
    /// After a bind or replacement went through; self is used only while alive holds.
    static void announceResult(SecurityBindFormController* self, const std::shared_ptr<bool>& alive, bool update,
                               const QString& changedTip, int resultPage, const std::function<void()>& onBound = {});

private:
    Timer _newTimer;
    int _newCountdownSeconds = 60;
    bool _newResentEnabled = false;
    bool _newCounting = false;
    QString _mode = QStringLiteral("BIND");
    QString _fromVisa;
    bool _isSuccess = false;
};
