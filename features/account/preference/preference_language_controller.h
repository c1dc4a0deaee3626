#pragma once
// The language page: offers the app's languages and switches the app's or the notifications'
// language.
#include "l10n/app_locale.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>

class LocaleController;

/// Where the chosen language is kept and sent.
class LanguageSettings
{
public:
    virtual ~LanguageSettings() = default;
    virtual void storeNotificationLanguage(const AppLocale& language) = 0;
    virtual void storeCurrentLanguage(const AppLocale& language) = 0;
    virtual bool isSignedIn() const = 0;
    /// Tells the server which language notifications use; a failure propagates.
    virtual QCoro::Task<void> sendNotificationLanguage(AppLocale language) = 0;
};

class PreferenceLanguageController : public QObject
{
    Q_OBJECT

public:
    enum class Mode { AppLanguage, NotificationLanguage };

    PreferenceLanguageController(LanguageSettings& settings, LocaleController& locales, Mode mode,
                                 QObject* parent = nullptr);

    /// The app's 24 languages in their order.
    QList<AppLocale> languages() const;

    /// Stores the language for notifications (and on the server when signed in); in the app-language
    /// mode also makes it the app's language and answers {"refreshLanguage": true} for the page that
    /// opened this one. A failure propagates to the caller.
    QCoro::Task<QVariantMap> changeLocale(AppLocale language);

Q_SIGNALS:
    void busyChanged(bool busy);
    /// The app's locale changed through this page.
    void localeChanged(const QString& localeName);

private:
    LanguageSettings& _settings;
    LocaleController& _locales;
    Mode _mode;
};
