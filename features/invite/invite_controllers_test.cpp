// The invite controllers against the sandbox: the share controllers and their flag, the code list
// with its sheets, the hub (tab parameter, "Claim Now", claims) and the reward list (filters, cursor,
// stale pages).
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_code_list_controller.h"
#include "features/invite/controller/invite_code_sheets.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/invite/controller/invite_poster_controllers.h"
#include "features/invite/controller/reward_detail_page_controller.h"
#include "features/invite/invite_test_support.h"
#include "features/share/controller/invite_share_actions.h"
#include "l10n/lt.h"
#include "platform/router/router.h"
#include "sandbox/src/invite/sandbox_invite_rebate.h"
#include "tests/support/submit_failure_cases.h"

#include <QAbstractItemModelTester>

namespace {

// Base fixture for the controller tests: it adds a scoped locale to the sandbox fixture and
// registers controllers through Get, so a test finds them as other controllers would.
class InviteControllersTest : public InviteSandboxTest
{
protected:
    void SetUp() override
    {
        InviteSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
    }
    void TearDown() override
    {
        // The registered controllers go first, while the router, the locale and the sandbox of the
        // base fixture still stand; the base teardown comes last, the reverse of SetUp.
        Get::reset();
        Router::instance().reset();
        // The router is a single shared instance, so routes a test registers would otherwise still
        // be there for the next one.
        Router::instance().setRoutes({});
        locale.reset();
        InviteSandboxTest::TearDown();
    }
    // Hands a new controller to Get and returns the pointer for the test to use. The test never
    // deletes it; after Get::remove or Get::reset the pointer must not be used again.
    template<class C>
    C* start()
    {
        return Get::put(new C());
    }
    // Held by pointer so that its lifetime runs from SetUp to TearDown, inside that of the base
    // fixture's setup, and not from construction to destruction of the test object.
    std::unique_ptr<ScopedLocale> locale;
};

TEST_F(InviteControllersTest, ShareControllersHoldTheFlagWhileAnyIsOpen)
{
    demo_session::registerSignInServices(); // nobody signed in
    // Empties the record so that the check for no requests below sees just what the three
    // controllers send.
    sandbox().clearReceived();
    auto* general = start<ShareInviteController>();
    EXPECT_TRUE(ShareComponentFlag::isShareComponentOpen());
    EXPECT_EQ(general->inviteLink(), kBase + "?inviteCode=");
    EXPECT_TRUE(general->inviteCode().isEmpty());
    auto* contract = start<ShareContractInviteController>();
    EXPECT_TRUE(contract->banners().isEmpty()) << "no posters for a guest";
    auto* node = start<ShareNodeController>();
    EXPECT_EQ(ShareComponentFlag::holders(), 2) << "the node poster leaves the flag alone";
    EXPECT_TRUE(sandbox().requests().isEmpty()) << "a guest's controllers ask nothing";

    // The flag counts its holders: removing the contract controller takes the count from 2 to 1
    // and the flag stays open. A plain on/off flag would already read closed here.
    Get::remove<ShareContractInviteController>();
    EXPECT_TRUE(ShareComponentFlag::isShareComponentOpen()) << "the general sheet is still open";
    Get::remove<ShareInviteController>();
    EXPECT_FALSE(ShareComponentFlag::isShareComponentOpen());
    Q_UNUSED(node);
}

TEST_F(InviteControllersTest, SignedInControllersLoadCodePostersAndNode)
{
    signInDemo();
    auto* general = start<ShareInviteController>();
    // Posters and code are both awaited, because the checks below read them together and one may
    // be there before the other.
    ASSERT_TRUE(waitFor([&] { return general->banners().size() == 3 && !general->inviteCode().isEmpty(); }));
    EXPECT_EQ(general->inviteCode(), "RAVU8K2Q");
    EXPECT_EQ(general->inviteLink(), kBase + "?inviteCode=RAVU8K2Q");
    EXPECT_EQ(general->posterKey(), general->banners().first().globalKey);
    EXPECT_EQ(general->banners().first().title, "Invite friends, trade together");
    EXPECT_TRUE(general->banners().first().imgPath.endsWith("/sandbox/invite/poster/0.png"));

    auto* contract = start<ShareContractInviteController>();
    // No wait here, unlike for the general controller: the five contract posters are there as soon
    // as the controller has started.
    ASSERT_EQ(contract->banners().size(), 5);
    EXPECT_EQ(contract->posterKey(), contract->banners().first().globalKey);
    EXPECT_EQ(contract->banners().first().title, "Invite friends, earn up to 90%");
    contract->setDotIndex(2);
    EXPECT_EQ(contract->posterKey(), contract->banners().at(2).globalKey) << "the poster in view is captured";
    // The general controller has already asked this path, so the count is taken first and
    // compared, not expected to be zero.
    const qsizetype asked = sent("/v1/invite/invite-code/share").size();
    await(contract->_getInviteProfileCodeShare());
    EXPECT_EQ(sent("/v1/invite/invite-code/share").size(), asked) << "the contract posters are the device's own";
    EXPECT_EQ(contract->banners().size(), 5);

    auto* node = start<ShareNodeController>();
    ASSERT_TRUE(waitFor([&] { return node->nodeName() == "Genesis Node"; }));
}

TEST(InviteShareTexts, LinksShortenAndNinetyPercentIsHighlighted)
{
    // 29 characters is the longest link left as it is. From 30 on, the first 20 and the last 6 are
    // kept around three dots, 20 + 3 + 6 = 29, so a shortened link is never longer than the
    // longest whole one.
    const QString l29 = QString(29, 'a');
    EXPECT_EQ(SimpleShareDialog::_shortenLink(l29), l29);
    const QString l30 = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(SimpleShareDialog::_shortenLink(l30), "abcdefghijklmnopqrst...yz0123");
    EXPECT_EQ(SimpleShareDialog::_shortenLink(l30).size(), 29);

    // Flattens the title's runs into strings, with brackets around highlighted text, so that one
    // list comparison covers the split, the order and the highlight flag.
    const auto runs = [](const QString& title) {
        QStringList out;
        for (const QVariant& v : InviteShareActions::highlightedTitle(title))
            out << (v.toMap()["highlight"].toBool() ? "[" + v.toMap()["text"].toString() + "]" : v.toMap()["text"].toString());
        return out;
    };
    EXPECT_EQ(runs("Invite friends, earn up to 90%"), (QStringList{"Invite friends, earn up to ", "[90%]"}));
    // A title that starts with the match gives no empty run before it, and the second match is
    // found too. An empty title still gives one empty run, not an empty list.
    EXPECT_EQ(runs("90% and 90%!"), (QStringList{"[90%]", " and ", "[90%]", "!"}));
    EXPECT_EQ(runs("Invitees earn up to 75%"), (QStringList{"Invitees earn up to 75%"}));
    EXPECT_EQ(runs(""), (QStringList{""}));
}

TEST(InviteCodeSheets, ShareInputSliderAndSplitStayInStep)
{
    AddInviteCodeSheetState sheet;
    // With 3 codes in use out of 20, 20 - 3 = 17 remain.
    sheet.setCount(3);
    EXPECT_EQ(sheet.remainingText(), "Remaining Invitations Available: 17/20");
    // Collects each position sent to the slider, so that last() is the thumb's place after the
    // latest input.
    QList<double> thumb;
    QObject::connect(&sheet, &AddInviteCodeSheetState::sliderMoveTo, [&thumb](double f) { thumb << f; });

    // What is typed, what the field keeps, and the friend's share that results. Values over 100
    // are cut to 100, a letter and a leading zero are dropped, and an empty field stays empty
    // while the share counts as 0.
    const struct
    {
        const char* typed;
        const char* kept;
        int f;
    } cases[] = {{"250", "100", 100}, {"20", "20", 20}, {"", "", 0}, {"7a", "7", 7}, {"1234", "100", 100}, {"025", "25", 25}};
    for (const auto& c : cases) {
        const QString kept = sheet.typed(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed;
        EXPECT_EQ(sheet.friendShare(), c.f) << c.typed;
        // The thumb takes a fraction from 0 to 1 while the share is a whole percentage: typing
        // "20" moves it to 0.2 and leaves the user 100 - 20 = 80%.
        EXPECT_DOUBLE_EQ(thumb.last(), c.f / 100.0);
        EXPECT_EQ(sheet.myRateText(), QString::number(100 - c.f) + "%");
    }
    // The slider reports back in percent, not as the fraction it is moved with, and its value
    // lands in the text field as well.
    sheet.slid(75);
    EXPECT_EQ(sheet.shareText(), "75");
    EXPECT_EQ(sheet.myRateText(), "25%");
    EXPECT_EQ(sheet.friendRateText(), "75%");
    sheet.clearShare();
    EXPECT_EQ(sheet.friendShare(), 0);
    EXPECT_DOUBLE_EQ(thumb.last(), 0);

    // setRemark returns the text it kept, here the first 20 of 25 characters, so the input field
    // can be set to what the state holds.
    EXPECT_EQ(sheet.setRemark(QString(25, 'r')).size(), 20) << "a 21st character is not taken";

    EditRemarkSheetState edit;
    edit.setRemark("team");
    EXPECT_TRUE(edit.canConfirm());
    edit.setRemark("");
    EXPECT_FALSE(edit.canConfirm()) << "a remark cannot be emptied here";
}

TEST_F(InviteControllersTest, CodeListAddsDefaultsAndAlwaysShowsTheServersState)
{
    signInDemo();
    auto* list = start<InviteCodeListController>();
    // Stays attached for the rest of the test and checks the model's signals and indexes as the
    // loads and edits below change the rows.
    QAbstractItemModelTester tester(list->model());
    list->onReady();
    ASSERT_TRUE(waitFor([&] { return list->itemCount() == 3 && list->highRate() == 40; }));
    EXPECT_FALSE(list->hasMore()) << "3 of 3 on one page";
    EXPECT_TRUE(list->enableToCreate());
    const QVariantMap first = InviteCodeListController::cardOf(*list->getItemAt(0));
    EXPECT_EQ(first["rateText"], "29%/71%");
    EXPECT_EQ(first["remarkText"], "Friends");
    EXPECT_EQ(InviteCodeListController::cardOf(*list->getItemAt(1))["remarkText"], "--");
    // An item with none of its fields filled in still gives a readable card, so missing rates must
    // not be dereferenced.
    EXPECT_EQ(InviteCodeListController::cardOf(InviteCodeItem{})["rateText"], "0%/0%");

    // The default's badge sends nothing; another's makes it the default.
    sandbox().clearReceived();
    // Row 0 is the default already and row 2 is not. Only the second call may produce a PUT;
    // counting by method leaves the list's own GET requests out of it.
    list->requestSetAsDefault(0);
    list->requestSetAsDefault(2);
    ASSERT_TRUE(waitFor([&] { return list->itemCount() == 3 && list->getItemAt(2)->isDefault.value_or(false); }));
    const auto requests = sandbox().requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const SandboxRecord& r) { return r.method == "PUT"; }), 1);

    // Friends get 25 %: the user keeps 0.75.
    await(list->addInviteCode(true, "twenty-five", 75));
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_EQ(sent("/v1/invite/invite-code").last().json()["selfCommissionRate"].toDouble(), 0.75);
    EXPECT_TRUE(list->getItemAt(3)->isDefault.value_or(false));

    // A refused remark leaves the server's remark on the card.
    const qint64 id = *list->getItemAt(0)->id;
    // The fault is armed for one request, so the edit to "Close friends" further down goes through
    // on the same path.
    sandbox().injectHttpFault(QStringLiteral("/v1/invite/invite-code/remark/%1").arg(id), SandboxHttpFault::refused(20305, "no", 1));
    list->requestEditRemark(0, "typed");
    EXPECT_EQ(list->getItemAt(0)->remark, "typed") << "shown while the request runs";
    // The typed remark was shown before the answer; after the refusal the old one comes back. The
    // null check covers a moment when row 0 is not there.
    ASSERT_TRUE(waitFor([&] { return list->getItemAt(0) && list->getItemAt(0)->remark == "Friends"; }));
    // The change is made on a copy of the item, so the list's own row changes through editAlias
    // and not through the test.
    await(list->editAlias([&] { auto c = *list->getItemAt(0); c.remark = "Close friends"; return c; }()));
    EXPECT_EQ(list->getItemAt(0)->remark, "Close friends");
}

