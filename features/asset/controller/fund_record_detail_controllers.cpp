/*
 * Turns a withdrawal, deposit or bill record into the texts and label-value rows of its detail
 * page, and carries out what the page offers: copying a value, opening a hash link, opening
 * support and cancelling a withdrawal. Each controller keeps its record and derives the texts from
 * it on demand; after a change, publishRecord() or publish() compares them with the values last
 * announced and signals the differences. The withdrawal controller also runs coroutines that may
 * outlast it, so they hold a copy of _alive and check it after a wait before touching members.
 */
#include "features/asset/controller/fund_record_controllers.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/extensions/date_time_ext.h"
#include "common/extensions/string_ext.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/url_router_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/models/transfer/account_type.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- detail pages ----------------------------------------------------------------------------

QVariantMap DetailInfoModel::toMap() const
{
    return {{QStringLiteral("title"), label}, {QStringLiteral("content"), value}, {QStringLiteral("link"), link},
            {QStringLiteral("canCopy"), copyable}};
}

namespace {

// Both detail pages copy a value with the same toast and open a transaction hash the same way.
void copyShown(const QString& text)
{
    Clipboard::instance().setText(text);
    CommonSnackBar::showSuccess(Lt::of().copied_to_clipboard());
}

void openHashLink(const QString& link)
{
    if (link.isEmpty())
        return;
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine frame; captures would be gone with the temporary lambda after the first
    // suspension.
    AppErrorZone::run([](URLRouterService* r, QString l) -> QCoro::Task<> {
        co_await r->handle(l, LtRuntime::textByKey(QStringLiteral("transaction_hash")));
    }(router, link));
}

} // namespace

WithdrawDetailController::WithdrawDetailController(QObject* parent) : QObject(parent) {}

// Coroutines and dialog callbacks share this flag; setting it to false makes them stop before they
// touch the destroyed object.
WithdrawDetailController::~WithdrawDetailController()
{
    *_alive = false;
}

void WithdrawDetailController::setRecordArgument(const QVariant& argument)
{
    setRecord(WithdrawHistory::fromJson(QJsonObject::fromVariantMap(argument.toMap())));
}

void WithdrawDetailController::setRecord(const WithdrawHistory& record)
{
    _record = record;
    publishRecord();
}

// Asks only when the page becomes fully visible, not on each report: 0.4 to 1.0 triggers the
// lookup, 1.0 to 1.0 does not, and a drop to 0.5 followed by 1.0 asks again.
void WithdrawDetailController::onPageVisibility(double fraction)
{
    const bool became = fraction >= 1.0 && _lastFraction < 1.0;
    _lastFraction = fraction;
    // A page without its record asks nothing.
    if (became && _record.address)
        AppErrorZone::run(checkAddressSaveOrNot());
}

QCoro::Task<> WithdrawDetailController::checkAddressSaveOrNot()
{
    const auto alive = _alive;
    const std::optional<bool> saved = co_await WithdrawRepository::checkAddressSaveOrNot(_record);
    if (!*alive)
        co_return;
    // A failed lookup leaves the answer unknown.
    if (saved) {
        _addressSaved = saved;
        Q_EMIT addressSavedChanged();
    }
}

QString WithdrawDetailController::amountText() const
{
    return grouped(_record.realAmount);
}

QList<DetailInfoModel> WithdrawDetailController::detailRows() const
{
    const WithdrawType type = _record.typeEnum();
    const QString status = withdraw_status::displayName(_record.statusEnum());
    // An internal transfer gets no network, fee or hash rows, so its shorter list is returned
    // early.
    if (type == WithdrawType::internal) {
        const QString method = internal_account_type::displayName(_record.internalType());
        return {{lt("withdraw_type"), withdraw_type::displayName(type)},
                {lt("status"), status},
                {lt("withdraw_transfer_method"), method},
                {lt("withdraw_incoming_account"), _record.displayAddress(), {}, true},
                {lt("withdraw_send_time"), _record.displayTime()}};
    }
    QList<DetailInfoModel> rows{{lt("transfer_network"), _record.chain.value_or(QStringLiteral("-"))},
                                {lt("withdraw_type"), withdraw_type::displayName(type)},
                                {lt("status"), status},
                                {lt("withdraw_address"), _record.address.value_or(QString()), {}, true}};
    // A missing memo and an empty one both leave the row out; dereferencing the memo below relies
    // on this test.
    if (!_record.memo.value_or(QString()).isEmpty())
        rows.append({QStringLiteral("Tag"), *_record.memo});
    rows.append({lt("fee"), grouped(_record.fee) + QLatin1Char(' ') + upper(_record.currency)});
    const QString tx = _record.transactionId.value_or(QString());
    // Without a transaction id the row keeps its place with a fallback text but cannot be copied.
    rows.append({lt("transaction_hash"), StringNullExtension::ifNullOrEmpty(tx),
                 _record.completeTradeLink.value_or(QString()), !tx.isEmpty()});
    rows.append({lt("withdraw_send_time"), _record.displayTime()});
    return rows;
}

