/*
 * Turns an outcome number from 0 to 12 into a message and picks the way out from that number, the
 * fromVisa marker and the fromWithdraw flag. setArguments fills the three fields, and the texts,
 * the button and the back action read them. The ways out pop the router's stack or open an item's
 * home above the flow's start; the button first reloads the bind states, while back navigates at
 * once. On close, a marker of "1" or "2" also unwinds the stack and posts the card flow's event.
 */
#include "features/account/controller/security_ga_success_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/utils/navigation.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/login/authorize_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/get/get.h"
#include "platform/router/router.h"


namespace {

const bool kSecurityGaSuccessControllerRegistered =
    PageControllerRegistry::add<SecurityGASuccessController>([] { return new SecurityGASuccessController(); });

bool isWithdrawRoute(const QString& name)
{
    return name == QLatin1String("/withdraw_v1") || name == QLatin1String("/withdraw_v2") || name == QLatin1String("/withdraw");
}

const QString kSecurityCentreRoute = QStringLiteral("/security/centerHome");
const QString kEditProfileRoute = QStringLiteral("/user/editProfile");

// Where the flow began: the security centre when it sits above the profile page (the withdrawal's
// prompt opens it directly), else the profile page. Popping to a route that is not on the stack
// would land on the root and lose the screen the user came from.
QString flowStartRoute()
{
    const QStringList names = Router::instance().stackNames();
    // The search runs from the end of the list, so the route nearest the top wins: with profile,
    // security centre and gaHome on the stack, the answer is the security centre.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        if (names.at(i) == kSecurityCentreRoute || names.at(i) == kEditProfileRoute)
            return names.at(i);
    }
    return kEditProfileRoute;
}

} // namespace

void postSecurityFlowEndedToCardFlow()
{
    eventBus().fire(MessageEvent{
        218, QVariantMap{{QStringLiteral("dataProvider"), QStringLiteral("1111")}, {QStringLiteral("message"), QStringLiteral("22222")}}});
}

SecurityGASuccessController::SecurityGASuccessController(QObject* parent) : BaseController(parent) {}

void SecurityGASuccessController::setArguments(const QVariantMap& arguments)
{
    bool ok = false;
    const int outcome = arguments.value(QStringLiteral("0")).toInt(&ok);
    // A missing or non-numeric outcome becomes -1, which gives an empty message and matches no
    // item's home in handleBack.
    _outcome = ok ? outcome : -1;
    const QVariant visa = arguments.value(QStringLiteral("fromVisa"));
    // Only a text or a true bool sets the marker: true becomes "1", while a number such as 1
    // leaves it empty.
    if (visa.typeId() == QMetaType::QString)
        _fromVisa = visa.toString();
    else if (visa.typeId() == QMetaType::Bool && visa.toBool())
        _fromVisa = QStringLiteral("1");
    else
        _fromVisa.clear();
    const QVariant withdraw = arguments.value(QStringLiteral("fromWithdraw"));
    // Only a real bool counts here; the text "true" leaves the flag off.
    _fromWithdraw = withdraw.typeId() == QMetaType::Bool && withdraw.toBool();
    Q_EMIT changed();
}

QString SecurityGASuccessController::messageKey(int outcome)
{
    static const char* const keys[] = {
        "security_bind_ga_success",     "security_unbind_ga_success",    "security_open_ga_success",
        "security_close_ga_success",    "security_bind_mobile_success",  "security_open_mobile_success",
        "security_modify_mobile_success", "security_close_mobile_success", "security_bind_email_success",
        "security_open_email_success",  "security_modify_email_success", "security_modify_ga_success",
        "security_modify_ga_success",
    };
    // The limit belongs to the 13 keys above, indexes 0 to 12. A new outcome needs a key at its
    // own index and a higher limit, or it yields an empty text.
    if (outcome < 0 || outcome > 12)
        return {};
    return QLatin1String(keys[outcome]);
}

