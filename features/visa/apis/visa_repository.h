#pragma once
// The one client of the back end's card service. Static operations without state; each sends one
// request through the HTTP client and turns its answer into a record, a list or a flag. None
// rethrows: after the client has shown a failure they give nothing, false or an empty list (the
// applications and the remittance order a RepoResult whose error says it was shown). An
// answer whose fields have the wrong kinds counts as a failure too (logged, nothing shown).
// Signed out, nothing is sent.
#include "common/network/repo_result.h"
#include "features/account/models/country_info.h"
#include "features/visa/models/visa_account_models.h"
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"

class CancelToken;

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class VisaRepository
{
public:
    static inline const QString base = QStringLiteral("/v1/spot/account/visa");
    static inline const QString totalBalancesPath = base + QStringLiteral("/total/balances");
    static inline const QString virtualBalancesPath = base + QStringLiteral("/virtual/balances");
    static inline const QString physicalBalancesPath = base + QStringLiteral("/physical/balances");
    static inline const QString cardsPath = base + QStringLiteral("/cards");
    static inline const QString billsPath = base + QStringLiteral("/cards/bills");
    static inline const QString checkPath = base + QStringLiteral("/check");
    static inline const QString openParamsPath = base + QStringLiteral("/open/params");
    static inline const QString cardAppliesPath = base + QStringLiteral("/cardApplies");
    static inline const QString physicalAppliesPath = base + QStringLiteral("/physical/cardApplies");
    static inline const QString physicalActivePath = base + QStringLiteral("/physical/active");
    static inline const QString physicalModifyPinPath = base + QStringLiteral("/physical/modify-pin");
    static inline const QString cardHoldersPath = base + QStringLiteral("/cardHolders");
    static inline const QString countriesPath = QStringLiteral("/v1/user/country/countryInfos");
    static inline const QString aiSummaryPath = QStringLiteral("/v1/invest/productorder/product-type/summary");
    /// "<cards>/<cardId>/freeze/<true|false>"; empty for an id that cannot be a path segment.
    static QString freezePath(const QString& cardId, bool freeze);
    /// "<cards>/<cardId>/secure"; empty for an id that cannot be a path segment.
    static QString securePath(const QString& cardId);

    static QCoro::Task<std::optional<VisaAccountBalanceData>> visaAllBalances();
    static QCoro::Task<std::optional<VisaAccountBalanceData>> getVisaBalances();
    static QCoro::Task<std::optional<VisaAccountBalanceData>> visaEntityBalances();
    /// The cards when the answer's data is a list.
    static QCoro::Task<std::optional<QList<VisaAccountCardData>>> getCards();
    /// Times are milliseconds since the epoch in decimal digits; type is left out when empty.
    static QCoro::Task<std::optional<QList<VisaAccountCardBillData>>> getCardsBills(QString cardId, QString startTime,
                                                                                  QString endTime, QString type);
    /// True only when the answer's data is true. faResultId is the passed freeze check's proof.
    static QCoro::Task<bool> putCardsFreeze(QString cardId, bool freeze, QString faResultId);
    static QCoro::Task<std::optional<VisaKycCheckEntity>> getKYCCheck();
    /// cardType is left out of the query when empty.
    static QCoro::Task<std::optional<VisaAccountConfigData>> visaGetOpenParams(QString cardType);
    /// A card application (its fee is charged): done when the answer says true; its failure has
    /// been said (an answer that is not true as of unknown outcome).
    static QCoro::Task<RepoResult<>> postCardApplies(QString productCode);
    static QCoro::Task<RepoResult<>> visaCardEntityApplies();
    /// Activation and PIN change carry the passed check's proof (business 136 or 137) as
    /// "faResultId" in the body and are not sent without one.
    static QCoro::Task<bool> visaPhysicalActive(QString activationCode, QString pin, QString faResultId);
    static QCoro::Task<bool> visaPhysicalModifyPin(QString oldPin, QString newPin, QString faResultId);
    /// The card's secrets; the answer is never logged.
    static QCoro::Task<std::optional<VisaCardDetailData>> visaGetCardDetails(QString cardId, QString faResultId);
    static QCoro::Task<std::optional<VisaAccountCardHolderData>> getCardHolders();
    static QCoro::Task<bool> postCardHoldersAdd(VisaAccountCardHolderData holder);
    static QCoro::Task<std::optional<RegisterCountryResp>> listCountries();
    static QCoro::Task<std::optional<VisaInvestPositionData>> visaGetAiBalance();

    // Remittance (outbound transfer). The list calls, the parameters, the quote and deleting an order
    // are silent: the screen decides what to show; adding a payer or payee, removing a payee and
    // placing an order show the server's message.
    static inline const QString remittanceBase = base + QStringLiteral("/remittance");
    static inline const QString remittanceParamsPath = remittanceBase + QStringLiteral("/params");
    static inline const QString remittanceQuotesPath = remittanceBase + QStringLiteral("/quotes");
    static inline const QString remittancePayersPath = remittanceBase + QStringLiteral("/payers");
    static inline const QString remittancePayeesPath = remittanceBase + QStringLiteral("/payee-accounts");
    static inline const QString remittanceOrdersPath = remittanceBase + QStringLiteral("/orders");
    static QCoro::Task<std::optional<VisaRemittanceParams>> visaRemittanceParams(std::shared_ptr<CancelToken> token);
    static QCoro::Task<std::optional<VisaRemittanceQuote>> visaRemittanceCreateQuote(std::shared_ptr<CancelToken> token,
                                                                                     QJsonObject request);
    static QCoro::Task<QList<VisaRemittancePayer>> visaRemittanceListPayers();
    static QCoro::Task<OptText> visaRemittanceAddPayer(QJsonObject payer);
    static QCoro::Task<QList<VisaRemittancePayee>> visaRemittanceListPayees();
    static QCoro::Task<OptText> visaRemittanceAddPayee(QJsonObject account, bool oftenUse);
    static QCoro::Task<bool> visaRemittanceRemovePayee(QString accountId);
    /// limit 20; fromId only when given.
    static QCoro::Task<QList<VisaOutboundRecentRecipient>> visaRemittanceListRecentOrders(std::optional<qint64> fromId);
    /// faResultId goes into the body only when it is not blank. Its failure has been said by the
    /// client (signed out nothing is sent).
    static QCoro::Task<RepoResult<VisaOutboundOrderDetail>> visaOutboundSubmit(QString cardId, QString faResultId,
                                                                               QString quoteId);
    static QCoro::Task<bool> visaRemittanceDeleteOrder(QString orderId);

    /// The client's map read as cards: the list under "data", or nothing when "data" is not a list.
    static std::optional<QList<VisaAccountCardData>> cardsFromData(const QJsonObject& data);
    static std::optional<QList<VisaAccountCardBillData>> billsFromData(const QJsonObject& data);
    /// True only for {"data": true}.
    static bool isTrue(const std::optional<QJsonObject>& data);
};
