#pragma once
// The deposit address of one network and the deposit configuration. Values are kept only when they
// have the expected JSON type.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <optional>

struct DepositAddress
{
    std::optional<QString> address, memo;
    static DepositAddress fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct DepositConfig
{
    std::optional<QString> transferToAccount;
    static DepositConfig fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// The deposit page's route argument: the currency to show.
struct DepositPageParams
{
    std::optional<qint64> currencyId;
    QVariant toVariant() const;
    /// A bare integer or a map with "currencyId"; anything else gives none.
    static std::optional<qint64> currencyIdOf(const QVariant& argument);
};

enum class RavuSelectDepositNetParamsType { back, offAndToNamed };

struct RavuSelectDepositNetParams
{
    std::optional<qint64> currencyId;
    RavuSelectDepositNetParamsType type = RavuSelectDepositNetParamsType::back;
    QVariantMap toVariant() const;
    static RavuSelectDepositNetParams fromVariant(const QVariant& v);
};
