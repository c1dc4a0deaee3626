#pragma once
// A record field read strictly: missing or null is absent, a value of another kind is refused
// through the record's own refusal, which throws the record's own error.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace strict_field {

/// Throws the record's error for key, which does not hold kind ("a text").
using Refuse = void (*)(const char* key, const char* kind);

/// The value under key: absent when missing or null, refused unless `is` holds for it.
inline std::optional<QJsonValue> present(const QJsonObject& json, const char* key, bool (QJsonValue::*is)() const,
                                         const char* kind, Refuse refuse)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!(v.*is)())
        refuse(key, kind);
    return v;
}

inline std::optional<QString> text(const QJsonObject& json, const char* key, Refuse refuse)
{
    const auto v = present(json, key, &QJsonValue::isString, "a text", refuse);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

inline std::optional<double> number(const QJsonObject& json, const char* key, Refuse refuse)
{
    const auto v = present(json, key, &QJsonValue::isDouble, "a number", refuse);
    return v ? std::optional<double>(v->toDouble()) : std::nullopt;
}

inline std::optional<bool> flag(const QJsonObject& json, const char* key, Refuse refuse)
{
    const auto v = present(json, key, &QJsonValue::isBool, "a flag", refuse);
    return v ? std::optional<bool>(v->toBool()) : std::nullopt;
}

} // namespace strict_field
