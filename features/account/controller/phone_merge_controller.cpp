/*
 * Holds the state behind three account pages: choosing a number to merge after a provider sign-in,
 * entering a name for passkey sign-in, and switching between saved accounts. The controllers
 * change their private fields first and then call their own publish(), which compares the values
 * QML reads with those last announced, signals the ones that moved and ends with changed(). The
 * merge and user-name pages finish by navigating with a map of arguments that the next page reads
 * by key. The switch sheet keeps its rows and their tokens in two parallel lists, so an index from
 * QML must mean the same account in both.
 */
#include "features/account/controller/phone_merge_controller.h"
#include "common/utils/navigation.h"
#include "features/account/models/account_data.h"

#include "common/constant/router_name.h"
#include "common/utils/safe_convert.h"

#include "features/account/login/saved_accounts.h"
#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "common/log/logger.h"
#include "common/utils/password_text_input_formatter.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>
#include <QRegularExpression>


namespace {
// The calls are chained with &&, so a controller is registered only if the registrations before it
// returned true.
const bool kPhoneMergeControllerRegistered = PageControllerRegistry::add<PhoneMergeController>([] { return new PhoneMergeController(); })
    && PageControllerRegistry::add<PasskeyUsernameController>([] { return new PasskeyUsernameController(); })
    && PageControllerRegistry::add<SwitchAccountController>([] { return new SwitchAccountController(); });
}

// ---- phone merge ----------------------------------------------------------------------------------

void PhoneMergeController::setSelectedIndex(int index)
{
    // publish() stands where a signal would, so a changed index runs the whole announcement.
    updateProperty(this, _selectedIndex, index, &PhoneMergeController::publish);
}

void PhoneMergeController::setArguments(const QVariantMap& arguments)
{
    _showMobiles = arguments.value(QStringLiteral("showMobiles")).toStringList();
    // Both keys must be present, even if their values are empty. The shown list and the decoded
    // one are separate, and _selectedIndex picks from the decoded one, so the two need the same
    // order.
    _hasMobiles = arguments.contains(QStringLiteral("showMobiles")) && arguments.contains(QStringLiteral("decodedMobiles"));
    _decodedMobiles = arguments.value(QStringLiteral("decodedMobiles")).toString();
    _decodedEmail = arguments.value(QStringLiteral("decodedEmail")).toString();
    _oauthType = arguments.value(QStringLiteral("oauthType"));
    publish();
}

std::pair<QString, QString> PhoneMergeController::_parsePhoneAndCountryCode(const QString& entry)
{
    // "1-5550100" gives code "1" and number "5550100". "1-555-0100" splits into three parts, so it
    // comes back whole with an empty code.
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
    // Text that is not valid JSON gives a null document, which is not an array and ends here too.
    // The index is checked at this point because setSelectedIndex() stores whatever QML sends.
    if (!doc.isArray() || _selectedIndex < 0 || _selectedIndex >= doc.array().size())
        return {};
    const auto [code, number] = _parsePhoneAndCountryCode(doc.array().at(_selectedIndex).toString());
    return {{QStringLiteral("isFromThirdLogin"), true},
            {QStringLiteral("phoneNumber"), number},
            {QStringLiteral("countryCode"), code},
            {QStringLiteral("oauthType"), _oauthType},
            {QStringLiteral("decodedEmail"), _decodedEmail}};
}

void PhoneMergeController::_handleMerge()
{
    const QVariantMap args = mergeArguments();
    // A successful result has five keys, so an empty map can only mean that there is nothing to
    // merge.
    if (args.isEmpty())
        return;
    Navigation::open(kLoginRoute, args);
}

void PhoneMergeController::_handleNoMerge()
{
    // RegisterController::setArguments() reads these two keys: a non-empty address is requested as
    // the account text and the type is set to email.
    Navigation::open(QStringLiteral("/register/form/b"), QVariantMap{{QStringLiteral("isFromThirdLogin"), true}, {QStringLiteral("thirdLoginEmail"), _decodedEmail}});
    CommonSnackBar::showWarn(lt(QStringLiteral("email_not_reginter")));
}

// ---- passkey user name ----------------------------------------------------------------------------

PasskeyUsernameController::~PasskeyUsernameController()
{
    *_alive = false;
}

