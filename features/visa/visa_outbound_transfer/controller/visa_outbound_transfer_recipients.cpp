// The flow's payer, payees and recent orders: the ids the quote needs, reused where the server
// already holds the same person or account.
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/visa/apis/visa_repository.h"
#include "l10n/lt_text.h"

#include <QSet>

using VisaRemittanceJson::trimmed;

// Stores the payer exactly as given. Trimming waits until submitRemittancePayer or
// _matchRemittancePayer reads the fields.
void VisaOutboundTransferFlowController::setPayerInput(const VisaRemittancePayerInput& payer)
{
    _payer = payer;
    _touch();
}

// Replaces the three text fields together. Callers that also know the payee's account id save it
// with a separate call, as applyRemittancePayee and applyRecent do.
void VisaOutboundTransferFlowController::setPayee(const QString& firstName, const QString& lastName,
                                                  const QString& accountNo)
{
    _payeeFirstName = firstName;
    _payeeLastName = lastName;
    _payeeAccountNo = accountNo;
    _touch();
}

// A blank or absent id is ignored, so a reply without one cannot wipe an id already held.
void VisaOutboundTransferFlowController::saveRemittancePayerId(const OptText& id)
{
    const QString t = trimmed(id);
    if (t.isEmpty())
        return;
    _remittancePayerId = t;
    // A quote belongs to the ids it was made for, so it is dropped here, even when the same id is
    // saved again. Ids therefore have to be settled before a quote is fetched.
    _remittanceQuote.reset();
    _touch();
}

void VisaOutboundTransferFlowController::saveRemittancePayeeAccountId(const OptText& id)
{
    const QString t = trimmed(id);
    if (t.isEmpty())
        return;
    _remittancePayeeAccountId = t;
    // Same rule as for the payer id. Each sync from the payee list ends here, so a sync that finds
    // an id also drops the quote.
    _remittanceQuote.reset();
    _touch();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::submitRemittancePayer()
{
    // Taken before the first suspension. The controller can be destroyed while the request is out,
    // and from then on only this local may be read, not a member.
    std::weak_ptr<bool> alive = _alive;
    try {
        const VisaRemittancePayerInput payer = _payer.normalised();
        // Only emptiness stops the registration; the names' letters are the form's rule.
        if (payer.firstName.isEmpty() || payer.lastName.isEmpty() || payer.certNumber.isEmpty()
            || payer.certType.isEmpty())
            co_return false;
        // Registered anew on each confirmation; the registered payers are read only to resolve a
        // missing id before the quote.
        const OptText id = co_await VisaRepository::visaRemittanceAddPayer(payer.toAddPayerBody());
        if (alive.expired())
            co_return false;
        saveRemittancePayerId(id);
        co_return hasRemittancePayerId();
    } catch (...) {
        co_return false;
    }
}

// Does not check for blank fields; addCurrentPayeeAsFavorite does that before it calls. A thrown
// error becomes false, so the caller learns that it failed but not why.
QCoro::Task<bool> VisaOutboundTransferFlowController::submitRemittancePayee(bool oftenUse)
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QJsonObject body{{QStringLiteral("paymentMethod"), remittancePaymentMethod()},
                               {QStringLiteral("firstName"), _payeeFirstName.trimmed()},
                               {QStringLiteral("lastName"), _payeeLastName.trimmed()},
                               {QStringLiteral("accountNo"), _payeeAccountNo.trimmed()},
                               {QStringLiteral("country"), remittancePayeeCountry()}};
        const OptText id = co_await VisaRepository::visaRemittanceAddPayee(body, oftenUse);
        if (alive.expired())
            co_return false;
        saveRemittancePayeeAccountId(id);
        co_return hasRemittancePayeeAccountId();
    } catch (...) {
        co_return false;
    }
}

// Builds the identity used to collapse the payee list: names without regard to case, the account
// number with its case kept. For example " Ann ", "LEE" and "A1" give "ann|lee|A1".
QString VisaOutboundTransferFlowController::_payeeListDedupeKey(const VisaRemittancePayee& p)
{
    return trimmed(p.firstName).toLower() + QLatin1Char('|') + trimmed(p.lastName).toLower() + QLatin1Char('|')
           + trimmed(p.accountNo);
}

