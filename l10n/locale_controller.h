#pragma once
// The app's current UI locale. Screens follow it through the localisation host.
#include "l10n/app_locale.h"
#include "platform/get/subject.h"

#include <QObject>

class LocaleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)

public:
    explicit LocaleController(const AppLocale& initial, QObject* parent = nullptr);

    const AppLocale& locale() const { return _locale; }
    QString localeName() const { return _locale.toString(); }

    /// Makes `locale` the app's locale; every screen then shows its texts.
    void updateLocale(const AppLocale& locale);

    /// Tells the listeners of localeStream() about a locale the user chose; no replay.
    static void updateAppLocale(const AppLocale& locale);
    static Stream<AppLocale> localeStream();

Q_SIGNALS:
    void localeChanged();

private:
    AppLocale _locale;
};
