/*
 * Turns loosely typed server JSON into remittance records, and the typed payer form into a request
 * body. Fields are read mainly through text and number, so a missing or null one becomes an absent
 * optional and parsing goes on. The response helpers take the outer map, look for the payload
 * under "data" and build records from it. Payment methods, certificate types and order statuses
 * are reduced to small fixed sets. No mutable state is kept, so calls may come in any order.
 */
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QRegularExpression>

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace VisaRemittanceJson {

// Gives scalars as text and objects or arrays as compact JSON; null and undefined are absent. An
// empty string stays present, which matters to firstText.
OptText text(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Infinity and NaN have no digits to write, so they count as absent.
        if (!std::isfinite(d))
            return std::nullopt;
        // QString::number would by default write 1234567 as 1.23457e+06, which would spoil a
        // numeric id; going through Decimal avoids that.
        return Decimal::fromDouble(d, 18).toPlainString(true);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    default:
        return std::nullopt;
    }
}

// Accepts an amount sent as a JSON number or as a string, so 1.5 and "1.5" both work. Other kinds
// are turned into text first, and Decimal::parse decides about them.
std::optional<Decimal> number(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return Decimal::fromDouble(d, 18);
    }
    const OptText t = text(v);
    if (!t)
        return std::nullopt;
    return Decimal::parse(*t);
}

} // namespace VisaRemittanceJson

using VisaRemittanceJson::text;

namespace {

/// The first source that is present and not null.
OptText firstText(std::initializer_list<QJsonValue> values)
{
    // An empty string counts as present and ends the search. Null, missing and non-finite sources
    // are passed over.
    for (const QJsonValue& v : values)
        if (OptText t = text(v))
            return t;
    return std::nullopt;
}

// Anything other than an object becomes an empty one, whose lookups then read as absent, so
// callers need no separate test.
QJsonObject objectOf(const QJsonValue& v)
{
    return v.isObject() ? v.toObject() : QJsonObject();
}

// A missing map and a map without usable records both give an empty list, so callers cannot tell
// the two apart.
template<class T>
QList<T> listFromResponse(const std::optional<QJsonObject>& map)
{
    if (!map)
        return {};
    return json_record::records<T>(*map, "data").value_or(QList<T>());
}

} // namespace

VisaGsAmount VisaGsAmount::fromJson(const QJsonObject& json)
{
    // The two halves are read independently, so a currency can be present without an amount and
    // the other way round.
    return {text(json.value(QLatin1String("currency"))), VisaRemittanceJson::number(json.value(QLatin1String("amount")))};
}

// A value that is not an object gives no amount at all, while an empty object gives one with both
// halves absent.
std::optional<VisaGsAmount> VisaGsAmount::fromValue(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    return fromJson(v.toObject());
}

OptText VisaGsAmount::amountText() const
{
    if (!amount)
        return std::nullopt;
    return amount->toPlainString(true);
}

// No field is required here. A quote without a quoteId is still returned, so users of the record
// must test the optionals they need.
VisaRemittanceQuote VisaRemittanceQuote::fromJson(const QJsonObject& json)
{
    VisaRemittanceQuote q;
    q.quoteId = text(json.value(QLatin1String("quoteId")));
    q.paymentMethod = text(json.value(QLatin1String("paymentMethod")));
    q.payAmount = VisaGsAmount::fromValue(json.value(QLatin1String("payAmount")));
    q.receiveAmount = VisaGsAmount::fromValue(json.value(QLatin1String("receiveAmount")));
    q.surcharge = VisaGsAmount::fromValue(json.value(QLatin1String("surcharge")));
    q.exchangeRate = VisaRemittanceJson::number(json.value(QLatin1String("exchangeRate")));
    q.expireAt = text(json.value(QLatin1String("expireAt")));
    return q;
}

