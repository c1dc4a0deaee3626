#pragma once
// The deposit, withdrawal and transfer records of the fund records, as the history endpoints send
// them. Each field is kept only when its JSON value has the field's kind (text or whole number);
// anything else leaves it empty. Display times are computed once and kept, so a record shows the
// same time on a list and on its detail page.
#include "features/asset/models/transfer/account_type.h"
#include "features/asset/models/withdraw/withdraw_models.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

enum class WithdrawType;

/// The states of a withdrawal, in this order.
enum class WithdrawStatus { all, inReview, inProgress, success, fail, cancel };

namespace withdraw_status {
/// A withdrawal record's integer status: -1, 0 and 6 in review; 1 and 2 in progress; 3 success;
/// 4 fail; 5 cancel; anything else (or none) all.
WithdrawStatus fromCode(const std::optional<qint64>& code);
/// The codes sent as "multiStatus" (none for all).
std::optional<QString> codes(WithdrawStatus status);
QString displayName(WithdrawStatus status);
/// "all", "inReview", "inProgress", "success", "fail", "cancel".
QString key(WithdrawStatus status);
WithdrawStatus fromKey(const QString& key);
} // namespace withdraw_status

struct DepositHistory
{
    std::optional<QString> id;
    std::optional<qint64> type, sourceType;
    std::optional<QString> currency, chain, transferToAccount, address, blockLink, completeBlockLink, transactionId,
        tradeLink, completeTradeLink, memo;
    std::optional<qint64> status;
    std::optional<QString> amount;
    std::optional<qint64> confirmations, maxConfirmations, createdTimes, confirmTimes, updatedTimes,
        internalTransferType;
    std::optional<QString> countryCode;
    std::optional<qint64> accountType;

    static DepositHistory fromJson(const QJsonObject& json);
    /// All 23 keys, absent ones as null.
    QJsonObject toJson() const;
    /// createdTimes as "yyyy/MM/dd HH:mm:ss" (now when absent), computed once.
    QString displayTime() const;
    /// "Done" for status 3, "In Progress" otherwise.
    QString displayStatus() const;
    /// The credited fund account's key; "SPOT" when absent.
    QString depositAccountKey() const;
    /// The credited fund account; an absent or unknown key is the spot account.
    AccountType depositAccount() const;

private:
    mutable std::optional<QString> _displayTime;
};

/// A page of a history that the back end counts in pages (deposits, withdrawals).
template <class T>
struct CountedHistoryList
{
    std::optional<QList<T>> items;
    qint64 totalCount = 0;
    qint64 pageCount = 0;
    static CountedHistoryList fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

using DepositHistoryList = CountedHistoryList<DepositHistory>;

struct WithdrawHistory
{
    std::optional<QString> id;
    std::optional<qint64> type;
    std::optional<QString> currency, chain, memo;
    std::optional<qint64> status;
    std::optional<QString> amount, realAmount, fee;
    std::optional<qint64> confirmations, maxConfirmations;
    std::optional<QString> address, blockLink, completeBlockLink, transactionId, tradeLink, completeTradeLink;
    std::optional<qint64> createdTimes, auditTimes, updatedTimes, toUserId, internalTransferType;
    std::optional<QString> countryCode;
    std::optional<qint64> accountType, currencyId, chainId, isAllowUrge, isUrge, isAuditAgain;
    std::optional<QString> failReason, adminAuditAgainRemark;

    static WithdrawHistory fromJson(const QJsonObject& json);
    /// All 31 keys, absent ones as null.
    QJsonObject toJson() const;
    WithdrawStatus statusEnum() const { return withdraw_status::fromCode(status); }
    /// 0 chain, 1 internal, anything else (or none) all.
    WithdrawType typeEnum() const;
    /// The receiver kind of an internal transfer: 1 e-mail, 2 phone number, else UID.
    InternalWithdrawAccountType internalType() const { return internal_account_type::fromCode(accountType); }
    /// "+<country code> <address>" for an internal transfer to a phone number, else the address.
    QString displayAddress() const;
    /// The review time for a done or running withdrawal (else, or when absent, the creation time;
    /// now when that is absent too), computed once.
    QString displayTime() const;

private:
    mutable std::optional<QString> _displayTime;
};

using WithdrawHistoryList = CountedHistoryList<WithdrawHistory>;

struct TransferHistory
{
    std::optional<QString> id, bizId, userId, accountId, toAccountId;
    std::optional<qint64> billType;
    std::optional<QString> bizType, toBizType;
    std::optional<qint64> currencyId;
    std::optional<QString> currency, logo, amount, symbol;
    std::optional<qint64> state, updatedTime, createdTime;
    std::optional<QString> ext;

    static TransferHistory fromJson(const QJsonObject& json);
    /// All 17 keys, absent ones as null.
    QJsonObject toJson() const;
    /// updatedTime as "yyyy/MM/dd HH:mm:ss" (now when absent), computed once.
    QString displayTime() const;

private:
    mutable std::optional<QString> _displayTime;
};

struct TransferHistoryList
{
    bool hasPrev = false;
    bool hasNext = false;
    std::optional<QList<TransferHistory>> items;
    static TransferHistoryList fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
