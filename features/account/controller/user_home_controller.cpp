/*
 * Feeds the user's home page with account, KYC, VIP and cache values and carries out the taps on
 * its entries. Service signals connected in the constructor lead to publishUser() or publishVip(),
 * which compare fresh getter results with the last announced ones. onInit() loads the version text
 * and the red packet switch, and the cache size too if the page is on screen. items() hands type
 * strings to the page and userItemAction() takes them back, so both must agree on the spelling.
 * Coroutines that use the object after a wait test a QPointer first.
 */
#include "features/account/controller/user_home_controller.h"
#include "common/utils/navigation.h"

#include "common/config/flavors.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/app_links.h"
#include "common/service/app_repository.h"
#include "common/service/kyc_status.h"
#include "common/service/user_service.h"
#include "common/service/home_standing.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/cache_util.h"
#include "common/utils/common_util.h"
#include "common/utils/my_utils.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/account_setup.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"

#include <QPointer>

namespace {

const bool kUserHomeControllerRegistered = PageControllerRegistry::add<UserHomeController>([] { return new UserHomeController(); });


// type links a row to entryTypes() and userItemAction(). titleKey leaves this controller as a key,
// untranslated.
struct Entry
{
    const char* type;
    const char* titleKey;
    const char* icon;
};

// Every type that entryTypes() returns needs a row here, because items() uses the lookup result
// without a null test. The order of these rows has no effect on the page; entryTypes() sets it.
constexpr Entry kEntries[] = {
    {"level", "finance_my_level", "ic_my_level"},
    {"invite", "my_invitation", "ic_my_invitation"},
    {"redPackage", "red_packet", "ic_red_package"},
    {"activity", "activity_center_page_title", "ic_activity_center"},
    {"notice", "message_center", "ic_message_center"},
    {"preferenceSetting", "preference_setting", "ic_preferences"},
    {"clear", "clear_cache", "ic_clear_cache"},
    {"network", "network_switching", "ic_network_settings"},
    {"share", "share_app", "ic_share_app"},
    {"help", "help_center", "ic_help_center"},
    {"contractRebate", "new_invite_contract_rebate", "icon_center_contract"},
    {"twoFaFundSecurity", "two_fa_fund_security", "two_fa_fund_security"},
};

// The opener is shared by all instances and is created on first use, so it can be set before any
// controller exists. It stays empty until setShareSheetOpener() fills it.
std::function<QCoro::Task<>()>& shareSheetOpener()
{
    static std::function<QCoro::Task<>()> opener;
    return opener;
}

// The pointer leads into the constant table and stays valid for the whole run. Types without a
// row, such as "activityH5", give null.
const Entry* entryOf(const QString& type)
{
    for (const Entry& e : kEntries) {
        if (type == QLatin1String(e.type))
            return &e;
    }
    return nullptr;
}

UserService* userService()
{
    return Get::tryFind<UserService>();
}

QVariantMap webArgs(const QString& url, const QString& titleKey)
{
    return {{QStringLiteral("url"), url}, {QStringLiteral("title"), lt(titleKey)}};
}

// The address has to be known before the web page opens. No controller is touched after the wait,
// so the page may be gone by then.
QCoro::Task<> openHelpCentre()
{
    const QString url = co_await H5Path::getHelpCenterBaseUrl();
    Navigation::open(QStringLiteral("/webView"), webArgs(url, QStringLiteral("help_center")));
}

} // namespace

UserHomeController::UserHomeController(QObject* parent) : BaseController(parent)
{
    // Connections to the user and KYC services are made just once, here, so those services must be
    // registered before this controller is built. With this as the context object, Qt drops the
    // connections when the controller is destroyed.
    if (UserService* user = userService()) {
        connect(user, &UserService::isLoggedInChanged, this, &UserHomeController::publishUser);
        // Runs on signing in and on signing out alike, since the signal covers both directions.
        connect(user, &UserService::isLoggedInChanged, this,
                [] { account_flow::start(VipCustomerServiceEntryController::refreshChatBotInfo()); });
        connect(user, &UserService::userInfoChanged, this, &UserHomeController::publishUser);
    }
    if (auto* kyc = KycStatusProvider::find())
        connect(kyc, &KycStatusProvider::changed, this, &UserHomeController::publishUser);
    HomeStanding::follow(this, [this] { publishVip(); });
    // The activity cell follows the back end's web switch.
    connect(&AppLinks::instance(), &AppLinks::changed, this, &UserHomeController::publishUser);
}

