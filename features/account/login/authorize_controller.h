#pragma once
// The process-wide sign-in controller, as far as the app frame uses it: the stored sign-in, the
// sign-in / sign-out broadcast, sign-out, and the pending destination after the next sign-in.
//
// The stored authorisation ("common.authorize.token") carries the tokens, so the key-value store
// keeps it in the secret store only; the profile ("common.authorize.userInfo") is an ordinary
// mirrored value.
#include "common/constant/login_jump_page.h"
#include "common/models/authorize_token.h"
#include "common/models/user_info.h"
#include "platform/get/subject.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

struct LoginEvent
{
    bool loggedIn = false;
    bool operator==(const LoginEvent&) const = default;
};

class AuthorizeController
{
public:
    static inline const QString tokenKey = QStringLiteral("common.authorize.token");
    static inline const QString userInfoKey = QStringLiteral("common.authorize.userInfo");

    /// The one instance; every caller gets the same.
    static AuthorizeController& instance();

    /// One event per sign-in (true) and sign-out (false).
    Stream<LoginEvent> loginObserver() const { return _loginObserver.stream(); }
    void broadcastLogin(bool loggedIn) { _loginObserver.add(LoginEvent{loggedIn}); }

    /// The stored authorisation, read with the critical fallback; nothing when none is stored.
    std::optional<AuthorizeToken> getAuthorizeToken();
    /// Stores the authorisation (secret store) and the profile (mirrored).
    void _storeAuthorizeToken(const AuthorizeToken& token);
    void _storeLoginUserInfo(const UserInfo& info);
    std::optional<UserInfo> _getLoginUserInfo();

    /// Nothing when no token is stored; else the stored profile, or with refresh the back end's fresh
    /// one (stored), nothing when that request fails. Hands the result to a registered UserService.
    /// Nothing, and no change, when the sign-in ends while the fresh one is asked.
    QCoro::Task<std::optional<UserInfo>> getCurrentUserInfo(bool refresh = false);

    /// Signs out: drops the account from the saved accounts, revokes the token on the server unless
    /// logoutByTokenInvalid (then answers true without a call), clears the badge, removes the stored
    /// sign-in, resets the user service, broadcasts the sign-out and, unless the current route is
    /// exempt, goes back to "/" and opens "/login".
    QCoro::Task<bool> logout(bool logoutByTokenInvalid = false);

    /// Completes a sign-in with token. A signed-in user is signed out first (badge, stored sign-in,
    /// user service, a false event; a different user gets "Account added successfully" a second
    /// later). Then the token is stored and handed to the user service, and the profile fetched.
    /// The event says whether the profile came; the token stays also when it did not. The answer
    /// is the profile, or nothing.
    QCoro::Task<std::optional<UserInfo>> login(AuthorizeToken token);

    /// Ends the current sign-in without revoking it (the saved accounts keep its tokens) and signs
    /// in with token.
    QCoro::Task<std::optional<UserInfo>> switchAccount(AuthorizeToken token);

    /// Drops the signed-in account from "saved_accounts".
    void removeSwitchAccount();

    /// The pending destination after the next sign-in; a later one replaces an earlier one.
    void setLoginJumpPage(std::optional<LoginJumpPage> page) { _loginJumpPage = std::move(page); }
    const std::optional<LoginJumpPage>& loginJumpPage() const { return _loginJumpPage; }
    /// Takes and clears it.
    std::optional<LoginJumpPage> takeLoginJumpPage() { return std::exchange(_loginJumpPage, std::nullopt); }

    // Hooks the neighbours install at start-up.
    /// Whether the current route keeps the user in place on sign-out (the route table answers).
    static void setIgnoreLoginRedirects(std::function<bool()> fn);
    /// Sets the app icon's badge number (the badge layer).
    static void setBadgeSetter(std::function<void(int)> fn);
    /// Replaces the navigation after sign-out (tests); the default pops to "/" and opens "/login".
    static void setLogoutNavigation(std::function<void()> fn);

    /// Test hook: a fresh controller and default hooks.
    static void resetForTest();

private:
    AuthorizeController() = default;

    PublishSubject<LoginEvent> _loginObserver;
    std::optional<LoginJumpPage> _loginJumpPage;
};
