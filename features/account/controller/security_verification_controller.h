#pragma once
// The two-factor codes of one sensitive action by a signed-in user: the check items of its business
// type, a 60-second resend countdown per channel, the withdrawal locks that follow a change of an
// item, and code requests behind the captcha. Screens that perform an action derive from it and
// supply the action (handleSubmit); this class only collects and checks.
#include "common/network/submit_guard.h"
#include "common/utils/reload_guard.h"
#include "features/account/controller/code_verification_controller.h"
#include "features/account/security/user_fa_repository.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <memory>
#include <optional>

class CaptchaController;

class SecurityVerificationController : public CodeVerificationController
{
    Q_OBJECT
    Q_PROPERTY(bool mobileLockEnabled READ mobileLockEnabled NOTIFY locksChanged)
    Q_PROPERTY(bool emailLockEnabled READ emailLockEnabled NOTIFY locksChanged)
    Q_PROPERTY(bool googleLockEnabled READ googleLockEnabled NOTIFY locksChanged)
    Q_PROPERTY(int mobileLockHours READ mobileLockHours NOTIFY locksChanged)
    Q_PROPERTY(int emailLockHours READ emailLockHours NOTIFY locksChanged)
    Q_PROPERTY(int googleLockHours READ googleLockHours NOTIFY locksChanged)
    Q_PROPERTY(QString faCheckId READ faCheckId NOTIFY itemsChanged)
    Q_PROPERTY(bool alwaysShowGoogle READ alwaysShowGoogle NOTIFY itemsChanged)
    Q_PROPERTY(QString primaryButtonText READ primaryButtonText CONSTANT)

public:
    explicit SecurityVerificationController(QObject* parent = nullptr);
    ~SecurityVerificationController() override;

    void onInit() override;
    void onClose() override;

    bool mobileLockEnabled() const { return _mobileLockEnabled; }
    bool emailLockEnabled() const { return _emailLockEnabled; }
    bool googleLockEnabled() const { return _googleLockEnabled; }
    int mobileLockHours() const { return _mobileLockHours; }
    int emailLockHours() const { return _emailLockHours; }
    int googleLockHours() const { return _googleLockHours; }

    QString faCheckId() const { return _faCheckId; }
    QString amount() const { return _amount; }
    void setAmount(const QString& amount) { _amount = amount; }
    const std::optional<FaItems>& emailItem() const { return _emailItem; }
    const std::optional<FaItems>& mobileItem() const { return _mobileItem; }
    const std::optional<FaItems>& googleItem() const { return _googleItem; }

    /// Fetches the check items of the business type, not awaited.
    void setFaBizType(std::optional<FaBizType> faBizType);
    /// Fetches and applies the check items; an answer of a fetch that a later one superseded is dropped.
    QCoro::Task<> _getFaCheckItem(FaBizType faBizType);
    void reset();
    Q_INVOKABLE virtual void resetCountdown();
    /// Requests one code; true when the back end accepted the request.
    QCoro::Task<bool> handleSendCode(MsgType msgType, bool isMobile, QString receiveAddress, bool autoStartTime = true,
                                     std::optional<QString> countryCode = {}, std::optional<QString> passToken = {},
                                     std::optional<QString> tailNumber = {});
    void doStartTimer(bool isMobile);
    QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> faResetPendingRecordCheck();
    QCoro::Task<> fetchWithdrawRiskRule();
    /// Applies rule objects to the three locks (the fetch's second half).
    void applyWithdrawRiskRules(const QList<QJsonObject>& rules);

    // The page contract: what a screen built on the shared verification page supplies.
    virtual std::optional<FaBizType> faBizType() const { return std::nullopt; }
    virtual std::optional<MsgType> msgType() const { return std::nullopt; }
    virtual bool alwaysShowGoogle() const { return false; }
    virtual QString primaryButtonText() const;
    /// Receives the route arguments before the check items are fetched.
    virtual void setArguments(const QVariantMap&) {}
    /// Performs the action; true on success.
    virtual QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                           std::optional<FaBizType> faBizType, QString faCheckId);

    // Page actions.
    /// Start of the shared page: locks, arguments, then the check items.
    Q_INVOKABLE void startPage(const QVariantMap& arguments);
    /// The send label's tap: captcha, then the code request of the page's code kind.
    Q_INVOKABLE void sendCode(bool isMobile);
    Q_INVOKABLE void paste();
    Q_INVOKABLE void submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    Q_INVOKABLE void forgotSecurityItem();
    /// The same from a bottom sheet: the sheet closes before the reset or pending-review page opens.
    Q_INVOKABLE void forgotSecurityItemFromSheet();

    virtual CaptchaController* captchaController() const;

Q_SIGNALS:
    void locksChanged();
    /// The result of the last submit.
    void submitted(bool ok);

protected:
    /// The receive address of a channel: the signed-in user's mobile number or e-mail address.
    static QString userAddress(bool isMobile);
    /// The send code request of the page's code kind, with the message key of a missing code kind.
    void requestCode(std::optional<MsgType> msgType, bool isMobile);
    std::shared_ptr<bool> alive() const { return _alive; }
    /// The result id of the codes typed for `biz` under the check faCheckId (fallback when the answer
    /// names none); nothing when the check failed.
    static QCoro::Task<std::optional<QString>> fetchFaResultId(FaBizType biz, QString faCheckId, QString emailCode,
                                                              QString mobileCode, QString googleCode,
                                                              QString fallback = QString());
    /// The result id of the codes typed for `biz`, under the loading mask; the check id is asked for
    /// first when none is known yet. Nothing when a call fails.
    QCoro::Task<std::optional<QString>> verifyCodes(FaBizType biz, QString emailCode, QString mobileCode,
                                                    QString googleCode);

    bool _mobileLockEnabled = false;
    bool _emailLockEnabled = false;
    bool _googleLockEnabled = false;
    int _mobileLockHours = 24;
    int _emailLockHours = 24;
    int _googleLockHours = 24;
    QString _faCheckId;
    QString _amount;

private:
    ReloadGuard _fetches;
    // One code on its way per receiver: a second tap while it is pending sends none.
    SubmitGuard _sendSms;
    SubmitGuard _sendEmail;
    SubmitGuard _sendNew;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
