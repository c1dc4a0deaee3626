/*
 * Turns alert calls into API requests and their replies into models or a plain success flag.
 * Listing builds a query, reads the array under "data" and drops entries that fail the integer
 * check. Adding sends a JSON body, and deleting puts the ids in the query string. Nothing is kept
 * between calls. A failed request comes back as an empty optional or false, while unusable input
 * or an unexpected reply shape is thrown.
 */
#include "features/trade/pricewarning/apis/price_warning_repository.h"

#include "common/network/api_client.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"

#include <QJsonArray>
#include <QUrl>
#include <QLoggingCategory>
#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcPriceWarning, "ravu.trade.pricewarning")

namespace {
// The whole text must parse as a base-10 number that fits 64 bits, so "42" passes while "", "1.5"
// and "btc" do not.
bool isInteger(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}
} // namespace

bool PriceWarningRepository::isWellFormed(const PriceWarningModel& alert)
{
    return isInteger(alert.symbolId) && isInteger(alert.createdTime);
}

QCoro::Task<std::optional<QList<PriceWarningModel>>> PriceWarningRepository::list(std::optional<QString> symbolId,
                                                                                 std::optional<PriceWarningBizType> bizType,
                                                                                 bool isShowLoading)
{
    ApiClient::GetOptions options;
    options.isShowLoading = isShowLoading;
    const auto data = co_await ApiClient::instance().get(listQuery(symbolId, bizType), options);
    // A failed request gives no list at all, which callers can tell apart from an empty list,
    // meaning that no alerts matched.
    if (!data)
        co_return std::nullopt;
    const QJsonValue items = data->value(QStringLiteral("data"));
    if (!items.isArray())
        throw std::runtime_error("price alert list: data is not a list");
    QList<PriceWarningModel> out;
    for (const QJsonValue& v : items.toArray()) {
        if (!v.isObject()) {
            qCWarning(lcPriceWarning) << "skipped an alert that is not an object";
            continue;
        }
        PriceWarningModel alert = PriceWarningModel::fromJson(v.toObject());
        if (!isWellFormed(alert)) {
            qCWarning(lcPriceWarning) << "skipped alert" << alert.id << "with symbol id" << alert.symbolId
                                      << "and creation time" << alert.createdTime;
            continue;
        }
        out.append(alert);
    }
    co_return out;
}

QCoro::Task<bool> PriceWarningRepository::add(PriceWarningBizType bizType, bool isRepeat, QString price, qint64 symbolId,
                                              PriceWarningType type)
{
    bool ok = false;
    const double value = price.trimmed().toDouble(&ok);
    // The parse comes before the body is built, so a bad price costs no request. The task holds
    // the exception and rethrows it to whoever awaits it.
    if (!ok)
        throw std::invalid_argument("price alert: the price is not a number");
    using json = nlohmann::ordered_json;
    // The ordered variant writes keys in the order they are inserted below; the plain nlohmann
    // object would sort them by name.
    json body = json::object();
    body["symbolId"] = symbolId;
    body["bizType"] = priceWarningBizTypeKey(bizType).toStdString();
    body["type"] = priceWarningTypeCode(type);
    body["isRepeat"] = isRepeat ? 1 : 0;
    body["price"] = value;
    ApiClient::PostOptions options;
    options.isShowLoading = true;
    options.data = QByteArray::fromStdString(body.dump());
    const auto data = co_await ApiClient::instance().post(addPath, std::move(options));
    co_return data.has_value();
}

// Values are percent-encoded. Symbol id "1" with no market kind gives "?symbolId=1&bizType", with
// no "=" after the second key.
QString PriceWarningRepository::listQuery(const std::optional<QString>& symbolId,
                                          const std::optional<PriceWarningBizType>& bizType)
{
    // Both keys always go out, an absent one as a bare key.
    auto item = [](const char* key, const std::optional<QString>& value) {
        QString s = QLatin1String(key);
        if (value)
            s += QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value));
        return s;
    };
    return listPath + QLatin1Char('?') + item("symbolId", symbolId) + QLatin1Char('&')
           + item("bizType", bizType ? std::optional<QString>(priceWarningBizTypeKey(*bizType)) : std::nullopt);
}

// Ids keep the order given and repeats stay in, so 12 and 15 give "?ids=12,15".
QString PriceWarningRepository::deleteQuery(const QList<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return deletePath + QStringLiteral("?ids=") + parts.join(QLatin1Char(','));
}

QCoro::Task<bool> PriceWarningRepository::delete_(QList<qint64> ids)
{
    ApiClient::DeleteOptions options;
    options.isShowLoading = true;
    const auto data = co_await ApiClient::instance().delete_(deleteQuery(ids), std::move(options));
    co_return data.has_value();
}
