#pragma once
#include "platform/core/ordered_json.h"
// A delisted currency that can still be withdrawn. Integers are read leniently (numbers are cut,
// texts parsed); plates come as a list or as one comma-separated text.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

struct TransitionCurrencyModel
{
    std::optional<qint64> currencyId, id;
    std::optional<QString> currency, displayName, fullName, logo, cmcLink;
    std::optional<qint64> weight, maxPrecision, depositStatus, withdrawStatus, convertEnabled, transferEnabled,
        isChainExist, qvcardEnabled;
    std::optional<QStringList> plates;
    std::optional<QString> transitionStartTime;

    static TransitionCurrencyModel fromJson(const QJsonObject& json);
    /// The seventeen keys in the table's order, absent ones as null.
    OrderedJson toJson() const;
};
