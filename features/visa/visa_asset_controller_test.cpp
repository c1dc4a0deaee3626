// The card tab's controller against the sandbox's demo cards: live cards, selection, limits,
// balance caches and the outgoing map; freezing only with a fresh proof; the bus reload; and an
// account switch that never shows the first user's cards, not even from a late answer.
#include "features/visa/controller/visa_asset_controller.h"

#include "features/account/account_fixture_test.h"
#include "features/account/security/user_fa_repository.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_feature.h"
#include "features/visa/widgets/visa_sheet_entries.h"

#include "common/base/error_zone.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/service/user_service.h"
#include "tests/support/demo_session.h"

#include <QSignalSpy>

using account_test::AccountSandboxTest;

namespace {

QStringList keys(const QVariantList& rows)
{
    QStringList out;
    for (const QVariant& r : rows)
        out << r.toMap().value("key").toString();
    return out;
}

class VisaAssetControllerTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        controller = Get::put(new VisaAssetController());
    }
    void TearDown() override
    {
        Get::remove<VisaAssetController>({}, true);
        AccountSandboxTest::TearDown();
    }
    void reload() { await(controller->refreshAllData()); }
    VisaAssetController* controller = nullptr;
};

} // namespace

TEST_F(VisaAssetControllerTest, ReloadListsLiveCardsSelectsAndCachesBalances)
{
    reload();
    EXPECT_EQ(keys(controller->virtualCardRows()), (QStringList{"VC-7001", "VC-7004"}));
    EXPECT_EQ(keys(controller->physicalCardRows()), (QStringList{"PC-7002", "PC-7005"}));
    EXPECT_EQ(controller->cards().size(), 4); // the cancelled card is dropped
    EXPECT_EQ(controller->selectedCardKey(), "VC-7001");
    EXPECT_FALSE(controller->selectedCardFrozen());
    EXPECT_TRUE(controller->virtualBalancesLoaded() && controller->physicalBalancesLoaded());
    EXPECT_FALSE(controller->virtualBalancesLoading() || controller->physicalBalancesLoading());
    EXPECT_EQ(controller->virtualCardRows().first().toMap().value("available").toString(), "312.90"); // 325.4 - 12.5
    EXPECT_TRUE(controller->virtualOpenParamsLoaded());

    // The monthly limit shows after every reload; the daily one on request; a missing one is 0.
    EXPECT_EQ(controller->limitType(), "monthly");
    EXPECT_EQ(controller->limitAmount(), 20000);
    EXPECT_TRUE(controller->showLimits());
    controller->updateLimitInfo("daily");
    EXPECT_EQ(controller->limitAmount(), 5000);
    reload();
    EXPECT_EQ(controller->limitType(), "monthly");

    // Selection by card id, else by id; an unknown card keeps the selection.
    VisaAccountCardData frozen;
    frozen.cardId = QStringLiteral("VC-7004");
    frozen.status = QStringLiteral("FROZEN");
    controller->selectCard(frozen);
    EXPECT_EQ(controller->selectedCardKey(), "VC-7004");
    EXPECT_TRUE(controller->selectedCardFrozen());
    VisaAccountCardData byId;
    byId.id = 7002;
    controller->selectCard(byId);
    EXPECT_EQ(controller->selectedCardKey(), "PC-7002");
    EXPECT_FALSE(controller->showLimits()); // a physical card shows no limit statistics
    VisaAccountCardData unknown;
    unknown.cardId = QStringLiteral("nope");
    controller->selectCard(unknown);
    EXPECT_EQ(controller->selectedCardKey(), "PC-7002");

    // The outbound flow's view: active cards, virtual first, valued from the caches.
    EXPECT_EQ(controller->firstAvailableVisaCard()->cardId, QString("VC-7001"));
    const auto map = controller->outgoingAvailableUsdtMapForCards(controller->transferEligibleCards());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->value("VC-7001"), "312.90");
    EXPECT_TRUE(controller->outgoingAvailableUsdtMapForCards({})->isEmpty());

    // Balances are fetched once per kind between full reloads.
    const qsizetype fetched = sandbox().requests(VisaRepository::virtualBalancesPath).size();
    await(controller->ensureVirtualBalancesLoaded());
    EXPECT_EQ(sandbox().requests(VisaRepository::virtualBalancesPath).size(), fetched);
    controller->setCardExpanded("VC-7001", true);
    controller->pullRefresh();
    EXPECT_FALSE(controller->isCardExpanded("VC-7001"));
}

