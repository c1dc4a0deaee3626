// The commission and rebate page controllers against the sandbox: what each operation asks for,
// paging that moves only on a page that came back, stale answers dropped, the debounced search on
// virtual time, and the display forms the pages show.
#include "features/invite/controller/invite_commission_controller.h"
#include "features/invite/controller/invite_rebate_detail_controller.h"
#include "features/invite/controller/select_filter_dialogs.h"
#include "features/invite/invite_test_support.h"
#include "features/invite/widgets/invite_commission_pie_chart.h"

#include "l10n/lt_text.h"

#include <QDateTime>

namespace {

/// One page controller under test, closed at the end as its page would close it.
template <class C>
class ControllerTest : public InviteSandboxTest
{
protected:
    // Closing comes first, while the sandbox is still up, then the object is destroyed, and the
    // base fixture goes down last. Turned round, a controller could outlive the services it was
    // asking. The null check covers a test that ended before open() made a controller.
    void TearDown() override
    {
        if (c)
            c->onClose();
        c.reset();
        InviteSandboxTest::TearDown();
    }
    // Null until open() of the derived fixture has run, so the helpers and tests use it only after
    // that call.
    std::unique_ptr<C> c;
};

class CommissionControllerTest : public ControllerTest<InviteCommissionController>
{
protected:
    // Signing in sends requests of its own. They are wiped from the log here so that the exact
    // counts in the tests, such as one request for each path after open(), begin at zero.
    void SetUp() override
    {
        InviteSandboxTest::SetUp();
        signInDemo();
        sandbox().clearReceived();
    }
    // Awaits the load itself instead of polling, so when open() returns the answers are in and a
    // test can read view() and users() at once.
    void open()
    {
        c = std::make_unique<InviteCommissionController>();
        await(c->loadAllData());
    }
    // Needs at least one list request in the log, because last() on an empty list is not allowed.
    // open() provides it.
    QString lastUsersQuery() { return sent("/v1/invite/userInvitation/invitedUsersList").last().query.toString(); }
    // Makes the next list requests come back refused, as many as `times` says. With the default of
    // 1 the request after the refused one gets a normal answer, which the retry in the paging test
    // depends on.
    void failUsers(int times = 1)
    {
        sandbox().injectHttpFault("/v1/invite/userInvitation/invitedUsersList", SandboxHttpFault::refused(9001, "busy", times));
    }
};

TEST_F(CommissionControllerTest, OpeningLoadsEverythingOnceAndARefreshSkipsTheOverview)
{
    open();
    // A size of exactly 1 catches both a request that was left out and one sent twice by two parts
    // of the same load.
    for (const char* path : {"/v1/invite/profile/info", "/v1/incentive/invite/rebate/overview", "/v1/invite/userInvitation/totalInvitationEarnings",
                             "/v1/invite/userInvitation/invitedUsersList", "/v1/invite/userInvitation/totalInvitedUser",
                             "/v1/invite/userInvitation/vipLevel", "/v1/incentive/invite/rebate/basicInfo",
                             "/v1/invite/public/team/profit/distribution"})
        EXPECT_EQ(sent(path).size(), 1) << path;
    // 1 is the period code for "All": the period sheet answers its option 0 with code 1, so the
    // overview is asked without narrowing the time.
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/overview").last().query.toString(), "startTime=1");
    EXPECT_EQ(sent("/v1/invite/public/team/profit/distribution").last().query.queryItemValue("startTime"), "1577811600000");
    EXPECT_EQ(lastUsersQuery(), "pageSize=20&pageNum=1&referralType=DIRECT");

    const InviteCommissionView v = c->view();
    EXPECT_EQ(v.inviteCode, "RAVU8K2Q");
    EXPECT_EQ(v.aiLevelName, "Lv.2");
    EXPECT_EQ(v.aiRate, "30%");
    EXPECT_EQ(v.contractRate, "54%");
    EXPECT_EQ(v.totalEarnings, "1.2k");
    EXPECT_EQ(c->users().size(), 20);

    // The second load must leave the overview count at 1 while the profile count goes to 2.
    // Checking the profile as well shows that the refresh really ran and did not just return
    // early.
    await(c->loadAllData());
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/overview").size(), 1);
    EXPECT_EQ(sent("/v1/invite/profile/info").size(), 2);
}

TEST_F(CommissionControllerTest, AFailedOverviewShowsZerosAndAFailedRefreshEmptiesItsFigures)
{
    // Injected before open(), so the very first overview fails. The view then has no earlier
    // figures to fall back on and has to show "0" instead of a blank.
    sandbox().injectHttpFault("/v1/incentive/invite/rebate/overview", SandboxHttpFault::withStatus(500));
    open();
    EXPECT_EQ(c->view().rebateTotal, "0");
    EXPECT_EQ(c->view().rebateInvited, "0");

    sandbox().injectHttpFault("/v1/invite/userInvitation/totalInvitedUser", SandboxHttpFault::withStatus(500));
    sandbox().injectHttpFault("/v1/invite/userInvitation/totalInvitationEarnings", SandboxHttpFault::withStatus(500));
    failUsers();
    // Makes sure there is a figure to lose. Without this check the zeros below could simply mean
    // that nothing had been loaded in the first place.
    ASSERT_EQ(c->view().totalInvitations, "145");
    await(c->loadNewInvitationData());
    EXPECT_EQ(c->view().totalInvitations, "0");
    EXPECT_EQ(c->view().totalEarnings, "0");
    EXPECT_TRUE(c->users().isEmpty());
    // The refreshing flag has to drop after a failure too, or the page would stay in its loading
    // state.
    EXPECT_FALSE(c->isRefreshing());
}

TEST_F(CommissionControllerTest, EachTabPagesOnItsOwnAndAFailedPageIsAskedAgain)
{
    open();
    await(c->loadMoreInvitedUsersTask());
    EXPECT_EQ(lastUsersQuery(), "pageSize=20&pageNum=2&referralType=DIRECT");
    EXPECT_EQ(c->users().size(), 40);

    failUsers();
    await(c->loadMoreInvitedUsersTask());
    // The counter moves only once a page is in. Page 3 fails, the counter stays at 2, the next
    // call therefore asks for page 3 again, and the list grows from 40 to 60 rows with no gap.
    EXPECT_EQ(c->currentPage(), 2) << "a failed page does not move the counter";
    EXPECT_EQ(c->users().size(), 40);
    await(c->loadMoreInvitedUsersTask());
    EXPECT_EQ(lastUsersQuery(), "pageSize=20&pageNum=3&referralType=DIRECT");
    EXPECT_EQ(c->users().size(), 60);

    await(c->onInvitedReferralTabChangedTask(1));
    EXPECT_EQ(lastUsersQuery(), "pageSize=20&pageNum=1&referralType=INDIRECT");
    EXPECT_EQ(c->currentPage(), 1);
    // In the sandbox data a uid beginning with 72 marks an indirect invitee. The checks below use
    // the same prefix to spot rows of the other tab.
    EXPECT_TRUE(c->users().first().toMap()["uid"].toString().startsWith("72"));
    const int asked = sent("/v1/invite/userInvitation/invitedUsersList").size();
    await(c->onInvitedReferralTabChangedTask(1));
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").size(), asked) << "the selected tab again asks nothing";

    // A page still on its way when the tab changes is not merged into the other tab.
    await(c->onInvitedReferralTabChangedTask(0));
    // The delay applies to one request. Load-more is started first and takes it, so the tab change
    // that follows is answered at once and overtakes it.
    sandbox().injectHttpFault("/v1/invite/userInvitation/invitedUsersList", SandboxHttpFault::delayed(300, 1));
    auto more = c->loadMoreInvitedUsersTask();
    await(c->onInvitedReferralTabChangedTask(1));
    // The late answer is awaited before the rows are checked. Otherwise it could arrive after the
    // assertions, and the test would pass without having tried the case. 40 rows here would mean
    // that the two tabs were merged.
    await(std::move(more));
    EXPECT_EQ(c->users().size(), 20);
    for (const QVariant& u : c->users())
        EXPECT_TRUE(u.toMap()["uid"].toString().startsWith("72"));
}

TEST_F(CommissionControllerTest, DuplicatesAreDroppedAndUsersWithoutIdShareOneKey)
{
    sandbox().addRoute("GET", "/v1/invite/userInvitation/invitedUsersList", [](const SandboxRequest& r) {
        // Page 1 answers ids 1 and 2 and one user without an id, giving 3 rows. Page 2 answers 1
        // again, 3, and the user without an id again, so only 3 is new and the list ends at 4
        // rows.
        const int n = r.query.queryItemValue("pageNum").toInt();
        QJsonArray users{QJsonObject{{"userId", 1}}, QJsonObject{{"userId", 1 + n}}, QJsonObject{{"nickName", "anon"}}};
        return SandboxReply::ok(users);
    });
    open();
    EXPECT_EQ(c->users().size(), 3);
    await(c->loadMoreInvitedUsersTask());
    ASSERT_EQ(c->users().size(), 4);
    EXPECT_EQ(c->users().last().toMap()["uid"], "3");
    // The first copy of a duplicate keeps its place: the user without an id is still third after
    // page 2, and the new user 3 stands behind it.
    EXPECT_EQ(c->users().at(2).toMap()["name"], "anon");
    EXPECT_EQ(c->invitedUsers, c->allInvitedUsers);
}

TEST_F(CommissionControllerTest, SearchWaitsForTypingToSettleAndHasItsOwnPages)
{
    open();
    // The texts come 200 ms apart, and each one has to start the wait afresh. If the first timer
    // were left running, searches for "1" or "16" would go out as well.
    for (const char* text : {"1", "16", " 163 "}) {
        c->_onSearchTextChanged(text);
        advance(200);
    }
    // The one request counted here is the opening's page 1, so typing alone has asked for nothing
    // so far.
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").size(), 1);
    advance(InviteCommissionController::searchDebounceMs);
    // Virtual time only fires the debounce; the reply still arrives through the event loop, hence
    // the wait. Two requests in total are the opening's and a single search, sent with the blanks
    // around 163 trimmed.
    ASSERT_TRUE(waitFor([&] { return !c->isSearching() && sent("/v1/invite/userInvitation/invitedUsersList").size() == 2; }));
    EXPECT_EQ(lastUsersQuery(), "pageSize=20&pageNum=1&uid=163&referralType=DIRECT");
    ASSERT_FALSE(c->users().isEmpty());
    for (const QVariant& u : c->users())
        EXPECT_TRUE(u.toMap()["uid"].toString().contains("163"));

    // Switching the tab during a search repeats it there and loads the tab's first page too.
    await(c->onInvitedReferralTabChangedTask(1));
    const auto asked = sent("/v1/invite/userInvitation/invitedUsersList");
    // The last two requests are the repeated search and the tab's own first page. The second one
    // matters further down, where clearing the search has to show that page.
    EXPECT_EQ(asked.at(asked.size() - 2).query.queryItemValue("referralType"), "INDIRECT");
    EXPECT_EQ(asked.last().query.queryItemValue("referralType"), "INDIRECT");

    // Blanks alone trim to an empty text, which ends the search on the spot. Nothing is awaited
    // before the checks: the 20 rows are the first page that was loaded while the search was still
    // showing.
    c->_onSearchTextChanged("   ");
    EXPECT_TRUE(c->searchText().isEmpty());
    EXPECT_TRUE(c->searchResults.isEmpty());
    EXPECT_EQ(c->users().size(), 20);
    EXPECT_TRUE(c->users().first().toMap()["uid"].toString().startsWith("72"));
}

TEST(InviteCommissionViews, DisplayForms)
{
    // The unit is picked before rounding: 999.999 is under 1000, so it gets no unit and rounds to
    // "1000", and 999999 is 999.999 thousands, shown as "1000k" and not "1M". Grouping commas are
    // dropped before parsing, the sign is kept, trailing zeros go, and a text that is no number
    // comes back nearly as it was, with "K" lowered to "k".
    const std::pair<const char*, const char*> earnings[] = {
        {"", "0"},          {"0", "0"},         {"999.999", "1000"}, {"1,234", "1.2k"}, {"1000", "1k"},   {"1260000", "1.3M"},
        {"3500000000", "3.5B"}, {"-1500", "-1.5k"}, {"2.5K", "2.5k"},   {"--", "--"},      {"12.50", "12.5"}, {"999999", "1000k"}};
    for (const auto& [in, out] : earnings)
        EXPECT_EQ(InviteCommissionController::_formatEarningsDisplay(in), out) << in;

    // Codes of up to 12 characters show whole. A 13-character one becomes its first 6, three dots
    // and its last 6, which drops only the G here.
    EXPECT_EQ(InviteCommissionController::_formatInviteCode("ABCDEFGHIJKL"), "ABCDEFGHIJKL");
    EXPECT_EQ(InviteCommissionController::_formatInviteCode("ABCDEFGHIJKLM"), "ABCDEF...HIJKLM");
    // Links have their own limit: 22 characters show whole, and 23 become the first 17, three dots
    // and the last 5, which drops the r.
    EXPECT_EQ(InviteCommissionController::shortLink(QString(22, 'a')), QString(22, 'a'));
    EXPECT_EQ(InviteCommissionController::shortLink("abcdefghijklmnopqrstuvw"), "abcdefghijklmnopq...stuvw");

    TotalInviteVipLevel level;
    // The two rates come in different units. profitRate is a fraction, so 0.35 becomes 35%, while
    // the rebate rates are already percents and are added: 20 + 10 gives 30%.
    level.profitRate = 0.35;
    EXPECT_EQ(InviteCommissionController::aiRate(level), "35%");
    EXPECT_EQ(InviteCommissionController::aiRate(std::nullopt), "0%");
    InviteRebateBasicInfo info;
    info.firstRebateRate = 20;
    info.secondRebateRate = 10;
    EXPECT_EQ(InviteCommissionController::contractRate(info), "30%");
    EXPECT_EQ(InviteCommissionController::levelName(std::nullopt), "Lv.0");
    // A null string is a different input from an absent level, and both have to end in "Lv.0".
    EXPECT_EQ(InviteCommissionController::levelName(QString()), "Lv.0");

    // The name falls back in steps: nickname, then user name, then "--". The fields are filled
    // from the weakest upwards, so each check shows that the later one wins.
    InvitedUser u;
    EXPECT_EQ(InviteCommissionController::_getDisplayName(u), "--");
    u.userName = "me";
    EXPECT_EQ(InviteCommissionController::_getDisplayName(u), "me");
    u.nickName = "nick";
    EXPECT_EQ(InviteCommissionController::_getDisplayName(u), "nick");
}

TEST(InviteCommissionViews, ChartsSizeSlicesByWholeAmountsAndLegendsByRealOnes)
{
    const auto small = invite_charts::commission(0.4, 0.3, 0.2);
    const QVariantList slices = small.slices;
    ASSERT_EQ(slices.size(), 3);
    EXPECT_FALSE(small.empty);
    EXPECT_EQ(small.total, "0.90");
    for (const QVariant& s : slices)
        EXPECT_EQ(s.toMap()["value"].toDouble(), 0) << "amounts below 1 are slices of size 0";
    // The tooltip works with the whole part, which is 0 here, while the legend beside it takes the
    // real amount: 0.4 of 0.9 is 44.4%.
    EXPECT_EQ(slices[0].toMap()["tooltip"], "0%");
    EXPECT_TRUE(slices[0].toMap()["legend"].toString().endsWith("44.4%"));

    // 10.9 + 5.1 + 4.0 is 20.00, and the legends are shares of that. The first slice is sized 10,
    // and its tooltip is 10 of 20, so 50%. Dividing by the sum of the whole parts, 10 + 5 + 4 =
    // 19, would show 53%.
    const auto c = invite_charts::commission(10.9, 5.1, 4.0);
    const QVariantList s = c.slices;
    EXPECT_EQ(c.total, "20.00");
    EXPECT_TRUE(s[0].toMap()["legend"].toString().endsWith("54.5%"));
    EXPECT_TRUE(s[1].toMap()["legend"].toString().endsWith("25.5%"));
    EXPECT_TRUE(s[2].toMap()["legend"].toString().endsWith("20.0%"));
    EXPECT_EQ(s[0].toMap()["value"].toDouble(), 10);
    EXPECT_EQ(s[0].toMap()["tooltip"], "50%") << "the tooltip shares the slice's whole part";
    EXPECT_TRUE(invite_charts::commission(0, 0, 0).empty);
    // A chart counts as empty when there is nothing in it, not when its total fails to be
    // positive, so -1 still draws one.
    EXPECT_FALSE(invite_charts::commission(-1, 0, 0).empty);

    // The third argument is the total, handed in and not summed up: 1 of 3 is 33% and 2 of 3 is
    // 67%. The fourth argument picks the tooltip's wording, brackets by default and a comma on the
    // rebate page.
    const auto r = invite_charts::rebate(1, 2, 3);
    EXPECT_TRUE(r.slices[0].toMap()["legend"].toString().endsWith("33%"));
    EXPECT_EQ(r.slices[1].toMap()["tooltip"].toString(), "Count 2 (67%)");
    const auto onRebatePage = invite_charts::rebate(3, 2, 5, invite_charts::RebateTip::comma);
    EXPECT_EQ(onRebatePage.slices[0].toMap()["tooltip"].toString(), "Count 3,60%");
    EXPECT_TRUE(invite_charts::rebate(0, 0, 0).empty);
}

// ---- rebate page -------------------------------------------------------------------------------

class RebateControllerTest : public ControllerTest<InviteRebateDetailController>
{
protected:
    void open()
    {
        demo_session::registerSignInServices();
        c = std::make_unique<InviteRebateDetailController>();
        c->onInit();
        // Signed out, the VIP table is the one thing to wait for; signed in, both record lists and
        // the basic info must be in too. The overview is not part of this wait, so a test that
        // reads it has to wait for it separately.
        ASSERT_TRUE(waitFor([&] { return c->vipLevelList.has_value() && (!c->isLogin() || (c->rebateRecordList && c->inviteUserRecordList && c->basicInfo)); }));
    }
    QString lastQuery(const char* path) { return sent(path).last().query.toString(); }
};

TEST_F(RebateControllerTest, SignedOutLoadsOnlyTheVipTable)
{
    open();
    EXPECT_EQ(c->vipRows().size(), 8);
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/basicInfo").size(), 0);
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").size(), 0);
    // Paging and changing the record tab are tried without a session because both normally load
    // records. Neither may send a request here.
    await(c->goToPageTask(1));
    c->switchRecordTab(1);
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").size(), 0);
    EXPECT_EQ(c->card().levelText, "-");
    EXPECT_EQ(c->card().rates, "--/--");
    EXPECT_EQ(c->card().code, "--");
}

TEST_F(RebateControllerTest, UpgradeBarsSplitTheVolumesAndStopAtTheTarget)
{
    open();
    const struct
    {
        // Expected values: f1 and f2 are the two volumes divided by the target, and fSum is where
        // the filled part ends. In the first row 30000/40000 is 0.75 and 20000/40000 is 0.5; the
        // sum of 1.25 is held at 1, while the figures still print the full 50000.
        const char *first, *second, *target;
        double f1, f2, fSum;
        bool secondBright;
        const char* figures;
    } cases[] = {
        {"30000", "20000", "40000", 0.75, 0.5, 1, true, "50000/40000"}, // the second segment is cut at the end
        {"0", "10000", "40000", 0, 0.25, 0.25, false, "10000/40000"},    // the second alone, in the first's colour
        {"1200", "0", "0", 0, 0, 0, true, "1200/0"},                     // no target: empty bars
        {"x", "5", "10", 0, 0.5, 0.5, false, "5/10"},                    // a value that is no number counts 0
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.figures);
        InviteRebateBasicInfo info;
        info.firstInviteTradeAmount = k.first;
        info.secondInviteTradeAmount = k.second;
        info.nextInviteTradeAmount = k.target;
        // The asset bar gets the same first value and target, so f1 of the trade row serves as its
        // expected value as well.
        info.assetsAmount = k.first;
        info.nextAssetsAmount = k.target;
        // card() works from basicInfo at the moment it is read, so setting the field is enough and
        // no request is needed between rows.
        c->basicInfo = info;
        const InviteRebateProgress trade = c->card().trade;
        EXPECT_DOUBLE_EQ(trade.f1, k.f1);
        EXPECT_DOUBLE_EQ(trade.f2, k.f2);
        EXPECT_DOUBLE_EQ(trade.fSum, k.fSum);
        EXPECT_EQ(trade.secondBright, k.secondBright);
        EXPECT_EQ(trade.figures, k.figures);
        // The asset bar has no second value.
        const InviteRebateProgress assets = c->card().assets;
        EXPECT_DOUBLE_EQ(assets.f1, k.f1);
        EXPECT_DOUBLE_EQ(assets.f2, 0);
    }
}

