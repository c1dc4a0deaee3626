/*
 * Runs the home controller's network chains: the sign-up bonus, the chat bot entry, the invite
 * share, and the pop-ups with the open-screen update. The bonus chain goes from the activity
 * window to the new-user record, then to the task list, and ends with one dialog per coupon found.
 * The pop-up chain asks for the new-user record first when the user is signed in. The coroutines
 * hold a QPointer to the controller and test it after a wait before touching members, because the
 * controller may be destroyed meanwhile.
 */
#include "features/home/controller/home_controller_support.h"
#include "features/share/apis/share_repository.h"

// ---- the sign-up bonus chain ------------------------------------------------------------------

bool HomeController::inInviteWindow(const ActivityInviteTimeData& window, qint64 nowMs)
{
    // Both ends are inclusive. A missing bound reads as 0, so a window without an end is closed
    // for any present-day time.
    return nowMs >= window.startTime.value_or(0) && nowMs <= window.endTime.value_or(0);
}

QCoro::Task<> HomeController::_checkActivityTime()
{
    QPointer<HomeController> self(this);
    const auto window = co_await SignupBonusRepository::checkActivityTime();
    if (!self || !window)
        co_return;
    // The window is kept even when it is closed now; only the next step depends on the time.
    _activityInviteTime = window;
    // Compares with the app's Clock, in milliseconds like the window's bounds.
    if (inInviteWindow(*window, Clock::instance().nowMs()))
        co_await _checkNewUserInfoRegister();
}

QCoro::Task<> HomeController::_checkNewUserInfoRegister()
{
    QPointer<HomeController> self(this);
    const auto info = co_await SignupBonusRepository::checkNewUserInfo();
    if (!self || !info)
        co_return;
    // Stored before the activity test, so _newUserInfo is updated for users outside the activity
    // too.
    _newUserInfo = info;
    // Started with run, not awaited, so this coroutine ends without waiting for the tasks and
    // their coupons.
    if (info->inActivity())
        run(_getMyActivity());
}

QCoro::Task<> HomeController::_getMyActivity()
{
    QPointer<HomeController> self(this);
    const auto tasks = co_await SignupBonusRepository::getMyActivity();
    if (!self || !tasks)
        co_return;
    _myActivityTasks = *tasks;
    co_await _loadTaskCoupons(*tasks);
}

