/*
 * Turns the JSON of deposit, withdrawal and transfer histories into records and back, and derives
 * the texts shown for them. For each record kind one template names the key and field pairs, and a
 * Reader or Writer passed to it decides the direction. Parsing does not fail on a field of the
 * wrong kind; it leaves that field empty, and the display methods then pick a fallback. Display
 * times are filled on first use and are not part of the JSON, so a record that is written and read
 * again works its time out anew.
 */
#include "features/asset/fund_records/fund_history_records.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/json_record.h"
#include "features/asset/apis/withdraw_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"

#include <QJsonArray>
#include <cmath>

namespace {

/// Reads each field only when its JSON value has the field's kind.
struct Reader
{
    // Held by reference, so the object must outlive the reader; in this code a reader lasts for a
    // single call.
    const QJsonObject& json;
    void operator()(const char* key, std::optional<QString>& field) const
    {
        const QJsonValue v = json.value(QLatin1String(key));
        if (v.isString())
            field = v.toString();
    }
    void operator()(const char* key, std::optional<qint64>& field) const
    {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!v.isDouble())
            return;
        const double d = v.toDouble();
        // A JSON number is handled as a double, which holds whole numbers exactly up to 2^53,
        // about 9.007e15; the limit stays just below that, so the cast neither rounds nor
        // overflows. 3.0 is stored as 3, while 1.5 leaves the field empty.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15)
            field = static_cast<qint64>(d);
    }
};

/// Writes every field, absent ones as null.
struct Writer
{
    QJsonObject& json;
    void operator()(const char* key, const std::optional<QString>& field) const
    {
        json.insert(QLatin1String(key), field ? QJsonValue(*field) : QJsonValue());
    }
    void operator()(const char* key, const std::optional<qint64>& field) const
    {
        json.insert(QLatin1String(key), field ? QJsonValue(*field) : QJsonValue());
    }
};

// Serves both directions: with a Reader, r is a mutable record that gets filled; with a Writer,
// called from a const method, R deduces as const and r is only read. The field's type selects the
// overload of v, so a key added here is both parsed and written.
template<class R, class V>
void depositFields(R& r, const V& v)
{
    v("id", r.id), v("type", r.type), v("sourceType", r.sourceType), v("currency", r.currency), v("chain", r.chain);
    v("transferToAccount", r.transferToAccount), v("address", r.address), v("blockLink", r.blockLink);
    v("completeBlockLink", r.completeBlockLink), v("transactionId", r.transactionId), v("tradeLink", r.tradeLink);
    v("completeTradeLink", r.completeTradeLink), v("memo", r.memo), v("status", r.status), v("amount", r.amount);
    v("confirmations", r.confirmations), v("maxConfirmations", r.maxConfirmations), v("createdTimes", r.createdTimes);
    v("confirmTimes", r.confirmTimes), v("updatedTimes", r.updatedTimes);
    v("internalTransferType", r.internalTransferType), v("countryCode", r.countryCode);
    v("accountType", r.accountType);
}

template<class R, class V>
void withdrawFields(R& r, const V& v)
{
    v("id", r.id), v("type", r.type), v("currency", r.currency), v("chain", r.chain), v("memo", r.memo);
    v("status", r.status), v("amount", r.amount), v("realAmount", r.realAmount), v("fee", r.fee);
    v("confirmations", r.confirmations), v("maxConfirmations", r.maxConfirmations), v("address", r.address);
    v("blockLink", r.blockLink), v("completeBlockLink", r.completeBlockLink), v("transactionId", r.transactionId);
    v("tradeLink", r.tradeLink), v("completeTradeLink", r.completeTradeLink), v("createdTimes", r.createdTimes);
    v("auditTimes", r.auditTimes), v("updatedTimes", r.updatedTimes), v("toUserId", r.toUserId);
    v("internalTransferType", r.internalTransferType), v("countryCode", r.countryCode);
    v("accountType", r.accountType), v("currencyId", r.currencyId), v("chainId", r.chainId);
    // These three flags are whole-number fields, so a JSON true or false leaves them empty; 0 and
    // 1 are kept.
    v("isAllowUrge", r.isAllowUrge), v("isUrge", r.isUrge), v("isAuditAgain", r.isAuditAgain);
    v("failReason", r.failReason), v("adminAuditAgainRemark", r.adminAuditAgainRemark);
}