VisaRemittanceParams VisaRemittanceParams::fromJson(const QJsonObject& json)
{
    VisaRemittanceParams p;
    const QJsonValue methods = json.value(QLatin1String("paymentMethods"));
    // Anything but an array leaves paymentMethods as it was initialised, which is different from
    // storing an empty list.
    if (methods.isArray()) {
        QStringList list;
        // An entry that cannot be read becomes an empty string instead of being skipped, so
        // positions still agree with the server's array.
        for (const QJsonValue& m : methods.toArray())
            list << text(m).value_or(QString());
        p.paymentMethods = list;
    }
    p.gsTransferMinFee = text(json.value(QLatin1String("gsTransferMinFee")));
    p.gsTransferFeeRate = text(json.value(QLatin1String("gsTransferFeeRate")));
    p.gsTransferMinAmount = text(json.value(QLatin1String("gsTransferMinAmount")));
    p.gsTransferFee = text(json.value(QLatin1String("gsTransferFee")));
    return p;
}

// Absent, empty and all-space text mean the same here: no value, and nothing is parsed.
std::optional<Decimal> VisaRemittanceParams::_parseDecimal(const OptText& t)
{
    if (!t)
        return std::nullopt;
    const QString s = t->trimmed();
    if (s.isEmpty())
        return std::nullopt;
    return Decimal::parse(s);
}

// Adds the minimum fee to the proportional part; it is not used as a floor. With a minimum fee of
// 2, a rate of 0.01 and an amount of 100, the result is 2 + 100 * 0.01 = 3. If one of the three is
// missing there is no result, so a partial fee is not shown as a full one.
std::optional<Decimal> VisaRemittanceParams::platformTransferFeeUsdForAmount(const QString& amount) const
{
    const auto minFee = _parseDecimal(gsTransferMinFee);
    const auto rate = _parseDecimal(gsTransferFeeRate);
    const auto value = _parseDecimal(amount);
    if (!minFee || !rate || !value)
        return std::nullopt;
    return *minFee + *value * *rate;
}

// A mobile object without its fields still gives a value, with both parts absent.
std::optional<VisaRemittanceMobile> VisaRemittanceMobile::fromValue(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    return VisaRemittanceMobile{text(o.value(QLatin1String("nationCode"))), text(o.value(QLatin1String("mobile")))};
}

VisaRemittancePayer VisaRemittancePayer::fromJson(const QJsonObject& json)
{
    VisaRemittancePayer p;
    p.payerId = text(json.value(QLatin1String("payerId")));
    p.firstName = text(json.value(QLatin1String("firstName")));
    p.lastName = text(json.value(QLatin1String("lastName")));
    p.certType = text(json.value(QLatin1String("certType")));
    p.certNumber = text(json.value(QLatin1String("certNumber")));
    p.mobile = VisaRemittanceMobile::fromValue(json.value(QLatin1String("mobile")));
    return p;
}

VisaRemittancePayee VisaRemittancePayee::fromJson(const QJsonObject& json)
{
    auto t = [&](const char* key) { return text(json.value(QLatin1String(key))); };
    VisaRemittancePayee p;
    p.id = json_record::integerOrTextValue(json.value(QLatin1String("id")));
    p.userId = json_record::integerOrTextValue(json.value(QLatin1String("userId")));
    p.payeeId = t("payeeId");
    p.accountId = t("accountId");
    p.subjectType = t("subjectType");
    p.accountType = t("accountType");
    p.firstName = t("firstName");
    p.lastName = t("lastName");
    p.country = t("country");
    // The accountHolder field is read only when accountNo is missing or null; an empty accountNo
    // still wins.
    p.accountNo = firstText({json.value(QLatin1String("accountNo")), json.value(QLatin1String("accountHolder"))});
    p.paymentMethod = t("paymentMethod");
    p.currency = t("currency");
    p.address = t("address");
    p.createTime = t("createTime");
    p.updateTime = t("updateTime");
    p.mobile = VisaRemittanceMobile::fromValue(json.value(QLatin1String("mobile")));
    return p;
}

// Ignores outer spaces but not case, which makes it stricter than _payeeListDedupeKey. Blank
// equals blank here, so isPayeeInRemittanceList and syncRemittancePayeeAccountIdFromList reject
// blank input before they call it.
bool VisaRemittancePayee::matchesPayee(const QString& accountNo_, const QString& firstName_,
                                       const QString& lastName_) const
{
    using VisaRemittanceJson::trimmed;
    return trimmed(firstName) == firstName_.trimmed() && trimmed(lastName) == lastName_.trimmed()
           && trimmed(accountNo) == accountNo_.trimmed();
}

