#include "common/models/spot_bill.h"

#include "common/extensions/date_time_ext.h"
#include "common/extensions/number_format_extension.h"
#include "common/market/record_readers.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"

#include <QJsonArray>

namespace fund_records {

QString key(BizType type)
{
    switch (type) {
    case BizType::spot: return QStringLiteral("SPOT");
    case BizType::future: return QStringLiteral("FUTURES_U");
    case BizType::finance: return QStringLiteral("FINANCE");
    case BizType::ai: return QStringLiteral("INVEST");
    case BizType::visa: return QStringLiteral("VISA");
    }
    return QStringLiteral("SPOT");
}

BizType bizTypeFromString(const std::optional<QString>& k)
{
    for (BizType t : {BizType::spot, BizType::future, BizType::finance, BizType::ai, BizType::visa})
        if (k && *k == key(t))
            return t;
    return BizType::spot;
}

QString getDisplayAccountName(BizType type)
{
    switch (type) {
    case BizType::spot: return LtRuntime::textByKey(QStringLiteral("asset_spot_account"));
    case BizType::future: return LtRuntime::textByKey(QStringLiteral("asset_future_account"));
    case BizType::finance: return LtRuntime::textByKey(QStringLiteral("asset_finance_account"));
    case BizType::ai: return LtRuntime::textByKey(QStringLiteral("ai_msg_ai_account"));
    case BizType::visa: return QStringLiteral("Card ") + LtRuntime::textByKey(QStringLiteral("account"));
    }
    return {};
}

} // namespace fund_records