template<class R, class V>
void transferFields(R& r, const V& v)
{
    // The ids in these two lines are text fields, so one sent as a JSON number stays empty;
    // currencyId below is the opposite case.
    v("id", r.id), v("bizId", r.bizId), v("userId", r.userId), v("accountId", r.accountId);
    v("toAccountId", r.toAccountId), v("billType", r.billType), v("bizType", r.bizType), v("toBizType", r.toBizType);
    v("currencyId", r.currencyId), v("currency", r.currency), v("logo", r.logo), v("amount", r.amount);
    v("symbol", r.symbol), v("state", r.state), v("updatedTime", r.updatedTime), v("createdTime", r.createdTime);
    v("ext", r.ext);
}

QString timeText(const std::optional<qint64>& ms)
{
    // Only an absent time falls back to the clock; a stored 0 is formatted as it is.
    return IntExtension::formatDate(ms.value_or(Clock::instance().nowMs()));
}

// Uses the Reader's whole-number rule, so a count that is missing, sent as text or fractional
// becomes 0.
qint64 countOf(const QJsonObject& json, const char* key)
{
    std::optional<qint64> v;
    Reader{json}(key, v);
    return v.value_or(0);
}

} // namespace

namespace withdraw_status {

// Several codes fold into one state, so the exact code cannot be recovered from the result: 6
// gives inReview, and codes() turns that back into the whole group "-1,0,6". A code moved between
// states here has to move in codes() too, or a filter would fetch records that show another state.
WithdrawStatus fromCode(const std::optional<qint64>& code)
{
    if (!code)
        return WithdrawStatus::all;
    switch (*code) {
    case -1:
    case 0:
    case 6: return WithdrawStatus::inReview;
    case 1:
    case 2: return WithdrawStatus::inProgress;
    case 3: return WithdrawStatus::success;
    case 4: return WithdrawStatus::fail;
    case 5: return WithdrawStatus::cancel;
    default: return WithdrawStatus::all;
    }
}

std::optional<QString> codes(WithdrawStatus status)
{
    switch (status) {
    case WithdrawStatus::all: return std::nullopt;
    case WithdrawStatus::inReview: return QStringLiteral("-1,0,6");
    case WithdrawStatus::inProgress: return QStringLiteral("1,2");
    case WithdrawStatus::success: return QStringLiteral("3");
    case WithdrawStatus::fail: return QStringLiteral("4");
    case WithdrawStatus::cancel: return QStringLiteral("5");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it then acts like
    // all.
    return std::nullopt;
}

QString displayName(WithdrawStatus status)
{
    // Indexed by the enumerator's position, so the order must follow WithdrawStatus: inProgress is
    // 2 and picks "status_in_progress". A state added to the enum without an entry here would read
    // past the end.
    static const char* keys[] = {"all", "status_under_review", "status_in_progress", "status_done", "status_failure",
                                 "cancelled"};
    return LtRuntime::textByKey(QString::fromLatin1(keys[static_cast<int>(status)]));
}

QString key(WithdrawStatus status)
{
    static const char* names[] = {"all", "inReview", "inProgress", "success", "fail", "cancel"};
    return QString::fromLatin1(names[static_cast<int>(status)]);
}

WithdrawStatus fromKey(const QString& k)
{
    // Inverts key() by trying each state in turn, with cancel as the last one; a state declared
    // after cancel would not be found unless this bound moves. Unknown or differently cased text
    // gives all.
    for (int i = 0; i <= static_cast<int>(WithdrawStatus::cancel); ++i)
        if (key(static_cast<WithdrawStatus>(i)) == k)
            return static_cast<WithdrawStatus>(i);
    return WithdrawStatus::all;
}

} // namespace withdraw_status

DepositHistory DepositHistory::fromJson(const QJsonObject& json)
{
    DepositHistory r;
    depositFields(r, Reader{json});
    return r;
}

QJsonObject DepositHistory::toJson() const
{
    QJsonObject json;
    depositFields(*this, Writer{json});
    return json;
}

QString DepositHistory::displayTime() const
{
    // The first call fixes the text: changing createdTimes afterwards has no effect, and a copy
    // made after that call carries the same text.
    if (!_displayTime)
        _displayTime = timeText(createdTimes);
    return *_displayTime;
}

QString DepositHistory::displayStatus() const
{
    // An empty optional never equals 3, so a deposit without a status shows as in progress.
    return LtRuntime::textByKey(status == 3 ? QStringLiteral("status_done") : QStringLiteral("status_in_progress"));
}

QString DepositHistory::depositAccountKey() const
{
    // Only an absent key is replaced; an empty text is returned as it is.
    return transferToAccount.value_or(QStringLiteral("SPOT"));
}

AccountType DepositHistory::depositAccount() const
{
    return account_type::fromString(depositAccountKey());
}

template <class T>
CountedHistoryList<T> CountedHistoryList<T>::fromJson(const QJsonObject& json)
{
    // Aggregate initialisation goes by position, so these values must keep the order in which the
    // struct declares its members.
    return {json_record::records<T>(json, "items"), countOf(json, "totalCount"), countOf(json, "pageCount")};
}

template <class T>
QJsonObject CountedHistoryList<T>::toJson() const
{
    QJsonObject json;
    json_record::putRecords(json, "items", items);
    json.insert(QLatin1String("totalCount"), totalCount);
    json.insert(QLatin1String("pageCount"), pageCount);
    return json;
}

// The template's bodies live in this source file, so other files can link only against the
// instantiations named here; a list of another record type needs its own line.
template struct CountedHistoryList<DepositHistory>;
template struct CountedHistoryList<WithdrawHistory>;

WithdrawHistory WithdrawHistory::fromJson(const QJsonObject& json)
{
    WithdrawHistory r;
    withdrawFields(r, Reader{json});
    return r;
}

QJsonObject WithdrawHistory::toJson() const
{
    QJsonObject json;
    withdrawFields(*this, Writer{json});
    return json;
}

WithdrawType WithdrawHistory::typeEnum() const
{
    return withdraw_type::fromCode(type);
}

QString WithdrawHistory::displayAddress() const
{
    const QString a = address.value_or(QString());
    const QString cc = countryCode.value_or(QString());
    // Country code "44" with address "123" gives "+44 123"; without a country code the bare
    // address is returned, even for a phone transfer.
    if (typeEnum() == WithdrawType::internal && accountType == 2 && !cc.isEmpty())
        return QStringLiteral("+") + cc + QStringLiteral(" ") + a;
    return a;
}

QString WithdrawHistory::displayTime() const
{
    if (!_displayTime) {
        const WithdrawStatus s = statusEnum();
        const bool audited = s == WithdrawStatus::success || s == WithdrawStatus::inProgress;
        // With auditTimes 2000 and createdTimes 1000, status 3 shows 2000 and status 4 shows 1000.
        // The choice is made on the first call and kept, so a later change of status does not
        // alter it.
        _displayTime = timeText(audited && auditTimes ? auditTimes : createdTimes);
    }
    return *_displayTime;
}

TransferHistory TransferHistory::fromJson(const QJsonObject& json)
{
    TransferHistory r;
    transferFields(r, Reader{json});
    return r;
}

QJsonObject TransferHistory::toJson() const
{
    QJsonObject json;
    transferFields(*this, Writer{json});
    return json;
}

QString TransferHistory::displayTime() const
{
    if (!_displayTime)
        _displayTime = timeText(updatedTime);
    return *_displayTime;
}

TransferHistoryList TransferHistoryList::fromJson(const QJsonObject& json)
{
    TransferHistoryList l;
    const QJsonValue p = json.value(QLatin1String("hasPrev")), n = json.value(QLatin1String("hasNext"));
    // Only a real JSON boolean counts; 1 or the text "true" reads as false.
    l.hasPrev = p.isBool() && p.toBool();
    l.hasNext = n.isBool() && n.toBool();
    l.items = json_record::records<TransferHistory>(json, "items");
    return l;
}

QJsonObject TransferHistoryList::toJson() const
{
    QJsonObject json{{QLatin1String("hasPrev"), hasPrev}, {QLatin1String("hasNext"), hasNext}};
    json_record::putRecords(json, "items", items);
    return json;
}
