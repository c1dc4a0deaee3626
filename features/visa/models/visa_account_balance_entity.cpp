/*
 * Defines the balance records from their field tables and subtracts the frozen part of a card
 * account's amount with decimals.
 */
#include "features/visa/models/visa_account_balance_entity.h"

AI_RECORD_DEFINE(VisaAccountBalanceAccountBalance, VISA_FIELDS_VisaAccountBalanceAccountBalance)
AI_RECORD_DEFINE(VisaAccountBalanceLimit, VISA_FIELDS_VisaAccountBalanceLimit)
AI_RECORD_DEFINE(VisaAccountBalanceData, VISA_FIELDS_VisaAccountBalanceData)

Decimal VisaAccountBalanceAccountBalance::available() const
{
    return amount.value_or(Decimal()) - frozen.value_or(Decimal());
}