TEST_F(InviteControllersTest, ACodeChangeTheServerDidNotTakeSaysWhyAndTheCardsStayTheServers)
{
    signInDemo();
    auto* list = start<InviteCodeListController>();
    list->onReady();
    ASSERT_TRUE(waitFor([&] { return list->itemCount() == 3; }));
    // Row 1 is used because row 0 is the default, and making the default the default sends no
    // request that could fail.
    const qint64 id = *list->getItemAt(1)->id;
    const QString remarkPath = InviteRepository::codePath(InviteRepository::remarkPath, id);
    const QString defaultPath = InviteRepository::codePath(InviteRepository::defaultPath, id);
    const QString addPath = QStringLiteral("/v1/invite/invite-code");
    const std::vector<SubmitFailureCase> faults = submitFailureCases();
    // Each entry is one user action with the path it writes to. The taps return at once, so the
    // outcome has to be awaited in the loop.
    const struct
    {
        const char* what;
        QString path;
        std::function<void()> tap;
    } changes[] = {
        {"add", addPath, [&] { list->requestAdd(true, QStringLiteral("new"), 80); }},
        {"remark", remarkPath, [&] { list->requestEditRemark(1, QStringLiteral("typed")); }},
        {"default", defaultPath, [&] { list->requestSetAsDefault(1); }},
    };
    // A snapshot of the cards as text, with a star on the default, such as "Friends*". Comparing
    // two snapshots shows a changed remark, a moved default and an added card alike.
    const auto cards = [&] {
        QStringList out;
        for (int i = 0; i < list->itemCount(); ++i) {
            const InviteCodeItem c = *list->getItemAt(i);
            out << c.remark.value_or(QString()) + (c.isDefault.value_or(false) ? QStringLiteral("*") : QString());
        }
        return out;
    };
    const QStringList before = cards();
    for (const auto& change : changes) {
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(change.what) + ", " + f.what);
            armFailure(sandbox(), change.path, f);
            change.tap();
            // Both counts are per round and expect exactly 1: the failed change is answered, then
            // the list is fetched again and answered. That second fetch is what brings the
            // server's state back to the cards.
            ASSERT_TRUE(waitFor([&] { return sandbox().answered(change.path) == 1 && !sandbox().requests("/v1/invite/invite-code/list").isEmpty()
                                             && sandbox().answered("/v1/invite/invite-code/list") == 1; }));
            // An answered request may not have reached the cards yet, so their state is awaited
            // and not read once.
            ASSERT_TRUE(waitFor([&] { return cards() == before; }));
            // Exactly one message per failure, and the one that belongs to this kind of failure.
            EXPECT_EQ(shownErrors(), QStringList{f.shown});
        }
    }
}

