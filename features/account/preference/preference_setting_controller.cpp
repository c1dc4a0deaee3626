/*
 * Holds the state of the preference hub and starts each of its entries. The language and theme
 * flag are copies, refreshed by refreshLanguage() and changeThemeMode(), while colours, currency
 * and login are read from their services on each call, with signals forwarded from those services
 * to tell the page when to read again. Opening the language page waits for its result; the
 * currency and notification pages get a fresh controller and are simply opened. The theme switch
 * and the colour choice run here and act on the whole app.
 */
#include "features/account/preference/preference_setting_controller.h"

#include "common/theme/screen_util.h"
#include "common/service/init_service.h"
#include "common/base/page_controller_binding.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/chat_brightness.h"
#include "common/utils/navigation.h"
#include "common/utils/preference_util.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/preference/preference_currency_controller.h"
#include "features/account/preference/preference_language_controller.h"
#include "features/account/preference/preference_notification_controller.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kPreferenceSettingControllerRegistered = PageControllerRegistry::add<PreferenceSettingController>(
    [] { return new PreferenceSettingController(); });


} // namespace

PreferenceSettingController::PreferenceSettingController(QObject* parent) : BaseController(parent)
{
    // One InitService signal feeds two of the hub's, because the colour index has a notify signal
    // of its own.
    connect(&InitService::instance(), &InitService::changed, this, &PreferenceSettingController::klineColorTypeChanged);
    connect(&InitService::instance(), &InitService::changed, this, &PreferenceSettingController::klineColorTypeIndexChanged);
    // Follows theme changes made elsewhere, so _isDarkTheme does not depend on switchTheme() being
    // the source.
    connect(&AppThemeData::instance(), &AppThemeData::themeChanged, this,
            [this] { changeThemeMode(AppThemeData::instance().darkMode()); });
    // The currency and user services are looked up once: one that is registered only after this
    // constructor is never connected, and its changes would not reach the page.
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &PreferenceSettingController::currencyChanged);
    if (UserService* user = Get::tryFind<UserService>())
        connect(user, &UserService::isLoggedInChanged, this, &PreferenceSettingController::loginChanged);
}

void PreferenceSettingController::onInit()
{
    BaseController::onInit();
    _currentLanguage = PreferenceUtil::getCurrentLanguage();
    _isDarkTheme = AppThemeData::instance().darkMode();
    // Brings the theme's rise and fall colours in line with the setting before the page draws with
    // them.
    AppThemeData::changeKlineTypeColor(isGreenUpRedDown());
    Q_EMIT currentLanguageChanged();
    Q_EMIT isDarkThemeChanged();
}

QString PreferenceSettingController::languageName() const
{
    if (!_currentLanguage || !_currentLanguage->displayName)
        return QStringLiteral("English");
    return *_currentLanguage->displayName;
}

bool PreferenceSettingController::isGreenUpRedDown() const
{
    // An unset type counts as green up, and the index and the arrow's rotation in the header
    // follow from this: unset gives 1 and 0 degrees, redUpGreenDown gives 0 and 180.
    return InitService::instance().klineColorType().value_or(KlineColorType::greenUpRedDown) ==
           KlineColorType::greenUpRedDown;
}

QString PreferenceSettingController::currencySymbol() const
{
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    // Without the service the default currency's symbol is shown, or an empty text if it has none.
    return currency ? currency->currentFiatCurrencySymbol() : BusinessConfig::defaultFiatCurrency().symbol.value_or(QString());
}

bool PreferenceSettingController::isLogin() const
{
    return UserSession::signedIn();
}

// changeLocale() stores the choice before it closes the language page, so reading the stored
// language again is enough once open() has returned.
void PreferenceSettingController::refreshLanguage()
{
    _currentLanguage = PreferenceUtil::getCurrentLanguage();
    Q_EMIT currentLanguageChanged();
}

void PreferenceSettingController::openLanguage()
{
    account_flow::start(_openLanguage());
}

QCoro::Task<> PreferenceSettingController::_openLanguage()
{
    QPointer<PreferenceSettingController> self(this);
    QVariantMap args;
    args.insert(QStringLiteral("title"), lt(QStringLiteral("language")));
    // Selects the mode that changes the app's own language.
    args.insert(QStringLiteral("isNotificationLanguage"), false);
    const bool chosen = co_await PreferenceLanguageController::open(std::move(args));
    if (self && chosen)
        self->refreshLanguage();
}

void PreferenceSettingController::openCurrency()
{
    // The old controller goes first, so the page opens on a new one without state from an earlier
    // visit.
    Get::remove<PreferenceCurrencyController>();
    Get::put(new PreferenceCurrencyController());
    Navigation::open(QStringLiteral("/preference/currency"));
}

void PreferenceSettingController::openNotification()
{
    Get::remove<PreferenceNotificationController>();
    Get::put(new PreferenceNotificationController());
    Navigation::open(QStringLiteral("/preference/notification"));
}

void PreferenceSettingController::switchTheme()
{
    QPointer<PreferenceSettingController> self(this);
    account_flow::confirm(this, QStringLiteral("preference_switch_theme_mode"), [self] {
        // The theme belongs to the app, so it switches even if the hub is gone by the time the
        // user confirms; only the hub's own flag needs the check.
        updateTheme(AppThemeData::instance().darkMode() ? Brightness::light : Brightness::dark);
        if (self)
            self->changeThemeMode(AppThemeData::instance().darkMode());
    });
}

// Takes the target value and does not toggle, so the call from switchTheme() and the one from
// themeChanged can both arrive and still agree.
void PreferenceSettingController::changeThemeMode(bool dark)
{
    updateProperty(this, _isDarkTheme, dark, &PreferenceSettingController::isDarkThemeChanged);
    tellChatBrightness(dark ? Brightness::dark : Brightness::light);
}

void PreferenceSettingController::openColorSheet()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/widgets/user_center/ColorPreference.qml"));
    BottomDialogOptions o;
    o.enableDrag = false;
    // At least 60 % of the screen, taller when the content needs it.
    o.minHeight = ScreenUtil::instance().screenHeight() * 0.6;
    // Page and options travel as parameters, which the coroutine copies into its own frame.
    // Captures would die with this temporary lambda at the end of the statement.
    account_flow::start([](RoutePage p, BottomDialogOptions opts) -> QCoro::Task<> {
        (void)co_await showBottomDialog(p, lt(QStringLiteral("color_preference")), opts);
    }(page, o));
}

void PreferenceSettingController::chooseKlineColor(int type)
{
    // Only 0 means red up; any other number, 1 included, selects green up.
    const KlineColorType chosen = type == 0 ? KlineColorType::redUpGreenDown : KlineColorType::greenUpRedDown;
    account_flow::start([](QPointer<PreferenceSettingController> self, KlineColorType t) -> QCoro::Task<> {
        if (!self)
            co_return;
        // The sheet closes after the setting has been taken; an exception from the change leaves
        // it open.
        co_await self->changeKlineColorType(t);
        Router::instance().closeBottomSheet();
    }(this, chosen));
}

QCoro::Task<> PreferenceSettingController::changeKlineColorType(KlineColorType type)
{
    QPointer<PreferenceSettingController> self(this);
    co_await InitService::instance().setKlineColorType(type);
    // A static call that needs no controller, so the colours apply even if the hub was destroyed
    // during the wait; only the signal depends on it.
    AppThemeData::changeKlineTypeColor(type == KlineColorType::greenUpRedDown);
    if (self)
        Q_EMIT self->klineColorTypeChanged();
}