QVariantList WithdrawDetailController::infoRows() const
{
    QVariantList out;
    for (const DetailInfoModel& m : detailRows())
        out << m.toMap();
    return out;
}

// Opens a confirmation dialog and sends nothing itself. The request goes out only from the OK
// callback, which calls cancel(true), and the page is left only when that succeeds.
void WithdrawDetailController::tapCancel()
{
    if (!canCancel() || !_record.id)
        return;
    OkDialogOptions o;
    o.title = lt("confirm_cancel_withdraw");
    o.content = lt("cancel_withdraw_tips");
    o.cancelText = lt("back");
    o.okText = lt("cancel_withdraw");
    const auto alive = _alive;
    // The dialog can still be open when the controller is gone, so the flag is tested before the
    // pointer is used, and again after the request.
    o.onTapOk = [this, alive] {
        if (*alive)
            AppErrorZone::run([](WithdrawDetailController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
                const bool done = co_await self->cancel(true);
                if (*alive && done)
                    Router::instance().back();
            }(this, alive));
    };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

// Sends the cancellation and reports whether it succeeded. The conditions from tapCancel() are
// tested again because the record can have changed while the dialog was open.
QCoro::Task<bool> WithdrawDetailController::cancel(bool confirmed)
{
    // One cancellation at a time, whatever the overlay shows meanwhile.
    if (!confirmed || _cancelling || !canCancel() || !_record.id)
        co_return false;
    const auto alive = _alive;
    // Set before the first wait, so a second call arriving during the request returns false at the
    // guard above.
    _cancelling = true;
    Q_EMIT cancellingChanged();
    publishRecord();
    const QString id = *_record.id;
    const bool ok = co_await WithdrawRepository::cancelWithdraw(id);
    if (!*alive)
        co_return ok;
    _cancelling = false;
    if (ok) {
        // The new status is written locally instead of loading the record again, and the history
        // list, if one is registered, is told so that its row agrees with this page.
        _record.status = 5;
        if (auto* list = Get::tryFind<WithdrawHistoryController>())
            list->markCancelled(id);
    }
    Q_EMIT cancellingChanged();
    publishRecord();
    co_return ok;
}

void WithdrawDetailController::copy(const QString& text) const
{
    copyShown(text);
}

void WithdrawDetailController::openLink(const QString& link) const
{
    openHashLink(link);
}

void WithdrawDetailController::openSupport() const
{
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    const QString url = SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/zendeskH5"));
    AppErrorZone::run([](URLRouterService* r, QString l) -> QCoro::Task<> { co_await r->handle(l); }(router, url));
}

// The kind decides how _json is read, so this setter and setRecord() both publish everything; they
// can be called in either order, and the values settle after the second.
void FundRecordDetailController::setKind(const QString& k)
{
    _kind = k;
    publish();
}

void FundRecordDetailController::setRecord(const QVariant& r)
{
    _json = QJsonObject::fromVariantMap(r.toMap());
    publish();
}

QString FundRecordDetailController::amountText() const
{
    // "other" is a spot bill with its own formatting; every other kind is read as a deposit, where
    // "12.5" and "usdt" give "+12.5 USDT".
    if (_kind == QLatin1String("other"))
        return SpotBill::fromJson(_json).displayAmount();
    const DepositHistory d = DepositHistory::fromJson(_json);
    return QStringLiteral("+") + grouped(d.amount) + QLatin1Char(' ') + upper(d.currency);
}

QString FundRecordDetailController::currencyText() const
{
    return _kind == QLatin1String("other") ? upper(SpotBill::fromJson(_json).currency) : QString();
}

// A bill counts as done from the start; a deposit is done only at status 3, and any other status
// reads as in progress.
bool FundRecordDetailController::done() const
{
    return _kind == QLatin1String("other") || DepositHistory::fromJson(_json).status == 3;
}

QString FundRecordDetailController::statusText() const
{
    if (_kind == QLatin1String("other"))
        return lt("status_done");
    return done() ? lt("transferred_in") : lt("status_in_progress");
}

QList<DetailInfoModel> FundRecordDetailController::detailRows() const
{
    if (_kind == QLatin1String("other")) {
        const SpotBill b = SpotBill::fromJson(_json);
        const QString remark = b.remark.value_or(QString());
        return {{lt("type"), spot_bill_type::displayOtherName(b.otherTypeEnum(), b.remark)},
                {lt("coin"), upper(b.currency)},
                {lt("date"), b.displayTime()},
                {lt("withdraw_address_note"), remark.isEmpty() ? QStringLiteral("-") : remark}};
    }
    return getDataSource(DepositHistory::fromJson(_json));
}

// Builds the deposit rows in display order. Type 0 adds the network at the top and the address and
// hash near the end; any other type is labelled internal and leaves these three out.
QList<DetailInfoModel> FundRecordDetailController::getDataSource(const DepositHistory& d) const
{
    const QString status = d.status == 3 ? lt("transferred_in") : lt("status_in_progress");
    const QString account = account_type::getDisplayAccountName(d.depositAccount());
    const bool onChain = d.type == 0;
    // Treats a missing text and an empty one alike; the dereference is reached only when there is
    // text.
    const auto orDash = [](const std::optional<QString>& t) { return t.value_or(QString()).isEmpty() ? QStringLiteral("-") : *t; };
    QList<DetailInfoModel> rows;
    if (onChain)
        rows.append({lt("deposit_network"), orDash(d.chain)});
    rows.append({lt("type"), onChain ? lt("deposit_by_chain_title") : lt("withdraw_type_internal")});
    rows.append({lt("status"), status});
    rows.append({lt("deposit_account"), account});
    if (d.sourceType == 1)
        rows.append({lt("otc_source"), lt("buy_crypto_third_party_buy")});
    if (onChain) {
        rows.append({lt("deposit_address"), d.address.value_or(QString()), {}, true});
        // The copy icon copies what is shown, "-" included.
        rows.append({lt("transaction_hash"), orDash(d.transactionId), d.completeTradeLink.value_or(QString()), true});
    }
    rows.append({lt("time"), d.displayTime()});
    return rows;
}

QVariantList FundRecordDetailController::infoRows() const
{
    QVariantList out;
    for (const DetailInfoModel& m : detailRows())
        out << m.toMap();
    return out;
}

void FundRecordDetailController::copy(const QString& text) const
{
    copyShown(text);
}

void FundRecordDetailController::openLink(const QString& link) const
{
    openHashLink(link);
}

// Each derived property has its own line here, so a new one that depends on _kind or _json must be
// added or its bindings stay stale. The general changed() goes out last, on every call, after the
// single values have been announced.
void FundRecordDetailController::publish()
{
    updateProperty(this, _announced.kind, kind(), &FundRecordDetailController::kindChanged);
    updateProperty(this, _announced.record, record(), &FundRecordDetailController::recordChanged);
    updateProperty(this, _announced.amountText, amountText(), &FundRecordDetailController::amountTextChanged);
    updateProperty(this, _announced.currencyText, currencyText(), &FundRecordDetailController::currencyTextChanged);
    updateProperty(this, _announced.statusText, statusText(), &FundRecordDetailController::statusTextChanged);
    updateProperty(this, _announced.done, done(), &FundRecordDetailController::doneChanged);
    updateProperty(this, _announced.infoRows, infoRows(), &FundRecordDetailController::infoRowsChanged);
    Q_EMIT changed();
}

// Runs when a record is set and both before and after a cancellation request. The single signals
// are for values that differ from the last announced ones, whereas recordChanged() is emitted each
// time.
void WithdrawDetailController::publishRecord()
{
    updateProperty(this, _announcedRecord.amountText, amountText(), &WithdrawDetailController::amountTextChanged);
    updateProperty(this, _announcedRecord.statusKey, statusKey(), &WithdrawDetailController::statusKeyChanged);
    updateProperty(this, _announcedRecord.statusText, statusText(), &WithdrawDetailController::statusTextChanged);
    updateProperty(this, _announcedRecord.infoRows, infoRows(), &WithdrawDetailController::infoRowsChanged);
    updateProperty(this, _announcedRecord.canCancel, canCancel(), &WithdrawDetailController::canCancelChanged);
    Q_EMIT recordChanged();
}
