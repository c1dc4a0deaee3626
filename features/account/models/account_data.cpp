/*
 * Reads one saved account, checking field types before any value is taken, so a wrongly typed
 * field rejects the entry and does not pass as a default.
 */
#include "features/account/models/account_data.h"

#include "common/utils/safe_convert.h"

#include <QJsonValue>

std::optional<AccountData> AccountData::fromMap(const QJsonObject& json)
{
    // A null counts as missing: {"userId": null} is accepted and gives 0.
    auto present = [&json](const char* key) {
        const QJsonValue v = json.value(QLatin1String(key));
        return !v.isUndefined() && !v.isNull();
    };
    auto is = [&json](const char* key, QJsonValue::Type type) { return json.value(QLatin1String(key)).type() == type; };
    // "lastLoginTime" is checked although it is not kept.
    if ((present("userId") && !is("userId", QJsonValue::Double))
        || (present("lastLoginTime") && !is("lastLoginTime", QJsonValue::Double))
        || (present("userName") && !is("userName", QJsonValue::String))
        || (present("avatar") && !is("avatar", QJsonValue::String)))
        return std::nullopt;
    AccountData a;
    a.userId = truncatedInt64(json.value(QStringLiteral("userId")).toDouble()).value_or(0);
    a.userName = json.value(QStringLiteral("userName")).toString();
    a.avatar = json.value(QStringLiteral("avatar")).toString();
    // Not type-checked above: anything but an object reads as an empty one.
    a.authToken = AuthorizeToken::fromJson(json.value(QStringLiteral("authToken")).toObject());
    return a;
}
