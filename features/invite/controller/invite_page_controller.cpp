/*
 * Loads the invite page's profile, commission figures, node info, invite records and rewards, and
 * runs the claim and navigation actions. Loads start without being waited for by the page; each
 * one that succeeds replaces its field and emits that field's signal. A refresh covers profile,
 * commission and node info, while records and rewards are fetched when their tab is selected.
 * Claims run one at a time, and their outcome decides which figures are loaded again. The static
 * view functions at the end turn records into display texts.
 */
#include "features/invite/controller/invite_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/string_ext.h"
#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "features/trade/common/utils/dateformat.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/decimal/decimal.h"
#include "platform/router/router.h"

#include <QPointer>

using invite_load::guarded;

namespace {
// Initialised for its side effect: registration runs during static initialisation, and the factory
// builds a new controller on each call.
const bool kInvitePageControllerRegistered = PageControllerRegistry::add<InvitePageController>([] { return new InvitePageController; });

// Only a missing value becomes "0"; an empty string that was sent passes through unchanged.
QString textOrZero(const std::optional<QString>& v)
{
    return v ? *v : QStringLiteral("0");
}
QString num(const std::optional<double>& v)
{
    return invite_json::numberText(v.value_or(0));
}
} // namespace

InvitePageController::InvitePageController(QObject* parent) : BaseInviteController(parent) {}

InvitePageController* InvitePageController::find()
{
    return Get::tryFind<InvitePageController>();
}

// A "tab" route parameter selects the tab on opening and also sets the scroll target, even when
// its value is unusable and falls back to tab 0. Without the parameter both stay as they were.
void InvitePageController::onInit()
{
    refresh();
    BaseInviteController::onInit();
    const RouteParameters params = Router::instance().parameters();
    if (!params.contains(QStringLiteral("tab")))
        return;
    changeTab(tabFromParameter(params.value(QStringLiteral("tab"))));
    _scrollTarget = kScrollTarget;
}

void InvitePageController::onClose()
{
    BaseInviteController::onClose();
}

// Accepts 0 to 2 and maps everything else to 0: "2" gives 2, while "3", "-1", "abc" and an empty
// value give 0.
int InvitePageController::tabFromParameter(const QString& value)
{
    bool ok = false;
    const int tab = (value.isEmpty() ? QStringLiteral("0") : value).toInt(&ok);
    return ok && tab >= 0 && tab <= 2 ? tab : 0;
}

void InvitePageController::setScrollOpacity(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    // qFuzzyCompare is relative and doesn't work when one side is 0, so both values are shifted by
    // 1. Changes too small to see then emit nothing.
    if (qFuzzyCompare(v + 1, _scrollOpacity + 1))
        return;
    _scrollOpacity = v;
    Q_EMIT scrollOpacityChanged();
}

// Opacity grows linearly over the given distance: offset 30 of 120 gives 0.25, and anything beyond
// 120 or below 0 is clamped by the setter. A distance of 0 is ignored, which avoids dividing by
// it.
void InvitePageController::onScrolled(double offset, double scaledPoints120)
{
    if (scaledPoints120 > 0)
        setScrollOpacity(offset / scaledPoints120);
}

// The three loads run side by side and may finish in any order, so no handler may count on
// another's data being there already.
void InvitePageController::refresh()
{
    AppErrorZone::run(_getInviteProfileInfo());
    AppErrorZone::run(_getCommissionInfo());
    AppErrorZone::run(getNodeInfo());
}

// Selecting the tab already shown loads nothing. Otherwise the index is announced first and the
// data follows, so the new tab shows its previous content until the answers arrive.
void InvitePageController::changeTab(int index)
{
    if (!updateProperty(this, _tabIndex, index, &InvitePageController::tabIndexChanged))
        return;
    switch (index) {
    case 0:
        AppErrorZone::run(_getCommissionInfo());
        break;
    case 1:
        AppErrorZone::run(_getCommissionInfo());
        AppErrorZone::run(_getInviteRecord());
        break;
    case 2:
        AppErrorZone::run(_getInviteReward());
        break;
    default:
        break;
    }
}

// Not a coroutine itself: it hands on the task from keep(), whose request has already gone out by
// the time this returns.
QCoro::Task<> InvitePageController::_getInviteProfileInfo()
{
    return invite_load::keep(this, "profile", InviteRepository::getInviteProfileInfo(), &InvitePageController::_profileInfo,
                             &InvitePageController::profileChanged);
}

QCoro::Task<> InvitePageController::_getCommissionInfo()
{
    return invite_load::keep(this, "commission", InviteRepository::getCommissionData(), &InvitePageController::_commissionData,
                             &InvitePageController::commissionChanged);
}

QCoro::Task<> InvitePageController::getNodeInfo()
{
    return invite_load::keep(this, "node info", InviteRepository::getNodeInfo(), &InvitePageController::_nodeInfo,
                             &InvitePageController::nodeInfoChanged);
}

