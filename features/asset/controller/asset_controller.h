#pragma once
// The long-lived state behind the assets page, its tabs and the home page's asset summary: the
// signed-in user's total valuation with one ready-to-show text per account in the chosen crypto
// and fiat valuation, the two stored display flags, and the page's tab (other screens switch it).
//
// Registered by the tab shell before the assets page exists; lives as long as the shell.
//
// Whose figures: the controller follows the signed-in user's id, not only the signed-in flag. A
// change of id (sign-out, another account) drops the held balance at once, and a balance cached
// or loaded for one user is never published for another (the cache is kept per user id).
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/asset/models/account_balance_models.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AssetController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the tab shell")
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool hideAssetAmount READ hideAssetAmount WRITE setHideAssetAmount NOTIFY hideAssetAmountChanged)
    Q_PROPERTY(bool overviewHideLessThanOneUsdt READ overviewHideLessThanOneUsdt WRITE setOverviewHideLessThanOneUsdt
                   NOTIFY overviewHideLessThanOneUsdtChanged)
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY totalAssetsBalanceChanged)
    /// Someone is signed in (the held user id is not 0).
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString totalAssetAmount READ totalAssetAmount NOTIFY totalAssetAmountChanged)
    Q_PROPERTY(QString totalAssetFiatCurrencyAmount READ totalAssetFiatCurrencyAmount NOTIFY totalAssetFiatCurrencyAmountChanged)
    Q_PROPERTY(QString spotAssetAmount READ spotAssetAmount NOTIFY spotAssetAmountChanged)
    Q_PROPERTY(QString futureAssetAmount READ futureAssetAmount NOTIFY futureAssetAmountChanged)
    Q_PROPERTY(QString aiAssetAmount READ aiAssetAmount NOTIFY aiAssetAmountChanged)
    Q_PROPERTY(QString financeAssetAmount READ financeAssetAmount NOTIFY financeAssetAmountChanged)
    Q_PROPERTY(QString ravuCardAssetAmount READ ravuCardAssetAmount NOTIFY ravuCardAssetAmountChanged)
    Q_PROPERTY(QString visaCardAssetAmount READ visaCardAssetAmount NOTIFY visaCardAssetAmountChanged)
    Q_PROPERTY(QString futureTotalAssetFiatCurrencyAmount READ futureTotalAssetFiatCurrencyAmount NOTIFY futureTotalAssetFiatCurrencyAmountChanged)
    /// "USDT" or "BTC", and the fiat code ("USD"): the valuation the texts are in.
    Q_PROPERTY(QString cryptoCode READ cryptoCode NOTIFY cryptoCodeChanged)
    Q_PROPERTY(QString fiatCode READ fiatCode NOTIFY fiatCodeChanged)
    Q_PROPERTY(RefreshController* overviewRefreshController READ overviewRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* spotRefreshController READ spotRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* futureRefreshController READ futureRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* depositTaskRefreshController READ depositTaskRefreshController CONSTANT)

