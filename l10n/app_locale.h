#pragma once
// A UI locale as the app selects it: language, optional script, optional country. Deprecated
// subtags are replaced on construction (in -> id, iw -> he, BU -> MM, ...), so two spellings of
// one locale compare equal.
#include <QLocale>
#include <QString>
#include <optional>

struct AppLocale
{
    AppLocale() = default;
    /// `countryCode` absent and present-but-empty are kept apart: both load as the language alone.
    explicit AppLocale(const QString& languageCode, std::optional<QString> countryCode = std::nullopt,
                       const QString& scriptCode = {});

    static AppLocale fromQLocale(const QLocale& locale);
    /// "pt_BR", "zh_Hant_TW", "en": language, script and country joined by underscores.
    static AppLocale fromName(const QString& name);

    const QString& languageCode() const { return _language; }
    const QString& scriptCode() const { return _script; }
    const std::optional<QString>& countryCode() const { return _country; }

    /// Language, script and country (when not empty) joined by underscores.
    QString toString() const;

    bool operator==(const AppLocale& o) const
    {
        return _language == o._language && _script == o._script && _country.value_or(QString()) == o._country.value_or(QString());
    }

private:
    QString _language;
    QString _script;
    std::optional<QString> _country;
};
