#pragma once
// The bridge object every in-app web page attaches to its web view: the page reads the token,
// language, theme and platform and its activity context, and asks the app to navigate, open
// another web page or share.
//
// Only pages on a trusted origin (WebOriginPolicy) get the account-bearing handlers: elsewhere
// "getToken" and the context getters answer "", and navigation and sharing do nothing. The
// language, theme and platform getters answer every page.
#include "common/constant/login_jump_page.h"
#include "common/jsbridge/js_bridge.h"
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class WebViewController;

/// What the bridge asks of screens and services other parts of the app own. A missing entry
/// does nothing.
struct JsBridgeServices
{
    /// Whether the bottom-tab shell is registered: without it a tab jump does nothing at all (no
    /// pop either).
    std::function<bool()> tabShellRegistered;
    /// Selects a sub-tab of the trade tab ("spot_goods", "contract"); false when the tab shell is
    /// not registered.
    std::function<bool(const QString& subTab)> goToTradeTab;
    /// Selects the card account of the asset tab; false when the tab shell is not registered.
    std::function<bool()> switchAssetTab;
    std::function<void()> showNodeInvitePoster;
    /// The signed-in user's invite code; nothing when signed out or on failure.
    std::function<QCoro::Task<std::optional<QString>>()> inviteCode;
    std::function<QString(const QString& code)> inviteLink;
    std::function<QString(const QString& code)> inviteNewLink;
    /// Shows the plain share sheet for the link; completes when it closes.
    std::function<QCoro::Task<>(QString link)> showShareSheet;
    /// Asks the card service for the opening parameters ("PHYSICAL" or no card type); their
    /// "kyc" flag, nothing when there is no answer.
    std::function<QCoro::Task<std::optional<bool>>(QString cardType)> cardOpenParamsKyc;
    /// The identity confirmation sheet of a card opening, for a physical card or not.
    std::function<void(bool physical)> cardOpeningCheck;
    /// Drops the deposit method controller, when one is registered, so its page starts fresh.
    std::function<void()> removeDepositMethodController;
    /// Refreshes the signed-in user's profile from the server.
    std::function<QCoro::Task<>()> refreshUserInfo;
    std::function<void(const QString& source, const QString& event)> markNextRouteEntrySource;
    /// Sets the sign-in controller's pending destination.
    std::function<void(const LoginJumpPage& page)> setLoginJumpPage;
    /// The operating system's version text.
    std::function<QString()> osVersion;
};

// Lower-case on purpose: web pages and their authors know the bridge object by this name.
class ravuJsApi
{
public:
    ravuJsApi(QString pageUrl, WebViewController* webViewController, QString activitySelectTaskId = {},
              QString couponNameSelectCode = {}, QString activitySelectTaskType = {}, bool forceDarkMode = false);

    /// Answers the view's prompts through this object from now on.
    void attach();
    JsBridge& bridge() { return _bridge; }

    static void setServices(JsBridgeServices services);
    static JsBridgeServices& services();

    // Handlers, as the page calls them.
    QString getToken() const;
    static QString getLanguage();
    QString getTheme() const;
    static QString getPlatform() { return QStringLiteral("iOS"); }
    QString jumpToWeb(const QString& urlOrPath);
    void jumpTo(const QString& target);
    QCoro::Task<QString> shareToSocial(QJsonValue data);

    /// Whether the view's current document may use the account-bearing handlers.
    bool isTrustedPage() const;
    /// Whether a share sheet needs a reload of the page after it, by the OS version text.
    static bool needsForcedReload(const QString& osVersion);

    const QString& pageUrl() const { return _pageUrl; }

    /// The signed-in user's invite code through the services (or the invite profile request).
    static QCoro::Task<std::optional<QString>> fetchInviteCode();
    /// The plain share sheet through the services (or the platform's share sheet).
    static QCoro::Task<> showShareSheet(QString link);

private:
    void registerHandlers();
    QCoro::Task<> _openOtcDepositFromH5(std::optional<int> tokenId, QString displayName);
    /// The card opening check: the opening parameters first, then by the user's identity
    /// verification a reminder dialog or the identity confirmation sheet.
    static QCoro::Task<> visaGetOpenParams(bool isPhysicalStatus = false);
    QCoro::Task<> gotoIM(QString groupId);
    enum class InviteLink { New, Normal, Site };
    QCoro::Task<> shareInvite(InviteLink kind, QString path);
    QCoro::Task<> _recoverWebViewTouchAfterShareDismiss();
    void tabJump(const QString& subTab);
    void assetTabJump();
    void seckillOrderDetail(const QString& target);

    QString _pageUrl;
    QPointer<WebViewController> _webViewController;
    QString _activitySelectTaskId;
    QString _couponNameSelectCode;
    QString _activitySelectTaskType;
    bool _forceDarkMode = false;
    /// One card opening check at a time: a second tap while one runs would ask again and stack a
    /// second reminder or sheet.
    SubmitGuard _cardCheck;
    JsBridge _bridge;
};
