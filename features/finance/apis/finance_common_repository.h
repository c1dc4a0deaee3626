#pragma once
// The earn REST client. A plain call gives nothing when it fails (the HTTP client has shown the
// error); a raw call gives the envelope whatever its code, and the caller shows financeErrorMsg; a
// stake gives its data or a RepoError whose refusal the caller shows.
#include "common/network/api_response.h"
#include "common/network/repo_result.h"
#include "features/ai/models/ai_records.h"
#include "features/finance/models/finance_bill_model.h"
#include "features/finance/models/finance_coin_model.h"
#include "features/finance/models/finance_order_summery.h"
#include "features/finance/models/page_model.h"
#include "platform/core/ordered_json.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

struct RequestFinanceCouponOrderModel
{
    QString coin, amount, codeId, productId;
    /// Keys in the order the server documents them.
    OrderedJson toJson() const
    {
        OrderedJson o = OrderedJson::object();
        o["coin"] = coin.toStdString();
        o["amount"] = amount.toStdString();
        o["codeId"] = codeId.toStdString();
        o["productId"] = productId.toStdString();
        return o;
    }
};

/// Our stake submit: the product, the coin and amount, and whether it re-stakes on its own.
struct RequestFinanceStakeOrderModel
{
    QString productId, coin, amount;
    bool autoMake = true;
    QJsonObject toJson() const
    {
        return {{"productId", productId}, {"coin", coin}, {"amount", amount}, {"autoMake", autoMake}};
    }
};

/// One earn product of our product list: the item with its limits.
struct FinanceProductListEntry
{
    FinanceProductItemModel product;
    FinanceProductConfigModel config;
};

class FinanceCommonRepository
{
public:
    static QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>> fetchFinanceTransCoinBalanceList(QString assetType);
    static QCoro::Task<std::optional<Page<FinanceCoinModel>>> fetchFinanceCoinList(FinanceCoinListReq req);
    static QCoro::Task<std::optional<Page<FinanceCoinBalanceModel>>> fetchFinanceCoinBalanceList(int page, QString coin);
    static QCoro::Task<ResponseUserLevel> fetchFinanceEarnUserInfo();
    static QCoro::Task<std::optional<ApiResponse>> fetchFinanceBindInviteCode(QString code);
    static QCoro::Task<RepoResult<QJsonValue>> fetchFinanceCouponOrder(RequestFinanceCouponOrderModel req);
    static QCoro::Task<FinanceOrderSummery> fetchFinanceCouponOrderSummary(RequestOrderSummary req);
    static QCoro::Task<std::optional<QString>> fetchFinanceAccountTransBalance(QString coin);
    static QCoro::Task<FinanceOrderSummery> fetchFinanceOrderSummary(RequestOrderSummary req);
    static QCoro::Task<std::optional<bool>> fetchFinanceAccountCheck();
    static QCoro::Task<std::optional<bool>> fetchFinanceAccountOpen();
    static QCoro::Task<std::optional<QString>> fetchFinanceHoldCoinIncomeRate();
    /// The id must be a decimal integer; another text sends nothing and gives nothing. A bill that
    /// cannot be read throws FinanceFormatError.
    static QCoro::Task<std::optional<FinanceBillDetailModel>> fetchFinanceBillDetail(QString id);

    // Ours: the product list the stake forms take their product from, and the stake submit.
    static QCoro::Task<std::optional<QList<FinanceProductListEntry>>> fetchFinanceProductList();
    static QCoro::Task<RepoResult<QJsonValue>> fetchFinanceStakeOrder(RequestFinanceStakeOrderModel req);
};
