/*
 * Puts stored translations in front of the installed message lookup and starts the service that
 * holds them, waiting no longer than the limit in the settings. A lookup asks the service first
 * and passes what it cannot answer to the inner handler, which the front owns. Start-up installs
 * the front before it starts the service. The start runs in a coroutine of its own and shares one
 * wait object with a timer, and whichever finishes first lets start-up go on.
 */
#include "l10n/over_the_air.h"

#include "l10n/l10n_log.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/vendors/translations/translations.h"

#include <QCoro/QCoroSignal>

OverTheAirSettings OverTheAirSettings::fromBuild()
{
    OverTheAirSettings s;
    s.projectId = BuildSettings::translationProjectId();
    s.sdkToken = BuildSettings::translationSdkToken();
    return s;
}

OverTheAirLookup::OverTheAirLookup(Translations* service, std::unique_ptr<MessageLookupHandler> inner)
    : _service(service), _inner(std::move(inner))
{
}

std::optional<QString> OverTheAirLookup::lookup(const QString& defaultText, const QString& key,
                                                const QVariantList* args, const QString& locale)
{
    // The service is held weakly, so after its destruction lookups go straight to the inner
    // handler.
    if (_service) {
        if (auto text = _service->translate(locale, key, args))
            return text;
    }
    return _inner->lookup(defaultText, key, args, locale);
}

void OverTheAirLookup::addLocale(const QString& localeName, const Finder& finder)
{
    _inner->addLocale(localeName, finder);
}

OverTheAirLookup* OverTheAirLookup::installed()
{
    return dynamic_cast<OverTheAirLookup*>(Intl::lookup());
}

namespace {

class StartWait : public QObject
{
    Q_OBJECT

public:
    bool done = false;
    void finish()
    {
        // Both the start and the timeout may call this; only the first call emits.
        if (done)
            return;
        done = true;
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();
};

QCoro::Task<void> runStart(QPointer<Translations> service, OverTheAirSettings settings, QPointer<StartWait> wait)
{
    bool ok = false;
    try {
        if (service)
            ok = co_await service->start(settings.projectId, settings.sdkToken);
    } catch (const std::exception& e) {
        qCWarning(lcL10n) << "translation service start threw:" << e.what();
    } catch (...) {
        qCWarning(lcL10n) << "translation service start threw";
    }
    if (!ok)
        qCWarning(lcL10n) << "over-the-air translations unavailable; using the compiled texts";
    // Null when the timeout came first and the wait object is already deleted.
    if (wait)
        wait->finish();
}

} // namespace

QCoro::Task<void> initOverTheAirTranslations(Translations& service, OverTheAirSettings settings)
{
    // A repeated call with the same service changes nothing; another service takes over the old
    // front's inner handler, so fronts never stack.
    if (auto* front = OverTheAirLookup::installed(); !front || front->service() != &service) {
        std::unique_ptr<MessageLookupHandler> inner = Intl::takeLookup();
        if (auto* old = dynamic_cast<OverTheAirLookup*>(inner.get()))
            inner = old->takeInner();
        if (!inner)
            inner = std::make_unique<CompositeMessageLookup>();
        Intl::installLookup(std::make_unique<OverTheAirLookup>(&service, std::move(inner)));
    }

    auto* wait = new StartWait;
    QPointer<StartWait> guard(wait);
    runStart(QPointer<Translations>(&service), settings, guard);
    // A start that finished without suspending has already emitted its signal. Waiting now would
    // never end, as the timer's finish() would return early too.
    if (!wait->done) {
        Timer timeout = Timer::singleShot(settings.startTimeoutMs, [guard] {
            qCWarning(lcL10n) << "translation service did not start in time; going on without it";
            if (guard)
                guard->finish();
        });
        co_await qCoro(wait, &StartWait::finished);
    }
    wait->deleteLater();
}

#include "over_the_air.moc"
