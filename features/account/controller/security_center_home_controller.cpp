#include "features/account/controller/security_center_home_controller.h"
#include "platform/core/property_update.h"
#include "common/utils/navigation.h"
#include "features/account/models/user_item_models.h"

#include "common/base/page_controller_binding.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/security_change_password_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/get/get.h"

#include <functional>


namespace {

const bool kCentre =
    PageControllerRegistry::add<SecurityCenterHomeController>([] { return new SecurityCenterHomeController(); });
const bool kSetting =
    PageControllerRegistry::add<SecuritySettingController>([] { return new SecuritySettingController(); });

DoubleAuthLevel levelOf(int enabledCount, bool atLeast)
{
    if (enabledCount == 3 || (atLeast && enabledCount > 3))
        return DoubleAuthLevel::high;
    if (enabledCount == 2)
        return DoubleAuthLevel::middle;
    return DoubleAuthLevel::low;
}

/// The configuration of the signed-in user, or nothing (signed out or the request failed).
QCoro::Task<std::optional<UserFaResp>> fetchConfig(bool isShowLoading)
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return std::nullopt;
    const qint64 accountId = user->getAccountId();
    co_return co_await UserFaRepository::shared().getUser2FaConfig(accountId, isShowLoading);
}

/// Clears the counts, fetches the configuration and applies it, telling `changed` before and after
/// the wait. The state belongs to the controller that owns `alive`: nothing is touched once it is gone.
QCoro::Task<> reloadBindState(SecurityBindState& state, std::optional<DoubleAuthLevel>& level,
                              std::shared_ptr<bool> alive, bool isShowLoading, bool withPasskey,
                              std::function<void()> changed)
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    state.boundCount = 0;
    state.enabledCount = 0;
    level = DoubleAuthLevel::low;
    changed();
    const std::optional<UserFaResp> config = co_await fetchConfig(isShowLoading);
    if (!*alive)
        co_return;
    if (config && config->data)
        security_items::apply(state, *config->data, withPasskey);
    level = levelOf(state.enabledCount, withPasskey);
    changed();
}

// The security screens opened from the rows; where the screen is not in the route table yet the
// tap does nothing.
void openGoogle(bool bound)
{
    if (bound)
        Navigation::open(QStringLiteral("/security/gaHome"));
    else
        Navigation::open(QStringLiteral("/security/gaSecretKey"), QVariantMap{{QStringLiteral("isUpdateBind"), false}});
}

void openEmail(bool bound)
{
    if (bound)
        Navigation::open(QStringLiteral("/security/emailHome"));
    else
        Navigation::open(QStringLiteral("/security/emailForm"), QVariantMap{{QStringLiteral("emailFaBizType"), QStringLiteral("BIND")}});
}

void openMobile(bool bound)
{
    if (bound) {
        Navigation::open(QStringLiteral("/security/mobileHome"));
    } else {
        security_items::openMobileBind(QStringLiteral("BIND"));
    }
}

void openChangePassword()
{
    if (!Get::isRegistered<SecurityChangePasswordController>())
        Get::put(new SecurityChangePasswordController());
    Navigation::open(QStringLiteral("/security/changePassword"));
}

} // namespace

bool security_items::isBound(const std::optional<UserFaModel>& m)
{
    return m && m->bind.value_or(0) == 1;
}

bool security_items::isOn(const std::optional<UserFaModel>& m)
{
    return isBound(m) && m->enable.value_or(0) == 1;
}

void security_items::openMobileBind(const QString& mode)
{
    Navigation::open(QStringLiteral("/security/mobileBind"), QVariantMap{{QStringLiteral("mobileFaBizType"), mode}});
}

