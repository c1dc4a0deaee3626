/*
 * Keeps the user profile as one filtered JSON object instead of a member per key. The field list
 * of the header is expanded twice here: into the kFields table, which drives parsing, writing and
 * with(), and into the typed readers, so a key added to the list reaches both. fromJson and with()
 * admit only values of the field's own kind into _json, and toJson relies on that.
 */
#include "common/models/user_info.h"

#include "common/models/token_model.h" // JsonTypeError
#include "common/utils/json_record.h"
#include "platform/core/ordered_json_optional.h"

#include <QJsonValue>

namespace json_field {

std::optional<qint64> optionalInt(const QJsonObject& obj, const QString& key)
{
    return json_record::truncatedIntegerOrTextValue(obj.value(key));
}

std::optional<QString> optionalString(const QJsonObject& obj, const QString& key)
{
    return json_record::scalarTextValue(obj.value(key));
}

} // namespace json_field

namespace {

enum class Kind { integer, text };

struct Field
{
    // A view, not a copy: it points at the string literal the macros make, which lives as long as
    // the program.
    QLatin1String key;
    Kind kind;
    bool kept; // false for the passwords
};

// #name turns the identifier into the JSON key, so the name in the list must be spelled exactly as
// the key is sent.
#define USER_INFO_INT_FIELD(name) Field{QLatin1String(#name), Kind::integer, true},
#define USER_INFO_TEXT_FIELD(name) Field{QLatin1String(#name), Kind::text, true},
#define USER_INFO_SECRET_FIELD(name) Field{QLatin1String(#name), Kind::text, false},
// The array keeps the order of the list, and toJson walks it, so moving an entry changes the
// written order.
const Field kFields[] = {USER_INFO_FIELDS(USER_INFO_INT_FIELD, USER_INFO_TEXT_FIELD, USER_INFO_SECRET_FIELD)};
#undef USER_INFO_INT_FIELD
#undef USER_INFO_TEXT_FIELD
#undef USER_INFO_SECRET_FIELD

// The value in its field's kind, nothing for absent or null; throws for any other kind.
std::optional<QJsonValue> checked(const Field& f, const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (f.kind == Kind::text) {
        if (value.isString())
            return value;
        throw JsonTypeError(QStringLiteral("UserInfo.%1: not a text").arg(f.key));
    }
    // Whole numbers only: 1.5 throws here, whereas json_field::optionalInt cuts it to 1.
    if (const auto whole = json_record::integerValue(value))
        return QJsonValue(*whole);
    throw JsonTypeError(QStringLiteral("UserInfo.%1: not a whole number").arg(f.key));
}

// Passes over the fields that are not kept, so to with() a password key looks like an unknown one
// and cannot be stored.
const Field* fieldOf(const QString& key)
{
    for (const Field& f : kFields) {
        if (f.kept && f.key == key)
            return &f;
    }
    return nullptr;
}

} // namespace

UserInfo UserInfo::fromJson(const QJsonObject& json)
{
    QJsonObject kept;
    for (const Field& f : kFields) {
        // The check comes before kept is looked at, so a password of the wrong type still fails
        // the whole parse although its value would be dropped.
        const std::optional<QJsonValue> value = checked(f, json.value(f.key));
        if (value && f.kept)
            kept.insert(f.key, *value);
    }
    return UserInfo(std::move(kept));
}

OrderedJson UserInfo::toJson() const
{
    OrderedJson out = OrderedJson::object();
    for (const Field& f : kFields) {
        if (!f.kept)
            continue;
        const std::string key = f.key.toString().toStdString();
        const QJsonValue v = _json.value(f.key);
        // _json holds only texts and whole numbers, so the last branch means an absent field, and
        // its key is still written, as null.
        if (v.isString())
            out[key] = v.toString().toStdString();
        else if (v.isDouble())
            out[key] = v.toInteger();
        else
            out[key] = nullptr;
    }
    return out;
}

#define USER_INFO_INT_READER(name)                                                                                    \
    std::optional<qint64> UserInfo::name() const { return json_record::integerValue(_json.value(QLatin1String(#name))); }
#define USER_INFO_TEXT_READER(name)                                                                                   \
    std::optional<QString> UserInfo::name() const { return json_record::stringValue(_json.value(QLatin1String(#name))); }
// Expands to nothing, so the passwords get no reader, in step with the class declaration.
#define USER_INFO_NO_READER(name)
USER_INFO_FIELDS(USER_INFO_INT_READER, USER_INFO_TEXT_READER, USER_INFO_NO_READER)
#undef USER_INFO_INT_READER
#undef USER_INFO_TEXT_READER
#undef USER_INFO_NO_READER

QString UserInfo::displayUserName() const
{
    if (const auto nick = nickName())
        return *nick;
    const auto name = userName();
    // With the user name and mobile both "555" and the country code "1" this gives "+1 555".
    if (name && mobile() && *name == *mobile())
        return QStringLiteral("+") + countryCode().value_or(QString()) + QLatin1Char(' ') + *name;
    return name.value_or(QStringLiteral("-"));
}

UserInfo UserInfo::with(const QString& key, const QJsonValue& value) const
{
    // Works on a copy; the record it is called on stays as it was.
    QJsonObject json = _json;
    // Removed before the checks, so a value that does not fit leaves the field null instead of
    // keeping its old value.
    json.remove(key);
    if (const Field* f = fieldOf(key)) {
        const bool fits = f->kind == Kind::text ? value.isString() : json_record::integerValue(value).has_value();
        if (fits)
            json.insert(key, f->kind == Kind::text ? value : QJsonValue(*json_record::integerValue(value)));
    }
    return UserInfo(std::move(json));
}
