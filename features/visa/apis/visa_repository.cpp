/*
 * Builds the requests of the card and remittance screens, sends them and reads the answers into
 * records, lists, flags or RepoResults. Card calls go through getData or postData and then read,
 * readAnswer or isTrue; applications share apply, and the two PIN calls share postWithProof.
 * Freezing a card talks to the client directly, and the remittance calls fill in their own options
 * to control the loading overlay and error messages. Ids become path segments through withId,
 * whose empty result stops a call before it is sent. Key order matters throughout, so queries and
 * bodies carry explicit order lists where Qt's sorted maps would change it.
 */
#include "features/visa/apis/visa_repository.h"

#include "common/log/logger.h"
#include "platform/core/ordered_json.h"
#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/network/submit_failure.h"
#include "common/network/repo_result.h"
#include "platform/core/url_path.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/get/get.h"

#include <QUrl>

namespace {

/// queryOrder: the names sent first, in that order (a QVariantMap alone sends them sorted).
QCoro::Task<ApiClient::Data> getData(QString path, QVariantMap query = {}, bool overlay = false,
                                     QStringList queryOrder = {})
{
    // The arguments are taken by value, so the coroutine's frame owns them while the request is
    // suspended, even after the caller's temporaries are gone.
    ApiClient::GetOptions options;
    options.isShowLoading = overlay;
    options.queryParameters = std::move(query);
    options.queryOrder = std::move(queryOrder);
    co_return co_await signedInGet(std::move(path), std::move(options));
}

QCoro::Task<ApiClient::Data> postData(QString path, RequestBody body = {}, QVariantMap query = {},
                                      ApiErrorCallback errorCallback = {}, QStringList queryOrder = {})
{
    ApiClient::PostOptions options;
    // Posts made through this helper show the loading overlay; a post that must not show it builds
    // its own PostOptions, as the remittance calls do.
    options.isShowLoading = true;
    options.data = std::move(body);
    options.queryParameters = std::move(query);
    options.queryOrder = std::move(queryOrder);
    options.errorCallback = std::move(errorCallback);
    co_return co_await signedInPost(std::move(path), std::move(options));
}

/// A remittance body with its keys in the flow's order (a QJsonObject alone would sort them); keys
/// not in the order follow.
QByteArray orderedBody(const QJsonObject& fields, const QStringList& order)
{
    // With fields amount, note and payerId and the order payerId, payCurrency, amount, the result
    // is payerId, amount, note. A name in the order that has no field is skipped, not sent as
    // null.
    OrderedJson body = OrderedJson::object();
    for (const QString& key : order)
        if (fields.contains(key))
            body[key.toStdString()] = toOrderedJson(fields.value(key));
    // A QJsonObject iterates by sorted key, so the leftover keys follow alphabetically.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        if (!order.contains(it.key()))
            body[it.key().toStdString()] = toOrderedJson(it.value());
    return dumpCompact(body);
}

/// An application: done when its answer says true. A plain false is the service turning it down:
/// the sheet stays as it was and nothing is said. Any other answer may still have been booked (its
/// fee charged): that reads as an unknown outcome, said once.
QCoro::Task<RepoResult<>> apply(QString path, QVariantMap query, QStringList queryOrder = {})
{
    // Shared with the callback inside the request options, which records the client's error here
    // while the post is awaited. It is read after the await, when no data came back.
    auto failure = std::make_shared<RepoError>();
    const auto data = co_await postData(path, RequestBody(), std::move(query), RepoError::keptIn(failure),
                                        std::move(queryOrder));
    if (!data)
        co_return *failure;
    // QJsonValue compares type as well as value, so 0, null or the text "false" do not match. This
    // test has to come before isTrue, which is false here too and would turn a plain refusal into
    // an unknown outcome.
    if (data->value(QLatin1String("data")) == QJsonValue(false))
        co_return RepoError::refusedWith(std::nullopt, true);
    // Reached by a missing "data", null, 1 or the text "true".
    if (!VisaRepository::isTrue(data))
        co_return RepoError::ofUnreadableAnswer(path);
    co_return RepoResult<>::done();
}

/// The body (keys in order, the proof last) sent with the passed check's proof as "faResultId";
/// nothing is sent without one.
QCoro::Task<bool> postWithProof(QString path, QJsonObject body, QStringList order, QString faResultId)
{
    // Trimmed before the test, so a proof made of spaces counts as none.
    faResultId = faResultId.trimmed();
    if (faResultId.isEmpty())
        co_return false;
    body.insert(QStringLiteral("faResultId"), faResultId);
    order.append(QStringLiteral("faResultId"));
    // Success means that the client returned an answer; what its "data" says is not looked at,
    // unlike in putCardsFreeze.
    co_return (co_await postData(path, orderedBody(body, order))).has_value();
}

/// What reader makes of a successful answer; a wrong kind of field is logged after note and gives
/// nothing.
template<class R, class Reader>
std::optional<R> readAnswer(const ApiClient::Data& data, Reader reader, const QString& note)
{
    // No answer means the request itself failed. That is passed on without a log line, which is
    // kept for answers that cannot be read.
    if (!data)
        return std::nullopt;
    try {
        // The reader may return a plain record or an optional. An empty optional, such as
        // cardsFromData gives for a non-list, goes through as nothing and is not logged.
        return reader(*data);
    } catch (const RecordParseError& e) {
        logger.w(note + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

/// The record read from a successful answer.
template<class T>
std::optional<T> read(const ApiClient::Data& data, const QString& path)
{
    // T::fromJson receives the whole answer, with "data" still inside it. The path goes into the
    // log note to tell which call had the bad answer.
    return readAnswer<T>(data, [](const QJsonObject& json) { return T::fromJson(json); },
                         QStringLiteral("Card answer of unexpected shape (") + path + QStringLiteral("): "));
}

/// `base` + "/" + the id as one segment; empty for an id that cannot be one.
QString withId(const QString& base, const QString& id)
{
    // For cardsPath and the id "42" this gives "/v1/spot/account/visa/cards/42". Callers must test
    // for the empty string before sending.
    const auto segment = url_path::segment(id);
    return segment ? base + QLatin1Char('/') + *segment : QString();
}

} // namespace

QString VisaRepository::freezePath(const QString& cardId, bool freeze)
{
    const QString card = withId(cardsPath, cardId);
    // The suffix is added only to a usable card path: "42" with freeze on ends in
    // "/cards/42/freeze/true", while a bad id stays empty, so callers need a single check.
    return card.isEmpty() ? card : card + QStringLiteral("/freeze/") + (freeze ? QStringLiteral("true") : QStringLiteral("false"));
}

QString VisaRepository::securePath(const QString& cardId)
{
    const QString card = withId(cardsPath, cardId);
    return card.isEmpty() ? card : card + QStringLiteral("/secure");
}

std::optional<QList<VisaAccountCardData>> VisaRepository::cardsFromData(const QJsonObject& data)
{
    // Tested before parsing so that a missing or null "data" gives nothing, while [] gives an
    // empty list. Callers can then tell an unreadable answer from an account without cards.
    if (!data.value(QLatin1String("data")).isArray())
        return std::nullopt;
    return VisaAccountCardEntity::fromJson(data).data.value_or(QList<VisaAccountCardData>());
}

std::optional<QList<VisaAccountCardBillData>> VisaRepository::billsFromData(const QJsonObject& data)
{
    // Applies the same rule as cardsFromData: a non-list is nothing, an empty list is no bills. A
    // RecordParseError thrown while the entries are read is caught by readAnswer when
    // getCardsBills makes the call.
    const QJsonValue list = data.value(QLatin1String("data"));
    if (!list.isArray())
        return std::nullopt;
    return ak::ListOf<VisaAccountCardBillData>::read(list, AiReadMode::strict, "data");
}

bool VisaRepository::isTrue(const std::optional<QJsonObject>& data)
{
    // The comparison is strict on type: no answer, no "data" key, 1 and the text "true" are all
    // false.
    return data && data->value(QLatin1String("data")) == QJsonValue(true);
}

QCoro::Task<std::optional<VisaAccountBalanceData>> VisaRepository::visaAllBalances()
{
    co_return read<VisaAccountBalanceData>(co_await getData(totalBalancesPath), totalBalancesPath);
}

QCoro::Task<std::optional<VisaAccountBalanceData>> VisaRepository::getVisaBalances()
{
    UserService* user = Get::tryFind<UserService>();
    // The id falls back to 0 when no UserService is registered, and the request is still sent,
    // with "0" as its user-id.
    const qint64 id = user ? user->getUserId() : 0;
    QVariantMap query;
    query.insert(QStringLiteral("user-id"), QString::number(id));
    const auto data = co_await getData(virtualBalancesPath, query);
    co_return read<VisaAccountBalanceData>(data, virtualBalancesPath);
}

QCoro::Task<std::optional<VisaAccountBalanceData>> VisaRepository::visaEntityBalances()
{
    co_return read<VisaAccountBalanceData>(co_await getData(physicalBalancesPath), physicalBalancesPath);
}

QCoro::Task<std::optional<QList<VisaAccountCardData>>> VisaRepository::getCards()
{
    const auto data = co_await getData(cardsPath);
    // A "data" that is not a list gives nothing without a log line; a card with a field of the
    // wrong kind is logged under this note.
    co_return readAnswer<QList<VisaAccountCardData>>(data, &cardsFromData, QStringLiteral("Card list of unexpected shape: "));
}

QCoro::Task<std::optional<QList<VisaAccountCardBillData>>> VisaRepository::getCardsBills(QString cardId,
                                                                                       QString startTime,
                                                                                       QString endTime, QString type)
{
    QVariantMap query;
    query.insert(QStringLiteral("startTime"), startTime);
    query.insert(QStringLiteral("endTime"), endTime);
    query.insert(QStringLiteral("cardId"), cardId);
    if (!type.isEmpty())
        query.insert(QStringLiteral("type"), type);
    // Named first: a braced list inside a co_await trips GCC 12.
    static const QStringList order{QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("cardId"),
                                   QStringLiteral("type")};
    // The map alone would send cardId, endTime, startTime, type; the order list puts the two times
    // first. The false keeps the overlay off.
    const auto data = co_await getData(billsPath, query, false, order);
    co_return readAnswer<QList<VisaAccountCardBillData>>(data, &billsFromData,
                                                         QStringLiteral("Card bills of unexpected shape: "));
}

QCoro::Task<bool> VisaRepository::putCardsFreeze(QString cardId, bool freeze, QString faResultId)
{
    // Without a card or a passed check there is nothing the service would accept.
    const QString path = freezePath(cardId, freeze);
    // The sign-in test stands here because this call uses ApiClient directly and not one of the
    // signedIn helpers. An empty path means that the id cannot be a path segment.
    if (!UserSession::signedIn() || cardId.trimmed().isEmpty() || faResultId.trimmed().isEmpty() || path.isEmpty())
        co_return false;
    ApiClient::PutOptions options;
    options.isShowLoading = true;
    QJsonObject body;
    body.insert(QStringLiteral("faResultId"), faResultId.trimmed());
    options.data = QJsonValue(body);
    // Stricter than the PIN calls: an answer without "data": true counts as not done, even when
    // the request went through.
    co_return isTrue(co_await ApiClient::instance().put(path, std::move(options)));
}

QCoro::Task<std::optional<VisaKycCheckEntity>> VisaRepository::getKYCCheck()
{
    co_return read<VisaKycCheckEntity>(co_await getData(checkPath), checkPath);
}

QCoro::Task<std::optional<VisaAccountConfigData>> VisaRepository::visaGetOpenParams(QString cardType)
{
    QVariantMap query;
    if (!cardType.isEmpty())
        query.insert(QStringLiteral("cardType"), cardType);
    // With no cardType the query is empty and the service is asked without a type.
    co_return read<VisaAccountConfigData>(co_await getData(openParamsPath, query), openParamsPath);
}

QCoro::Task<RepoResult<>> VisaRepository::postCardApplies(QString productCode)
{
    QVariantMap query;
    query.insert(QStringLiteral("cardType"), QStringLiteral("VIRTUAL"));
    if (!productCode.isEmpty())
        query.insert(QStringLiteral("productCode"), productCode);
    // Sorting would put cardType before productCode; this order reverses that. An empty
    // productCode is left out of the query above.
    static const QStringList order{QStringLiteral("productCode"), QStringLiteral("cardType")};
    co_return co_await apply(cardAppliesPath, std::move(query), order);
}

QCoro::Task<RepoResult<>> VisaRepository::visaCardEntityApplies()
{
    // Sends neither query nor body fields; the outcome is judged by the same rules as in
    // postCardApplies.
    co_return co_await apply(physicalAppliesPath, {});
}

QCoro::Task<bool> VisaRepository::visaPhysicalActive(QString activationCode, QString pin, QString faResultId)
{
    QJsonObject body;
    body.insert(QStringLiteral("activationCode"), activationCode);
    body.insert(QStringLiteral("pin"), pin);
    static const QStringList order{QStringLiteral("activationCode"), QStringLiteral("pin")};
    // The proof is added by postWithProof, so the body goes out as activationCode, pin,
    // faResultId. With a blank proof nothing is sent and the result is false.
    co_return co_await postWithProof(physicalActivePath, std::move(body), order, std::move(faResultId));
}

QCoro::Task<bool> VisaRepository::visaPhysicalModifyPin(QString oldPin, QString newPin, QString faResultId)
{
    QJsonObject body;
    body.insert(QStringLiteral("oldPin"), oldPin);
    body.insert(QStringLiteral("newPin"), newPin);
    // Sorting would put newPin before oldPin.
    static const QStringList order{QStringLiteral("oldPin"), QStringLiteral("newPin")};
    co_return co_await postWithProof(physicalModifyPinPath, std::move(body), order, std::move(faResultId));
}

QCoro::Task<std::optional<VisaCardDetailData>> VisaRepository::visaGetCardDetails(QString cardId, QString faResultId)
{
    const QString path = securePath(cardId);
    // Stops before the request when the id cannot form a path.
    if (path.isEmpty())
        co_return std::nullopt;
    QVariantMap query;
    query.insert(QStringLiteral("faResultId"), faResultId);
    // The true turns the loading overlay on, which the other reads through getData leave off.
    const auto data = co_await getData(path, query, true);
    if (!data || !data->contains(QLatin1String("data")))
        co_return std::nullopt;
    const QJsonValue v = data->value(QLatin1String("data"));
    QString error;
    // "data" is expected to be one encoded string that holds the whole record, so it goes to
    // decode and not through read. Another kind of value is handed over as an empty text.
    auto detail = visa_card_detail::decode(v.isString() ? v.toString() : QString(), &error);
    // Writes decode's message and not the answer, which carries the card's secrets; keep the
    // answer out of this line.
    if (!detail)
        logger.d(QString::fromUtf8("Base64解码或JSON解析失败: ") + error);
    co_return detail;
}

QCoro::Task<std::optional<VisaAccountCardHolderData>> VisaRepository::getCardHolders()
{
    co_return read<VisaAccountCardHolderData>(co_await getData(cardHoldersPath), cardHoldersPath);
}

// True means that an answer came back; its "data" is not examined.
QCoro::Task<bool> VisaRepository::postCardHoldersAdd(VisaAccountCardHolderData holder)
{
    // Every key in the record's own order (a Qt object would sort them).
    co_return (co_await postData(cardHoldersPath, dumpCompact(holder.toOrderedJson()))).has_value();
}

QCoro::Task<std::optional<RegisterCountryResp>> VisaRepository::listCountries()
{
    QVariantMap query;
    query.insert(QStringLiteral("userBehaviorEnum"), QStringLiteral("REG"));
    const auto data = co_await getData(countriesPath, query);
    if (!data)
        co_return std::nullopt;
    co_return RegisterCountryResp::fromJson(*data);
}

QCoro::Task<std::optional<VisaInvestPositionData>> VisaRepository::visaGetAiBalance()
{
    co_return read<VisaInvestPositionData>(co_await getData(aiSummaryPath), aiSummaryPath);
}

QCoro::Task<std::optional<VisaRemittanceParams>> VisaRepository::visaRemittanceParams(std::shared_ptr<CancelToken> token)
{
    // The caller keeps the other reference to the token and can cancel the request through it, for
    // example when its screen closes.
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    o.cancelToken = std::move(token);
    o.errorCallback = hideApiError;
    // The record is read from what visaOutboundUnwrapData returns, not from the client's whole
    // answer as in read.
    const auto data = visaOutboundUnwrapData(co_await signedInGet(remittanceParamsPath, std::move(o)));
    if (!data)
        co_return std::nullopt;
    co_return VisaRemittanceParams::fromJson(*data);
}

QCoro::Task<std::optional<VisaRemittanceQuote>> VisaRepository::visaRemittanceCreateQuote(std::shared_ptr<CancelToken> token,
                                                                                          QJsonObject request)
{
    // Fields of the request that are not named here are still sent, after these six.
    static const QStringList order{"payeeAccountId", "payerId", "payCurrency", "receiveCurrency", "amount", "amountType"};
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(orderedBody(request, order));
    o.cancelToken = std::move(token);
    // The confirm page tells the user that no quote could be made.
    o.errorCallback = hideApiError;
    const auto data = visaOutboundUnwrapData(co_await signedInPost(remittanceQuotesPath, std::move(o)));
    if (!data)
        co_return std::nullopt;
    co_return VisaRemittanceQuote::fromJson(*data);
}

QCoro::Task<QList<VisaRemittancePayer>> VisaRepository::visaRemittanceListPayers()
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    o.errorCallback = hideApiError;
    // A failed request and an account without payers both come back as an empty list, and with the
    // error hidden the caller sees no difference.
    co_return visaRemittancePayersFromResponse(co_await signedInGet(remittancePayersPath, std::move(o)));
}

QCoro::Task<OptText> VisaRepository::visaRemittanceAddPayer(QJsonObject payer)
{
    static const QStringList order{"subjectType", "firstName", "lastName", "certType", "certNumber",
                                   "region",      "birthday",  "mobile"};
    // No errorCallback is set, unlike in the list calls, so the server's message reaches the user.
    // The result is the new payer's id, looked up under "payerId".
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(orderedBody(payer, order));
    co_return visaRemittanceIdFromResponse(co_await signedInPost(remittancePayersPath, std::move(o)),
                                           QStringLiteral("payerId"));
}

QCoro::Task<QList<VisaRemittancePayee>> VisaRepository::visaRemittanceListPayees()
{
    // Asks just for the payees marked oftenUse, the flag that visaRemittanceAddPayee stores, so a
    // payee added with false is not requested here.
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("oftenUse"), true}});
    o.errorCallback = hideApiError;
    co_return visaRemittancePayeesFromResponse(co_await signedInGet(remittancePayeesPath, std::move(o)));
}

