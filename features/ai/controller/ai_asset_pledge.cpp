/*
 * Lets the user pick eligible orders, checks an amount against what they offer and sends both as
 * one pledge. Fetching fills a list and an id map; the selection holds only ids, and the total
 * looks them up in the map, so an order counts only once it has been fetched. Changes are
 * announced through publishPledge. The coroutines note _userEpoch at the start and compare it
 * after each wait, so an answer meant for an earlier user is not applied.
 */
#include "features/ai/controller/ai_asset_controller.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/ai/utils/ai_pledge_figures.h"
#include "features/ai/repository/ai_pledge_status.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"

#include <QPointer>

// The AI tab's pledge of fixed-period orders as futures margin: the mode, the selection, the
// amount and the submit.

using ai_frame::quietly;

// Leaving the mode drops both selection and amount, while entering it leaves them as they are.
void AIAssetController::togglePledgeMode(bool on)
{
    _isPledgeMode = on;
    if (!on) {
        _selectedPledgeOrderIds.clear();
        _pledgeAmountText.clear();
    }
    publishPledge();
}

// The id is not checked against the fetched orders: an unlisted one is counted as selected but
// adds nothing to the total.
void AIAssetController::toggleSelectPledgeOrder(const QString& orderId, bool selected)
{
    if (orderId.isEmpty())
        return;
    if (selected)
        _selectedPledgeOrderIds.insert(orderId);
    else
        _selectedPledgeOrderIds.remove(orderId);
    publishPledge();
}

// Returns a copy, so the caller's order stays valid when a later fetch rebuilds the map.
std::optional<AiPledgeEligibleOrder> AIAssetController::findPledgeEligibleOrder(const QString& orderId) const
{
    if (orderId.isEmpty())
        return std::nullopt;
    const auto it = _pledgeEligibleOrderMap.constFind(orderId);
    if (it == _pledgeEligibleOrderMap.constEnd())
        return std::nullopt;
    return *it;
}

QCoro::Task<> AIAssetController::fetchPledgeEligibleOrders()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto orders = co_await quietly(AiRepository::getAiPledgeEligibleOrders(0, 0, QStringLiteral("false"), false));
    // self is tested first because _stale is a member and the controller may be gone after the
    // wait.
    if (!self || _stale(epoch))
        co_return;
    // A read that gives no value empties the list instead of keeping old amounts on offer.
    _pledgeEligibleOrders = orders.value_or(QList<AiPledgeEligibleOrder>());
    _pledgeEligibleOrderMap.clear();
    for (const AiPledgeEligibleOrder& o : std::as_const(_pledgeEligibleOrders)) {
        const QString id = o.vevozOrderId.value_or(QString());
        // Orders without an id stay in the list but cannot be looked up, and so not summed.
        if (!id.isEmpty())
            _pledgeEligibleOrderMap.insert(id, o);
    }
    publishPledge();
}

Decimal AIAssetController::totalAvailablePledgeAmount() const
{
    Decimal sum(0);
    for (const QString& id : _selectedPledgeOrderIds) {
        const auto it = _pledgeEligibleOrderMap.constFind(id);
        if (it == _pledgeEligibleOrderMap.constEnd())
            continue;
        // A missing or unreadable amount counts as 0 and does not spoil the sum. Decimal keeps it
        // exact where doubles would drift.
        sum = sum + Decimal::parse(it->availablePledgeAmount.value_or(QStringLiteral("0"))).value_or(Decimal(0));
    }
    return sum;
}

void AIAssetController::setPledgeAmountText(const QString& text)
{
    updateProperty(this, _pledgeAmountText, text, &AIAssetController::publishPledge);
}

QString AIAssetController::pledgeAmountWarning(int selectedCount, const QString& amountText, const Decimal& available)
{
    // Unreadable text becomes 0, so "abc" and "0" get the same warning.
    return ai_pledge::pledgeWarningKey(selectedCount, Decimal::parse(amountText.trimmed()).value_or(Decimal(0)), available);
}

// Returns true only for a confirmed booking; false can also mean an unknown outcome. The amount is
// taken by value because the coroutine needs it after several waits.
QCoro::Task<bool> AIAssetController::submitPledgeFromAssetPage(QString amountText)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const QString warning = pledgeAmountWarning(selectedPledgeCount(), amountText, totalAvailablePledgeAmount());
    if (!warning.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(warning));
        co_return false;
    }
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    // Only a known "pledged before" skips the signed notice: an unknown state is asked once more,
    // and a pledge never goes out without either answer.
    std::optional<bool> pledgedBefore;
    // The loop tests whether an answer exists, not what it says: a known "no" ends it as well, and
    // two failures leave it empty.
    for (int attempt = 0; attempt < 2 && !pledgedBefore; ++attempt) {
        if (AiPledgeState* state = AiPledgeState::find())
            pledgedBefore = co_await quietly(state->fetchHasBeenPledged());
        else
            pledgedBefore = co_await quietly(AiRepository::getAiPledgeHasBeenPledged());
        if (!self || _stale(epoch))
            co_return false;
    }
    if (!pledgedBefore) {
        CommonSnackBar::showError(lt("request_failed"));
        co_return false;
    }
    if (!*pledgedBefore) {
        const std::optional<QString> signature = co_await showPledgeRiskNoticeDialog();
        if (!self || _stale(epoch) || !signature)
            co_return false;
    }
    AlertOptions o;
    o.content = lt("ai_stake_text_163") + QStringLiteral("\n\n") + lt("ai_stake_text_164");
    o.negativeText = lt("cancel");
    o.actionsVertical = true;
    o.textAlign = Qt::AlignHCenter;
    o.iconType = AlertV2IconType::info;
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
    const std::optional<QString> choice =
        co_await showBasicV2Dialog(lt("finance_order_tip_hold_ok"), lt("ai_stake_text_162"), o);
    if (!self || _stale(epoch) || choice.value_or(QString()) != QLatin1String("confirm"))
        co_return false;
    RepoResult<> created = co_await AiRepository::createAiPledgeOrder(QStringList(_selectedPledgeOrderIds.begin(), _selectedPledgeOrderIds.end()), amountText);
    // For a switched user the result is still reported, but no state is touched and no message
    // shown.
    if (!self || _stale(epoch))
        co_return created.ok();
    if (!created) {
        // Perhaps pledged: the eligible orders are read again before the form takes another tap.
        if (created.error().unknown()) {
            co_await fetchPledgeEligibleOrders();
            if (self && !_stale(epoch))
                co_await getOrderSummary(true);
        }
        created.error().showUnlessShown();
        co_return false;
    }
    AlertOptions done;
    done.iconType = AlertV2IconType::success;
    done.content = lt("ai_stake_text_076");
    // Not awaited, so the form is cleared and the orders are read again while the success dialog
    // is still open.
    AppErrorZone::run([](AlertOptions d) -> QCoro::Task<> { co_await showBasicV2Dialog(lt("i_know"), lt("ai_stake_text_075"), d); }(done));
    _pledgeAmountText.clear();
    _selectedPledgeOrderIds.clear();
    publishPledge();
    if (AiPledgeState* state = AiPledgeState::find())
        state->markHasBeenPledged();
    co_await fetchPledgeEligibleOrders();
    // Checked again because the fetch was another wait; the pledge itself succeeded, so the result
    // stays true either way.
    if (self && !_stale(epoch))
        co_await getOrderSummary(true);
    co_return true;
}
