/*
 * Builds the withdrawal and address-book requests, sends them through the shared ApiClient and
 * maps each answer to a parsed model, a bool or nothing. The calls keep no state between them, and
 * the coroutines take their arguments by value so that these outlive the suspension at co_await.
 * Text ids that go into a path pass url_path::segment first; an id it rejects ends the call before
 * anything is sent. Only the withdrawal keeps the reason of a failure, because its caller has to
 * tell a refusal from an unknown outcome.
 */
#include "features/asset/apis/withdraw_repository.h"

#include "common/network/api_client.h"
#include "common/network/submit_failure.h"
#include "common/utils/put_if.h"
#include "platform/core/url_path.h"
#include "features/asset/fund_records/fund_history_records.h"
#include "l10n/lt_runtime.h"

#include <QJsonArray>
#include <QUrl>

namespace withdraw_type {

std::optional<int> serverKey(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return 0;
    case WithdrawType::internal: return 1;
    // Leaves the switch for the nullopt below. With no default label, a compiler can warn when a
    // new kind is added and not handled here.
    case WithdrawType::all: break;
    }
    return std::nullopt;
}

// The inverse of serverKey: 0 gives chain and 1 internal, while a missing code or another number,
// say 2, falls back to all.
WithdrawType fromCode(const std::optional<qint64>& code)
{
    // An empty optional compares unequal to a number, so a missing code needs no test of its own.
    if (code == 0)
        return WithdrawType::chain;
    if (code == 1)
        return WithdrawType::internal;
    return WithdrawType::all;
}

QString displayName(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return LtRuntime::textByKey(QStringLiteral("withdraw_type_chain"));
    case WithdrawType::internal: return LtRuntime::textByKey(QStringLiteral("withdraw_type_internal"));
    case WithdrawType::all: break;
    }
    return LtRuntime::textByKey(QStringLiteral("all"));
}

// Untranslated words, unlike displayName, so they can be stored in a map and read back by fromKey.
// The two functions must change together.
QString key(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return QStringLiteral("chain");
    case WithdrawType::internal: return QStringLiteral("internal");
    case WithdrawType::all: break;
    }
    return QStringLiteral("all");
}

// An unknown or empty word gives all; each word that key() writes comes back as the kind it was
// made from.
WithdrawType fromKey(const QString& k)
{
    if (k == QLatin1String("chain"))
        return WithdrawType::chain;
    if (k == QLatin1String("internal"))
        return WithdrawType::internal;
    return WithdrawType::all;
}

} // namespace withdraw_type

QVariantMap WithdrawResult::toVariant() const
{
    QVariantMap m{{"isSuccess", isSuccess}, {"amount", amount}, {"currencyName", currencyName}};
    // Optional fields are inserted only when set: fromVariant takes the presence of errorMessage
    // and withdrawType as "has a value", so an empty placeholder would come back as a set field.
    if (errorMessage)
        m.insert("errorMessage", *errorMessage);
    if (withdrawType)
        m.insert("withdrawType", withdraw_type::key(*withdrawType));
    if (orderId)
        m.insert("orderId", *orderId);
    return m;
}

WithdrawResult WithdrawResult::fromVariant(const QVariant& value)
{
    WithdrawResult r;
    // Anything but a map gives the default result, which reads as not successful.
    if (value.typeId() != QMetaType::QVariantMap)
        return r;
    const QVariantMap m = value.toMap();
    r.isSuccess = m.value("isSuccess").toBool();
    if (m.contains("errorMessage"))
        r.errorMessage = m.value("errorMessage").toString();
    r.amount = m.value("amount").toString();
    r.currencyName = m.value("currencyName").toString();
    if (m.contains("withdrawType"))
        r.withdrawType = withdraw_type::fromKey(m.value("withdrawType").toString());
    // A missing key and an empty string both leave orderId unset, so a result read here never
    // carries an empty id.
    if (const QString id = m.value("orderId").toString(); !id.isEmpty())
        r.orderId = id;
    return r;
}

namespace {

QByteArray jsonBytes(const OrderedJson& body)
{
    return dumpCompact(body);
}

/// An address-book change with the loading overlay: true when the server took it.
QCoro::Task<bool> postShown(QString path, QByteArray body)
{
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.data = std::move(body);
    const auto data = co_await ApiClient::instance().post(path, std::move(o));
    co_return data.has_value();
}

} // namespace