VisaOutboundOrderDetail VisaOutboundOrderDetail::fromJson(const QJsonObject& json)
{
    auto v = [&](const char* key) { return json.value(QLatin1String(key)); };
    VisaOutboundOrderDetail d;
    d.orderId = text(v("orderId"));
    d.status = text(v("status"));
    // A recognised payment method wins. Otherwise the walletType text is taken as sent, so it may
    // be something other than PAYPAL or ALIPAY.
    d.walletType = visaRemittanceWalletTypeFromPaymentMethod(text(v("paymentMethod")));
    if (!d.walletType)
        d.walletType = text(v("walletType"));
    const auto pay = VisaGsAmount::fromValue(v("payAmount"));
    const auto receive = VisaGsAmount::fromValue(v("receiveAmount"));
    // The flat fields come first. The nested payAmount and receiveAmount objects only fill what
    // the flat ones leave absent.
    d.amountUsdt = text(v("amountUsdt"));
    if (!d.amountUsdt && pay)
        d.amountUsdt = pay->amountText();
    d.fiatAmount = text(v("fiatAmount"));
    if (!d.fiatAmount && receive)
        d.fiatAmount = receive->amountText();
    d.fiatCurrency = text(v("fiatCurrency"));
    if (!d.fiatCurrency && receive)
        d.fiatCurrency = receive->currency;
    d.failReason = firstText({v("errorMessage"), v("failReason")});
    return d;
}