void UserHomeController::onReady()
{
    BaseController::onReady();
    account_flow::start(HomeStanding::refresh());
}

// The level is not stored here. This getter and the other VIP getters ask HomeStanding each time,
// while _announcedVip only remembers what was last announced.
int UserHomeController::vipLevel() const
{
    return HomeStanding::level();
}

QString UserHomeController::vipName() const { return HomeStanding::nameOf(vipLevel()); }

QString UserHomeController::vipLogo() const
{
    return MyUtils::vipLogoImgPathPngNew(vipLevel());
}

QString UserHomeController::vipRateText() const
{
    return HomeStanding::rateText();
}

void UserHomeController::onInit()
{
    BaseController::onInit();
    account_flow::start(_initData());
}

QCoro::Task<> UserHomeController::_initData()
{
    QPointer<UserHomeController> self(this);
    // The KYC and chat bot refreshes are started without waiting, so a slow answer from either
    // does not hold up the version text.
    if (auto* kyc = KycStatusProvider::find())
        account_flow::start(kyc->refreshKycStatus());
    account_flow::start(VipCustomerServiceEntryController::refreshChatBotInfo());
    const QString version = co_await CommonUtil::getAppVersionName();
    if (!self)
        co_return;
    // Version 1.2.3 is shown as "v1.2.3".
    _versionText = QStringLiteral("v") + version;
    Q_EMIT versionTextChanged();
    // A hidden page skips the measuring; setPageOnScreen(true) makes up for it later.
    if (self->pageOnScreen())
        co_await self->_measureCache();
    // Last, and not awaited: the red packet switch.
    if (self)
        account_flow::start(self->_loadRedPacketSwitch());
}

void UserHomeController::setPageOnScreen(bool shown)
{
    // Setting the same value again stops here, so one appearance of the page starts one
    // measurement.
    if (!updateProperty(this, _pageOnScreen, shown, &UserHomeController::pageOnScreenChanged))
        return;
    // Measured at each appearance, because the cache may have grown while the page was hidden.
    if (shown)
        account_flow::start(_measureCache());
}

QCoro::Task<> UserHomeController::_loadRedPacketSwitch()
{
    QPointer<UserHomeController> self(this);
    // Starts from the present value, so an answer without a switch changes nothing.
    bool enabled = _redPacketEnabled;
    try {
        if (const std::optional<bool> on = co_await AppRepository::getRedPacketSwitch())
            enabled = *on;
    } catch (const std::exception&) {
        // A failed request shows the entry, even if it was hidden before.
        enabled = true;
    }
    if (!self)
        co_return;
    // The notifier is publishUser() and not a plain signal, because the switch has no property of
    // its own in view: its effect is a row more or less in items().
    updateProperty(this, _redPacketEnabled, enabled, &UserHomeController::publishUser);
}

QCoro::Task<> UserHomeController::_measureCache()
{
    QPointer<UserHomeController> self(this);
    const qint64 bytes = co_await CacheUtil::total();
    if (!self)
        co_return;
    // The size is kept as finished text, and the signal goes out even when that text is the same
    // as before.
    _cacheSize = CacheUtil::formatSize(bytes);
    Q_EMIT cacheSizeChanged();
}

void UserHomeController::setShareSheetOpener(std::function<QCoro::Task<>()> opener)
{
    // Passing an empty function takes the opener away again, after which the share entry does
    // nothing.
    shareSheetOpener() = std::move(opener);
    InjectionPoints::report(QStringLiteral("UserHomeController::setShareSheetOpener"), bool(shareSheetOpener()));
}

// The order of the strings is the order on the page. A guest gets 7 of the 12 entries: invite,
// redPackage, activity, notice and share are left out.
QStringList UserHomeController::entryTypes(bool isLogin)
{
    if (isLogin)
        return {"level", "invite", "redPackage", "activity", "notice", "preferenceSetting",
                "clear", "network", "share", "help", "contractRebate", "twoFaFundSecurity"};
    return {"level", "preferenceSetting", "clear", "network", "help", "contractRebate", "twoFaFundSecurity"};
}

