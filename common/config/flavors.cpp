/*
 * Answers flavour-dependent questions from two static values, the build's flavour and the QA
 * runtime environment. The client name, account id and sync name follow the raw flavour, while the
 * chat settings go through _effectiveFlavorForRuntime(), which can turn qa into prod. The
 * environment is read from and written to key-value storage, and only for the qa flavour, so
 * currentFlavor must be set before initQaRuntimeEnv() is called.
 */
#include "common/config/flavors.h"

#include "common/utils/storage/key_value_storage.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/package_info/package_info.h"

std::optional<Flavor> F::currentFlavor;
QaRuntimeEnv F::_qaRuntimeEnv = QaRuntimeEnv::qa;

namespace {

/// The running app's bundle identifier, from the platform's package information.
QCoro::Task<QString> bundleId()
{
    const PackageInfoData info = co_await PackageInfo::instance().packageInfo();
    co_return info.packageName;
}

// Picks the production chat settings for prod alone. prodOfficial and prodOfficialLine2 get the
// test ones despite their names.
bool firstColumn(Flavor f)
{
    return f == Flavor::prod;
}

} // namespace

QString flavorName(Flavor flavor)
{
    switch (flavor) {
    case Flavor::prod:
        return QStringLiteral("prod");
    case Flavor::prodOfficial:
        return QStringLiteral("prodOfficial");
    case Flavor::prodOfficialLine2:
        return QStringLiteral("prodOfficialLine2");
    case Flavor::qa:
        return QStringLiteral("qa");
    }
    // Reached only by a value outside the enum, since each member returns above.
    return QStringLiteral("prod");
}

QString qaRuntimeEnvName(QaRuntimeEnv env)
{
    return env == QaRuntimeEnv::prod ? QStringLiteral("prod") : QStringLiteral("qa");
}

QString F::flavorClientName()
{
    if (!currentFlavor)
        return QStringLiteral("ios-test-flight");
    switch (*currentFlavor) {
    case Flavor::prod:
        return QStringLiteral("ios");
    case Flavor::prodOfficial:
    case Flavor::qa:
        return QStringLiteral("ios-test-flight");
    case Flavor::prodOfficialLine2:
        return QStringLiteral("ios-test-flight-line2");
    }
    return QStringLiteral("ios-test-flight");
}

int F::platformAccountId()
{
    // An empty optional equals no flavour, so a build without one falls through to 8.
    if (currentFlavor == Flavor::prodOfficialLine2 || currentFlavor == Flavor::qa)
        return 9;
    return 8;
}

std::optional<QString> F::flavorSyncName()
{
    if (!currentFlavor)
        return std::nullopt;
    return flavorName(*currentFlavor);
}

bool F::isQaNetworkEnv()
{
    return currentFlavor == Flavor::qa && _qaRuntimeEnv == QaRuntimeEnv::qa;
}

Flavor F::_effectiveFlavorForRuntime()
{
    // Must come before the dereferences below, which need a value.
    if (!currentFlavor)
        return Flavor::prod;
    if (*currentFlavor == Flavor::qa && _qaRuntimeEnv == QaRuntimeEnv::prod)
        return Flavor::prod;
    return *currentFlavor;
}

qint64 F::imSdkAppID()
{
    return firstColumn(_effectiveFlavorForRuntime()) ? BuildSettings::imSdkAppIdProd() : BuildSettings::imSdkAppIdTest();
}

QString F::imAppKey()
{
    return firstColumn(_effectiveFlavorForRuntime()) ? BuildSettings::imAppKeyProd() : BuildSettings::imAppKeyTest();
}

QCoro::Task<int> F::imApnsCertificateID()
{
    const QString id = co_await bundleId();
    // An empty identifier never counts as primary, even if the build's own setting is empty too.
    const bool primary = !id.isEmpty() && id == BuildSettings::primaryBundleId();
    // Evaluated after the await, so it uses the flavour and environment in force once the package
    // information has arrived.
    const bool prod = firstColumn(_effectiveFlavorForRuntime());
    if (primary)
        co_return prod ? 16777 : 16737;
    co_return prod ? 16825 : 17260;
}

void F::initQaRuntimeEnv()
{
    if (currentFlavor != Flavor::qa)
        return;
    const QString stored = KeyValueStorage::instance().getString(qaRuntimeEnvKey);
    // The match is exact: a missing value or "PROD" gives qa. It assigns in both directions, so a
    // repeated call can also switch back from prod.
    _qaRuntimeEnv = stored == QStringLiteral("prod") ? QaRuntimeEnv::prod : QaRuntimeEnv::qa;
}

void F::setQaRuntimeEnv(QaRuntimeEnv env)
{
    if (currentFlavor != Flavor::qa)
        return;
    // The getters here see the new value at once, without a restart.
    _qaRuntimeEnv = env;
    KeyValueStorage::instance().putString(qaRuntimeEnvKey, qaRuntimeEnvName(env), true);
}

void F::resetForTest()
{
    // Leaves the stored choice alone, so a later initQaRuntimeEnv() can read it back.
    currentFlavor.reset();
    _qaRuntimeEnv = QaRuntimeEnv::qa;
}
