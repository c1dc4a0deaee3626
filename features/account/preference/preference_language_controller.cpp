/*
 * Builds the list of languages with the current one ticked and carries out the choice of a row.
 * open() puts a fresh controller in place and waits for the route's result; setArguments() then
 * fixes the mode and fills the list, and choose() hands a copy of the row to changeLocale(). That
 * coroutine closes the page with a "refreshLanguage" map, which open() turns into its bool. The
 * mode flag decides both how a row is ticked and whether the app's own locale changes. Two static
 * helpers translate between locales and the back end's codes, and the notification page uses one
 * of them too.
 */
#include "features/account/preference/preference_language_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/network/submit_failure.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/app_links.h"
#include "common/service/app_repository.h"
#include "common/service/user_service.h"
#include "common/utils/language_utils.h"
#include "common/utils/navigation.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/message/apis/message_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/intl/messages_all_locales.h"
#include "l10n/locale_controller.h"
#include "l10n/lt_text.h"
#include "l10n/supported_locales.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// Registration happens as this constant is initialised, so no call is needed. The factory passes
// no arguments: the list stays empty until setArguments() runs.
const bool kPreferenceLanguageControllerRegistered = PageControllerRegistry::add<PreferenceLanguageController>(
    [] { return new PreferenceLanguageController(); });

QString lowerCountry(const std::optional<QString>& c)
{
    return c.value_or(QString()).toLower();
}

} // namespace

// Must run before the list is of use, since _initData() reads the mode and code set here. A
// missing "title" empties the title, while a missing "isNotificationLanguage" leaves the flag as
// it was.
void PreferenceLanguageController::setArguments(const QVariantMap& arguments)
{
    _title = arguments.value(QStringLiteral("title")).toString();
    if (arguments.contains(QStringLiteral("isNotificationLanguage")))
        _isNotificationLanguage = arguments.value(QStringLiteral("isNotificationLanguage")).toBool();
    if (_isNotificationLanguage)
        _curNotificationLanguage = arguments.value(QStringLiteral("curNotificationLanguage")).toString();
    _initData();
}

void PreferenceLanguageController::_initData()
{
    // The running locale wins; the stored one serves only when no LocaleController is registered.
    const AppLocale current = Get::tryFind<LocaleController>() ? Get::find<LocaleController>()->locale()
                                                               : PreferenceUtil::getCurrentLocale();
    // Back-end codes and app locales are compared through their display names: "tw" becomes zh/TW,
    // and the row with that locale's name is ticked.
    const std::optional<QString> notificationName =
        LanguageUtils::getDisplayNameByCode(PreferenceLanguageController::localeOfBackendCode(_curNotificationLanguage));
    QList<LanguageModel> list;
    for (const AppLocale& locale : SupportedLocales::appLocales()) {
        const std::optional<QString> name = LanguageUtils::getDisplayNameByCode(locale);
        // Locales without a name get no row, so a row's index counts within _languageList and not
        // within appLocales().
        if (!name || name->isEmpty())
            continue;
        bool checked = false;
        if (_isNotificationLanguage) {
            checked = notificationName && *notificationName == *name;
        } else {
            // The country counts only if the current locale has one: pt/BR ticks pt/BR but not
            // pt/PT, while a plain "en" ticks an "en" row whatever its country.
            checked = current.languageCode().toLower() == locale.languageCode().toLower() &&
                      (!current.countryCode() || lowerCountry(current.countryCode()) == lowerCountry(locale.countryCode()));
        }
        LanguageModel m;
        m.languageCode = locale.languageCode();
        m.countryCode = locale.countryCode();
        m.displayName = *name;
        m.checked = checked;
        list.append(m);
    }
    _languageList = list;
    // The title property shares this signal, so the title set in setArguments() reaches the page
    // here as well.
    Q_EMIT listChanged();
}

// Keeps the order of _languageList, because the page hands a row's position back to choose().
QVariantList PreferenceLanguageController::languageListForQml() const
{
    QVariantList out;
    for (const LanguageModel& m : _languageList)
        out.append(QVariantMap{{QStringLiteral("displayName"), m.displayName.value_or(QString())},
                               {QStringLiteral("checked"), m.checked.value_or(false)}});
    return out;
}