void PasskeyUsernameController::onInit()
{
    BaseController::onInit();
    // The first saved name becomes the text before filtering, so the suggestions start narrowed to
    // it: with "ann", "bob" and "joann" saved, "ann" and "joann" remain. The list stays closed
    // because the field has no focus yet.
    _names = PasskeyUsernameUtil::getPasskeyUsernames();
    if (!_names.isEmpty()) {
        _text = _names.first();
        Q_EMIT textReplaced(_text);
    }
    _filterUsernames();
}

// Rebuilds the suggestions from the current text, so _text must be set first. Matching ignores
// case and finds the query anywhere in a name; an empty query offers the full saved list. The list
// opens just when the field has focus and something matched.
void PasskeyUsernameController::_filterUsernames()
{
    const QString query = _text.toLower();
    if (query.isEmpty()) {
        _suggestions = _names;
    } else {
        _suggestions.clear();
        for (const QString& name : std::as_const(_names))
            if (name.toLower().contains(query))
                _suggestions.append(name);
        _errorText.clear();
    }
    _suggestionsOpen = !_suggestions.isEmpty() && _focused;
    publish();
}

void PasskeyUsernameController::setText(const QString& text)
{
    // selectUsername() and clearInput() store the text before emitting textReplaced. If the field
    // reports that text back, this check stops it; otherwise picking a suggestion would filter
    // again and reopen the list it has just closed.
    if (text == _text)
        return;
    _text = text;
    _errorText.clear();
    _filterUsernames();
}

void PasskeyUsernameController::setFocused(bool focused)
{
    _focused = focused;
    if (focused && !_suggestions.isEmpty()) {
        // A close scheduled by an earlier loss of focus may still be pending and would shut the
        // list that opens here.
        _closeSuggestions.cancel();
        _suggestionsOpen = true;
        publish();
        return;
    }
    // Later, so that a tap on a suggestion lands first; a page already gone closes nothing.
    _closeSuggestions = Timer::singleShot(200, [this] {
        _suggestionsOpen = false;
        publish();
    }, this);
}

void PasskeyUsernameController::selectUsername(const QString& name)
{
    // The suggestions are not filtered again, so they still match the text typed before the pick;
    // the next edit narrows them.
    _text = name;
    _suggestionsOpen = false;
    _errorText.clear();
    Q_EMIT textReplaced(_text);
    publish();
}

void PasskeyUsernameController::clearInput()
{
    _text.clear();
    Q_EMIT textReplaced(_text);
    _filterUsernames();
}

bool PasskeyUsernameController::isAllowedText(const QString& text)
{
    return PasswordTextInputFormatter::isAllowed(text);
}

// The order of the tests decides which message appears. "12" is refused outright, "12@x" goes to
// the email check because of the '@', "12345" goes to the mobile check, and "ann" matches none of
// these and gets the general message. An empty result means the name is accepted.
QString PasskeyUsernameController::_validateInput(const QString& text)
{
    static const QRegularExpression oneOrTwoDigits(QStringLiteral("^\\d{1,2}$"));
    static const QRegularExpression threeOrMoreDigits(QStringLiteral("^\\d{3,}$"));
    if (text.isEmpty())
        return lt(QStringLiteral("placeholder_input_username"));
    if (oneOrTwoDigits.match(text).hasMatch())
        return lt(QStringLiteral("invalid_phone_email"));
    if (text.contains(u'@'))
        return ValidateUtil::isValidEmail(text) ? QString() : lt(QStringLiteral("error_message_email_format"));
    if (threeOrMoreDigits.match(text).hasMatch())
        return ValidateUtil::isValidMobile(text) ? QString() : lt(QStringLiteral("error_message_mobile_format"));
    return lt(QStringLiteral("invalid_phone_email"));
}

void PasskeyUsernameController::next()
{
    if (!nextEnabled())
        return;
    // A valid name stores an empty error, so publishing also removes a message left by an earlier
    // attempt.
    _errorText = _validateInput(_text);
    publish();
    if (!_errorText.isEmpty())
        return;
    // The name is passed by value, so the check continues with what was entered at this moment
    // even if the user types on.
    account_flow::start(_verifyPasskeyWithUsername(_text));
}

