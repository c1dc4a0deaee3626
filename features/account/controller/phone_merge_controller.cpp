#include "features/account/controller/phone_merge_controller.h"

#include "common/utils/safe_convert.h"

#include "app/saved_accounts.h"
#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QJsonDocument>

using account_flow::lt;

namespace {
const bool kRegistered = PageControllerRegistry::add<PhoneMergeController>([] { return new PhoneMergeController(); })
    && PageControllerRegistry::add<PasskeyUsernameController>([] { return new PasskeyUsernameController(); })
    && PageControllerRegistry::add<SwitchAccountController>([] { return new SwitchAccountController(); });
}

// ---- phone merge ----------------------------------------------------------------------------------

void PhoneMergeController::setSelectedIndex(int index)
{
    if (_selectedIndex == index)
        return;
    _selectedIndex = index;
    Q_EMIT changed();
}

void PhoneMergeController::setArguments(const QVariantMap& arguments)
{
    _showMobiles = arguments.value(QStringLiteral("showMobiles")).toStringList();
    _hasMobiles = arguments.contains(QStringLiteral("showMobiles")) && arguments.contains(QStringLiteral("decodedMobiles"));
    _decodedMobiles = arguments.value(QStringLiteral("decodedMobiles")).toString();
    _decodedEmail = arguments.value(QStringLiteral("decodedEmail")).toString();
    _oauthType = arguments.value(QStringLiteral("oauthType"));
    Q_EMIT changed();
}

std::pair<QString, QString> PhoneMergeController::_parsePhoneAndCountryCode(const QString& entry)
{
    const QStringList parts = entry.split(QLatin1Char('-'));
    if (parts.size() == 2)
        return {parts.at(0), parts.at(1)};
    return {QString(), entry};
}

QVariantMap PhoneMergeController::mergeArguments() const
{
    if (!_hasMobiles)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(_decodedMobiles.toUtf8());
    if (!doc.isArray() || _selectedIndex < 0 || _selectedIndex >= doc.array().size())
        return {};
    const auto [code, number] = _parsePhoneAndCountryCode(doc.array().at(_selectedIndex).toString());
    return {{QStringLiteral("isFromThirdLogin"), true},
            {QStringLiteral("phoneNumber"), number},
            {QStringLiteral("countryCode"), code},
            {QStringLiteral("oauthType"), _oauthType},
            {QStringLiteral("decodedEmail"), _decodedEmail}};
}

void PhoneMergeController::handleMerge()
{
    const QVariantMap args = mergeArguments();
    if (args.isEmpty())
        return;
    account_flow::go(QStringLiteral("/login"), args);
}

void PhoneMergeController::handleNoMerge()
{
    account_flow::go(QStringLiteral("/register/form/b"),
                     QVariantMap{{QStringLiteral("isFromThirdLogin"), true}, {QStringLiteral("thirdLoginEmail"), _decodedEmail}});
    CommonSnackBar::showWarn(lt(QStringLiteral("email_not_reginter")));
}

// ---- passkey user name ----------------------------------------------------------------------------

QStringList PasskeyUsernameController::names() const
{
    return PasskeyUsernameUtil::getPasskeyUsernames();
}

void PasskeyUsernameController::submit(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    account_flow::start([](PasskeyUsernameController* self, QString name) -> QCoro::Task<> {
        PasskeyService& passkeys = PasskeyService::instance();
        const QString answer = co_await passkeys.checkPasskey(name);
        const QVariantMap args{{QString::fromLatin1("isFromPasskey"), true}, {QString::fromLatin1("passkeyUserName"), name}};
        if (answer == QString::fromLatin1("success")) {
            if (co_await passkeys.loginWithPasskey(name))
                PasskeyUsernameUtil::savePasskeyUsername(name);
        } else if (answer == QString::fromLatin1("uaa_1007")) {
            CommonSnackBar::showWarn(lt(QString::fromLatin1("passkey_bind_after_login")));
            self->_next = Timer::singleShot(1200, [args] { account_flow::go(QString::fromLatin1("/login/b"), args); }, self);
        } else if (answer == QString::fromLatin1("uaa_1008")) {
            CommonSnackBar::showWarn(lt(QString::fromLatin1("passkey_bind_after_register")));
            self->_next = Timer::singleShot(1200, [args] { account_flow::go(QString::fromLatin1("/register/form"), args); }, self);
        } else {
            CommonSnackBar::showError(lt(QString::fromLatin1("query_failed_use_alternative")));
        }
    }(this, trimmed));
}

// ---- account switching ----------------------------------------------------------------------------

void SwitchAccountController::onInit()
{
    BaseController::onInit();
    _loadSavedAccounts();
}

void SwitchAccountController::setEditMode(bool on)
{
    if (_editMode == on)
        return;
    _editMode = on;
    Q_EMIT changed();
}

QString SwitchAccountController::avatarText(const QString& userName)
{
    return userName.isEmpty() ? QStringLiteral("U") : userName.left(1).toUpper();
}

void SwitchAccountController::_loadSavedAccounts()
{
    _current.clear();
    _others.clear();
    _otherTokens.clear();
    qint64 signedIn = 0;
    if (UserService* user = Get::tryFind<UserService>())
        signedIn = user->getUserId();
    // The list carries tokens: only names, ids and avatars reach the page.
    const QJsonArray list = SavedAccounts::read();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QJsonValue idValue = o.value(QStringLiteral("userId"));
        if ((!idValue.isUndefined() && !idValue.isNull() && !idValue.isDouble())
            || (o.contains(QStringLiteral("userName")) && !o.value(QStringLiteral("userName")).isString())) {
            // One unreadable record makes the list unreadable for the sheet.
            _current.clear();
            _others.clear();
            _otherTokens.clear();
            Q_EMIT changed();
            return;
        }
        const qint64 id = truncatedInt64(idValue.toDouble()).value_or(0);
        const QVariantMap row{{QStringLiteral("userId"), id},
                              {QStringLiteral("userName"), o.value(QStringLiteral("userName")).toString()},
                              {QStringLiteral("avatar"), o.value(QStringLiteral("avatar")).toString()}};
        if (id == signedIn) {
            if (_current.isEmpty())
                _current = row;
        } else {
            _others.append(row);
            _otherTokens.append(o.value(QStringLiteral("authToken")).toObject());
        }
    }
    Q_EMIT changed();
}

void SwitchAccountController::switchTo(int index)
{
    if (index < 0 || index >= _otherTokens.size())
        return;
    account_flow::start(_switchAccount(_otherTokens.at(index)));
}

QCoro::Task<> SwitchAccountController::_switchAccount(QJsonObject token)
{
    Loading::show();
    try {
        co_await AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(token));
        Router::instance().popUntil(QStringLiteral("/"));
    } catch (...) {
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

void SwitchAccountController::deleteAccount(int index)
{
    if (index < 0 || index >= _others.size())
        return;
    const qint64 id = _others.at(index).toMap().value(QStringLiteral("userId")).toLongLong();
    // Every record of that user goes; the others keep their order.
    for (int guard = 0; guard < SavedAccounts::maxAccounts * 2; ++guard) {
        bool found = false;
        for (const QJsonValue& v : SavedAccounts::read())
            found = found || static_cast<qint64>(v.toObject().value(QStringLiteral("userId")).toDouble()) == id;
        if (!found)
            break;
        SavedAccounts::remove(id);
    }
    _others.removeAt(index);
    _otherTokens.removeAt(index);
    Q_EMIT changed();
}

void SwitchAccountController::addAccount()
{
    account_flow::go(QStringLiteral("/login"));
}

void SwitchAccountController::close()
{
    Router::instance().back();
}
