#pragma once
// The shared coin and fiat records of the public coin catalogue, and the price-alert record.
//
// TokenModel::fromJson is strict about types where the catalogue is ours to trust: a text key that
// holds a number (or an integer key that holds text) throws JsonTypeError, which aborts the parse.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

/// A JSON value of the wrong type where a record needs a fixed one.
class JsonTypeError : public std::runtime_error
{
public:
    explicit JsonTypeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TokenModel
{
    std::optional<qint64> id;
    std::optional<QString> currency;
    std::optional<QString> displayName;
    std::optional<QString> fullName;
    std::optional<QString> logo;
    std::optional<QString> cmcLink;
    std::optional<qint64> weight;
    std::optional<qint64> maxPrecision;
    std::optional<qint64> depositStatus;
    std::optional<qint64> withdrawStatus;
    std::optional<qint64> convertEnabled;
    std::optional<qint64> transferEnabled;
    std::optional<qint64> isChainExist;
    std::optional<qint64> qvcardEnabled;
    std::optional<QStringList> plates;
    bool isTransition = false;

    static TokenModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const TokenModel&, const TokenModel&) = default;
};

struct TokenListData
{
    std::optional<qint64> time;
    std::optional<QString> version;
    std::optional<QList<TokenModel>> currencies;

    static TokenListData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct FiatCurrency
{
    std::optional<QString> symbol;
    std::optional<QString> sign;
    std::optional<QString> logo;

    static FiatCurrency fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const FiatCurrency&, const FiatCurrency&) = default;
};

namespace BusinessConfig {
/// USD with "$" and no logo.
const FiatCurrency& defaultFiatCurrency();
} // namespace BusinessConfig

enum class PriceWarningBizType { spot, future };
enum class PriceWarningType { priceTo, riseTo, dropTo, rise24, drop24 };

struct PriceWarningModel
{
    qint64 id = 0;
    QString symbolId;
    PriceWarningBizType bizType = PriceWarningBizType::spot;
    PriceWarningType type = PriceWarningType::priceTo;
    qint64 isRepeat = 0;
    QString price;
    QString createdTime;
    std::optional<bool> checked;

    static PriceWarningModel fromJson(const QJsonObject& json);
    /// The price, with "%" for the 24-hour kinds.
    QString priceFormat() const;
};

/// Integer reading shared by the catalogue records: an integer as is, another number truncated,
/// null or absent as none, any other type a JsonTypeError.
std::optional<qint64> jsonOptionalInt(const QJsonObject& json, const QString& key);
/// Text or null/absent; any other type a JsonTypeError.
std::optional<QString> jsonOptionalText(const QJsonObject& json, const QString& key);