// Takes the list by value: the coroutine frame then owns it, and the loop can go on across its
// waits whatever happens to _myActivityTasks. Coupons are requested one after another, in task
// order.
QCoro::Task<> HomeController::_loadTaskCoupons(QList<ActivityTaskItem> tasks)
{
    QPointer<HomeController> self(this);
    for (const ActivityTaskItem& task : tasks) {
        // Only tasks of type 1 with an id lead to a coupon; a missing type reads as -1 and is
        // skipped.
        if (!task.taskId || task.taskType.value_or(-1) != 1)
            continue;
        const std::optional<qint64> id = task.numericTaskId();
        // An unusable id or a missing coupon costs only its own task; the loop goes on with the
        // next one.
        if (!id) {
            logger.w(QStringLiteral("home: a coupon task id that is not a number: ") + *task.taskId);
            continue;
        }
        const auto coupon = co_await SignupBonusRepository::getCouponDetails(*id);
        if (!self)
            co_return;
        if (!coupon) {
            logger.w(QStringLiteral("home: no coupon for task %1").arg(*id));
            continue;
        }
        // A coupon without a value is shown as 0. Without a localization host the message is the
        // bare number.
        const QString value = QString::number(coupon->value.value_or(0));
        auto* host = LocalizationHost::instance();
        const QString message = host ? host->message(QStringLiteral("vevoz_signup_bonus_msg"), {value}) : value;
        // Several qualifying tasks give several dialogs, one above the other.
        showSuccessDialog(lt("signup_success_title"), message, lt("my_team_ai_trade_cta"), [] {
            // Goes back first, then opens the web page. The lambda captures nothing, so it does
            // not depend on the controller still existing when the button is pressed.
            Router::instance().back();
            const QVariantMap args{{QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/battle/newUser"))},
                                   {QStringLiteral("title"), lt("activity_center_new_user_activity")}};
            home_pages::open(QStringLiteral("/webView"), args, QStringLiteral("home: the new-user page did not open: "));
        });
        // Sent once for each dialog, with the coupon value as text; it does not depend on the
        // button being pressed.
        Q_EMIT signupBonusShown(value);
    }
}

// The signed-in route to the pop-ups: it refreshes the new-user record, then hands the items on.
// The items are taken by value because they must outlive the request.
QCoro::Task<> HomeController::_checkNewUserInfo(QList<OpenScreenListItem> items)
{
    QPointer<HomeController> self(this);
    const auto info = co_await SignupBonusRepository::checkNewUserInfo();
    if (!self || !info)
        co_return;
    _newUserInfo = info;
    run(showHomePageDialogs(items));
}

// ---- chat bot, customer service and invites -------------------------------------------------

QCoro::Task<> HomeController::refreshImChatBotInfo(bool isShowLoading)
{
    QPointer<HomeController> self(this);
    // A guest has no agent, so the entry is reset if it exists, and nothing is requested.
    if (!isLogin()) {
        if (auto* entry = Get::tryFind<VipCustomerServiceEntryController>())
            entry->resetChatBotInfo();
        co_return;
    }
    std::optional<ImChatBotInfo> info;
    try {
        info = co_await IMRepository::getImChatBotInfo(isShowLoading);
    } catch (const std::exception& e) {
        logFailure("reading the chat bot", e);
    }
    // The sign-in is tested again because the user may have signed out during the request;
    // applying the answer then would undo the reset. A failed request leaves info empty and ends
    // here too, keeping what the entry already shows.
    if (!self || !info || !isLogin())
        co_return;
    VipCustomerServiceEntryController::find()->applyChatBotInfo(info->imAgentId, info->customerName, info->type == 1,
                                                                info->suffix);
}

void HomeController::openCustomerService()
{
    // The URL router's customer-service path signs guests in first and loads the agent when unknown.
    openLink(URLRouterService::customerServicePath);
}

QCoro::Task<> HomeController::getInviteProfileInfo()
{
    QPointer<HomeController> self(this);
    // The shared profile read: it shows the loading overlay, and the client reports a failure.
    const std::optional<InviteProfileInfo> profile = co_await ShareRepository::getInviteProfileInfo();
    if (!self || !profile)
        co_return;
    // A profile without an invite code still opens the dialog, with the link built from an empty
    // code.
    co_await SimpleShareDialog::show(BaseInviteController::getInviteNewLink(profile->inviteCode.value_or(QString())));
}

QCoro::Task<> HomeController::checkSplashAdUpdate()
{
    co_await _getOpenScreen();
}

// Two independent requests in turn: the pop-ups, then the open-screen record. Each has its own try
// block, so a failure in one is logged and does not cancel the other's work.
QCoro::Task<> HomeController::_getOpenScreen()
{
    QPointer<HomeController> self(this);
    // A failed pop-up request only means no pop-ups: the open-screen files still get updated.
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("app_poppup_new"));
        if (!self)
            co_return;
        if (answer && answer->data && !answer->data->isEmpty() && self) {
            const QList<OpenScreenListItem> items =
                home_promotion::mapHomeBannerNewToOpenScreenItems(*answer->data, isDarkMode());
            // Both branches are started with run, so an open pop-up does not hold back the
            // open-screen update below.
            if (isLogin())
                run(_checkNewUserInfo(items));
            else
                run(showHomePageDialogs(items));
        }
    } catch (const std::exception& e) {
        logFailure("loading the home pop-ups", e);
    }
    // Needed besides the test inside the try block: when the request throws, that one is skipped
    // and the controller may be gone.
    if (!self)
        co_return;
    std::optional<VisaSplashAdData> record;
    try {
        record = co_await AppRepository::homeGetOpenScreen();
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        logFailure("loading the open screen", e);
    }
    if (!record)
        co_return;
    // Kept in memory before the values are written to storage.
    _openScreenAd = record;
    auto* host = LocalizationHost::instance();
    // Turns a locale name such as "en_US" into the tag form "en-US"; without a host the tag is
    // empty.
    const QString tag = host ? QString(host->localeName()).replace(QLatin1Char('_'), QLatin1Char('-')) : QString();
    co_await home_promotion::storeOpenScreen(home_promotion::openScreenValues(*record, tag));
    if (!self)
        co_return;
}

QCoro::Task<> HomeController::showHomePageDialogs(QList<OpenScreenListItem> items)
{
    QPointer<HomeController> self(this);
    // The pop-ups belong to the home route. On another route the call ends here and the items are
    // dropped with it.
    if (Router::instance().currentRoute() != QLatin1String("/")) {
        logger.i(QStringLiteral("home: pop-ups wait for the home route"));
        co_return;
    }
    std::optional<QString> link;
    try {
        link = co_await PromotionDialog::show(items, QStringLiteral("app_poppup_new"));
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        // One failed pop-up never blocks what follows it.
        logFailure("showing the home pop-up", e);
        co_return;
    }
    // Only a link that is not blank is followed. The controller was tested after the dialog's
    // wait, so self still points to it here.
    if (link && !link->trimmed().isEmpty())
        co_await home_promotion::handleHomePromotionPopupLinkUrl(*link, self.data());
}
