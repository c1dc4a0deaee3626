#pragma once
// The market-wide indicators of the market data tab, as the indicator endpoints send them. Each
// field is kept only when its JSON value has the expected type; an absent one stays empty.
#include "platform/core/ordered_json.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

struct MarketBtcDominanceItem
{
    std::optional<QString> symbolName;
    std::optional<QString> totalMarketCapPercent;

    /// BTC #FECA39, ETH #1141FF, any other #EAEBEC.
    QColor getColor() const;
    static MarketBtcDominanceItem fromJson(const QJsonObject& json);
    /// Both keys, in this order; absent values as null.
    OrderedJson toJson() const;
};

struct MarketFearGreedIndex
{
    std::optional<QString> value;
    std::optional<QString> valueClassification;

    static MarketFearGreedIndex fromJson(const QJsonObject& json);
    /// Both keys, in this order; absent values as null.
    OrderedJson toJson() const;
};

struct MarketGainersLosersRange
{
    std::optional<QJsonArray> gainerRange;
    std::optional<QJsonArray> loserRange;
    std::optional<QJsonArray> gainerCount;
    std::optional<QJsonArray> loserCount;
    std::optional<QString> equalRange;
    std::optional<qint64> equalCount;

    static MarketGainersLosersRange fromJson(const QJsonObject& json);
    /// Ranges first, then counts, each rising, falling, unchanged.
    OrderedJson toJson() const;
};

/// A chart point of the AI and market charts: a date and four amounts, built by position.
struct SeriesData
{
    SeriesData() = default;
    SeriesData(QDateTime date, double amount1, double amount2, double amount3, double amount4)
        : date(std::move(date)), amount1(amount1), amount2(amount2), amount3(amount3), amount4(amount4)
    {
    }
    QDateTime date;
    double amount1 = 0, amount2 = 0, amount3 = 0, amount4 = 0;
    bool operator==(const SeriesData&) const = default;
};

/// A chart point: x in milliseconds since the epoch, y the figure.
using MarketChartPoint = QPointF;

// One history entry of each market-cap series: a time and the figure at that time.
struct MarketCapVolumeTotalMarketCapPeriodTotalMarketCapList
{
    std::optional<qint64> timestamp;
    std::optional<QString> totalMarketCap;
    static MarketCapVolumeTotalMarketCapPeriodTotalMarketCapList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeTradeVolumePeriodTradeVolumeList
{
    std::optional<qint64> timestamp;
    std::optional<QString> tradeVolume;
    static MarketCapVolumeTradeVolumePeriodTradeVolumeList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeMarketCapDetailsMarketCapDetailList
{
    std::optional<qint64> timestamp;
    std::optional<QString> marketCap;
    static MarketCapVolumeMarketCapDetailsMarketCapDetailList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeTotalMarketCap
{
    std::optional<QString> totalMarketCapLatest;
    std::optional<QString> totalMarketCapRatio;
    std::optional<int> waveDirection;
    /// timestamp in milliseconds since the epoch.
    std::optional<QList<MarketCapVolumeTotalMarketCapPeriodTotalMarketCapList>> periodTotalMarketCapList;

    /// One point per entry (x in milliseconds); an absent time or figure counts as 0.
    QList<MarketChartPoint> getFlSpotList() const;
    static MarketCapVolumeTotalMarketCap fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeTradeVolume
{
    std::optional<QString> tradeVolumeLatest;
    std::optional<QString> tradeVolumeRatio;
    std::optional<int> waveDirection;
    /// timestamp in milliseconds since the epoch.
    std::optional<QList<MarketCapVolumeTradeVolumePeriodTradeVolumeList>> periodTradeVolumeList;

    QList<MarketChartPoint> getFlSpotList() const;
    static MarketCapVolumeTradeVolume fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeMarketCapDetails
{
    std::optional<QString> symbol;
    std::optional<QString> marketCap;
    std::optional<QString> marketCapRatio;
    std::optional<int> waveDirection;
    /// timestamp in milliseconds since the epoch.
    std::optional<QList<MarketCapVolumeMarketCapDetailsMarketCapDetailList>> marketCapDetailList;

    /// One series entry per history entry with both a time and a numeric figure (others are left
    /// out): the local date of the time, the figure and the chart's three fixed amounts.
    QList<SeriesData> getFlSpotList() const;
    /// The same entries as (milliseconds, figure) points for the chart.
    QList<MarketChartPoint> getChartPoints() const;
    /// BTC #FECA39, ETH #1141FF, any other #A0A3A7.
    QColor getColor() const;
    static MarketCapVolumeMarketCapDetails fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MarketCapVolumeEntity
{
    std::optional<QList<MarketCapVolumeMarketCapDetails>> marketCapDetails;
    std::optional<MarketCapVolumeTradeVolume> tradeVolume;
    std::optional<MarketCapVolumeTotalMarketCap> totalMarketCap;

    static MarketCapVolumeEntity fromJson(const QJsonObject& json);
    /// Every key, absent values as null.
    OrderedJson toJson() const;
};

struct MarketEthFlowDetailItem
{
    std::optional<qint64> timestamp;
    std::optional<QString> btcFlow;
    std::optional<QString> ethFlow;

    /// timestamp, btcFlow, ethFlow; absent values as null.
    OrderedJson toJson() const;
};

struct MarketEthFlowModel
{
    std::optional<QString> type;
    std::optional<QString> netFlow;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    std::optional<QList<MarketEthFlowDetailItem>> flowDataDetails;

    static MarketEthFlowModel fromJson(const QJsonObject& json);
    /// The four totals, then the details (null when absent).
    OrderedJson toJson() const;
};
