#pragma once
// One payment card of the user and the shape in which the card list is read.
#include "features/visa/models/visa_record_kinds.h"

#define VISA_FIELDS_VisaAccountCardBillAddress(F)                                                                   \
    F(ak::Text, postcode) F(ak::Text, address) F(ak::Text, city) F(ak::Text, state) F(ak::Text, country)
#define VISA_FIELDS_VisaAccountCardMobile(F) F(ak::Text, nationCode) F(ak::Text, mobile)

struct VisaAccountCardBillAddress
{
    AI_RECORD(VisaAccountCardBillAddress, VISA_FIELDS_VisaAccountCardBillAddress)
};

struct VisaAccountCardMobile
{
    AI_RECORD(VisaAccountCardMobile, VISA_FIELDS_VisaAccountCardMobile)
};

/// Message template of an envelope. "template" is a C++ keyword, hence the member name.
struct VisaAccountCardMsgInfo
{
    std::optional<QString> templateText;
    std::optional<QJsonObject> args;
    std::optional<QString> code;
    static VisaAccountCardMsgInfo fromJson(const QJsonObject& json, AiReadMode mode = AiReadMode::strict);
    QJsonObject toJson() const;
    /// "template", "args", "code" in that order.
    OrderedJson toOrderedJson() const;
    friend bool operator==(const VisaAccountCardMsgInfo&, const VisaAccountCardMsgInfo&) = default;
};

#define VISA_FIELDS_VisaAccountCardData(F)                                                                          \
    F(ak::Integer, id) F(ak::Integer, userId) F(ak::Text, cardId) F(ak::Text, cardName) F(ak::Text, maskCardNumber) \
    F(ak::Text, cardCurrency) F(ak::Integer, availableBalance) F(ak::Text, brandCode) F(ak::Text, status)            \
    F(ak::Text, cardType) F(ak::Text, openSystem) F(ak::Text, accountingType) F(ak::Text, region)                    \
    F(ak::Text, cardHolderId) F(ak::Text, firstName) F(ak::Text, lastName) F(ak::Nested<VisaAccountCardMobile>, mobile) \
    F(ak::Text, email) F(ak::Integer, limitPerDay) F(ak::Integer, limitPerMonth) F(ak::Integer, limitPerTransaction)  \
    F(ak::Nested<VisaAccountCardBillAddress>, billAddress) F(ak::Text, createTime) F(ak::Text, updateTime)

struct VisaAccountCardData;

/// What the outbound transfer asks of a card: its kind and whether it may send (kind and status
/// compared trimmed and in upper case). The card's own getters of these names read through it.
struct VisaAccountCardDataOutbound
{
    const VisaAccountCardData& card;
    bool isVirtualVisaCard() const;
    bool isPhysicalVisaCard() const;
    bool isOutboundTransferEligible() const;
};

struct VisaAccountCardData
{
    AI_RECORD(VisaAccountCardData, VISA_FIELDS_VisaAccountCardData)

    bool isVirtualVisaCard() const { return VisaAccountCardDataOutbound{*this}.isVirtualVisaCard(); }
    bool isPhysicalVisaCard() const { return VisaAccountCardDataOutbound{*this}.isPhysicalVisaCard(); }
    bool isOutboundTransferEligible() const { return VisaAccountCardDataOutbound{*this}.isOutboundTransferEligible(); }
    /// Every card but a cancelling or cancelled one.
    bool isLive() const;
    /// "ACTIVE" and "FROZEN" cards can take and give funds.
    bool isUsable() const;
    bool isPhysical() const { return isPhysicalVisaCard(); }
    /// The status trimmed and in upper case ("" when absent).
    QString normalizedStatus() const;
    /// The last four characters of the masked number, "" without one.
    QString lastFour() const;
};

#define VISA_FIELDS_VisaAccountCardEntity(F)                                                                        \
    F(ak::Integer, code) F(ak::Text, msg) F(ak::Nested<VisaAccountCardMsgInfo>, msgInfo)                             \
    F(ak::ListOf<VisaAccountCardData>, data) F(ak::Integer, ts)

struct VisaAccountCardEntity
{
    AI_RECORD(VisaAccountCardEntity, VISA_FIELDS_VisaAccountCardEntity)
};

/// One card transaction. The back end gives no fields for it yet; the detail page shows its order id.
struct VisaAccountCardTransactionData
{
    std::optional<QString> orderId;
    static VisaAccountCardTransactionData fromJson(const QJsonObject& json, AiReadMode mode = AiReadMode::strict);
    QJsonObject toJson() const;
};

namespace visa_card {
/// text trimmed and in upper case; "" when absent.
QString normalized(const std::optional<QString>& text);
} // namespace visa_card
