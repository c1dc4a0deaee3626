#pragma once
// The user's orders and positions as the chart marks them.
#include <QString>
#include <QtGlobal>

enum class OrderDirection { buy, sell };

struct CurrentOrderEntity
{
    double price = 0;
    QString quantityText;
    OrderDirection direction = OrderDirection::buy;
    QString typeText;
};

struct HistoryOrderEntity
{
    qint64 time = 0;
    OrderDirection direction = OrderDirection::buy;
};

struct PositionEntity
{
    double price = 0;
    QString labelText;
    QString pnlText;
    QString amountText;
    /// 1 profit, -1 loss, 0 neither.
    int pnlSign = 0;
    OrderDirection direction = OrderDirection::buy;
};