TEST_F(InviteControllersTest, CodeListStopsAtTwentyAndAsksForMoreOnAFullPage)
{
    signInDemo();
    auto* list = start<InviteCodeListController>();
    list->onReady();
    ASSERT_TRUE(waitFor([&] { return list->itemCount() == 3; }));
    // 3 + 16 = 19 codes, one short of the limit of 20. They go in through the repository, behind
    // the controller's back, so the list shows them only after refreshData.
    for (int i = 0; i < 16; ++i)
        await(InviteRepository::addInviteCode(false, {}, 1));
    await(list->refreshData());
    EXPECT_EQ(list->itemCount(), 19);
    EXPECT_TRUE(list->enableToCreate());
    await(list->addInviteCode(false, {}, 100));
    EXPECT_EQ(list->itemCount(), 20);
    EXPECT_FALSE(list->enableToCreate());
    EXPECT_TRUE(list->hasMore()) << "a page of exactly 20 may have a next";
    await(list->addInviteCode(false, {}, 100));
    EXPECT_EQ(list->itemCount(), 20) << "the 21st is refused";
    // One message in total: the 20th code was accepted silently and the refusal of the next one
    // was reported once.
    EXPECT_EQ(shownErrors().size(), 1);
}

TEST(InviteHubRules, TabParameter)
{
    // Only 1 and 2 select a tab. An empty text, a word, a negative number and a number beyond the
    // last tab all fall back to tab 0.
    const std::pair<const char*, int> cases[] = {{"2", 2}, {"1", 1}, {"", 0}, {"5", 0}, {"-1", 0}, {"abc", 0}, {"0", 0}};
    for (const auto& [text, tab] : cases)
        EXPECT_EQ(InvitePageController::tabFromParameter(text), tab) << text;
}

