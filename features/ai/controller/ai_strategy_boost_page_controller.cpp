/*
 * Loads the account's AI orders, keeps those that may move to another product, and sends the
 * ticked ones with their chosen targets as one upgrade request. The order summary is read first
 * and fills the fixed-term and daily lists; the product list is read next and gives each order its
 * annual rate and default target. Those two lists are the working state: the row models hold
 * copies that publish() renews, and checkBtn() renews the ticked count and the button state. Two
 * snapshots carry the ticks from one load to the next. Each coroutine checks after its first wait
 * that the controller still exists before it touches a member.
 */
#include "features/ai/controller/ai_strategy_boost_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/ai_strategy_sheets.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_text.h"
#include "platform/core/ordered_json.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// The flag's value is not read here; its initializer registers the page's factory during static
// initialisation.
const bool kAiStrategyBoostPageControllerRegistered =
    PageControllerRegistry::add<AIStrategyBoostPageController>([] { return new AIStrategyBoostPageController(); });

/// A quantity as binary floating point writes it: 1000 shows as 1000.0.
QString doubleText(double d)
{
    // The suffix is added only to a text without a point, so a missing quantity, taken as 0, ends
    // up as "0.0 USDQ" in a row.
    QString s = ai_num::shortestText(d);
    if (!s.contains(u'.'))
        s += QStringLiteral(".0");
    return s;
}

// An order whose tick was never set counts as unticked.
bool ticked(const AIOrderSummaryModel& o)
{
    return o.isSel.value_or(false);
}

} // namespace

AiBoostOrderListModel::AiBoostOrderListModel(bool fixedTerm, QObject* parent) : AiRowListModel(parent), _fixedTerm(fixedTerm) {}

// Builds the texts of one order for both the list and the confirmation sheet, so the two cannot
// differ. Before the product list answers, an order may have no target; its target fields are then
// read from an empty product, and the rate and increase show the "none" text.
QVariantMap AiBoostOrderListModel::rowTexts(const AIOrderSummaryModel& o, bool fixedTerm)
{
    const std::optional<AiProductItemEntity>& target = o.updradeProductInfo;
    const AiProductItemEntity none;
    // Binds to the order's target or to the local empty product, so the lines below need no null
    // checks. Both outlive the reference.
    const AiProductItemEntity& to = target ? *target : none;
    const AiAny quantity = o.quantity ? AiAny(*o.quantity) : AiAny();
    const AiAny hostingPeriod = o.hostingPeriod ? AiAny(*o.hostingPeriod) : AiAny();
    const QString rate = fixedTerm ? ai_figures::convertToPercentage(o.curYearReturnRateTx.text()) : ai_figures::apy(o.dailyReturnRate);
    // Same formula as the annual rate set in getAiProductSimpleList: a daily rate of 0.001 gives
    // 0.365 before it is turned into a percentage.
    const std::optional<double> targetRate = to.dailyReturnRate.real();
    const QString targetText = targetRate ? ai_figures::convertToPercentage(ai_num::shortestText(*targetRate * 365)) : ai_figures::kNone;
    const AiAny fixedKind(1);
    // data() looks these keys up by name, and a misspelt key would give an empty value without an
    // error. "quantity" and "increaseLabel" have no role, so only users of the whole map, such as
    // confirmRows(), see them.
    return {{"orderId", o.orderId.value_or(QString())},
            {"productId", o.productId ? QString::number(*o.productId) : QString()},
            {"targetId", to.id.text()},
            {"selected", ticked(o)},
            {"name", o.productName.value_or(QString())},
            {"rate", rate},
            {"maxApy", ai_strategy::maxApyText(fixedTerm ? fixedKind : AiAny(0), ai_figures::apy(o.dailyReturnRate))},
            {"targetName", to.productName.value_or(QString())},
            {"targetRate", targetText},
            {"targetMaxApy", ai_strategy::maxApyText(fixedTerm ? fixedKind : to.productType, ai_figures::apy(to.dailyReturnRate))},
            {"boxTitle", fixedTerm ? QStringLiteral("USDQ") : QStringLiteral("APY")},
            {"increase", !target ? ai_figures::kNone
                         : fixedTerm ? ai_figures::increaseUsdq(o.dailyReturnRate, hostingPeriod, to.dailyReturnRate,
                                                                to.hostingPeriod, quantity)
                                     : ai_figures::increaseApy(o.dailyReturnRate, to.dailyReturnRate)},
            {"increaseLabel", fixedTerm ? lt("ai_bot_estimated_increase") : lt("ai_bot_expected_yield_increase")},
            {"quantity", doubleText(o.quantity.value_or(0)) + QStringLiteral(" USDQ")}};
}

