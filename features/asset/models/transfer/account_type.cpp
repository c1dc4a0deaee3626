#include "features/asset/models/transfer/account_type.h"

#include "l10n/lt_runtime.h"
#include "platform/core/ordered_json.h"

namespace account_type {

const QList<AccountType>& values()
{
    static const QList<AccountType> all{AccountType::spot, AccountType::future, AccountType::ai, AccountType::finance,
                                        AccountType::visa};
    return all;
}

AccountType fromString(const std::optional<QString>& key)
{
    if (!key)
        return AccountType::spot;
    for (AccountType t : values())
        if (*key == account_type::key(t))
            return t;
    return AccountType::spot;
}

QString key(AccountType type)
{
    switch (type) {
    case AccountType::spot: return QStringLiteral("SPOT");
    case AccountType::future: return QStringLiteral("FUTURES");
    case AccountType::ai: return QStringLiteral("INVEST");
    case AccountType::finance: return QStringLiteral("FINANCE");
    case AccountType::visa: return QStringLiteral("VISA");
    }
    return QStringLiteral("SPOT");
}

fund_records::BizType bizType(AccountType type)
{
    using fund_records::BizType;
    switch (type) {
    case AccountType::spot: return BizType::spot;
    case AccountType::future: return BizType::future;
    case AccountType::ai: return BizType::ai;
    case AccountType::finance: return BizType::finance;
    case AccountType::visa: return BizType::visa;
    }
    return BizType::spot;
}

QString bizKey(AccountType type)
{
    return fund_records::key(bizType(type));
}

QString getDisplayAccountName(AccountType type)
{
    return fund_records::getDisplayAccountName(bizType(type));
}

QString cacheName(AccountType type)
{
    switch (type) {
    case AccountType::spot: return QStringLiteral("spot");
    case AccountType::future: return QStringLiteral("future");
    case AccountType::ai: return QStringLiteral("ai");
    case AccountType::finance: return QStringLiteral("finance");
    case AccountType::visa: return QStringLiteral("visa");
    }
    return {};
}

QString toString(AccountType type)
{
    return QStringLiteral("AccountType.") + cacheName(type);
}

} // namespace account_type

OrderedJson TransferRequest::toJson() const
{
    OrderedJson body = OrderedJson::object();
    body["bizId"] = bizId.toStdString();
    body["from"] = from.toStdString();
    body["to"] = to.toStdString();
    body["currency"] = currency.toStdString();
    body["amount"] = amount.toStdString();
    if (ext)
        body["ext"] = ext->toStdString();
    return body;
}

QByteArray TransferRequest::toJsonBytes() const
{
    return dumpCompact(toJson());
}
