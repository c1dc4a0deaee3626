/*
 * Runs the member remark dialog from opening to result. show() registers a controller, passes it
 * to the page as "ctrl" and waits for the dialog to close. Confirm goes through
 * changeUserParentFather() to saveRemark(), whose onSaved callback fills the holder that show()
 * returns.
 */
#include "features/ai/widgets/set_nink_name_dialog.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

SetNinkNameDialogController::SetNinkNameDialogController(std::function<void(QString)> onSaved, qint64 memberUid, QObject* parent)
    : BaseController(parent), onSaved(std::move(onSaved)), _memberUid(memberUid), _remarkController(new ExTextEditingController(this))
{
    // Typing in the field thereby also refreshes bindings to text, which shares the changed
    // signal.
    connect(_remarkController, &ExTextEditingController::valueChanged, this, &SetNinkNameDialogController::changed);
}

void SetNinkNameDialogController::changeUserParentFather()
{
    // The controller and remark are passed as parameters, not captured, because a coroutine's
    // parameters live in its own frame.
    AppErrorZone::run([](QPointer<SetNinkNameDialogController> self, QString remark) -> QCoro::Task<> {
        if (self && co_await self->saveRemark())
            Router::instance().closeDialog(QVariant(remark));
    }(this, text()));
}

void SetNinkNameDialogController::cancel()
{
    Router::instance().closeDialog();
}

QCoro::Task<bool> SetNinkNameDialogController::saveRemark()
{
    QPointer<SetNinkNameDialogController> self(this);
    // Sent as typed: an empty remark clears it back to the account name. A second Confirm while one
    // is on its way sends again: a remark only sets a note, and the answer closes the sheet once.
    const QString remark = text();
    // A count rather than a flag, as sends may overlap: with two under way, the first answer
    // leaves 1 and busy stays true.
    ++_pending;
    Q_EMIT changed();
    const bool ok = co_await AiRepository::updateNick(_memberUid, remark);
    // The controller may be destroyed during the wait, so no member is touched until this is
    // checked.
    if (self) {
        --_pending;
        Q_EMIT changed();
    }
    if (!self)
        co_return false;
    if (!ok) {
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("COMMON_003")));
        co_return false;
    }
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("FUND_000")));
    // Runs before the caller closes the dialog, so the result is already stored when show()
    // resumes.
    if (onSaved)
        onSaved(remark);
    co_return true;
}

QCoro::Task<std::optional<QString>> SetNinkNameDialog::show(qint64 uid)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    // Shared with the callback, which the controller keeps and which may outlive this coroutine.
    auto saved = std::make_shared<std::optional<QString>>();
    Get::remove<SetNinkNameDialogController>();
    QPointer<SetNinkNameDialogController> c = Get::put(new SetNinkNameDialogController([saved](QString r) { *saved = r; }, uid));
    RoutePage page;
    page.component = QUrl(SetNinkNameDialog::url);
    page.properties.insert(QStringLiteral("ctrl"), QVariant::fromValue<QObject*>(c.data()));
    (void)co_await router.dialog(page);
    // Another show() may have registered its own controller during the wait; that one must stay.
    if (c && Get::tryFind<SetNinkNameDialogController>() == c.data())
        Get::remove<SetNinkNameDialogController>();
    co_return *saved;
}