QObject* UserHomeController::vipEntry() const
{
    return VipCustomerServiceEntryController::find();
}

bool UserHomeController::isLogin() const
{
    const UserService* user = userService();
    return user && user->isLogin();
}

UserInfo UserHomeController::loginUser() const
{
    const UserService* user = userService();
    return user ? user->userInfo() : UserInfo();
}

QVariantList UserHomeController::items() const
{
    QVariantList out;
    for (const QString& type : entryTypes(isLogin())) {
        if (type == QLatin1String("redPackage") && !_redPacketEnabled)
            continue;
        const Entry* e = entryOf(type);
        // The web variant changes only the type sent to the page. The row is looked up by the
        // original type, so title and icon stay those of "activity", and the tap comes back as
        // "activityH5".
        const bool web = type == QLatin1String("activity") && AppLinks::instance().activityH5Enabled();
        out.append(QVariantMap{{QStringLiteral("type"), web ? QStringLiteral("activityH5") : type},
                               {QStringLiteral("titleKey"), QString::fromLatin1(e->titleKey)},
                               {QStringLiteral("icon"), QString::fromLatin1(e->icon)}});
    }
    return out;
}

QString UserHomeController::displayName() const
{
    return loginUser().displayUserName();
}

QString UserHomeController::uid() const
{
    const UserService* user = userService();
    const auto id = user ? user->userInfo().userId() : std::nullopt;
    // The dash stands for both a missing service and a user without an id.
    return id ? QString::number(*id) : QStringLiteral("-");
}

QString UserHomeController::headImg() const
{
    const UserService* user = userService();
    return user ? user->userInfo().headImg().value_or(QString()) : QString();
}

int UserHomeController::kycBadge() const
{
    const auto* kyc = KycStatusProvider::find();
    // Passed on as a plain number for QML; openKyc() compares it with the enum value cast the same
    // way. Without a provider it is 0.
    return kyc ? int(kyc->profileBadgeStatus()) : 0;
}

bool UserHomeController::isQaFlavor() const
{
    return F::currentFlavor == Flavor::qa;
}

void UserHomeController::userItemAction(const QString& type)
{
    // A guest's list does not contain these four, but a tap can still bring one, for instance when
    // the session ends while the old rows are on screen. They then lead to the login page.
    static const QStringList needsLogin = {"invite", "activity", "notice", "share"};
    if (needsLogin.contains(type) && !isLogin()) {
        // The click counts for guests too. This branch returns, so the same tap is not logged a
        // second time further down.
        if (type == QLatin1String("activity"))
            AnalyticsService::instance().logEvent(QStringLiteral("sidebar_activity_click"));
        Navigation::open(kLoginRoute);
        return;
    }
    auto& analytics = AnalyticsService::instance();
    if (type == QLatin1String("level")) {
        Navigation::open(QStringLiteral("/webView"), webArgs(H5Path::vipFeeUrl(), QStringLiteral("trade_vip_fee")));
    } else if (type == QLatin1String("invite")) {
        analytics.logEvent(QStringLiteral("sidebar_invite_click"));
        // The mark concerns the next route, so it has to be set before that route opens.
        analytics.markNextRouteEntrySource(QStringLiteral("user_home_invite_item"),
                                           QStringLiteral("invite_page_stay_duration"));
        Navigation::open(QStringLiteral("/home/inviteCommissionPage"));
    } else if (type == QLatin1String("redPackage")) {
        Navigation::open(QStringLiteral("/redPackage"));
    } else if (type == QLatin1String("activity")) {
        analytics.logEvent(QStringLiteral("sidebar_activity_click"));
        // Replaces the current page, where the other entries open on top of it.
        Navigation::replace(QStringLiteral("/ravu/activity/center/page"));
    } else if (type == QLatin1String("activityH5")) {
        // Read at the moment of the tap, so a path that changed since the rows were built is
        // picked up.
        const QString path = AppLinks::instance().activityH5Path();
        Navigation::open(QStringLiteral("/webView"), webArgs(SpeedTestDomainManager::instance().getH5Url(path),
                                                             QStringLiteral("activity_center_page_title")));
    } else if (type == QLatin1String("notice")) {
        analytics.markNextRouteEntrySource(QStringLiteral("user_home_notice_item"),
                                           QStringLiteral("messagecenter_list_view"));
        account_flow::start(_openMessageList());
    } else if (type == QLatin1String("preferenceSetting")) {
        Navigation::open(QStringLiteral("/preference/home"));
    } else if (type == QLatin1String("clear")) {
        _confirmClearCache();
    } else if (type == QLatin1String("network")) {
        Navigation::open(QStringLiteral("/preference/networkStatus"));
    } else if (type == QLatin1String("share")) {
        // Without an opener the tap is silently ignored; calling an empty std::function would
        // throw.
        if (shareSheetOpener())
            account_flow::start(shareSheetOpener()());
    } else if (type == QLatin1String("help")) {
        account_flow::start(openHelpCentre());
    } else if (type == QLatin1String("contractRebate")) {
        Navigation::open(QStringLiteral("/home/inviteRebateDetailPage"));
    } else if (type == QLatin1String("twoFaFundSecurity")) {
        Navigation::open(QStringLiteral("/webView"), webArgs(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/twoFactorAuth/instructions")),
                   QStringLiteral("two_fa_fund_security")));
    } else if (type == QLatin1String("about")) {
        // No row of the entry table has this type, so it does not come from the items() list.
        Navigation::open(QStringLiteral("/preference/about"));
    }
}