QCoro::Task<OptText> VisaRepository::visaRemittanceAddPayee(QJsonObject account, bool oftenUse)
{
    // Replaces an oftenUse already present in account, so the argument wins. It must be set before
    // orderedBody turns the object into bytes.
    account.insert(QStringLiteral("oftenUse"), oftenUse);
    static const QStringList order{"paymentMethod", "firstName", "lastName", "accountNo", "country", "oftenUse"};
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(orderedBody(account, order));
    co_return visaRemittanceIdFromResponse(co_await signedInPost(remittancePayeesPath, std::move(o)),
                                           QStringLiteral("accountId"));
}

QCoro::Task<bool> VisaRepository::visaRemittanceRemovePayee(QString accountId)
{
    const QString path = withId(remittancePayeesPath, accountId);
    if (path.isEmpty())
        co_return false;
    // Without an overlay, and with errors shown; true means that the client returned an answer.
    co_return (co_await signedInDelete(path, ApiClient::DeleteOptions::withoutLoading())).has_value();
}

QCoro::Task<QList<VisaOutboundRecentRecipient>> VisaRepository::visaRemittanceListRecentOrders(std::optional<qint64> fromId)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("limit"), 20}});
    o.errorCallback = hideApiError;
    // Tests whether a value was given, not whether it is nonzero, so an id of 0 is sent as well.
    if (fromId)
        o.queryParameters.insert(QStringLiteral("fromId"), *fromId);
    // Sorting would put fromId ahead of limit.
    o.queryOrder = {QStringLiteral("limit"), QStringLiteral("fromId")};
    co_return visaRemittanceOrdersFromResponse(co_await signedInGet(remittanceOrdersPath, std::move(o)));
}

