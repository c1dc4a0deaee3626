#pragma once
// The two-factor sheet before a red packet is created: one code field per factor the server asks
// for (e-mail, SMS, authenticator), the send links with their countdowns, and Submit, which trades
// the codes for a result id that the sheet closes with.
#include "features/account/controller/security_verification_controller.h"

#include <QCoro/QCoroTask>
#include <optional>

class RedPacketSecurityVerificationController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(QString maskedEmail READ maskedEmail NOTIFY maskedEmailChanged)

public:
    explicit RedPacketSecurityVerificationController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    QString maskedEmail() const { return _maskedEmail; }
    std::optional<FaBizType> faBizType() const override { return FaBizType::redPacketCreate; }
    std::optional<MsgType> msgType() const override { return MsgType::REDPACKET_CREATE; }

    /// The result id, or nothing when the sheet stays open (a stop, a refusal or an error).
    QCoro::Task<std::optional<QString>> onSubmit(QString emailCode, QString mobileCode, QString googleCode);

    Q_INVOKABLE void sendEmailCode();
    Q_INVOKABLE void sendMobileCode();
    Q_INVOKABLE void submitCodes(const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    Q_INVOKABLE void forgot();

Q_SIGNALS:
    void maskedEmailChanged();

private:
    void _maskEmail();
    QString _maskedEmail;
    QMetaObject::Connection _emailWorker;
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

class RedPacketSecurityVerificationSheet
{
public:
    /// The result id; nothing when dismissed, or at once while another sheet is showing.
    static QCoro::Task<std::optional<QString>> show();
    static bool isShowing() { return _showing; }

private:
    static bool _showing;
};
