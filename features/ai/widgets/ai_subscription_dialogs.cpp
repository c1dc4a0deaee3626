/*
 * Runs the dialogs around an AI subscription: the placing and success dialogs, the binding of an
 * inviter's code, the step-by-step guidance with its video, and the choice of payment accounts.
 * Both binding controllers go through bindInviter, under a submit guard, and check after the wait
 * that they still exist. The guidance controller directs a player object that only emits requests;
 * the actual playback reports back through its report methods. The payment controller edits a
 * working copy of the accounts and hands it out on confirm.
 */
#include "features/ai/widgets/ai_subscription_dialogs.h"

#include "common/base/error_zone.h"
#include "common/constant/h5_path.h"
#include "common/network/submit_failure.h"
#include "common/service/analytics_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "common/utils/video_playback.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"
#include "platform/core/build_settings.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

namespace {

// The router can tell that a dialog is open, but not which one; this flag marks it as the placing
// dialog, so that closePlacingDialog leaves others alone.
bool placingOpen = false;

/// Binds the inviter's code (empty: none); a refusal or failure is said. An answer that cannot be read
/// is said as a network failure, so the form can be sent again. With quietWhenFailed a failed request
/// says only the client's message (the dialog), else also that the code is invalid (the guidance sheet).
QCoro::Task<bool> bindInviter(QString code, bool quietWhenFailed)
{
    try {
        // There are three answers: true for bound, false for a refusal, and no value for a failed
        // request. Only the last can end quietly.
        const std::optional<bool> bound = co_await AiRepository::bindInviterCode(code);
        if (bound.value_or(false))
            co_return true;
        if (!bound && quietWhenFailed)
            co_return false;
    } catch (const AiFormatError&) {
        // Only an unreadable answer is handled here; other exceptions pass through to the awaiting
        // caller.
        submit_failure::show(submit_failure::text(std::current_exception()));
        co_return false;
    }
    CommonSnackBar::showError(lt("error_message_referral_code_format"));
    co_return false;
}

} // namespace

namespace ai_subscription {

void openPlacingDialog(QObject* controller)
{
    // A dialog already open is closed first, so the placing dialog does not stack on it.
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    placingOpen = true;
    DialogOptions options;
    // The user cannot dismiss this dialog; closePlacingDialog ends it once the order is settled.
    options.dismissible = false;
    const RoutePage page{QUrl(placingUrl), {{"ctrl", QVariant::fromValue(controller)}}};
    // The lambda captures nothing and takes the page and options by value. They live in the
    // coroutine's frame, which lasts until the dialog closes, long after this function has
    // returned.
    AppErrorZone::run([](RoutePage p, DialogOptions o) -> QCoro::Task<> {
        co_await Router::instance().dialog(p, o);
        placingOpen = false;
    }(page, options));
}

void closePlacingDialog()
{
    // Both tests are needed: the flag alone does not prove that a dialog is still open, and the
    // router alone does not say it is this one.
    if (placingOpen && Router::instance().isDialogOpen())
        Router::instance().closeDialog(QStringLiteral("placed"));
    placingOpen = false;
}

bool isPlacingDialogOpen()
{
    return placingOpen;
}

QCoro::Task<> showSubmitSuccess(QVariantMap fields)
{
    const QString orderId = fields.value(QStringLiteral("orderId")).toString();
    const QString productId = fields.value(QStringLiteral("productId")).toString();
    const RoutePage page{QUrl(successUrl), fields};
    const QVariant choice = co_await Router::instance().dialog(page);
    // A result other than "details" or "share", such as a plain dismissal, ends the flow here.
    if (choice.toString() == QLatin1String("details")) {
        // Set before navigating, because it applies to the next route opened.
        AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_submit_success_to_detail"),
                                                    QStringLiteral("vevoz_order_detail_view"));
        const QVariantMap args{{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}};
        co_await Navigation::to(QStringLiteral("/ravu/ai/commissionDetails"), args);
    } else if (choice.toString() == QLatin1String("share")) {
        co_await AiOrderShareInviteBottomDialog::show(orderId);
    }
}

QCoro::Task<> showVoucherDialog(QString message)
{
    AlertOptions o;
    o.content = message;
    o.iconType = AlertV2IconType::success;
    // Closes the dialog before opening the web page, so the dialog does not remain over it.
    o.positiveOnPressed = [] {
        Router::instance().closeDialog();
        Navigation::open(QStringLiteral("/webView"), QVariantMap{{QStringLiteral("url"), H5Path::activityCenterH5()},
                                                  {QStringLiteral("title"), lt("activity_center_new_user_activity")}});
    };
    co_await showBasicV2Dialog(lt("my_team_ai_trade_cta"), lt("ai_text_trust_success"), o);
}

} // namespace ai_subscription