QCoro::Task<> PasskeyUsernameController::_verifyPasskeyWithUsername(QString name)
{
    const std::shared_ptr<bool> alive = _alive;
    // Runs after awaits, when the page may be gone; the captured flag is therefore tested before a
    // member is written.
    const auto fail = [this, alive] {
        if (!*alive)
            return;
        _errorText = lt(QStringLiteral("verification_failed"));
        publish();
    };
    try {
        PasskeyService& passkeys = PasskeyService::instance();
        const bool supported = co_await passkeys.isPasskeySupported();
        // Device support is settled before the name is sent, so an unsupported device causes no
        // lookup.
        if (!supported) {
            if (*alive)
                CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey")));
            co_return;
        }
        // The answer is a code string: "success" signs in, two known codes lead to sign-in or
        // sign-up with the name carried along, and anything else ends in the failure text.
        const QString answer = co_await passkeys.checkPasskey(name);
        const QVariantMap args{{QStringLiteral("isFromPasskey"), true}, {QStringLiteral("passkeyUserName"), name}};
        // The navigation goes ahead even when the page has gone meanwhile.
        if (answer == QLatin1String("success")) {
            // The name is remembered only after the sign-in itself returned true, not merely
            // because the lookup succeeded.
            if (co_await passkeys.loginWithPasskey(name))
                PasskeyUsernameUtil::savePasskeyUsername(name);
        } else if (answer == QLatin1String("uaa_1007")) {
            if (*alive)
                CommonSnackBar::showWarn(lt(QStringLiteral("passkey_bind_after_login")));
            // The callback runs 1.2 seconds later, when this coroutine has finished, so it owns a
            // copy of the arguments and uses nothing of the page.
            Clock::instance().singleShot(1200, [args] { Navigation::open(QStringLiteral("/login/b"), args); });
        } else if (answer == QLatin1String("uaa_1008")) {
            CommonSnackBar::showWarn(lt(QStringLiteral("passkey_bind_after_register")));
            Clock::instance().singleShot(1200, [args] { Navigation::open(QStringLiteral("/register/form"), args); });
        } else {
            fail();
        }
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception, whether from the support check, the lookup or
        // the sign-in, end here and show the same message as an unknown answer.
        logger.w(QStringLiteral("passkey name: ") + QString::fromUtf8(e.what()));
        fail();
    }
}

// ---- account switching ----------------------------------------------------------------------------

void SwitchAccountController::onInit()
{
    BaseController::onInit();
    _loadSavedAccounts();
}

void SwitchAccountController::setEditMode(bool on)
{
    updateProperty(this, _editMode, on, &SwitchAccountController::publish);
}

QString SwitchAccountController::avatarText(const QString& userName)
{
    // "ann" gives "A", and an empty name gives "U", so the avatar has a letter to show.
    return userName.isEmpty() ? QStringLiteral("U") : userName.left(1).toUpper();
}

// Splits the saved accounts into the signed-in one and the rest. With ids 7, 3, 7, 5 saved and 7
// signed in, the first 7 becomes the current row, the second is dropped, and the others are 3 and
// 5; switchTo(1) then uses the token of 5.
void SwitchAccountController::_loadSavedAccounts()
{
    _current.clear();
    _others.clear();
    _otherTokens.clear();
    // Without a user service the id stays 0, so accounts with another id are listed among the
    // others.
    qint64 signedIn = 0;
    if (UserService* user = Get::tryFind<UserService>())
        signedIn = user->getUserId();
    // The list carries tokens: only names, ids and avatars reach the page.
    const QJsonArray list = SavedAccounts::read();
    for (const QJsonValue& v : list) {
        const std::optional<AccountData> account = AccountData::fromMap(v.toObject());
        if (!account) {
            // One unreadable record makes the list unreadable for the sheet.
            _current.clear();
            _others.clear();
            _otherTokens.clear();
            publish();
            return;
        }
        const QVariantMap row{{QStringLiteral("userId"), account->userId},
                              {QStringLiteral("userName"), account->userName},
                              {QStringLiteral("avatar"), account->avatar}};
        if (account->userId == signedIn) {
            if (_current.isEmpty())
                _current = row;
        } else {
            _others.append(row);
            // Appended together with the row, so that position i in both lists belongs to the same
            // account.
            _otherTokens.append(account->authToken);
        }
    }
    publish();
}

