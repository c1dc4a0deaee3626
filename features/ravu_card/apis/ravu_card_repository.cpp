/*
 * Turns each card operation into a request and its answer into a typed result. Many reads of the
 * signed-in user's data pass through ownRecord and the plain lists through readList, and both give
 * an empty optional when no usable answer came. The submits share an error record with a callback
 * given to the client, and read it back once the awaited call returns without an answer. Where key
 * order matters, it travels beside the query map or inside an ordered tree, because Qt's maps sort
 * their keys.
 */
#include "features/ravu_card/apis/ravu_card_repository.h"

#include "common/extensions/string_ext.h"
#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "platform/core/url_path.h"
#include "common/utils/safe_convert.h"
#include "platform/core/ordered_json.h"
#include "features/visa/apis/visa_repository.h"

#include <QJsonArray>

namespace {

// Reads the array under "data" in its own order. A missing answer and a "data" of another kind
// both give nothing, while an empty array gives an empty list, so a caller can tell "no entries"
// from "no answer".
template <class T>
std::optional<QList<T>> readList(const std::optional<QJsonObject>& data)
{
    if (!data || !data->value(QLatin1String("data")).isArray())
        return std::nullopt;
    QList<T> out;
    // An element that is no object is not skipped: toObject() turns it into an empty object, and
    // T::fromJson decides what that means.
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        out.append(T::fromJson(v.toObject()));
    return out;
}

/// The signed-in user's own data, without the overlay, read as one record; nothing while signed out
/// or after a failure.
template <class T>
QCoro::Task<std::optional<T>> ownRecord(QString path, QVariantMap query = {}, QStringList queryOrder = {})
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading(std::move(query));
    // A QVariantMap sorts its keys, so the wanted order of the parameters has to travel separately
    // from their values.
    o.queryOrder = std::move(queryOrder);
    const auto data = co_await signedInGet(std::move(path), std::move(o));
    if (!data)
        co_return std::nullopt;
    // The record is read from the whole answer object, whereas readList takes its "data" member.
    co_return T::fromJson(*data);
}

// Keeps "no value" apart from a value of 0: a missing or null "data" stops here, and anything else
// goes through its text to Decimal.
std::optional<Decimal> decimalOfData(const QJsonObject& data)
{
    const QJsonValue v = data.value(QLatin1String("data"));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return Decimal::fromString(toString(v));
}

} // namespace

QCoro::Task<std::optional<VisaAccountBalanceData>> RavuCardRepository::getVisaBalances()
{
    co_return co_await VisaRepository::getVisaBalances();
}

QCoro::Task<std::optional<QList<RavuCardCardItem>>> RavuCardRepository::getMyCardList()
{
    co_return readList<RavuCardCardItem>(co_await signedInGet(cardListPath, ApiClient::GetOptions::withoutLoading()));
}

QCoro::Task<std::optional<RavuCardCardItem>> RavuCardRepository::getMyCardDetail(qint64 id)
{
    // cardDetailPath already ends in a slash, so the id is appended directly: 42 gives
    // "card/detail/42" after the base.
    co_return co_await ownRecord<RavuCardCardItem>(cardDetailPath + QString::number(id));
}

// Can end in three ways: the list, nothing after a failed request or a "data" that is no array, or
// an exception from fromJsonStrict that reaches the caller at its co_await.
QCoro::Task<std::optional<QList<CardCenterItem>>> RavuCardRepository::cardCenterList(bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    const auto data = co_await ApiClient::instance().get(cardCenterListPath, std::move(o));
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    // A product with a value of another kind makes the whole list unreadable (JsonTypeError): the
    // caller keeps the products it had rather than show one with blank figures.
    QList<CardCenterItem> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        out.append(CardCenterItem::fromJsonStrict(v.toObject()));
    co_return out;
}

QCoro::Task<std::optional<double>> RavuCardRepository::userPledge(qint64 userId)
{
    // The id replaces the placeholder in the path, so user 42 ends it in "pledage/42".
    const QString path = StringExt::format(userPledgePath, {QString::number(userId)});
    const auto data = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return toDouble(data->value(QLatin1String("data")));
}

// A failure comes from one of two places. Without a response, the error is the one the callback
// kept; with a response whose code is not 0, it is built here from the server's text and code.
// rawPost is used because it hands back the envelope, code included.
QCoro::Task<RepoResult<CreateOrderResp>> RavuCardRepository::createOrder(CreateOrderReq request)
{
    // Shared between this coroutine and the callback, so what the client reports while the request
    // runs can be read here after the await.
    auto failure = std::make_shared<RepoError>();
    ApiClient::RawPostOptions o;
    o.errorCallback = RepoError::keptIn(failure);
    const auto response = co_await ApiClient::instance().rawPost(createOrderPath, dumpCompact(request.toJson()), true, o);
    if (!response)
        co_return *failure;
    if (response->code != 0) {
        // The callers say a refusal their own way (an insufficient balance is a hint on the page).
        RepoError refused = RepoError::refusedWith(response->errorMsg());
        // refusedWith is given just the text, so the code is added here; without it a caller could
        // tell one refusal from another by wording alone.
        refused.code = response->code;
        co_return refused;
    }
    co_return CreateOrderResp::fromJson(response->data.toObject());
}

