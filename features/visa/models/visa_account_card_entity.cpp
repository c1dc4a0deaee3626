/*
 * Decides from a card's status and kind what it may do, and reads and writes the envelope's
 * message template by hand. The card's kind getters go through VisaAccountCardDataOutbound, which
 * only borrows the card by reference and compares normalized texts.
 */
#include "features/visa/models/visa_account_card_entity.h"

AI_RECORD_DEFINE(VisaAccountCardBillAddress, VISA_FIELDS_VisaAccountCardBillAddress)
AI_RECORD_DEFINE(VisaAccountCardMobile, VISA_FIELDS_VisaAccountCardMobile)
AI_RECORD_DEFINE(VisaAccountCardData, VISA_FIELDS_VisaAccountCardData)
AI_RECORD_DEFINE(VisaAccountCardEntity, VISA_FIELDS_VisaAccountCardEntity)

namespace visa_card {
QString normalized(const std::optional<QString>& text)
{
    return text.value_or(QString()).trimmed().toUpper();
}
} // namespace visa_card

VisaAccountCardMsgInfo VisaAccountCardMsgInfo::fromJson(const QJsonObject& j, AiReadMode mode)
{
    VisaAccountCardMsgInfo r;
    // fromJson, toJson and toOrderedJson each spell out the keys, so a new field has to be added
    // in all three.
    r.templateText = ak::Text::read(j.value(QLatin1String("template")), mode, "template");
    r.args = ak::Object::read(j.value(QLatin1String("args")), mode, "args");
    r.code = ak::Text::read(j.value(QLatin1String("code")), mode, "code");
    return r;
}

QJsonObject VisaAccountCardMsgInfo::toJson() const
{
    return QJsonObject{{"template", ak::Text::write(templateText)},
                       {"args", ak::Object::write(args)},
                       {"code", ak::Text::write(code)}};
}

OrderedJson VisaAccountCardMsgInfo::toOrderedJson() const
{
    // QJsonObject sorts its keys and would give args, code, template; here the order of the
    // assignments counts.
    OrderedJson o = OrderedJson::object();
    o["template"] = ::toOrderedJson(ak::Text::write(templateText));
    o["args"] = ::toOrderedJson(ak::Object::write(args));
    o["code"] = ::toOrderedJson(ak::Text::write(code));
    return o;
}

bool VisaAccountCardDataOutbound::isVirtualVisaCard() const
{
    return visa_card::normalized(card.cardType) == QLatin1String("VIRTUAL");
}

bool VisaAccountCardDataOutbound::isPhysicalVisaCard() const
{
    const QString t = visa_card::normalized(card.cardType);
    // "ENTITY" is a second word for a physical card.
    return t == QLatin1String("PHYSICAL") || t == QLatin1String("ENTITY");
}

bool VisaAccountCardDataOutbound::isOutboundTransferEligible() const
{
    // Narrower than isUsable(): a "FROZEN" card passes there and fails here. An active card of an
    // unknown kind fails too.
    return card.normalizedStatus() == QLatin1String("ACTIVE") && (isVirtualVisaCard() || isPhysicalVisaCard());
}

bool VisaAccountCardData::isLive() const
{
    const QString s = status.value_or(QString());
    // An absent or unknown status counts as live, while isUsable() refuses it; both compare the
    // text exactly as received.
    return s != QLatin1String("CANCELLING") && s != QLatin1String("CANCELLED");
}

bool VisaAccountCardData::isUsable() const
{
    const QString s = status.value_or(QString());
    return s == QLatin1String("ACTIVE") || s == QLatin1String("FROZEN");
}

QString VisaAccountCardData::normalizedStatus() const
{
    return visa_card::normalized(status);
}

QString VisaAccountCardData::lastFour() const
{
    // A number shorter than four characters comes back whole.
    return maskCardNumber.value_or(QString()).right(4);
}

VisaAccountCardTransactionData VisaAccountCardTransactionData::fromJson(const QJsonObject& j, AiReadMode mode)
{
    VisaAccountCardTransactionData r;
    r.orderId = ak::TextForm::read(j.value(QLatin1String("orderId")), mode, "orderId");
    return r;
}

QJsonObject VisaAccountCardTransactionData::toJson() const
{
    return QJsonObject{{"orderId", ak::Text::write(orderId)}};
}