AppLocale PreferenceLanguageController::localeOfBackendCode(const QString& code)
{
    // The back end names Traditional Chinese "tw"; the shared helper only knows language codes.
    const QString lower = code.trimmed().toLower();
    if (lower == QLatin1String("tw") || lower == QLatin1String("zh_tw"))
        return AppLocale(QStringLiteral("zh"), QStringLiteral("TW"));
    // A bare "zh" counts as Simplified. Anything unmatched goes on to the helper as it came,
    // neither trimmed nor lowered.
    if (lower == QLatin1String("cn") || lower == QLatin1String("zh_cn") || lower == QLatin1String("zh"))
        return AppLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    return LanguageUtils::convertLocale(code);
}

// Works on "language_country" in lower case: zh/TW gives "zh_tw" and so "tw"; en/US gives "en_us",
// matches no special case and ends as "en". Portuguese keeps its country, but without one "pt_"
// falls through to "pt". An empty model ends as "en".
QString PreferenceLanguageController::backendCode(const LanguageModel& model)
{
    const QString joined = (model.languageCode.value_or(QString()) + QLatin1Char('_') +
                            model.countryCode.value_or(QString())).toLower();
    if (joined == QLatin1String("zh_cn"))
        return QStringLiteral("cn");
    if (joined == QLatin1String("zh_tw"))
        return QStringLiteral("tw");
    if (joined == QLatin1String("pt_pt") || joined == QLatin1String("pt_br"))
        return joined;
    const QString lang = model.languageCode.value_or(QString()).toLower();
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}

void PreferenceLanguageController::choose(int index)
{
    if (index < 0 || index >= _languageList.size())
        return;
    // changeLocale() takes the model by value, so its coroutine keeps its own copy even if the
    // list is rebuilt while it waits.
    account_flow::start(changeLocale(_languageList.at(index)));
}

QCoro::Task<> PreferenceLanguageController::changeLocale(LanguageModel model)
{
    QPointer<PreferenceLanguageController> self(this);
    // Copied before the first co_await, so the branch below follows the mode the choice was made
    // in.
    const bool notificationOnly = _isNotificationLanguage;
    Loading::show(LoadingMaskType::clear);
    try {
        PreferenceUtil::setNotificationLanguage(model);
        const UserService* user = Get::tryFind<UserService>();
        // Signed out, the choice is only stored on the device. The request's return value is
        // ignored; an exception skips everything below, so the page stays open.
        if (user && user->isLogin())
            (void)co_await MessageRepository::setNotificationLanguage(backendCode(model), submit_failure::sayAsSubmit);
        // open() looks for exactly this key to tell a choice from a plain way back.
        const QVariantMap result{{QStringLiteral("refreshLanguage"), true}};
        if (notificationOnly) {
            Router::instance().back(result);
        } else {
            PreferenceUtil::setCurrentLocale(model);
            // A model without a language code becomes "en" here, as in backendCode().
            const AppLocale locale(model.languageCode.value_or(QStringLiteral("en")), model.countryCode);
            LocaleController::updateAppLocale(locale);
            if (auto* locales = Get::tryFind<LocaleController>())
                locales->updateLocale(locale);
            Router::instance().back(result);
            // The tree has no texts of this language yet: say so rather than stay English in silence.
            if (!MessagesAllLocales::hasOwnTexts(locale.languageCode()))
                CommonSnackBar::showWarn(model.displayName.value_or(QString()) + QStringLiteral(": ") + lt("feature_unavailable"));
            // Started without waiting: neither the event below nor the end of the loading mask
            // depends on the invite link.
            account_flow::start(_getShareLink());
        }
        // Fired in both modes, after the stored values are written.
        MessageEvent event;
        event.msg_type = languageChangedEvent;
        EventBus::eventBus().fire(event);
    } catch (...) {
        // The mask must go on failure too; the exception then travels on to whoever awaits the
        // task.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

QCoro::Task<> PreferenceLanguageController::_getShareLink()
{
    // The invite link in the new language, as the home page reads it.
    const std::optional<QString> invite = co_await AppRepository::getShareLink();
    // Without a link from the back end, the register page on the current H5 domain takes its
    // place.
    AppLinks::instance().setInviteBaseLink(invite.value_or(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en/account/register"))));
}

QCoro::Task<bool> PreferenceLanguageController::open(QVariantMap arguments)
{
    // Replacing the controller drops the mode and list of an earlier visit, which setArguments()
    // alone would not fully reset.
    Get::remove<PreferenceLanguageController>();
    Get::put(new PreferenceLanguageController());
    const QString route = QStringLiteral("/preference/language");
    const QVariant result = co_await Navigation::to(route, QVariant(arguments));
    const QVariantMap map = result.toMap();
    // Leaving without a choice gives no such map, so toMap() is empty and the answer is false.
    co_return !map.isEmpty() && map.value(QStringLiteral("refreshLanguage")).toBool();
}