void security_items::openRiskRemedy(const QString& key)
{
    if (key == QLatin1String("ravu_risk_warning_bind_2fa_ga_first"))
        Navigation::open(QStringLiteral("/security/gaSecretKey"), QVariantMap{{QStringLiteral("isUpdateBind"), false}});
    else if (key == QLatin1String("ravu_risk_warning_modify_2fa_ga_first"))
        Navigation::open(QStringLiteral("/security/gaForm"), QVariantMap{{QStringLiteral("gaFaBizType"), QStringLiteral("ENABLE")}});
    else if (key == QLatin1String("ravu_risk_warning_bind_2fa_mobile_first"))
        openMobileBind(QStringLiteral("BIND"));
    else if (key == QLatin1String("risk_warning_enable_2fa_mobile_first"))
        Navigation::open(QStringLiteral("/security/mobileEnable"), QVariantMap{{QStringLiteral("mobileFaBizType"), QStringLiteral("ENABLE")}});
    else if (key == QLatin1String("ravu_risk_warning_bind_2fa_email_first") || key == QLatin1String("risk_warning_enable_2fa_email_first"))
        Navigation::open(QStringLiteral("/security/emailForm"), QVariantMap{{QStringLiteral("emailFaBizType"), QStringLiteral("BIND")}});
}

void security_items::warnRisk(QObject* context, const QString& key, const QString& okKey)
{
    account_flow::showRiskWarning(context, key, okKey, [key] { openRiskRemedy(key); });
}

void security_items::apply(SecurityBindState& state, const QList<UserFaModel>& items, bool withPasskey)
{
    int bound = 0;
    int on = 0;
    for (const UserFaModel& item : items) {
        const QString type = item.type.value_or(QString());
        if (type == QLatin1String("EMAIL"))
            state.email = item;
        else if (type == QLatin1String("MOBILE"))
            state.mobile = item;
        else if (type == QLatin1String("GA"))
            state.ga = item;
        else if (withPasskey && type == QLatin1String("PASSKEY"))
            state.passkey = item;
        else
            continue;
        if (item.bind.value_or(0) == 1) {
            ++bound;
            if (item.enable.value_or(0) == 1)
                ++on;
        }
    }
    state.boundCount = bound;
    state.enabledCount = on;
}

// ---- the security centre ------------------------------------------------------------------------

SecurityCenterHomeController::SecurityCenterHomeController(QObject* parent) : BaseController(parent) {}

SecurityCenterHomeController::~SecurityCenterHomeController()
{
    *_alive = false;
}

void SecurityCenterHomeController::onInit()
{
    BaseController::onInit();
    account_flow::start(getBindStatus(true));
}

void SecurityCenterHomeController::onClose()
{
    BaseController::onClose();
    _state.boundCount = 0;
    _state.enabledCount = 0;
    publishBindState();
}

QCoro::Task<> SecurityCenterHomeController::getBindStatus(bool isShowLoading)
{
    return reloadBindState(_state, _doubleAuthLevel, _alive, isShowLoading, false,
                           [this] { publishBindState(); });
}

QString SecurityCenterHomeController::_getLeveStr(std::optional<DoubleAuthLevel> level)
{
    if (!level)
        return {};
    switch (*level) {
    case DoubleAuthLevel::low: return lt(QStringLiteral("ravu_double_auth_low"));
    case DoubleAuthLevel::middle: return lt(QStringLiteral("ravu_double_auth_middle"));
    case DoubleAuthLevel::high: return lt(QStringLiteral("ravu_double_auth_high"));
    }
    return {};
}

QString SecurityCenterHomeController::_getLeveDesc(int enabledCount)
{
    return lt(enabledCount < 3 ? QStringLiteral("bind_all_authentication_level_1")
                               : QStringLiteral("bind_all_authentication_level_3"));
}

QColor SecurityCenterHomeController::levelColorOf(int enabledCount)
{
    switch (qBound(0, enabledCount, 3)) {
    case 0: return QColor(0xFF, 0x8F, 0x34);
    case 1: return QColor(0xFC, 0x49, 0x5C);
    case 2: return QColor(0x17, 0x65, 0xFF);
    default: return QColor(0x2A, 0xB2, 0x6C);
    }
}

QString SecurityCenterHomeController::gaStatus() const
{
    if (security_items::isOn(_state.ga))
        return lt(QStringLiteral("enabled"));
    return lt(security_items::isBound(_state.ga) ? QStringLiteral("not_enabled") : QStringLiteral("unbound"));
}

QString SecurityCenterHomeController::emailStatus() const
{
    return lt(security_items::isOn(_state.email) ? QStringLiteral("enabled") : QStringLiteral("unbound"));
}

QString SecurityCenterHomeController::mobileStatus() const
{
    if (security_items::isOn(_state.mobile))
        return lt(QStringLiteral("enabled"));
    return lt(security_items::isBound(_state.mobile) ? QStringLiteral("not_enabled") : QStringLiteral("unbound"));
}

