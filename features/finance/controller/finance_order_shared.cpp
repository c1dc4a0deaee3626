/*
 * Implements the steps that the earn order screens have in common: account check, coin choice,
 * invite-code binding, handling of submit results, and the tip and success dialogs. Work that
 * waits for a server or a dialog runs as a coroutine, and plain callers start it through
 * AppErrorZone. Since a screen can disappear during such a wait, its owner is held weakly or its
 * route key compared before anything is done for it. On an order tap the invite gate decides which
 * coroutine runs, and the result helpers then turn the answer into a message, a refresh or a
 * renewed request for a code.
 */
#include "features/finance/controller/finance_order_shared.h"

#include "common/base/error_zone.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

using LocalizedString::local;

void ValidationController::setText(const QString& text)
{
    // textChanged is the notify signal of hasText as well, so this one update covers both
    // properties.
    updateProperty(this, _text, text, &ValidationController::textChanged);
}

QCoro::Task<> checkFinanceAccountOpenDialog()
{
    Router& router = Router::instance();
    // Taken before the first wait, so that it names the page that asked and not one opened later.
    const std::optional<RouteInfo> started = router.top();
    const std::optional<bool> open = co_await FinanceCommonRepository::fetchFinanceAccountCheck();
    // Three different answers end here: none at all, an account already open, or no context left
    // to show a dialog in. Only a definite false goes on.
    if (!open || *open || !router.hasContext())
        co_return;
    // A late answer: the order screen that asked is no longer the top page.
    const std::optional<RouteInfo> now = router.top();
    // Keys are compared, not mere presence, because another page may have taken the top place
    // during the request.
    if (!started || !now || now->key != started->key)
        co_return;
    const quint64 orderKey = started->key;
    bool leave = false;
    OkDialogOptions o;
    // The title is drawn by its own row, with the error mark before it.
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/finance/widgets/FinanceRateChangeTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("title"), local(QStringLiteral("温馨提示"), QStringLiteral("tips"))}};
    o.content = local(QStringLiteral("您还未开通理财交易"), QStringLiteral("finance_order_tip_open_account"));
    o.contentTextAlign = Qt::AlignHCenter;
    o.okText = local(QStringLiteral("立即开通"), QStringLiteral("finance_order_tip_open_account_ok"));
    o.cancelText = local(QStringLiteral("暂不开通"), QStringLiteral("finance_order_tip_open_account_cancel"));
    // A tap outside must not close the dialog, since neither flag would be set and the user would
    // have made no choice.
    o.barrierDismissible = false;
    bool activate = false;
    // The callbacks write to locals by reference. That works because these live in the coroutine
    // frame, which stays suspended until the dialog has finished.
    o.onTapOk = [&activate] { activate = true; };
    o.onTapCancel = [&leave] { leave = true; };
    co_await showOkDialog(nullptr, std::move(o));
    if (activate) {
        const std::optional<bool> opened = co_await FinanceCommonRepository::fetchFinanceAccountOpen();
        // No answer and an answer of false are reported alike. A successful opening shows no
        // message, and in both cases the order screen stays.
        if (!opened || !*opened)
            CommonSnackBar::showError(local(QStringLiteral("开通失败"), QStringLiteral("finance_order_tip_open_account_fail")));
        co_return;
    }
    // The dialog has closed; the order screen goes too, only when it is still the page on top.
    const std::optional<RouteInfo> top = router.top();
    // Checked against the top route once more because the page may have changed while the dialog
    // was up; without this, back() could close an unrelated page.
    if (leave && top && top->key == orderKey)
        router.back();
}

void FinancePledgeSuccessActions::copyCode()
{
    CommonUtil::copyWithNotice(inviteCode, local(QStringLiteral("复制成功"), QStringLiteral("finance_order_tip_success_copy_code")));
}

void FinancePledgeSuccessActions::later()
{
    // onDone is optional and calling an empty std::function would throw, hence the test. Here it
    // runs before the dialog closes, while invite() runs it afterwards.
    if (onDone)
        onDone();
    Router::instance().back();
}