// ---- binding ----

BindInvitationCodeDialogController::BindInvitationCodeDialogController(std::function<void()> bound, std::function<void()> skip,
                                                                       QString mode, QObject* parent)
    : BaseController(parent), onBound(std::move(bound)), onSkip(std::move(skip)), _mode(std::move(mode))
{
}

QString BindInvitationCodeDialogController::linkText() const
{
    // In "create" mode the link offers to skip the step; in other modes it cancels.
    return _mode == QLatin1String("create") ? lt("intro_skip") : lt("cancel");
}

QCoro::Task<bool> BindInvitationCodeDialogController::changeUserParentFather(QString code)
{
    // Sent as typed: a code of spaces is still a code, and the server judges it.
    if (code.isEmpty())
        co_return false;
    // The guard refuses a second tap while the first request is still running, so one code is not
    // sent twice.
    SubmitGuard::Hold hold = _submit.tryHold();
    if (!hold)
        co_return false;
    QPointer<BindInvitationCodeDialogController> self(this);
    const bool ok = co_await bindInviter(code, true);
    hold.release();
    // If the dialog went away during the request, the result is still returned, but no message is
    // shown and no callback runs.
    if (!self || !ok)
        co_return ok;
    CommonSnackBar::showSuccess(lt("tips_successfully_bound"));
    // The callback is run from a copy, so the function stays alive even if running it releases
    // this controller. No member is used after that point.
    const std::function<void()> bound = onBound;
    if (bound)
        bound();
    Router::instance().closeDialog(QStringLiteral("bound"));
    co_return true;
}

void BindInvitationCodeDialogController::setup(const QString& code)
{
    // The controller goes in as a weak pointer and the code as a copy, so neither depends on the
    // caller once the coroutine is suspended.
    AppErrorZone::run([](QPointer<BindInvitationCodeDialogController> self, QString c) -> QCoro::Task<> {
        if (self)
            co_await self->changeUserParentFather(c);
    }(this, code));
}

// ---- guidance ----

OrderGuidanceVideoPlayer::OrderGuidanceVideoPlayer(QUrl source, QObject* parent) : QObject(parent), _source(std::move(source)) {}

double OrderGuidanceVideoPlayer::aspectRatio() const
{
    // Until a clip with a real size is known the ratio is 1, which also avoids dividing by a zero
    // height. A 1920 by 1080 clip gives about 1.78.
    if (!_initialized || _size.width() <= 0 || _size.height() <= 0)
        return 1;
    const double ratio = _size.width() / _size.height();
    return ratio > 0 ? ratio : 1;
}

void OrderGuidanceVideoPlayer::setClip(bool initialized, QSizeF size)
{
    // The old ratio is read before the fields change, so the signal is sent only on a real
    // difference: a square clip that loads keeps 1 and sends none.
    const double ratio = aspectRatio();
    updateProperty(this, _initialized, initialized, &OrderGuidanceVideoPlayer::initializedChanged);
    _size = size;
    if (aspectRatio() != ratio)
        Q_EMIT aspectRatioChanged();
}

void OrderGuidanceVideoPlayer::initialize()
{
    // Only resets the state. The outcome arrives later through reportInitialized or reportFailed,
    // and both emit settled.
    setClip(false, {});
}

void OrderGuidanceVideoPlayer::setLooping(bool v)
{
    updateProperty(this, _looping, v, &OrderGuidanceVideoPlayer::loopingChanged);
}

void OrderGuidanceVideoPlayer::setVolume(double v)
{
    updateProperty(this, _volume, v, &OrderGuidanceVideoPlayer::volumeChanged);
}

void OrderGuidanceVideoPlayer::play()
{
    // Only a request: the playing state changes when reportPlaying confirms it, not here.
    Q_EMIT playRequested();
}

void OrderGuidanceVideoPlayer::pause()
{
    Q_EMIT pauseRequested();
}

bool OrderGuidanceVideoPlayer::videoAvailable()
{
    return video_playback::available();
}

void OrderGuidanceVideoPlayer::reportInitialized(QSizeF videoSize)
{
    setClip(true, videoSize);
    Q_EMIT settled();
}

void OrderGuidanceVideoPlayer::reportFailed()
{
    // A failure also settles, so those waiting for the clip are not left waiting; the ratio
    // returns to 1.
    setClip(false, {});
    Q_EMIT settled();
}

void OrderGuidanceVideoPlayer::reportPlaying(bool playing)
{
    updateProperty(this, _playing, playing, &OrderGuidanceVideoPlayer::playingChanged);
}

