/*
 * Sets up the fund records page by registering its tab controllers in the service locator, and
 * withdraws them when the page goes. QML reaches them through the accessors at the end, which look
 * them up there instead of holding pointers. The route's tab name is turned into the index of the
 * tab to show first.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_rows.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- the page --------------------------------------------------------------------------------

FundRecordController::FundRecordController(QObject* parent) : QObject(parent)
{
    // Every tab's controller exists before the first tab is built, in the order of the tabs.
    Get::put(new DepositHistoryController());
    Get::put(new WithdrawHistoryController());
    Get::put(new TransferHistoryController());
    Get::put(new EventContractFundRecordController());
    Get::put(new TradeHistoryController());
    // This tab sits between trade and other; when no hook is registered, the page opens without
    // its controller.
    if (auto* outer = Get::tryFind<FundRecordOuterTab>())
        outer->open();
    Get::put(new OtherHistoryController());
}

FundRecordController::~FundRecordController()
{
    Get::remove<DepositHistoryController>();
    Get::remove<WithdrawHistoryController>();
    Get::remove<TransferHistoryController>();
    Get::remove<EventContractFundRecordController>();
    Get::remove<TradeHistoryController>();
    // Looked up afresh, since the page keeps no pointer to the hook.
    if (auto* outer = Get::tryFind<FundRecordOuterTab>())
        outer->close();
    Get::remove<OtherHistoryController>();
}

int FundRecordController::tabIndexOf(const QString& tab)
{
    // The order must match tabLabels(), as both are addressed by the same index.
    static const QStringList tabs{QStringLiteral("deposit"),       QStringLiteral("withdraw"), QStringLiteral("transfer"),
                                  QStringLiteral("eventContract"), QStringLiteral("trade"),    QStringLiteral("otcThird"),
                                  QStringLiteral("other")};
    // "trade" gives 4; an unknown or empty name gives -1 from indexOf, raised to 0, the deposit
    // tab.
    return std::max<int>(0, int(tabs.indexOf(tab)));
}

void FundRecordController::setRouteParameters(const QVariantMap& parameters)
{
    // A missing "tab" entry reads as an empty string and so selects the first tab.
    _initialIndex = tabIndexOf(parameters.value(QStringLiteral("tab")).toString());
    Q_EMIT initialIndexChanged();
}

QStringList FundRecordController::tabLabels() const
{
    return {lt("asset_bill_type_deposit"), lt("asset_bill_type_withdraw"), lt("asset_bill_type_transfer"),
            lt("event_contract_title"),    lt("asset_bill_type_trade"),    lt("asset_bill_type_buy_coin") + lt("records"),
            lt("asset_bill_type_other")};
}

// These properties are CONSTANT and have no change signal, so the constructor must register the
// controllers before QML first reads them. A lookup that finds nothing gives null.
QObject* FundRecordController::deposit() const { return Get::tryFind<DepositHistoryController>(); }
QObject* FundRecordController::withdraw() const { return Get::tryFind<WithdrawHistoryController>(); }
QObject* FundRecordController::transfer() const { return Get::tryFind<TransferHistoryController>(); }
QObject* FundRecordController::eventContract() const { return Get::tryFind<EventContractFundRecordController>(); }
QObject* FundRecordController::trade() const { return Get::tryFind<TradeHistoryController>(); }
QObject* FundRecordController::other() const { return Get::tryFind<OtherHistoryController>(); }
