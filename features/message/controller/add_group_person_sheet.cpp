/*
 * Runs two dialogs that each send one text field to the chat service. A static show() registers a
 * fresh controller holding the group record and then opens the page, so the record is in place
 * when the page first asks for it. The page calls confirm(), which takes the submit guard and
 * awaits the subclass's changeUserParentFather(). Renaming goes through the shared updateGroup(),
 * while inviting makes its own call because it has an extra error case and a bus event to fire.
 */
#include "features/message/controller/add_group_person_sheet.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QPointer>
#include <QUrl>

void GroupFieldDialogController::setGroupInfo(const QVariantMap& info)
{
    updateProperty(this, _groupInfo, info, &GroupFieldDialogController::groupInfoChanged);
}

void GroupFieldDialogController::confirm(const QString& text)
{
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine frame, whereas captures would die with the temporary closure at the first
    // suspension. The hold lives in that frame too, so a second confirm during the request finds
    // the guard taken and sends nothing.
    AppErrorZone::run([](QPointer<GroupFieldDialogController> self, QString text) -> QCoro::Task<> {
        if (!self)
            co_return;
        const SubmitGuard::Hold hold = self->_submit.tryHold();
        if (hold)
            co_await self->changeUserParentFather(text);
    }(this, text));
}

QCoro::Task<bool> GroupFieldDialogController::updateGroup(ChatGroupUpdate update)
{
    QPointer<GroupFieldDialogController> self(this);
    // The target group comes from this dialog's own record, read before the wait, so callers fill
    // in just the fields they want changed.
    update.groupID = groupID();
    update.groupType = groupType();
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupInfo(update);
    const ChatResult result = co_await setting;
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    // The dialog may have gone while the request ran. Closing without this check could then
    // dismiss some other dialog; the result is still true, since the service took the change.
    if (self)
        Router::instance().closeDialog();
    co_return true;
}

void GroupFieldDialogController::showDialog(const QString& qmlFile, const QString& name, const QVariantMap& groupInfo,
                                           const QVariantMap& properties)
{
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/message/widgets/") + qmlFile), properties};
    DialogOptions options;
    options.name = name;
    options.arguments = QVariantMap{{QStringLiteral("groupInfo"), groupInfo}};
    AppErrorZone::run([](RoutePage page, DialogOptions options) -> QCoro::Task<> {
        QCoro::Task<QVariant> showing = Router::instance().dialog(page, options);
        co_await showing;
    }(page, options));
}

namespace {
// One dialog's controller at a time, made at the dialog's first read with this group.
template<class C>
void registerFor(const QVariantMap& groupInfo)
{
    Get::remove<C>();
    // The group is captured by value because the factory runs later, when the caller's reference
    // may no longer be valid.
    Get::lazyPut<C>([groupInfo] {
        auto* controller = new C;
        controller->setGroupInfo(groupInfo);
        return controller;
    });
}
} // namespace

QCoro::Task<bool> AddGroupPersonDialogController::changeUserParentFather(QString uid)
{
    QPointer<AddGroupPersonDialogController> self(this);
    // Sent as typed, also when empty: the chat service says what is wrong with it.
    QCoro::Task<ChatResult> inviting = ChatSdk::instance().inviteUserToGroup(groupID(), QStringList{uid});
    const ChatResult result = co_await inviting;
    // Tested ahead of the general failure below, which would otherwise show the service's own
    // description instead of the translated hint.
    if (result.code == kInvalidParameter) {
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("im_text_enter_valid_uid")));
        co_return false;
    }
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    if (self)
        Router::instance().closeDialog();
    // Outside the check on self: the member was invited even if the dialog has already gone, so
    // listeners still need to hear it.
    eventBus().fire(MessageEvent{209, QVariant()});
    co_return true;
}

void AddGroupPersonDialogController::show(const QVariantMap& groupInfo)
{
    registerFor<AddGroupPersonDialogController>(groupInfo);
    showDialog(QStringLiteral("AddGroupPersonDialog.qml"), QStringLiteral("addGroupPersonDialog"), groupInfo);
}

QCoro::Task<bool> SetGroupNameDialogController::changeUserParentFather(QString name)
{
    ChatGroupUpdate update;
    update.groupName = name;
    co_return co_await updateGroup(std::move(update));
}

void SetGroupNameDialogController::show(const QVariantMap& groupInfo)
{
    registerFor<SetGroupNameDialogController>(groupInfo);
    showDialog(QStringLiteral("SetGroupNameDialog.qml"), QStringLiteral("setGroupNameDialog"), groupInfo);
}

namespace {
// No factory: the opener registers each with its group.
const bool kGroupFieldDialogsRegistered = PageControllerRegistry::add<AddGroupPersonDialogController>()
                                          && PageControllerRegistry::add<SetGroupNameDialogController>();
} // namespace