TEST_F(VisaAssetControllerTest, FreezeNeedsAFreshProofOfThisUser)
{
    reload();
    const QString freezePath = VisaRepository::freezePath("VC-7001", true);
    EXPECT_FALSE(await(controller->putCardsFreeze("VC-7001", true, "")));
    EXPECT_FALSE(await(controller->putCardsFreeze("", true, "r-1")));
    EXPECT_TRUE(sandbox().requests(freezePath).isEmpty());
    // A made-up proof and a proof of another business are refused by the service.
    EXPECT_FALSE(await(controller->putCardsFreeze("VC-7001", true, "made-up")));
    EXPECT_FALSE(await(controller->putCardsFreeze("VC-7001", true, faProof(FaBizType::withdraw))));
    EXPECT_FALSE(controller->selectedCardFrozen());

    const QString once = faProof(FaBizType::checkMVKCardFreeze);
    ASSERT_FALSE(once.isEmpty());
    EXPECT_TRUE(await(controller->putCardsFreeze("VC-7001", true, once)));
    EXPECT_TRUE(controller->selectedCardFrozen());
    EXPECT_EQ(controller->kycCheck()->visaCards.first().status, QString("FROZEN"));
    // Single use: the same proof cannot unfreeze.
    EXPECT_FALSE(await(controller->putCardsFreeze("VC-7001", false, once)));
    EXPECT_TRUE(await(controller->putCardsFreeze("VC-7001", false, faProof(FaBizType::checkMVKCardOpen))));
    EXPECT_FALSE(controller->selectedCardFrozen());
}

TEST_F(VisaAssetControllerTest, AccountSwitchDropsEverythingAndLateAnswers)
{
    reload();
    ASSERT_FALSE(controller->virtualCardRows().isEmpty());
    EXPECT_TRUE(controller->openCardPromptShown());

    // A reload for the demo account is on its way when another account signs in: its card check
    // answers only after the switch.
    const SandboxHandler check = sandbox().route("GET", VisaRepository::checkPath);
    sandbox().addRoute("GET", VisaRepository::checkPath, [check](const SandboxRequest& r) {
        SandboxReply reply = check(r);
        reply.delayMs = 600;
        return reply;
    });
    QSignalSpy userChanged(controller, &VisaAssetController::userChanged);
    QCoro::Task<> late = controller->refreshAllData();
    signInFresh();
    EXPECT_GE(userChanged.size(), 1);
    EXPECT_FALSE(controller->kycCheck());
    EXPECT_TRUE(controller->virtualCardRows().isEmpty());
    EXPECT_TRUE(controller->totalAvailableAmount().isEmpty());
    EXPECT_EQ(controller->limitAmount(), 0);
    EXPECT_FALSE(controller->virtualBalancesLoaded());
    EXPECT_FALSE(controller->openCardPromptShown()); // the prompt counts per user
    await(std::move(late));
    EXPECT_FALSE(controller->kycCheck()); // the demo account's late answer was dropped
    EXPECT_TRUE(controller->cards().isEmpty());

    sandbox().addRoute("GET", VisaRepository::checkPath, check);
    reload();
    ASSERT_TRUE(controller->kycCheck());
    EXPECT_TRUE(controller->kycCheck()->visaCards.isEmpty());
    EXPECT_TRUE(controller->openCardPromptShown());
    EXPECT_TRUE(controller->physicalCardRows().isEmpty());
}

TEST_F(VisaAssetControllerTest, PhysicalApplicationEventReloads)
{
    const auto checks = [this] { return sandbox().requests(VisaRepository::checkPath).size(); };
    const qsizetype before = checks();
    controller->onMessageEvent(218, QVariantMap{{"type", "email"}});
    controller->onMessageEvent(217, QVariantMap{{"cardType", "PHYSICAL"}});
    EXPECT_EQ(checks(), before);
    eventBus().fire(MessageEvent{218, QVariantMap{{"cardType", "PHYSICAL"}}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return checks() > before && controller->kycCheck(); }));
    EXPECT_EQ(checks(), before + 1);
}

TEST_F(VisaAssetControllerTest, PinSheetsOpenForTheSelectedCardOnly)
{
    QList<std::tuple<bool, QString, QString>> opened;
    VisaPinSheets::setHandler([&](bool create, QString email, QString cardId) { opened.append({create, email, cardId}); });
    controller->showCreatePinSheet(); // no card check yet: no card to name
    EXPECT_TRUE(opened.isEmpty());

    reload();
    VisaAccountCardData second;
    second.cardId = QStringLiteral("PC-7002");
    controller->selectCard(second);
    controller->showCreatePinSheet();
    controller->showModifyPinSheet();
    VisaPinSheets::setHandler({});
    const QString email = Get::find<UserService>()->userInfo().email().value_or(QString());
    EXPECT_EQ(opened, (QList<std::tuple<bool, QString, QString>>{{true, email, "PC-7002"}, {false, email, "PC-7002"}}));
}

TEST(VisaAssetRows, TheActivationDateIsReadAsADateOrShownAsSent)
{
    const struct
    {
        std::optional<QString> sent;
        QString shown;
    } cases[] = {{"2024-03-05T10:00:00", "2024/03/05"}, {"2024-03-05 23:59:59.123", "2024/03/05"},
                 {"2024-3-5 8:00:00", "2024/03/05"},    {"2024-03-05T23:30:00+08:00", "2024/03/05"},
                 {"tomorrow", "tomorrow"},             {std::nullopt, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(VisaAssetController::activationDateText(c.sent), c.shown) << c.sent.value_or("<none>").toStdString();
}