public:
    static inline const QString hideAssetAmountKey = QStringLiteral("local.hide_asset_amount");
    static inline const QString overviewHideKey = QStringLiteral("local.overview.hide_less_than_one_usdt");

    explicit AssetController(QObject* parent = nullptr);
    ~AssetController() override;

    /// The registered controller, or nullptr.
    static AssetController* find();

    void onInit() override;
    void onClose() override;

    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool hideAssetAmount() const { return _hideAssetAmount; }
    void setHideAssetAmount(bool hide);
    Q_INVOKABLE void toggleHideAssetAmount() { setHideAssetAmount(!_hideAssetAmount); }
    bool overviewHideLessThanOneUsdt() const { return _overviewHide; }
    void setOverviewHideLessThanOneUsdt(bool hide);

    const std::optional<TotalAssetsBalance>& totalAssetsBalance() const { return _balance; }
    bool hasBalance() const { return _balance.has_value(); }
    QString totalAssetAmount() const { return _total; }
    QString totalAssetFiatCurrencyAmount() const { return _totalFiat; }
    QString spotAssetAmount() const { return _spot; }
    QString futureAssetAmount() const { return _future; }
    QString aiAssetAmount() const { return _ai; }
    QString financeAssetAmount() const { return _finance; }
    QString ravuCardAssetAmount() const { return _ravuCard; }
    QString visaCardAssetAmount() const { return _visa; }
    QString futureTotalAssetFiatCurrencyAmount() const { return _futureFiat; }
    QString cryptoCode() const;
    QString fiatCode() const;

    RefreshController* overviewRefreshController() { return &_overviewRefresh; }
    RefreshController* spotRefreshController() { return &_spotRefresh; }
    RefreshController* futureRefreshController() { return &_futureRefresh; }
    RefreshController* depositTaskRefreshController() { return &_depositTaskRefresh; }
    /// The deposit task card's pull: the home controller's first-deposit check, then the header ends.
    Q_INVOKABLE void refreshDepositTask();

    /// Loads the total (cached figures first), then completes every refresh handle.
    QCoro::Task<> getTotalAssetBalance(bool forceHideLoading = false);
    /// From QML: the same, not awaited.
    Q_INVOKABLE void reload(bool forceHideLoading = false);

    Q_INVOKABLE void goToSpotAssetTab() { _switchTab(1); }
    Q_INVOKABLE void goToFutureAssetTab() { _switchTab(2); }
    Q_INVOKABLE void goToAiAssetTab() { _switchTab(3); }
    Q_INVOKABLE void goToRavuCardAssetTab() { _switchTab(4); }
    /// The link words of "/asset/home": "spot", "account", "ai", "card"; "overview" changes nothing.
    void selectTabByWord(const QString& word);
    void _switchTab(int index);

    /// The assets page listens to tab requests while it exists.
    Q_INVOKABLE void attachPage();
    Q_INVOKABLE void detachPage();
    bool pageListening() const { return _pageListeners > 0; }

    /// The page showed a tab: one log line and analytics event per change of tab.
    Q_INVOKABLE void logTabView(int index);
    /// The tab labels, in tab order.
    Q_INVOKABLE QStringList tabLabels() const;

    /// The overview's small-account rule for an account key ("SPOT", "FUTURES_U", "INVEST", "VISA").
    Q_INVOKABLE bool accountShown(const QString& key) const;
    /// A row's fiat line for an amount text in the crypto valuation.
    Q_INVOKABLE QString rowFiatLine(const QString& amountText) const;
    /// The total's fiat line ("≈ 1,234.56 USD", or the masked text).
    Q_INVOKABLE QString totalFiatLine(const QString& fiatText) const;
    /// A business log line of the asset screens: "<state> [<screen>] onTap: name=<label>".
    Q_INVOKABLE void logTap(const QString& state, const QString& screen, const QString& label) const;
    /// "<state> [<screen>] onView: name=<label>".
    Q_INVOKABLE void logView(const QString& state, const QString& screen, const QString& label) const;
    Q_INVOKABLE void logEvent(const QString& name) const;

    /// The user whose figures are held (0: nobody).
    qint64 heldUserId() const { return _userId; }
    bool signedIn() const { return _userId != 0; }

Q_SIGNALS:
    void tabIndexChanged();
    void userChanged();
    void hideAssetAmountChanged();
    void overviewHideLessThanOneUsdtChanged();
    void totalAssetsBalanceChanged();
    void textsChanged();
    void totalAssetAmountChanged();
    void totalAssetFiatCurrencyAmountChanged();
    void spotAssetAmountChanged();
    void futureAssetAmountChanged();
    void aiAssetAmountChanged();
    void financeAssetAmountChanged();
    void ravuCardAssetAmountChanged();
    void visaCardAssetAmountChanged();
    void futureTotalAssetFiatCurrencyAmountChanged();
    void valuationChanged();
    void cryptoCodeChanged();
    void fiatCodeChanged();
    /// A tab the page must switch to (not replayed to a page that was not listening).
    void tabSwitchRequests(int index);

private:
    void _followUser();
    void _publish(const std::optional<TotalAssetsBalance>& balance);
    void _recomputeCrypto();
    void _recomputeFiat();
    void _completeRefreshes();
    static qint64 currentUserId();

    int _tabIndex = 0;
    bool _hideAssetAmount = false;
    bool _overviewHide = false;
    bool _started = false;
    std::optional<TotalAssetsBalance> _balance;
    QString _total = QStringLiteral("--"), _totalFiat = QStringLiteral("--"), _spot = QStringLiteral("--"),
            _future = QStringLiteral("--"), _ai = QStringLiteral("--"), _finance = QStringLiteral("--"),
            _ravuCard = QStringLiteral("--"), _visa = QStringLiteral("--"), _futureFiat = QStringLiteral("--");
    qint64 _userId = 0;
    int _pageListeners = 0;
    int _lastLoggedTab = -1;
    RefreshController _overviewRefresh, _spotRefresh, _futureRefresh, _depositTaskRefresh;
    QList<QMetaObject::Connection> _connections;
    Subscription _refreshEvents;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then textsChanged().
    void publishTexts();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTexts
    {
        std::optional<QString> totalAssetAmount;
        std::optional<QString> totalAssetFiatCurrencyAmount;
        std::optional<QString> spotAssetAmount;
        std::optional<QString> futureAssetAmount;
        std::optional<QString> aiAssetAmount;
        std::optional<QString> financeAssetAmount;
        std::optional<QString> ravuCardAssetAmount;
        std::optional<QString> visaCardAssetAmount;
        std::optional<QString> futureTotalAssetFiatCurrencyAmount;
    } _announcedTexts;

    /// Announces each shown value that moved on its own signal, then valuationChanged().
    void publishValuation();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedValuation
    {
        std::optional<QString> cryptoCode;
        std::optional<QString> fiatCode;
    } _announcedValuation;
};