QCoro::Task<std::optional<Decimal>> RavuCardRepository::getTransactionFeeRate()
{
    const QString path = StringExt::format(transactionFeePath, {QStringLiteral("1")});
    const auto data = co_await ApiClient::instance().get(path, ApiClient::GetOptions{});
    if (!data || !data->contains(QLatin1String("data")))
        co_return std::nullopt;
    // A number, or a text that reads as one, through its shortest text: 0.015 stays 0.015.
    co_return Decimal::fromString(card_number_style::shortestText(toDouble(data->value(QLatin1String("data")))));
}

QCoro::Task<std::optional<OpenCardReq>> RavuCardRepository::getKycInfo(std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::PostOptions o;
    // A caller that keeps its own copy of the pointer can cancel while this call waits; with the
    // default null there is nothing to cancel through.
    o.cancelToken = std::move(cancelToken);
    const auto data = co_await ApiClient::instance().post(kycInfoPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return OpenCardReq::fromJson(*data);
}

QCoro::Task<RepoResult<>> RavuCardRepository::openPhysicalCard(OpenCardReq request)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    o.data = request.toBody();
    o.errorCallback = RepoError::keptIn(failure);
    // The presence of an answer is the whole test, and its content is dropped. The error is read
    // after the await, because before it the callback has had nothing to record.
    if (!co_await ApiClient::instance().post(openPhysicalCardPath, std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}

QCoro::Task<RepoResult<>> RavuCardRepository::openVirtualCard(OpenVcardReq request)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    // Handed over as an ordered tree, since a QJsonObject would sort the keys.
    o.data = request.toOrderedJson();
    o.errorCallback = RepoError::keptIn(failure);
    if (!co_await ApiClient::instance().post(openVirtualCardPath, std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}

QCoro::Task<std::optional<OrderedJson>> RavuCardRepository::getBusinessTypeList()
{
    // The order of the keys is the order the issuer offers its choices in; the decoded data lost it.
    auto tree = std::make_shared<OrderedJson>(OrderedJson::object());
    // The body is the text "{}".
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(QJsonValue(QStringLiteral("{}")));
    // Works on the raw bytes, where the key order still exists, and copies "data" out because the
    // envelope ends with the call. The shared pointer keeps the target alive for as long as the
    // client holds the hook. A body of another shape leaves the empty object in place.
    o.onBody = [tree](const QByteArray& body) {
        const OrderedJson envelope = parseOrderedJson(body);
        if (!envelope.is_object())
            return;
        const auto data = envelope.find("data");
        if (data != envelope.end() && data->is_object())
            *tree = *data;
    };
    // The decoded answer serves just as the sign of success; the result comes from the tree the
    // hook filled. A successful answer without a "data" object therefore gives an empty object,
    // not nothing.
    if (!co_await ApiClient::instance().post(businessTypeListPath, std::move(o)))
        co_return std::nullopt;
    co_return *tree;
}

QCoro::Task<std::optional<ravuCardApply>> RavuCardRepository::cardApplyQuery(QString merOrderNo)
{
    ApiClient::PostOptions o;
    o.data = QJsonValue(QJsonObject{{"merOrderNo", merOrderNo}});
    const auto data = co_await ApiClient::instance().post(applyQueryPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ravuCardApply::fromJson(*data);
}

QCoro::Task<std::optional<ravuCardCVV>> RavuCardRepository::getravuCardCVV(QString faResultId, QString merOrderNo)
{
    // The order number becomes part of the path, so it must first pass as a single segment. If it
    // does not, no request is sent, and the caller sees the same empty result as after a failure.
    const auto orderNo = url_path::segment(merOrderNo);
    if (!orderNo)
        co_return std::nullopt;
    ApiClient::GetOptions o;
    o.queryParameters = {{QStringLiteral("faResultId"), faResultId}};
    const auto data = co_await ApiClient::instance().get(cvvPath + *orderNo, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ravuCardCVV::fromJson(*data);
}

QCoro::Task<std::optional<Decimal>> RavuCardRepository::getravuCardExchangeRate(RavuCardVisaCardType cardType)
{
    const auto data = co_await ApiClient::instance().get(exchangeRatePath + QString::number(ravu_card_type::code(cardType)),
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return decimalOfData(*data);
}

// ---- fund flows and transactions ----------------------------------------------------------------

QCoro::Task<std::optional<ravuCardFundRecordLists>> RavuCardRepository::getCryptoCurrencyFundRecordLists(
    std::optional<ravuCardCryptoCurrencyBillType> billType, qint64 startTime, qint64 endTime, int pageNum, int pageSize)
{
    // Crypto and fiat flows share one path and one key order, so the query built here is what
    // tells them apart. An empty billType is passed on as it is, and the query builder decides
    // what that means.
    co_return co_await ownRecord<ravuCardFundRecordLists>(
        fundFlowPagePath, ravu_card_records::cryptoFundQuery({billType, {startTime, endTime}}, pageNum, pageSize),
        ravu_card_records::fundQueryOrder());
}

QCoro::Task<std::optional<ravuCardFundRecordLists>> RavuCardRepository::getFiatCurrencyFundRecordLists(
    std::optional<ravuCardFiatCurrencyBillType> billType, std::optional<RavuCardVisaCardType> cardType, qint64 startTime,
    qint64 endTime, int pageNum, int pageSize)
{
    co_return co_await ownRecord<ravuCardFundRecordLists>(
        fundFlowPagePath, ravu_card_records::fiatFundQuery({billType, cardType, {startTime, endTime}}, pageNum, pageSize),
        ravu_card_records::fundQueryOrder());
}

QCoro::Task<std::optional<ravuCardTransactionDetail>> RavuCardRepository::getTransactionDetail(qint64 transactionType, qint64 id,
                                                                                               int currencyType)
{
    // Unlike cardDetailPath, this path has no trailing slash, so both separators are added here.
    // The number is first turned into a transaction type and then into the server's key for it;
    // the id comes last, so record 15 ends the path in "/15".
    const QString path = fundFlowDetailPath + QLatin1Char('/')
                         + transaction_type::serverKey(transaction_type::fromNumber(transactionType)) + QLatin1Char('/')
                         + QString::number(id);
    const auto data = co_await ApiClient::instance().get(path, ApiClient::GetOptions{});
    if (!data)
        co_return std::nullopt;
    // currencyType is not sent to the server; it just guides how the answer is read.
    co_return ravuCardTransactionDetail::fromJson(*data, currencyType);
}

QCoro::Task<std::optional<CardOverview>> RavuCardRepository::getTransactionCardOverview(RavuCardVisaCardType cardType, qint64 id,
                                                                                        DateRange range)
{
    ApiClient::GetOptions o =
        ApiClient::GetOptions::withoutLoading(ravu_card_transactions::overviewQuery(cardType, id, range));
    // Must name the keys overviewQuery puts in the map, as the map itself cannot hold their order.
    o.queryOrder = ravu_card_transactions::overviewQueryOrder();
    const auto data = co_await ApiClient::instance().get(cardOverviewPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return CardOverview::fromJson(*data);
}

// endTime comes first and startTime last, and both are qint64, so swapped arguments still compile.
// The range below puts them back in start, end order.
QCoro::Task<std::optional<ravuCardTransactionRecordPaging>> RavuCardRepository::getCurrentUserTransactionRecords(
    qint64 id, qint64 endTime, int pageNum, int pageSize, qint64 startTime)
{
    co_return co_await ownRecord<ravuCardTransactionRecordPaging>(
        transactionPagePath, ravu_card_transactions::recordsQuery(id, {startTime, endTime}, pageNum, pageSize),
        ravu_card_transactions::recordsQueryOrder());
}

// ---- top-up and remittance ----

QCoro::Task<std::optional<RavuCardAssets>> RavuCardRepository::getRavuCardAssets()
{
    co_return co_await ownRecord<RavuCardAssets>(balancesPath);
}

QCoro::Task<RepoResult<bool>> RavuCardRepository::deposit(ravuCardDepositReq request)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(request.toBody());
    o.errorCallback = RepoError::keptIn(failure);
    // Passed without std::move, because the unreadable-answer branch below still needs its
    // errorCallback.
    const auto data = co_await signedInPost(topUpPath, o);
    if (!data)
        co_return *failure;
    const QJsonValue accepted = data->value(QLatin1String("data"));
    // toBool() gives false for anything that is not a boolean, so without this check a missing
    // flag or the text "true" would look like a plain "not topped up", although the outcome is
    // unknown.
    if (!accepted.isBool())
        co_return RepoError::ofUnreadableAnswer(topUpPath, o.errorCallback);
    // A false from the server is still a successful result that holds false, so a caller has to
    // check the value as well as the absence of an error.
    co_return accepted.toBool();
}

QCoro::Task<std::optional<QList<CardPayeeLimitItem>>> RavuCardRepository::payeeLimit()
{
    // The awaited answer is a temporary that lives until readList returns; the records are built
    // from it before then.
    co_return readList<CardPayeeLimitItem>(
        co_await ApiClient::instance().get(payeeLimitPath, ApiClient::GetOptions::withoutLoading()));
}

QCoro::Task<std::optional<QList<CardPayeeRate>>> RavuCardRepository::cardPayeeExchangeRate()
{
    co_return readList<CardPayeeRate>(
        co_await ApiClient::instance().get(payeeExchangePath, ApiClient::GetOptions::withoutLoading()));
}

QCoro::Task<RepoResult<>> RavuCardRepository::cardPayee(CardPayeeReq request)
{
    auto failure = std::make_shared<RepoError>();
    // Raw bytes: the amount's digits must not pass through a double.
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(request.toBody());
    // Has to be set before the options are moved into post; without it the failure returned below
    // would stay as it was created.
    o.errorCallback = RepoError::keptIn(failure);
    if (!co_await ApiClient::instance().post(cardPayeePath, std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}
