/*
 * Keeps two newest-first lists in Preferences; a save reads the whole list, changes it in memory
 * and writes it all back. Account entries are string maps stored as a JSON array, and the older
 * phone list is consulted only while the current key holds no text. accountOf and typeOf accept
 * both entry shapes, so matching and duplicate removal need not know which one they have. Without
 * Preferences, reads give empty lists and saves do nothing.
 */
#include "common/utils/login_history_util.h"

#include "common/log/logger.h"
#include "common/utils/validate_util.h"
#include "platform/core/ordered_json.h"
#include "platform/preferences/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Flattens a JSON object to strings: a countryCode of 86 becomes "86". A null, boolean or nested
// value becomes an empty string but keeps its key, so contains() still finds it.
LoginHistoryEntry entryOf(const QJsonObject& obj)
{
    LoginHistoryEntry e;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QJsonValue v = it.value();
        e.insert(it.key(), v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble()) : QString());
    }
    return e;
}

void store(const QList<LoginHistoryEntry>& list)
{
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return;
    // Each entry reads "type", "account", "countryCode" in this order, then anything else it carries.
    static const QStringList kOrder{QStringLiteral("type"), QStringLiteral("account"), QStringLiteral("countryCode")};
    // QJsonObject would sort the keys and put "account" before "type", hence the ordered kind.
    OrderedJson a = OrderedJson::array();
    for (const LoginHistoryEntry& e : list) {
        OrderedJson o = OrderedJson::object();
        for (const QString& k : kOrder)
            if (e.contains(k))
                o[k.toStdString()] = e.value(k).toStdString();
        // The remaining keys follow in QMap's sorted order, so equal entries are written alike.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!kOrder.contains(it.key()))
                o[it.key().toStdString()] = it.value().toStdString();
        a.push_back(std::move(o));
    }
    prefs->setString(LoginHistoryUtil::key, dumpCompactString(a));
}

} // namespace

QList<LoginHistoryEntry> LoginHistoryUtil::getAccountLoginHistory()
{
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return {};
    const QString text = prefs->getString(key, QString());
    // Any text under the current key settles the result, even "[]" or something unreadable; the
    // older list is then left alone. That is why a conversion, once stored, is not repeated.
    if (!text.isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (!doc.isArray())
            return {};
        QList<LoginHistoryEntry> out;
        // An element that is no object gives an empty entry, which stays in the list but matches
        // no typed input.
        for (const QJsonValue& v : doc.array())
            out.append(entryOf(v.toObject()));
        return out;
    }
    const QString legacy = prefs->getString(legacyKey, QString());
    if (legacy.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(legacy.toUtf8());
    if (!doc.isArray())
        return {};
    QList<LoginHistoryEntry> converted;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        if (!o.value(QStringLiteral("phoneNumber")).isString())
            return {}; // one bad entry spoils the conversion; nothing is written
        const QString number = o.value(QStringLiteral("phoneNumber")).toString();
        const QJsonValue code = o.value(QStringLiteral("countryCode"));
        LoginHistoryEntry e;
        // The older entries are given their type here: whatever is not a valid e-mail address
        // counts as a phone number.
        e.insert(QStringLiteral("type"), ValidateUtil::isValidEmail(number) ? QStringLiteral("email") : QStringLiteral("phone"));
        e.insert(QStringLiteral("account"), number);
        e.insert(QStringLiteral("countryCode"),
                 code.isString() ? code.toString() : code.isDouble() ? QString::number(code.toInt()) : QString());
        converted.append(e);
    }
    // The older key is left in place; the text now under the current key hides it.
    store(converted);
    return converted;
}

QString LoginHistoryUtil::accountOf(const LoginHistoryEntry& entry)
{
    if (entry.contains(QStringLiteral("account")))
        return entry.value(QStringLiteral("account"));
    return entry.value(QStringLiteral("phoneNumber"));
}

QString LoginHistoryUtil::typeOf(const LoginHistoryEntry& entry)
{
    if (entry.contains(QStringLiteral("type")))
        return entry.value(QStringLiteral("type"));
    // An entry without a type is a phone if it has "phoneNumber", else an e-mail.
    return entry.contains(QStringLiteral("phoneNumber")) ? QStringLiteral("phone") : QStringLiteral("email");
}

QList<LoginHistoryEntry> LoginHistoryUtil::matchAccountHistory(const QString& input)
{
    // Every account starts with the empty string, so without this check an empty field would match
    // the whole history.
    if (input.isEmpty())
        return {};
    const QString lower = input.toLower();
    QList<LoginHistoryEntry> out;
    for (const LoginHistoryEntry& e : getAccountLoginHistory()) {
        if (accountOf(e).toLower().startsWith(lower))
            out.append(e);
    }
    return out;
}

void LoginHistoryUtil::saveLoginHistory(const QString& account, const QString& countryCode)
{
    QString type;
    // Phone is tried first, so an account that passed both checks would be saved as a phone. One
    // that passes neither is not remembered.
    if (ValidateUtil::isValidMobile(account))
        type = QStringLiteral("phone");
    else if (ValidateUtil::isValidEmail(account))
        type = QStringLiteral("email");
    else
        return;
    QList<LoginHistoryEntry> list = getAccountLoginHistory();
    // The old entry goes first, so signing in again moves an account to the front instead of
    // listing it twice. The country code is not compared: the same number with a new code replaces
    // the old entry. The account comparison is case-sensitive, unlike matchAccountHistory.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const LoginHistoryEntry& e) { return accountOf(e) == account && typeOf(e) == type; }),
               list.end());
    LoginHistoryEntry entry;
    entry.insert(QStringLiteral("type"), type);
    entry.insert(QStringLiteral("account"), account);
    if (type == QStringLiteral("phone"))
        entry.insert(QStringLiteral("countryCode"), countryCode);
    list.prepend(entry);
    // A full list of 8 has 9 entries after the prepend, and the oldest, at the end, is dropped.
    while (list.size() > maxEntries)
        list.removeLast();
    store(list);
}

QStringList PasskeyUsernameUtil::getPasskeyUsernames()
{
    Preferences* prefs = Preferences::instance();
    return prefs ? prefs->getStringList(key, QStringList()) : QStringList();
}

void PasskeyUsernameUtil::savePasskeyUsername(const QString& name)
{
    if (name.isEmpty())
        return;
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return;
    QStringList names = getPasskeyUsernames();
    // Saving c into a, b, c gives c, a, b; removing it first prevents a duplicate and keeps the
    // limit for distinct names.
    names.removeAll(name);
    names.prepend(name);
    while (names.size() > 10)
        names.removeLast();
    prefs->setStringList(key, names);
}

bool GoogleSupportService::isGoogleLoginSupported()
{
    return true;
}