QCoro::Task<RepoResult<ApiResponse>> WithdrawRepository::withdraw(WithdrawRequest request)
{
    // Starts out as a failure, so the empty-answer path below has an error to return even if the
    // callback did not run. It is shared because the callback writes it and this coroutine reads
    // it after the await.
    auto failure = std::make_shared<RepoError>(RepoError::failedOne(true));
    ApiClient::RawPostOptions o;
    o.errorCallback = [failure](const ApiException& e) {
        // A 5xx, a time-out or a lost answer leaves the outcome unknown: the caller says so itself
        // (and opens the records) instead of a failure message; the client says any other failure.
        *failure = RepoError::of(e, !submit_failure::isOutcomeUnknown(e));
        return failure->unknown();
    };
    const QByteArray body = jsonBytes(request.toJson());
    const std::optional<ApiResponse> answer = co_await ApiClient::instance().rawPost(withdrawPath, body, false, std::move(o));
    if (!answer)
        co_return *failure;
    // An answer can still be a refusal: the envelope carries its own status and text. The empty
    // case has to be handled first, since dereferencing an empty optional is undefined.
    if (!answer->isSuccess())
        co_return RepoError::refusedWith(answer->errorMsg());
    co_return *answer;
}

QCoro::Task<bool> WithdrawRepository::cancelWithdraw(QString orderId)
{
    // An id such as ".." would change which path the DELETE reaches, so it ends as false without a
    // request.
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return false;
    ApiClient::DeleteOptions options;
    options.isShowLoading = true;
    options.data = QByteArray("{}"); // read-once, as the address delete
    const auto data = co_await ApiClient::instance().delete_(cancelPath + QLatin1Char('/') + *id, std::move(options));
    co_return data.has_value();
}

