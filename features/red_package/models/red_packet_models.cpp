/*
 * Turns red packet JSON into records, records into list rows, and typed text into checked amounts
 * and counts. Each response type has a field table that pairs JSON keys with members and a reading
 * rule, and its fromJson runs through that table; a page reads its rows by the row type's own
 * fromJson. History records then pass through the row converters, which settle the localized
 * texts, and toVariant hands the result to QML. The validation functions return a translation key
 * for the first rule broken, or nothing when the input passes. The free functions keep no changing
 * state, so they can be called in any order.
 */
#include "features/red_package/models/red_packet_models.h"

#include "common/extensions/number_format_extension.h"
#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_text.h"
#include "platform/core/ordered_json.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QVariantMap>

namespace {

// Absent text counts as zero, which lets the sums in claimedAmount go on without checks of their
// own.
Decimal decimalOrZero(const std::optional<QString>& text)
{
    return text ? Decimal::fromString(text->trimmed()) : Decimal();
}
} // namespace

// ---- reading rules ---------------------------------------------------------------------------

QJsonObject red_packet_json::object(const QJsonValue& value, const char* what)
{
    // The exception carries the caller's wording, so a bad page entry is reported as "a record is
    // not an object".
    if (!value.isObject())
        throw JsonTypeError(QStringLiteral("%1 is not an object").arg(QLatin1String(what)));
    return value.toObject();
}

using namespace red_packet_json;

namespace {

using json_record::custom;
// Integers are numbers cut toward zero, texts any scalar's text; the coin's counts are refused
// when they are not whole numbers.
constexpr auto integer = &json_record::truncatedIntegerValue;
constexpr auto text = &json_record::scalarTextValue;
constexpr auto strictInteger = &record::strictAs<JsonTypeError, &record::integer>;

using Coin = RedPacketCurrencyItem;
// Reading and writing share this table, so a key and its member are paired in one place. A new
// field added here takes part in both directions.
const json_record::Fields<Coin> coinFields{
    custom("currency", &Coin::currency, text), custom("maxAmount", &Coin::maxAmount, text),
    custom("maxRepacketCount", &Coin::maxRepacketCount, strictInteger), custom("minAmount", &Coin::minAmount, text),
    custom("precision", &Coin::precision, strictInteger)};

using Created = CreateRedPacketResponse;
const json_record::Fields<Created> createdFields{
    custom("id", &Created::id, integer), custom("code", &Created::code, text),
    custom("packetType", &Created::packetType, text), custom("receiveUrl", &Created::receiveUrl, text)};

using Sent = SendHistoryResponse;
const json_record::Fields<Sent> sentFields{
    custom("id", &Sent::id, integer), custom("redpacketid", &Sent::redpacketid, integer),
    custom("currency", &Sent::currency, text), custom("blessing", &Sent::blessing, text),
    custom("status", &Sent::status, text), custom("receivedStatus", &Sent::receivedStatus, integer),
    custom("receivedAmount", &Sent::receivedAmount, text), custom("totalAmount", &Sent::totalAmount, text),
    custom("createTime", &Sent::createTime, integer), custom("code", &Sent::code, text)};

using Got = ReceiveHistoryResponse;
const json_record::Fields<Got> gotFields{
    custom("id", &Got::id, integer), custom("redpacketid", &Got::redpacketid, integer),
    custom("blessing", &Got::blessing, text), custom("senderId", &Got::senderId, integer),
    custom("senderName", &Got::senderName, text), custom("receivedStatus", &Got::receivedStatus, integer),
    custom("currency", &Got::currency, text), custom("receivedAmount", &Got::receivedAmount, text),
    custom("receiveTime", &Got::receiveTime, integer), custom("code", &Got::code, text)};

using Detail = RedPacketDetailResponse;
const json_record::Fields<Detail> detailFields{
    custom("id", &Detail::id, integer), custom("totalAmount", &Detail::totalAmount, text),
    custom("remainingAmount", &Detail::remainingAmount, text),
    custom("remainingCount", &Detail::remainingCount, integer),
    custom("receivedCount", &Detail::receivedCount, integer), custom("packetType", &Detail::packetType, text),
    custom("expireTime", &Detail::expireTime, integer), custom("code", &Detail::code, text),
    custom("status", &Detail::status, text), custom("receiveUrl", &Detail::receiveUrl, text),
    custom("currency", &Detail::currency, text), custom("senderName", &Detail::senderName, text),
    custom("blessing", &Detail::blessing, text), custom("refundAmount", &Detail::refundAmount, text),
    custom("refundStatus", &Detail::refundStatus, integer)};

using Claimed = ReceiveRedPacketResponse;
// This table serves reading alone; toJson of the same record builds its object by hand, so a field
// added here does not appear there by itself.
const json_record::Fields<Claimed> claimedFields{
    custom("id", &Claimed::id, integer), custom("senderName", &Claimed::senderName, text),
    custom("amount", &Claimed::amount, text), custom("currency", &Claimed::currency, text),
    custom("senderId", &Claimed::senderId, integer), custom("luckFlag", &Claimed::luckFlag, integer)};

} // namespace

