#include "features/otc/models/otc_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QVariantMap>

namespace {
std::optional<QString> text(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
std::optional<qint64> integer(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isDouble() ? std::optional<qint64>(qint64(v.toDouble())) : std::nullopt;
}
QJsonValue outList(const std::optional<QList<OtcSupportCoinCurrency>>& l)
{
    if (!l)
        return QJsonValue();
    QJsonArray a;
    for (const auto& c : *l)
        a.append(c.toJson());
    return a;
}
} // namespace

OtcSupportCoinCurrency OtcSupportCoinCurrency::fromJson(const QJsonObject& j)
{
    return {text(j, "name"), text(j, "description"), text(j, "icon")};
}

QJsonObject OtcSupportCoinCurrency::toJson() const
{
    return {{"name", valueOrNull(name)}, {"description", valueOrNull(description)}, {"icon", valueOrNull(icon)}};
}

OtcSupportCoinData OtcSupportCoinData::fromJson(const QJsonObject& j)
{
    return {json_record::records<OtcSupportCoinCurrency>(j, "cryptoCurrencies"),
            json_record::records<OtcSupportCoinCurrency>(j, "currencies"), integer(j, "kycStatus"), integer(j, "buyStatus")};
}

QJsonObject OtcSupportCoinData::toJson() const
{
    return {{"cryptoCurrencies", outList(cryptoCurrencies)},
            {"currencies", outList(currencies)},
            {"kycStatus", valueOrNull(kycStatus)},
            {"buyStatus", valueOrNull(buyStatus)}};
}

QString OtcSupportCoinCurrencyUI::tagOf(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("#") : QString(name.at(0).toUpper());
}

OtcSupportCoinCurrencyUI OtcSupportCoinCurrencyUI::from(const OtcSupportCoinCurrency& c)
{
    OtcSupportCoinCurrencyUI u;
    u.name = c.name.value_or(QString());
    u.description = c.description.value_or(QString());
    u.icon = c.icon.value_or(QString());
    u.tagIndex = tagOf(u.name);
    return u;
}

QVariantMap OtcSupportCoinCurrencyUI::toVariant() const
{
    return {{"name", name}, {"description", description}, {"icon", icon}, {"tag", tagIndex}, {"header", isShowSuspension}};
}

OtcThirdDepositAddressData OtcThirdDepositAddressData::fromJson(const QJsonObject& j)
{
    return {text(j, "url_app"), text(j, "url")};
}

QJsonObject OtcThirdDepositAddressData::toJson() const
{
    return {{"url_app", valueOrNull(urlApp)}, {"url", valueOrNull(url)}};
}

OtcBuyCoinHistoryItem OtcBuyCoinHistoryItem::fromJson(const QJsonObject& j)
{
    OtcBuyCoinHistoryItem o;
    o.id = text(j, "id");
    o.orderId = text(j, "orderId");
    o.feeAmount = text(j, "feeAmount");
    o.userId = integer(j, "userId");
    o.currency = text(j, "currency");
    o.currencyCoin = text(j, "currencyCoin");
    o.paymentChanel = text(j, "paymentChanel");
    o.paymentAmount = text(j, "paymentAmount");
    o.price = text(j, "price");
    o.chain = text(j, "chain");
    o.transferToAccount = text(j, "transferToAccount");
    o.address = text(j, "address");
    o.blockLink = text(j, "blockLink");
    o.completeBlockLink = text(j, "completeBlockLink");
    o.transactionId = text(j, "transactionId");
    o.tradeLink = text(j, "tradeLink");
    o.completeTradeLink = text(j, "completeTradeLink");
    o.memo = text(j, "memo");
    o.status = integer(j, "status");
    o.detailStatus = text(j, "detailStatus");
    o.amount = text(j, "amount");
    o.confirmations = integer(j, "confirmations");
    o.maxConfirmations = integer(j, "maxConfirmations");
    o.createdTimes = integer(j, "createdTimes");
    o.confirmTimes = integer(j, "confirmTimes");
    o.updatedTimes = integer(j, "updatedTimes");
    return o;
}

QJsonObject OtcBuyCoinHistoryItem::toJson() const
{
    return {{"id", valueOrNull(id)},
            {"orderId", valueOrNull(orderId)},
            {"feeAmount", valueOrNull(feeAmount)},
            {"userId", valueOrNull(userId)},
            {"currency", valueOrNull(currency)},
            {"currencyCoin", valueOrNull(currencyCoin)},
            {"paymentChanel", valueOrNull(paymentChanel)},
            {"paymentAmount", valueOrNull(paymentAmount)},
            {"price", valueOrNull(price)},
            {"chain", valueOrNull(chain)},
            {"transferToAccount", valueOrNull(transferToAccount)},
            {"address", valueOrNull(address)},
            {"blockLink", valueOrNull(blockLink)},
            {"completeBlockLink", valueOrNull(completeBlockLink)},
            {"transactionId", valueOrNull(transactionId)},
            {"tradeLink", valueOrNull(tradeLink)},
            {"completeTradeLink", valueOrNull(completeTradeLink)},
            {"memo", valueOrNull(memo)},
            {"status", valueOrNull(status)},
            {"detailStatus", valueOrNull(detailStatus)},
            {"amount", valueOrNull(amount)},
            {"confirmations", valueOrNull(confirmations)},
            {"maxConfirmations", valueOrNull(maxConfirmations)},
            {"createdTimes", valueOrNull(createdTimes)},
            {"confirmTimes", valueOrNull(confirmTimes)},
            {"updatedTimes", valueOrNull(updatedTimes)}};
}

OtcOrderClass OtcBuyCoinHistoryItem::orderClass() const
{
    return otc_order::classOf(detailStatus);
}

namespace otc_order {

OtcOrderClass classOf(const std::optional<QString>& detailStatus)
{
    const QString s = detailStatus.value_or(QString());
    if (s == "pending" || s == "pending_payment" || s == "payment_pending_transfer" || s == "pending_deposit")
        return OtcOrderClass::processing;
    if (s == "crypto_transferred")
        return OtcOrderClass::onChain;
    if (s == "completed")
        return OtcOrderClass::completed;
    if (s == "cancelled" || s == "declined" || s == "expired")
        return OtcOrderClass::failed;
    if (s == "refunded")
        return OtcOrderClass::refunded;
    return OtcOrderClass::unrecognised;
}

QString imageOf(OtcOrderClass c)
{
    switch (c) {
    case OtcOrderClass::processing:
    case OtcOrderClass::onChain: return QStringLiteral("icon_otc_wait");
    case OtcOrderClass::completed: return QStringLiteral("icon_otc_success");
    case OtcOrderClass::failed:
    case OtcOrderClass::refunded: return QStringLiteral("icon_otc_failed");
    case OtcOrderClass::unrecognised: return {};
    }
    return {};
}

QString textOf(OtcOrderClass c)
{
    switch (c) {
    case OtcOrderClass::processing: return lt("visa_processing");
    case OtcOrderClass::onChain: return lt("up_chain_ing");
    case OtcOrderClass::completed: return lt("wallet_deposit_succeed");
    case OtcOrderClass::failed: return lt("status_failure");
    case OtcOrderClass::refunded: return lt("ravu_card_refund");
    case OtcOrderClass::unrecognised: return QStringLiteral("-");
    }
    return QStringLiteral("-");
}

QString formatTime(const std::optional<qint64>& ms)
{
    if (!ms || *ms == 0)
        return {};
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    return QString::number(t.date().year()) + t.toString(QStringLiteral("-MM-dd HH:mm:ss"));
}

} // namespace otc_order
