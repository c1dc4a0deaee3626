#pragma once
#include <QString>

/// Label texts the host hands to the chart.
struct ChartTranslations
{
    QString date;
    QString open;
    QString high;
    QString low;
    QString close;
    QString changeAmount;
    QString change;
    QString amount;
    QString buy;
    QString sell;
};