TEST_F(InviteControllersTest, HubLoadsTabsAndCountsOnlyAcceptedClaims)
{
    signInDemo();
    auto* hub = start<InvitePageController>();
    // The code, the totals and the node are awaited together, since the checks below and the later
    // claim build on the loaded state.
    ASSERT_TRUE(waitFor([&] { return !hub->inviteCode().isEmpty() && hub->commissionData().rewardAll && hub->nodeInfo().nodeName; }));
    EXPECT_EQ(hub->profileInfo().inviteCode.value_or(QString()), "RAVU8K2Q");
    EXPECT_EQ(hub->selfRateText(), "29%");
    EXPECT_EQ(hub->directInvitedCount(), QString::number(sandbox_invite::kDemoDirectInvitees));
    EXPECT_EQ(hub->tabIndex(), 0);
    EXPECT_LT(hub->scrollTarget(), 0) << "no tab parameter, no scroll";

    sandbox().clearReceived();
    hub->changeTab(0);
    EXPECT_TRUE(sandbox().requests().isEmpty()) << "the selected tab loads nothing";
    hub->changeTab(2);
    ASSERT_TRUE(waitFor([&] { return hub->rewardList().size() == 10; }));
    // The hub asks for 10 rewards a page, where the reward list asks for 20.
    EXPECT_EQ(sent("/v1/invite/fund-retention-rebate/list").last().query.toString(), "pageIndex=1&pageSize=10&limit=10");
    hub->changeTab(1);
    ASSERT_TRUE(waitFor([&] { return hub->recordList().size() == 3; }));

    hub->loadNotReceived();
    ASSERT_TRUE(waitFor([&] { return hub->notReceivedCount() > 0; }));
    const int pending = hub->notReceivedCount();
    EXPECT_EQ(hub->notReceivedRewardInfo().allCnt.value_or(-1), pending);
    // A copy of the text, so that it still holds the old total after the summary has been
    // reloaded.
    const QString total = *hub->commissionData().rewardAll;

    // Refused: nothing changes and nothing reloads.
    const qint64 id = *hub->rewardList().at(1).id;
    sandbox().injectHttpFault("/v1/invite/fund-retention-rebate/receive", SandboxHttpFault::refused(20302, "no", 1));
    // Clearing the record leaves the armed fault in place; the next claim is still refused.
    sandbox().clearReceived();
    EXPECT_TRUE(await(hub->receiveReward(id))->refused());
    EXPECT_TRUE(sent("/v1/invite/commission-data/summary").isEmpty());

    // Accepted: the summaries and the pending count follow.
    EXPECT_TRUE(await(hub->receiveReward(id))->booked());
    // The claim's own answer comes before the reloads it sets off, so the lower count and the new
    // total are awaited.
    ASSERT_TRUE(waitFor([&] { return hub->notReceivedCount() == pending - 1 && hub->commissionData().rewardAll != total; }));
}

