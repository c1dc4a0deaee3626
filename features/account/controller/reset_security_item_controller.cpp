#include "features/account/controller/reset_security_item_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "features/account/controller/account_flow.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

const bool kResetSecurityItemControllerRegistered =
    PageControllerRegistry::add<ResetSecurityItemController>([] { return new ResetSecurityItemController(); });

} // namespace

QString ResetSecurityItemController::_stringFromArgs(const QVariantMap& args, const QString& key)
{
    const QVariant v = args.value(key);
    return v.typeId() == QMetaType::QString ? v.toString().trimmed() : QString();
}

ResetSecurityItemController::ResetSecurityItemController(QObject* parent) : BaseController(parent) {}

ResetSecurityItemController::~ResetSecurityItemController()
{
    *_alive = false;
}

void ResetSecurityItemController::onInit()
{
    BaseController::onInit();
    readArguments(Router::instance().arguments());
}

void ResetSecurityItemController::onReady()
{
    account_flow::start(refreshFaUserItems());
}

void ResetSecurityItemController::readArguments(const QVariant& arguments)
{
    _mobile.clear();
    _email.clear();
    _faCheckId.clear();
    if (arguments.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap args = arguments.toMap();
    _mobile = _stringFromArgs(args, QStringLiteral("mobile"));
    if (_mobile.isEmpty())
        _mobile = _stringFromArgs(args, QStringLiteral("plainMobile"));
    _email = _stringFromArgs(args, QStringLiteral("email"));
    if (_email.isEmpty())
        _email = _stringFromArgs(args, QStringLiteral("plainEmail"));
    _faCheckId = _stringFromArgs(args, QStringLiteral("faCheckId"));
}

QCoro::Task<std::optional<QList<FaUserItem>>> ResetSecurityItemController::fetchFaUserItems()
{
    co_return co_await UserFaRepository::shared().getFaUserItems(_email, _mobile);
}

QCoro::Task<> ResetSecurityItemController::refreshFaUserItems()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QList<FaUserItem>> items = co_await fetchFaUserItems();
    if (!*alive)
        co_return;
    if (items)
        _faUserItems = *items;
    _isGoogleResettable = false;
    for (const FaUserItem& item : _faUserItems)
        _isGoogleResettable = _isGoogleResettable || (item.type == QLatin1String("GA") && item.bind == 1 && item.enable == 1);
    _selectedMethod = _isGoogleResettable ? ResetSecurityMethod::google : ResetSecurityMethod::phone;
    Q_EMIT changed();
}

void ResetSecurityItemController::selectMethod(ResetSecurityMethod method)
{
    _selectedMethod = method;
    Q_EMIT changed();
}

void ResetSecurityItemController::tapMethod(int method)
{
    // Only the authenticator row can be chosen, and only while it is shown.
    if (method == static_cast<int>(ResetSecurityMethod::google) && _isGoogleResettable)
        selectMethod(ResetSecurityMethod::google);
}

void ResetSecurityItemController::confirm()
{
    if (!confirmEnabled())
        return;
    const FaBizType biz = UserSession::signedIn() ? FaBizType::RESET_GOOGLE : FaBizType::RESET_GOOGLE_UNLOGIN;
    Navigation::open(QStringLiteral("/security/verifySecurityItem"), QVariantMap{{QStringLiteral("faBizType"), faBizTypeCode(biz)},
                                 {QStringLiteral("msgType"), msgTypeCode(MsgType::USER_2017)}});
}
