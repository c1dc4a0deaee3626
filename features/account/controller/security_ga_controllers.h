#pragma once
// The authenticator: its home (state, on/off switch, change), the secret-key page that hands the
// seed to the user, and the verification form of its four actions (bind, unbind, enable, disable).
//
// The seed is a secret: it is shown and copied on request only, cleared from the clipboard after a
// minute when still there, and never logged.
#include "common/network/submit_guard.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/controller/security_verification_controller.h"

#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace security_ga {
/// "fromVisa" of route arguments as a text: a text as is, true as "1", else empty.
QString cardFlowMarker(const QVariant& value);
/// Copies a secret and clears the clipboard after clearAfterMs when it still holds the secret.
void copySecret(const QString& secret, qint64 clearAfterMs = 60000);
/// The business type and code kind of an action text ("BIND", "UNBIND", "ENABLE", "DISABLE").
std::optional<FaBizType> bizTypeOf(const QString& action);
std::optional<MsgType> msgTypeOf(const QString& action);
} // namespace security_ga

class SecurityGAHomeController : public SecurityCenterHomeController
{
    Q_OBJECT
    Q_PROPERTY(bool gaBound READ gaBound NOTIFY bindStateChanged)

public:
    explicit SecurityGAHomeController(QObject* parent = nullptr);
    bool gaBound() const { return security_items::isBound(_state.ga); }
    QCoro::Task<> refreshData();
    /// The risk dialog's content key for the current state, empty when none applies.
    QString riskContentKey() const;

private:
    friend class SecurityGAHomeState;
    QString marker() const;
};

/// The authenticator home page's own part: its start and what its two rows do.
class SecurityGAHomeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SecurityGAHomeController* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit SecurityGAHomeState(QObject* parent = nullptr) : QObject(parent) {}
    SecurityGAHomeController* controller() const { return _controller; }
    void setController(SecurityGAHomeController* controller);
    /// Refreshes the home once more after the page's first turn.
    Q_INVOKABLE void initState();
    /// The switch row: bind, enable or disable, or the risk dialog when too few items would stay on.
    Q_INVOKABLE void handleVerify();
    /// "Change": unbind when another item is bound, else the risk dialog.
    Q_INVOKABLE void handleChangeGA();

Q_SIGNALS:
    void controllerChanged();

private:
    void handleEnableOther();
    QPointer<SecurityGAHomeController> _controller;
};

class SecurityGASecretKeyController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(QString secretKey READ secretKey NOTIFY secretChanged)
    Q_PROPERTY(bool isUpdateBind READ isUpdateBind NOTIFY secretChanged)

public:
    explicit SecurityGASecretKeyController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    QString secretKey() const { return _secretKey; }
    bool isUpdateBind() const { return _isUpdateBind; }
    QString faResultId() const { return _faResultId; }

    Q_INVOKABLE void setArguments(const QVariantMap& arguments) override;
    QCoro::Task<> _getGoogleSecret();
    /// Update mode: binds the new authenticator with the result id of the preceding unbind.
    QCoro::Task<bool> handleBindGoogle(QString googleCode);

    Q_INVOKABLE void copyKey();
    Q_INVOKABLE void handleBind(const QString& googleCode);
    /// Update mode's Next step once the code is valid: binds, then the result page.
    QCoro::Task<> bindAfterUnbind(QString googleCode);

Q_SIGNALS:
    void secretChanged();

private:
    QString _secretKey;
    QString _faResultId;
    bool _isUpdateBind = false;
    bool _nextPressed = false;
    QString _fromVisa;
    bool _fromWithdraw = false;
    SubmitGuard _submit;
};

/// The verification form of the four authenticator actions, on the shared verification page.
class SecurityGAFormController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(QString action READ action NOTIFY actionChanged)

public:
    explicit SecurityGAFormController(QObject* parent = nullptr);

    QString action() const { return _action; }
    QString faResultId() const { return _faResultId; }

    void setArguments(const QVariantMap& arguments) override;
    std::optional<FaBizType> faBizType() const override { return security_ga::bizTypeOf(_action); }
    std::optional<MsgType> msgType() const override { return security_ga::msgTypeOf(_action); }
    bool alwaysShowGoogle() const override { return _action == QLatin1String("BIND"); }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;

    QCoro::Task<bool> handleBindGoogle(QString emailCode, QString mobileCode, QString googleCode);
    QCoro::Task<bool> handleEnableDisableGoogle(QString emailCode, QString mobileCode, QString googleCode);

Q_SIGNALS:
    void actionChanged();

private:
    /// The check and the result id of one action; the result id, or nothing.
    QCoro::Task<std::optional<QString>> exchange(FaBizType biz, QString emailCode, QString mobileCode, QString googleCode);
    QString _secretKey;
    bool _isUpdateBind = false;
    QString _action = QStringLiteral("BIND");
    QString _faResultId;
    bool _fromWithdraw = false;
    QString _fromVisa;
    SubmitGuard _submit;
};
