#include "features/asset/models/deposit/deposit_models.h"

#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"
#include "features/asset/utils/script_value.h"

DepositAddress DepositAddress::fromJson(const QJsonObject& json)
{
    return DepositAddress{record::textIf(json, "address"), record::textIf(json, "memo")};
}

OrderedJson DepositAddress::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["address"] = address ? OrderedJson(address->toStdString()) : OrderedJson(nullptr);
    o["memo"] = memo ? OrderedJson(memo->toStdString()) : OrderedJson(nullptr);
    return o;
}

DepositConfig DepositConfig::fromJson(const QJsonObject& json)
{
    return DepositConfig{record::textIf(json, "transferToAccount")};
}

OrderedJson DepositConfig::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["transferToAccount"] = transferToAccount ? OrderedJson(transferToAccount->toStdString()) : OrderedJson(nullptr);
    return o;
}

QVariant DepositPageParams::toVariant() const
{
    return QVariantMap{{QStringLiteral("currencyId"), currencyId ? QVariant::fromValue(*currencyId) : QVariant()}};
}

std::optional<qint64> DepositPageParams::currencyIdOf(const QVariant& given)
{
    const QVariant argument = unwrapScriptValue(given);
    const auto integer = [](const QVariant& v) -> std::optional<qint64> {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return v.toLongLong();
        case QMetaType::Double: {
            const double d = v.toDouble();
            return d == double(qint64(d)) ? std::optional<qint64>(qint64(d)) : std::nullopt;
        }
        default: return std::nullopt;
        }
    };
    if (argument.typeId() == QMetaType::QVariantMap)
        return integer(argument.toMap().value(QStringLiteral("currencyId")));
    return integer(argument);
}

QVariantMap RavuSelectDepositNetParams::toVariant() const
{
    return QVariantMap{{QStringLiteral("currencyId"), currencyId ? QVariant::fromValue(*currencyId) : QVariant()},
                       {QStringLiteral("type"), type == RavuSelectDepositNetParamsType::back ? QStringLiteral("back")
                                                                                            : QStringLiteral("offAndToNamed")}};
}

RavuSelectDepositNetParams RavuSelectDepositNetParams::fromVariant(const QVariant& v)
{
    RavuSelectDepositNetParams p;
    const QVariantMap m = unwrapScriptValue(v).toMap();
    p.currencyId = DepositPageParams::currencyIdOf(QVariantMap{{QStringLiteral("currencyId"), m.value(QStringLiteral("currencyId"))}});
    p.type = m.value(QStringLiteral("type")).toString() == QLatin1String("offAndToNamed")
                 ? RavuSelectDepositNetParamsType::offAndToNamed
                 : RavuSelectDepositNetParamsType::back;
    return p;
}
