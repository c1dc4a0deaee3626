#pragma once
// The translations stored on the device, one set per locale name. JSON on disk:
//   {"projectId": "...", "appVersion": "1.0.0",
//    "translations": {"de": {"cancel": "Abbrechen",
//                            "coupon_count": {"plural": "count", "one": "{count} Gutschein", "other": "{count} Gutscheine"}}}}
// A placeholder is a name in braces; any other brace is literal text.
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariantHash>
#include <optional>
#include <vector>

class TranslationText
{
public:
    /// Parses a stored value: a text, or a plural object. Nothing for any other JSON value.
    static std::optional<TranslationText> fromJson(const QJsonValue& value);

    /// The text with every placeholder replaced by its value. Nothing when a placeholder has no
    /// value, when the text has no pieces at all, or, for a plural, when its argument is missing
    /// or not a number.
    std::optional<QString> render(const QVariantHash& values) const;

private:
    struct Piece
    {
        QString text;
        bool placeholder = false;
    };
    using Pieces = std::vector<Piece>;

    static Pieces parse(const QString& text);
    static std::optional<QString> renderPieces(const Pieces& pieces, const QVariantHash& values);

    Pieces _pieces;
    QString _pluralArgument; // empty for a plain text
    QHash<QString, Pieces> _forms; // zero, one, two, few, many, other
};

class TranslationBundle
{
public:
    /// Nothing when the document is not a bundle.
    static std::optional<TranslationBundle> fromJson(const QJsonObject& doc);

    const QString& projectId() const { return _projectId; }
    const QString& appVersion() const { return _appVersion; }
    bool isEmpty() const { return _locales.isEmpty(); }

    /// The translation of the key for the locale, else for its shorter forms ("pt_BR" -> "pt").
    const TranslationText* find(const QString& locale, const QString& key) const;

private:
    QString _projectId;
    QString _appVersion;
    QHash<QString, QHash<QString, TranslationText>> _locales;
};
