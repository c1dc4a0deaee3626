#pragma once
// Password reset: the account step. The verification step and the new-password step have their
// own files; this header brings them along.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "common/network/api_client.h"
#include "features/account/models/fa_models.h"
#include "features/account/security/user_fa_repository.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class CaptchaController;

class ResetPasswordController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    explicit ResetPasswordController(QObject* parent = nullptr);
    ~ResetPasswordController() override;

    bool isEnable() const { return _isEnable; }
    QString errorText() const { return _errorText; }

    Q_INVOKABLE void onTextChanged(const QString& text);
    /// The message key of an account the reset refuses, or an empty text.
    static QString validateInput(const QString& text);
    /// "Next step".
    Q_INVOKABLE void next(const QString& userName);

    QCoro::Task<std::optional<QJsonObject>> forgotPassword(QString userName);
    /// {"sendCodeResp", "faCheckItemResp"}; empty when the flow stops.
    QCoro::Task<QVariantMap> handleSendCode(QString userName, QString passToken);
    QCoro::Task<> _next(QString userName);
    QCoro::Task<> _sendCodeAndOpen(QString userName, QString token);

    static CaptchaController* captcha();

Q_SIGNALS:
    void changed();

private:
    bool _isEnable = false;
    QString _errorText;
    SubmitGuard _submit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

namespace reset_password {
/// The server's reason when it gives one, else the shared failure text.
ApiErrorCallback snackBarOnError();
/// The typed account's check, without the signed-in session.
FaCheckItemOptions asNobody();
} // namespace reset_password

#include "features/account/controller/reset_password_confirm_controller.h"
#include "features/account/controller/reset_password_verification_controller.h"
