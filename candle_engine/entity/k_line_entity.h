#pragma once
// One candle with its computed indicator values. The host owns the list; the indicator calculation
// fills the values in place and the painter reads them.
#include "candle_engine/entity/k_entity.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

struct KLineEntity : KEntity
{
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double vol = 0;
    std::optional<double> amount;
    std::optional<double> change;
    std::optional<double> ratio;
    /// Start of the candle, milliseconds since the epoch.
    std::optional<qint64> time;

    static KLineEntity fromCustom(double open, double high, double low, double close, double vol,
                                  std::optional<double> amount, std::optional<qint64> time);

    /// A newer reading of this same candle (a candle or a delivered record): its prices, volume and
    /// amount change in place; the computed values stay until the next calculation redoes them.
    template <class Reading>
    void takeReading(const Reading& r)
    {
        open = r.open;
        high = r.high;
        low = r.low;
        close = r.close;
        vol = r.vol;
        amount = r.amount;
    }

    /// {"time","open","close","high","low","vol","amount","ratio","change"}, in this order.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

using KLineList = std::vector<KLineEntity>;
/// The candle list as host and chart share it.
using KLineListPtr = std::shared_ptr<KLineList>;

/// "[K{...}, K{...}]"
QString klineListToString(const KLineList& list);
