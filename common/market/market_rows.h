#pragma once
// Market list rows, plates and the market tab's state record.
#include "common/market/future_market_symbol.h"
#include "common/market/spot_market_config.h"
#include "common/market/spot_symbol.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

/// A run of the pair text, highlighted where a search matched.
struct PairSpan
{
    QString text{};
    bool highlighted = false;
    /// A theme colour role and size for the run ("" and 0: the row's own style).
    QString colorRole{};
    double fontSize = 0;
    QList<PairSpan> children{};
    friend bool operator==(const PairSpan& a, const PairSpan& b);
    /// The runs as QML reads them: {text, highlighted, colorRole, fontSize, children}.
    static QVariantList toVariantList(const QList<PairSpan>& spans);
};

struct SpotMarketUiItem
{
    SpotSymbol symbol;
    std::optional<bool> isStar{}, checked{};
    std::optional<QList<PairSpan>> baseSpans{}, quoteSpans{};
    /// Base runs, then "/" and the quote runs smaller in the tertiary colour.
    QList<PairSpan> getPairHighlightSpans() const;
    friend bool operator==(const SpotMarketUiItem& a, const SpotMarketUiItem& b);
};

struct FutureMarketUiItem
{
    FutureSymbol symbol;
    std::optional<bool> isStar{}, checked{};
    std::optional<QList<PairSpan>> pairSpans{};
    QList<PairSpan> getPairHighlightSpans() const;
    friend bool operator==(const FutureMarketUiItem& a, const FutureMarketUiItem& b);
};

struct PlateConfig
{
    std::optional<QString> id, plate;
    static PlateConfig fromJson(const QJsonObject& json);
};

struct SpotMarketPlate
{
    qint64 id = 0;
    QString plate;
    static SpotMarketPlate fromJson(const QJsonObject& json);
    bool operator==(const SpotMarketPlate&) const = default;
};
using FutureMarketPlate = SpotMarketPlate;

/// The market tab's state; changed only by copyWith.
struct MarketState
{
    QList<CurrencyConfig> currencyConfigList;
    QStringList spotStarList;
    QList<SpotMarketConfig> spotSymbolList;
    QStringList uStarList;
    QList<FuturesSymbolModel> uSymbolList;
    QList<PlateConfig> uPlateList;

    MarketState copyWith(std::optional<QList<CurrencyConfig>> currencyConfigList = std::nullopt,
                         std::optional<QStringList> spotStarList = std::nullopt,
                         std::optional<QList<SpotMarketConfig>> spotSymbolList = std::nullopt,
                         std::optional<QList<PlateConfig>> uPlateList = std::nullopt,
                         std::optional<QStringList> uStarList = std::nullopt,
                         std::optional<QList<FuturesSymbolModel>> uSymbolList = std::nullopt) const;
};

/// One currency's balance in an account.
struct SpotAsset
{
    std::optional<QString> currency;
    std::optional<qint64> currencyId;
    std::optional<QString> frozenAmount, availableAmount, totalAmount, convertBtcAmount, convertUsdtAmount;
    static SpotAsset fromJson(const QJsonObject& json);
    /// The seven keys in their order, absent values as null.
    OrderedJson toJson() const;
};

struct TopSymbolModel
{
    std::optional<qint64> id, marketTopId, symbolId;
    std::optional<QString> symbol;
    std::optional<qint64> sort, startTime, endTime;
    static TopSymbolModel fromJson(const QJsonObject& json);
    /// All seven keys in the order id, marketTopId, symbolId, symbol, sort, startTime, endTime; absent as null.
    OrderedJson toJson() const;
    bool operator==(const TopSymbolModel&) const = default;
};

struct MarketTopSymbol
{
    std::optional<QList<TopSymbolModel>> data;
    static MarketTopSymbol fromJson(const QJsonObject& json);
};
