#pragma once
// The payment-card calls the transfer flow needs. All are quiet on the screen's side (no overlay);
// a failure is reported by the HTTP client and gives nothing. Signed out, nothing is sent.
#include "features/visa/models/visa_account_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class VisaRepository
{
public:
    static inline const QString cardsPath = QStringLiteral("/v1/spot/account/visa/cards");
    static inline const QString checkPath = QStringLiteral("/v1/spot/account/visa/check");
    static inline const QString physicalBalancesPath = QStringLiteral("/v1/spot/account/visa/physical/balances");
    static inline const QString openParamsPath = QStringLiteral("/v1/spot/account/visa/open/params");

    /// The cards when the reply's data is a list.
    static QCoro::Task<std::optional<QList<VisaAccountCardData>>> getCards();
    static QCoro::Task<std::optional<VisaKycCheckEntity>> getKYCCheck();
    static QCoro::Task<std::optional<VisaAccountBalanceData>> visaEntityBalances();
    /// cardType is left out of the query when empty.
    static QCoro::Task<std::optional<VisaAccountConfigData>> visaGetOpenParams(QString cardType);
};
