#pragma once
// One locale's compiled catalogue: a map from message key to message, where a message is a fixed
// text or a function of the key's arguments.
#include <QString>
#include <QVariantList>
#include <optional>

/// The text form in which an argument enters a message: a text unchanged, a number in plain
/// digits, no formatting of any kind.
QString messageArgumentText(const QVariant& value);

class MessageLookup
{
public:
    /// A catalogue holding every key of the message source, or, when `languageOnly`, the keys
    /// that the language-only catalogues carry.
    MessageLookup(QString localeName, bool languageOnly);

    const QString& localeName() const { return _localeName; }

    /// The entry of the key, or -1 when this catalogue has none.
    int find(QStringView key) const;
    /// Applies the entry to the arguments in order; no list counts as an empty one. Nothing when
    /// the entry does not take that many arguments (a fixed text takes none).
    std::optional<QString> evaluate(int entry, const QVariantList* args) const;
    /// Number of keys this catalogue holds.
    int size() const;

    /// The English template of a message filled with the arguments, or the raw template when
    /// their number does not fit. Used as the default text of a lookup.
    static QString englishDefault(int entry, const QVariantList* args);

private:
    QString _localeName;
    bool _languageOnly;
};