void SwitchAccountController::switchTo(int index)
{
    if (index < 0 || index >= _otherTokens.size())
        return;
    // The coroutine takes its own copy of the token, so reloading or editing the list does not
    // disturb a switch in progress.
    account_flow::start(_switchAccount(_otherTokens.at(index)));
}

// Uses no member of the controller, so it can run on after the sheet has gone. The loading overlay
// is dismissed on success and on failure alike; a failure is passed on to the caller and skips the
// return to the root page.
QCoro::Task<> SwitchAccountController::_switchAccount(AuthorizeToken token)
{
    Loading::show();
    try {
        co_await AuthorizeController::instance().switchAccount(std::move(token));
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
    // Read before the row is removed below, since afterwards the index would point at another
    // account.
    const qint64 id = _others.at(index).toMap().value(QStringLiteral("userId")).toLongLong();
    // Every record of that user goes; the others keep their order.
    for (int guard = 0; guard < SavedAccounts::maxAccounts * 2; ++guard) {
        // The store is read afresh in each round until no record with this id is left. The fixed
        // number of rounds ends the loop even if a removal has no effect.
        bool found = false;
        for (const QJsonValue& v : SavedAccounts::read())
            found = found || static_cast<qint64>(v.toObject().value(QStringLiteral("userId")).toDouble()) == id;
        if (!found)
            break;
        SavedAccounts::remove(id);
    }
    // Both lists lose the same position; removing from one alone would make later indexes pick the
    // wrong token.
    _others.removeAt(index);
    _otherTokens.removeAt(index);
    publish();
}

void SwitchAccountController::confirmDelete(int index)
{
    if (index < 0 || index >= _others.size())
        return;
    OkDialogOptions options;
    options.title = lt(QStringLiteral("close_account"));
    options.content = lt(QStringLiteral("account_logout_delete"));
    options.contentTextAlign = Qt::AlignHCenter;
    options.okText = lt(QStringLiteral("sure"));
    // The dialog can outlive the sheet. The guarded pointer turns null when the controller is
    // destroyed, and the confirmation then does nothing.
    const QPointer<SwitchAccountController> self(this);
    options.onTapOk = [self, index] {
        if (self)
            self->deleteAccount(index);
    };
    account_flow::start(showOkDialog(this, std::move(options)));
}

void SwitchAccountController::addAccount()
{
    Navigation::open(kLoginRoute);
}

void SwitchAccountController::close()
{
    Router::instance().back();
}

void PhoneMergeController::publish()
{
    updateProperty(this, _announced.showMobiles, showMobiles(), &PhoneMergeController::showMobilesChanged);
    updateProperty(this, _announced.selectedIndex, selectedIndex(), &PhoneMergeController::selectedIndexChanged);
    Q_EMIT changed();
}

// Several values derive from the same field: the first typed character moves text, nextEnabled and
// hasText at once. Comparing them together here spares the callers from knowing which signals
// their change affects.
void PasskeyUsernameController::publish()
{
    updateProperty(this, _announced.text, text(), &PasskeyUsernameController::textChanged);
    updateProperty(this, _announced.suggestions, suggestions(), &PasskeyUsernameController::suggestionsChanged);
    updateProperty(this, _announced.suggestionsOpen, suggestionsOpen(), &PasskeyUsernameController::suggestionsOpenChanged);
    updateProperty(this, _announced.nextEnabled, nextEnabled(), &PasskeyUsernameController::nextEnabledChanged);
    updateProperty(this, _announced.hasText, hasText(), &PasskeyUsernameController::hasTextChanged);
    updateProperty(this, _announced.errorText, errorText(), &PasskeyUsernameController::errorTextChanged);
    Q_EMIT changed();
}

void SwitchAccountController::publish()
{
    updateProperty(this, _announced.currentAccount, currentAccount(), &SwitchAccountController::currentAccountChanged);
    updateProperty(this, _announced.otherAccounts, otherAccounts(), &SwitchAccountController::otherAccountsChanged);
    updateProperty(this, _announced.editMode, editMode(), &SwitchAccountController::editModeChanged);
    Q_EMIT changed();
}
