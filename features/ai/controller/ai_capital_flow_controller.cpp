/*
 * Fetches the AI account's bills for a date window and one chosen kind, turns them into display
 * rows, and shows one bill in detail. The free functions in ai_capital_flow hold the rules for
 * sign, colour, labels and rows, and both controllers call them, so a bill type is handled in one
 * place. The list keeps the bills and the chosen kind; a change of kind starts a new load, and a
 * load overtaken by a newer one is not stored. A tap hands the whole bill to the next page as
 * JSON, and the flow detail rebuilds it from that without a request of its own.
 */
#include "features/ai/controller/ai_capital_flow_controller.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "features/ai/controller/ai_dated_list.h"
#include "platform/core/injection_points.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/theme/app_theme_data.h"
#include "platform/core/ordered_json.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "common/models/spot_bill.h"
#include "features/common/pages/select_date_sheets.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimeZone>
#include <cmath>

using namespace StringDecimalExtension;

namespace {

// The registration is a side effect of this initialiser, which runs during static initialisation;
// the constant only gives the call a place to stand.
const bool capitalFlowListRegistered =
    PageControllerRegistry::add<AICapitalFlowListPageController>([] { return new AICapitalFlowListPageController(); });
const bool capitalFlowDetailRegistered =
    PageControllerRegistry::add<AICapitalfolowDetailPageController>([] { return new AICapitalfolowDetailPageController(); });

// Takes epoch seconds and drops any fraction before scaling to milliseconds, so 90.7 becomes 90000
// ms. A value with no decimal reading gives an empty string. The list passes utc as false and the
// detail passes true, so the same bill can show different clock times on the two pages.
QString timeOfSeconds(const AiAny& seconds, bool utc)
{
    const std::optional<Decimal> d = seconds.decimal();
    if (!d)
        return {};
    QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(d->toDouble()) * 1000);
    at = utc ? at.toUTC() : at.toLocalTime();
    return dateTimeFormat.format(at);
}

// The day is cut in UTC whatever the device's zone: 86399 still falls on 1 January 1970 and 86400
// on the 2nd.
QString dayOfSeconds(const AiAny& seconds)
{
    const std::optional<Decimal> d = seconds.decimal();
    if (!d)
        return {};
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(qint64(d->toDouble()) * 1000).toUTC());
}

QVariantMap row(const char* labelKey, const QString& value, bool copy = false)
{
    return {{QStringLiteral("label"), lt(labelKey)}, {QStringLiteral("value"), value}, {QStringLiteral("copy"), copy}};
}

} // namespace

