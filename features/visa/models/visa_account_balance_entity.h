/*
 * Describes the balances as field tables, which AI_RECORD uses in the header and AI_RECORD_DEFINE
 * in the source, so both work from one list of fields. VisaAccountBalanceData is the outer record
 * and holds lists of the other two, which therefore come first.
 */
#pragma once
// The card account's balances: totals as decimal texts, one entry per card account, spending limits.
#include "features/visa/models/visa_record_kinds.h"

// amount and frozen are vk::Money because available() subtracts them; balance and frozenBalance
// are texts and take no part in it.
#define VISA_FIELDS_VisaAccountBalanceAccountBalance(F)                                                            \
    F(ak::Integer, id) F(ak::Integer, tenantId) F(ak::Integer, userId) F(ak::Integer, accountId)                    \
    F(ak::Integer, currencyId) F(vk::Money, amount) F(vk::Money, frozen) F(ak::Text, currency)                      \
    F(ak::Text, createTime) F(ak::Text, updateTime) F(ak::Text, frozenBalance) F(ak::Text, accountNo)               \
    F(ak::Text, balance) F(ak::Text, cardId)

struct VisaAccountBalanceAccountBalance
{
    AI_RECORD(VisaAccountBalanceAccountBalance, VISA_FIELDS_VisaAccountBalanceAccountBalance)
    /// amount minus frozen, each 0 when absent.
    Decimal available() const;
};

// Here available is a field that is read, not a calculation like the method of that name above.
#define VISA_FIELDS_VisaAccountBalanceLimit(F)                                                                     \
    F(ak::Text, dateType) F(ak::Text, currency) F(vk::Money, amount) F(vk::Money, usedAmount) F(vk::Money, available)

struct VisaAccountBalanceLimit
{
    AI_RECORD(VisaAccountBalanceLimit, VISA_FIELDS_VisaAccountBalanceLimit)
};

// The totals are texts, so they must be parsed before any arithmetic.
#define VISA_FIELDS_VisaAccountBalanceData(F)                                                                      \
    F(ak::Text, amount) F(ak::Text, frozenAmount) F(ak::Text, availableAmount) F(ak::Text, totalAmount)             \
    F(ak::Text, convertBtcAmount) F(ak::Text, convertUsdtAmount)                                                   \
    F(ak::ListOf<VisaAccountBalanceAccountBalance>, accountBalances) F(ak::ListOf<VisaAccountBalanceLimit>, limits)

struct VisaAccountBalanceData
{
    AI_RECORD(VisaAccountBalanceData, VISA_FIELDS_VisaAccountBalanceData)
};