TEST_F(InviteControllersTest, HubReadsTheTabOfItsRoute)
{
    signInDemo();
    Router::instance().setRoutes({GetPage("/home/invitePageOld", QUrl("qrc:/nothing.qml"))});
    // The route has to be current before the hub starts, because the hub has its tab and scroll
    // target as soon as it is created.
    Router::instance().toNamed("/home/invitePageOld", {}, {{"tab", "2"}});
    auto* hub = start<InvitePageController>();
    EXPECT_EQ(hub->tabIndex(), 2);
    EXPECT_EQ(hub->scrollTarget(), 700);
    // Nothing calls changeTab here: starting on tab 2 loads that tab's rewards by itself.
    ASSERT_TRUE(waitFor([&] { return !hub->rewardList().isEmpty(); }));
}

TEST_F(InviteControllersTest, ClaimNowLooksAtTheTotalOfItsKind)
{
    signInDemo();
    Router::instance().setRoutes({GetPage("/home/inviteRewardDetailPage", QUrl("qrc:/nothing.qml"))});
    auto* hub = start<InvitePageController>();
    // Claim Now for deposits depends on the deposit total, so the tap waits until that total is
    // loaded.
    ASSERT_TRUE(waitFor([&] { return hub->commissionData().depositRewards.has_value(); }));
    hub->goToReceiveReward(true);
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/home/inviteRewardDetailPage"; }));
    EXPECT_TRUE(Router::instance().arguments().toMap().contains("commissionData"));
}

