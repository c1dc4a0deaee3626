// The help-centre link lookup against the sandbox: the record comes from the envelope's data object,
// and an empty business type asks without a query.
#include "common/repository/help_centre_repository.h"

#include "common/network/network_fixture_test.h"

namespace {

class HelpCentreRepositoryTest : public NetworkTest
{
};

const QString kSwitchPath = QStringLiteral("/v1/app/public/app/ddns/switch");

TEST_F(HelpCentreRepositoryTest, ReadsTheLinkRecordOfTheAnswer)
{
    const std::optional<ZendeskLinkModel> faq = await(HelpCentreRepository::instance().getZendeskLink("ZENDESK_VEVOZ_FAQ"));
    ASSERT_TRUE(faq.has_value()) << "the data object is the record";
    EXPECT_EQ(faq->host, sandbox().baseUrl().toString() + "/help/");
    EXPECT_EQ(faq->path, "articles/zendesk_vevoz_faq");
    EXPECT_EQ(sandbox().requests(kSwitchPath).last().query.queryItemValue("businessType"), "ZENDESK_VEVOZ_FAQ");

    ASSERT_TRUE(await(HelpCentreRepository::instance().getZendeskLink(QString())).has_value());
    EXPECT_TRUE(sandbox().requests(kSwitchPath).last().query.isEmpty()) << "no businessType without one";

    sandbox().addRoute("GET", kSwitchPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonValue()); });
    EXPECT_FALSE(await(HelpCentreRepository::instance().getZendeskLink("ZENDESK")).has_value()) << "no data, no record";
}

} // namespace
