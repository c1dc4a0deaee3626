#pragma once
// The available USDT of each card as text ("12.30"), keyed by the trimmed card id: the card's own
// account entry, else the account's total when the card is the only one of its kind.
#include "features/visa/models/visa_account_models.h"

#include <QMap>

class VisaCardOutgoingBalanceUtil
{
public:
    static QMap<QString, QString> mapForCards(const QList<VisaAccountCardData>& cards,
                                              const std::optional<VisaAccountBalanceData>& physicalBalances,
                                              const std::optional<VisaAccountBalanceData>& virtualBalances);
    static std::optional<QString> formattedAvailableUsdt(const std::optional<VisaAccountBalanceData>& balances,
                                                         const QString& cardId, bool allowAggregate);
    /// value rounded toward minus infinity to 2 decimals, without grouping ("0.00" for zero).
    static QString twoDecimalsDown(const Decimal& value);
};
