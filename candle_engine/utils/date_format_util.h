#pragma once
// Label texts of the chart: dates from format tokens, and the time left in the current candle.
#include <QDateTime>
#include <QString>
#include <QStringList>

/// Prints time token by token; unknown tokens print as themselves. Month and weekday names are English.
QString dateFormat(const QDateTime& time, const QStringList& formats);
/// "1d 05h", "13:04:09" or "04:09".
QString countDownFormatDuration(qint64 milliseconds);
