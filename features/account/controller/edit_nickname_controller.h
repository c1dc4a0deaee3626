#pragma once
// The nickname sheet: the validator and the change. A sent change closes the sheet with true whatever
// the back end answered; a refusal is the client's error message.
#include "common/base/base_controller.h"
#include "common/models/user_info.h"
#include "common/network/submit_guard.h"

#include <optional>

class EditNicknameController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    static constexpr int maxLength = 20;

    explicit EditNicknameController(QObject* parent = nullptr) : BaseController(parent) {}
    void onInit() override;

    /// The message key of a refused text, empty when valid. Lengths count UTF-16 units; nothing is trimmed.
    static QString validate(const QString& text);
    Q_INVOKABLE QString validateText(const QString& text) const { return validate(text); }

    QString errorText() const { return _errorText; }
    /// Validates (an invalid text stays, with the error under the field), sends, and then closes the
    /// sheet with true whatever the answer.
    Q_INVOKABLE void submit(const QString& text, int remainingTimes);

    QCoro::Task<bool> updateNickname(QString nickName);
    /// The signed-in user as last read; none before the first read or without a user.
    const std::optional<UserInfo>& loginUserInfo() const { return _loginUserInfo; }
    /// Reads the signed-in user again from the server into loginUserInfo.
    QCoro::Task<> refreshLoginUserInfo();

Q_SIGNALS:
    void errorTextChanged();

private:
    void setErrorText(const QString& text);
    /// loginUserInfo from the stored record, without a request.
    QCoro::Task<> _getLoginUserInfo();
    std::optional<UserInfo> _loginUserInfo;
    QString _errorText;
    SubmitGuard _change;
};
