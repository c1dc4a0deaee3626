#include "features/account/models/fa_models.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>

namespace {

constexpr auto faText = &record::strictAs<FaFormatError, &record::text>;
constexpr auto faFlag = &record::strictAs<FaFormatError, &record::boolean>;

std::optional<int> faInt(const QJsonObject& json, const char* key)
{
    // Through toInt, which reads a fraction or a number past int as 0.
    const auto v = record::strictAs<FaFormatError, &record::number>(json, key);
    return v ? std::optional<int>(QJsonValue(*v).toInt()) : std::nullopt;
}

using json_record::custom;

const json_record::Fields<FaItems> faItemFields{custom("validateItemType", &FaItems::validateItemType, &faInt),
                                                custom("priority", &FaItems::priority, &faInt),
                                                custom("msgType", &FaItems::msgType, faText)};

using FaCheck = FaCheckItemResp;
const json_record::Fields<FaCheck> checkFields{
    custom("faResultId", &FaCheck::faResultId, faText),
    custom("faCheckId", &FaCheck::faCheckId, faText),
    custom("mobile", &FaCheck::mobile, faText),
    custom("email", &FaCheck::email, faText),
    custom("accountName", &FaCheck::accountName, faText),
    custom("countryCode", &FaCheck::countryCode, faText),
    custom("passkeyEnable", &FaCheck::passkeyEnable, faFlag),
    custom("faLastEnable", &FaCheck::faLastEnable, faFlag),
    custom("isAnswer", &FaCheck::isAnswer, &faInt)};

const json_record::Fields<User2faModel> user2faFields{custom("faResultId", &User2faModel::faResultId, faText)};

const json_record::Fields<UserFaModel> userFaFields{custom("type", &UserFaModel::type, faText),
                                                    custom("bind", &UserFaModel::bind, &faInt),
                                                    custom("enable", &UserFaModel::enable, &faInt)};

} // namespace

QString msgTypeCode(MsgType type)
{
    switch (type) {
    case MsgType::findLoginPwd: return QStringLiteral("102");
    case MsgType::faLoginAuth: return QStringLiteral("USER_2001");
    case MsgType::USER_2004: return QStringLiteral("USER_2004");
    case MsgType::USER_2005: return QStringLiteral("USER_2005");
    case MsgType::USER_2006: return QStringLiteral("USER_2006");
    case MsgType::USER_2007: return QStringLiteral("USER_2007");
    case MsgType::USER_2008: return QStringLiteral("USER_2008");
    case MsgType::USER_2013: return QStringLiteral("USER_2013");
    case MsgType::USER_2014: return QStringLiteral("USER_2014");
    case MsgType::USER_2017: return QStringLiteral("USER_2017");
    case MsgType::USER_2033: return QStringLiteral("USER_2033");
    case MsgType::USER_2034: return QStringLiteral("USER_2034");
    case MsgType::USER_2037: return QStringLiteral("USER_2037");
    case MsgType::ravuCard_3001: return QStringLiteral("ravuCard_3001");
    case MsgType::VISA_2001: return QStringLiteral("VISA_2001");
    case MsgType::VISA_2006: return QStringLiteral("VISA_2006");
    case MsgType::VISA_2008: return QStringLiteral("VISA_2008");
    case MsgType::VISA_2016: return QStringLiteral("VISA_2016");
    case MsgType::VISA_2017: return QStringLiteral("VISA_2017");
    case MsgType::VISA_2018: return QStringLiteral("VISA_2018");
    case MsgType::WALLET_2001: return QStringLiteral("WALLET_2001");
    case MsgType::WALLET_105: return QStringLiteral("WALLET_105");
    case MsgType::WALLET_2002: return QStringLiteral("WALLET_2002");
    case MsgType::WALLET_2004: return QStringLiteral("WALLET_2004");
    case MsgType::REDPACKET_CREATE: return QStringLiteral("REDPACKET_3020");
    }
    return {};
}

QString verifyTypeText(VerifyType type)
{
    return type == VerifyType::google ? QStringLiteral("GA") : QStringLiteral("MOBILE");
}

FaItems FaItems::fromJson(const QJsonObject& json)
{
    return faItemFields.read(json);
}

OrderedJson FaItems::toJson() const
{
    return faItemFields.writeOrdered(*this, json_record::Absent::null);
}

FaCheckItemResp FaCheckItemResp::fromJson(const QJsonObject& json)
{
    FaCheckItemResp r = checkFields.read(json);
    const QJsonValue items = json.value(QStringLiteral("faItems"));
    if (!items.isUndefined() && !items.isNull() && !items.isArray())
        throw FaFormatError("\"faItems\" is not a list");
    r.faItems = json_record::records<FaItems>(json, "faItems");
    const QJsonValue params = json.value(QStringLiteral("params"));
    if (params.isObject())
        r.params = params.toObject();
    return r;
}

