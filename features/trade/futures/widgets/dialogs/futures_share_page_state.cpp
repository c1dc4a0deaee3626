/*
 * Backs the position share sheet: it holds the poster's data and switches, fetches the invite code
 * and derives the link from it, and turns the poster on screen into a saved PNG. QML reads it
 * through properties that share one changed signal. start() launches the fetch; funSave() runs
 * savePoster() and leaves closing to whoever handles closeRequested. The coroutines can outlive
 * the object, so each one that uses it after a wait first checks a weak pointer to _alive.
 */
#include "features/trade/futures/widgets/dialogs/futures_share_page_state.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/share/apis/share_repository.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/share_invite_controller.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/share/social_share.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesShare, "ravu.futures.share")

FuturesSharePageState::FuturesSharePageState(QObject* parent) : QObject(parent), _posterKey(newPosterKey()) {}
// Destruction drops _alive, which has no other owner, so the weak pointers held by suspended
// coroutines expire.
FuturesSharePageState::~FuturesSharePageState() = default;

void FuturesSharePageState::setModelMap(const QVariantMap& model)
{
    if (_model == model)
        return;
    _model = model;
    emit changed();
}

void FuturesSharePageState::setSwitch(bool& field, bool v)
{
    if (field != v) {
        field = v;
        emit changed();
    }
}

void FuturesSharePageState::setShowLeverage(bool v) { setSwitch(_showLeverage, v); }

void FuturesSharePageState::setShowProfitAmount(bool v) { setSwitch(_showProfitAmount, v); }

void FuturesSharePageState::setShowPrice(bool v) { setSwitch(_showPrice, v); }

bool FuturesSharePageState::signedIn() const
{
    return UserSession::signedIn();
}

void FuturesSharePageState::start()
{
    if (_started)
        return;
    // Set before the request and left set when it fails, so a later start() does not ask again.
    _started = true;
    AppErrorZone::run(_getInviteCode());
}

QCoro::Task<> FuturesSharePageState::_getInviteCode()
{
    std::weak_ptr<int> alive = _alive;
    std::optional<InviteProfileInfo> profile;
    try {
        profile = co_await ShareRepository::getInviteProfileInfo();
    } catch (const std::exception& e) {
        // A failed request leaves the code and the link empty.
        qCWarning(lcFuturesShare) << "invite profile failed:" << e.what();
        co_return;
    }
    if (alive.expired())
        co_return;
    // A missing profile or code becomes an empty string, and the link is still built from it.
    _inviteCode = profile ? profile->inviteCode.value_or(QString()) : QString();
    _inviteLink = BaseInviteController::getInviteLink(_inviteCode);
    emit changed();
}

void FuturesSharePageState::funSave()
{
    if (_saving)
        return;
    // The lambda captures nothing and takes the object as a parameter: parameters live in the
    // coroutine's frame, while captures would die with the temporary lambda during the first wait.
    AppErrorZone::run([](FuturesSharePageState* self) -> QCoro::Task<> {
        std::weak_ptr<int> alive = self->_alive;
        const bool ok = co_await self->savePoster();
        if (ok && !alive.expired())
            emit self->closeRequested();
    }(this));
}

QCoro::Task<bool> FuturesSharePageState::savePoster()
{
    std::weak_ptr<int> alive = _alive;
    ShareComponentHold hold;
    // The task runs straight through to its first wait, so this flag is up before funSave()
    // returns and a second tap is dropped.
    _saving = true;
    emit changed();
    // The boundary on screen is drawn from the same options, so its picture is the poster as chosen.
    const QByteArray png = co_await InviteShareActions::capture(_posterKey);
    bool ok = false;
    if (!png.isEmpty()) {
        const QVariantMap answer = co_await GallerySaver::instance().saveImage(
            png, QStringLiteral("futures_share_%1.png").arg(Clock::instance().nowMs()));
        ok = answer.value(QStringLiteral("isSuccess")).toBool();
        if (ok)
            CommonSnackBar::showSuccess(lt("save_picture_success"));
        else
            CommonSnackBar::showError(lt("save_picture_failed"));
    }
    // The result message above is shown even if the sheet has gone meanwhile; only the writes to
    // members need the object alive.
    if (!alive.expired()) {
        _saving = false;
        emit changed();
    }
    co_return ok;
}

void FuturesSharePageState::copyLink() { InviteShareActions().copy(_inviteLink, QStringLiteral("copy_success")); }

QCoro::Task<> showShareDialog(FuturesShareModel model)
{
    RoutePage page;
    page.component = QUrl(FuturesSharePageState::url);
    page.properties.insert(QStringLiteral("model"), model.toMap());
    DialogOptions options;
    options.name = QStringLiteral("futuresSharePage");
    options.dismissible = true;
    (void)co_await Navigation::await(options.name, Router::instance().bottomSheet(page, options));
}
