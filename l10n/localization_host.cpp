/*
 * Keeps the loaded accessor with its locale and raises a revision whenever the texts that screens
 * read may have changed. A followed controller leads to setLocale(), while a changed bundle of the
 * watched service goes straight to bump(). The text methods read through LtRuntime rather than the
 * held accessor, so they also answer before the first load.
 */
#include "l10n/localization_host.h"

#include "l10n/app_localization_delegate.h"
#include "l10n/default_string_extension.h"
#include "l10n/l10n_log.h"
#include "l10n/locale_controller.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "l10n/supported_locales.h"
#include "platform/vendors/translations/translations.h"

namespace {

// The QPointer turns null when the host it names is destroyed, so callers get null and not a
// dangling pointer.
QPointer<LocalizationHost>& current()
{
    static QPointer<LocalizationHost> host;
    return host;
}

} // namespace

LocalizationHost::LocalizationHost(QObject* parent) : QObject(parent)
{
    current() = this;
}

LocalizationHost::~LocalizationHost() = default;

LocalizationHost* LocalizationHost::instance()
{
    return current();
}

LocalizationHost* LocalizationHost::forObject(const QObject*)
{
    return current();
}

LocalizationHost* LocalizationHost::create(QQmlEngine* qml, QJSEngine* js)
{
    LocalizationHost* host = current();
    if (!host)
        host = new LocalizationHost(qml); // an engine without the app's host gets its own
    // Without this the QML engine could take ownership and delete a host that belongs to the app.
    js->setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

void LocalizationHost::setLocale(const AppLocale& wanted)
{
    const AppLocale resolved = SupportedLocales::resolve(wanted, SupportedLocales::uiLocales());
    // The comparison uses the resolved locale: after pt_AO has loaded as pt, asking for pt does
    // nothing. Until _hasLocale is set, _locale is only a default value and must not count as a
    // match.
    if (_hasLocale && resolved == _locale)
        return;
    if (!AppLocalizationDelegate::isSupported(resolved)) {
        qCWarning(lcL10n) << "no texts for locale" << resolved.toString();
        // The locale is recorded even without texts, so asking for it again returns early instead
        // of warning and bumping once more.
        _locale = resolved;
        _hasLocale = true;
        _lt.reset();
        bump();
        return;
    }
    auto loaded = AppLocalizationDelegate::load(resolved);
    if (!loaded)
        return; // keeps the previous texts; the failure is logged by the load
    _lt = std::move(loaded);
    _locale = resolved;
    _hasLocale = true;
    bump();
}

void LocalizationHost::follow(LocaleController* controller)
{
    if (!controller)
        return;
    connect(controller, &LocaleController::localeChanged, this,
            [this, controller] { setLocale(controller->locale()); });
    // The signal reports later changes only, so the locale the controller already holds is loaded
    // here.
    setLocale(controller->locale());
}

void LocalizationHost::watch(Translations* service)
{
    // Drops every connection from the previous service to this host, so its bundles no longer
    // raise the revision.
    if (_watched)
        disconnect(_watched, nullptr, this, nullptr);
    _watched = service;
    if (service)
        connect(service, &Translations::bundleChanged, this, &LocalizationHost::bump);
}

QString LocalizationHost::localeName() const
{
    return _hasLocale ? _locale.toString() : QString();
}

QString LocalizationHost::text(const QString& key) const
{
    return LtRuntime::textByKey(key);
}

QString LocalizationHost::message(const QString& key, const QVariantList& args) const
{
    return LtRuntime::messageByKey(key, args);
}

QString LocalizationHost::format(const QString& key, const QStringList& values) const
{
    return DefaultStringExtension::format(LtRuntime::textByKey(key), values);
}

QString LocalizationHost::words(const QStringList& parts) const
{
    return ltWords(parts);
}

void LocalizationHost::bump()
{
    // The number must change before the signal, because bindings read it while the signal is
    // delivered.
    ++_revision;
    Q_EMIT revisionChanged();
}
