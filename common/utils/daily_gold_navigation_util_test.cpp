#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/routing_fixture_test.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "features/trade/market/seckill/seckill_invite_code_dialog.h"
#include "tests/support/page_harness.h"

namespace {

class DailyGoldNavigationTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        DailyGoldServices s;
        s.refreshKycStatus = [this]() -> QCoro::Task<> {
            ++refreshes;
            co_return;
        };
        s.isKycVerified = [this]() { return kycVerified; };
        s.isNewAiUser = [this](QString type) -> QCoro::Task<std::optional<bool>> {
            asked << type;
            if (failAi)
                throw std::runtime_error("offline");
            co_return std::optional<bool>(newAiUser);
        };
        s.inviterCode = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(inviter); };
        s.showInviteCodeDialog = [](std::function<void()> onComplete) { SeckillInviteCodeDialog::show(std::move(onComplete)); };
        DailyGoldNavigationUtil::setServices(s);
        SeckillInviteCodeController::setChangeInviter([this](QString code) -> QCoro::Task<bool> {
            boundCodes << code;
            co_return code.isEmpty() || code == "GOOD";
        });
    }
    void TearDown() override
    {
        DailyGoldNavigationUtil::setServices({});
        SeckillInviteCodeController::setChangeInviter({});
        RoutingTest::TearDown();
    }
    void go(const QString& link)
    {
        QCoro::waitFor(DailyGoldNavigationUtil::navigateToSeckillWithUrl(link));
        pumpEvents();
    }
    QObject* dialogController() const
    {
        const auto t = Router::instance().top();
        return t && t->kind == RouteKind::Dialog ? t->page.properties.value("controller").value<QObject*>() : nullptr;
    }

    int refreshes = 0;
    bool kycVerified = false;
    bool newAiUser = true;
    bool failAi = false;
    std::optional<QString> inviter = QString("INV1");
    QStringList asked;
    QStringList boundCodes;
};

TEST_F(DailyGoldNavigationTest, LinkWithoutActivityOpensItselfAndGuestsSignIn)
{
    go("https://x.test/battle/seckill?sessionId=2");
    EXPECT_EQ(top(), "/webView");
    EXPECT_EQ(Router::instance().arguments().toMap().value("title"), "Earn big daily");
    EXPECT_EQ(Router::instance().arguments().toMap().value("url"), "https://x.test/battle/seckill?sessionId=2");
    Router::instance().popUntil("/");
    go("https://x.test/battle/seckill?activityId=7&sessionId=2");
    EXPECT_EQ(top(), "/login");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(DailyGoldNavigationTest, EligibleAndBoundUsersReachThePage)
{
    signIn();
    kycVerified = true;
    go("https://x.test/a?activityId=7");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(asked.isEmpty()); // verified identity needs no AI check
    EXPECT_EQ(top(), "/webView");
    EXPECT_EQ(Router::instance().arguments().toMap().value("url").toString().toStdString(),
              (SpeedTestDomainManager::instance().h5BaseUrl() + "/battle/seckill?activityId=7&sessionId=").toStdString());
    Router::instance().popUntil("/");
    kycVerified = false;
    newAiUser = false; // an earlier fixed-term investment
    go("https://x.test/a?activityId=7&sessionId=3");
    EXPECT_EQ(asked, QStringList{"FIXED"});
    EXPECT_EQ(top(), "/webView");
}

TEST_F(DailyGoldNavigationTest, IdsFromTheLinkCannotAddParameters)
{
    EXPECT_EQ(DailyGoldNavigationUtil::seckillPageUrl("7&admin=1", "2#x"),
              SpeedTestDomainManager::instance().h5BaseUrl() + "/battle/seckill?activityId=7%26admin%3D1&sessionId=2%23x");
}

TEST_F(DailyGoldNavigationTest, IneligibleUsersSeeTheRules)
{
    signIn();
    failAi = true; // a failing check counts as not eligible
    go("https://x.test/a?activityId=7");
    ASSERT_TRUE(Router::instance().isDialogOpen());
    QMetaObject::invokeMethod(dialogController(), "tapInvest");
    EXPECT_EQ(stackNames(), (QStringList{"/", "/ravu/ai/home"}));
}

TEST_F(DailyGoldNavigationTest, UnboundUsersBindOrSkipThenReachThePage)
{
    signIn();
    kycVerified = true;
    inviter = QString();
    go("https://x.test/a?activityId=7&sessionId=1");
    ASSERT_TRUE(Router::instance().isDialogOpen());
    auto* c = qobject_cast<SeckillInviteCodeController*>(dialogController());
    ASSERT_TRUE(c);
    EXPECT_EQ(Get::tryFind<SeckillInviteCodeController>(), c); // the dialog's controller is the registered one
    EXPECT_FALSE(c->buttonEnabled());
    c->setCode(" BAD ");
    QCoro::waitFor(c->bindInviteCode());
    EXPECT_TRUE(Router::instance().isDialogOpen()); // an invalid code keeps it open
    c->toggleSkip();
    QCoro::waitFor(c->bindInviteCode());
    pumpEvents();
    EXPECT_EQ(boundCodes, (QStringList{"BAD", ""}));
    EXPECT_EQ(top(), "/webView");
    EXPECT_FALSE(Get::isRegistered<SeckillInviteCodeController>()); // and it leaves with the dialog
}

// ---- the two dialogs on screen ---------------------------------------------------------------

class FlashSaleDialogsPageTest : public ThemedPageTest
{
};

TEST_P(FlashSaleDialogsPageTest, RulesAndInviteCode)
{
    ParticipationRulesDialogController rules;
    ASSERT_TRUE(page().load(QUrl("qrc:/App/common/utils/ParticipationRulesDialog.qml"),
                            {{"controller", QVariant::fromValue<QObject*>(&rules)}}, PageLoadOptions{{375, 812}, false}));
    EXPECT_EQ(page().text("rulesTitle"), "Participation rules");
    EXPECT_EQ(page().text("rulesConditionKyc"), "1. Completed KYC verification");
    EXPECT_EQ(page().item("rulesIllustration")->size(), QSizeF(72, 72));
    EXPECT_EQ(page().item("participationRulesDialog")->property("radius").toDouble(), 16);
    page().screenshot(shotName("participation_rules_dialog"));
}

TEST_P(FlashSaleDialogsPageTest, InviteCodeDialog)
{
    SeckillInviteCodeController controller({});
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/seckill/SeckillInviteCodeDialog.qml"),
                            {{"controller", QVariant::fromValue<QObject*>(&controller)}}, PageLoadOptions{{375, 812}, false}));
    EXPECT_FALSE(page().item("inviteConfirm")->isEnabled());
    page().typeText("inviteCodeFieldTextInput", "AB12");
    EXPECT_EQ(controller.code(), "AB12");
    EXPECT_TRUE(page().item("inviteConfirm")->isEnabled());
    page().screenshot(shotName("seckill_invite_code_dialog"));
}

INSTANTIATE_PAGE_THEMES(FlashSaleDialogsPageTest);

} // namespace