// Starts each test signed in, with the reward list's first page of 20 and the code filter loaded.
// Helpers below change filters and claim rewards through the controller.
class RewardListTest : public InviteControllersTest
{
protected:
    void SetUp() override
    {
        InviteControllersTest::SetUp();
        signInDemo();
        list = start<RewardDetailPageController>();
        EXPECT_TRUE(waitFor([&] { return list->rewardCount() == 20 && list->codeFilter.list && list->codeFilter.list->size() == 4; }));
    }
    // Needs at least one list request on record, since last() may not be called on an empty list.
    // SetUp's first page provides it.
    QString lastQuery() { return sent("/v1/invite/fund-retention-rebate/list").last().query.toString(); }
    // Changes only the selection in the filter model and sends nothing until apply runs. An id
    // that is not in the list leaves the selection as it was, and the list must be loaded
    // beforehand.
    void choose(InviteFilterModel& f, int id)
    {
        for (const auto& item : *f.list)
            if (item.id == id) {
                f.selectedId = id;
                f.selectedName = item.name;
            }
    }
    void apply() { list->applyFilters(list->filters()); }
    /// The first reward from `from` on that is still to be claimed.
    int unclaimedFrom(int from = 0)
    {
        // There must be an unclaimed reward at or after `from`; otherwise the index runs past the
        // end of the list.
        while (list->rewardList().at(from).hasClaimed())
            ++from;
        return from;
    }
    /// Claims it and waits until it shows claimed and the pending count has gone down by one.
    void claimAndWait(int index)
    {
        // Read before the claim, as the count is expected to fall by one from here. The ASSERT
        // below only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
        // test as well.
        const int pending = list->notReceivedCount();
        list->claim(index);
        ASSERT_TRUE(waitFor([&] { return list->rewardList().at(index).hasClaimed() && list->notReceivedCount() == pending - 1; }));
    }
    RewardDetailPageController* list = nullptr;
};

