/*
 * Runs the loading shared by the two detail pages: start() reads the arguments, then loadData()
 * fetches the record and announces it, and the subclass turns _detail into its view.
 */
#include "features/ravu_card/controller/ravu_card_record_detail_logic.h"

#include "common/base/error_zone.h"
#include "common/utils/safe_convert.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "l10n/lt_runtime.h"

#include <QPointer>

RavuCardRecordDetailLogic::RavuCardRecordDetailLogic(QObject* parent) : BaseController(parent)
{
}

void RavuCardRecordDetailLogic::start(const QVariantMap& arguments)
{
    // The first call wins: a later start() is ignored even when its arguments name another record.
    if (_started)
        return;
    _started = true;
    const QJsonObject args = QJsonObject::fromVariantMap(arguments);
    _transactionType = asInt(args, QStringLiteral("transactionType"));
    _id = asInt(args, QStringLiteral("id"));
    // Must come before the load, so that a subclass has its own arguments in place when loadData()
    // asks it for currencyType().
    readArguments(args);
    AppErrorZone::run(loadData());
}

QCoro::Task<> RavuCardRecordDetailLogic::loadData()
{
    QPointer<RavuCardRecordDetailLogic> self(this);
    const auto detail = co_await RavuCardRepository::getTransactionDetail(_transactionType, _id, currencyType());
    if (!self)
        co_return;
    // Assigned even when the answer is none, so a failed reload clears the detail shown before.
    _detail = detail;
    Q_EMIT detailChanged();
}

void RavuCardRecordDetailLogic::showFeeNotice()
{
    OkDialogOptions o;
    o.title = LtRuntime::textByKey(QStringLiteral("finance_bill_fee"));
    o.content = LtRuntime::textByKey(QStringLiteral("ravu_transaction_failed_reason_pre_authorization_fee_description"));
    AppErrorZone::run([](const QObject* context, OkDialogOptions o) -> QCoro::Task<> {
        co_await showOkDialog(context, std::move(o));
    }(this, std::move(o)));
}
