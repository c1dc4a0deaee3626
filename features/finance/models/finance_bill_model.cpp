/*
 * Reads bills from JSON and renders their amounts as text. FinanceBillDetailModel::fromJson throws
 * on an unknown account, kind or status but keeps extra as raw JSON, because that field may be an
 * object or a list. The typed views of extra are built from it on every call: a list gives income
 * rows, an object one staking record. The amount texts all pass through spot, so they follow one
 * scale rule.
 */
#include "features/finance/models/finance_bill_model.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"

using namespace FinanceJson;

namespace {

// Selects the spot scale instead of the earn coin list's. A coin without a token entry gets 8
// places, so 2 becomes 2.00000000.
QString spot(const QString& value, const QString& coin)
{
    LocalizedString::ScaleOptions o;
    o.useSpot = true;
    return LocalizedString::scaleFormat(value, coin, o);
}

// Decides whether an amount is worth showing. Text that is no number counts like zero: x and 0
// both give false, -1.5 gives true.
bool nonZeroNumber(const QString& text)
{
    const auto d = Decimal::parse(StringDecimalExtension::toDecimalString(text));
    return d && !DecimalNumberFormatExtension::isZero(*d);
}


} // namespace

FinanceBillExtraIncomesModel FinanceBillExtraIncomesModel::fromJson(const QJsonObject& o)
{
    FinanceBillExtraIncomesModel m;
    m.coinRate = asString(o, QStringLiteral("coinRate"));
    m.bonus = asString(o, QStringLiteral("bonus"));
    // Stays optional, unlike bonus, so that basicBonusFormat can leave the text blank when the
    // server sent no value.
    m.baseBonus = json_record::scalarTextValue(o.value(QLatin1String("baseBonus")));
    m.floatingBonus = json_record::scalarTextValue(o.value(QLatin1String("floatingBonus")));
    m.createTime = asString(o, QStringLiteral("createTime"));
    m.estimateValue = asString(o, QStringLiteral("estimateValue"));
    m.showId = json_record::scalarTextValue(o.value(QLatin1String("showId")));
    m.orderId = json_record::scalarTextValue(o.value(QLatin1String("orderId")));
    return m;
}

QString FinanceBillExtraIncomesModel::bonusFormat(const QString& coin) const { return spot(bonus, coin); }
QString FinanceBillExtraIncomesModel::basicBonusFormat(const QString& coin) const
{
    return baseBonus ? spot(*baseBonus, coin) : QString();
}
QString FinanceBillExtraIncomesModel::floatingBonusFormat(const QString& coin) const
{
    return floatingBonus ? spot(*floatingBonus, coin) : QString();
}
QString FinanceBillExtraIncomesModel::estimateValueFormat() const { return spot(estimateValue, QStringLiteral("USDT")); }

FinanceBillExtraStakingModel FinanceBillExtraStakingModel::fromJson(const QJsonObject& o)
{
    FinanceBillExtraStakingModel m;
    m.buyCoinName = asString(o, QStringLiteral("buyCoinName"));
    m.buyNum = asString(o, QStringLiteral("buyNum"));
    m.onBuyValue = asString(o, QStringLiteral("onBuyValue"));
    m.sellCoinName = asString(o, QStringLiteral("sellCoinName"));
    m.sellNum = asString(o, QStringLiteral("sellNum"));
    m.onSellValue = asString(o, QStringLiteral("onSellValue"));
    m.reinvestRefund = asString(o, QStringLiteral("reinvestRefund"));
    m.fee = asString(o, QStringLiteral("fee"));
    m.coinRate = asString(o, QStringLiteral("coinRate"));
    m.orderId = asString(o, QStringLiteral("orderId"));
    // A missing flag reads as false, which extraStakingInfo relies on when extra is not an object.
    m.autoBalance = toBool(o.value(QLatin1String("autoBalance")));
    return m;
}

QString FinanceBillExtraStakingModel::buyNumFormat() const { return spot(buyNum, buyCoinName); }
QString FinanceBillExtraStakingModel::sellNumFormat() const { return spot(sellNum, sellCoinName); }
QString FinanceBillExtraStakingModel::onBuyValueFormat() const { return spot(onBuyValue, QStringLiteral("USDT")); }
QString FinanceBillExtraStakingModel::onSellValueFormat() const { return spot(onSellValue, QStringLiteral("USDT")); }