QString SecurityGASuccessController::message() const
{
    const QString key = messageKey(_outcome);
    return key.isEmpty() ? QString() : lt(key);
}

QString SecurityGASuccessController::buttonText() const
{
    if (!_fromVisa.isEmpty())
        return lt(QStringLiteral("visa_card_return"));
    if (_fromWithdraw)
        return lt(QStringLiteral("back_to_withdrawal"));
    return lt(QStringLiteral("back_to_security_center"));
}

void SecurityGASuccessController::backToWithdraw()
{
    Router::instance().popUntil([](const RouteInfo& r) { return isWithdrawRoute(r.name); });
    // The lambda captures nothing and goes through a singleton, so the request can finish after
    // the pop has closed this controller.
    account_flow::start([]() -> QCoro::Task<> { co_await AuthorizeController::instance().getCurrentUserInfo(true); }());
}

void SecurityGASuccessController::openHome(const QString& route)
{
    // Looked up once, before anything is popped, and captured by value; the predicate then
    // compares with a fixed name instead of searching a stack that is shrinking.
    const QString start = flowStartRoute();
    Router::instance().popUntil([start](const RouteInfo& r) { return r.name == start; });
    Navigation::open(route);
}

void SecurityGASuccessController::handleButton()
{
    const std::shared_ptr<bool> alive = _alive;
    // The controller and the flag are passed as parameters because a coroutine copies its
    // parameters into its frame, whereas captures would die with the temporary lambda at the first
    // suspension.
    account_flow::start([](SecurityGASuccessController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        if (SecuritySettingController* setting = Get::tryFind<SecuritySettingController>())
            co_await setting->getBindStatus();
        // The page may have closed during the reload. The flag is shared and outlives the
        // controller, so it has to be tested before self is touched again.
        if (!*alive)
            co_return;
        if (self->_fromWithdraw) {
            self->backToWithdraw();
        } else if (!self->_fromVisa.isEmpty()) {
            Router::instance().back(true);
        } else {
            const QString start = flowStartRoute();
            Router::instance().popUntil([start](const RouteInfo& r) { return r.name == start; });
            // The security centre is where the user returns to; the profile page is closed as well.
            if (start == kEditProfileRoute)
                Router::instance().back();
        }
    }(this, alive));
}

void SecurityGASuccessController::handleBack()
{
    // The order of the tests matters: the withdrawal and card flows win over the outcome. After
    // them the ranges follow the keys in messageKey: 0 to 3 and 11 are the authenticator, 4 to 7
    // the mobile, 8 to 10 the e-mail.
    if (_fromWithdraw) {
        backToWithdraw();
    } else if (!_fromVisa.isEmpty()) {
        // For the markers "1" and "2", onClose unwinds the stack further once this controller
        // closes.
        Router::instance().back(true);
    } else if (_outcome >= 0 && (_outcome < 4 || _outcome == 11)) {
        openHome(QStringLiteral("/security/gaHome"));
    } else if (_outcome >= 4 && _outcome <= 7) {
        openHome(QStringLiteral("/security/mobileHome"));
    } else if (_outcome >= 8 && _outcome <= 10) {
        openHome(QStringLiteral("/security/emailHome"));
    } else {
        Router::instance().back(true);
    }
}

void SecurityGASuccessController::onClose()
{
    BaseController::onClose();
    *_alive = false;
    const QString marker = _fromVisa;
    if (marker != QLatin1String("1") && marker != QLatin1String("2"))
        return;
    // Marker "1" unwinds to the root and "2" to the web view. The marker is captured as a copy, so
    // the predicate does not depend on this object, and the event is posted only after the pop.
    Router::instance().popUntil([marker](const RouteInfo& r) {
        const QString& name = r.name;
        return marker == QLatin1String("1") ? name == QLatin1String("/") : name == QLatin1String("/webView");
    });
    postSecurityFlowEndedToCardFlow();
}
