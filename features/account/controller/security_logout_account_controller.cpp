/*
 * Takes the user from two ticks and a risk dialog to a closed account, split over two controllers.
 * The account controller holds the ticks, the balance and the closing sequence; the verification
 * controller only collects codes and passes them to handleCloseUser. There the codes are exchanged
 * for a result id, the id is used for the close request, and the sign-out follows only when that
 * request reports success. The verification page gets false for a refused close as well as for a
 * step that stopped earlier.
 */
#include "features/account/controller/security_logout_account_controller.h"
#include "features/account/apis/user_repository.h"

#include "common/base/page_controller_binding.h"
#include "features/account/apis/user_repository.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"


namespace {

const bool kAccount =
    PageControllerRegistry::add<SecurityLogoutAccountController>([] { return new SecurityLogoutAccountController(); });
const bool kVerification = PageControllerRegistry::add<SecurityLogoutVerificationController>(
    [] { return new SecurityLogoutVerificationController(); });

} // namespace

SecurityLogoutAccountController::SecurityLogoutAccountController(QObject* parent) : BaseController(parent) {}

// The balance request can outlive the controller. It holds a copy of this flag and stops before
// touching members once the flag is false.
SecurityLogoutAccountController::~SecurityLogoutAccountController()
{
    *_alive = false;
}

void SecurityLogoutAccountController::onInit()
{
    BaseController::onInit();
    account_flow::start(getTotalAssetBalance());
}

QCoro::Task<> SecurityLogoutAccountController::getTotalAssetBalance()
{
    // Without a signed-in user no request is sent, and totalUsdtAmount() goes on returning "0".
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QJsonObject> data =
        co_await ApiClient::instance().get(QStringLiteral("/v1/spot/balance/balance/total"),
                                           ApiClient::GetOptions::withoutLoading());
    if (!*alive || !data)
        co_return;
    // Only a text is accepted and kept exactly as received: "12.50" stays "12.50", while any other
    // JSON type empties the field, which the getter then shows as "0".
    const QJsonValue amount = data->value(QLatin1String("totalUsdtAmount"));
    _totalUsdtAmount = amount.isString() ? amount.toString() : QString();
    Q_EMIT changed();
}

void SecurityLogoutAccountController::changeAgree1(bool value)
{
    updateProperty(this, _agree1, value, &SecurityLogoutAccountController::changed);
}

void SecurityLogoutAccountController::changeAgree2(bool value)
{
    updateProperty(this, _agree2, value, &SecurityLogoutAccountController::changed);
}

QCoro::Task<std::optional<bool>> SecurityLogoutAccountController::handleCloseUser(QString emailCode, QString mobileCode,
                                                                                 QString googleCode, QString faCheckId)
{
    // A call that gets no hold ends here, before the overlay or any request. The hold stays in
    // scope until the coroutine ends, so it spans verification, closing and sign-out.
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return std::nullopt;
    // From here on each way out dismisses the overlay: the return without a result id, the normal
    // return and the fall-through after a caught exception. A new return needs the same call.
    Loading::show(LoadingMaskType::clear);
    try {
        const std::optional<User2faModel> result = co_await UserFaRepository::shared().verifyCodes(
            faCheckId, faBizTypeCode(FaBizType::CLOSE_USER), emailCode, mobileCode, googleCode);
        // A missing answer and an answer without an id both become an empty text, so the single
        // test below stops the flow for either.
        const QString faResultId = result ? result->faResultId.value_or(QString()) : QString();
        if (faResultId.isEmpty()) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        const bool closed = co_await UserRepository::closeUser(faResultId);
        // The sign-out waits for a true answer, so a refused close leaves the user signed in.
        if (closed)
            co_await AuthorizeController::instance().logout();
        Loading::dismiss();
        co_return closed;
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleCloseUser:") + QString::fromUtf8(e.what()));
    } catch (...) {
        // Whatever was thrown, the overlay comes down and the flow stops.
        logger.e(QStringLiteral(">>>>handleCloseUser:unknown error"));
    }
    Loading::dismiss();
    co_return std::nullopt;
}

void SecurityLogoutAccountController::handleConfirm()
{
    // With a tick missing the call does nothing and shows no message.
    if (!_agree1 || !_agree2)
        return;
    OkDialogOptions options;
    options.title = lt(QStringLiteral("risk_warning"));
    options.content = lt(QStringLiteral("risk_warning_after_close_account"));
    options.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/account/widgets/RiskWarningTitle.qml"));
    options.contentTextAlign = Qt::AlignLeft;
    options.cancelText = lt(QStringLiteral("keep_account"));
    options.okText = lt(QStringLiteral("close_account"));
    options.okWidget.source = QUrl(QStringLiteral("qrc:/App/features/account/widgets/CloseAccountConfirmButton.qml"));
    // The callback captures nothing, so it does not depend on this controller still existing when
    // the user confirms.
    options.onTapOk = [] { Navigation::open(QStringLiteral("/security/logoutVerification")); };
    account_flow::start(showOkDialog(this, std::move(options)));
}

SecurityLogoutVerificationController::SecurityLogoutVerificationController(QObject* parent)
    : SecurityVerificationController(parent)
{
}

// The business type parameter is unnamed because handleCloseUser verifies for CLOSE_USER itself.
QCoro::Task<bool> SecurityLogoutVerificationController::handleSubmit(QString emailCode, QString mobileCode,
                                                                     QString googleCode, std::optional<FaBizType>,
                                                                     QString faCheckId)
{
    // A registered account controller is reused, so its submit guard covers this call too;
    // otherwise a new one is registered to run the sequence.
    SecurityLogoutAccountController* account = Get::tryFind<SecurityLogoutAccountController>();
    if (!account)
        account = Get::put(new SecurityLogoutAccountController());
    const std::optional<bool> closed = co_await account->handleCloseUser(emailCode, mobileCode, googleCode, faCheckId);
    if (!closed)
        co_return false;
    // By now handleCloseUser has also finished the sign-out, so the success message appears after
    // it.
    if (*closed)
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_close_account")));
    co_return *closed;
}