namespace ai_capital_flow {

// The ids equal the positions in this list, and the controller stores the position, so a new kind
// must keep both in step. They are not the type codes carried by bills: id 1 asks for
// INVEST_EARNINGS, while a bill of type 1 is the one shown with a from and a to account.
const QList<BillKind>& billKinds()
{
    static const QList<BillKind> kinds{
        {0, "asset_bill_type_all", ""},
        {1, "my_team_text_63", "INVEST_EARNINGS"},
        {2, "my_team_text_67", "INCOME_POOL_EARNINGS"},
        {3, "ai_msg_withdraw_income", "WITHDRAW_EARNINGS"},
        {4, "ai_msg_withdraw_fee", "WITHDRAW_EARNINGS_FEE"},
        {5, "ai_text_transfer", "ACCOUNT_TRANS"},
        {6, "my_team_text_7", "DIRECT_COMMISSION"},
        {7, "my_team_text_8", "INDIRECT_COMMISSION"},
        {8, "ai_msg_peer_income", "PEER_COMMISSION"},
        {9, "my_team_level_profit", "LEVEL_DIFF_COMMISSION"},
        {10, "svip_new_incentive", "EDGE_POOL_EARNINGS"},
        {11, "ai_stake_text_081", "PLEDGE_LIQUIDATION"},
        {12, "ai_stake_text_077", "PLEDGE_FEE"},
        {13, "ai_stake_text_170", "EQUITY_TOKEN_SUBCIRBE_PAY"},
    };
    return kinds;
}

// A type that is not a number or has a fraction, such as 10.5, gives -1. No case below matches -1,
// so such a bill takes every default: no sign, no detail rows, and the reward detail on a tap.
int typeOf(const AiBillsItems& bill)
{
    if (!bill.type.isNumber())
        return -1;
    const double code = bill.type.json().toDouble();
    return code == std::trunc(code) ? int(code) : -1;
}

// Works from the side alone, while detailSign works from the type, so the two pages settle a
// bill's sign independently.
QString listSign(const AiBillsItems& bill)
{
    if (!bill.side.has_value())
        return QStringLiteral("+");
    return bill.side.text() == QLatin1String("1") ? QStringLiteral("+") : QStringLiteral("-");
}

QString listAmount(const AiBillsItems& bill)
{
    return listSign(bill) + formatDownOrZeroStrAi(bill.amount.text(), 2);
}

// Each type listed here needs a case in detailRows, or its page would open without rows. Types 11
// and 30 are listed but have no case in detailSign, so their amounts carry no sign.
bool opensFlowDetail(const AiBillsItems& bill)
{
    static const QList<int> detailTypes{6, 10, 11, 12, 1, 30, 40, 41, 50};
    return detailTypes.contains(typeOf(bill));
}

namespace {
bool fromAi(const AiBillsItems& bill)
{
    return fund_records::bizTypeFromString(bill.fromBizType.value_or(QString())) == fund_records::BizType::ai;
}
} // namespace

// Type 1 depends on direction: money leaving the AI account is "-", so a bill from spot to AI gets
// "+" and one from AI to spot gets "-".
QString detailSign(const AiBillsItems& bill)
{
    switch (typeOf(bill)) {
    case 6:
    case 10:
        return QStringLiteral("+");
    case 12:
    case 40:
    case 41:
    case 50:
        return QStringLiteral("-");
    case 1:
        return fromAi(bill) ? QStringLiteral("-") : QStringLiteral("+");
    default:
        return {};
    }
}

// Derived from the sign so that the two cannot disagree; a bill without a sign, such as type 11,
// takes the primary text colour.
QString detailColorRole(const AiBillsItems& bill)
{
    const QString sign = detailSign(bill);
    return sign == QLatin1String("+") ? QStringLiteral("positive") : sign == QLatin1String("-") ? QStringLiteral("negative")
                                                                                                : QStringLiteral("textPrimary");
}

QString transferAccountLabel(const std::optional<QString>& bizType)
{
    switch (fund_records::bizTypeFromString(bizType.value_or(QString()))) {
    case fund_records::BizType::spot:
        return lt("asset_spot_account");
    case fund_records::BizType::future:
        return lt("asset_future_account");
    case fund_records::BizType::ai:
        return QStringLiteral("AI");
    default:
        return {};
    }
}

// The type picks which rows appear and in what order, and an unknown type gives an empty list.
// Only the relation id of type 6 is marked for copying.
QVariantList detailRows(const AiBillsItems& bill)
{
    const QString type = bill.getTypeStr();
    const QString pool = lt("ai_account_profit_pool");
    const QString balance = lt("ai_account_balance");
    const QString time = timeOfSeconds(bill.createTime, true);
    switch (typeOf(bill)) {
    case 6:
        return {row("type", type), row("account", pool), row("ai_text_text_db04e0", bill.productName.value_or(QString())),
                row("ai_text_text_1e8dc2", bill.relationId.value_or(QString()), true),
                row("profit_date", dayOfSeconds(bill.commissionDate)), row("ai_text_time", time)};
    case 10:
    case 30:
        return {row("type", type), row("account", pool), row("profit_date", dayOfSeconds(bill.commissionDate)),
                row("ai_text_time", time)};
    case 11:
        return {row("type", type), row("from_account", pool), row("to_account", balance), row("ai_text_time", time)};
    case 12:
        return {row("type", type), row("account", pool), row("ai_text_time", time)};
    case 1:
        return {row("type", type), row("from_account", transferAccountLabel(bill.fromBizType)),
                row("to_account", transferAccountLabel(bill.toBizType)), row("ai_text_time", time)};
    case 40:
    case 41:
    case 50:
        // Account type "3" names the profit pool; any other value, a missing one included, falls
        // to the balance.
        return {row("type", type), row("account", bill.accountType.text() == QLatin1String("3") ? pool : balance),
                row("ai_text_time", time)};
    default:
        return {};
    }
}

} // namespace ai_capital_flow

using namespace ai_capital_flow;

// ---- list ----

AICapitalFlowListPageController::AICapitalFlowListPageController(QObject* parent)
    : AiDatedListController(last180Days(), parent)
{
}

void AICapitalFlowListPageController::onInit()
{
    BaseController::onInit();
    // The kind must be set before the reload, because the query is built from it.
    _kind = 0;
    // The bills reload on start, a pull and a filter change only.
    reload();
}

void AICapitalFlowListPageController::onClose()
{
    BaseController::onClose();
}

QVariantList AICapitalFlowListPageController::rows() const
{
    QVariantList out;
    out.reserve(_bills.size());
    for (const AiBillsItems& b : _bills)
        out << QVariantMap{{QStringLiteral("label"), b.getTypeStr()},
                           {QStringLiteral("time"), timeOfSeconds(b.createTime, false)},
                           {QStringLiteral("amount"), listAmount(b)},
                           {QStringLiteral("positive"), listSign(b) == QLatin1String("+")},
                           {QStringLiteral("currency"), b.currency.value_or(QString()).toUpper()}};
    return out;
}

QVariantList AICapitalFlowListPageController::kindRows() const
{
    QVariantList out;
    for (int i = 0; i < billKinds().size(); ++i)
        out << QVariantMap{{QStringLiteral("name"), lt(billKinds().at(i).labelKey)}, {QStringLiteral("selected"), i == _kind}};
    return out;
}

