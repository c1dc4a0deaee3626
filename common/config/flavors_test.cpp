/*
 * Checks the flavour settings as tables of expected values, and the QA environment across a
 * simulated restart. The flavour, the environment and the storage are shared state, so the fixture
 * resets the first two around each test and opens temporary storage before it. The push
 * certificate test also replaces the package information, which lets it choose the bundle
 * identifier.
 */
#include "common/config/flavors.h"

#include "common/utils/storage/temp_storage_test.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/package_info/package_info.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

class FlavorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        F::resetForTest();
        storage.open();
    }
    void TearDown() override { F::resetForTest(); }

    TempStorage storage;
};

// One flavour with the answers expected for it. An empty flavor stands for a build started without
// one.
struct FlavorRow
{
    std::optional<Flavor> flavor;
    const char* clientName;
    int accountId;
    std::optional<QString> syncName;
    bool prodChat; // the first column of the chat settings
};

TEST_F(FlavorsTest, SettingsByFlavour)
{
    // The last row shows the split for a missing flavour: the client name is the test-flight one,
    // yet the chat settings are production.
    const FlavorRow rows[] = {
        {Flavor::prod, "ios", 8, QStringLiteral("prod"), true},
        {Flavor::prodOfficial, "ios-test-flight", 8, QStringLiteral("prodOfficial"), false},
        {Flavor::prodOfficialLine2, "ios-test-flight-line2", 9, QStringLiteral("prodOfficialLine2"), false},
        {Flavor::qa, "ios-test-flight", 9, QStringLiteral("qa"), false},
        {std::nullopt, "ios-test-flight", 8, std::nullopt, true},
    };
    for (const FlavorRow& row : rows) {
        F::currentFlavor = row.flavor;
        // Labels a failure with its row, as "none" where there is no flavour.
        const QString name = row.syncName.value_or("none");
        EXPECT_EQ(F::flavorClientName(), row.clientName) << name.toStdString();
        EXPECT_EQ(F::platformAccountId(), row.accountId) << name.toStdString();
        EXPECT_EQ(F::flavorSyncName(), row.syncName) << name.toStdString();
        EXPECT_EQ(F::imSdkAppID(), row.prodChat ? 20022751 : 20023673) << name.toStdString();
        EXPECT_EQ(F::imAppKey(), row.prodChat ? BuildSettings::imAppKeyProd() : BuildSettings::imAppKeyTest());
        // The environment stays at qa throughout the loop, so the flavour alone decides and one
        // row gives true.
        EXPECT_EQ(F::isQaNetworkEnv(), row.flavor == Flavor::qa) << name.toStdString();
        EXPECT_NE(F::isProdNetworkEnv(), F::isQaNetworkEnv());
    }
}

TEST_F(FlavorsTest, TheQaBuildCanBePointedAtProductionForTheNextStart)
{
    F::currentFlavor = Flavor::qa;
    F::initQaRuntimeEnv();
    EXPECT_TRUE(F::isQaNetworkEnv()); // nothing stored

    F::setQaRuntimeEnv(QaRuntimeEnv::prod);
    EXPECT_EQ(KeyValueStorage::instance().getString(F::qaRuntimeEnvKey), "prod");
    EXPECT_EQ(Preferences::instance()->getString(F::qaRuntimeEnvKey), QStringLiteral("prod")); // mirrored

    // Next start.
    F::resetForTest();
    // The flavour has to be back before initQaRuntimeEnv(), which returns early for anything but
    // qa.
    F::currentFlavor = Flavor::qa;
    storage.reopen();
    F::initQaRuntimeEnv();
    EXPECT_FALSE(F::isQaNetworkEnv());
    EXPECT_TRUE(F::isProdNetworkEnv());
    // Pointing at production moves the chat settings only. The client name and account id below
    // still answer for qa.
    EXPECT_EQ(F::_effectiveFlavorForRuntime(), Flavor::prod);
    EXPECT_EQ(F::imSdkAppID(), 20022751);
    EXPECT_EQ(F::flavorClientName(), "ios-test-flight");
    EXPECT_EQ(F::platformAccountId(), 9);

    // The comparison is case-sensitive, so this value counts as qa and undoes the prod read above.
    KeyValueStorage::instance().putString(F::qaRuntimeEnvKey, "PROD");
    F::initQaRuntimeEnv();
    EXPECT_TRUE(F::isQaNetworkEnv());
}

TEST_F(FlavorsTest, OtherFlavoursIgnoreTheQaEnvironment)
{
    F::currentFlavor = Flavor::prod;
    F::setQaRuntimeEnv(QaRuntimeEnv::prod);
    // Neither the storage nor the value in memory changes, because the setter returns before
    // touching them.
    EXPECT_FALSE(KeyValueStorage::instance().containsKey(F::qaRuntimeEnvKey));
    EXPECT_EQ(F::qaRuntimeEnv(), QaRuntimeEnv::qa);
}

TEST_F(FlavorsTest, PushCertificateFollowsTheBundleIdentifier)
{
    const QString primary = BuildSettings::primaryBundleId();
    struct Row
    {
        std::optional<Flavor> flavor;
        QString bundleId;
        int expected;
    };
    // Covers both sides of each choice. The last row has no identifier, so it is not primary, and
    // no flavour, so it counts as prod: 16825.
    const Row rows[] = {
        {Flavor::prod, primary, 16777},
        {Flavor::qa, primary, 16737},
        {Flavor::prod, "com.other.app", 16825},
        {Flavor::prodOfficial, "com.other.app", 17260},
        {std::nullopt, "", 16825},
    };
    // The identifier is the one the platform's package information reports.
    RecordingPackageInfo packageInfo;
    // Declared after packageInfo, so it is destroyed first and does not outlive the object it
    // refers to.
    ScopedVendor<PackageInfo> usePackageInfo{packageInfo};
    for (const Row& row : rows) {
        F::currentFlavor = row.flavor;
        PackageInfoData data;
        data.packageName = row.bundleId;
        packageInfo.setData(data);
        // Blocks until the coroutine finishes, so the next row cannot change the flavour or
        // identifier under it.
        EXPECT_EQ(QCoro::waitFor(F::imApnsCertificateID()), row.expected) << row.bundleId.toStdString();
    }
}

} // namespace
