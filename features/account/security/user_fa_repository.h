#pragma once
// The two-factor exchange's first step as the app frame uses it: which checks a business needs.
// GET "/v1/user/fa/getFaCheckItem" with "userName", "faBizType" (the type's integer),
// "puzzleValidateString" and, when given, "faCheckId", "amount", "usePasskey". The answer's
// "params" map holds settings such as "passkeyEnable".
//
// The base class talks to the back end through the HTTP client; shared() is the one registered in
// the service locator (tests register a fake), else a plain instance.
#include "common/network/api_client.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

/// Business kinds of two-factor checks; the value is the integer sent as "faBizType".
enum class FaBizType : int {
    BIND_GOOGLE = 1,
    UNBIND_GOOGLE = 2,
    BIND_MOBILE = 3,
    UPDATE_MOBILE = 4,
    BIND_EMAIL = 5,
    UPDATE_EMAIL = 6,
    UPDATE_PASSWD = 11,
    RESET_PASSWD = 13,
    RESET_GOOGLE = 33,
    RESET_GOOGLE_UNLOGIN = 43,
    FA_USER_ENABLE = 127,
    FA_USER_DISABLE = 128,
    CLOSE_USER = 131,
    withdraw = 101,
    saveWithdrawAddress = 102,
    saveWithdrawInnerAddress = 104,
    deleteWithdrawAddress = 105,
    checkRavuCardCVV = 132,
    checkMVKCardCVV = 133,
    checkMVKCardFreeze = 134,
    checkMVKCardOpen = 135,
    CreateMVKCardOpen = 136,
    ModifyMVKCardPin = 137,
    redPacketCreate = 138,
    visaOutboundTransfer = 139,
};

inline int faBizTypeCode(FaBizType type)
{
    return static_cast<int>(type);
}

/// The member's name text, "FaBizType." and the member ("FaBizType.BIND_GOOGLE"); empty for no member.
QString faBizTypeName(FaBizType type);

struct FaCheckItemOptions
{
    std::optional<QString> amount;
    std::optional<QString> faCheckId;
    bool isShowLoading = false;
    std::optional<bool> usePasskey;
    /// Sent without the signed-in session (the check of an account the user typed).
    bool withoutSession = false;
};

class UserFaRepository
{
public:
    virtual ~UserFaRepository() = default;
    static UserFaRepository& shared();

    /// The check items (the answer's data), or nothing when the request failed and was handled.
    virtual QCoro::Task<std::optional<QJsonObject>> getFaCheckItem(const QString& userName, FaBizType faBizType,
                                                                   const QString& puzzleValidateString,
                                                                   FaCheckItemOptions options = {});
    /// The same, read as a record; nothing when the request failed or the answer is malformed (logged).
    QCoro::Task<std::optional<FaCheckItemResp>> getFaCheckItemResp(QString userName, FaBizType faBizType,
                                                                   QString puzzleValidateString,
                                                                   FaCheckItemOptions options = {});
    /// GET "/v1/user/fa/getFaResult" with the request as query; nothing after a failure.
    virtual QCoro::Task<std::optional<User2faModel>> getFaResult(User2faVerifyReq req);
    /// getFaResult for the codes typed for a check (each code sent, an empty one too).
    QCoro::Task<std::optional<User2faModel>> verifyCodes(QString faCheckId, int faBizType, QString emailCode,
                                                         QString mobileCode, QString googleCode);
    /// GET "/v1/user/fa/reset/pendingRecordCheck" (overlay).
    virtual QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> faResetPendingRecordCheck(QString email,
                                                                                                QString mobile);
    /// PUT "/v1/user/fa/item/do/forget/pswd" as a form with "userName".
    virtual QCoro::Task<std::optional<QJsonObject>> forgotPassword(QString userName, ApiErrorCallback onError = {});
    /// PUT "/v1/user/fa/item/resetPasswd" with the encrypted password, its key id and the result id.
    virtual QCoro::Task<std::optional<QJsonObject>> resetPassword(QString newLoginPwd, QString passwdId,
                                                                  QString faResultId, ApiErrorCallback onError = {});

    // The security items that carry a result id. Each answers the client's object, or nothing.
    QCoro::Task<std::optional<UserFaResp>> getUser2FaConfig(qint64 accountId, bool isShowLoading = false);
    QCoro::Task<std::optional<QJsonObject>> updatePassword(QJsonObject req);
    QCoro::Task<std::optional<QJsonObject>> getSecurityLevel(bool isShowLoading = false);
    QCoro::Task<std::optional<QJsonObject>> bindEmail(QString faResultId, QString email, QString emailCode);
    QCoro::Task<std::optional<QJsonObject>> updateBindEmail(QString faResultId, QString email, QString emailCode);
    QCoro::Task<std::optional<QJsonObject>> bindMobile(QString mobile, QString mobileCode, QString faResultId, qint64 countryId);
    QCoro::Task<std::optional<QJsonObject>> updateBindMobile(QString mobile, QString mobileCode, QString faResultId,
                                                             qint64 countryId);
    QCoro::Task<std::optional<QJsonObject>> bindGoogleAuth(QString faResultId, QString googleCode, QString googleSecret);
    QCoro::Task<std::optional<QJsonObject>> unBindGoogleAuth(QString faResultId);
    QCoro::Task<std::optional<QJsonObject>> updateUser2FaConfig(QString faResultId, VerifyType verifyType);
    QCoro::Task<std::optional<QJsonObject>> deleteUser2FaConfig(QString faResultId, VerifyType verifyType);
    QCoro::Task<std::optional<QJsonObject>> resetGoogle(QJsonObject req);
    /// The same with a body whose key order is kept (overlay shown).
    virtual QCoro::Task<std::optional<QJsonObject>> resetGoogle(QByteArray orderedBody);
    virtual QCoro::Task<std::optional<QList<FaUserItem>>> getFaUserItems(QString email, QString mobile);
    QCoro::Task<std::optional<QJsonObject>> getSpotCurrencyOptions();
    QCoro::Task<std::optional<QJsonObject>> getSpotSymbolOptions();

private:
    QCoro::Task<std::optional<QJsonObject>> postBody(QString path, RequestBody body, bool isShowLoading = false);
};

/// Withdrawal lock rules and ban reason; both silent on failure and without the overlay.
class RiskRepository
{
public:
    /// The rule objects of the answer's "data" list; empty on any failure.
    static QCoro::Task<QList<QJsonObject>> getWithdrawRiskRule();
    static QCoro::Task<std::optional<WithdrawRiskReasonResp>> getWithdrawRiskReason();
    /// The reading rules of the two answers.
    static QList<QJsonObject> riskRulesOf(const QJsonObject& answer);
    static std::optional<WithdrawRiskReasonResp> riskReasonOf(const QJsonObject& answer);
};