QCoro::Task<RepoResult<VisaOutboundOrderDetail>> VisaRepository::visaOutboundSubmit(QString cardId, QString faResultId,
                                                                                    QString quoteId)
{
    QJsonObject body{{QStringLiteral("quoteId"), quoteId}, {QStringLiteral("cardId"), cardId}};
    // The proof is optional here: a blank one is left out and the order is still sent, whereas
    // postWithProof would refuse.
    if (!faResultId.trimmed().isEmpty())
        body.insert(QStringLiteral("faResultId"), faResultId.trimmed());
    auto failure = std::make_shared<RepoError>();
    static const QStringList order{"quoteId", "cardId", "faResultId"};
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(orderedBody(body, order));
    // Keeps the client's error in failure, which is returned below when there is no order to read.
    o.errorCallback = RepoError::keptIn(failure);
    const auto data = visaOutboundUnwrapData(co_await signedInPost(remittanceOrdersPath, std::move(o)));
    if (!data)
        co_return *failure;
    co_return VisaOutboundOrderDetail::fromJson(*data);
}

QCoro::Task<bool> VisaRepository::visaRemittanceDeleteOrder(QString orderId)
{
    const QString path = withId(remittanceOrdersPath, orderId);
    if (path.isEmpty())
        co_return false;
    ApiClient::DeleteOptions o;
    // The overlay is shown while the order is deleted, but a failure stays silent and reaches the
    // screen as false.
    o.isShowLoading = true;
    o.errorCallback = hideApiError;
    co_return (co_await signedInDelete(path, std::move(o))).has_value();
}
