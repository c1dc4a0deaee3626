#pragma once
// The card's REST calls: stateless statics that build the path, query or body, send it through
// the shared HTTP client and read the answer into a record. Failures are shown by the client and
// give nothing; the submits (order, opening, top-up, remittance) give a RepoResult whose error says
// whether it was shown. Calls about the user's own cards send nothing while signed out.
#include "common/network/api_response.h"
#include "common/network/http/http_types.h"
#include "common/network/repo_result.h"
#include "features/ravu_card/models/create_order_resp.h"
#include "features/ravu_card/models/card_center_item.h"
#include "features/ravu_card/models/create_order_req.h"
#include "features/ravu_card/models/open_card_req.h"
#include "features/ravu_card/models/open_vcard_req.h"
#include "features/ravu_card/models/ravu_card_fund_records.h"
#include "features/ravu_card/models/ravu_card_fund_models.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "features/visa/models/visa_account_balance_entity.h"
#include "features/ravu_card/models/ravu_card_transaction_detail.h"
#include "features/ravu_card/models/ravu_card_transaction_records.h"
#include "platform/core/ordered_json.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class CancelToken;

class RavuCardRepository
{
public:
    static inline const QString base = QStringLiteral("/v1/spot/account/qv-card/");
    static inline const QString cardListPath = base + QStringLiteral("card/list");
    static inline const QString cardDetailPath = base + QStringLiteral("card/detail/");
    static inline const QString cardCenterListPath = base + QStringLiteral("card-center/list");
    static inline const QString userPledgePath = base + QStringLiteral("pledage/%1$s");
    static inline const QString createOrderPath = base + QStringLiteral("create-order");
    static inline const QString transactionFeePath = QStringLiteral("/v1/spot/account/public/card-rate/transaction-fee/%1$s");
    static inline const QString kycInfoPath = base + QStringLiteral("v2/query-kyc");
    static inline const QString openPhysicalCardPath = base + QStringLiteral("opencard");
    static inline const QString openVirtualCardPath = base + QStringLiteral("openvcard");
    static inline const QString businessTypeListPath = base + QStringLiteral("getKHead");
    static inline const QString applyQueryPath = base + QStringLiteral("apply-query");
    static inline const QString cvvPath = base + QStringLiteral("get-cvv/");
    static inline const QString exchangeRatePath = base + QStringLiteral("card-exchange/");

    /// The user's cards in the server's order; nothing when signed out, failed or "data" is no list.
    static QCoro::Task<std::optional<QList<RavuCardCardItem>>> getMyCardList();
    static QCoro::Task<std::optional<RavuCardCardItem>> getMyCardDetail(qint64 id);
    /// The virtual card account's balances; the payment card's request, so both read one answer.
    /// Nothing when signed out or failed.
    static QCoro::Task<std::optional<VisaAccountBalanceData>> getVisaBalances();
    static QCoro::Task<std::optional<QList<CardCenterItem>>> cardCenterList(bool isShowLoading = false);
    /// The user's staked total.
    static QCoro::Task<std::optional<double>> userPledge(qint64 userId);
    /// The order of an application (its order number may be missing). A refusal is not said: its
    /// error carries the server's code and text; a transport failure or a 5xx is said by the client.
    static QCoro::Task<RepoResult<CreateOrderResp>> createOrder(CreateOrderReq request);
    /// The public spending fee rate; none when it is missing or the request failed (a failure is
    /// not a rate of 0, so the landing page shows "-").
    static QCoro::Task<std::optional<Decimal>> getTransactionFeeRate();