void FinancePledgeSuccessActions::invite()
{
    Clipboard::instance().setText(link);
    Router::instance().back();
    CommonSnackBar::showSuccess(local(QStringLiteral("邀请链接已复制"), QStringLiteral("finance_order_tip_success_copy_link")));
    // The member can still be read after back() because the dialog's coroutine releases this
    // object with deleteLater, which waits for the event loop, and not with a direct delete.
    if (onDone)
        onDone();
}

QString FinancePledgeSuccessActions::text(const QString& key) const
{
    // Built once, on the first call. A key missing from the table gets an empty default, so a new
    // text in the dialog needs its entry here.
    static const QHash<QString, QString> defaults{
        {QStringLiteral("finance_order_tip_success_title"), QStringLiteral("质押成功")},
        {QStringLiteral("finance_order_tip_success_invite_friend"), QStringLiteral("邀请好友加入")},
        {QStringLiteral("finance_order_tip_success_invite_reward"), QStringLiteral("一起解锁多重奖励！")},
        {QStringLiteral("finance_order_tip_success_invite_code"), QStringLiteral("邀请码")},
        {QStringLiteral("finance_order_tip_success_cancel"), QStringLiteral("稍后再说")},
        {QStringLiteral("finance_order_tip_success_ok"), QStringLiteral("立即邀请")}};
    return local(defaults.value(key), key);
}

void showFinancePledgeOrderSuccess(const QString& inviteCode, const QString& link, std::function<void()> onDone)
{
    // Created without a parent; the coroutine below owns it in effect and releases it when the
    // dialog has closed.
    auto* actions = new FinancePledgeSuccessActions();
    actions->inviteCode = inviteCode;
    actions->link = link;
    actions->onDone = std::move(onDone);
    // The cast stores the pointer as a plain QObject*, the type under which QML can use it from a
    // property map.
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/finance/widgets/FinancePledgeOrderSuccessDialog.qml")),
                         {{QStringLiteral("actions"), QVariant::fromValue(static_cast<QObject*>(actions))}}};
    DialogOptions options;
    // With dismissal off, the dialog is left through later() or invite(), and both of them run
    // onDone.
    options.dismissible = false;
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine frame, whereas captures would be lost with the temporary lambda at the first
    // suspension.
    AppErrorZone::run([](RoutePage page, DialogOptions options, QPointer<FinancePledgeSuccessActions> a) -> QCoro::Task<> {
        co_await Router::instance().dialog(page, options);
        if (a)
            a->deleteLater();
    }(page, options, QPointer<FinancePledgeSuccessActions>(actions)));
}

QCoro::Task<QString> pickStakeCoin()
{
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/widgets/finance_pledge/FinancePledgeOrderCoinSheet.qml")), {}};
    const QVariant chosen = co_await Router::instance().bottomSheet(sheet);
    // A sheet closed without a choice needs no special case: an invalid QVariant becomes an empty
    // map, the lookup gives an invalid value, and that converts to an empty string.
    co_return chosen.toMap().value(QStringLiteral("coin")).toString();
}

void openStakeCoinSheet(QObject* owner, std::function<void(const QString&)> choose)
{
    AppErrorZone::run([](QPointer<QObject> owner, std::function<void(const QString&)> choose) -> QCoro::Task<> {
        // Closed without a row: the form stays as it was.
        const QString coin = co_await pickStakeCoin();
        // The owner is checked after the wait because choose may refer to the form, which can be
        // gone by then.
        if (owner && !coin.isEmpty())
            choose(coin);
    }(QPointer<QObject>(owner), std::move(choose)));
}

QCoro::Task<> loadEarnUserLevel(QObject* owner, std::function<void(const ResponseUserLevel&)> apply)
{
    QPointer<QObject> self(owner);
    const ResponseUserLevel level = co_await FinanceCommonRepository::fetchFinanceEarnUserInfo();
    // apply is dropped along with its owner, as it may capture it.
    if (!self)
        co_return;
    apply(level);
}

QCoro::Task<bool> bindInviteCode(QObject* owner, QString code,
                                 std::function<QString(const std::optional<ApiResponse>&)> refusalText)
{
    QPointer<QObject> self(owner);
    const std::optional<ApiResponse> envelope = co_await FinanceCommonRepository::fetchFinanceBindInviteCode(code);
    // False here does not mean a refusal: the code may well have been bound, but the screen that
    // would continue with the order is gone. No message is shown.
    if (!self)
        co_return false;
    // Only an answer with code 0 counts as bound. A missing answer reaches refusalText as nullopt,
    // so that function has to cope with it.
    if (!envelope || envelope->code != 0) {
        CommonSnackBar::showError(refusalText(envelope));
        co_return false;
    }
    co_return true;
}