QVariant AiBoostOrderListModel::data(const QModelIndex& index, int role) const
{
    // Also turns away an index with a valid parent, since the rows form a flat list; after this
    // check the row is in range for at().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Each role read builds the whole map again, so rowTexts must stay cheap and free of side
    // effects.
    const QVariantMap texts = rowTexts(_rows.at(index.row()), _fixedTerm);
    switch (role) {
    case OrderIdRole: return texts.value("orderId");
    case SelectedRole: return texts.value("selected");
    case NameRole: return texts.value("name");
    case RateRole: return texts.value("rate");
    case MaxApyRole: return texts.value("maxApy");
    case TargetNameRole: return texts.value("targetName");
    case TargetRateRole: return texts.value("targetRate");
    case TargetMaxApyRole: return texts.value("targetMaxApy");
    case BoxTitleRole: return texts.value("boxTitle");
    case IncreaseRole: return texts.value("increase");
    case ProductIdRole: return texts.value("productId");
    case TargetIdRole: return texts.value("targetId");
    default: return {};
    }
}

// QML delegates bind by these names. A new role needs an entry here and a case in data().
QHash<int, QByteArray> AiBoostOrderListModel::roleNames() const
{
    return {{OrderIdRole, "orderId"},       {SelectedRole, "selected"},     {NameRole, "name"},
            {RateRole, "rate"},             {MaxApyRole, "maxApy"},         {TargetNameRole, "targetName"},
            {TargetRateRole, "targetRate"}, {TargetMaxApyRole, "targetMaxApy"}, {BoxTitleRole, "boxTitle"},
            {IncreaseRole, "increase"},     {ProductIdRole, "productId"},   {TargetIdRole, "targetId"}};
}

// The models are members and also children of this object. Members are destroyed before the
// QObject base, and so leave its child list before it deletes its remaining children.
AIStrategyBoostPageController::AIStrategyBoostPageController(QObject* parent)
    : BaseController(parent), _fixedModel(true, this), _dailyModel(false, this)
{
}

void AIStrategyBoostPageController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getOrderSummary());
}

// State 1 means at least one order is listed, 2 that both lists are empty. It is set only once the
// product list has answered.
void AIStrategyBoostPageController::setLoadState(int state)
{
    updateProperty(this, _loadState, state, &AIStrategyBoostPageController::loadStateChanged);
}

// The models keep their own copies, so a change to either list stays invisible until this runs.
// Each call resets both models.
void AIStrategyBoostPageController::publish()
{
    _fixedModel.setRows(_fixedTermOrders);
    _dailyModel.setRows(_dailyOrders);
}

// A fixed-term order already on product 5 has nowhere to move by default. The quantity limit is
// inclusive: 100 passes, 99.99 does not, and a missing quantity counts as 0 and fails.
bool AIStrategyBoostPageController::isEligible(const AIOrderSummaryModel& o, bool fixedTerm)
{
    const QString source = o.sourceType.value_or(QString());
    return !(fixedTerm && o.productId == 5) && o.quantity.value_or(0) >= 100 && source != QLatin1String("COUPON")
        && source != QLatin1String("SECKILL");
}

