/*
 * Keeps the account list as one JSON text under a single key: each change parses the whole text,
 * edits the list and writes it back. Both ways of saving end in saveEntry, which places the entry
 * and trims the list. Editing works on ordered JSON so that the stored text keeps its key order;
 * read converts to Qt's JSON types for callers, whose objects sort their keys.
 */
#include "features/account/login/saved_accounts.h"

#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/utils/safe_convert.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

namespace {

// Entries keep the key order of the list's format; the stored authorisation is carried as it is.
OrderedJson entryJson(qint64 userId, const QString& userName, const QString& avatar, OrderedJson authToken,
                      qint64 nowMs)
{
    OrderedJson e = OrderedJson::object();
    e["userId"] = userId;
    e["userName"] = userName.toStdString();
    e["avatar"] = avatar.toStdString();
    e["authToken"] = std::move(authToken);
    e["lastLoginTime"] = nowMs;
    return e;
}

OrderedJson parseList(const QString& text, bool* ok)
{
    *ok = true;
    // An empty text means that nothing has been saved yet. It gives an empty list with ok still
    // true, and nothing is logged.
    if (text.trimmed().isEmpty())
        return OrderedJson::array();
    QString error;
    OrderedJson parsed = parseOrderedJson(text.toUtf8(), &error);
    // The list is empty here too, so ok is what tells unreadable text from no entries. remove
    // relies on it; read and saveEntry go on with the empty list.
    if (parsed.is_discarded() || !parsed.is_array()) {
        *ok = false;
        logger.e(QStringLiteral("解析已保存账户数据失败: ") + (error.isEmpty() ? QStringLiteral("not a JSON array") : error));
        return OrderedJson::array();
    }
    return parsed;
}

qint64 entryUserId(const OrderedJson& entry)
{
    // 0 stands for "no user id", so an entry that is not an object does not match a real, non-zero
    // user id.
    if (!entry.is_object() || !entry.contains("userId"))
        return 0;
    return toInt(toQJsonValue(entry.at("userId")));
}

} // namespace

QJsonArray SavedAccounts::read()
{
    bool ok = false;
    const OrderedJson list = parseList(KeyValueStorage::instance().getString(key), &ok);
    return toQJsonValue(list).toArray();
}

bool SavedAccounts::saveCurrentUser(UserService& user)
{
    const UserInfo& info = user.userInfo();
    // The token in its own key order, not an object's sorted one.
    return saveEntry(user.getUserId(), info.userName().value_or(QString()), info.headImg().value_or(QString()),
                     user.authToken().toJson(), Clock::instance().nowMs());
}

bool SavedAccounts::save(qint64 userId, const QString& userName, const QString& avatar, const QJsonObject& authToken,
                         qint64 nowMs)
{
    return saveEntry(userId, userName, avatar, toOrderedJson(authToken), nowMs);
}

bool SavedAccounts::saveEntry(qint64 userId, const QString& userName, const QString& avatar, OrderedJson authToken,
                              qint64 nowMs)
{
    try {
        bool ok = false;
        OrderedJson list = parseList(KeyValueStorage::instance().getString(key), &ok);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (entryUserId(*it) == userId) {
                // erase invalidates the iterator, so the loop must end here. One match is enough,
                // as the list holds one entry per user.
                list.erase(it);
                break;
            }
        }
        // The newest goes to the front, so trimming from the end drops the oldest sign-in. With 8
        // entries a new user makes 9 and one goes; a user already listed was erased above, so the
        // size stays 8.
        list.insert(list.begin(), entryJson(userId, userName, avatar, std::move(authToken), nowMs));
        while (list.size() > std::size_t(maxAccounts))
            list.erase(list.end() - 1);
        KeyValueStorage::instance().putString(key, dumpCompactString(list), true);
        return true;
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("保存用户信息失败: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void SavedAccounts::remove(qint64 userId)
{
    bool ok = false;
    OrderedJson list = parseList(KeyValueStorage::instance().getString(key), &ok);
    // Writing the empty list back would wipe text that could not be read, so it is left as it is.
    if (!ok)
        return;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (entryUserId(*it) == userId) {
            list.erase(it);
            // Storage is written only when an entry was found.
            KeyValueStorage::instance().putString(key, dumpCompactString(list), true);
            return;
        }
    }
}
