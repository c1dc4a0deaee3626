/*
 * Turns one JSON record from the route's arguments into display texts for a detail page. Both
 * controllers keep the arguments, read the record once in onInit through itemOf, and work out
 * their texts from _item on each call, with a fallback when there is none. The properties are
 * declared CONSTANT, so bindings are not told of later changes and onInit has to run before the
 * page reads them.
 */
#include "features/visa/controller/visa_flow_details_controller.h"

#include "common/extensions/string_ext.h"
#include "l10n/lt_text.h"

#include <QJSValue>

namespace {

QVariant plain(const QVariant& v)
{
    // Arguments that went through QML arrive as script values.
    return v.metaType() == QMetaType::fromType<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}

QJsonObject itemOf(const QVariant& arguments)
{
    // Unwrapped twice, because the outer map and the item inside it can each be a script value.
    const QVariant item = plain(plain(arguments).toMap().value(QStringLiteral("item")));
    // Only a variant that holds exactly a QJsonObject is taken as it is; other values go through a
    // map. Something that is no map ends as an empty object, which onInit takes as no record.
    if (item.canConvert<QJsonObject>() && item.metaType() == QMetaType::fromType<QJsonObject>())
        return item.value<QJsonObject>();
    return QJsonObject::fromVariantMap(item.toMap());
}

QString anyText(const AiAny& v)
{
    return v.has_value() ? v.text() : QString();
}

} // namespace

VisaFlowDetailsController::VisaFlowDetailsController(const QVariant& arguments, QObject* parent)
    : BaseController(parent), _arguments(arguments)
{
}

void VisaFlowDetailsController::onInit()
{
    BaseController::onInit();
    // The bill comes from the route's "item", read once when the controller starts.
    const QJsonObject o = itemOf(_arguments);
    if (o.isEmpty())
        return;
    // A record the default mode refuses is read again leniently, so that one bad field does not
    // leave the page without a bill.
    try {
        _item = VisaAccountCardBillData::fromJson(o);
    } catch (const RecordParseError&) {
        _item = VisaAccountCardBillData::fromJson(o, AiReadMode::lenient);
    }
}

QString VisaFlowDetailsController::getAccountName(const QString& word)
{
    return word == QLatin1String("VISA") ? QStringLiteral("CARD") : word;
}

QString VisaFlowDetailsController::getFromAccount() const
{
    if (!_item || _item->remark.value_or(QString()).isEmpty())
        return QStringLiteral("--");
    // The remark names both accounts, parted by a dash: "VISA-SPOT" gives "CARD" here and "SPOT"
    // in getToAccount.
    return getAccountName(_item->remark->split(QLatin1Char('-')).first());
}

QString VisaFlowDetailsController::getToAccount() const
{
    if (!_item || _item->remark.value_or(QString()).isEmpty())
        return QStringLiteral("--");
    const QStringList parts = _item->remark->split(QLatin1Char('-'));
    // A remark without a dash has a single part and so no target account. Parts after the second
    // are ignored.
    return parts.size() < 2 ? QStringLiteral("--") : getAccountName(parts.at(1));
}

QString VisaFlowDetailsController::amountText() const
{
    return _item ? _item->getAmountStr() : QStringLiteral("--");
}

QString VisaFlowDetailsController::amountTone() const
{
    // The placeholder "--" also contains a minus sign and has to be excluded: "-12.50" is
    // negative, "--" positive.
    return amountText().contains(QLatin1Char('-')) && amountText() != QLatin1String("--") ? QStringLiteral("negative")
                                                                                           : QStringLiteral("positive");
}

QString VisaFlowDetailsController::statusText() const
{
    // A bill has no status of its own; its type is the only word there is to read.
    return _item ? VisaAccountCardBillData::getStatusStr(_item->type.value_or(QString())) : QString();
}

QString VisaFlowDetailsController::currency() const
{
    return _item ? _item->currency.value_or(QString()).toUpper() : QString();
}

QVariantList VisaFlowDetailsController::rows() const
{
    const auto row = [](const char* key, const QString& label, const QString& value) {
        return QVariantMap{{"key", key}, {"label", label}, {"value", StringNullExtension::ifNullOrEmpty(value)}};
    };
    QVariantList out;
    if (!_item)
        return out;
    const QString type = _item->type.value_or(QString());
    out << row("type", lt("finance_bill_type"), _item->getBizTypeStr());
    // Only transfers take their accounts from the remark; other types show a fixed account label.
    if (type == QLatin1String("TRANSFER_IN") || type == QLatin1String("TRANSFER_OUT"))
        out << row("from", lt("from_account"), getFromAccount()) << row("to", lt("to_account"), getToAccount());
    else
        out << row("account", lt("account"), lt("visa_issue_card_logo") + lt("account"));
    out << row("time", lt("time"), _item->createTime ? visa_bill::formatDateTime(*_item->createTime) : QString());
    // Only these four types add the payment row, with the amount in the transaction's own
    // currency.
    if (type == QLatin1String("TRADE_AMOUNT") || type == QLatin1String("TRADE_FROZEN_AMOUNT")
        || type == QLatin1String("TRADE_UNFROZE_AMOUNT") || type == QLatin1String("TRADE_REFUND_AMOUNT")) {
        const QString currency = anyText(_item->transactionCurrency);
        out << row("payment", lt("asset_buy_coin_payment_amount"),
                   anyText(_item->transactionAmount) + StringNullExtension::ifNullOrEmpty(currency));
    }
    return out;
}

VisaFundDetailsController::VisaFundDetailsController(const QVariant& arguments, QObject* parent)
    : BaseController(parent), _arguments(arguments)
{
}

void VisaFundDetailsController::onInit()
{
    BaseController::onInit();
    const QJsonObject o = itemOf(_arguments);
    // Read leniently from the start, without a first try in the default mode.
    if (!o.isEmpty())
        _item = VisaAccountCardTransactionData::fromJson(o, AiReadMode::lenient);
}

QString VisaFundDetailsController::orderId() const
{
    return StringNullExtension::ifNullOrEmpty(_item ? _item->orderId.value_or(QString()) : QString());
}