namespace spot_bill_type {

QStringList codes(SpotBillType type)
{
    static const QStringList deposit{QStringLiteral("DEPOSIT")};
    static const QStringList withdraw{QStringLiteral("WITHDRAW")};
    static const QStringList transfer{QStringLiteral("TRANSFER_IN"), QStringLiteral("TRANSFER_OUT")};
    static const QStringList fee{QStringLiteral("FEE")};
    static const QStringList coupon{QStringLiteral("COUPON_ADD"), QStringLiteral("COUPON_SUB")};
    static const QStringList options{QStringLiteral("BINARY_OPTIONS_WIN"), QStringLiteral("BINARY_OPTIONS_LOSE")};
    static const QStringList systemAdd{QStringLiteral("SYSTEM_ADD")};
    static const QStringList systemSub{QStringLiteral("SYSTEM_SUB")};
    switch (type) {
    case SpotBillType::all: return deposit + withdraw + transfer + coupon + systemAdd + systemSub + options + fee;
    case SpotBillType::deposit: return deposit;
    case SpotBillType::withdraw: return withdraw;
    case SpotBillType::transfer: return transfer;
    case SpotBillType::other: return coupon + systemAdd + systemSub + options + fee;
    case SpotBillType::fee: return fee;
    case SpotBillType::coupon: return coupon;
    case SpotBillType::optionsTrade: return options;
    case SpotBillType::systemAdd: return systemAdd;
    case SpotBillType::systemSub: return systemSub;
    }
    return {};
}

QString typeParam(SpotBillType type)
{
    return codes(type).join(QLatin1Char(','));
}

QList<SpotBillType> typeValues()
{
    return {SpotBillType::all, SpotBillType::deposit, SpotBillType::withdraw, SpotBillType::transfer, SpotBillType::other};
}

QString displayName(SpotBillType type)
{
    switch (type) {
    case SpotBillType::all: return LtRuntime::textByKey(QStringLiteral("asset_bill_type_all"));
    case SpotBillType::deposit: return LtRuntime::textByKey(QStringLiteral("asset_bill_type_deposit"));
    case SpotBillType::withdraw: return LtRuntime::textByKey(QStringLiteral("asset_bill_type_withdraw"));
    case SpotBillType::transfer: return LtRuntime::textByKey(QStringLiteral("asset_bill_type_transfer"));
    default: return LtRuntime::textByKey(QStringLiteral("asset_bill_type_other"));
    }
}

SpotBillType fromType(const std::optional<QString>& code)
{
    if (code)
        for (SpotBillType t : {SpotBillType::deposit, SpotBillType::withdraw, SpotBillType::transfer})
            if (codes(t).contains(*code))
                return t;
    return SpotBillType::other;
}

SpotBillType fromOtherType(const std::optional<QString>& code)
{
    if (!code)
        return SpotBillType::other;
    for (SpotBillType t : {SpotBillType::coupon, SpotBillType::systemAdd, SpotBillType::systemSub,
                           SpotBillType::optionsTrade, SpotBillType::fee})
        if (codes(t).contains(*code))
            return t;
    return SpotBillType::other;
}

QString displayOtherName(SpotBillType type, const std::optional<QString>& remark)
{
    const QString r = remark.value_or(QString());
    switch (type) {
    case SpotBillType::optionsTrade: return lt("options_options_trading");
    case SpotBillType::fee: return lt("fee");
    case SpotBillType::coupon: return lt("spot_bill_type_coupon");
    case SpotBillType::systemAdd:
        if (r == QLatin1String("INVITE_FUTURE_REBATE"))
            return lt("new_invite_contract_rebate");
        if (r == QLatin1String("RED_PACKET_TRANSFER_IN") || r == QLatin1String("RED_PACKET_TRANSFER_CREATE"))
            return lt("spot_bill_type_red_packet_create");
        if (r == QLatin1String("RED_PACKET_TRANSFER_RECEIVE"))
            return lt("spot_bill_type_red_packet_receive");
        if (r == QLatin1String("RED_PACKET_TRANSFER_REFUND") || r == QLatin1String("RED_PACKET_TRANSFER_OUT"))
            return lt("spot_bill_type_red_packet_refund");
        return lt("spot_bill_type_system_add");
    case SpotBillType::systemSub:
        if (r == QLatin1String("VISA_CARD_OPEN_FEE"))
            return lt("ravu_card_open_fee");
        if (r == QLatin1String("RED_PACKET_TRANSFER_OUT") || r == QLatin1String("RED_PACKET_TRANSFER_REFUND"))
            return lt("spot_bill_type_red_packet_refund");
        if (r == QLatin1String("RED_PACKET_TRANSFER_CREATE") || r == QLatin1String("RED_PACKET_TRANSFER_IN"))
            return lt("spot_bill_type_red_packet_create");
        return lt("spot_bill_type_system_sub");
    default: return lt("all");
    }
}

QString key(SpotBillType type)
{
    static const char* names[] = {"deposit", "withdraw", "transfer", "other", "all",
                                  "optionsTrade", "fee", "coupon", "systemAdd", "systemSub"};
    return QString::fromLatin1(names[static_cast<int>(type)]);
}

SpotBillType fromKey(const QString& k)
{
    for (int i = 0; i <= static_cast<int>(SpotBillType::systemSub); ++i)
        if (key(static_cast<SpotBillType>(i)) == k)
            return static_cast<SpotBillType>(i);
    return SpotBillType::all;
}

} // namespace spot_bill_type

SpotBill SpotBill::fromJson(const QJsonObject& j)
{
    SpotBill b;
    b.id = record::textIf(j, "id");
    b.currency = record::textIf(j, "currency");
    b.amount = record::textIf(j, "amount");
    b.afterAmount = record::textIf(j, "afterAmount");
    b.from = record::textIf(j, "from");
    b.to = record::textIf(j, "to");
    b.side = record::textIf(j, "side");
    const QJsonValue type = j.value(QLatin1String("type"));
    if (type.isString())
        b.type = type.toString();
    else if (type.isDouble() && type.toDouble() == std::trunc(type.toDouble()))
        b.type = QString::number(static_cast<qint64>(type.toDouble()));
    const QJsonValue ts = j.value(QLatin1String("timestamp"));
    if (ts.isDouble() && ts.toDouble() == std::trunc(ts.toDouble()))
        b.timestamp = static_cast<qint64>(ts.toDouble());
    b.symbol = record::textIf(j, "symbol");
    b.bizId = record::textIf(j, "bizId");
    b.remark = record::textIf(j, "remark");
    return b;
}

