#pragma once
// The user's AI investment position, which can waive the card opening fee.
#include "features/visa/models/visa_record_kinds.h"

#define VISA_FIELDS_VisaInvestPositionData(F) F(vk::Money, fixedAmount) F(vk::Money, demandAmount)

struct VisaInvestPositionData
{
    AI_RECORD(VisaInvestPositionData, VISA_FIELDS_VisaInvestPositionData)
};