void SecurityCenterHomeController::tapGoogle()
{
    openGoogle(security_items::isBound(_state.ga));
}

void SecurityCenterHomeController::tapEmail()
{
    openEmail(security_items::isBound(_state.email));
}

void SecurityCenterHomeController::tapMobile()
{
    openMobile(security_items::isBound(_state.mobile));
}

void SecurityCenterHomeController::tapPassword()
{
    OkDialogOptions options;
    options.title = lt(QStringLiteral("risk_warning"));
    options.content = lt(QStringLiteral("risk_warning_after_change_password"));
    options.contentTextAlign = Qt::AlignLeft;
    options.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/account/widgets/RiskWarningTitle.qml"));
    options.cancelText = lt(QStringLiteral("cancel"));
    options.okText = lt(QStringLiteral("sure"));
    options.onTapOk = [] { openChangePassword(); };
    account_flow::start(showOkDialog(this, std::move(options)));
}

void SecurityCenterHomeController::tapDeleteAccount()
{
    Navigation::open(QStringLiteral("/security/logoutAccount"));
}

// ---- the profile tab's list ---------------------------------------------------------------------

SecuritySettingController::SecuritySettingController(QObject* parent) : BaseController(parent)
{
    // The rows carry the theme's title colour: a theme switch gives them the new one.
    connect(&AppThemeData::instance(), &AppThemeData::themeChanged, this, [this] {
        _announcedBindState.dataSource.reset();
        publishBindState();
    });
}

SecuritySettingController::~SecuritySettingController()
{
    *_alive = false;
}

void SecuritySettingController::onInit()
{
    BaseController::onInit();
    account_flow::start(getBindStatus());
}

void SecuritySettingController::onClose()
{
    BaseController::onClose();
    _state.boundCount = 0;
    _state.enabledCount = 0;
    publishBindState();
}

QCoro::Task<> SecuritySettingController::getBindStatus()
{
    return reloadBindState(_state, _doubleAuthLevel, _alive, true, true, [this] { publishBindState(); });
}

QColor SecuritySettingController::levelColor() const
{
    switch (qBound(0, _state.enabledCount, 3)) {
    case 0: return QColor(0xFE, 0xCA, 0x39);
    case 1: return QColor(0xFC, 0x49, 0x5C);
    case 2: return QColor(0x00, 0xD9, 0xFF);
    default: return QColor(0x2A, 0xB2, 0x6C);
    }
}

QString SecuritySettingController::levelImage() const
{
    const DoubleAuthLevel level = _doubleAuthLevel.value_or(DoubleAuthLevel::low);
    const int n = level == DoubleAuthLevel::middle ? 2 : level == DoubleAuthLevel::high ? 3 : 1;
    return QStringLiteral("qrc:/assets/ravu_images/kyc/security-level-%1.png").arg(n);
}

namespace {

QString itemText(const std::optional<UserFaModel>& m)
{
    if (security_items::isOn(m))
        return lt(QStringLiteral("enabled"));
    return lt(security_items::isBound(m) ? QStringLiteral("not_enabled") : QStringLiteral("gobound"));
}

} // namespace

QString SecuritySettingController::bindStatus() const
{
    return itemText(_state.ga);
}

QString SecuritySettingController::mobileText() const
{
    return itemText(_state.mobile);
}

QString SecuritySettingController::passkeyText() const
{
    return itemText(_state.passkey);
}

QString SecuritySettingController::emailText() const
{
    return lt(security_items::isOn(_state.email) ? QStringLiteral("enabled") : QStringLiteral("gobound"));
}

QVariantList SecuritySettingController::dataSource() const
{
    auto row = [](const QString& title, const QString& subTitle, bool showArrow, double bottom = 8,
                  const QString& describe = QString()) {
        SecurityItemModel m;
        m.title = title;
        m.subTitle = subTitle;
        m.describe = describe;
        m.showArrow = showArrow;
        m.bottom = bottom;
        m.titleColor = AppThemeData::instance().currentColors()->textPrimary();
        m.subTitleColor = QColor(0xFF808080);
        return QVariant::fromValue(m);
    };
    return {row(levelStr(), QString(), false, 22, levelDesc()),
            row(lt(QStringLiteral("ravu_google_authenticator")), bindStatus(), true),
            row(lt(QStringLiteral("passkey_biometric")), passkeyText(), true),
            row(lt(QStringLiteral("mobile_number")), mobileText(), true),
            row(lt(QStringLiteral("ravu_email")), emailText(), true),
            row(lt(QStringLiteral("login_password")), QString(), true),
            row(lt(QStringLiteral("close_account")), QString(), true, 16)};
}

