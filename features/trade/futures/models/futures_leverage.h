#pragma once
// Leverage brackets (risk limits) of a contract: the compact form the state and the math read, and
// the full form of the risk-limit lists. Every figure stays the decimal text the server sent.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FuturesLeverageModel
{
    QString maxLeverage, maxNominalValue, maintMarginRate;
    /// Each key a text or missing; a number throws RecordParseError.
    static FuturesLeverageModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesLeverageModel&, const FuturesLeverageModel&) = default;
};

struct FuturesLeverageResult
{
    QString symbol;
    QList<FuturesLeverageModel> leverageBrackets;
    static FuturesLeverageResult fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesLeverageResult&, const FuturesLeverageResult&) = default;
};

struct LeverageBracket
{
    std::optional<qint64> bracket;
    std::optional<QString> maintMarginRate, maxLeverage, maxNominalValue, maxStartMarginRate, minLeverage,
        startMarginRate, symbol;
    static LeverageBracket fromJson(const QJsonObject& json);
    /// Keys in the order the risk-limit lists expect; absent fields as null.
    QByteArray toJson() const;
};

struct LeverageBracketResult
{
    std::optional<QString> symbol;
    std::optional<QList<LeverageBracket>> leverageBrackets;
    static LeverageBracketResult fromJson(const QJsonObject& json);
    QByteArray toJson() const;
};