// Written out instead of using keep() because the list sits in an optional inside the page. An
// answer without items keeps the old rows, whereas an empty list clears them.
QCoro::Task<> InvitePageController::_getInviteRecord()
{
    QPointer<InvitePageController> self(this);
    const auto page = co_await guarded("records", InviteRepository::getInviteRecordList());
    if (!self || !page || !page->items)
        co_return;
    _recordList = *page->items;
    Q_EMIT recordsChanged();
}

// Replaces the whole list with a single page; rows are not appended. As with the records, an
// answer without items changes nothing.
QCoro::Task<> InvitePageController::_getInviteReward()
{
    QPointer<InvitePageController> self(this);
    auto params = pulltorefresh::PagingParams::create(1, 10);
    params.extras.append({QStringLiteral("limit"), 10});
    const auto page = co_await guarded("rewards", InviteRepository::getInviteRewardList(params));
    if (!self || !page || !page->items)
        co_return;
    _rewardList = *page->items;
    Q_EMIT rewardsChanged();
}

QCoro::Task<> InvitePageController::_notReceivedReward()
{
    return invite_load::keep(this, "not received", InviteRepository::notReceivedReward(), &InvitePageController::_notReceivedRewardInfo,
                             &InvitePageController::notReceivedChanged);
}

void InvitePageController::loadNotReceived()
{
    AppErrorZone::run(_notReceivedReward());
}

// Returns nullopt when another claim is still running, so a double tap sends one request. The hold
// lives in the coroutine frame and therefore also covers the reloads awaited after an unknown
// outcome. A booked claim reloads the totals but not the reward list, whose row claim() updates.
QCoro::Task<std::optional<SubmitOutcome>> InvitePageController::receiveReward(qint64 id)
{
    const auto hold = _claiming.tryHold();
    if (!hold)
        co_return std::nullopt;
    QPointer<InvitePageController> self(this);
    const SubmitOutcome outcome = co_await InviteRepository::receiveReward(id);
    if (self && outcome.booked()) {
        refresh();
        loadNotReceived();
    } else if (self && outcome.unknown()) {
        // It may have been claimed: what the server holds now decides what shows (the loads log
        // their own failures).
        QCoro::Task<> rewards = _getInviteReward();
        // All three requests are started before the first await, so they overlap; awaiting each
        // call directly would run them one after another.
        QCoro::Task<> commission = _getCommissionInfo();
        QCoro::Task<> pending = _notReceivedReward();
        co_await std::move(rewards);
        co_await std::move(commission);
        co_await std::move(pending);
    }
    co_return outcome;
}

// Ignores an index outside the list and a reward already claimed, so a stale tap from the view
// sends nothing.
void InvitePageController::claim(int index)
{
    if (index < 0 || index >= _rewardList.size() || _rewardList.at(index).hasClaimed())
        return;
    const qint64 id = _rewardList.at(index).id.value_or(0);
    // The lambda captures nothing on purpose: the temporary closure is gone once the coroutine
    // suspends, while parameters are copied into its frame.
    AppErrorZone::run([](QPointer<InvitePageController> self, qint64 id) -> QCoro::Task<> {
        const auto outcome = co_await self->receiveReward(id);
        if (!self || !outcome || !outcome->booked())
            co_return;
        // Rows are matched by id, not by the tapped index, because the list may have been replaced
        // while the claim was under way.
        for (auto& r : self->_rewardList)
            if (r.id == id)
                r.status = 1;
        Q_EMIT self->rewardsChanged();
    }(QPointer<InvitePageController>(this), id));
}

// Opens the reward list only for an amount above zero: "12.5" opens it, while "0.00", a missing
// value or text that can't be parsed leads to the dialog.
void InvitePageController::goToReceiveReward(bool isDeposit)
{
    const QString total = (isDeposit ? _commissionData.depositRewards : _commissionData.fundRetention).value_or(QStringLiteral("0"));
    const Decimal amount = Decimal::fromString(total, Decimal(0));
    if (amount > Decimal(0))
        _goToRewardList();
    else
        AppErrorZone::run(_showNoRewardDialog(isDeposit));
}

QCoro::Task<> InvitePageController::_showNoRewardDialog(bool isDeposit)
{
    OkDialogOptions options;
    options.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/NoRewardDialogPicture.qml"));
    options.titleWidget.properties.insert(QStringLiteral("isDeposit"), isDeposit);
    options.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/NoRewardDialogContent.qml"));
    options.contentWidget.properties.insert(QStringLiteral("isDeposit"), isDeposit);
    options.twoButtons = false;
    options.okText = LtRuntime::textByKey(QStringLiteral("finance_order_tip_success_ok"));
    options.barrierDismissible = true;
    // The poster sheet opens once the dialog has gone.
    bool invite = false;
    // Captures a local by reference, which works because the frame keeps it alive while the dialog
    // is awaited. If OK is never tapped the flag stays false and no sheet follows.
    options.onTapOk = [&invite] { invite = true; };
    co_await showOkDialog(this, options);
    if (invite)
        co_await ShareInviteBottomDialog::show();
}

