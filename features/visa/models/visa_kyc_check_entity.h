#pragma once
// May the user open a card, which cards the user holds, and where a physical application stands.
#include "features/visa/models/visa_account_card_entity.h"

#define VISA_FIELDS_VisaKycMessage(F) F(vk::TextOrEmpty, title) F(vk::TextOrEmpty, content)

struct VisaKycMessage
{
    AI_RECORD(VisaKycMessage, VISA_FIELDS_VisaKycMessage)
    QString toString() const;
};

#define VISA_FIELDS_VisaKycCheckEntity(F)                                                                          \
    F(vk::FlagOrFalse, canOpen) F(vk::FlagOrFalse, opened) F(vk::FlagOrFalse, physicalOpened)                       \
    F(vk::ListOrEmpty<VisaAccountCardData>, visaCards) F(vk::ApplyStatus, physicalApplyStatus)                      \
    F(ak::Nested<VisaKycMessage>, message)

struct VisaKycCheckEntity
{
    AI_RECORD(VisaKycCheckEntity, VISA_FIELDS_VisaKycCheckEntity)
    QString toString() const;
};