// Asks the address list with the record's own receiver as the filter and looks only at how many
// entries match. A failed call gives nothing rather than false, so it cannot be mistaken for "not
// saved".
QCoro::Task<std::optional<bool>> WithdrawRepository::checkAddressSaveOrNot(WithdrawHistory record)
{
    // Query keys go out sorted; the order of the description is kept only where the client keeps it.
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    putIf(o.queryParameters, QStringLiteral("withdrawType"), record.type);
    o.queryParameters.insert(QStringLiteral("address"), record.address.value_or(QString()));
    // Type 1, an internal receiver, is looked up by its account type when it has one; the other
    // types are looked up by currency and chain, sent as empty text when the record lacks them.
    if (record.type != 1) {
        o.queryParameters.insert(QStringLiteral("currency"), record.currency.value_or(QString()));
        o.queryParameters.insert(QStringLiteral("chain"), record.chain.value_or(QString()));
    } else if (record.accountType) {
        o.queryParameters.insert(QStringLiteral("accountType"), *record.accountType);
    }
    o.queryParameters.insert(QStringLiteral("page"), 1);
    o.queryParameters.insert(QStringLiteral("size"), 3);
    const auto data = co_await ApiClient::instance().get(addressesPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    // The total decides, not the rows, so a page of three is enough: a total of 5 gives true, 0
    // gives false.
    co_return WithdrawAddressLists::fromJson(*data).totalCount >= 1;
}

QCoro::Task<std::optional<WithdrawAddressLists>> WithdrawRepository::getWithdrawAddressList(
    std::optional<QString> currency, bool isShowLoading, WithdrawType type, int page)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    o.queryParameters.insert(QStringLiteral("withdrawType"), type == WithdrawType::chain ? 0 : 1);
    // Pages count from 1; a page of 0 or -3 asks for page 1.
    o.queryParameters.insert(QStringLiteral("page"), std::max(1, page));
    o.queryParameters.insert(QStringLiteral("size"), 20);
    putIf(o.queryParameters, QStringLiteral("currency"), currency);
    const auto data = co_await ApiClient::instance().get(addressesPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return WithdrawAddressLists::fromJson(*data);
}

QCoro::Task<bool> WithdrawRepository::updateWithdrawAddressName(QString id, QString name)
{
    // Only the id goes into the path and needs this check; the name travels in the JSON body.
    const auto segment = url_path::segment(id);
    if (!segment)
        co_return false;
    ApiClient::PutOptions o;
    o.isShowLoading = true;
    OrderedJson body = OrderedJson::object();
    body["name"] = name.toStdString();
    o.data = jsonBytes(body);
    const auto data = co_await ApiClient::instance().put(addressPath + QLatin1Char('/') + *segment, std::move(o));
    co_return data.has_value();
}

// For example, id "42" with result id "a+b" ends in "/42?faResultId=a%2Bb". Without the encoding,
// a "+" or "&" in the result id could be read as part of the query's syntax.
QString WithdrawRepository::deletePath(const QString& id, const QString& faResultId)
{
    const auto segment = url_path::segment(id);
    if (!segment)
        return {};
    QString path = addressPath + QLatin1Char('/') + *segment;
    if (!faResultId.isEmpty())
        path += QStringLiteral("?faResultId=") + QString::fromUtf8(QUrl::toPercentEncoding(faResultId));
    return path;
}

QCoro::Task<bool> WithdrawRepository::deleteWithdrawAddress(QString id, QString faResultId)
{
    const QString path = deletePath(id, faResultId);
    // An empty path is how deletePath reports an id it rejected.
    if (path.isEmpty())
        co_return false;
    ApiClient::DeleteOptions o;
    o.isShowLoading = true;
    // A body makes the request read-once: the network layer may resend a body-less DELETE by itself
    // when a connection drops after it left.
    o.data = QByteArray("{}");
    const auto data = co_await ApiClient::instance().delete_(path, std::move(o));
    co_return data.has_value();
}

QCoro::Task<bool> WithdrawRepository::addInternalWithdrawAddress(AddInternalWithdrawAddressRequest request)
{
    co_return co_await postShown(innerAddressPath, jsonBytes(request.toJson()));
}

QCoro::Task<bool> WithdrawRepository::addChainWithdrawAddress(AddChainWithdrawAddressRequest request)
{
    co_return co_await postShown(addressPath, jsonBytes(request.toJson()));
}

QCoro::Task<std::optional<QList<CurrencyNetworkFeeRate>>> WithdrawRepository::getCurrencyNetworkFeeRate()
{
    const auto data = co_await ApiClient::instance().get(feeRatePath, ApiClient::GetOptions::withoutLoading());
    // The list sits under "data". A missing or non-array value counts as no answer, while an empty
    // array gives an empty list, so callers can tell the two apart.
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<CurrencyNetworkFeeRate> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        out.append(CurrencyNetworkFeeRate::fromJson(v.toObject()));
    co_return out;
}

// For example, currency 3 and address "a b" give "currencyId=3&address=a%20b". The number needs no
// encoding; an "&" or "=" inside the address would otherwise split the form.
QByteArray WithdrawRepository::matchFormBody(qint64 currencyId, const QString& address)
{
    return "currencyId=" + QByteArray::number(currencyId) + "&address=" + QUrl::toPercentEncoding(address);
}

QCoro::Task<std::optional<QList<WithdrawAddressMatch>>> WithdrawRepository::getMatchWithdrawAddressNetwork(
    qint64 currencyId, QString address, std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
    o.cancelToken = std::move(cancelToken);
    o.errorCallback = hideApiError;
    // The body is a form, not the JSON that the other posts here send, so the content type has to
    // be set to match it.
    o.headers.set("content-type", "application/x-www-form-urlencoded");
    o.data = matchFormBody(currencyId, address);
    const auto data = co_await ApiClient::instance().post(matchPath, std::move(o));
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<WithdrawAddressMatch> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        out.append(WithdrawAddressMatch::fromJson(v.toObject()));
    co_return out;
}

QCoro::Task<std::optional<WithdrawLimit>> WithdrawRepository::getWithdrawLimit(qint64 currencyId)
{
    // The id is a number and cannot alter the path, so it skips the segment check that text ids go
    // through.
    const auto data = co_await ApiClient::instance().get(limitPath + QLatin1Char('/') + QString::number(currencyId),
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return WithdrawLimit::fromJson(*data);
}

QCoro::Task<std::optional<bool>> WithdrawRepository::checkWithdrawAddressInternalType(qint64 networkId, QString address,
                                                                                      std::optional<QString> memo,
                                                                                      std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
    o.cancelToken = std::move(cancelToken);
    OrderedJson body = OrderedJson::object();
    body["id"] = networkId;
    body["address"] = address.toStdString();
    // An empty memo is left out of the body, the same as none.
    if (memo && !memo->isEmpty())
        body["memo"] = memo->toStdString();
    o.data = jsonBytes(body);
    const auto data = co_await ApiClient::instance().post(checkTypePath, std::move(o));
    if (!data)
        co_return std::nullopt;
    const QJsonValue t = data->value(QLatin1String("addrType"));
    // Only a whole JSON number counts as a type: 1 gives true and 0 false, and so do 1.5, the text
    // "1" and a missing field give false. Nothing is returned only when the call itself yields
    // nothing.
    if (!t.isDouble() || t.toDouble() != std::trunc(t.toDouble()))
        co_return false;
    co_return t.toInteger() == 1;
}