QString VisaOutboundOrderDetail::toString() const
{
    // QJsonObject sorts its keys; the log line keeps the record's order.
    const QList<std::pair<const char*, OptText>> fields = {
        {"orderId", orderId},       {"status", status},         {"walletType", walletType},
        {"amountUsdt", amountUsdt}, {"fiatAmount", fiatAmount}, {"fiatCurrency", fiatCurrency},
        {"failReason", failReason}};
    QStringList parts;
    for (const auto& [key, value] : fields) {
        // QJsonDocument takes an array or object at the top, so the single value is wrapped in an
        // array. The text ["PAID"] then loses its first and last character, which leaves "PAID"
        // with its quotes and escapes.
        QJsonArray one{valueOrNull(value)};
        QString encoded = QString::fromUtf8(QJsonDocument(one).toJson(QJsonDocument::Compact));
        // Both replacements go into one arg call, so a %1 or %2 inside a value is not replaced in
        // turn.
        parts << QStringLiteral("\"%1\":%2").arg(QLatin1String(key), encoded.mid(1, encoded.size() - 2));
    }
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

VisaOutboundRecentRecipient VisaOutboundRecentRecipient::fromJson(const QJsonObject& json)
{
    auto v = [&](const char* key) { return json.value(QLatin1String(key)); };
    const QJsonObject account = objectOf(v("payeeAccount"));
    auto a = [&](const char* key) { return account.value(QLatin1String(key)); };
    VisaOutboundRecentRecipient r;
    r.id = text(v("id"));
    r.orderId = text(v("orderId"));
    // The flat field comes first for the account id and the payment method, while the nested
    // account comes first for the names and the account number.
    r.payeeAccountId = firstText({v("payeeAccountId"), a("accountId")});
    r.payeeFirstName = firstText({a("firstName"), v("payeeFirstName")});
    r.payeeLastName = firstText({a("lastName"), v("payeeLastName")});
    r.account = firstText({a("accountNo"), v("account")});
    r.paymentMethod = firstText({v("paymentMethod"), a("paymentMethod")});
    r.walletType = visaRemittanceWalletTypeFromPaymentMethod(r.paymentMethod);
    if (!r.walletType)
        r.walletType = text(v("walletType"));
    r.status = text(v("status"));
    r.createTime = firstText({v("createTime"), v("gsCreateTime"), v("createdTime")});
    r.errorMessage = text(v("errorMessage"));
    if (const auto receive = VisaGsAmount::fromValue(v("receiveAmount"))) {
        r.receiveAmount = receive->amountText();
        r.receiveCurrency = receive->currency;
    }
    return r;
}

// Lets a row of the recent list serve as an order detail without another request. The amountUsdt
// field stays unset, because fromJson reads no pay amount for these rows.
VisaOutboundOrderDetail VisaOutboundRecentRecipient::toOrderDetail() const
{
    VisaOutboundOrderDetail d;
    d.orderId = orderId;
    d.status = status;
    d.walletType = walletType;
    d.fiatAmount = receiveAmount;
    d.fiatCurrency = receiveCurrency;
    d.failReason = errorMessage;
    return d;
}

namespace VisaRemittanceCertTypes {

const QList<VisaRemittanceCertType>& all()
{
    // Built on the first call and then shared, so the returned reference stays valid. A type left
    // out of this list would no longer be recognised by its exact key in resolve.
    static const QList<VisaRemittanceCertType> list = {VisaRemittanceCertType::passport,
                                                       VisaRemittanceCertType::drivingLicense,
                                                       VisaRemittanceCertType::idCard,
                                                       VisaRemittanceCertType::businessLicense};
    return list;
}

QString key(VisaRemittanceCertType t)
{
    switch (t) {
    case VisaRemittanceCertType::passport:
        return QStringLiteral("PASSPORT");
    case VisaRemittanceCertType::drivingLicense:
        return QStringLiteral("DRIVING_LICENSE");
    case VisaRemittanceCertType::idCard:
        return QStringLiteral("ID_CARD");
    case VisaRemittanceCertType::businessLicense:
        return QStringLiteral("BUSINESS_LICENSE");
    }
    // Reached only by a value outside the four cases above; it gives the same default as resolve.
    return QStringLiteral("ID_CARD");
}

// Reduces free text to one of the four keys: exact key first, then the codes 0 and 1, then a
// contained word, and ID_CARD when nothing fits. For example " passport " matches the key
// PASSPORT, "Driving licence" gives DRIVING_LICENSE through its first word, and "other" gives
// ID_CARD.
QString resolve(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return key(VisaRemittanceCertType::idCard);
    const QString upper = t.toUpper();
    for (VisaRemittanceCertType m : all())
        if (key(m) == upper)
            return key(m);
    if (t == QLatin1String("0"))
        return key(VisaRemittanceCertType::idCard);
    if (t == QLatin1String("1"))
        return key(VisaRemittanceCertType::passport);
    const QString lower = t.toLower();
    // The order decides when several words occur: text with both passport and driving gives
    // PASSPORT.
    if (lower.contains(QLatin1String("passport")))
        return key(VisaRemittanceCertType::passport);
    if (lower.contains(QLatin1String("driving")))
        return key(VisaRemittanceCertType::drivingLicense);
    if (lower.contains(QLatin1String("business")))
        return key(VisaRemittanceCertType::businessLicense);
    return key(VisaRemittanceCertType::idCard);
}

} // namespace VisaRemittanceCertTypes

// Looks for the name anywhere in the text and ignores case, so "paypal_wallet" gives PAYPAL.
// Anything unrecognised is absent, not a default, which lets callers fall back to another field.
OptText visaRemittanceWalletTypeFromPaymentMethod(const OptText& paymentMethod)
{
    const QString t = VisaRemittanceJson::trimmed(paymentMethod).toUpper();
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(QLatin1String("PAYPAL")))
        return QStringLiteral("PAYPAL");
    if (t.contains(QLatin1String("ALIPAY")))
        return QStringLiteral("ALIPAY");
    return std::nullopt;
}

// A blank or unknown status counts as processing, so a status not listed here is not shown as
// finished or failed.
VisaRemittanceOrderUiStatus visaRemittanceOrderListUiStatus(const OptText& status)
{
    const QString s = VisaRemittanceJson::trimmed(status).toUpper();
    static const QStringList success = {QStringLiteral("COMPLETED"), QStringLiteral("SUCCESS"),
                                        QStringLiteral("SUCCEEDED")};
    static const QStringList failed = {QStringLiteral("FAILED"),   QStringLiteral("FAIL"),
                                       QStringLiteral("PROCESS_FAILED"), QStringLiteral("REJECTED"),
                                       QStringLiteral("CANCELED"), QStringLiteral("CANCELLED")};
    if (success.contains(s))
        return VisaRemittanceOrderUiStatus::success;
    if (failed.contains(s))
        return VisaRemittanceOrderUiStatus::failed;
    return VisaRemittanceOrderUiStatus::processing;
}