OrderedJson SpotBill::toJson() const
{
    const auto text = [](const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(); };
    OrderedJson j = OrderedJson::object();
    j["id"] = text(id);
    j["currency"] = text(currency);
    j["amount"] = text(amount);
    j["afterAmount"] = text(afterAmount);
    j["from"] = text(from);
    j["to"] = text(to);
    j["side"] = text(side);
    j["type"] = text(type);
    j["timestamp"] = timestamp ? OrderedJson(*timestamp) : OrderedJson();
    j["symbol"] = text(symbol);
    j["bizId"] = text(bizId);
    j["remark"] = text(remark);
    return j;
}

SpotBillType SpotBill::typeEnum() const
{
    if (!_typeEnum)
        _typeEnum = spot_bill_type::fromType(type);
    return *_typeEnum;
}

SpotBillType SpotBill::otherTypeEnum() const
{
    if (!_otherTypeEnum)
        _otherTypeEnum = spot_bill_type::fromOtherType(type);
    return *_otherTypeEnum;
}

std::optional<QString> SpotBill::displayInfo() const
{
    using namespace fund_records;
    if (typeEnum() == SpotBillType::transfer)
        return getDisplayAccountName(bizTypeFromString(from)) + QStringLiteral(" > ")
               + getDisplayAccountName(bizTypeFromString(to));
    if (typeEnum() == SpotBillType::other) {
        const SpotBillType kind = otherTypeEnum();
        if (kind == SpotBillType::systemAdd || kind == SpotBillType::systemSub || kind == SpotBillType::optionsTrade
            || kind == SpotBillType::fee)
            return spot_bill_type::displayOtherName(kind, remark);
    }
    if (remark && !remark->isEmpty())
        return remark;
    return std::nullopt;
}

QString SpotBill::displayAmountPre() const
{
    const Decimal v = StringDecimalExtension::toDecimalOrZero(amount.value_or(QString()));
    const QString digits = DecimalNumberFormatExtension::format(v.abs(), 18, 0, true);
    return (isAddSide() ? QStringLiteral("+") : QStringLiteral("-")) + digits;
}

QString SpotBill::displayAmount() const
{
    const QString pre = displayAmountPre();
    return pre.startsWith(QLatin1Char('+')) ? pre.mid(1) : pre;
}

QString SpotBill::displayTime() const
{
    if (!_displayTime)
        _displayTime = IntExtension::formatDate(timestamp.value_or(Clock::instance().nowMs()));
    return *_displayTime;
}

OrderedJson SpotBillList::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["hasPrev"] = hasPrev ? OrderedJson(*hasPrev) : OrderedJson();
    j["hasNext"] = hasNext ? OrderedJson(*hasNext) : OrderedJson();
    if (items) {
        OrderedJson list = OrderedJson::array();
        for (const SpotBill& b : *items)
            list.push_back(b.toJson());
        j["items"] = std::move(list);
    }
    return j;
}

SpotBillList SpotBillList::fromJson(const QJsonObject& j)
{
    SpotBillList l;
    const QJsonValue p = j.value(QLatin1String("hasPrev")), n = j.value(QLatin1String("hasNext"));
    if (p.isBool())
        l.hasPrev = p.toBool();
    if (n.isBool())
        l.hasNext = n.toBool();
    const QJsonValue items = j.value(QLatin1String("items"));
    if (items.isArray()) {
        QList<SpotBill> out;
        for (const QJsonValue& e : items.toArray())
            if (e.isObject())
                out.append(SpotBill::fromJson(e.toObject()));
        l.items = out;
    }
    return l;
}
