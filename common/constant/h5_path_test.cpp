/*
 * Checks the addresses H5Path builds and how ZendeskLinkModel reads its JSON. The fixture installs
 * a fake help-centre repository and a localization host, so a test picks a locale, sets the fake's
 * answer and awaits a getter. Site pages are compared with the current line's base URL, help links
 * with literal addresses or with fallbacks built from BuildSettings.
 */
#include "common/constant/h5_path.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/repository/help_centre_repository.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/localization_host.h"
#include "platform/core/build_settings.h"
#include "tests/support/await_task.h"
#include "tests/support/test_text.h"
#include "tests/support/scoped_instance.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <optional>

namespace {

// Stands in for the back end: it replies with answer, or fails as an offline request would, and
// records the business types it was asked for.
class FakeHelpCentreRepository : public HelpCentreRepository
{
public:
    QCoro::Task<std::optional<ZendeskLinkModel>> getZendeskLink(QString businessType) override
    {
        asked << businessType;
        // Thrown inside a coroutine, so the failure reaches the caller when the task is awaited.
        // The request is already recorded by then.
        if (fail)
            throw std::runtime_error("offline");
        co_return std::optional<ZendeskLinkModel>(answer); // a copy: QCoro moves a returned member
    }
    QStringList asked;
    std::optional<ZendeskLinkModel> answer;
    bool fail = false;
};

class H5PathTest : public L10nTest
{
protected:
    void SetUp() override
    {
        L10nTest::SetUp();
        startOverTheAir();
        host = std::make_unique<LocalizationHost>(nullptr);
        // Held in an optional so that TearDown can end the replacement at a chosen moment, before
        // the base fixture shuts down.
        useRepository.emplace(repository);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp.
        useRepository.reset();
        host.reset();
        L10nTest::TearDown();
    }
    void locale(const QString& name)
    {
        host->setLocale(AppLocale::fromName(name));
        ASSERT_EQ(host->localeName(), name);
    }
    // Read at each call, so expectations follow whichever network line is current instead of a
    // fixed host.
    QString base() { return SpeedTestDomainManager::instance().h5BaseUrl(); }

    FakeHelpCentreRepository repository;
    std::optional<ScopedInstance<HelpCentreRepository>> useRepository;
    std::unique_ptr<LocalizationHost> host;
};

// The two language forms differ: under vi_VN a site page carries "/vi" while the help centre path
// is "/vi-vn". Under pt_BR both are "/pt-br".
TEST_F(H5PathTest, SitePagesCarryTheLanguageInTheSiteForm)
{
    locale("pt_BR");
    EXPECT_EQ(H5Path::vipFeeUrl(), base() + "/pt-br/fees");
    EXPECT_EQ(H5Path::nodePlanHistoryUrl(), base() + "/pt-br/nodePlanHistory");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/pt-br");
    locale("vi_VN");
    EXPECT_EQ(H5Path::privacy(), base() + "/vi/user/privacy_policy");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/vi-vn");
    locale("zh_TW");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/zh-tw");
    locale("mn_MN");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/mn");
    locale("kk");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/kk");
    locale("ja");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/ja");
    // A locale the help centre path does not know falls back to "/en-001".
    locale("tw");
    EXPECT_EQ(H5Path::_getLanguagePath(), "/en-001");
}

TEST_F(H5PathTest, ServicePathAndHelpHome)
{
    locale("zh_CN");
    EXPECT_TRUE(H5Path::servicePath().endsWith("/service.html?language=cn")) << H5Path::servicePath().toStdString();
    EXPECT_EQ(H5Path::helpCenterPath(), BuildSettings::helpCenterHomeZh());
    locale("en");
    EXPECT_TRUE(H5Path::servicePath().endsWith("/service.html?language=en"));
    EXPECT_EQ(H5Path::helpCenterPath(), BuildSettings::helpCenterHomeEn());
}

TEST_F(H5PathTest, HelpCentreLinksInTheirThreeFormsAndFallbacks)
{
    locale("en");
    repository.answer = ZendeskLinkModel{"help.test/", "articles/12"};
    EXPECT_EQ(test_tasks::await(H5Path::activityCenterHelp()), "https://help.test/en-001/articles/12");
    // In the query form the path follows the language after a "?", and a host that already has a
    // scheme keeps it, here plain http.
    repository.answer = ZendeskLinkModel{"http://help.test", "topic=coin"};
    EXPECT_EQ(test_tasks::await(H5Path::depositWithdrawHelpUrl()), "http://help.test/en-001?topic=coin");
    // A path that already starts with "?" does not get a second one.
    repository.answer = ZendeskLinkModel{"https://help.test", "?x=1"};
    EXPECT_EQ(test_tasks::await(H5Path::withdrawHelpUrl()), "https://help.test/en-001?x=1");
    // The home form takes just the host: the "?x=1" still in the answer is left out and "/hc"
    // comes before the language.
    EXPECT_EQ(test_tasks::await(H5Path::getHelpCenterBaseUrl()), "https://help.test/hc/en-001");
    EXPECT_EQ(repository.asked.last(), "ZENDESK");

    // Failures, no record and an empty host give each getter's own fallback.
    repository.answer = ZendeskLinkModel{"", "x"};
    // This getter's fallback ends at "/hc" without a language, unlike the next one, which ends in
    // "/hc/en-001".
    EXPECT_EQ(test_tasks::await(H5Path::getHelpCenterBaseUrl()), BuildSettings::helpCenterBaseUrl() + "/hc");
    repository.answer.reset();
    EXPECT_EQ(test_tasks::await(H5Path::aiExchangeHelpCenterPath()), BuildSettings::helpCenterBaseUrl() + "/hc/en-001");
    // The exception must not leave the getter: awaiting it still gives an address, here a fixed
    // article.
    repository.fail = true;
    EXPECT_EQ(test_tasks::await(H5Path::activitySpinnerCenter()),
              BuildSettings::helpSiteBaseUrl() + "/hc/en-001/articles/14323030870671");
}

TEST(ZendeskLinkModelTest, ReadsTextsNumbersAndBooleans)
{
    // Values that are not strings are turned into text, while an array counts as no text.
    const auto m = ZendeskLinkModel::fromJson(QJsonObject{{"host", 12}, {"path", true}});
    EXPECT_EQ(m.host, "12");
    EXPECT_EQ(m.path, "true");
    EXPECT_EQ(ZendeskLinkModel::fromJson(QJsonObject{{"host", QJsonArray{}}}).host, "");
}

// A figure sent for a path keeps the digits it was sent with, not a double's seventeen.
TEST(ZendeskLinkModelTest, NumbersReadAsTheDigitsSent)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it through one would
    // end in 992. Likewise 0.1 printed with seventeen digits would be 0.10000000000000001.
    const struct
    {
        const char* json;
        const char* path;
    } cases[] = {{"0.1", "0.1"}, {"1.5", "1.5"}, {"14323030870671", "14323030870671"},
                 {"9007199254740993", "9007199254740993"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZendeskLinkModel::fromJson(test_text::obj((QByteArray("{\"path\": ") + c.json + "}").constData())).path,
                  QString::fromLatin1(c.path))
            << c.json;
}

} // namespace