QCoro::Task<> UserHomeController::_openMessageList()
{
    (void)co_await Navigation::to(QStringLiteral("/home/message/messageList"));
    // Messages read there change the badges of the home page.
    HomeStanding::reloadUnread();
}

void UserHomeController::_confirmClearCache()
{
    QPointer<UserHomeController> self(this);
    // The answer may come after the page has closed, so the callback holds a guarded pointer
    // instead of this.
    account_flow::confirm(this, QStringLiteral("tips_confirm_clear_cache"), [self] {
        if (self)
            account_flow::start(self->clearCache());
    });
}

QCoro::Task<> UserHomeController::clearCache()
{
    QPointer<UserHomeController> self(this);
    // A file that cannot go is left behind; the rest of the clearing and the flag go on.
    (void)co_await CacheUtil::clear();
    KeyValueStorage::instance().putBool(QStringLiteral("local.not.show.unstable.dialog"), false);
    // Measured again and not set to zero, since files that could not be removed still take up
    // space.
    if (self)
        co_await self->_measureCache();
}

void UserHomeController::updateThemeX()
{
    // Passes the opposite of the current mode: dark goes to light, and light to dark.
    updateTheme(AppThemeData::instance().darkMode() ? Brightness::light : Brightness::dark);
}

void UserHomeController::handleLogin()
{
    AnalyticsService::instance().logEvent(QStringLiteral("sidebar_guest_start_click"));
    Navigation::open(kLoginRoute);
}

void UserHomeController::handleEditProfile()
{
    // A guest's tap has no effect here; login has its own action, handleLogin().
    if (isLogin())
        Navigation::open(QStringLiteral("/user/editProfile"));
}

void UserHomeController::showSwitchAccountPage()
{
    openSwitchAccountSheet();
}

void UserHomeController::openScan()
{
    Navigation::open(QStringLiteral("/qrcodeScan"));
}

void UserHomeController::copyUid()
{
    CommonUtil::copyWithNotice(uid(), lt(QStringLiteral("tips_copied_successful")));
}

void UserHomeController::openKyc()
{
    // While the basic check is under review the tap does nothing; every other state opens the
    // verification page.
    if (kycBadge() == int(UserKycAuthStatus::basicUnderReview))
        return;
    Navigation::open(QStringLiteral("/kyc/verifyPage"));
}

void UserHomeController::openVipLevel()
{
    // Both arguments travel as text, so level 3 is sent as "3".
    Navigation::open(QStringLiteral("/myTeam/main/userLevel"), QVariantMap{{QStringLiteral("myLevelName"), vipName()}, {QStringLiteral("myLevel"), QString::number(vipLevel())}});
}