QCoro::Task<> AIStrategyBoostPageController::getOrderSummary()
{
    // The coroutine can outlive the page, so this guard is tested after the wait and before any
    // member is used.
    QPointer<AIStrategyBoostPageController> self(this);
    std::optional<AIOrderSummary> summary;
    try {
        summary = co_await AIAssetRepository::getOrderSummary();
    } catch (const AiFormatError&) {
        // An answer that cannot be parsed is treated like no answer: the lists stay as they were.
        // Other exceptions pass on to the caller.
        summary.reset();
    }
    if (!self)
        co_return;
    if (summary) {
        _orderSummary = summary;
        _fixedTermOrders.clear();
        _dailyOrders.clear();
        // A new order starts ticked, while a known one takes its tick from the snapshot. If the
        // user unticked order 900101, it comes back unticked after a reload.
        const auto keepTick = [](AIOrderSummaryModel& o, const QList<AIOrderSummaryModel>& snapshot) {
            o.isSel = true;
            for (const AIOrderSummaryModel& s : snapshot)
                if (s.orderId == o.orderId)
                    o.isSel = s.isSel.value_or(false);
        };
        for (const AIOrderTypeSummary& group : summary->data.value_or(QList<AIOrderTypeSummary>())) {
            // Only type 1 is fixed-term; a group of another type, or with none, goes to the daily
            // list.
            const bool fixed = group.productType == 1;
            for (AIOrderSummaryModel o : group.orderInfoList.value_or(QList<AIOrderSummaryModel>())) {
                if (!isEligible(o, fixed))
                    continue;
                keepTick(o, fixed ? _fixedTermSnapshot : _dailySnapshot);
                o.productType = fixed ? 1 : 0;
                (fixed ? _fixedTermOrders : _dailyOrders).append(o);
            }
            // Replaced only after the whole group has read the old snapshot. An order that has
            // left the list is forgotten here, and would start ticked if it came back.
            if (fixed)
                _fixedTermSnapshot = _fixedTermOrders;
            else
                _dailySnapshot = _dailyOrders;
        }
        publish();
        // A reload can drop ticked orders, so the count and button must be worked out again.
        checkBtn();
    }
    // Runs even when the summary brought nothing, and is not awaited: a caller of
    // getOrderSummary() resumes while rates and targets may still be pending.
    AppErrorZone::run(getAiProductSimpleList());
}

QCoro::Task<> AIStrategyBoostPageController::getAiProductSimpleList()
{
    QPointer<AIStrategyBoostPageController> self(this);
    std::optional<QList<AiProductItemEntity>> list;
    try {
        list = co_await AiRepository::getAiProductSimpleList();
    } catch (const AiFormatError&) {
        list.reset();
    }
    // Without a product list the load state and the orders stay as they are.
    if (!self || !list)
        co_return;
    _productList = *list;
    for (const AiProductItemEntity& p : std::as_const(_productList)) {
        for (QList<AIOrderSummaryModel>* group : {&_fixedTermOrders, &_dailyOrders}) {
            for (AIOrderSummaryModel& o : *group) {
                // An order without a product id gets no rate from this list.
                if (o.productId && p.id.integer() == o.productId) {
                    if (const std::optional<double> rate = p.dailyReturnRate.real())
                        o.curYearReturnRateTx = AiAny(*rate * 365);
                }
                // Product 5 becomes the target of every listed order, whichever product the order
                // is on. selectStrategy() can change it afterwards.
                if (p.id.text() == QLatin1String("5"))
                    o.updradeProductInfo = p;
            }
        }
    }
    publish();
    setLoadState(_fixedTermOrders.isEmpty() && _dailyOrders.isEmpty() ? 2 : 1);
}

// Must follow each change of a tick or of the lists. One signal announces both the count and the
// button state.
void AIStrategyBoostPageController::checkBtn()
{
    int count = 0;
    for (const QList<AIOrderSummaryModel>* group : {&_dailyOrders, &_fixedTermOrders})
        for (const AIOrderSummaryModel& o : *group)
            count += ticked(o) ? 1 : 0;
    _selectedCount = count;
    _confirmEnabled = count > 0;
    Q_EMIT selectionChanged();
}

// The index is a row of the shown model, which matches the list because publish() copies it in
// order. An index out of range is ignored.
void AIStrategyBoostPageController::toggle(bool fixedTerm, int index)
{
    QList<AIOrderSummaryModel>& group = fixedTerm ? _fixedTermOrders : _dailyOrders;
    if (index < 0 || index >= group.size())
        return;
    group[index].isSel = !ticked(group[index]);
    // The snapshot keeps the tick across reloads.
    QList<AIOrderSummaryModel>& snapshot = fixedTerm ? _fixedTermSnapshot : _dailySnapshot;
    for (AIOrderSummaryModel& s : snapshot)
        if (s.orderId == group[index].orderId)
            s.isSel = group[index].isSel;
    publish();
    checkBtn();
}

void AIStrategyBoostPageController::SwitchSelectStrategy(const QString& curId, const QString& upgradeId, int index)
{
    AppErrorZone::run(selectStrategy(curId, upgradeId, index));
}

