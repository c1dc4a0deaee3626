#include "l10n/locale_controller.h"

#include "platform/vendors/chat/chat_sdk.h"

LocaleController::LocaleController(const AppLocale& initial, QObject* parent) : QObject(parent), _locale(initial)
{
}

void LocaleController::updateLocale(const AppLocale& locale)
{
    // Screens rebuild with the new locale even when it equals the old one.
    _locale = locale;
    // The chat screens come from the chat kit, which keeps a language of its own.
    QString chatLocale = locale.languageCode();
    if (!locale.scriptCode().isEmpty())
        chatLocale += QLatin1Char('-') + locale.scriptCode();
    ChatSdk::instance().setUiLocale(chatLocale);
    Q_EMIT localeChanged();
}

namespace {

PublishSubject<AppLocale>& localeSubject()
{
    static PublishSubject<AppLocale> subject;
    return subject;
}

} // namespace

void LocaleController::updateAppLocale(const AppLocale& locale)
{
    localeSubject().add(locale);
}

Stream<AppLocale> LocaleController::localeStream()
{
    return localeSubject().stream();
}
