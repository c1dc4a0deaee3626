#include "features/finance/models/finance_bill_model.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"

using namespace FinanceJson;

namespace {

QString spot(const QString& value, const QString& coin)
{
    LocalizedString::ScaleOptions o;
    o.useSpot = true;
    return LocalizedString::scaleFormat(value, coin, o);
}

bool nonZeroNumber(const QString& text)
{
    const auto d = Decimal::parse(StringDecimalExtension::toDecimalString(text));
    return d && !DecimalNumberFormatExtension::isZero(*d);
}

QString text(const QJsonObject& o, const char* key) { return textOrEmpty(o.value(QLatin1String(key))); }
std::optional<QString> opt(const QJsonObject& o, const char* key) { return optionalText(o.value(QLatin1String(key))); }

} // namespace

FinanceBillExtraIncomesModel FinanceBillExtraIncomesModel::fromJson(const QJsonObject& o)
{
    FinanceBillExtraIncomesModel m;
    m.coinRate = text(o, "coinRate");
    m.bonus = text(o, "bonus");
    m.baseBonus = opt(o, "baseBonus");
    m.floatingBonus = opt(o, "floatingBonus");
    m.createTime = text(o, "createTime");
    m.estimateValue = text(o, "estimateValue");
    m.showId = opt(o, "showId");
    m.orderId = opt(o, "orderId");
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
    m.buyCoinName = text(o, "buyCoinName");
    m.buyNum = text(o, "buyNum");
    m.onBuyValue = text(o, "onBuyValue");
    m.sellCoinName = text(o, "sellCoinName");
    m.sellNum = text(o, "sellNum");
    m.onSellValue = text(o, "onSellValue");
    m.reinvestRefund = text(o, "reinvestRefund");
    m.fee = text(o, "fee");
    m.coinRate = text(o, "coinRate");
    m.orderId = text(o, "orderId");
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
    m.accountType = FinanceBillEx::accountFromKey(text(o, "accountType"));
    m.balance = text(o, "balance");
    m.extra = o.value(QLatin1String("extra"));
    m.flowType = FinanceBillEx::typeFromKey(text(o, "flowType")).value_or(FinanceBillType::fee);
    m.id = text(o, "id");
    m.status = FinanceBillEx::statusFromKey(text(o, "status"));
    m.time = text(o, "time");
    m.qvRate = text(o, "qvRate");
    m.rate = text(o, "rate");
    m.amount = text(o, "amount");
    m.coin = text(o, "coin");
    m.secondaryAmount = opt(o, "secondaryAmount");
    m.secondaryCoin = opt(o, "secondaryCoin");
    m.estimateValue = text(o, "estimateValue");
    const QJsonValue list = o.value(QLatin1String("list"));
    if (!list.isNull() && !list.isUndefined()) {
        if (!list.isArray())
            throw FinanceFormatError("list is not a list");
        for (const QJsonValue& v : list.toArray()) {
            const QJsonObject e = v.toObject();
            m.list.append({text(e, "coin"), text(e, "amount")});
        }
    }
    return m;
}

QString FinanceBillDetailModel::amountFormat(bool abs, bool suffixCoinName) const
{
    if (!nonZeroNumber(amount))
        return {};
    QString value = amount;
    if (abs)
        value.remove(QLatin1Char('-'));
    QString out = spot(value, coin);
    if (suffixCoinName)
        out += QLatin1Char(' ') + coin;
    return out;
}

std::optional<QString> FinanceBillDetailModel::secondaryAmountFormat() const
{
    if (!secondaryAmount)
        return std::nullopt;
    return spot(*secondaryAmount, secondaryCoin.value_or(QString()));
}

QString FinanceBillDetailModel::plusSecondaryAmountFormat() const
{
    if (!secondaryAmount || !nonZeroNumber(*secondaryAmount))
        return {};
    const QString part = *secondaryAmountFormat() + QLatin1Char(' ') + secondaryCoin.value_or(QString());
    return amountFormat().isEmpty() ? part : QStringLiteral(" + ") + part;
}

QString FinanceBillDetailModel::estimateValueFormat() const { return spot(estimateValue, QStringLiteral("USDT")); }
QJsonObject FinanceBillDetailModel::extraMap() const { return extra.isObject() ? extra.toObject() : QJsonObject(); }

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
    if (!map.contains(key))
        return {};
    const QString raw = textOrEmpty(map.value(key));
    return coin.isEmpty() ? raw : spot(raw, coin);
}
