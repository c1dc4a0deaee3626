#pragma once
// One selectable binary-option period with its amount bounds and payout ratio.
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct OptionsConfig
{
    std::optional<qint64> id;
    std::optional<QString> configName;
    std::optional<QString> timeType;
    std::optional<qint64> secondsNum;
    std::optional<QString> maxAmount;
    std::optional<QString> minAmount;
    std::optional<QString> odds;
    std::optional<QString> fee;
    std::optional<qint64> status;
    std::optional<qint64> currencyId;
    std::optional<QString> remark;
    std::optional<qint64> createdTime;
    std::optional<qint64> updatedTime;

    std::optional<Decimal> minAmountDecimal() const;
    std::optional<Decimal> maxAmountDecimal() const;
    /// The button label: the time type, else the seconds.
    QString label() const;

    static OptionsConfig fromJson(const QJsonObject& json);
    /// The 13 keys in their fixed order, as the stored preference keeps them.
    QByteArray toJson() const;
    friend bool operator==(const OptionsConfig&, const OptionsConfig&) = default;
};
