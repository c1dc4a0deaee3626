/*
 * Reads earn orders and submits changes to them, one coroutine per request. The reads give nothing
 * after a failed request, and an order id that becomes part of a path goes through
 * url_path::segment first, so a text it turns down sends no request. Renewing, redeeming and
 * switching auto-reinvest go through moneySubmit and so share its way of telling a refusal from a
 * lost answer.
 */
#include "features/finance/apis/finance_order_repository.h"

#include "common/network/api_client.h"
#include "features/finance/apis/finance_answer.h"
#include "platform/core/ordered_json.h"
#include "platform/core/url_path.h"

QCoro::Task<std::optional<QList<FinanceOrderModel>>> FinanceOrderRepository::fetchOrderList(QString coin,
                                                                                           int completeStatus,
                                                                                           QString endTime, int page,
                                                                                           QString startTime,
                                                                                           QString status,
                                                                                           int productType)
{
    // The back end reads the keys in this order.
    OrderedJson body = OrderedJson::object();
    // OrderedJson keeps keys as they are added, so moving one of these lines changes the request.
    // Empty filters are sent as empty text, not left out.
    body["coin"] = coin.toStdString();
    body["productType"] = productType;
    body["completeStatus"] = completeStatus;
    body["endTime"] = endTime.toStdString();
    body["page"] = page;
    body["pageSize"] = pageSize;
    body["startTime"] = startTime.toStdString();
    body["status"] = status.toStdString();
    // Dumped to text because a QJsonObject would sort the keys and put completeStatus before
    // productType.
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(QJsonValue(dumpCompactString(body)));
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/earn/order/queryPage"), std::move(o));
    // listUnder covers a failed request and an answer without a records list; readOrNothing covers
    // a record that throws. One unreadable record thus drops the whole page, while an empty list
    // is still an answer, with no orders in it.
    co_return finance_answer::readOrNothing<QList<FinanceOrderModel>>(
        "order page", [&] { return finance_answer::listUnder<FinanceOrderModel>(data, "records"); });
}

QCoro::Task<std::optional<FinanceOrderModel>> FinanceOrderRepository::fetchOrderDetail(QString orderId)
{
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return std::nullopt;
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/order/detail/") + *id,
                                                         ApiClient::GetOptions::withoutLoading());
    // The lambda below dereferences data, so an absent answer has to leave here.
    if (!data)
        co_return std::nullopt;
    co_return finance_answer::readOrNothing<FinanceOrderModel>("order detail",
                                                               [&] { return FinanceOrderModel::fromJson(*data); });
}

QCoro::Task<std::optional<QList<FinanceOrderIncomeModel>>> FinanceOrderRepository::fetchOrderIncomeList(QString orderId)
{
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return std::nullopt;
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/order/detail/income/") + *id,
                                                         ApiClient::GetOptions::withoutLoading());
    // data needs no test first: listUnder accepts an absent answer and gives nothing for it.
    co_return finance_answer::listUnder<FinanceOrderIncomeModel>(data, "data");
}

QCoro::Task<RepoResult<QJsonValue>> FinanceOrderRepository::financeOrderReOrder(QString orderId)
{
    // A single key has no order to keep, so a plain object is enough.
    const QJsonValue body(QJsonObject{{"orderId", orderId}});
    co_return co_await finance_answer::moneySubmit(QStringLiteral("/v1/earn/order/renew"), body);
}

QCoro::Task<RepoResult<QJsonValue>> FinanceOrderRepository::fetchFinanceOrderRecycle(QString orderId)
{
    const QJsonValue body(QJsonObject{{"orderId", orderId}});
    co_return co_await finance_answer::moneySubmit(QStringLiteral("/v1/earn/order/recycle"), body);
}

QCoro::Task<RepoResult<QJsonValue>> FinanceOrderRepository::fetchFinanceOrderAutoReOrder(bool autoMake, QString orderId)
{
    // In a QJsonObject autoMake would sort ahead of orderId; the ordered text keeps orderId first.
    OrderedJson body = OrderedJson::object();
    body["orderId"] = orderId.toStdString();
    body["autoMake"] = autoMake;
    co_return co_await finance_answer::moneySubmit(QStringLiteral("/v1/earn/order/update/auto-make"),
                                                   QJsonValue(dumpCompactString(body)));
}