void UserHomeController::showQaEnvSwitchDialog()
{
    // Outside the QA flavour, or while a switch is running, no dialog appears.
    if (!isQaFlavor() || _isSwitchingEnv)
        return;
    const bool currentIsQa = F::qaRuntimeEnv() == QaRuntimeEnv::qa;
    const QString qaLabel = QStringLiteral("测试环境");
    const QString prodLabel = QStringLiteral("正式环境");
    const QString current = currentIsQa ? qaLabel : prodLabel;
    const QString target = currentIsQa ? prodLabel : qaLabel;
    OkDialogOptions options;
    options.title = QStringLiteral("切换环境");
    options.content = QStringLiteral("当前环境：【") + current + QStringLiteral("】\n将切换为：【") + target +
                      QStringLiteral("】\n若当前已登录，点击确定后将自动退出\n切换成功后需【重启App】才能生效");
    options.okText = lt(QStringLiteral("sure"));
    options.cancelText = lt(QStringLiteral("cancel"));
    QPointer<UserHomeController> self(this);
    // The target is fixed when the dialog opens, so confirming it switches to the environment
    // named in its text.
    const int targetEnv = int(currentIsQa ? QaRuntimeEnv::prod : QaRuntimeEnv::qa);
    options.onTapOk = [self, targetEnv] {
        if (self)
            account_flow::start(self->_switchQaRuntimeEnv(targetEnv));
    };
    account_flow::start(showOkDialog(this, std::move(options)));
}

QCoro::Task<> UserHomeController::_switchQaRuntimeEnv(int target)
{
    // Tested again because the flag is set only after confirmation: two dialogs could be open, and
    // the second confirmation must not start another switch.
    if (_isSwitchingEnv)
        co_return;
    QPointer<UserHomeController> self(this);
    _isSwitchingEnv = true;
    Q_EMIT isSwitchingEnvChanged();
    // Goes through the guarded pointer, since it can run after a wait during which the controller
    // was destroyed.
    const auto clear = [self] {
        if (self) {
            self->_isSwitchingEnv = false;
            Q_EMIT self->isSwitchingEnvChanged();
        }
    };
    try {
        // Signing out comes first, and if it throws the environment stays as it was.
        if (isLogin())
            co_await AuthorizeController::instance().logout();
        F::setQaRuntimeEnv(QaRuntimeEnv(target));
    } catch (...) {
        // The flag is released before the error travels on; otherwise no further switch could
        // start on this controller.
        clear();
        throw;
    }
    // The environment is already set at this point, so a closed page only loses the notice.
    if (!self)
        co_return;
    const QString label = QaRuntimeEnv(target) == QaRuntimeEnv::qa ? QStringLiteral("测试环境") : QStringLiteral("正式环境");
    OkDialogOptions options;
    options.title = lt(QStringLiteral("tips"));
    options.content = QStringLiteral("环境已切换为【") + label + QStringLiteral("】，重启App后生效");
    options.okText = lt(QStringLiteral("sure"));
    options.twoButtons = false;
    // The flag stays set until the notice is closed, which keeps a further switch from starting
    // underneath it.
    co_await showOkDialog(this, std::move(options));
    clear();
}

void UserHomeController::publishUser()
{
    updateProperty(this, _announcedUser.isLogin, isLogin(), &UserHomeController::isLoginChanged);
    // The rows depend on the login state, the red packet switch and the activity link switch, so
    // all three sources end up in this method.
    updateProperty(this, _announcedUser.items, items(), &UserHomeController::itemsChanged);
    updateProperty(this, _announcedUser.displayName, displayName(), &UserHomeController::displayNameChanged);
    updateProperty(this, _announcedUser.uid, uid(), &UserHomeController::uidChanged);
    updateProperty(this, _announcedUser.headImg, headImg(), &UserHomeController::headImgChanged);
    updateProperty(this, _announcedUser.kycBadge, kycBadge(), &UserHomeController::kycBadgeChanged);
    // Sent on every call, even when none of the values above moved.
    Q_EMIT userChanged();
}

void UserHomeController::publishVip()
{
    updateProperty(this, _announcedVip.vipLevel, vipLevel(), &UserHomeController::vipLevelChanged);
    // Name and logo are derived from the level, so one step in level can set off several of these
    // signals.
    updateProperty(this, _announcedVip.vipName, vipName(), &UserHomeController::vipNameChanged);
    updateProperty(this, _announcedVip.vipLogo, vipLogo(), &UserHomeController::vipLogoChanged);
    updateProperty(this, _announcedVip.vipRateText, vipRateText(), &UserHomeController::vipRateTextChanged);
    Q_EMIT vipChanged();
}
