#pragma once
// The nickname sheet: the validator and the change, which keeps the sheet open with the server's
// message when the back end refuses it.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

class EditNicknameController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    static constexpr int maxLength = 20;

    explicit EditNicknameController(QObject* parent = nullptr) : BaseController(parent) {}

    /// The message key of a refused text, empty when valid. Lengths count UTF-16 units; nothing is trimmed.
    static QString validate(const QString& text);
    Q_INVOKABLE QString validateText(const QString& text) const { return validate(text); }

    QString errorText() const { return _errorText; }
    /// Validates, sends and closes the sheet with true on success; a refused change stays open with
    /// the error under the field.
    Q_INVOKABLE void submit(const QString& text, int remainingTimes);

    QCoro::Task<bool> updateNickname(QString nickName);

Q_SIGNALS:
    void errorTextChanged();

private:
    void setErrorText(const QString& text);
    QString _errorText;
    SubmitGuard _change;
};
