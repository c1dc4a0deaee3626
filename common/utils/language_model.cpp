#include "common/utils/language_model.h"

namespace {

std::optional<QString> text(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

template<class T>
QJsonValue orNull(const std::optional<T>& v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

LanguageModel LanguageModel::fromJson(const QJsonObject& json)
{
    LanguageModel m;
    m.languageCode = text(json, "languageCode");
    m.countryCode = text(json, "countryCode");
    m.displayName = text(json, "displayName");
    const QJsonValue checked = json.value(QStringLiteral("checked"));
    if (checked.isBool())
        m.checked = checked.toBool();
    return m;
}

QJsonObject LanguageModel::toJson() const
{
    return {{QStringLiteral("languageCode"), orNull(languageCode)},
            {QStringLiteral("countryCode"), orNull(countryCode)},
            {QStringLiteral("displayName"), orNull(displayName)},
            {QStringLiteral("checked"), orNull(checked)}};
}
