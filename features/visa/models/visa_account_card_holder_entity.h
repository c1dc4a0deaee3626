/*
 * Describes a cardholder as field tables, with the phone and the billing address as nested
 * records. Those two reuse the field lists of the card's own records but are separate types, so
 * one does not convert into the other.
 */
#pragma once
// The person named on the cards. Its writer is the body that adds a cardholder.
#include "features/visa/models/visa_account_card_entity.h"

struct VisaAccountCardHolderMobile
{
    AI_RECORD(VisaAccountCardHolderMobile, VISA_FIELDS_VisaAccountCardMobile)
};

struct VisaAccountCardHolderBillAddress
{
    AI_RECORD(VisaAccountCardHolderBillAddress, VISA_FIELDS_VisaAccountCardBillAddress)
};

// The order of this table is the order of the keys in the request body.
#define VISA_FIELDS_VisaAccountCardHolderData(F)                                                                   \
    F(ak::Integer, id) F(ak::Integer, userId) F(ak::Text, cardHolderId) F(ak::Text, firstName) F(ak::Text, lastName) \
    F(ak::Text, birth) F(ak::Text, email) F(ak::Nested<VisaAccountCardHolderMobile>, mobile) F(ak::Text, region)     \
    F(ak::Nested<VisaAccountCardHolderBillAddress>, billAddress) F(ak::Text, status) F(ak::Text, createTime)         \
    F(ak::Text, updateTime)

struct VisaAccountCardHolderData
{
    AI_RECORD(VisaAccountCardHolderData, VISA_FIELDS_VisaAccountCardHolderData)
};