TEST_F(RewardListTest, FiltersAndCursor)
{
    EXPECT_EQ(lastQuery(), "pageIndex=1&pageSize=20");
    EXPECT_EQ(list->statusFilter.list->at(1).name, "Pending Claim");

    list->onLoad();
    ASSERT_TRUE(waitFor([&] { return list->rewardCount() == 40; }));
    // Paging goes by cursor: pageIndex stays 1 and fromId is the id of the last reward held, 1026
    // after 20 rows and 1001 after 45.
    EXPECT_EQ(lastQuery(), "pageIndex=1&pageSize=20&fromId=1026");
    list->onLoad();
    ASSERT_TRUE(waitFor([&] { return list->rewardCount() == 45; }));
    list->onLoad();
    // An empty page leaves the row count unchanged, so the end of the load is awaited instead of a
    // new count.
    ASSERT_TRUE(waitFor([&] { return list->loadsInFlight() == 0; }));
    EXPECT_EQ(lastQuery(), "pageIndex=1&pageSize=20&fromId=1001");
    EXPECT_EQ(list->rewardCount(), 45) << "an empty page keeps the list";

    // Pending Claim of the code RAVUTG01, deposit rewards: the code goes by its text.
    choose(list->statusFilter, 0);
    choose(list->typeFilter, 1);
    for (const auto& item : *list->codeFilter.list)
        if (item.name == "RAVUTG01")
            choose(list->codeFilter, item.id.value_or(-1));
    apply();
    ASSERT_TRUE(waitFor([&] { return lastQuery().contains("inviteCode=RAVUTG01"); }));
    EXPECT_EQ(lastQuery(), "pageIndex=1&pageSize=20&status=0&inviteCode=RAVUTG01&type=1") << "no cursor after a filter";
    ASSERT_TRUE(waitFor([&] { return list->loadsInFlight() == 0; }));
    // Without a row the loop below would pass without having checked anything.
    ASSERT_GT(list->rewardCount(), 0);
    for (const auto& r : list->rewardList()) {
        EXPECT_FALSE(r.hasClaimed());
        EXPECT_TRUE(r.isDeposit());
        EXPECT_EQ(r.inviteCode, "RAVUTG01");
    }

    // Reset and Confirm: no filter keys at all.
    list->statusFilter.selectedId = list->codeFilter.selectedId = list->typeFilter.selectedId = -1;
    apply();
    ASSERT_TRUE(waitFor([&] { return lastQuery() == "pageIndex=1&pageSize=20"; }));
}

TEST_F(RewardListTest, APageAskedForBeforeARefreshIsDropped)
{
    // The delay hits one request, the next page asked for first. The filtered reload after it is
    // answered at once and so overtakes it.
    sandbox().injectHttpFault("/v1/invite/fund-retention-rebate/list", SandboxHttpFault::delayed(300, 1));
    list->onLoad(); // slow: answers after the refresh below
    // Status 1 is claimed, so a single unclaimed row in the result can only come from the
    // unfiltered page.
    choose(list->statusFilter, 1);
    apply();
    ASSERT_TRUE(waitFor([&] { return list->loadsInFlight() == 0; }));
    ASSERT_GT(list->rewardCount(), 0);
    for (const auto& r : list->rewardList())
        EXPECT_TRUE(r.hasClaimed()) << "a late page of the old filter would bring unclaimed rewards";
}

// A next page asked for while a reload is on its way would continue the old list after the new
// first page: rows twice or rows skipped.
TEST_F(RewardListTest, NoNextPageIsAskedForWhileAReloadLoads)
{
    const QString path = "/v1/invite/fund-retention-rebate/list";
    const int asked = sent(path).size();
    // Room for two held requests: the reload and the next page, should one be sent.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(2));
    choose(list->statusFilter, 1);
    apply();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    list->onLoad(); // the old list's cursor
    // Answered in the order they came: the reload's first page, then any next page.
    ASSERT_TRUE(waitFor([&] {
        // Released again on each poll, because a second request might arrive only after the first
        // was let go.
        sandbox().releaseHeld(path);
        return list->loadsInFlight() == 0;
    }));
    QList<qint64> raced;
    for (const auto& r : list->rewardList())
        raced << r.id.value_or(-1);
    // If just the reload was sent, one hold is still armed and would catch the refresh below,
    // which nobody releases.
    sandbox().clearHttpFaults();
    list->onRefresh();
    ASSERT_TRUE(waitFor([&] { return list->loadsInFlight() == 0; }));
    QList<qint64> fresh;
    for (const auto& r : list->rewardList())
        fresh << r.id.value_or(-1);
    ASSERT_FALSE(fresh.isEmpty());
    // Comparing ids in order catches doubled, skipped and misplaced rows, which a comparison of
    // counts could miss.
    EXPECT_EQ(raced, fresh) << "the filter's first page, each reward once";
}

