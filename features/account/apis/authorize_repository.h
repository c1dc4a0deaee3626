#pragma once
// The sign-in back end: password key, two-step pre-check, provider sign-in, captcha id and check,
// and the token requests that take a two-factor result id. Every call yields nothing after a
// failure the HTTP client has already reported.
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "features/account/login/authorize_api.h"
#include "features/account/models/authorize_models.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class AuthorizeRepository
{
public:
    static QCoro::Task<std::optional<PublicKey>> getPublicKey();
    /// Nothing also when the answer is malformed (logged).
    static QCoro::Task<std::optional<FaCheckItemResp>> loginByFaBeforeCheck(Login2faReq req);
    static QCoro::Task<std::optional<ThirdLoginResp>> thirdLogin(QString idToken, int oauthType,
                                                                 ApiErrorCallback errorCallback);
    static QCoro::Task<std::optional<ApplyCaptchaResp>> applyCaptcha();
    /// The certificate when the back end passed the answer.
    static QCoro::Task<std::optional<QString>> captchaValidate(QVariantMap params);
    static QCoro::Task<std::optional<AuthorizeToken>> loginBy2Fa(QString faResultId);
    static QCoro::Task<std::optional<AuthorizeToken>> loginBy2FaNew(QString email, QString faResultId, int oauthType);
    /// The web sign-in's QR key step (its answer record belongs to the QR sign-in screens).
    static QCoro::Task<std::optional<QJsonObject>> getQrcodeKey(QString qrKey, int scanStatus, ApiErrorCallback onError);
    /// The web sign-in's confirmation; req is the query.
    static QCoro::Task<std::optional<QJsonObject>> qrcodeLogin(QJsonObject req, std::optional<qint64> accountId);
};

/// The sign-in controller's back-end calls, over the HTTP client.
class ApiAuthorizeApi : public AuthorizeApi
{
public:
    QCoro::Task<bool> revokeToken() override;
    QCoro::Task<std::optional<UserInfo>> getUserInfo(const QString& accessToken) override;
};
