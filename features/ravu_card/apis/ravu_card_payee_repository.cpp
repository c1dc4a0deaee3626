/*
 * Each request goes through the shared client, and its answer is cut down to what the caller
 * needs: payeeList gives typed records, while the edits give just whether an answer came back.
 */
#include "features/ravu_card/apis/ravu_card_payee_repository.h"

#include "common/network/api_client.h"

#include <QJsonArray>
#include <QUrl>

QCoro::Task<std::optional<QList<ravuCardPayee>>> ravuCardPayeeRepository::payeeList()
{
    const auto data = co_await ApiClient::instance().get(listPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->value(QLatin1String("data"));
    // Throwing keeps a malformed answer apart from a failed request; an empty array passes and
    // gives an empty list.
    if (!list.isArray())
        throw std::runtime_error("payee list answer holds no list");
    QList<ravuCardPayee> out;
    for (const QJsonValue& v : list.toArray())
        out.append(ravuCardPayee::fromJson(v.toObject()));
    co_return out;
}

QCoro::Task<bool> ravuCardPayeeRepository::deletePayee(QString id)
{
    // The id is joined to the path by hand, so it is percent-encoded first: "a&b" goes out as
    // "a%26b" and cannot start a second parameter.
    const QString path = deletePath + QStringLiteral("?id=") + QString::fromLatin1(QUrl::toPercentEncoding(id));
    co_return (co_await ApiClient::instance().delete_(path, ApiClient::DeleteOptions::withoutLoading())).has_value();
}

QCoro::Task<bool> ravuCardPayeeRepository::createPayee(QJsonObject fields)
{
    ApiClient::PostOptions o;
    o.data = QJsonValue(fields);
    co_return (co_await ApiClient::instance().post(createPath, std::move(o))).has_value();
}

QCoro::Task<bool> ravuCardPayeeRepository::updatePayee(QJsonObject fields)
{
    ApiClient::PutOptions o;
    o.data = QJsonValue(fields);
    co_return (co_await ApiClient::instance().put(updatePath, std::move(o))).has_value();
}

QCoro::Task<bool> ravuCardPayeeRepository::createPayee(OrderedJson fields)
{
    ApiClient::PostOptions o;
    // Dumped to text here, since a QJsonObject would sort the keys and lose the form's order.
    o.data = dumpCompact(fields);
    co_return (co_await ApiClient::instance().post(createPath, std::move(o))).has_value();
}

QCoro::Task<bool> ravuCardPayeeRepository::updatePayee(OrderedJson fields)
{
    ApiClient::PutOptions o;
    o.data = dumpCompact(fields);
    co_return (co_await ApiClient::instance().put(updatePath, std::move(o))).has_value();
}