OrderGuidanceController::OrderGuidanceController(bool hasInviter, std::function<void()> onBound, QObject* parent)
    : BaseController(parent), _hasInviter(hasInviter), _onBound(std::move(onBound))
{
}

void OrderGuidanceController::onInit()
{
    BaseController::onInit();
    // Steps 0 to 3 explain and step 4 shows the video; step 5, the invitation code, exists only
    // for a user without an inviter.
    _totalSteps = _hasInviter ? 5 : 6;
    // The clip loads while the first steps are read; once settled it plays once, muted.
    _player = new OrderGuidanceVideoPlayer(QUrl(videoUrl()), this);
    // Connected before initialize is called, so an early settled signal is not missed. It fires
    // for a failed clip too, so videoReady means that loading has ended, not that the clip can
    // play.
    connect(_player, &OrderGuidanceVideoPlayer::settled, this, [this] {
        _player->setLooping(false);
        _player->setVolume(_volume);
        updateProperty(this, _videoReady, true, &OrderGuidanceController::videoReadyChanged);
    });
    _player->initialize();
    Q_EMIT startedChanged();
    Q_EMIT totalStepsChanged();
    Q_EMIT videoPlayerChanged();
}

void OrderGuidanceController::onClose()
{
    BaseController::onClose();
    // Deletion waits for the event loop, so a signal of the player that is still being handled can
    // finish first.
    if (_player)
        _player->deleteLater();
}

void OrderGuidanceController::setCurrentStep(int step)
{
    // With five steps, 7 becomes 4 and -1 becomes 0. The inner maximum keeps the upper bound from
    // falling below 0, a case std::clamp does not define.
    step = std::clamp(step, 0, std::max(0, totalSteps() - 1));
    updateProperty(this, _currentStep, step, &OrderGuidanceController::currentStepChanged);
}

void OrderGuidanceController::setClickState()
{
    // Either skipping or a non-empty code is enough to complete. This has to run after each change
    // of the two, or the button state goes stale.
    _canComplete = _skipInvite || !_inviteCode.isEmpty();
    Q_EMIT stateChanged();
}

void OrderGuidanceController::setSkipInvite(bool v)
{
    if (v == _skipInvite)
        return;
    // Choosing to skip discards a typed code, so the two do not compete; choosing not to skip does
    // not bring the code back.
    _skipInvite = v;
    if (v)
        _inviteCode.clear();
    setClickState();
}

void OrderGuidanceController::setInviteCode(const QString& code)
{
    if (code == _inviteCode)
        return;
    // Longer input is cut without a message: of 60 characters the first 50 are kept.
    _inviteCode = code.left(50);
    setClickState();
}

void OrderGuidanceController::setPlaying(bool v)
{
    updateProperty(this, _isPlaying, v, &OrderGuidanceController::stateChanged);
}

void OrderGuidanceController::setVolume(double v)
{
    // The volume is stored even without a player, and the settled handler applies it again once
    // the clip has loaded.
    updateProperty(this, _volume, v, &OrderGuidanceController::stateChanged);
    if (_player)
        _player->setVolume(_volume);
}

void OrderGuidanceController::tapVideo()
{
    if (!_player)
        return;
    // The decision rests on what the player last reported, not on the controller's own flag, so a
    // clip reported as stopped starts again on the next tap.
    if (_player->isPlaying()) {
        setPlaying(false);
        _player->pause();
    } else {
        setPlaying(true);
        _player->play();
    }
}

void OrderGuidanceController::tapSound()
{
    // Switches between silent and half volume; an earlier level such as 0.8 is not restored.
    setVolume(_volume > 0 ? 0 : 0.5);
}

QString OrderGuidanceController::videoUrl() const
{
    QString origin = BuildSettings::string(QStringLiteral("staticContentBaseUrl"));
    // Removes every trailing slash, so the path appended below brings the only one.
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin + QStringLiteral("/video/ai_video.mp4");
}

QVariantList OrderGuidanceController::steps() const
{
    const auto step = [](const char* title, const char* picture, const char* bullets) {
        QStringList keys;
        // A prefix such as "vevoz_description_" gives the keys ending in 1, 2 and 3; a null prefix
        // gives no bullets.
        for (int i = 1; bullets && i <= 3; ++i)
            keys.append(lt((QString::fromLatin1(bullets) + QString::number(i)).toLatin1().constData()));
        return QVariantMap{{"title", lt(title)}, {"picture", QString::fromLatin1(picture)}, {"bullets", keys}};
    };
    // The four entries match steps 0 to 3. Adding or removing one shifts the video and invitation
    // steps, whose numbers are written out in next, previous and onInit.
    return {step("vevoz_title_1", "order_guidance_step1_en", "vevoz_description_"),
            step("vevoz_title_2", "order_guidance_step2_en", "vevoz_vyn_model_"),
            step("vevoz_title_3", "order_guidance_step3_en", "vevoz_global_data_"),
            step("vevoz_fund_pool_question", "order_guidance_step4_en", "vevoz_fund_pool_")};
}

