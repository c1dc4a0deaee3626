#include "features/visa/models/visa_account_models.h"

#include <QJsonArray>
#include <QLocale>

namespace {
std::optional<QString> textOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
} // namespace

namespace visa_json {
std::optional<Decimal> decimalOf(const QJsonValue& value)
{
    if (value.isDouble())
        return Decimal::parse(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    if (value.isString())
        return Decimal::parse(value.toString().trimmed());
    return std::nullopt;
}
} // namespace visa_json

bool VisaAccountCardData::isUsable() const
{
    const QString s = status.value_or(QString());
    return s == QLatin1String("ACTIVE") || s == QLatin1String("FROZEN");
}

VisaAccountCardData VisaAccountCardData::fromJson(const QJsonObject& json)
{
    VisaAccountCardData c;
    const QJsonValue id = json.value(QLatin1String("id"));
    if (id.isDouble())
        c.id = qint64(id.toDouble());
    c.cardId = textOf(json, "cardId");
    c.status = textOf(json, "status");
    c.cardType = textOf(json, "cardType");
    c.maskCardNumber = textOf(json, "maskCardNumber");
    return c;
}

QJsonObject VisaAccountCardData::toJson() const
{
    const auto v = [](const std::optional<QString>& s) { return s ? QJsonValue(*s) : QJsonValue(); };
    return QJsonObject{{"id", id ? QJsonValue(double(*id)) : QJsonValue()},
                       {"cardId", v(cardId)},
                       {"status", v(status)},
                       {"cardType", v(cardType)},
                       {"maskCardNumber", v(maskCardNumber)}};
}

VisaAccountBalanceAccountBalance VisaAccountBalanceAccountBalance::fromJson(const QJsonObject& json)
{
    VisaAccountBalanceAccountBalance b;
    b.currency = textOf(json, "currency");
    b.cardId = textOf(json, "cardId");
    b.amount = visa_json::decimalOf(json.value(QLatin1String("amount")));
    b.frozen = visa_json::decimalOf(json.value(QLatin1String("frozen")));
    return b;
}

VisaAccountBalanceData VisaAccountBalanceData::fromJson(const QJsonObject& json)
{
    VisaAccountBalanceData d;
    const QJsonValue list = json.value(QLatin1String("accountBalances"));
    if (list.isArray()) {
        QList<VisaAccountBalanceAccountBalance> out;
        for (const QJsonValue& e : list.toArray())
            if (e.isObject())
                out.append(VisaAccountBalanceAccountBalance::fromJson(e.toObject()));
        d.accountBalances = out;
    }
    return d;
}

VisaAccountConfigData VisaAccountConfigData::fromJson(const QJsonObject& json)
{
    VisaAccountConfigData c;
    c.transferInFeeRate = visa_json::decimalOf(json.value(QLatin1String("transferInFeeRate")));
    return c;
}

VisaKycCheckEntity VisaKycCheckEntity::fromJson(const QJsonObject& json)
{
    VisaKycCheckEntity e;
    for (const QJsonValue& c : json.value(QLatin1String("visaCards")).toArray())
        if (c.isObject())
            e.visaCards.append(VisaAccountCardData::fromJson(c.toObject()));
    return e;
}
