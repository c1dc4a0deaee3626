#pragma once
// The user centre ("/user/home"): the profile header, the entry grid for guests and for signed-in
// users, the theme toggle, clearing the cache and the test build's back-end switch.
#include "common/base/base_controller.h"
#include "common/models/user_info.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

class UserHomeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(bool isLogin READ isLogin NOTIFY isLoginChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QString headImg READ headImg NOTIFY headImgChanged)
    Q_PROPERTY(int kycBadge READ kycBadge NOTIFY kycBadgeChanged)
    /// The home controller's current VIP level, its name, logo and level-yield text.
    Q_PROPERTY(int vipLevel READ vipLevel NOTIFY vipLevelChanged)
    Q_PROPERTY(QString vipName READ vipName NOTIFY vipNameChanged)
    Q_PROPERTY(QString vipLogo READ vipLogo NOTIFY vipLogoChanged)
    Q_PROPERTY(QString vipRateText READ vipRateText NOTIFY vipRateTextChanged)
    Q_PROPERTY(QString cacheSize READ cacheSize NOTIFY cacheSizeChanged)
    /// Set by the page (PageVisibility.shown): the cache size is walked again on each return to the
    /// page, never while it is covered.
    Q_PROPERTY(bool pageOnScreen READ pageOnScreen WRITE setPageOnScreen NOTIFY pageOnScreenChanged)
    Q_PROPERTY(bool isQaFlavor READ isQaFlavor CONSTANT)
    Q_PROPERTY(bool isSwitchingEnv READ isSwitchingEnv NOTIFY isSwitchingEnvChanged)
    /// The VIP customer-service entry of the header (VipCustomerServiceEntryController).
    Q_PROPERTY(QObject* vipEntry READ vipEntry CONSTANT)

public:
    explicit UserHomeController(QObject* parent = nullptr);

    void onInit() override;
    /// After the first frame: the home controller refreshes the VIP level, the activity switch and
    /// the chat-bot entry.
    void onReady() override;

    /// Entry types in grid order: 12 for a signed-in user, 7 for a guest.
    static QStringList entryTypes(bool isLogin);
    /// How the "share" entry opens the invite poster sheet; the invite feature installs it
    /// (installInviteFeature). Without one the entry does nothing.
    static void setShareSheetOpener(std::function<QCoro::Task<>()> opener);

    QString versionText() const { return _versionText; }
    bool isLogin() const;
    /// The signed-in user's record as the user service holds it (an empty record for a guest).
    UserInfo loginUser() const;
    QVariantList items() const;
    QString displayName() const;
    QString uid() const;
    QString headImg() const;
    /// The header's badge: the verification service's four-state badge status.
    int kycBadge() const;
    int vipLevel() const;
    QString vipName() const;
    QString vipLogo() const;
    /// "--" without a home controller or a rate.
    QString vipRateText() const;
    QString cacheSize() const { return _cacheSize; }
    bool pageOnScreen() const { return _pageOnScreen; }
    void setPageOnScreen(bool shown);
    bool isQaFlavor() const;
    bool isSwitchingEnv() const { return _isSwitchingEnv; }
    QObject* vipEntry() const;
    /// The red packet switch: true until the back end says otherwise (and when asking fails).
    bool redPacketEnabled() const { return _redPacketEnabled; }

    Q_INVOKABLE void userItemAction(const QString& type);
    Q_INVOKABLE void updateThemeX();
    Q_INVOKABLE void handleLogin();
    Q_INVOKABLE void handleEditProfile();
    Q_INVOKABLE void showSwitchAccountPage();
    Q_INVOKABLE void openScan();
    Q_INVOKABLE void copyUid();
    Q_INVOKABLE void openKyc();
    Q_INVOKABLE void openVipLevel();
    Q_INVOKABLE void showQaEnvSwitchDialog();
    QCoro::Task<> clearCache();

Q_SIGNALS:
    void versionTextChanged();
    void userChanged();
    void isLoginChanged();
    void itemsChanged();
    void displayNameChanged();
    void uidChanged();
    void headImgChanged();
    void kycBadgeChanged();
    void cacheSizeChanged();
    void pageOnScreenChanged();
    void isSwitchingEnvChanged();
    void vipChanged();
    void vipLevelChanged();
    void vipNameChanged();
    void vipLogoChanged();
    void vipRateTextChanged();

private:
    QCoro::Task<> _initData();
    QCoro::Task<> _measureCache();
    QCoro::Task<> _openMessageList();
    QCoro::Task<> _loadRedPacketSwitch();
    QCoro::Task<> _switchQaRuntimeEnv(int target);
    void _confirmClearCache();

    QString _versionText;
    QString _cacheSize;
    bool _isSwitchingEnv = false;
    bool _redPacketEnabled = true;
    bool _pageOnScreen = true;

    /// Announces each shown value that moved on its own signal, then userChanged().
    void publishUser();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedUser
    {
        std::optional<bool> isLogin;
        std::optional<QVariantList> items;
        std::optional<QString> displayName;
        std::optional<QString> uid;
        std::optional<QString> headImg;
        std::optional<int> kycBadge;
    } _announcedUser;

    /// Announces each shown value that moved on its own signal, then vipChanged().
    void publishVip();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedVip
    {
        std::optional<int> vipLevel;
        std::optional<QString> vipName;
        std::optional<QString> vipLogo;
        std::optional<QString> vipRateText;
    } _announcedVip;
};