// A second pull-up while the next page is on its way would ask for the same cursor again: every
// reward of that page twice.
TEST_F(RewardListTest, ANextPageIsAskedForOnce)
{
    const QString path = "/v1/invite/fund-retention-rebate/list";
    const int asked = sent(path).size();
    RefreshController* footer = list->refreshController();
    holdNext(sandbox(), {path});
    // Puts the footer into its loading state first, as onLoad would find it after a real pull-up.
    footer->beginLoading(); // the user lets go of a pull-up
    list->onLoad();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    // The repeated call is ignored and must not end the footer's loading state either, since the
    // first page is still to come.
    list->onLoad();
    EXPECT_EQ(footer->footerStateName(), "loading") << "the page on its way keeps the footer";
    // The return value is the number of requests let go: 1 shows that the second pull-up had not
    // queued another.
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return list->loadsInFlight() == 0; }));
    EXPECT_EQ(sent(path).size(), asked + 1);
    EXPECT_EQ(list->rewardCount(), 40);
    EXPECT_EQ(footer->footerStateName(), "idle");
}

TEST_F(RewardListTest, ClaimsGoThroughTheHubAndMoveTheCounts)
{
    // Registered so that the list finds a hub to claim through; the pointer itself is not needed.
    auto* hub = start<InvitePageController>();
    ASSERT_TRUE(waitFor([&] { return list->notReceivedCount() > 0; }));
    const int pending = list->notReceivedCount();
    const int index = unclaimedFrom();
    ASSERT_NO_FATAL_FAILURE(claimAndWait(index));

    // A claim the server refuses stays "Claim".
    const int next = unclaimedFrom(index + 1);
    sandbox().injectHttpFault("/v1/invite/fund-retention-rebate/receive", SandboxHttpFault::refused(20302, "no", 1));
    const qsizetype before = sent("/v1/invite/fund-retention-rebate/receive").size();
    list->claim(next);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered("/v1/invite/fund-retention-rebate/receive") == before + 1; }));
    // The row and the count are read after the snackbar's debounce time has passed, not at the
    // instant of the answer, so a late change would show too.
    advance(SnackBarState::debounceMs);
    EXPECT_FALSE(list->rewardList().at(next).hasClaimed());
    EXPECT_EQ(list->notReceivedCount(), pending - 1);
    Q_UNUSED(hub);
}

TEST_F(RewardListTest, AClaimWithoutTheHubUnderneathClaimsByItself)
{
    // A precondition of the test: with a hub registered, the claim would take the other path.
    ASSERT_EQ(InvitePageController::find(), nullptr) << "the list was reached by a link";
    ASSERT_TRUE(waitFor([&] { return list->notReceivedCount() > 0; }));
    const int index = unclaimedFrom();
    ASSERT_NO_FATAL_FAILURE(claimAndWait(index));
    // One request in all, carrying the id of the tapped reward: without a hub the list sends the
    // claim itself and does not send it twice.
    EXPECT_EQ(sent("/v1/invite/fund-retention-rebate/receive").size(), 1);
    EXPECT_EQ(sent("/v1/invite/fund-retention-rebate/receive").last().query.queryItemValue("id"),
              QString::number(*list->rewardList().at(index).id));
}

TEST_F(RewardListTest, ATapWhileAClaimIsOnItsWaySendsNothing)
{
    const QString path = "/v1/invite/fund-retention-rebate/receive";
    ASSERT_TRUE(waitFor([&] { return list->notReceivedCount() > 0; }));
    const int index = unclaimedFrom();
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    list->claim(index);
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == 1; }));
    list->claim(index);
    // Another reward is refused too: the block covers the whole list while a claim runs, not just
    // the tapped row.
    list->claim(unclaimedFrom(index + 1));
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(path) >= 1 && list->rewardList().at(index).hasClaimed(); }));
    // The ignored taps were dropped, not queued to go out once the first claim was answered.
    EXPECT_EQ(sent(path).size(), 1);

    // The answer is in: a claim goes again.
    list->claim(unclaimedFrom(index + 1));
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(path) == 2; }));
}

} // namespace