    static QCoro::Task<std::optional<OpenCardReq>> getKycInfo(std::shared_ptr<CancelToken> cancelToken = nullptr);
    /// Done when the server took the identity; a failure has been said by the client.
    static QCoro::Task<RepoResult<>> openPhysicalCard(OpenCardReq request);
    static QCoro::Task<RepoResult<>> openVirtualCard(OpenVcardReq request);
    /// Business type to (region to a list of sub-choices), in the issuer's key order; nothing
    /// after a failure.
    static QCoro::Task<std::optional<OrderedJson>> getBusinessTypeList();
    static QCoro::Task<std::optional<ravuCardApply>> cardApplyQuery(QString merOrderNo);
    /// The card secrets for a passed two-factor check; the answer is never logged.
    static QCoro::Task<std::optional<ravuCardCVV>> getravuCardCVV(QString faResultId, QString merOrderNo);

    /// The virtual cards' balances of the signed-in user (no overlay); nothing signed out or on failure.
    /// Fiat units per digital unit for the card type: nothing without "data", 0 when unreadable.
    static QCoro::Task<std::optional<Decimal>> getravuCardExchangeRate(RavuCardVisaCardType cardType);

    // ---- fund flows and transactions ------------------------------------------------------------
    static inline const QString fundFlowPagePath = base + QStringLiteral("card-transaction-flow-page");
    static inline const QString fundFlowDetailPath = base + QStringLiteral("card-transaction-flow-detail");
    static inline const QString cardOverviewPath = base + QStringLiteral("card-overview");
    static inline const QString transactionPagePath = base + QStringLiteral("card-transaction-page");

    /// One page of the crypto fund flows (no overlay); nothing signed out or on failure.
    static QCoro::Task<std::optional<ravuCardFundRecordLists>> getCryptoCurrencyFundRecordLists(
        std::optional<ravuCardCryptoCurrencyBillType> billType, qint64 startTime, qint64 endTime, int pageNum, int pageSize);
    static QCoro::Task<std::optional<ravuCardFundRecordLists>> getFiatCurrencyFundRecordLists(
        std::optional<ravuCardFiatCurrencyBillType> billType, std::optional<RavuCardVisaCardType> cardType, qint64 startTime,
        qint64 endTime, int pageNum, int pageSize);
    /// The detail of a record of that kind (0 card issue, 1 recharge, 2 remittance, 4 transfer, else
    /// trade), with the loading overlay.
    static QCoro::Task<std::optional<ravuCardTransactionDetail>> getTransactionDetail(qint64 transactionType, qint64 id,
                                                                                      int currencyType = 0);
    static QCoro::Task<std::optional<CardOverview>> getTransactionCardOverview(RavuCardVisaCardType cardType, qint64 id,
                                                                               DateRange range);
    /// One page of a card's transactions (no overlay); nothing signed out or on failure.
    static QCoro::Task<std::optional<ravuCardTransactionRecordPaging>> getCurrentUserTransactionRecords(
        qint64 id, qint64 endTime, int pageNum, int pageSize, qint64 startTime);

    // ---- top-up and remittance ----
    static inline const QString balancesPath = base + QStringLiteral("balance/balances");
    static inline const QString topUpPath = base + QStringLiteral("top-up");
    static inline const QString payeeLimitPath = base + QStringLiteral("payeeLimit/list");
    static inline const QString payeeExchangePath = base + QStringLiteral("payee/card-exchange");
    static inline const QString cardPayeePath = base + QStringLiteral("card-payee");

    /// The card account's balances; nothing signed out or on failure.
    static QCoro::Task<std::optional<RavuCardAssets>> getRavuCardAssets();
    /// The server's "data" flag (true: topped up). Every failure has been said: a refusal by the
    /// client, and an ok answer that is neither true nor false as of unknown outcome, as a 5xx is.
    static QCoro::Task<RepoResult<bool>> deposit(ravuCardDepositReq request);
    static QCoro::Task<std::optional<QList<CardPayeeLimitItem>>> payeeLimit();
    static QCoro::Task<std::optional<QList<CardPayeeRate>>> cardPayeeExchangeRate();
    /// The remittance; done when the server accepted it, its failure said by the client.
    static QCoro::Task<RepoResult<>> cardPayee(CardPayeeReq request);
};