// Reads the same index that kindRows marks as selected, so the label and the sheet agree.
QString AICapitalFlowListPageController::kindLabel() const
{
    return lt(billKinds().value(_kind).labelKey);
}

void AICapitalFlowListPageController::reload()
{
    AppErrorZone::run(aiBills());
}

// Loads the bills for the current window and kind. A result without items empties the list, while
// no result at all leaves the earlier bills in place.
QCoro::Task<> AICapitalFlowListPageController::aiBills()
{
    // The page may be closed while the request runs, so the guard is checked after the co_await
    // before any member is touched.
    QPointer<AICapitalFlowListPageController> self(this);
    // Taken before the request goes out, so that an answer can be matched to its load: if the kind
    // changes while load A waits, load B becomes the newest and A's bills are dropped even if they
    // arrive last.
    const quint64 load = startLoad();
    QVariantMap query = ai_dated_list::windowQuery(range());
    const QString biz = QString::fromLatin1(billKinds().value(_kind).bizType);
    // With no bizType the key is left out of the query altogether, not sent empty.
    if (!biz.isEmpty())
        query.insert(QStringLiteral("bizType"), biz);
    const std::optional<AiBillsEntity> result = co_await ai_frame::quietly(AiRepository::aiBills(query));
    if (!self)
        co_return;
    // Only the answer for the current filters is shown.
    if (result && isNewest(load))
        _bills = result->items.value_or(QList<AiBillsItems>());
    endLoad();
}

// An index outside the list is ignored. The signal goes out before the reload, so the label and
// the sheet's tick change without waiting for the answer.
void AICapitalFlowListPageController::chooseKind(int index)
{
    if (index < 0 || index >= billKinds().size())
        return;
    _kind = index;
    Q_EMIT filterChanged();
    reload();
}

void AICapitalFlowListPageController::openKindSheet()
{
    // The sheet's rows follow the order of billKinds, so the picked index can go straight to
    // chooseKind.
    ai_dated_list::pickChoice(this, lt("asset_select_type"), kindRows(), &AICapitalFlowListPageController::chooseKind);
}

void AICapitalFlowListPageController::openDateSheet()
{
    ai_dated_list::pickRange<SelectDateBottomAiDialog>(this);
}

// The two targets take their data differently: the flow detail gets the bill as a navigation
// argument, the reward detail as string route parameters.
void AICapitalFlowListPageController::openBill(int index)
{
    if (index < 0 || index >= _bills.size())
        return;
    const AiBillsItems& bill = _bills.at(index);
    if (opensFlowDetail(bill)) {
        // The key must match the one readArguments looks up.
        Navigation::open(QStringLiteral("/ravu/ai/capitalFolow/detail"), QVariantMap{{QStringLiteral("mDetail"), bill.toJson()}});
        return;
    }
    RouteParameters parameters;
    // The bill's keys in its record's order, as the reward detail reads them.
    parameters.insert(QStringLiteral("userRewardDetail"), dumpCompactString(bill.toOrderedJson()));
    parameters.insert(QStringLiteral("userCommissionTypes"), bill.commissionType.value_or(QString()));
    Navigation::open(QStringLiteral("/myTeam/main/rewardDetail"), QVariant(), parameters);
}

void AICapitalFlowListPageController::setBillsForTest(const QList<AiBillsItems>& bills)
{
    _bills = bills;
    Q_EMIT rowsChanged();
}

// ---- detail ----

AICapitalfolowDetailPageController::AICapitalfolowDetailPageController(QObject* parent) : BaseController(parent) {}

void AICapitalfolowDetailPageController::onInit()
{
    BaseController::onInit();
    // Arguments already given through readArguments win over the router's.
    if (!_read)
        readArguments(Router::instance().arguments());
}

// Must run before the page binds to the properties: they are declared CONSTANT, so a later change
// would not reach the bindings.
void AICapitalfolowDetailPageController::readArguments(const QVariant& arguments)
{
    _read = true;
    _bill = ai_dated_list::recordArgument<AiBillsItems>(arguments, QStringLiteral("mDetail"));
    if (typeOf(_bill) == 1) {
        _fromAccount = transferAccountLabel(_bill.fromBizType);
        _toAccount = transferAccountLabel(_bill.toBizType);
    }
}

QString AICapitalfolowDetailPageController::amountText() const
{
    return getAmountPh() + formatDownOrZeroStrAi(_bill.amount.text(), 2);
}

// Without a current theme this returns an invalid QColor. The colour is looked up on each call.
QColor AICapitalfolowDetailPageController::getAmountColor() const
{
    const AppColors* colors = AppThemeData::instance().currentColors();
    if (!colors)
        return {};
    const QString role = colorRole();
    return role == QLatin1String("positive") ? colors->positive() : role == QLatin1String("negative") ? colors->negative() : colors->textPrimary();
}

void AICapitalfolowDetailPageController::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copy_success"));
}

void AICapitalfolowDetailPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiExchangeHelpCenterPath);
}