TEST_F(RebateControllerTest, FiltersAndPagesOfTheRebateRecords)
{
    signInDemo();
    open();
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/overview"), "startTime=1");
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/record"), "pageIndex=1&pageSize=20");
    EXPECT_EQ(c->card().levelText, "LV.7");
    EXPECT_TRUE(c->card().isMax);
    ASSERT_TRUE(waitFor([&] { return c->overviewData.has_value(); }));
    const qint64 first = c->overviewData->firstInviteCount.value_or(0), second = c->overviewData->secondInviteCount.value_or(0);
    // Guards the share computed in the expected text below, which divides by this sum.
    ASSERT_GT(first + second, 0);
    EXPECT_EQ(c->overview().slices[0].toMap()["tooltip"].toString(),
              QString("Count %1,%2%").arg(first).arg(invite_charts::fixed(double(first) / double(first + second) * 100, 0)));

    // The sign-in stream's first delivery and the opening each load the records.
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").size(), 2);
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/vip").size(), 3);
    // Switching the tab loads that tab's records again: two requests from the opening and one from
    // here make three.
    c->switchRecordTab(1);
    ASSERT_TRUE(waitFor([&] { return sent("/v1/incentive/invite/rebate/record").size() == 3; }));
    // Code 3 is the last 7 days. A period travels as startTime and puts the list back to page 1;
    // the level applied next joins it instead of replacing it.
    await(c->applyRecordPeriod(RebatePeriod{3, std::nullopt}));
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/record"), "startTime=3&pageIndex=1&pageSize=20");
    await(c->applyLevel(2));
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/record"), "inviteLevel=2&startTime=3&pageIndex=1&pageSize=20");
    const int asked = sent("/v1/incentive/invite/rebate/record").size();
    await(c->applyLevel(2));
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").size(), asked) << "the same level does not reload";
    EXPECT_EQ(sent("/v1/incentive/invite/user/record").size(), 2) << "only the selected tab reloads";

    await(c->goToPageTask(3));
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/record"), "inviteLevel=2&startTime=3&pageIndex=3&pageSize=20");
    EXPECT_EQ(c->rebatePageIndex(), 3);
    // Kept to compare with after the failed page below, where the rows must be these same ones.
    const QVariantList page3 = c->records().rows;
    ASSERT_EQ(page3.size(), 20);
    for (const QVariant& row : page3)
        EXPECT_EQ(row.toMap()["c4"], lt("contract_rebate_second_level"));

    // A failed page keeps the number and the rows together.
    sandbox().injectHttpFault("/v1/incentive/invite/rebate/record", SandboxHttpFault::refused(9001, "busy", 1));
    await(c->goToPageTask(4));
    EXPECT_EQ(c->rebatePageIndex(), 3);
    EXPECT_EQ(c->records().rows, page3);
    EXPECT_EQ(c->records().page, 3);

    const int before = sent("/v1/incentive/invite/rebate/record").size();
    // 0 and one past the last page are the nearest numbers outside the valid range of 1 to
    // pageCount. Both must return without a request.
    await(c->goToPageTask(0));
    await(c->goToPageTask(c->records().pageCount + 1));
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").size(), before);

    // A sheet closed without a choice clears a set period and reloads without one.
    await(c->applyRecordPeriod(std::nullopt));
    EXPECT_EQ(lastQuery("/v1/incentive/invite/rebate/record"), "inviteLevel=2&pageIndex=1&pageSize=20");
    // An absent period and the sheet's code 1 read the same to the user, but the absent one sends
    // no startTime at all. The level filter stays as it was.
    EXPECT_EQ(c->filters().period, lt("contract_rebate_all"));
}

