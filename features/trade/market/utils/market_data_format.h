#pragma once
// Texts of the market data tab's charts: compact amounts (1.5M, 2.34B) and the clock times under
// the charts, always with the English day period whatever the app language.
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace market_data_format {

/// "" stays ""; a text that is no number stays as it is; below 1,000 two decimals cut toward zero;
/// else K, M, B or T with at most two decimals cut toward zero and grouped thousands.
QString formatAmount(const QString& text);
/// "3:05 PM" in local time for milliseconds since the epoch.
QString timeText(qint64 ms);
/// Five times evenly spread from the first to the last point (x in milliseconds); none without points.
QStringList timeLabels(const QList<QPointF>& points);

} // namespace market_data_format
