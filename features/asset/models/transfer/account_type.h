#pragma once
// The user's fund accounts. Route parameters, the deposit configuration and deposit records name
// them by their account key; the transfer endpoint wants the bill key, which differs for futures.
#include "common/models/spot_bill.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

enum class AccountType { spot, future, ai, finance, visa };

namespace account_type {

/// Declaration order: also the order account choices are listed in.
const QList<AccountType>& values();
/// Exact keys "SPOT", "FUTURES", "INVEST", "FINANCE", "VISA"; anything else is spot.
AccountType fromString(const std::optional<QString>& key);
/// The key fromString reads.
QString key(AccountType type);
/// The bill kind whose key the transfer body carries ("FUTURES_U" for futures).
fund_records::BizType bizType(AccountType type);
QString bizKey(AccountType type);
/// Localised display name; the card account reads "Card " and the localised word.
QString getDisplayAccountName(AccountType type);
/// The member's own text, used as the account part of cache keys.
QString cacheName(AccountType type);
/// "AccountType.spot" and so on, for log lines.
QString toString(AccountType type);

} // namespace account_type

/// The body of one transfer between two of the user's own accounts.
struct TransferRequest
{
    QString bizId{}, from{}, to{}, currency{}, amount{};
    std::optional<QString> ext{};

    /// Keys in the order bizId, from, to, currency, amount, ext (only when set).
    OrderedJson toJson() const;
    /// The body as sent: toJson() as compact text.
    QByteArray toJsonBytes() const;
};
