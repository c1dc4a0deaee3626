// Cost of reading a text: a lookup by key, an accessor getter, and a message with arguments.
#include "l10n/app_locale.h"
#include "l10n/intl/intl.h"
#include "l10n/lt.h"
#include "l10n/over_the_air.h"
#include "platform/vendors/translations/local_translations.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Function-local statics do the set-up once, on the first call; later calls return the same Lt.
// Each benchmark calls this before its loop, so loading stays out of the timings.
const Lt& loadedEnglish()
{
    // QCoreApplication takes argc by reference and needs argc and argv valid for its whole life,
    // hence static storage.
    static int argc = 1;
    static char name[] = "l10n_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static LocalTranslations service(dir.path(), QStringLiteral("1.0.0"));
    static const std::shared_ptr<const Lt> lt = [] {
        // Blocks until the initialisation task has finished, so the load below runs after it.
        QCoro::waitFor(initOverTheAirTranslations(service, {QStringLiteral("bench"), QStringLiteral("token"), 3000}));
        return Lt::load(AppLocale(QStringLiteral("en")));
    }();
    return *lt;
}

void BM_LookupByKey(benchmark::State& state)
{
    // Called for its set-up alone: Intl::message is static and takes no Lt.
    loadedEnglish();
    const QString key = QStringLiteral("withdraw_account_type");
    const QString fallback = QStringLiteral("Account Type");
    const QVariantList none;
    for (auto _ : state)
        benchmark::DoNotOptimize(Intl::message(fallback, key, &none));
}
BENCHMARK(BM_LookupByKey);

void BM_Getter(benchmark::State& state)
{
    const Lt& lt = loadedEnglish();
    for (auto _ : state)
        benchmark::DoNotOptimize(lt.cancel());
}
BENCHMARK(BM_Getter);

void BM_MessageFunction(benchmark::State& state)
{
    const Lt& lt = loadedEnglish();
    // Built ahead of the loop so its construction isn't timed.
    const QString vip = QStringLiteral("VIP2");
    for (auto _ : state)
        benchmark::DoNotOptimize(lt.vip_team_users(12, vip, 3));
}
BENCHMARK(BM_MessageFunction);

} // namespace