// ---- records ---------------------------------------------------------------------------------

RedPacketCurrencyItem RedPacketCurrencyItem::fromJson(const QJsonObject& json)
{
    return coinFields.read(json);
}

QJsonObject RedPacketCurrencyItem::toJson() const
{
    return coinFields.write(*this, json_record::Absent::null);
}

OrderedJson CreateRedPacketRequest::toJson() const
{
    OrderedJson body = OrderedJson::object();
    body["currency"] = currency.toStdString();
    body["totalAmount"] = totalAmount.toStdString();
    body["totalCount"] = totalCount;
    body["packetType"] = packetType.toStdString();
    body["packetBiz"] = "GENERAL";
    // Without a blessing the key is left out of the body altogether, rather than sent as null or
    // as an empty text.
    if (blessing)
        body["blessing"] = blessing->toStdString();
    body["faResult"] = faResult.toStdString();
    return body;
}

QByteArray CreateRedPacketRequest::toJsonBytes() const
{
    return QByteArray::fromStdString(toJson().dump());
}

CreateRedPacketResponse CreateRedPacketResponse::fromJson(const QJsonObject& json)
{
    return createdFields.read(json);
}

QJsonObject CreateRedPacketResponse::toJson() const
{
    return createdFields.write(*this, json_record::Absent::null);
}

SendHistoryResponse SendHistoryResponse::fromJson(const QJsonObject& json)
{
    return sentFields.read(json);
}

ReceiveHistoryResponse ReceiveHistoryResponse::fromJson(const QJsonObject& json)
{
    return gotFields.read(json);
}

// A missing "items", or one that is not an array, gives an empty page. An entry that is not an
// object throws instead, and the whole page is lost with it, not just that row.
template<class Row>
RedPacketPage<Row> RedPacketPage<Row>::fromJson(const QJsonObject& json)
{
    RedPacketPage page;
    const QJsonValue items = json.value(QLatin1String("items"));
    if (items.isArray()) {
        for (const QJsonValue& v : items.toArray())
            page.items.append(Row::fromJson(object(v, "a record")));
    }
    page.totalCount = integer(json.value(QLatin1String("totalCount")));
    page.pageCount = integer(json.value(QLatin1String("pageCount")));
    return page;
}
// The body of fromJson lives in this source file, so each row type has to be instantiated here; a
// page of another type would compile elsewhere and then fail to link.
template struct RedPacketPage<SendHistoryResponse>;
template struct RedPacketPage<ReceiveHistoryResponse>;

bool RedPacketDetailResponse::isExpired(qint64 nowMs) const
{
    // The limit itself still counts as valid: with an expiry of 1000, a clock at 1000 is not
    // expired and 1001 is. A packet without an expiry time does not expire.
    return expireTime && nowMs > *expireTime;
}

bool RedPacketDetailResponse::isAllReceived() const
{
    // The status settles it first, in exact upper case. Otherwise a remaining count of zero or
    // less means all shares are gone, while an absent count proves nothing and gives false.
    if (status == QLatin1String("FINISHED"))
        return true;
    return remainingCount && *remainingCount < 1;
}

RedPacketDetailResponse RedPacketDetailResponse::fromJson(const QJsonObject& json)
{
    return detailFields.read(json);
}

QJsonObject RedPacketDetailResponse::toJson() const
{
    return detailFields.write(*this, json_record::Absent::null);
}

ReceiveRedPacketResponse ReceiveRedPacketResponse::fromJson(const QJsonObject& json)
{
    return claimedFields.read(json);
}

QJsonObject ReceiveRedPacketResponse::toJson() const
{
    // Four fields are written; senderId and luckFlag are read from the server but not passed on.
    return {{"id", valueOrNull(id)}, {"senderName", valueOrNull(senderName)}, {"amount", valueOrNull(amount)}, {"currency", valueOrNull(currency)}};
}