TEST_F(RebateControllerTest, AnOvertakenPageIsDropped)
{
    signInDemo();
    open();
    sandbox().injectHttpFault("/v1/incentive/invite/user/record", SandboxHttpFault::delayed(400, 1));
    // Started and left pending while page 3 is asked for and answered. Its delayed answer is
    // awaited afterwards, and by then it must change neither the page number nor the rows.
    auto late = c->goToPageTask(2);
    await(c->goToPageTask(3));
    await(std::move(late));
    EXPECT_EQ(c->inviteUserPageIndex(), 3);
    EXPECT_EQ(c->inviteUserRecordList->items->first().inviteeUid, "71000380") << "the rows of page 3, newest first";
}

TEST(InviteRebateViews, CellsAndCodes)
{
    // The limit here is 21 characters: 22 become the first 16, three dots and the last 5, so only
    // the Q is lost.
    EXPECT_EQ(InviteRebateDetailController::shortValue(QString(21, 'x')), QString(21, 'x'));
    EXPECT_EQ(InviteRebateDetailController::shortValue("ABCDEFGHIJKLMNOPQRSTUV"), "ABCDEFGHIJKLMNOP...RSTUV");
    EXPECT_EQ(InviteRebateDetailController::shortValue("RAVU8K2Q"), "RAVU8K2Q");

    // Amounts are cut after four decimals, not rounded: 1234.56789 ends in .5678 where rounding
    // would give .5679. Shorter ones are not padded with zeros, and a missing or unreadable amount
    // shows as 0.
    const std::pair<std::optional<QString>, const char*> amounts[] = {
        {"1234.56789", "1,234.5678"}, {"1.5", "1.5"}, {"20", "20"}, {std::nullopt, "0"}, {"abc", "0"}};
    for (const auto& [in, out] : amounts)
        EXPECT_EQ(InviteRebateDetailController::amountCell(in), out) << in.value_or("null").toStdString();
    // The level stored in a record is not the number in its label: 3 reads as the second level.
    EXPECT_EQ(InviteRebateDetailController::levelCell(3), lt("contract_rebate_second_level"));
    EXPECT_EQ(InviteRebateDetailController::levelCell(1), lt("contract_rebate_first_level"));
    EXPECT_EQ(InviteRebateDetailController::levelCell(std::nullopt), "");
    EXPECT_EQ(InviteRebateDetailController::timeCell(std::nullopt), "");

    // A period without an end is a preset code. 3 has a label of its own, while an unknown code
    // such as 9 falls back to the label for all.
    EXPECT_EQ(InviteRebateDetailController::periodLabel(RebatePeriod{3, std::nullopt}), lt("contract_rebate_last_7_days"));
    EXPECT_EQ(InviteRebateDetailController::periodLabel(std::nullopt), lt("contract_rebate_all"));
    EXPECT_EQ(InviteRebateDetailController::periodLabel(RebatePeriod{9, std::nullopt}), lt("contract_rebate_all"));
    // Local midnight plus 86399 seconds is 23:59:59 of the same day, so a one-day range shows the
    // same date on both lines.
    const qint64 s = QDateTime(QDate(2025, 3, 7), QTime(0, 0)).toSecsSinceEpoch();
    EXPECT_EQ(InviteRebateDetailController::periodLabel(RebatePeriod{s, s + 86399}), "2025-03-07\n2025-03-07");
}