// The ids are taken by value because the coroutine goes on after its caller has returned, when
// references could dangle.
QCoro::Task<> AIStrategyBoostPageController::selectStrategy(QString curId, QString upgradeId, int index)
{
    QPointer<AIStrategyBoostPageController> self(this);
    if (index < 0)
        co_return;
    // The picker returns an index into this local list, so a reload that replaces the product list
    // while the picker is open cannot shift the choice.
    const QList<AiProductItemEntity> offered = ai_strategy::candidates(curId, _productList);
    const std::optional<int> chosen = co_await ai_strategy::pick(curId, upgradeId, offered);
    if (!self || !chosen)
        co_return;
    // Only a product of a higher id can be chosen; the picker greys the others out.
    const std::optional<Decimal> cur = ai_num::parseLoose(curId);
    // Compared as numbers, not as text: "10" is above "5" as a number but sorts before it as text.
    // An id that does not parse changes nothing.
    const std::optional<Decimal> id = offered.at(*chosen).id.decimal();
    if (!cur || !id || !(*cur < *id))
        co_return;
    // The group is chosen by the order's product, as the picker was opened for it.
    QList<AIOrderSummaryModel>& target = curId == QLatin1String("1") ? _dailyOrders : _fixedTermOrders;
    // Checked after the picker closes, since a reload may have shortened the list meanwhile.
    if (index < target.size())
        target[index].updradeProductInfo = offered.at(*chosen);
    publish();
}

// Fixed-term orders come first, then daily ones, the same order as in upgradeBody().
QVariantList AIStrategyBoostPageController::confirmRows() const
{
    QVariantList rows;
    for (const AIOrderSummaryModel& o : _fixedTermOrders)
        if (ticked(o))
            rows.append(AiBoostOrderListModel::rowTexts(o, true));
    for (const AIOrderSummaryModel& o : _dailyOrders)
        if (ticked(o))
            rows.append(AiBoostOrderListModel::rowTexts(o, false));
    return rows;
}

void AIStrategyBoostPageController::SwitchConfirmStrategy()
{
    AppErrorZone::run(confirmStrategy());
}

QCoro::Task<> AIStrategyBoostPageController::confirmStrategy()
{
    QPointer<AIStrategyBoostPageController> self(this);
    // Spares the user a sheet that could send nothing. upgrade() still takes its own hold, because
    // things can change while the sheet is open.
    if (_submit.busy() || !_confirmEnabled)
        co_return;
    Router& router = Router::instance();
    router.closeBottomSheet();
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/SwitchConfirmStrategyDialog.qml")),
                         {{"rows", confirmRows()}}};
    const QVariant choice = co_await router.bottomSheet(page);
    // Any valid value confirms, even 0, so the test is on validity and not on the value. A sheet
    // closed without a choice sends nothing.
    if (self && choice.isValid())
        co_await upgrade();
}

// Gives, for one ticked order, [{"orderId":"900102","targetProductId":5}]. An empty string, not an
// empty array, means there is nothing to send, and upgrade() stops on it.
QString AIStrategyBoostPageController::upgradeBody() const
{
    OrderedJson list = OrderedJson::array();
    for (const QList<AIOrderSummaryModel>* group : {&_fixedTermOrders, &_dailyOrders}) {
        for (const AIOrderSummaryModel& o : *group) {
            // An order without a target yet (the product list has not answered) is not sent.
            if (!ticked(o) || !o.updradeProductInfo || !o.updradeProductInfo->id)
                continue;
            OrderedJson move = OrderedJson::object();
            move["orderId"] = o.orderId.value_or(QString()).toStdString();
            move["targetProductId"] = toOrderedJson(o.updradeProductInfo->id.json());
            list.push_back(move);
        }
    }
    return list.empty() ? QString() : dumpCompactString(list);
}

QCoro::Task<> AIStrategyBoostPageController::upgrade()
{
    QPointer<AIStrategyBoostPageController> self(this);
    const QString body = upgradeBody();
    if (body.isEmpty())
        co_return;
    // One upgrade at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    RepoResult<> upgraded = co_await AiRepository::upgrade(body);
    if (!self)
        co_return;
    // The hold ends with the answer, before the orders are read again, so it does not cover the
    // reload.
    hold.release();
    if (!upgraded) {
        // Said once (by the client: why, or that the outcome is unknown). A refusal adds the page's
        // own notice; ticks and targets stay for a retry. An unknown outcome reads the orders again.
        upgraded.error().showUnlessShown();
        if (upgraded.error().refused()) {
            CommonSnackBar::showError(lt("finance_order_op_error"));
            co_return;
        }
        co_await getOrderSummary();
        co_return;
    }
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // Tells other pages that orders changed; the investment lists reload on event 229.
    EventBus::eventBus().fire(MessageEvent{229, {}});
    // Fixed-term orders now on product 5 fail isEligible() and leave the list with this read.
    co_await getOrderSummary();
}

void AIStrategyBoostPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiGearUpGradeHelpCenterPath);
}
