#pragma once
// What every two-factor code screen shows: the code items it asks for, the addresses they go to and
// a 60-second resend countdown per channel. Sign-in and the signed-in user's sensitive actions build
// their flows on it.
#include "common/base/base_controller.h"
#include "features/account/models/fa_models.h"
#include "platform/core/clock.h"

#include <optional>

class CodeVerificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int mobileCountdownSeconds READ mobileCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool mobileResentEnabled READ mobileResentEnabled NOTIFY countdownChanged)
    Q_PROPERTY(bool mobileCounting READ mobileCounting NOTIFY countdownChanged)
    Q_PROPERTY(int emailCountdownSeconds READ emailCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool emailResentEnabled READ emailResentEnabled NOTIFY countdownChanged)
    Q_PROPERTY(bool emailCounting READ emailCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString emailSendLabel READ emailSendLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileSendLabel READ mobileSendLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString email READ email NOTIFY itemsChanged)
    Q_PROPERTY(QString mobile READ mobile NOTIFY itemsChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindEmail READ isBindEmail NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindMobile READ isBindMobile NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindGoogle READ isBindGoogle NOTIFY itemsChanged)

public:
    using BaseController::BaseController;

    int mobileCountdownSeconds() const { return _mobileCountdownSeconds; }
    bool mobileResentEnabled() const { return _mobileResentEnabled; }
    bool mobileCounting() const { return _mobileCounting; }
    int emailCountdownSeconds() const { return _emailCountdownSeconds; }
    bool emailResentEnabled() const { return _emailResentEnabled; }
    bool emailCounting() const { return _emailCounting; }
    /// "Resend", the seconds left with "s", or the idle label.
    QString emailSendLabel() const;
    QString mobileSendLabel() const;

    QString email() const { return _email; }
    QString mobile() const { return _mobile; }
    QString countryCode() const { return _countryCode; }
    bool isBindEmail() const { return _emailItem.has_value(); }
    bool isBindMobile() const { return _mobileItem.has_value(); }
    bool isBindGoogle() const { return _googleItem.has_value(); }

    void startMobileTimer();
    void startEmailTimer();
    void cancelMobileTimer() { _mobileTimer.cancel(); }
    void cancelEmailTimer() { _emailTimer.cancel(); }
    /// Stops both countdowns and puts them back to their idle state.
    void stopCountdowns();

    /// The message under a code input: its hint when empty, the 6-digit message when not 6 long.
    Q_INVOKABLE QString codeError(const QString& code, const QString& hintKey) const;

protected:
    /// The send link's text before any code was sent; a screen may name its own.
    const char* _idleSendKey = "send";

Q_SIGNALS:
    void countdownChanged();
    void itemsChanged();
    /// The page puts this text into the authenticator field.
    void googleCodeRequested(const QString& text);

protected:
    Timer _mobileTimer;
    Timer _emailTimer;
    int _mobileCountdownSeconds = 60;
    bool _mobileResentEnabled = false;
    bool _mobileCounting = false;
    int _emailCountdownSeconds = 60;
    bool _emailResentEnabled = false;
    bool _emailCounting = false;
    QString _email;
    QString _mobile;
    QString _countryCode;
    std::optional<FaItems> _emailItem;
    std::optional<FaItems> _mobileItem;
    std::optional<FaItems> _googleItem;
};