// Returns the inner object when "data" holds one, and otherwise the map itself, so fields sent at
// the top level can be read too. An array under "data" therefore gives back the outer map.
std::optional<QJsonObject> visaOutboundUnwrapData(const std::optional<QJsonObject>& map)
{
    if (!map)
        return std::nullopt;
    const QJsonValue data = map->value(QLatin1String("data"));
    if (data.isObject())
        return data.toObject();
    return map;
}

QList<VisaRemittancePayer> visaRemittancePayersFromResponse(const std::optional<QJsonObject>& map)
{
    return listFromResponse<VisaRemittancePayer>(map);
}

QList<VisaRemittancePayee> visaRemittancePayeesFromResponse(const std::optional<QJsonObject>& map)
{
    return listFromResponse<VisaRemittancePayee>(map);
}

QList<VisaOutboundRecentRecipient> visaRemittanceOrdersFromResponse(const std::optional<QJsonObject>& map)
{
    return listFromResponse<VisaOutboundRecentRecipient>(map);
}

// A blank id is reported as absent. With the key "payerId", a reply of {"data":{"payerId":" 7 "}}
// gives "7", and a numeric 7 is first turned into text.
OptText visaRemittanceIdFromResponse(const std::optional<QJsonObject>& map, const QString& key)
{
    const auto unwrapped = visaOutboundUnwrapData(map);
    if (!unwrapped)
        return std::nullopt;
    const QString id = VisaRemittanceJson::trimmed(text(unwrapped->value(key)));
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

// Returns a cleaned copy and leaves the typed input unchanged.
VisaRemittancePayerInput VisaRemittancePayerInput::normalised() const
{
    VisaRemittancePayerInput n;
    n.firstName = firstName.trimmed();
    n.lastName = lastName.trimmed();
    n.certType = certType.trimmed();
    n.certNumber = certNumber.trimmed();
    n.region = region.trimmed();
    n.birthday = birthday.trimmed();
    // The plus sign goes before the trim, so "+ 44" ends as "44" without a leading space. The copy
    // is needed because remove edits the string in place.
    n.nationCode = QString(nationCode).remove(QLatin1Char('+')).trimmed();
    n.mobile = mobile.trimmed();
    return n;
}

// Accepts unaccented letters and spaces only, so "Ann Lee" passes and "Ann-Lee" does not. Empty
// text passes too, so emptiness needs its own test, as in isComplete.
bool VisaRemittanceNames::isLetters(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z ]*$"));
    return letters.match(text).hasMatch();
}

// Emptiness is tested on the trimmed copy, so a name made of spaces is incomplete. The letters are
// tested on the raw names, where outer spaces are allowed.
bool VisaRemittancePayerInput::isComplete() const
{
    const VisaRemittancePayerInput n = normalised();
    return !n.firstName.isEmpty() && !n.lastName.isEmpty() && !n.certType.isEmpty() && !n.certNumber.isEmpty()
           && VisaRemittanceNames::isLetters(firstName) && VisaRemittanceNames::isLetters(lastName);
}

// Normalises again by itself, so it accepts raw input as well; a second pass over clean fields
// changes nothing.
QJsonObject VisaRemittancePayerInput::toAddPayerBody() const
{
    const VisaRemittancePayerInput n = normalised();
    QJsonObject body{{QStringLiteral("subjectType"), QStringLiteral("INDIVIDUAL")},
                     {QStringLiteral("firstName"), n.firstName},
                     {QStringLiteral("lastName"), n.lastName},
                     {QStringLiteral("certType"), VisaRemittanceCertTypes::resolve(n.certType)},
                     {QStringLiteral("certNumber"), n.certNumber}};
    // Optional fields are left out when blank, not sent as empty strings.
    if (!n.region.isEmpty())
        body.insert(QStringLiteral("region"), n.region);
    if (!n.birthday.isEmpty())
        body.insert(QStringLiteral("birthday"), n.birthday);
    // The number decides: a nation code alone is not sent, while a number goes out with its nation
    // code even if that is empty.
    if (!n.mobile.isEmpty())
        body.insert(QStringLiteral("mobile"),
                    QJsonObject{{QStringLiteral("nationCode"), n.nationCode}, {QStringLiteral("mobile"), n.mobile}});
    return body;
}
