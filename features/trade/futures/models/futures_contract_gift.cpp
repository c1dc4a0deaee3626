#include "features/trade/futures/models/futures_contract_gift.h"

#include "common/market/decimal_ext.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {
QJsonValue firstValue(const QJsonObject& json, std::initializer_list<const char*> keys)
{
    for (const char* k : keys) {
        const QJsonValue v = json.value(QLatin1String(k));
        if (!v.isUndefined() && !v.isNull())
            return v;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QString textOf(const QJsonValue& v)
{
    return v.isString() ? v.toString() : ::toString(v);
}

double realOf(const QJsonValue& v)
{
    if (v.isUndefined())
        return 0;
    if (v.isDouble())
        return v.toDouble();
    if (v.isBool() || v.isArray() || v.isObject())
        return 0;
    bool ok = false;
    const double d = textOf(v).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

std::optional<qint64> optionalInt(const QJsonValue& v)
{
    if (v.isUndefined())
        return std::nullopt;
    if (v.isDouble())
        return truncatedInt64(v.toDouble());
    if (!v.isString())
        return std::nullopt;
    bool ok = false;
    const qint64 i = v.toString().trimmed().toLongLong(&ok);
    if (ok)
        return i;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? truncatedInt64(d) : std::nullopt;
}

bool boolOf(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isUndefined())
        return false;
    const QString t = textOf(v).trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

} // namespace

QString contract_gift_read::shortestAmount(double value)
{
    QString t = QString::number(value, 'g', 17);
    // The shortest text that reads back as the same double.
    for (int p = 1; p <= 17; ++p) {
        const QString c = QString::number(value, 'g', p);
        if (c.toDouble() == value) {
            t = c;
            break;
        }
    }
    if (t.contains(u'e') || t.contains(u'E'))
        t = QString::number(value, 'f', 10).remove(QRegularExpression(QStringLiteral("0+$")));
    if (!t.contains(u'.'))
        t += QStringLiteral(".0");
    if (t.endsWith(u'.'))
        t += u'0';
    return t;
}

FuturesContractGiftInfo FuturesContractGiftInfo::fromJson(const QJsonObject& j)
{
    FuturesContractGiftInfo i;
    i.accountId = optionalInt(firstValue(j, {"accountId"}));
    i.currentAvailableGrant = realOf(firstValue(j, {"currentAvailableGrant"}));
    i.grantAmountTotal = realOf(firstValue(j, {"grantAmountTotal"}));
    i.historicalTotalGrant = realOf(firstValue(j, {"historicalTotalGrant"}));
    const QJsonValue level = firstValue(j, {"levelName"});
    i.levelName = level.isUndefined() ? QString() : textOf(level);
    i.remainingDays = optionalInt(firstValue(j, {"remainingDays", "expireDays"}));
    i.usedAmount = realOf(firstValue(j, {"usedAmount"}));
    i.coverableLoss = realOf(firstValue(j, {"coverableLoss"}));
    i.ownFundAmount = realOf(firstValue(j, {"ownFundAmount"}));
    const QJsonValue status = firstValue(j, {"status"});
    i.status = status.isUndefined() ? QString() : textOf(status);
    i.checkPassed = boolOf(firstValue(j, {"checkPassed"}));
    const QJsonValue currency = firstValue(j, {"currency"});
    if (!currency.isUndefined())
        i.currency = textOf(currency);
    return i;
}

const FuturesContractGiftInfo& FuturesContractGiftInfo::empty()
{
    static const FuturesContractGiftInfo e;
    return e;
}

QString FuturesContractGiftInfo::statusText() const
{
    const QString s = status.toUpper();
    if (s == QLatin1String("AVAILABLE"))
        return lt("futures_bonus_text_1");
    if (s == QLatin1String("UNAVAILABLE"))
        return lt("asset_unavailable");
    if (s == QLatin1String("EXPIRED"))
        return lt("finance_bonus_state_expired");
    if (s == QLatin1String("CLEARED"))
        return lt("futures_bonus_text_2");
    if (s == QLatin1String("USED_UP"))
        return lt("futures_bonus_text_3");
    return QStringLiteral("--");
}

bool FuturesContractGiftInfo::hasAny() const
{
    return historicalTotalGrant > 0 || currentAvailableGrant > 0 || usedAmount > 0 || coverableLoss > 0;
}

FuturesContractGiftBillItem FuturesContractGiftBillItem::fromJson(const QJsonObject& j)
{
    FuturesContractGiftBillItem b;
    b.id = optionalInt(firstValue(j, {"id"})).value_or(0);
    b.billType = optionalInt(firstValue(j, {"billType"})).value_or(0);
    const QJsonValue amount = firstValue(j, {"changeAmount"});
    b.changeAmount = amount.isUndefined() ? QString() : textOf(amount);
    const QJsonValue created = firstValue(j, {"createdAt"});
    b.createdAt = created.isUndefined() ? QString() : textOf(created);
    return b;
}

QString FuturesContractGiftBillItem::title() const
{
    switch (billType) {
    case 1: return lt("futures_bonus_text_23");
    case 2: return lt("futures_bonus_text_24");
    case 3: return lt("futures_bonus_text_25");
    case 4: return lt("futures_bonus_text_30");
    default: return QStringLiteral("--");
    }
}

QString FuturesContractGiftBillItem::remarkText() const
{
    switch (billType) {
    case 1: return lt("futures_bonus_text_1");
    case 2: return lt("finance_bonus_state_expired");
    case 3: return lt("futures_bonus_text_26");
    case 4: return lt("futures_bonus_text_27");
    default: return QStringLiteral("--");
    }
}

bool FuturesContractGiftBillItem::isNegative() const
{
    return changeAmount.trimmed().startsWith(u'-');
}

QString FuturesContractGiftBillItem::amountText() const
{
    const QString t = changeAmount.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    const bool negative = t.startsWith(u'-');
    QString rest = t;
    if (rest.startsWith(u'-') || rest.startsWith(u'+'))
        rest.remove(0, 1);
    bool ok = false;
    const double v = rest.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return t;
    return (negative ? QStringLiteral("-") : QStringLiteral("+")) + contract_gift_read::shortestAmount(v);
}

QString FuturesContractGiftBillItem::createdAtText() const
{
    if (createdAt.isEmpty())
        return QStringLiteral("--");
    bool ok = false;
    qint64 v = createdAt.trimmed().toLongLong(&ok);
    if (!ok)
        return createdAt;
    if (v < 1000000000000LL)
        v *= 1000;
    return QDateTime::fromMSecsSinceEpoch(v).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

FuturesContractGiftBillPage FuturesContractGiftBillPage::fromJson(const QJsonObject& j)
{
    FuturesContractGiftBillPage p;
    const QJsonValue next = j.value(QStringLiteral("hasNext"));
    p.hasNext = next.isBool() && next.toBool();
    for (const QJsonValue& v : j.value(QStringLiteral("items")).toArray()) {
        if (v.isObject())
            p.items.append(FuturesContractGiftBillItem::fromJson(v.toObject()));
    }
    return p;
}

QList<FuturesContractGiftBillFilterType> FuturesContractGiftBillFilterTypeEx::values()
{
    using F = FuturesContractGiftBillFilterType;
    return {F::all, F::grant, F::recycle, F::lossDeduction, F::clear};
}

std::optional<int> FuturesContractGiftBillFilterTypeEx::type(FuturesContractGiftBillFilterType t)
{
    if (t == FuturesContractGiftBillFilterType::all)
        return std::nullopt;
    return int(t);
}

QString FuturesContractGiftBillFilterTypeEx::label(FuturesContractGiftBillFilterType t)
{
    switch (t) {
    case FuturesContractGiftBillFilterType::all: return lt("all_type");
    case FuturesContractGiftBillFilterType::grant: return lt("futures_bonus_text_28");
    case FuturesContractGiftBillFilterType::recycle: return lt("futures_bonus_text_29");
    case FuturesContractGiftBillFilterType::lossDeduction: return lt("futures_bonus_text_25");
    case FuturesContractGiftBillFilterType::clear: return lt("futures_bonus_text_30");
    }
    return QString();
}

QVariantMap FuturesContractGiftBillsQuery::toJson() const
{
    QVariantMap q{{QStringLiteral("direction"), QStringLiteral("NEXT")}, {QStringLiteral("limit"), limit}};
    if (id)
        q.insert(QStringLiteral("id"), *id);
    if (startTime && *startTime > 0)
        q.insert(QStringLiteral("startTime"), *startTime);
    if (endTime && *endTime > 0)
        q.insert(QStringLiteral("endTime"), *endTime);
    if (const auto t = FuturesContractGiftBillFilterTypeEx::type(type))
        q.insert(QStringLiteral("type"), *t);
    return q;
}