TEST(InviteRebateViews, PeriodSheetAnswersCodesOrLocalSeconds)
{
    SelectDateDialogState state;
    // A fixed clock keeps the preset ranges independent of the day on which the test runs.
    state.now = QDateTime(QDate(2026, 12, 28), QTime(15, 30));
    // Codes are one above the sheet's options: code 3 selects option 2 and code 4 option 3. An end
    // that is present but null still counts as no end. No period, or a code without an option such
    // as 7, selects option 0.
    const std::pair<QVariant, int> starts[] = {{QVariant(), 0},
                                               {QVariantMap{{"startTime", 3}}, 2},
                                               {QVariantMap{{"startTime", 4}, {"endTime", QVariant()}}, 3},
                                               {QVariantMap{{"startTime", 7}}, 0}};
    for (const auto& [initial, type] : starts) {
        state.setInitial(initial);
        EXPECT_EQ(state.selectedType(), type);
    }
    state.setSelectedType(1);
    EXPECT_EQ(state._getResult(), (RebatePeriod{2, std::nullopt}));
    // After a reset the answer is code 1, a real period for "All", and not an absent one.
    state.reset();
    EXPECT_EQ(state._getResult(), (RebatePeriod{1, std::nullopt}));

    // The range goes in as milliseconds and is answered in whole seconds, so the .999 of the last
    // day is cut off and the end stays inside that day.
    const QDateTime from(QDate(2026, 12, 1), QTime(0, 0)), to(QDate(2026, 12, 3), QTime(23, 59, 59, 999));
    state.setCustomRange(DateRange{from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch()});
    EXPECT_EQ(state._getResult(), (RebatePeriod{from.toSecsSinceEpoch(), to.toSecsSinceEpoch()}));
    EXPECT_EQ(state.startText(), "2026/12/01");
    // Feeds the answer back in as the next starting period. Because it has an end, it selects the
    // custom option and restores the dates, which is how the sheet reopens on an earlier choice.
    state.setInitial(state.result());
    EXPECT_EQ(state.selectedType(), 4);
    EXPECT_EQ(state.endText(), "2026/12/03");
}

} // namespace