FinanceBillDetailModel FinanceBillDetailModel::fromJson(const QJsonObject& o)
{
    FinanceBillDetailModel m;
    // A bill whose kind, account or status is none of the known ones cannot be shown as any of them.
    m.accountType = FinanceBillEx::accountFromKey(asString(o, QStringLiteral("accountType")));
    if (!m.accountType)
        throw FinanceFormatError("unknown bill account");
    m.balance = asString(o, QStringLiteral("balance"));
    // Stored without a check: a missing or oddly shaped extra does not refuse the bill, and the
    // views below then come out empty.
    m.extra = o.value(QLatin1String("extra"));
    const std::optional<FinanceBillType> type = FinanceBillEx::typeFromKey(asString(o, QStringLiteral("flowType")));
    if (!type)
        throw FinanceFormatError("unknown bill kind");
    m.flowType = *type;
    m.id = asString(o, QStringLiteral("id"));
    m.status = FinanceBillEx::statusFromKey(asString(o, QStringLiteral("status")));
    if (!m.status)
        throw FinanceFormatError("unknown bill status");
    m.time = asString(o, QStringLiteral("time"));
    m.qvRate = asString(o, QStringLiteral("qvRate"));
    m.rate = asString(o, QStringLiteral("rate"));
    m.amount = asString(o, QStringLiteral("amount"));
    m.coin = asString(o, QStringLiteral("coin"));
    m.secondaryAmount = json_record::scalarTextValue(o.value(QLatin1String("secondaryAmount")));
    m.secondaryCoin = json_record::scalarTextValue(o.value(QLatin1String("secondaryCoin")));
    m.estimateValue = asString(o, QStringLiteral("estimateValue"));
    // An absent or null list leaves m.list empty; any other value that is not an array refuses the
    // bill.
    const QJsonValue list = o.value(QLatin1String("list"));
    if (!list.isNull() && !list.isUndefined()) {
        if (!list.isArray())
            throw FinanceFormatError("list is not a list");
        for (const QJsonValue& v : list.toArray()) {
            // An element that is no object is read as an empty one, so it still adds an entry and
            // the count matches the server's list.
            const QJsonObject e = v.toObject();
            m.list.append({asString(e, QStringLiteral("coin")), asString(e, QStringLiteral("amount"))});
        }
    }
    return m;
}

// Gives blank text for a zero or unreadable amount, and plusSecondaryAmountFormat uses that blank
// to decide on its plus sign.
QString FinanceBillDetailModel::amountFormat(bool abs, bool suffixCoinName) const
{
    if (!nonZeroNumber(amount))
        return {};
    QString value = amount;
    // The sign is removed from the text itself, before formatting: -1234.5 becomes 1234.5 without
    // a detour through a number.
    if (abs)
        value.remove(QLatin1Char('-'));
    QString out = spot(value, coin);
    if (suffixCoinName)
        out += QLatin1Char(' ') + coin;
    return out;
}

// Gives nullopt only when the second amount is absent; a zero is still formatted here, while
// plusSecondaryAmountFormat leaves it out.
std::optional<QString> FinanceBillDetailModel::secondaryAmountFormat() const
{
    if (!secondaryAmount)
        return std::nullopt;
    return spot(*secondaryAmount, secondaryCoin.value_or(QString()));
}

QString FinanceBillDetailModel::plusSecondaryAmountFormat() const
{
    // This check must come first, since the next step dereferences the optional that is empty
    // without a second amount.
    if (!secondaryAmount || !nonZeroNumber(*secondaryAmount))
        return {};
    const QString part = *secondaryAmountFormat() + QLatin1Char(' ') + secondaryCoin.value_or(QString());
    // The plus joins two visible amounts: after 1,234.5 a second 2 USDT reads " + 2.00000000
    // USDT", but with a main amount of 0 it stands alone as "2.00000000 USDT".
    return amountFormat().isEmpty() ? part : QStringLiteral(" + ") + part;
}

QString FinanceBillDetailModel::estimateValueFormat() const { return spot(estimateValue, QStringLiteral("USDT")); }
QString FinanceBillDetailModel::balanceFormat() const { return spot(balance, QStringLiteral("USDT")); }
// Anything but an object, a list included, becomes an empty map, so callers need no check of the
// shape.
QJsonObject FinanceBillDetailModel::extraMap() const { return extra.isObject() ? extra.toObject() : QJsonObject(); }

// The counterpart of extraMap for a list: any other shape gives no rows, and an element that is no
// object becomes an empty one.
QList<QJsonObject> FinanceBillDetailModel::extraList() const
{
    QList<QJsonObject> out;
    if (extra.isArray())
        for (const QJsonValue& v : extra.toArray())
            out.append(v.toObject());
    return out;
}

QList<FinanceBillExtraIncomesModel> FinanceBillDetailModel::extraIncomesInfos() const
{
    QList<FinanceBillExtraIncomesModel> out;
    for (const QJsonObject& o : extraList())
        out.append(FinanceBillExtraIncomesModel::fromJson(o));
    return out;
}

FinanceBillExtraStakingModel FinanceBillDetailModel::extraStakingInfo() const
{
    return FinanceBillExtraStakingModel::fromJson(extraMap());
}

QString FinanceBillDetailModel::getExtra(const QString& key, const QString& coin) const
{
    const QJsonObject map = extraMap();
    // A missing key returns blank text before the coin is considered; formatting it would show a
    // zero the server never sent.
    if (!map.contains(key))
        return {};
    const QString raw = toString(map.value(key));
    // Without a coin the value is passed on unformatted, which identifiers such as orderId need:
    // 77 must not become 77.00000000.
    return coin.isEmpty() ? raw : spot(raw, coin);
}