void SecuritySettingController::itemAction(const QString& title)
{
    if (title == lt(QStringLiteral("ravu_google_authenticator")))
        openGoogle(security_items::isBound(_state.ga));
    else if (title == lt(QStringLiteral("passkey_biometric")))
        Navigation::open(QStringLiteral("/account/passkeyManagement"));
    else if (title == lt(QStringLiteral("ravu_email")))
        openEmail(security_items::isBound(_state.email));
    else if (title == lt(QStringLiteral("mobile_number")))
        openMobile(security_items::isBound(_state.mobile));
    else if (title == lt(QStringLiteral("login_password")))
        openChangePassword();
    else if (title == lt(QStringLiteral("close_account")))
        Navigation::open(QStringLiteral("/security/logoutAccount"));
}

void SecuritySettingController::openTwoFaInstructions()
{
    const QString url = SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/twoFactorAuth/instructions"));
    Navigation::open(QStringLiteral("/webView"), QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("title"), lt(QStringLiteral("how_to_complete_2fa_binding"))}});
}

void SecurityCenterHomeController::publishBindState()
{
    updateProperty(this, _announcedBindState.enabledCount, enabledCount(), &SecurityCenterHomeController::enabledCountChanged);
    updateProperty(this, _announcedBindState.boundCount, boundCount(), &SecurityCenterHomeController::boundCountChanged);
    updateProperty(this, _announcedBindState.levelStr, levelStr(), &SecurityCenterHomeController::levelStrChanged);
    updateProperty(this, _announcedBindState.levelDesc, levelDesc(), &SecurityCenterHomeController::levelDescChanged);
    updateProperty(this, _announcedBindState.levelColor, levelColor(), &SecurityCenterHomeController::levelColorChanged);
    updateProperty(this, _announcedBindState.gaStatus, gaStatus(), &SecurityCenterHomeController::gaStatusChanged);
    updateProperty(this, _announcedBindState.emailStatus, emailStatus(), &SecurityCenterHomeController::emailStatusChanged);
    updateProperty(this, _announcedBindState.mobileStatus, mobileStatus(), &SecurityCenterHomeController::mobileStatusChanged);
    updateProperty(this, _announcedBindState.gaOn, gaOn(), &SecurityCenterHomeController::gaOnChanged);
    updateProperty(this, _announcedBindState.emailOn, emailOn(), &SecurityCenterHomeController::emailOnChanged);
    updateProperty(this, _announcedBindState.mobileOn, mobileOn(), &SecurityCenterHomeController::mobileOnChanged);
    Q_EMIT bindStateChanged();
}

void SecuritySettingController::publishBindState()
{
    updateProperty(this, _announcedBindState.enabledCount, enabledCount(), &SecuritySettingController::enabledCountChanged);
    updateProperty(this, _announcedBindState.levelStr, levelStr(), &SecuritySettingController::levelStrChanged);
    updateProperty(this, _announcedBindState.levelDesc, levelDesc(), &SecuritySettingController::levelDescChanged);
    updateProperty(this, _announcedBindState.levelColor, levelColor(), &SecuritySettingController::levelColorChanged);
    updateProperty(this, _announcedBindState.levelImage, levelImage(), &SecuritySettingController::levelImageChanged);
    updateProperty(this, _announcedBindState.bindStatus, bindStatus(), &SecuritySettingController::bindStatusChanged);
    updateProperty(this, _announcedBindState.mobileText, mobileText(), &SecuritySettingController::mobileTextChanged);
    updateProperty(this, _announcedBindState.passkeyText, passkeyText(), &SecuritySettingController::passkeyTextChanged);
    updateProperty(this, _announcedBindState.emailText, emailText(), &SecuritySettingController::emailTextChanged);
    updateProperty(this, _announcedBindState.dataSource, dataSource(), &SecuritySettingController::dataSourceChanged);
    Q_EMIT bindStateChanged();
}