OrderedJson FaCheckItemResp::toJson() const
{
    OrderedJson o = checkFields.writeOrdered(*this, json_record::Absent::null);
    o["params"] = params ? toOrderedJson(*params) : OrderedJson(nullptr);
    if (faItems) {
        OrderedJson list = OrderedJson::array();
        for (const FaItems& item : *faItems)
            list.push_back(item.toJson());
        o["faItems"] = std::move(list);
    }
    return o;
}

OrderedJson User2faVerifyReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["faCheckId"] = faCheckId.toStdString();
    o["faBizType"] = faBizType;
    const auto putIfSet = [&o](const char* key, const std::optional<QString>& value) {
        if (value)
            o[key] = value->toStdString();
    };
    putIfSet("emailCode", emailCode);
    putIfSet("mobileCode", mobileCode);
    putIfSet("googleCode", googleCode);
    putIfSet("userName", userName);
    putIfSet("credential", credential);
    return o;
}

User2faModel User2faModel::fromJson(const QJsonObject& json)
{
    return user2faFields.read(json);
}

QJsonObject User2faModel::toJson() const
{
    return user2faFields.write(*this, json_record::Absent::null);
}

FaResetPendingRecordCheckResp FaResetPendingRecordCheckResp::fromJson(const QJsonObject& json)
{
    FaResetPendingRecordCheckResp r;
    const QJsonValue v = json.value(QStringLiteral("hasPending"));
    r.hasPending = v.isBool() && v.toBool();
    return r;
}

UserFaModel UserFaModel::fromJson(const QJsonObject& json)
{
    return userFaFields.read(json);
}

OrderedJson UserFaModel::toJson() const
{
    return userFaFields.writeOrdered(*this, json_record::Absent::null);
}

UserFaResp UserFaResp::fromJson(const QJsonObject& json)
{
    UserFaResp r;
    r.data = json_record::records<UserFaModel>(json, "data");
    return r;
}

OrderedJson UserFaResp::toJson() const
{
    if (!data)
        return {{"data", nullptr}};
    OrderedJson list = OrderedJson::array();
    for (const UserFaModel& m : *data)
        list.push_back(m.toJson());
    return {{"data", std::move(list)}};
}

FaUserItem FaUserItem::fromJson(const QJsonObject& json)
{
    FaUserItem item;
    const QJsonValue type = json.value(QStringLiteral("type"));
    item.type = type.isUndefined() || type.isNull() ? QString() : type.toVariant().toString();
    item.bind = static_cast<int>(faLenientInt(json.value(QStringLiteral("bind"))).value_or(0));
    item.enable = static_cast<int>(faLenientInt(json.value(QStringLiteral("enable"))).value_or(0));
    return item;
}

QList<FaUserItem> FaUserItem::listFromApiMap(const QJsonObject& answer)
{
    if (answer.isEmpty())
        return {};
    QJsonValue value = answer.value(QStringLiteral("data"));
    if (value.isUndefined() || value.isNull())
        value = answer.value(QStringLiteral("list"));
    if (value.isUndefined() || value.isNull())
        value = answer.value(QStringLiteral("items"));
    QList<FaUserItem> out;
    if (value.isArray()) {
        for (const QJsonValue& v : value.toArray()) {
            if (v.isObject())
                out.append(fromJson(v.toObject()));
        }
    } else if (value.isObject()) {
        out.append(fromJson(value.toObject()));
    } else if (answer.contains(QStringLiteral("type"))) {
        out.append(fromJson(answer));
    }
    return out;
}

WithdrawRiskReasonResp WithdrawRiskReasonResp::fromJson(const QJsonObject& json)
{
    WithdrawRiskReasonResp r;
    const QJsonValue banned = json.value(QStringLiteral("banned"));
    r.banned = banned.isBool() && banned.toBool();
    const QJsonValue hours = json.value(QStringLiteral("bannedHours"));
    if (hours.isDouble() && hours.toDouble() == static_cast<double>(hours.toInt()))
        r.bannedHours = hours.toInt();
    else if (hours.isString()) {
        bool ok = false;
        const int n = hours.toString().trimmed().toInt(&ok);
        r.bannedHours = ok ? n : 24;
    }
    const QJsonValue rule = json.value(QStringLiteral("riskRule"));
    if (rule.isString())
        r.riskRule = rule.toString();
    return r;
}
