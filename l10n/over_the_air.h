#pragma once
// The over-the-air layer of the message lookup: stored translations answer first, then the
// compiled catalogues of the locale.
#include "l10n/intl/intl.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class Translations;

/// Settings of the build for the translation service.
struct OverTheAirSettings
{
    QString projectId;
    QString sdkToken;
    /// How long start-up waits for the service before it goes on without stored translations.
    qint64 startTimeoutMs = 3000;

    static OverTheAirSettings fromBuild();
};

class OverTheAirLookup : public MessageLookupHandler
{
public:
    OverTheAirLookup(Translations* service, std::unique_ptr<MessageLookupHandler> inner);

    std::optional<QString> lookup(const QString& defaultText, const QString& key,
                                  const QVariantList* args, const QString& locale) override;
    void addLocale(const QString& localeName, const Finder& finder) override;

    Translations* service() const { return _service; }
    MessageLookupHandler* inner() const { return _inner.get(); }
    std::unique_ptr<MessageLookupHandler> takeInner() { return std::move(_inner); }

    /// The installed over-the-air lookup, or null before the layer was started.
    static OverTheAirLookup* installed();

private:
    QPointer<Translations> _service;
    std::unique_ptr<MessageLookupHandler> _inner;
};

/// Puts the service's lookup in front of the installed one and starts the service from the
/// translations it stored earlier. A failing or slow service counts as one with no stored
/// translations: start-up goes on and texts come from the compiled catalogues (a late start
/// still takes effect through the service's bundleChanged).
QCoro::Task<void> initOverTheAirTranslations(Translations& service, OverTheAirSettings settings);