QVariantMap RedPackageItem::toVariant() const
{
    // isValid is found by comparing display texts, so validityText must come from the same
    // translation key in the same language. Changing the key in the row converters means changing
    // it here as well.
    return {{QStringLiteral("id"), id.value_or(QString())},
            {QStringLiteral("blessing"), blessing},
            {QStringLiteral("timeText"), timeText},
            {QStringLiteral("statusText"), statusText},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("validityText"), validityText},
            {QStringLiteral("isValid"), validityText == lt("red_package_valid")},
            {QStringLiteral("isReceived"), isReceived},
            {QStringLiteral("senderName"), senderName.value_or(QString())},
            {QStringLiteral("code"), code.value_or(QString())}};
}

Decimal CurrencyBalanceModel::totalUsdtAmount() const
{
    // Both parts are added, so a caller that fills the two fields gets their sum as the sort
    // value.
    return Decimal::fromString(usdtAmount.trimmed()) + Decimal::fromString(spotUsdtAmount.trimmed());
}

bool CurrencyBalanceModel::hasAvailableBalance() const
{
    // One positive amount of the two is enough.
    return Decimal::fromString(availableAmount.trimmed()).isPositive()
        || Decimal::fromString(spotAvailableAmount.trimmed()).isPositive();
}

// ---- rules -----------------------------------------------------------------------------------

