/*
 * Drives the passkey list page and the page that offers to register a passkey. The void entry
 * points called from QML hand a coroutine to account_flow::start; it awaits PasskeyService, and on
 * the list page a successful add or delete shows a message and reloads the rows that passkeyRows()
 * serves. Coroutines that touch members after an await first copy the shared _alive flag, because
 * the page can be destroyed while a request is pending. Deletion takes two steps: askDelete()
 * opens a sheet, and confirmDelete() closes it and sends the request.
 */
#include "features/account/controller/passkey_management_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/account_flow.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QDateTime>


namespace {

const bool kManagement =
    PageControllerRegistry::add<PasskeyManagementController>([] { return new PasskeyManagementController(); });
const bool kBinding = PageControllerRegistry::add<PasskeyBindingController>([] { return new PasskeyBindingController(); });

} // namespace

PasskeyManagementController::PasskeyManagementController(QObject* parent) : BaseController(parent) {}

// Waiting coroutines hold their own reference to the flag, so it outlives the object and tells
// them to leave the members alone.
PasskeyManagementController::~PasskeyManagementController()
{
    *_alive = false;
}

void PasskeyManagementController::onInit()
{
    BaseController::onInit();
    account_flow::start(fetchPasskeys());
}

// The zone decides the day: 0 ms is "1970-01-01" in UTC but "1969-12-31" in a zone behind it.
QString PasskeyManagementController::addedDate(qint64 createTimeMs, const QTimeZone& zone)
{
    return QDateTime::fromMSecsSinceEpoch(createTimeMs, zone).toString(QStringLiteral("yyyy-MM-dd"));
}

QVariantList PasskeyManagementController::passkeyRows() const
{
    QVariantList out;
    for (const PasskeyModel& p : _passkeys) {
        const QString name = p.displayName.value_or(QString());
        // An id of -1 marks a record that askDelete() refuses, and an empty name gets the same
        // general title as a missing one.
        out.append(QVariantMap{{QStringLiteral("id"), p.id ? *p.id : qint64(-1)},
                               {QStringLiteral("title"), name.isEmpty() ? lt(QStringLiteral("passkey")) : name},
                               {QStringLiteral("date"), p.createTime ? lt(QStringLiteral("add_time")) + QStringLiteral(": ")
                                                                           + addedDate(*p.createTime)
                                                                     : QString()}});
    }
    return out;
}

QCoro::Task<> PasskeyManagementController::fetchPasskeys()
{
    const std::shared_ptr<bool> alive = _alive;
    _loading = true;
    Q_EMIT passkeysChanged();
    QList<PasskeyModel> list = co_await PasskeyService::instance().getPasskeys();
    if (!*alive)
        co_return;
    // The list and the loading flag change before the one signal that notifies both properties, so
    // QML does not see new rows marked as still loading.
    _passkeys = std::move(list);
    _loading = false;
    Q_EMIT passkeysChanged();
}

QCoro::Task<bool> PasskeyManagementController::addPasskey()
{
    const std::shared_ptr<bool> alive = _alive;
    const UserService* user = Get::tryFind<UserService>();
    const QString userName = user ? user->userInfo().userName().value_or(QString()) : QString();
    if (userName.isEmpty()) {
        CommonSnackBar::showError(lt(QStringLiteral("COMMON_002")));
        co_return false;
    }
    const bool ok = co_await PasskeyService::instance().registerPasskey(userName);
    // When the page has gone, the true result is still returned, but without a message or a
    // reload.
    if (!ok || !*alive)
        co_return ok;
    CommonSnackBar::showSuccess(lt(QStringLiteral("passkey_added_success")));
    co_await fetchPasskeys();
    co_return true;
}

QCoro::Task<bool> PasskeyManagementController::deletePasskey(qint64 id)
{
    const std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await PasskeyService::instance().deletePasskey(id);
    if (!*alive)
        co_return ok;
    if (!ok) {
        CommonSnackBar::showError(lt(QStringLiteral("passkey_deleted_failed")));
        co_return false;
    }
    CommonSnackBar::showSuccess(lt(QStringLiteral("passkey_deleted_success")));
    co_await fetchPasskeys();
    co_return true;
}

void PasskeyManagementController::add()
{
    // The controller is a parameter rather than a capture: parameters are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement.
    account_flow::start([](PasskeyManagementController* self) -> QCoro::Task<> { co_await self->addPasskey(); }(this));
}

void PasskeyManagementController::askDelete(qint64 id)
{
    if (id < 0)
        return;
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/pages/DeletePasskeySheet.qml"));
    page.properties.insert(QStringLiteral("passkeyId"), id);
    account_flow::start([](RoutePage page) -> QCoro::Task<> { co_await Router::instance().bottomSheet(page); }(page));
}

void PasskeyManagementController::confirmDelete(qint64 id)
{
    // The sheet closes before the request starts, so it does not stay open while the server
    // answers.
    Router::instance().closeBottomSheet();
    account_flow::start([](PasskeyManagementController* self, qint64 id) -> QCoro::Task<> {
        co_await self->deletePasskey(id);
    }(this, id));
}

// ---- the offer ----------------------------------------------------------------------------------

PasskeyBindingController::PasskeyBindingController(QObject* parent) : BaseController(parent) {}

PasskeyBindingController::~PasskeyBindingController()
{
    *_alive = false;
}

void PasskeyBindingController::setArguments(const QVariant& arguments)
{
    // bind() registers whatever name is stored here, so the arguments have to arrive before it is
    // called.
    _userName = account_flow::textArg(arguments.toMap(), "userName");
    Q_EMIT userNameChanged();
}

QCoro::Task<bool> PasskeyBindingController::_handleAddPasskey()
{
    const std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await PasskeyService::instance().registerPasskey(_userName);
    if (!ok || !*alive)
        co_return false;
    CommonSnackBar::showSuccess(lt(QStringLiteral("passkey_added_success")));
    // The pending destination after sign-in stays set.
    Router::instance().popUntil(QStringLiteral("/"));
    co_return true;
}

void PasskeyBindingController::bind()
{
    account_flow::start([](PasskeyBindingController* self) -> QCoro::Task<> { co_await self->_handleAddPasskey(); }(this));
}

void PasskeyBindingController::_handleSkip()
{
    account_flow::navigateAfterLogin();
}
