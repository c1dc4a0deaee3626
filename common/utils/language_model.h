#pragma once
// One language choice as it is stored and listed: {"languageCode", "countryCode", "displayName",
// "checked"}, every key optional.
#include <QJsonObject>
#include <QString>
#include <optional>

struct LanguageModel
{
    std::optional<QString> languageCode;
    std::optional<QString> countryCode;
    std::optional<QString> displayName;
    std::optional<bool> checked;

    /// Keys of another type than their own are read as absent.
    static LanguageModel fromJson(const QJsonObject& json);
    /// Every key, absent ones as null.
    QJsonObject toJson() const;

    bool operator==(const LanguageModel&) const = default;
};