// Passes the commission figures as a JSON map taken now, so the opened page gets a snapshot that
// later reloads here don't change.
void InvitePageController::_goToRewardList(bool withCount)
{
    QVariantMap args{{QStringLiteral("commissionData"), _commissionData.toJson().toVariantMap()}};
    if (withCount)
        args.insert(QStringLiteral("notReceivedCount"), notReceivedCount());
    Navigation::open(QStringLiteral("/home/inviteRewardDetailPage"), args);
}

void InvitePageController::toInviteSetting()
{
    Navigation::open(QStringLiteral("/home/inviteSettingPage"));
}

void InvitePageController::toRules(bool isDeposit)
{
    const QVariantMap args{
        {QStringLiteral("url"), isDeposit ? H5Path::rechargeRulesUrl() : H5Path::retentionRulesUrl()},
        {QStringLiteral("title"), LtRuntime::textByKey(isDeposit ? QStringLiteral("deposit_reward_title") : QStringLiteral("retention_reward_title"))}};
    Navigation::open(QStringLiteral("/webView"), args);
}

void InvitePageController::copy(const QString& text, const QString& toastKey)
{
    CommonUtil::copyWithNotice(text, LtRuntime::textByKey(toastKey));
}

void InvitePageController::openSharePoster()
{
    AppErrorZone::run(ShareInviteBottomDialog::show());
}

void InvitePageController::openAiSharePoster()
{
    AppErrorZone::run(AiShareInviteBottomDialog::show());
}

// Builds the rows afresh on every call, so a view holding an earlier result sees new data only by
// reading again after recordsChanged().
QVariantList InvitePageController::records() const
{
    QVariantList out;
    for (const auto& r : _recordList)
        out.append(recordView(r));
    return out;
}

QVariantList InvitePageController::rewards() const
{
    QVariantList out;
    for (const auto& r : _rewardList)
        out.append(rewardView(r));
    return out;
}

InviteCommissionTexts InvitePageController::commissionView(const InviteCommissionData& d)
{
    // Filled by position, so the order must follow the member declarations of
    // InviteCommissionTexts. All of them are strings, so a swapped pair would still compile and
    // show the wrong figures.
    return {textOrZero(d.depositRewards), textOrZero(d.fundRetention), textOrZero(d.rewardAll), textOrZero(d.rebateAmount),
            textOrZero(d.rebateBackAmount), num(d.inviteesNum), num(d.tradeUserNum)};
}

// Missing numbers show as "0" and a missing code as empty text, unlike the reward rows, which use
// dashes.
QVariantMap InvitePageController::recordView(const InviteRecordItem& r)
{
    return {{QStringLiteral("inviteCode"), r.inviteCode.value_or(QString())},
            {QStringLiteral("inviteNum"), num(r.inviteNum)},
            {QStringLiteral("all"), num(r.all)},
            {QStringLiteral("depositAmount"), num(r.depositAmount)},
            {QStringLiteral("fundRetentionAmount"), num(r.fundRetentionAmount)}};
}

// Missing uid, code and amounts become "--" with the unit still attached, as in "-- USDT", so an
// unknown amount differs from a real 0. The ratio is the exception: when missing it is formatted
// as 0.
QVariantMap InvitePageController::rewardView(const InviteRewardItem& r)
{
    const bool deposit = r.isDeposit();
    const bool claimed = r.hasClaimed();
    const auto orDash = [](const std::optional<double>& v) { return v ? invite_json::numberText(*v) : QStringLiteral("--"); };
    return {{QStringLiteral("id"), QVariant::fromValue(r.id.value_or(0))},
            {QStringLiteral("isDeposit"), deposit},
            {QStringLiteral("claimed"), claimed},
            {QStringLiteral("uidText"), StringExt::format(LtRuntime::textByKey(QStringLiteral("invite_friend_uid")), {orDash(r.userId)})},
            {QStringLiteral("codeText"), LtRuntime::textByKey(QStringLiteral("uni_invite_code")) + QStringLiteral(": ")
                                             + r.inviteCode.value_or(QStringLiteral("--"))},
            {QStringLiteral("date"), r.getDate()},
            {QStringLiteral("amountText"), orDash(r.stubAmount) + QStringLiteral(" ROZIVU")},
            {QStringLiteral("equityText"), orDash(r.avgAmount) + QStringLiteral(" USDT")},
            {QStringLiteral("ratioText"), numToPercentValue(r.proportion.value_or(0), 2)}};
}
