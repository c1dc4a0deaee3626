#pragma once
#include <QString>

/// One point of the depth chart: a price and the cumulative amount from the best price to it.
struct DepthEntity
{
    double price = 0;
    double vol = 0;

    QString toString() const
    {
        return QStringLiteral("Data{price: %1, vol: %2}").arg(QString::number(price, 'g', 17), QString::number(vol, 'g', 17));
    }
};
