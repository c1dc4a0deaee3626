/*
 * Describes the card opening parameters as field tables, the outer record holding a list of
 * product records.
 */
#pragma once
// The card opening parameters of one card kind, with its products per platform.
#include "features/visa/models/visa_record_kinds.h"

#define VISA_FIELDS_ProductMappingData(F)                                                                          \
    F(ak::Text, system) F(ak::Text, productCode) F(ak::Text, currency) F(ak::Text, brandCode) F(vk::Money, openFee) \
    F(vk::Money, freeInvestPositionValue)

struct ProductMappingData
{
    AI_RECORD(ProductMappingData, VISA_FIELDS_ProductMappingData)
};

// visaOpenFee and freeInvestPositionValue stand beside a product list whose entries carry a fee
// and a threshold of their own. vk::Money is optional, so a reader must expect any of these
// amounts to be absent.
#define VISA_FIELDS_VisaAccountConfigData(F)                                                                       \
    F(ak::Flag, kyc) F(vk::Money, visaOpenFee) F(vk::Money, freeInvestPositionValue) F(vk::Money, tradeMinFee)      \
    F(vk::Money, tradeFeeRate) F(vk::Money, transferInFeeRate) F(vk::Money, outboundTransferMinFeeUsd)              \
    F(vk::Money, outboundTransferFeeRate) F(ak::ListOf<ProductMappingData>, productMappings)

struct VisaAccountConfigData
{
    AI_RECORD(VisaAccountConfigData, VISA_FIELDS_VisaAccountConfigData)
};