void OrderGuidanceController::next()
{
    // The starting step is remembered because setCurrentStep changes the member before the later
    // test.
    const int from = _currentStep;
    if (from == 4) {
        if (_player)
            _player->pause();
        setPlaying(false);
        // With an inviter, step 4 is the last one, so going on closes the sheet instead of moving
        // to the code step.
        if (_hasInviter) {
            Router::instance().closeBottomSheet();
            return;
        }
    }
    setCurrentStep(from + 1);
    // The clip starts once its step shows.
    if (from == 3) {
        if (_player)
            _player->play();
        setPlaying(true);
    }
}

void OrderGuidanceController::previous()
{
    // Leaving the video step backwards stops the clip, as leaving it forwards does. At step 0 the
    // clamp in setCurrentStep keeps the position.
    if (_currentStep == 4) {
        if (_player)
            _player->pause();
        setPlaying(false);
    }
    setCurrentStep(_currentStep - 1);
}

QCoro::Task<bool> OrderGuidanceController::changeUserParentFather()
{
    // Checked here as well as through the button state, so a call without a code or a skip sends
    // nothing.
    if (!_canComplete)
        co_return false;
    SubmitGuard::Hold hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // Sent as typed: a code of spaces is still a code, and the server judges it.
    const QString code = _skipInvite ? QString() : _inviteCode;
    QPointer<OrderGuidanceController> self(this);
    const bool ok = co_await bindInviter(code, false);
    hold.release();
    if (!self || !ok)
        co_return ok;
    // Skipping sends an empty code through the same request and still closes the sheet and runs
    // the callback; only the message about a bound code is left out.
    if (!code.isEmpty())
        CommonSnackBar::showSuccess(lt("tips_successfully_bound"));
    // Closing the sheet lets its opener release this controller: the action is copied first and
    // nothing of this object is touched after.
    const std::function<void()> bound = _onBound;
    Router::instance().closeBottomSheet(QStringLiteral("bound"));
    if (bound)
        bound();
    co_return true;
}

void OrderGuidanceController::complete()
{
    AppErrorZone::run([](QPointer<OrderGuidanceController> self) -> QCoro::Task<> {
        if (self)
            co_await self->changeUserParentFather();
    }(this));
}

SwitchPaymentAccountController::SwitchPaymentAccountController(QVariantList accounts, OnConfirm onConfirm, OnToggle onToggle,
                                                               QObject* parent)
    : BaseController(parent), _accounts(std::move(accounts)), _onConfirm(std::move(onConfirm)), _onToggle(std::move(onToggle))
{
}

void SwitchPaymentAccountController::onInit()
{
    BaseController::onInit();
    // Toggles work on this copy, and _accounts keeps the list as it was given.
    _entries = _accounts;
    Q_EMIT entriesChanged();
}

void SwitchPaymentAccountController::toggle(int index)
{
    if (index < 0 || index >= _entries.size())
        return;
    // The entry is copied out, changed and written back, as toMap returns a value and not a
    // reference into the list. The callback runs before the signal and already finds the new state
    // stored.
    QVariantMap e = _entries.at(index).toMap();
    const bool selected = !e.value(QStringLiteral("selected")).toBool();
    e.insert(QStringLiteral("selected"), selected);
    _entries[index] = e;
    if (_onToggle)
        _onToggle(int(index), selected);
    Q_EMIT entriesChanged();
}

// Reduces the selected entries to one number: id 0 alone gives 0, other ids alone give 1, both
// together give -1, and no selection gives no value. An entry without a readable id counts as id
// 0, since toInt then returns 0.
std::optional<int> SwitchPaymentAccountController::accountType(const QVariantList& entries)
{
    bool spot = false, ai = false;
    for (const QVariant& v : entries) {
        const QVariantMap e = v.toMap();
        if (!e.value(QStringLiteral("selected")).toBool())
            continue;
        (e.value(QStringLiteral("id")).toInt() == 0 ? spot : ai) = true;
    }
    if (spot && ai)
        return -1;
    if (spot)
        return 0;
    if (ai)
        return 1;
    return std::nullopt;
}

bool SwitchPaymentAccountController::confirm()
{
    const std::optional<int> type = accountType(_entries);
    // Without a selection the callback does not run, and false tells the caller that nothing was
    // confirmed. True means only that there was a selection, even when no callback is set.
    if (!type)
        return false;
    if (_onConfirm)
        _onConfirm(_entries, *type);
    return true;
}
