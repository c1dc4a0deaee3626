#pragma once
// The records of withdrawals and of the withdrawal address book: what the server sends (entries,
// fee settings, address verdicts, the limit) and the request bodies the app writes. Amounts stay
// decimal texts; a number the server sends where a text is expected is read as its written digits.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// Receiver kinds of an internal transfer; sent as accountType 3, 1 and 2.
enum class InternalWithdrawAccountType { uid, email, phoneNumber };

namespace internal_account_type {
int serverCode(InternalWithdrawAccountType type);
/// 1 e-mail, 2 phone number, anything else (none included) UID.
InternalWithdrawAccountType fromCode(const std::optional<qint64>& code);
/// "UID" (never translated), "Email", "Phone Number".
QString displayName(InternalWithdrawAccountType type);
} // namespace internal_account_type

struct WithdrawAddress
{
    std::optional<QString> id, name, address, memo;
    std::optional<qint64> currencyId, chainId;
    std::optional<QString> currency, fullName, chain;
    std::optional<qint64> createdTimes, withdrawType, isWhiteList, accountType;
    std::optional<QString> countryCode;
    std::optional<qint64> need2fa, withdrawStatus, isDisplay;

    static WithdrawAddress fromJson(const QJsonObject& json);
    /// All seventeen keys in the record's order, nulls included.
    OrderedJson toJson() const;
    QJsonObject toJsonObject() const;
    bool isChain() const { return withdrawType == 0; }

    friend bool operator==(const WithdrawAddress&, const WithdrawAddress&) = default;
};

struct WithdrawAddressLists
{
    std::optional<QList<WithdrawAddress>> items;
    qint64 totalCount = 0;
    qint64 pageCount = 0;

    static WithdrawAddressLists fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct ChainFee
{
    std::optional<QString> chain;
    std::optional<bool> withdrawEnabled, depositEnabled;
    std::optional<QString> withdrawFeeAmount, withdrawMinAmount, depositFeeRate, depositMinAmount;

    static ChainFee fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    friend bool operator==(const ChainFee&, const ChainFee&) = default;
};

struct CurrencyNetworkFeeRate
{
    std::optional<QString> currency;
    std::optional<qint64> dailyWithdrawAmount, maxWithdrawAmount;
    std::optional<QList<ChainFee>> chains;

    static CurrencyNetworkFeeRate fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct WithdrawAddressMatch
{
    std::optional<qint64> chainId;
    std::optional<QString> address;
    std::optional<bool> isMatch;
    std::optional<qint64> weight;

    static WithdrawAddressMatch fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    friend bool operator==(const WithdrawAddressMatch&, const WithdrawAddressMatch&) = default;
};

struct WithdrawLimit
{
    std::optional<QString> totalAmount, remainAmount;

    static WithdrawLimit fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    friend bool operator==(const WithdrawLimit&, const WithdrawLimit&) = default;
};

struct WithdrawRequest
{
    std::optional<qint64> id, currencyId;
    std::optional<QString> countryCode;
    std::optional<qint64> addressId;
    QString address;
    std::optional<QString> memo;
    QString amount;
    int type = 0;
    std::optional<QString> faResultId;
    QString transactionType;

    OrderedJson toJson() const;
    friend bool operator==(const WithdrawRequest&, const WithdrawRequest&) = default;
};

struct AddInternalWithdrawAddressRequest
{
    InternalWithdrawAccountType accountType = InternalWithdrawAccountType::uid;
    QString address;
    std::optional<QString> countryCode;
    QString name;
    std::optional<QString> faResultId;

    OrderedJson toJson() const;
};

struct AddChainWithdrawAddressRequest
{
    qint64 id = 0;
    QString address;
    std::optional<QString> memo;
    QString name;
    std::optional<QString> faResultId;

    OrderedJson toJson() const;
};

namespace withdraw_json {
/// A text as sent, or the written digits of a number (exponent form written out); nothing for null,
/// a missing key or another kind.
std::optional<QString> decimalText(const QJsonValue& value);
} // namespace withdraw_json
