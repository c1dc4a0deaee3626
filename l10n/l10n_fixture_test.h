#pragma once
// A fresh message facility per test, with the over-the-air layer served from a temporary folder.
#include "l10n/app_locale.h"
#include "l10n/intl/intl.h"
#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "l10n/lt.h"
#include "l10n/over_the_air.h"
#include "platform/vendors/translations/local_translations.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

/// A host wired as start-up wires it: reading the given texts and following a locale controller.
struct WiredLocalizationHost
{
    WiredLocalizationHost(Translations* texts, const AppLocale& locale) : locales(locale)
    {
        host.watch(texts);
        host.follow(&locales);
    }
    LocaleController locales;
    LocalizationHost host{nullptr};
};

class L10nTest : public ::testing::Test
{
protected:
    void SetUp() override { Intl::reset(); }
    void TearDown() override { Intl::reset(); }

    static OverTheAirSettings settings() { return {QStringLiteral("ravu-test"), QStringLiteral("token"), 3000}; }

    void startOverTheAir() { QCoro::waitFor(initOverTheAirTranslations(ota, settings())); }

    std::shared_ptr<const Lt> load(const QString& localeName) { return Lt::load(AppLocale::fromName(localeName)); }

    /// Serves `translations` ({"<locale>": {"<key>": <text or plural>}}) as the stored bundle.
    void serve(const QJsonObject& translations)
    {
        const QJsonObject doc{{QStringLiteral("projectId"), QStringLiteral("ravu-test")},
                              {QStringLiteral("appVersion"), QStringLiteral("1.0.0")},
                              {QStringLiteral("translations"), translations}};
        ota.setBundle(*TranslationBundle::fromJson(doc));
    }

    static QString lookup(const QString& key, const QVariantList& args)
    {
        return Intl::message(QStringLiteral("<default>"), key, &args).value_or(QStringLiteral("<failed>"));
    }

    QTemporaryDir dir;
    LocalTranslations ota{dir.path(), QStringLiteral("1.0.0")};
};