// Keeps the first payee of each key and the order in which they came.
QList<VisaRemittancePayee> VisaOutboundTransferFlowController::_dedupeRemittancePayees(const QList<VisaRemittancePayee>& payees)
{
    QList<VisaRemittancePayee> kept;
    QSet<QString> seen;
    for (const VisaRemittancePayee& p : payees) {
        const QString key = _payeeListDedupeKey(p);
        // Three blank parts give exactly "||". Such a row identifies nobody and is dropped.
        if (key == QLatin1String("||") || seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(p);
    }
    return kept;
}

// Compares names with their case. The certificate number narrows the search only when one was
// typed; otherwise the first payer with the same names is taken.
std::optional<VisaRemittancePayer>
VisaOutboundTransferFlowController::_matchRemittancePayer(const QList<VisaRemittancePayer>& payers) const
{
    const QString first = _payer.firstName.trimmed();
    const QString last = _payer.lastName.trimmed();
    const QString cert = _payer.certNumber.trimmed();
    // Blank typed names would equal a payer whose own names are blank, so no match is tried
    // without both.
    if (first.isEmpty() || last.isEmpty())
        return std::nullopt;
    for (const VisaRemittancePayer& p : payers)
        if (trimmed(p.firstName) == first && trimmed(p.lastName) == last
            && (cert.isEmpty() || trimmed(p.certNumber) == cert))
            return p;
    return std::nullopt;
}

// Takes the account id from the first listed payee that matches the typed fields. The search ends
// at that row even if it has no id, in which case the save ignores it.
void VisaOutboundTransferFlowController::syncRemittancePayeeAccountIdFromList()
{
    const QString first = _payeeFirstName.trimmed(), last = _payeeLastName.trimmed(), account = _payeeAccountNo.trimmed();
    if (first.isEmpty() || last.isEmpty() || account.isEmpty())
        return;
    for (const VisaRemittancePayee& p : _remittancePayees)
        if (p.matchesPayee(account, first, last)) {
            saveRemittancePayeeAccountId(p.accountId);
            return;
        }
}

// Replaces the list only once a reply has arrived. A failure is logged and swallowed, so callers
// cannot see it and have to test the ids afterwards.
QCoro::Task<> VisaOutboundTransferFlowController::loadRemittancePayees()
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QList<VisaRemittancePayee> payees = co_await VisaRepository::visaRemittanceListPayees();
        if (alive.expired())
            co_return;
        _remittancePayees = _dedupeRemittancePayees(payees);
        _touch();
    } catch (...) {
        // The payees shown stay; the next visit loads them again.
        logger.w(QStringLiteral("outbound transfer: the payees did not load"));
    }
}

// An omitted argument falls back to the field in the form. An empty string counts as given and
// makes the answer false.
bool VisaOutboundTransferFlowController::isPayeeInRemittanceList(std::optional<QString> accountNo,
                                                                 std::optional<QString> firstName,
                                                                 std::optional<QString> lastName) const
{
    const QString account = accountNo.value_or(_payeeAccountNo).trimmed();
    const QString first = firstName.value_or(_payeeFirstName).trimmed();
    const QString last = lastName.value_or(_payeeLastName).trimmed();
    if (account.isEmpty() || first.isEmpty() || last.isEmpty())
        return false;
    for (const VisaRemittancePayee& p : _remittancePayees)
        if (p.matchesPayee(account, first, last))
            return true;
    return false;
}

void VisaOutboundTransferFlowController::applyRemittancePayee(const VisaRemittancePayee& payee)
{
    setPayee(payee.firstName.value_or(QString()), payee.lastName.value_or(QString()),
             payee.accountNo.value_or(QString()));
    saveRemittancePayeeAccountId(payee.accountId);
    // The wallet type changes only when the payment method maps to a known one; otherwise the
    // current choice stays.
    if (const OptText wallet = visaRemittanceWalletTypeFromPaymentMethod(payee.paymentMethod)) {
        setWalletType(*wallet);
        // Not awaited, so this method can return before the calculator's currency has been
        // updated.
        AppErrorZone::run(applyRemittanceCalculatorFiat());
    }
}