namespace red_packet {

// Case does not matter here, so "finished" gives FINISHED. Absent and unknown texts both give
// nothing, and the caller chooses the fallback.
std::optional<RedPacketStatus> fromString(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString t = text->toUpper();
    if (t == QLatin1String("CREATING"))
        return RedPacketStatus::CREATING;
    if (t == QLatin1String("DISTRIBUTING"))
        return RedPacketStatus::DISTRIBUTING;
    if (t == QLatin1String("FINISHED"))
        return RedPacketStatus::FINISHED;
    if (t == QLatin1String("EXPIRED"))
        return RedPacketStatus::EXPIRED;
    return std::nullopt;
}

QString getLocalizedName(RedPacketStatus status)
{
    switch (status) {
    case RedPacketStatus::CREATING: return lt("red_package_status_creating");
    case RedPacketStatus::DISTRIBUTING: return lt("red_package_status_distributing");
    case RedPacketStatus::FINISHED: return lt("red_package_status_finished");
    case RedPacketStatus::EXPIRED: return lt("red_package_status_expired");
    }
    // Reached by a value that has no case above. A new status needs its own case, or its text will
    // be empty.
    return {};
}

QString _getStatusText(const std::optional<QString>& status)
{
    const auto s = fromString(status);
    // A status that is absent or not recognised is shown as in progress, not left blank.
    return s ? getLocalizedName(*s) : lt("status_in_progress");
}

QString _getValidityStatus(const std::optional<QString>& status, const char* expiredKey)
{
    // An absent status does not equal "EXPIRED" and so reads as valid. The caller passes the key
    // for the expired wording, which lets screens word it differently.
    return status == QLatin1String("EXPIRED") ? lt(expiredKey) : lt("red_package_valid");
}

QString timeText(const std::optional<qint64>& ms)
{
    // An absent time gives an empty text. Without this test there would be no value to read below.
    if (!ms)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

RedPackageItem _convertSendHistoryToItem(const SendHistoryResponse& r, const char* expiredKey)
{
    RedPackageItem item;
    // The row's id is the packet's id, not the id of the history record. It stays unset when the
    // server sends none, and toVariant turns that into an empty string.
    if (r.redpacketid)
        item.id = QString::number(*r.redpacketid);
    item.blessing = r.blessing.value_or(QString());
    item.timeText = timeText(r.createTime);
    item.statusText = _getStatusText(r.status);
    const QString cur = r.currency.value_or(QString()).toUpper();
    // Received 3 of 10 in usdt reads "3 / 10 USDT"; with the total alone it is "10 USDT". Without
    // a total the amount is left unset, even if a received amount exists.
    if (r.receivedAmount && r.totalAmount)
        item.amount = *r.receivedAmount + QStringLiteral(" / ") + *r.totalAmount + QLatin1Char(' ') + cur;
    else if (r.totalAmount)
        item.amount = *r.totalAmount + QLatin1Char(' ') + cur;
    item.validityText = _getValidityStatus(r.status, expiredKey);
    // An absent status compares unequal to 1 and so counts as not received.
    item.isReceived = r.receivedStatus == 1;
    item.code = r.code;
    return item;
}

RedPackageItem receiveRow(const ReceiveHistoryResponse& r)
{
    RedPackageItem item;
    if (r.redpacketid)
        item.id = QString::number(*r.redpacketid);
    item.blessing = r.blessing.value_or(QString());
    item.timeText = timeText(r.receiveTime);
    item.statusText = lt(r.receivedStatus == 1 ? "red_package_received" : "red_package_not_received");
    // Unlike a sent row, a missing amount is shown as "0". The coin is added after a space when
    // there is one, so no trailing blank appears without it.
    item.amount = r.receivedAmount.value_or(QStringLiteral("0"));
    if (r.currency)
        item.amount += QLatin1Char(' ') + r.currency->toUpper();
    // Received rows are marked valid whatever their status, so isValid is true for them while the
    // language stays the same.
    item.validityText = lt("red_package_valid");
    item.isReceived = r.receivedStatus == 1;
    item.senderName = r.senderName;
    item.code = r.code;
    return item;
}

// Case-blind on purpose: a balance spelled "USDT" belongs to the token "usdt"; an exact match would
// show the user nothing of what they hold.
bool sameCoin(const std::optional<QString>& a, const std::optional<QString>& b)
{
    // Two absent coins do not match; otherwise a token without a currency would take the balance
    // of an asset without one.
    return a && b && a->compare(*b, Qt::CaseInsensitive) == 0;
}

QString getPacketTypeText(const std::optional<QString>& packetType)
{
    // Anything other than the exact text "FIXED", an absent type included, is labelled random.
    return lt(packetType == QLatin1String("FIXED") ? "red_package_fixed" : "red_package_random");
}

bool isClaimCode(const QString& text)
{
    // Exactly eight ASCII letters or digits after trimming: " Ab12Cd34 " passes, while seven
    // characters or a hyphen inside do not. The pattern is static so that it is built once.
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z0-9]{8}$"));
    return re.match(text.trimmed()).hasMatch();
}

QString stripInvitePrefix(const QString& code, const QString& ownInviteCode)
{
    // The prefix is removed once and its case must match: with the own code "AB12", "AB12XY"
    // becomes "XY" and "ab12XY" stays whole.
    if (!ownInviteCode.isEmpty() && code.startsWith(ownInviteCode))
        return code.mid(ownInviteCode.size());
    return code;
}

std::optional<Decimal> parsePlainAmount(const QString& text)
{
    // Accepts "12", "12.", "12.5" and ".5", the forms a number passes through while being typed.
    // Signs, exponents, grouping commas and a lone dot are refused.
    static const QRegularExpression re(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    // The pattern lets a trailing dot through, so it is dropped before parsing: "12." is read as
    // 12.
    return Decimal::parse(t.endsWith(QLatin1Char('.')) ? t.chopped(1) : t);
}

std::optional<qint64> parsePlainCount(const QString& text)
{
    // Fifteen digits at most keeps the value well inside qint64, whose limit has nineteen, so the
    // conversion below cannot overflow. A sign or a decimal point is refused.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,15}$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

QString usdtEstimate(const QString& amountText, const QString& currency, const Decimal& rateToUsdt)
{
    // Any decimal, signed too: the field does not filter, and the bar shows what was typed.
    std::optional<Decimal> amount = parsePlainAmount(amountText);
    // The plain form is tried first because it takes a trailing dot; the general parser then picks
    // up signed input such as "-5".
    if (!amount)
        amount = Decimal::parse(amountText.trimmed());
    if (!amount || amount->isZero())
        return QStringLiteral("0");
    Decimal value = *amount;
    // USDT needs no rate. Any other coin without a positive rate gives "0", since no estimate can
    // be made.
    if (currency.toUpper() != QLatin1String("USDT")) {
        if (!rateToUsdt.isPositive())
            return QStringLiteral("0");
        value = value * rateToUsdt;
    }
    // Cut, not rounded, so the estimate does not overstate a positive amount: 3 at a rate of
    // 0.3456 is 1.0368 and shows as 1.03. A value such as 0.004 is cut to nothing and takes the
    // "0" below.
    const Decimal cut = value.truncate(2);
    if (cut.isZero())
        return QStringLiteral("0");
    return cut.toPlainString(true);
}

// The count is checked in full before the amount, so with both wrong the user sees the count's
// message first.
std::optional<QString> continueError(const QString& countText, const QString& amountText, const ContinueLimits& limits)
{
    const QString count = countText.trimmed();
    if (count.isEmpty())
        return QStringLiteral("red_package_input_recipient_count_error");
    const std::optional<qint64> n = parsePlainCount(count);
    // Text that is no whole number and a count of zero share one message, so "1.5" and "0" read
    // alike to the user.
    if (!n || *n <= 0)
        return QStringLiteral("red_package_recipient_count_must_greater_than_zero");
    // A configured maximum replaces the fixed 10000 instead of adding to it, so it may also be
    // higher. Both limits are inclusive: without a configured one, 10000 passes and 10001 fails.
    if (limits.maxCount) {
        if (*n > *limits.maxCount)
            return QStringLiteral("red_package_count_exceed_max");
    } else if (*n > 10000) {
        return QStringLiteral("red_package_recipient_count_exceed_max");
    }
    const QString amountTrimmed = amountText.trimmed();
    if (amountTrimmed.isEmpty())
        return QStringLiteral("red_package_input_amount_error");
    const std::optional<Decimal> amount = parsePlainAmount(amountTrimmed);
    if (!amount || !amount->isPositive())
        return QStringLiteral("red_package_amount_must_greater_than_zero");
    // Limits are applied when a configuration is present, and each one just when it is set. Both
    // ends are allowed: with a minimum of 1, an amount of 1 passes and 0.99 does not.
    if (limits.hasConfig) {
        if (limits.minAmount) {
            const Decimal min = Decimal::fromString(limits.minAmount->trimmed());
            if (*amount < min)
                return QStringLiteral("red_package_amount_below_min");
        }
        if (limits.maxAmount) {
            // A maximum that cannot be parsed is skipped, so a malformed limit does not block
            // every amount.
            if (const auto max = Decimal::parse(limits.maxAmount->trimmed()); max && *amount > *max)
                return QStringLiteral("red_package_amount_exceed_max");
        }
    }
    return std::nullopt;
}

std::optional<QString> createError(const QString& amountText, const QString& countText)
{
    // The amount is tested here for being empty, not for its value; continueError holds the range
    // rules. It comes before the count, so it is the first message when both fields are empty.
    if (amountText.isEmpty())
        return QStringLiteral("red_package_input_total_amount_error");
    if (countText.isEmpty())
        return QStringLiteral("red_package_input_recipient_count_error_short");
    const std::optional<qint64> count = parsePlainCount(countText);
    if (!count || *count <= 0)
        return QStringLiteral("red_package_recipient_count_must_greater_than_zero");
    return std::nullopt;
}

QString openAmount(const QString& text)
{
    const Decimal v = StringDecimalExtension::toDecimalOrZero(text);
    if (v.isZero())
        return QStringLiteral("0");
    // Whole values lose their decimals, so "5.00" is shown as 5.
    if (v.isInteger())
        return v.integerPart().toString();
    // Cut toward zero, keeping the amount's own decimals up to two.
    return v.truncate(std::min(2, v.strippedScale())).toString();
}

QString _formatAmount(const QString& text)
{
    // Text without a decimal point is returned as it came, and so is text that cannot be parsed.
    // The rest is rounded to two decimals, where openAmount cuts: 1.239 gives 1.24 here and 1.23
    // there.
    if (!text.contains(QLatin1Char('.')))
        return text;
    const std::optional<Decimal> v = Decimal::parse(text.trimmed());
    if (!v)
        return text;
    return v->round(2).toString();
}

QString _getCurrency(const std::optional<QString>& currency)
{
    // An empty currency is treated like an absent one, so the label is not left blank.
    return currency && !currency->isEmpty() ? currency->toUpper() : QStringLiteral("--");
}

Decimal claimedAmount(const RedPacketDetailResponse& d, bool fromSent, bool expired)
{
    const Decimal total = decimalOrZero(d.totalAmount);
    // For an expired packet not opened from the sent list, with refund status 1, the claimed part
    // is the total less the refund: 10 with 3 refunded gives 7. In the other cases the remaining
    // amount is subtracted, so 10 with 4 left gives 6. Missing amounts count as zero.
    if (!fromSent && expired && d.refundStatus == 1)
        return total - decimalOrZero(d.refundAmount);
    return total - decimalOrZero(d.remainingAmount);
}

std::optional<QString> maskEmail(const QString& email)
{
    const QStringList parts = email.split(QLatin1Char('@'));
    // Text without exactly one "@", or with nothing before it, gives no mask, and the caller
    // decides what to show.
    if (parts.size() != 2 || parts[0].isEmpty())
        return std::nullopt;
    // A name of up to three characters keeps one, since keeping three would show it whole: "abc"
    // becomes "a***" and "abcdef" becomes "abc***". The domain is kept in full.
    const QString kept = parts[0].size() <= 3 ? parts[0].left(1) : parts[0].left(3);
    return kept + QStringLiteral("***@") + parts[1];
}

QString shareLink(const QString& shareDefaultLink, const std::optional<QString>& receiveUrl)
{
    // The parts are joined as they are, so any separator must already be in one of them. Without a
    // receive URL the default link stands alone.
    return shareDefaultLink + receiveUrl.value_or(QString());
}

} // namespace red_packet
