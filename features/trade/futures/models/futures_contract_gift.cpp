/*
 * Reads the trial bonus summary and its bills from JSON, turns them into display text and builds
 * the parameters of the bills query. Two constant tables pair JSON keys with members and readers,
 * and the record fromJson methods run an object through them. Bill amounts and times stay as raw
 * text after reading; amountText and createdAtText parse them when called and fall back to the raw
 * text when that fails. Bill type codes and filter types share one numbering, which the query
 * sends to the server.
 */
#include "features/trade/futures/models/futures_contract_gift.h"

#include "common/market/decimal_ext.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_text.h"
#include "platform/core/double_text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {
/// An amount as a number or its text; anything else, a flag among them, is 0.
double giftAmount(const QJsonValue& v)
{
    // A missing amount and a real 0 become the same value, which suits hasAny, as it asks for
    // amounts above 0.
    return json_record::numberOrTextValue(v).value_or(0);
}

/// A whole number or its text; anything else is 0.
qint64 giftWhole(const QJsonValue& v)
{
    return json_record::truncatedIntegerOrTextValue(v).value_or(0);
}

/// The value of the first of the keys that is there and not null; undefined when none is.
QJsonValue firstValue(const QJsonObject& j, std::initializer_list<const char*> keys)
{
    // Key order is priority. A null counts as absent, so the search goes on to the next key.
    for (const char* key : keys) {
        const QJsonValue v = j.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull())
            return v;
    }
    return QJsonValue(QJsonValue::Undefined);
}

/// The days left; older answers name them "expireDays".
std::optional<qint64> giftRemainingDays(const QJsonObject& j, const char* key)
{
    // The key is chosen before the value is converted: a remainingDays of the wrong type gives no
    // value and does not fall back to expireDays.
    return json_record::truncatedIntegerOrTextValue(firstValue(j, {key, "expireDays"}));
}

using GiftInfo = FuturesContractGiftInfo;
// accountId and remainingDays use readers that may return nothing, so "unknown" stays apart from
// 0. The amounts do not make that distinction.
const json_record::Fields<GiftInfo> giftInfoFields{
    json_record::custom("accountId", &GiftInfo::accountId, &json_record::truncatedIntegerOrTextValue),
    json_record::custom("currentAvailableGrant", &GiftInfo::currentAvailableGrant, &giftAmount),
    json_record::custom("grantAmountTotal", &GiftInfo::grantAmountTotal, &giftAmount),
    json_record::custom("historicalTotalGrant", &GiftInfo::historicalTotalGrant, &giftAmount),
    json_record::custom("levelName", &GiftInfo::levelName, &::toString),
    json_record::custom("remainingDays", &GiftInfo::remainingDays, &giftRemainingDays),
    json_record::custom("usedAmount", &GiftInfo::usedAmount, &giftAmount),
    json_record::custom("coverableLoss", &GiftInfo::coverableLoss, &giftAmount),
    json_record::custom("ownFundAmount", &GiftInfo::ownFundAmount, &giftAmount),
    json_record::custom("status", &GiftInfo::status, &::toString),
    // Flags come as bools, numbers or texts, the texts at times padded.
    json_record::custom("checkPassed", &GiftInfo::checkPassed, &json_record::looseFlagValue),
    // A currency is a code: anything but a text keeps the default.
    json_record::string("currency", &GiftInfo::currency, QStringLiteral("USDT"))};

using GiftBill = FuturesContractGiftBillItem;
// changeAmount and createdAt are kept as text so that their sign, and forms that do not parse,
// reach the display methods.
const json_record::Fields<GiftBill> giftBillFields{
    json_record::custom("id", &GiftBill::id, &giftWhole), json_record::custom("billType", &GiftBill::billType, &giftWhole),
    json_record::custom("changeAmount", &GiftBill::changeAmount, &::toString),
    json_record::custom("createdAt", &GiftBill::createdAt, &::toString)};
} // namespace

QString contract_gift_read::shortestAmount(double value)
{
    QString t = double_text::shortestG(value);
    // Exponent form is rewritten with ten decimals and the trailing zeros cut: 1e-07 becomes
    // 0.0000001000, then 0.0000001. The fixed form has a decimal point, so the cut stops there and
    // cannot eat zeros of the whole part.
    if (t.contains(u'e') || t.contains(u'E'))
        t = QString::number(value, 'f', 10).remove(QRegularExpression(QStringLiteral("0+$")));
    // A whole number such as 100 becomes "100.0".
    if (!t.contains(u'.'))
        t += QStringLiteral(".0");
    // Cutting the zeros of a large whole number leaves a bare point at the end, which gets one
    // zero back.
    if (t.endsWith(u'.'))
        t += u'0';
    return t;
}

FuturesContractGiftInfo FuturesContractGiftInfo::fromJson(const QJsonObject& j)
{
    return giftInfoFields.read(j);
}

const FuturesContractGiftInfo& FuturesContractGiftInfo::empty()
{
    // Built once on first use and shared, so the returned reference stays valid after the call.
    static const FuturesContractGiftInfo e;
    return e;
}

QString FuturesContractGiftInfo::statusText() const
{
    // Upper-cased first, so the status matches in any letter case; an empty or unknown one ends at
    // "--".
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
    // grantAmountTotal and ownFundAmount do not count: a record with just those above 0 gives
    // false.
    return historicalTotalGrant > 0 || currentAvailableGrant > 0 || usedAmount > 0 || coverableLoss > 0;
}

FuturesContractGiftBillItem FuturesContractGiftBillItem::fromJson(const QJsonObject& j)
{
    return giftBillFields.read(j);
}

QString FuturesContractGiftBillItem::title() const
{
    // The codes equal the numeric values of FuturesContractGiftBillFilterType, so 3 shows the same
    // text as the lossDeduction filter and 4 the same as clear.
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
    // Looks at the text alone, so "-0" counts as negative as well.
    return changeAmount.trimmed().startsWith(u'-');
}

QString FuturesContractGiftBillItem::amountText() const
{
    const QString t = changeAmount.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    // The sign is taken off before parsing and put back once at the end, which also gives unsigned
    // amounts a plus: "12.5" becomes "+12.5" and "-3" becomes "-3.0".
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
    // Smaller numbers are taken as seconds: 1700000000 becomes 1700000000000, while a value that
    // already has 13 digits is left alone.
    if (v < 1000000000000LL)
        v *= 1000;
    return QDateTime::fromMSecsSinceEpoch(v).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

FuturesContractGiftBillPage FuturesContractGiftBillPage::fromJson(const QJsonObject& j)
{
    FuturesContractGiftBillPage p;
    const QJsonValue next = j.value(QStringLiteral("hasNext"));
    // Just a JSON true counts; 1 or "true" gives false, unlike the looser reading of checkPassed.
    p.hasNext = next.isBool() && next.toBool();
    // A missing or non-array items gives an empty loop. Elements that are not objects are skipped,
    // so the page can hold fewer bills than were sent.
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
    // Sends the position in the enum: grant 1, recycle 2, lossDeduction 3, clear 4. Reordering the
    // enum would change the request.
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
    // Reached just for a value outside the enum. With no default case, the compiler can warn when
    // a new type lacks a label.
    return QString();
}

QVariantMap FuturesContractGiftBillsQuery::toJson() const
{
    // direction and limit are sent in every query; the other keys are added when they have a
    // value. An id of 0 is sent if set, whereas a time must also be above 0.
    QVariantMap q{{QStringLiteral("direction"), PageDirectionEx::key(direction)}, {QStringLiteral("limit"), limit}};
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