QCoro::Task<bool> VisaOutboundTransferFlowController::addCurrentPayeeAsFavorite()
{
    std::weak_ptr<bool> alive = _alive;
    // A payee already in the list is refused, which keeps it from being registered twice.
    if (_payeeFirstName.trimmed().isEmpty() || _payeeLastName.trimmed().isEmpty() || _payeeAccountNo.trimmed().isEmpty()
        || isPayeeInRemittanceList())
        co_return false;
    if (!co_await submitRemittancePayee(true) || alive.expired())
        co_return false;
    // The reload has to come between the registration and the sync, because the sync looks only at
    // the loaded list.
    co_await loadRemittancePayees();
    if (alive.expired())
        co_return false;
    syncRemittancePayeeAccountIdFromList();
    bumpRecipientFormTick();
    co_return hasRemittancePayeeAccountId();
}

// The payee is taken by value, so the coroutine keeps its own copy even if the reload replaces the
// list the row came from.
QCoro::Task<bool> VisaOutboundTransferFlowController::removeRemittancePayee(VisaRemittancePayee payee)
{
    std::weak_ptr<bool> alive = _alive;
    const QString id = trimmed(payee.accountId);
    // Without an account id there is nothing to name to the server, so the row is removed from the
    // local list only. This counts as success even if no row matched.
    if (id.isEmpty()) {
        for (qsizetype i = 0; i < _remittancePayees.size(); ++i) {
            const VisaRemittancePayee& p = _remittancePayees.at(i);
            if (trimmed(p.accountId).isEmpty() && p.matchesPayee(payee.accountNo.value_or(QString()), payee.firstName.value_or(QString()),
                                               payee.lastName.value_or(QString()))) {
                _remittancePayees.removeAt(i);
                // The loop must end here: p refers into the list, and the later rows have just
                // moved down by one.
                break;
            }
        }
        bumpRecipientFormTick();
        co_return true;
    }
    // There is no catch around this, unlike in the submit methods, so a thrown error reaches the
    // awaiting caller.
    const bool ok = co_await VisaRepository::visaRemittanceRemovePayee(id);
    if (alive.expired())
        co_return ok;
    if (ok) {
        co_await loadRemittancePayees();
        if (alive.expired())
            co_return ok;
        bumpRecipientFormTick();
    }
    co_return ok;
}

// Raising the counter, say from 3 to 4, marks a change even when no other recipient field differs.
void VisaOutboundTransferFlowController::bumpRecipientFormTick()
{
    ++_recipientFormTick;
    _touch();
}

