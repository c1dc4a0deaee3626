/*
 * Defines the investment position record from its table of two amounts.
 */
#include "features/visa/models/visa_invest_position_entity.h"

AI_RECORD_DEFINE(VisaInvestPositionData, VISA_FIELDS_VisaInvestPositionData)
