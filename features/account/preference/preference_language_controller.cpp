#include "features/account/preference/preference_language_controller.h"

#include "common/service/locale_controller.h"
#include "l10n/supported_locales.h"

#include <QScopeGuard>

PreferenceLanguageController::PreferenceLanguageController(LanguageSettings& settings, LocaleController& locales,
                                                           Mode mode, QObject* parent)
    : QObject(parent), _settings(settings), _locales(locales), _mode(mode)
{
}

QList<AppLocale> PreferenceLanguageController::languages() const
{
    return SupportedLocales::appLocales();
}

QCoro::Task<QVariantMap> PreferenceLanguageController::changeLocale(AppLocale language)
{
    Q_EMIT busyChanged(true);
    auto done = qScopeGuard([this] { Q_EMIT busyChanged(false); });

    _settings.storeNotificationLanguage(language);
    if (_settings.isSignedIn())
        co_await _settings.sendNotificationLanguage(language);
    if (_mode == Mode::NotificationLanguage)
        co_return QVariantMap{};

    _settings.storeCurrentLanguage(language);
    Q_EMIT localeChanged(language.toString());
    _locales.updateLocale(language);
    co_return QVariantMap{{QStringLiteral("refreshLanguage"), true}};
}
