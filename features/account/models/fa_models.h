#pragma once
// Records of the two-factor exchange: the check items of an action, the codes sent back, the result id.
#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>
#include <stdexcept>

/// Kinds of verification code messages; the code text is sent as "codeType".
enum class MsgType {
    findLoginPwd,
    faLoginAuth,
    USER_2004,
    USER_2005,
    USER_2006,
    USER_2007,
    USER_2008,
    USER_2013,
    USER_2014,
    USER_2017,
    USER_2033,
    USER_2034,
    USER_2037,
    ravuCard_3001,
    VISA_2001,
    VISA_2006,
    VISA_2008,
    VISA_2016,
    VISA_2017,
    VISA_2018,
    WALLET_2001,
    WALLET_105,
    WALLET_2002,
    WALLET_2004,
    REDPACKET_CREATE,
};
QString msgTypeCode(MsgType type);

/// The check item kinds switched on and off: "GA" and "MOBILE".
enum class VerifyType { google, mobile };
QString verifyTypeText(VerifyType type);

struct FaItems
{
    std::optional<int> validateItemType; // 0 e-mail, 1 SMS, 2 authenticator
    std::optional<int> priority;
    std::optional<QString> msgType;
    static FaItems fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

class FaFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct FaCheckItemResp
{
    std::optional<QString> faResultId;
    std::optional<QString> faCheckId;
    std::optional<QString> mobile;
    std::optional<QString> email;
    std::optional<QString> accountName;
    std::optional<QString> countryCode;
    std::optional<bool> passkeyEnable;
    std::optional<bool> faLastEnable;
    std::optional<int> isAnswer;
    std::optional<QList<FaItems>> faItems;
    std::optional<QJsonObject> params;

    /// Throws FaFormatError when a key holds a value of another type.
    static FaCheckItemResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct User2faVerifyReq
{
    QString faCheckId;
    int faBizType = 0;
    std::optional<QString> emailCode;
    std::optional<QString> mobileCode;
    std::optional<QString> googleCode;
    std::optional<QString> userName;
    std::optional<QString> credential;
    /// faCheckId and faBizType, then each optional member that is set, in this order.
    OrderedJson toJson() const;
};

struct User2faModel
{
    std::optional<QString> faResultId;
    static User2faModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct FaResetPendingRecordCheckResp
{
    bool hasPending = false;
    static FaResetPendingRecordCheckResp fromJson(const QJsonObject& json);
};

/// One two-factor setting of the account: "EMAIL", "MOBILE", "GA" or "PASSKEY", bound and switched on.
struct UserFaModel
{
    std::optional<QString> type;
    std::optional<int> bind;
    std::optional<int> enable;
    static UserFaModel fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct UserFaResp
{
    std::optional<QList<UserFaModel>> data;
    static UserFaResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// A number read leniently: integers stay, other numbers are truncated, texts are parsed.
inline constexpr auto faLenientInt = &json_record::truncatedIntegerOrTextValue;

/// One security item of an account, read leniently.
struct FaUserItem
{
    QString type;
    int bind = 0;
    int enable = 0;
    static FaUserItem fromJson(const QJsonObject& json);
    /// The items of an answer: its "data", else "list", else "items" (a list or one object), else
    /// the answer itself when it has a "type".
    static QList<FaUserItem> listFromApiMap(const QJsonObject& answer);
};

struct WithdrawRiskReasonResp
{
    bool banned = false;
    int bannedHours = 24;
    std::optional<QString> riskRule;
    static WithdrawRiskReasonResp fromJson(const QJsonObject& json);
};

enum class WithdrawVerificationMethod { regular, biometric };

Q_DECLARE_METATYPE(FaCheckItemResp)
