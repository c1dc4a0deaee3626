#pragma once
// The body of a binary-option order.
#include <QByteArray>
#include <QString>
#include <optional>

struct OptionsCreateOrderReq
{
    std::optional<qint64> symbolId; // absent when the pair was not found
    bool up = true;                 // sent as orderType 1 (up) or 0 (down)
    qint64 configId = 0;
    QString amount;                 // as typed; a trailing point is dropped

    /// symbolId, orderType, configId, amount in that order.
    QByteArray toJson() const;
};