QString inviteCodeRefusal(const std::optional<ApiResponse>& envelope)
{
    const QString msg = envelope ? envelope->msg.value_or(QString()) : QString();
    // An answer with an empty message is treated like no answer, so the user never sees a blank
    // error.
    return !msg.isEmpty() ? msg : local(QStringLiteral("邀请码校验失败"), QStringLiteral("finance_order_tip_invite_code_error"));
}

QString stakeFormText(const QString& key)
{
    static const QHash<QString, QString> defaults{
        {QStringLiteral("finance_order_title"), QStringLiteral("质押")},
        {QStringLiteral("finance_pledge_now"), QStringLiteral("立即质押")},
        {QStringLiteral("finance_order_invite_hint"), QStringLiteral("质押前请先填写邀请码")},
        {QStringLiteral("finance_order_pledge_amount"), QStringLiteral("质押数量")},
        {QStringLiteral("finance_order_auto_reorder"), QStringLiteral("自动复投")},
        {QStringLiteral("finance_order_all"), QStringLiteral("全部")},
        {QStringLiteral("finance_order_min_stake_amount"), QStringLiteral("起投")},
        {QStringLiteral("finance_order_balance_available"), QStringLiteral("理财账户可用")},
        {QStringLiteral("finance_coupon_balance_available"), QStringLiteral("体验金可用")}};
    return local(defaults.value(key), key);
}

void orderPastInviteGate(bool inviterBound, const QString& inviteCode, ShakeController& shake,
                         const std::function<QCoro::Task<>()>& orderNow,
                         const std::function<QCoro::Task<>(QString)>& orderAfterBinding,
                         const std::optional<QString>& askForCode)
{
    // A bound inviter wins over a typed code, which is then ignored. The code is submitted only in
    // the second branch, and the third places no order.
    if (inviterBound) {
        AppErrorZone::run(orderNow());
    } else if (!inviteCode.isEmpty()) {
        AppErrorZone::run(orderAfterBinding(inviteCode));
    } else {
        shake.notify();
        CommonSnackBar::showError(askForCode.value_or(stakeFormText(QStringLiteral("finance_order_invite_hint"))));
    }
}

// Returns false for both kinds of failure, so the caller must not read false as a refusal.
bool stakeTaken(const RepoResult<QJsonValue>& result, const std::function<void()>& refresh)
{
    if (result)
        return true;
    // An error not yet shown gets its text here and no refresh. One already shown skips the second
    // message and goes to refresh() instead.
    if (!result.error().shown) {
        // The server's refusal, in its earn text.
        CommonSnackBar::showError(result.error().text());
        return false;
    }
    refresh();
    return false;
}

bool inviterAsked(const RepoResult<QJsonValue>& result)
{
    // "Invitation code cannot be empty".
    constexpr qint64 kInviterMissing = 92007;
    // Both tests are needed: the number counts only when the server refused the request, not when
    // some other kind of error carries the same code.
    return !result && result.error().refused() && result.error().code == kInviterMissing;
}

void showFinanceTip(const QString& title, const QString& content, bool oneButton)
{
    OkDialogOptions o;
    o.title = title;
    o.content = content;
    // The flag is only ever switched off here; without oneButton the dialog keeps its own default
    // for the buttons.
    if (oneButton)
        o.twoButtons = false;
    o.okText = lt("finance_bonus_tip_ok");
    AppErrorZone::run(showOkDialog(nullptr, std::move(o)));
}

void showAutoReorderTip()
{
    OkDialogOptions o;
    o.title = LocalizedString::local(QStringLiteral("自动复投"), QStringLiteral("finance_order_auto_reorder"));
    o.content = LocalizedString::local(QStringLiteral("开启后若订单到期，系统会自动再次进行质押理财，无需人工操作"),
                                       QStringLiteral("finance_order_auto_reorder_tip"));
    // Unlike showFinanceTip(), this sets no okText, so the button keeps the dialog's default
    // label.
    AppErrorZone::run(showOkDialog(nullptr, std::move(o)));
}
