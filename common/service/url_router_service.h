#pragma once
// Turns a link into an action: web links open in the in-app web page, registered handlers take the
// app links they know, a few app paths act on the tab shell and its tabs, and any other route path
// opens that route with the link's query as arguments. Every link of the app (banners, pop-ups,
// notices, the web bridge, scanned codes, deep links) goes through handle().
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

struct URLRouterHandler
{
    QString path; // a bare path ("/trade/spot") or a full app link ("ravuex://app.com/trade/spot")
    std::function<void(const QVariantMap& args)> callback; // {"url": link, "query": {text: text}}
};

/// What the router asks of screens that other parts of the app own. A missing entry does nothing
/// (the tab shell or the screen is not there yet).
struct URLRouterNavigation
{
    /// Selects a bottom tab by its word ("home", "market", "trade", "contract", "mine", "asset").
    std::function<void(const QString& word)> switchBottomTab;
    /// Selects a bottom tab by position (0 home … 4 assets) the way the shell's own tab taps do:
    /// the assets tab asks a signed-out user to sign in first.
    std::function<void(int index)> switchTabAt;
    /// Selects an inner tab of the asset tab by its word ("spot", "account", "ai", "card").
    std::function<void(const QString& word)> selectAssetTab;
    /// Opens the futures order history on tab 0, 1 or 2, pushed under the route name given.
    std::function<void(int tab, const QString& routeName)> openFuturesHistory;
    std::function<void(const QString& symbol)> goSpotTradePage;
    std::function<void(const QString& symbol)> goFutureUTradePage;
    std::function<void()> goEventContractEmbeddedInContractTab;
    /// The customer-service agent's chat user id; "" while unknown.
    std::function<QString()> customerServiceAgentId;
    /// Refreshes the chat-bot information with the loading overlay; empty when the home screen is
    /// not registered.
    std::function<QCoro::Task<>()> refreshImChatBotInfo;
};

class URLRouterService : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList appSchemes{QStringLiteral("ravuex://app.com"), QStringLiteral("morventa://app.com"),
                                               QStringLiteral("morventaapp://app.com")};
    static inline const QString couponPath = QStringLiteral("/trade/couponTabPage");
    static inline const QString rootTabPath = QStringLiteral("/home/root");
    static inline const QString assetTabPath = QStringLiteral("/asset/home");
    static inline const QString futureHistoryPath = QStringLiteral("/futureTrade/futureHistory");
    static inline const QString activityCenterPath = QStringLiteral("/ravu/activity/center/page");
    static inline const QString customerServicePath = QStringLiteral("/home/customerService/chat");

    explicit URLRouterService(QObject* parent = nullptr);

    /// The registered service, registered permanently on first use.
    static URLRouterService* find();

    /// true: handled by a handler or a special path; false: empty, unknown or failed; otherwise the
    /// result of the route or web page opened, when it closes.
    QCoro::Task<QVariant> handle(QString url, std::optional<QString> title = std::nullopt,
                                 std::optional<QString> userAgent = std::nullopt);

    /// Registers a handler; a second one for the same path is refused (logged) and false.
    bool addHandler(std::function<void(const QVariantMap&)> callback, const QString& path);
    const std::vector<URLRouterHandler>& handlers() const { return _handlers; }

    QCoro::Task<QVariant> _openCustomerServiceChat();
    static std::optional<bool> _parseShowAppBarFromQuery(const QUrlQuery& query);

    static void setNavigation(URLRouterNavigation navigation);
    static const URLRouterNavigation& navigation();

private:
    QCoro::Task<QVariant> dispatch(QString url, std::optional<QString> title, std::optional<QString> userAgent);

    std::vector<URLRouterHandler> _handlers;
};

/// The app's two standard handlers: spot and USDT-margined futures trade links.
class CustomURLRouterHandler
{
public:
    static void addHandler();
};