// Tries the nearest source first: the payees already loaded, then a fresh payee list, and the
// registered payers only while the payer id is missing. True means that both ids are held.
QCoro::Task<bool> VisaOutboundTransferFlowController::resolveRemittanceIds()
{
    std::weak_ptr<bool> alive = _alive;
    syncRemittancePayeeAccountIdFromList();
    if (!hasRemittancePayeeAccountId()) {
        co_await loadRemittancePayees();
        if (alive.expired())
            co_return false;
        syncRemittancePayeeAccountIdFromList();
    }
    if (!hasRemittancePayerId()) {
        try {
            const QList<VisaRemittancePayer> payers = co_await VisaRepository::visaRemittanceListPayers();
            if (alive.expired())
                co_return false;
            if (const auto match = _matchRemittancePayer(payers))
                saveRemittancePayerId(match->payerId);
            // With no usable match, a sole registered payer is taken whatever names were typed.
            // With two or more, the id stays missing.
            if (!hasRemittancePayerId() && payers.size() == 1)
                saveRemittancePayerId(payers.first().payerId);
        } catch (...) {
            // Without a payer id the transfer is not sent; the check below says so.
            logger.w(QStringLiteral("outbound transfer: the payers did not load"));
        }
    }
    co_return hasRemittancePayerId() && hasRemittancePayeeAccountId();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::ensureRemittanceIdsForTransfer()
{
    syncRemittancePayeeAccountIdFromList();
    co_return co_await resolveRemittanceIds();
}

// ---- recent orders -------------------------------------------------------------------------------

bool VisaOutboundTransferFlowController::hasMoreRecent() const
{
    // More can mean loaded rows that are still hidden, or a last page that was full.
    return _recentVisibleCount < _recentOrders.size() || _recentHasMore;
}

QList<VisaOutboundRecentRecipient> VisaOutboundTransferFlowController::visibleRecent() const
{
    // The visible count can exceed the number of loaded rows, as after a short page; the whole
    // list is then returned.
    return _recentOrders.size() > _recentVisibleCount ? _recentOrders.mid(0, _recentVisibleCount) : _recentOrders;
}

void VisaOutboundTransferFlowController::setRecentEditing(bool editing)
{
    _isRecentEditing = editing;
    _touch();
}

// Starts over. The old rows go before the request, and the visible count returns to one page after
// the first page has been tried, whether it loaded or not.
QCoro::Task<> VisaOutboundTransferFlowController::loadRecentOrders()
{
    std::weak_ptr<bool> alive = _alive;
    _recentOrders.clear();
    _recentHasMore = false;
    _touch();
    co_await _loadRecentOrdersPage(std::nullopt);
    if (alive.expired())
        co_return;
    _recentVisibleCount = recentPageSize;
    _touch();
}

// Without a cursor the page replaces the list; with one it is appended.
QCoro::Task<> VisaOutboundTransferFlowController::_loadRecentOrdersPage(std::optional<qint64> cursor)
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QList<VisaOutboundRecentRecipient> page = co_await VisaRepository::visaRemittanceListRecentOrders(cursor);
        if (alive.expired())
            co_return;
        if (cursor)
            _recentOrders += page;
        else
            _recentOrders = page;
        // A short page ends the list. When the total is an exact multiple of the page size, one
        // further request brings an empty page and clears the flag.
        _recentHasMore = page.size() >= recentPageSize;
        _touch();
    } catch (...) {
        // A later page that fails keeps the rows already loaded; only a failed first page leaves
        // the list empty.
        if (alive.expired() || cursor)
            co_return;
        _recentOrders.clear();
        _recentHasMore = false;
        _touch();
    }
}

// Reveals loaded rows before asking the server. If a page were 10 rows, with 20 loaded and 10
// visible, the first call would show 20 without a request and the next would fetch.
QCoro::Task<> VisaOutboundTransferFlowController::showMoreRecent()
{
    std::weak_ptr<bool> alive = _alive;
    if (_recentVisibleCount < _recentOrders.size()) {
        _recentVisibleCount += recentPageSize;
        _touch();
        co_return;
    }
    // The emptiness test also protects last() below, which needs at least one row.
    if (!_recentHasMore || _recentOrders.isEmpty())
        co_return;
    bool ok = false;
    // The cursor is the last loaded row's id. If that is blank or not a whole number, paging stops
    // quietly.
    const qint64 cursor = trimmed(_recentOrders.last().id).toLongLong(&ok);
    if (!ok)
        co_return;
    co_await _loadRecentOrdersPage(cursor);
    if (alive.expired())
        co_return;
    _recentVisibleCount += recentPageSize;
    _touch();
}

QCoro::Task<> VisaOutboundTransferFlowController::applyRecent(VisaOutboundRecentRecipient recent)
{
    setPayee(recent.payeeFirstName.value_or(QString()), recent.payeeLastName.value_or(QString()),
             recent.account.value_or(QString()));
    // The test also guarantees that the optional holds a value before it is dereferenced.
    if (!trimmed(recent.walletType).isEmpty())
        setWalletType(*recent.walletType);
    saveRemittancePayeeAccountId(recent.payeeAccountId);
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a task.
    co_return;
}

