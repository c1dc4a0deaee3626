#pragma once
// The user-centre requests the sign-in and sign-up screens use. Each yields nothing after a
// failure the HTTP client has reported (or handed to the given callback).
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "features/account/models/authorize_models.h"
#include "features/account/models/country_info.h"
#include "common/models/user_info.h"

#include <QCoro/QCoroTask>
#include <optional>

class UserRepository
{
public:
    /// GET "/v1/user/getUserInfo" with the access token as it is (no "Bearer ") as Authorization.
    /// An answer without data is no user: nothing.
    static QCoro::Task<std::optional<UserInfo>> getUserInfo(QString accessToken);
    /// GET "/v1/uaa/authorize/token/revoke" with the access token as Authorization: true whenever
    /// the request succeeded. A sign-out by a 401 elsewhere does not cancel it.
    static QCoro::Task<bool> revokeToken(QString accessToken);
    /// GET "/v1/user/getGoogleSecret" behind the loading overlay: the authenticator secret, nothing
    /// when the answer has none; onError sees a failure first.
    static QCoro::Task<std::optional<QString>> getGoogleSecret(ApiErrorCallback onError = {});
    /// DELETE "/v1/user/close" with the two-factor result that proves the owner asked for it (an
    /// empty object without one): true whenever the request succeeded.
    static QCoro::Task<bool> closeUser(QString faResultId = {});
    /// GET "/v1/user/country/countryInfos" with "userBehaviorEnum" "REG".
    static QCoro::Task<std::optional<RegisterCountryResp>> listCountries(bool isShowLoading);
    /// POST "/v1/user/msg/doSendCode?codeType=<req.codeType>"; withoutSession for a code to an
    /// account the user typed (not the signed-in one).
    static QCoro::Task<std::optional<SendCodeResp>> doSendCode(SendCodeReq req, bool withoutSession = false);
    /// POST "/v1/user/reg"; the new account's sign-in.
    static QCoro::Task<std::optional<AuthorizeToken>> registerUser(RegisterReq req,
                                                                   std::shared_ptr<CancelToken> cancelToken,
                                                                   ApiErrorCallback onError, QString label = {});
    /// GET "/v1/user/country/checkCountryIpIsIntercept".
    static QCoro::Task<std::optional<IpInterceptResp>> checkCountryIpIsIntercept(QString userName);
    /// 1 the code exists, 0 it does not, -1 the request failed.
    static QCoro::Task<int> checkRecommendCode(QString code);
    /// POST "/v1/user/check-code": whether the sign-up code is right.
    static QCoro::Task<bool> checkCode(QString userName, QString countryCode, QString dynamicCode);

    /// GET "/v1/user/check/checkUserInfo" (silent): the user id of the name, "" when none or on failure.
    static QCoro::Task<QString> checkUserExist(QString name, std::optional<QString> countryCode = std::nullopt,
                                               std::shared_ptr<CancelToken> cancelToken = nullptr);
    /// PUT "/v1/user/nick-name"; on success also sets the chat profile's nick name (not awaited).
    /// onError sees a failure first; when it answers true the client shows nothing.
    static QCoro::Task<std::optional<QJsonObject>> updateNickName(QString nickName, ApiErrorCallback onError = {});
    /// PUT "/v1/user/head-img"; on success also sets the chat profile's face (not awaited).
    static QCoro::Task<std::optional<QJsonObject>> updateHeadImage(QString headImg);
};
