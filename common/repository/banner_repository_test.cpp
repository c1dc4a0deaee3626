// The AI bot list's banners against the sandbox: the mapped list, and nothing (with the client's own
// error message) when the request fails.
#include "common/repository/banner_repository.h"

#include "common/network/network_fixture_test.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

class BannerRepositoryTest : public NetworkTest
{
};

const QString kListNew = QStringLiteral("/v1/app/public/banner/listNew");

TEST_F(BannerRepositoryTest, AiHomeBannersAreMappedOrNothingAfterAFailure)
{
    sandbox().addRoute("GET", kListNew, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"id", 7}, {"templateCode", "app_aibotlist_banner"},
                                                       {"title", " `VeVoz` "}, {"pic", "p.png"}, {"url", "/ai"}}});
    });
    const std::optional<BannerListModel> list = await(BannerRepository::getAIHomeAd());
    ASSERT_TRUE(list && list->data);
    ASSERT_EQ(list->data->size(), 1);
    EXPECT_EQ(list->data->first().title, "VeVoz");
    EXPECT_EQ(list->data->first().dayBanner, "p.png");
    EXPECT_EQ(list->data->first().actType, 0);
    EXPECT_EQ(sandbox().requests(kListNew).last().query.queryItemValue("templateCode"), "app_aibotlist_banner");

    sandbox().injectHttpFault(kListNew, SandboxHttpFault::withStatus(500));
    std::optional<BannerListModel> failed = BannerListModel{};
    EXPECT_NO_THROW(failed = await(BannerRepository::getAIHomeAd()));
    EXPECT_FALSE(failed.has_value()) << "a failed request gives nothing";
    sandbox().clearHttpFaults();
    sandbox().addRoute("GET", kListNew, [](const SandboxRequest&) { return SandboxReply::fail(9, "Try later"); });
    failed = BannerListModel{};
    EXPECT_NO_THROW(failed = await(BannerRepository::getAIHomeAd()));
    EXPECT_FALSE(failed.has_value()) << "a refused request gives nothing";
    EXPECT_EQ(shownErrors(), QStringList{"Try later"}) << "the client says why";

    sandbox().addRoute("GET", kListNew, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    EXPECT_FALSE(await(BannerRepository::getAIHomeAd()).has_value()) << "no templates, nothing";
}

} // namespace
