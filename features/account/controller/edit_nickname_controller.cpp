/*
 * Checks a new nickname, sends it and closes the sheet that asked for it. submit validates and
 * starts a coroutine; updateNickname makes the request under the loading overlay, then has the
 * user record read again from the server and raises the user service's event. The controller can
 * be removed while a request is running, so the coroutines reach their own fields through a
 * QPointer after waiting.
 */
#include "features/account/controller/edit_nickname_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/network/api_exception.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

const bool kEditNicknameControllerRegistered = PageControllerRegistry::add<EditNicknameController>();

} // namespace

QString EditNicknameController::validate(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("placeholder_input_nickname");
    // A length of 20 passes and 21 does not; an emoji outside the basic plane takes two units, so
    // ten of them fill the limit.
    if (text.size() > maxLength || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QStringLiteral("error_message_nickname_format");
    return {};
}

void EditNicknameController::onInit()
{
    BaseController::onInit();
    account_flow::start(_getLoginUserInfo());
}

QCoro::Task<> EditNicknameController::_getLoginUserInfo()
{
    QPointer<EditNicknameController> self(this);
    const std::optional<UserInfo> user = co_await AuthorizeController::instance().getCurrentUserInfo(false);
    if (self)
        _loginUserInfo = user;
}

QCoro::Task<> EditNicknameController::refreshLoginUserInfo()
{
    QPointer<EditNicknameController> self(this);
    const std::optional<UserInfo> user = co_await AuthorizeController::instance().getCurrentUserInfo(true);
    if (self)
        _loginUserInfo = user;
}

void EditNicknameController::setErrorText(const QString& text)
{
    updateProperty(this, _errorText, text, &EditNicknameController::errorTextChanged);
}

void EditNicknameController::submit(const QString& text, int remainingTimes)
{
    // With no changes left nothing is checked or sent, and an error text already shown stays.
    if (remainingTimes <= 0)
        return;
    const QString error = validate(text);
    setErrorText(error.isEmpty() ? QString() : lt(error));
    if (!error.isEmpty())
        return;
    // The lambda captures nothing: its parameters are copied into the coroutine frame, whereas
    // captures would be gone with the temporary closure after the first suspension.
    account_flow::start([](QPointer<EditNicknameController> self, QString nick) -> QCoro::Task<> {
        if (!self)
            co_return;
        // Closed whatever the outcome: the opener reads the names again, and a refusal has
        // already been shown by the client's error message.
        (void)co_await self->updateNickname(nick);
        Router::instance().closeBottomSheet(true);
    }(this, text));
}

QCoro::Task<bool> EditNicknameController::updateNickname(QString nickName)
{
    if (nickName.isEmpty())
        co_return false;
    // Kept in a local until the coroutine ends; a call made meanwhile gets false without a
    // request.
    const auto hold = _change.tryHold();
    if (!hold)
        co_return false;
    QPointer<EditNicknameController> self(this);
    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        auto answer = co_await UserRepository::updateNickName(nickName);
        ok = answer.has_value();
        if (ok) {
            // Puts the new name into the local copy for the time of the refresh below, which then
            // replaces that copy.
            if (self && self->_loginUserInfo)
                self->_loginUserInfo = self->_loginUserInfo->with(QStringLiteral("nickName"), nickName);
            // The fresh record reaches the user service through the refresh.
            if (self)
                co_await self->refreshLoginUserInfo();
            else
                (void)co_await AuthorizeController::instance().getCurrentUserInfo(true);
            if (UserService* user = Get::tryFind<UserService>())
                user->sendEvent();
        }
    } catch (const std::exception& e) {
        qWarning() << ">>>updateNickname:" << e.what();
        ok = false;
    }
    Loading::dismiss();
    co_return ok;
}
