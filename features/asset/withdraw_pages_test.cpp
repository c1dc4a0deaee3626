// The withdrawal road in the app's navigator against the sandbox, in both themes: an on-chain
// withdrawal with a Tag through the second-generation form and an internal transfer through the
// first, each booked once although Withdraw, Confirm and the verification submit are tapped twice,
// a first try answers 503 and the reply of the booking is lost; both appear in the withdrawal
// records. Every screen of the road and of the address book is drawn.
#include "common/theme/screen_util.h"
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_image.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/asset/controller/withdraw/withdraw_verification_controllers.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_controllers.h"
#include "features/asset/controller/withdraw/withdraw_address_book_controllers.h"
#include "features/asset/controller/withdraw/withdraw_bind_2fa_dialog.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "common/models/spot_bill.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"
#include "features/asset/snack_bar_said_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

using asset_test::said;

namespace {

using account_test::AccountSandboxTest;
using account_test::DemoNavigatorTest;

// The on-chain test never picks a network by hand: it types this address and relies on it matching
// just the network shown as "XRP". Another value has to keep that property, or the Tag block and
// the fee checks lose their basis.
const QString kXrpAddress = QStringLiteral("rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe");

// Fixture for the whole road: each test runs once for each theme that GetParam() names, with the
// navigator, page harness and sandbox taken from the base class. The helpers that assert return
// void, as ASSERT_* and FAIL require, and a fatal failure in one of them leaves that helper only,
// not the calling test.
class WithdrawPagesTest : public DemoNavigatorTest
{
protected:
    // Adds the currency service to the registry for this suite; the coin page test later looks it
    // up with CurrencyService::find() and waits for its token list to fill.
    void putServices() override
    {
        Get::put(new CurrencyService(), {}, true);
    }
    // The page's warnings are printed only for a failed test, and they are read before the base
    // TearDown runs, so the output does not depend on what that leaves of the page.
    void TearDown() override
    {
        if (HasFailure())
            std::cerr << page->warnings().join("\n").toStdString() << std::endl;
        DemoNavigatorTest::TearDown();
    }
    // The theme name in the file name keeps the runs of one test apart: shot("confirm_chain")
    // gives "withdraw_confirm_chain_", then the theme's name, then ".png".
    QString shot(const QString& name) const { return "withdraw_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    // False both for an item that is absent and for one that is there but hidden. The existence
    // test comes first, so item() is asked only for names that were found.
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
    /// Lets the 300 ms input updates through; callers wait on the answers' texts.
    void pass(int ms = 400) { advance(ms); }
    // Counts the POSTs that reached the sandbox on the withdrawal path, whatever their answer: one
    // answered 503 or refused by the server counts as well. Expecting 1 therefore proves that the
    // client did not send a second one, not that the withdrawal succeeded.
    int booked()
    {
        int n = 0;
        for (const auto& r : sandbox().requests(WithdrawRepository::withdrawPath))
            n += r.method == "POST";
        return n;
    }
    // Goes from the type page to the currency list. Row 0 is the on-chain withdrawal and row 1 the
    // internal transfer, and each gets its own screenshot name. On return the currency rows are
    // shown and at rest, so chooseCurrency() can follow directly.
    void openType(int row)
    {
        Router::instance().toNamed("/withdraw/selectType");
        ASSERT_TRUE(page->waitFor([&] { return shows("withdrawTypeRow1"); }, 5000));
        ASSERT_TRUE(page->waitForRest());
        page->screenshot(shot(row == 0 ? "select_type" : "select_type_again"));
        // The page's rows are a title and its description only.
        for (const char* part : {"withdrawTypeIcon", "withdrawTypeChevron", "withdrawTypeDivider", "withdrawTypeZeroFee"})
            for (const char* i : {"0", "1"})
                EXPECT_FALSE(shows(part + QString::fromLatin1(i))) << part << i;
        page->tap("withdrawTypeRow" + QString::number(row));
        ASSERT_TRUE(page->waitFor([&] { return shows("withdrawCurrencyRow0"); }, 5000));
        ASSERT_TRUE(page->waitForRest()); // the page's slide ends
    }
    // Walks the row names from index 0 up to the first index without an item, and taps the first
    // exact match. A currency whose row item does not exist yet counts as missing and fails here,
    // so the list must be loaded before the call.
    void chooseCurrency(const QString& name)
    {
        for (int i = 0; page->exists("withdrawCurrencyRowName" + QString::number(i)); ++i)
            if (page->text("withdrawCurrencyRowName" + QString::number(i)) == name) {
                page->tap("withdrawCurrencyRow" + QString::number(i));
                return;
            }
        FAIL() << "no row " << name.toStdString();
    }
    /// Fills the codes the page asks for with the sandbox's fixed code and taps submit.
    void submitCodes()
    {
        // Which of the three codes are asked for is left to the page: a field that is not shown is
        // skipped, so the helper serves both generations of the verification page.
        for (const char* f : {"emailCode", "mobileCode", "googleCode"})
            if (shows(QString::fromLatin1(f)))
                page->setText(QString::fromLatin1(f) + "Field", kFixedCodeText);
        page->tap("securitySubmit");
        // This second tap is deliberate. It must have no effect, and the callers' booked() == 1 is
        // what proves it.
        page->tap("securitySubmit");
    }
    // The code the sandbox accepts. The wrong-code step of the unknown recipient test types
    // "000000", so the two must stay different.
    static inline const QString kFixedCodeText = QStringLiteral("123456");
};

} // namespace

// Covers the second generation from the form to the records: the address picks the network, the
// confirm sheet repeats the amount, and the booking's answer is replaced by an error. The result
// page is not reached here; the road has to end in the records because the client cannot know
// whether the withdrawal was booked.
TEST_P(WithdrawPagesTest, AnOnChainWithdrawalWithATagIsBookedOnceDespiteADoubleTapA503AndALostReply)
{
    // The sign-in's own reading of the setting comes first (answered, if it asked the sandbox at all);
    // then the second generation is switched on.
    const QString check = QStringLiteral("/v1/user/fa/getFaCheckItem");
    // Comparing the two counts, rather than waiting for one answer, also holds when nothing was
    // asked (0 == 0). An answer still on its way could otherwise arrive after the flag is set
    // below and overwrite it.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().answered(check) == sandbox().requests(check).size(); }));
    ScopedVirtualClock::pumpEvents(); // the answer's delivery
    // This flag decides which form opens: with it the road leads to withdrawPageV2 and
    // WithdrawControllerV2, while the tests that leave it alone get the first generation. It has
    // to be set before the type page starts the road.
    Get::find<UserService>()->setIsPasskeyEnable(true);
    openType(0);
    page->screenshot(shot("select_currency"));
    chooseCurrency("XRP");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawPageV2"); }, 5000))
        << Router::instance().currentRoute().toStdString() << " " << SnackBarState::instance().history().size();
    auto* form = Get::find<WithdrawControllerV2>();
    // The list is an optional that stays unset until the networks have loaded. The address is
    // typed only afterwards, because there is nothing to match it against before.
    ASSERT_TRUE(page->waitFor([&] { return form->relationNetworkList().has_value(); }, 5000));
    page->setText("withdrawAddressField", kXrpAddress);
    pass();
    // The one network the address fits is chosen, and it takes a Tag.
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawMemoBlock"); }, 5000));
    EXPECT_EQ(page->text("withdrawNetworkName"), "XRP");
    EXPECT_NEAR(page->item("withdrawNetworkName")->property("minimumPointSize").toDouble(), ScreenUtil::instance().pxFont(12), 1.0)
        << "a long network name shrinks to 12 fixed points, not a scaled 12";
    page->setText("withdrawMemoField", "778899");
    page->setText("withdrawAmountField", "25.5");
    pass();
    // The arrival is the amount less the fee: 25.5 - 0.25 = 25.25. Both texts are awaited
    // together, and the two comparisons below repeat them so that a failure prints the text
    // actually shown.
    EXPECT_TRUE(page->waitFor([&] { return page->text("withdrawFee") == "0.25 XRP" && page->text("withdrawArrival") == "25.25 XRP"; }));
    EXPECT_EQ(page->text("withdrawFee"), "0.25 XRP");
    EXPECT_EQ(page->text("withdrawArrival"), "25.25 XRP");
    ASSERT_TRUE(page->waitForRest());
    // The English warning ends in "Learn more" with nothing after it, so the phrase "Learn more." (its "."
    // one more character) finds no match: the warning is shown whole, with no link.
    QQuickItem* warning = page->item("withdrawScamWarning");
    EXPECT_EQ(warning->property("keyword").toString(), "");
    const QString markup = page->item("withdrawScamWarningLabel")->property("text").toString();
    EXPECT_FALSE(markup.contains("<a href")) << markup.toStdString();
    EXPECT_TRUE(markup.contains("Learn more")) << markup.toStdString();
    // The form's stated measures: the amount box, the gaps of the amount section and the bottom bar.
    const auto top = [&](const char* name) { return page->item(name)->mapToScene(QPointF(0, 0)).y(); };
    // Both helpers work in scene coordinates, so items with different parents can be compared: a
    // gap is the top of the lower item less the bottom of the upper one.
    const auto bottom = [&](const char* name) { return top(name) + page->item(name)->height(); };
    EXPECT_EQ(page->text("appToolbarTitleText"), "SendXRP");
    struct Measure { const char* what; double got; double want; };
    // Some gaps are a row's own top padding and others lie between two items' edges. Moving a gap
    // from one kind to the other changes these numbers even if the page looks the same.
    const Measure measures[] = {
        {"amount box height", page->item("withdrawAmountBox")->height(), 45},
        {"amount box radius", page->item("withdrawAmountBox")->property("radius").toDouble(), 8},
        {"gap above available", page->item("withdrawAvailableRow")->property("topPadding").toDouble(), 8},
        {"gap above 2FA link", page->item("withdrawTwoFactorLink")->property("topPadding").toDouble(), 16},
        {"gap above scam warning", top("withdrawScamWarning") - bottom("withdrawTwoFactorLink"), 32},
        {"gap above verification", page->item("withdrawVerificationSection")->property("topPadding").toDouble(), 16},
        {"radio size", page->item("withdrawMethodRegularRadio")->width(), 24},
        {"fee to arrival", top("withdrawArrivalRow") - bottom("withdrawFeeRow"), 12},
        {"arrival to button", top("withdrawButton") - bottom("withdrawArrivalRow"), 16},
    };
    for (const Measure& m : measures)
        EXPECT_DOUBLE_EQ(m.got, m.want) << m.what;
    page->screenshot(shot("form_chain"));
    page->tap("withdrawNetworkRow");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawNetworkRowName0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("network_picker"));
    // The picker is left without a choice, so the network found from the address stays selected
    // for the confirm sheet.
    Router::instance().back();
    ASSERT_TRUE(page->waitForRest());

    // Two taps in one turn start one road: one sheet, one verification page.
    form->withdraw();
    // Calling the form directly, with no event processing in between, puts the second call before
    // the first one's sheet can appear. This is tighter than two taps on the button, where the
    // sheet might already cover it.
    form->withdraw();
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawConfirmButton"); }, 5000));
    // The form reports itself as submitting while the sheet is still waiting for an answer, so the
    // busy state begins before any booking request exists.
    EXPECT_TRUE(form->submitting());
    ASSERT_TRUE(page->waitForRest());
    // Rows 0-3 are type, network, address and Tag; 4 is the quantity: its number on one line, 4 before its unit.
    EXPECT_EQ(page->text("withdrawConfirmNumber4"), "25.5");
    EXPECT_EQ(page->text("withdrawConfirmUnit4"), "XRP");
    const auto left = [&](const QString& name) { return page->item(name)->mapToScene(QPointF(0, 0)).x(); };
    QQuickItem* number = page->item("withdrawConfirmNumber4");
    EXPECT_EQ(number->property("maximumLineCount").toInt(), 1);
    // The distance runs from the number's right edge, its left plus its width, to the unit's left
    // edge. A number item stretched wider than its text would keep this at 4 but show a larger
    // gap.
    EXPECT_DOUBLE_EQ(left("withdrawConfirmUnit4") - (left("withdrawConfirmNumber4") + number->width()), 4);
    EXPECT_DOUBLE_EQ(page->item("withdrawConfirmButton")->height(), 40);
    page->screenshot(shot("confirm_chain"));
    page->tap("withdrawConfirmButton");
    ASSERT_TRUE(page->waitFor([&] { return shows("securitySubmit"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("verification_v2"));

    // A 503: the outcome is unknown, so the road ends in the records and nothing is sent again.
    sandbox().injectHttpFault(WithdrawRepository::withdrawPath, SandboxHttpFault::withStatus(503, 1));
    submitCodes();
    // The records controller being registered is the sign that the road has reached the records
    // page, whose route is checked next.
    ASSERT_TRUE(page->waitFor([&] { return Get::isRegistered<WithdrawHistoryController>(); }, 10000));
    EXPECT_EQ(Router::instance().currentRoute(), "/asset/fundRecord") << "the verification page does not stay";
    EXPECT_TRUE(said(LtRuntime::textByKey("withdraw_outcome_unknown_tip")));
    // This counts requests of every method on the path while booked() counts POSTs only; both
    // being 1 means the single request was the booking.
    EXPECT_EQ(sandbox().requests(WithdrawRepository::withdrawPath).size(), 1) << "no resend";
    EXPECT_EQ(booked(), 1) << "the 503 came after the booking: booked once, never sent again";
    DateRange range;
    range.startTime = 0;
    // The range runs from the epoch to 24 hours (86,400,000 ms) past the sandbox's own clock, so a
    // record made a moment ago lies well inside it. The wall clock would not do, as the sandbox
    // keeps its own time.
    range.endTime = sandbox().nowMs() + 86'400'000LL;
    Get::find<WithdrawHistoryController>()->changeFilterTypeAndTime(WithdrawType::all, range);
    // The records show it.
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawRowStatus0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("records_after_unknown_outcome"));
}

// The passkey flag is left alone, so this road uses WithdrawController and the first-generation
// pages. Unlike the on-chain test it gets a normal answer, and so passes through the result page
// before the records.
TEST_P(WithdrawPagesTest, AnInternalTransferThroughTheFirstGenerationEndsOnTheResultAndInTheRecords)
{
    openType(1);
    chooseCurrency("USDT");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawPage") && shows("withdrawInternalSection"); }, 5000))
        << Router::instance().currentRoute().toStdString() << page->exists("withdrawPage") << page->exists("withdrawInternalSection")
        << (Get::isRegistered<WithdrawController>() ? Get::find<WithdrawController>()->withdrawTypeKey().toStdString() : "none")
        << (page->exists("withdrawPage") ? page->item("withdrawPage")->isVisible() : false);
    page->setText("withdrawUidField", "10000000999");
    page->setText("withdrawAmountField", "30");
    pass();
    // The texts are awaited because the fee appears only after the amount has gone through the
    // form's delayed update. An internal transfer shows the word "Free" in place of an amount with
    // a unit.
    EXPECT_TRUE(page->waitFor([&] { return page->text("withdrawFee") == "Free"; })) << page->text("withdrawFee").toStdString();
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("form_internal"));
    page->tap("withdrawAccountTypeRow");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawAccountType2"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("account_type_sheet"));
    page->tap("withdrawAccountType0");
    ASSERT_TRUE(page->waitForRest());

    auto* form = Get::find<WithdrawController>();
    form->withdraw();
    // As in the on-chain test, the second call comes before any event is processed and must not
    // open a second sheet.
    form->withdraw();
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawConfirmButton"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("confirm_internal"));
    page->tap("withdrawConfirmButton");
    // The second tap on Confirm is made only if the first has not already taken the button away,
    // since there is then nothing left to tap. Either way one verification page must follow.
    if (page->exists("withdrawConfirmButton") && shows("withdrawConfirmButton"))
        page->tap("withdrawConfirmButton");
    ASSERT_TRUE(page->waitFor([&] { return shows("securitySubmit"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("verification_v1"));
    submitCodes();
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawResultPage"); }, 10000));
    // By now the form was started twice, Confirm was tapped once or twice and the codes were
    // submitted twice; one POST is all that may have come of it.
    EXPECT_EQ(booked(), 1);
    EXPECT_EQ(page->text("withdrawResultAmount"), "30 USDT");
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("result_success"));
    // Taken while the result page is on top, so it is the depth of what lies beneath. With the
    // result at depth 4 this is 3, and the records must then stand at 4; a push on top of the
    // result would give 5.
    const int below = Router::instance().depth() - 1;
    page->tap("withdrawResultButton");
    // "Details" puts the withdrawal records in place of the result, on their withdrawals tab.
    EXPECT_EQ(Router::instance().currentRoute(), "/asset/fundRecord");
    // Route, parameters and depth are read straight after the tap without a wait, so the
    // replacement has to happen within the tap itself and not in a later turn.
    EXPECT_EQ(Router::instance().parameters().value("tab"), "withdraw");
    EXPECT_EQ(Router::instance().depth(), below + 1) << "no result page left beneath";
    ASSERT_TRUE(page->waitFor([&] { return Get::isRegistered<WithdrawHistoryController>(); }, 5000));
    DateRange range;
    range.startTime = 0;
    range.endTime = sandbox().nowMs() + 86'400'000LL;
    // Filtering by internal transfers keeps on-chain records out of the list, so row 0 is one of
    // the kind just made and its status can be compared.
    Get::find<WithdrawHistoryController>()->changeFilterTypeAndTime(WithdrawType::internal, range);
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawRowStatus0"); }, 5000));
    EXPECT_EQ(page->text("withdrawRowStatus0"), "Done");
}

// "All" while the amount field has the focus: the field shows the balance at the amount's precision, and
// the form takes the field's text as it stands.
TEST_P(WithdrawPagesTest, AllWrittenIntoTheFocusedAmountIsShownWholeAndTaken)
{
    // This test sets no passkey flag and accepts either form, because what it checks belongs to
    // the base class that both controllers share.
    openType(0);
    chooseCurrency("USDT");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawPage") || shows("withdrawPageV2"); }, 5000));
    // The casts give both branches one type, without which the conditional would not compile for
    // two unrelated pointer types. Only the chosen branch runs, so find() is asked for the
    // controller behind the page that opened.
    auto* form = Get::isRegistered<WithdrawController>() ? static_cast<WithdrawFormController*>(Get::find<WithdrawController>())
                                                         : static_cast<WithdrawFormController*>(Get::find<WithdrawControllerV2>());
    // "All" needs a balance to write, and the balance is loaded after the page is shown.
    ASSERT_TRUE(page->waitFor([&] { return form->availableAmount().isPositive(); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    // Typed as keys rather than set as text, because the case under test is a field that holds the
    // focus and a value of its own when "All" overwrites it.
    page->typeText("withdrawAmountField", "3");
    ASSERT_TRUE(page->item("withdrawAmountField")->hasActiveFocus());
    page->tap("withdrawAll");
    pass();
    const QString shown = page->text("withdrawAmountField");
    // The shown text must be the beginning of the full amount: for "12.3456", showing "12.34"
    // passes and the rounded "12.35" fails. An empty text would pass as well, which is why the
    // next check excludes it.
    EXPECT_EQ(shown, form->allAmountText().left(shown.size())) << form->allAmountText().toStdString();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(form->amountText(), shown) << "the form holds what the field shows";
}

// One verification page is taken through three submits in turn: with empty codes, with wrong codes
// and with the right ones. Only the last may reach the withdrawal path, and there the server
// refuses the recipient, so booked() ends at 1 although no money moves.
TEST_P(WithdrawPagesTest, AnUnknownRecipientEndsOnTheServersReasonAndEmptyCodesAreNeverSent)
{
    openType(1);
    chooseCurrency("USDT");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawPage") && shows("withdrawInternalSection"); }, 5000));
    page->setText("withdrawUidField", "10000009999");
    page->setText("withdrawAmountField", "30");
    pass();
    auto* form = Get::find<WithdrawController>();
    form->withdraw();
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawConfirmButton"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->tap("withdrawConfirmButton");
    ASSERT_TRUE(page->waitFor([&] { return shows("securitySubmit"); }, 5000));
    // The submit button can be there before the page knows which codes it needs, so at least one
    // code block is awaited. Submitting earlier would not test empty codes.
    ASSERT_TRUE(page->waitFor([&] { return shows("emailCode") || shows("mobileCode") || shows("googleCode"); }, 5000));

    // A required code left empty: the page says so and sends nothing.
    page->tap("securitySubmit");
    // Time has to pass before the next check, or a request still about to be sent would go
    // unnoticed and the check would hold for nothing.
    pass();
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty()) << "empty codes went to the server";
    EXPECT_EQ(booked(), 0);
    EXPECT_TRUE(shows("securitySubmit"));

    // A wrong code: the page stays, and the e-mail code's resend countdown runs on.
    auto* codes = qobject_cast<WithdrawSecurityVerificationControllerBase*>(
        page->item("withdrawVerificationPage")->property("ctl").value<QObject*>());
    // The page exposes its controller as the property "ctl". The cast yields null if the property
    // is absent or holds an object of another type, and the countdown steps below need the
    // controller.
    ASSERT_NE(codes, nullptr);
    ASSERT_TRUE(shows("emailCode")) << "the demo account's withdrawal asks for an e-mail code";
    // The countdown runs only once a code has been sent, so the test sends one itself and waits
    // for the counting to begin.
    codes->sendCode(false);
    ASSERT_TRUE(page->waitFor([&] { return codes->emailCounting(); }, 5000));
    // Let a second tick by, so a countdown started again would read more seconds than now.
    pass(2100);
    ASSERT_LT(codes->emailCountdownSeconds(), 60);
    // Counting down from 60, the 2.1 s above leave about 58. A restart caused by the wrong code
    // would read 59 or 60 and so exceed this value.
    const int secondsBefore = codes->emailCountdownSeconds();
    // Taken before the wrong codes go out, so a larger count later can only come from a check
    // requested after them.
    const auto checksBefore = sandbox().requests(QStringLiteral("/v1/user/fa/getFaCheckItem")).size();
    for (const char* f : {"emailCode", "mobileCode", "googleCode"})
        if (shows(QString::fromLatin1(f)))
            page->setText(QString::fromLatin1(f) + "Field", QStringLiteral("000000"));
    page->tap("securitySubmit");
    const QString check = QStringLiteral("/v1/user/fa/getFaCheckItem");
    // No result request had been made up to here, as the empty submit proved, so the first answer
    // is the one to the wrong codes.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().answered("/v1/user/fa/getFaResult") == 1; }, 5000));
    // The spent check is replaced by a fresh one.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(check).size() > checksBefore
                                           && sandbox().answered(check) == sandbox().requests(check).size(); }, 5000));
    ASSERT_TRUE(page->waitFor([&] { return !codes->submitBusy(); }, 5000)) << "the fresh check is taken in";
    pass();
    // The codes are checked by a request of their own before the booking is sent, so wrong codes
    // must leave the withdrawal path untouched.
    EXPECT_EQ(booked(), 0);
    EXPECT_TRUE(shows("securitySubmit"));
    EXPECT_TRUE(codes->emailCounting()) << "the wrong code stopped the resend countdown";
    EXPECT_LE(codes->emailCountdownSeconds(), secondsBefore) << "the wrong code restarted the resend countdown";

    // Submitted on the same page, which works because the fresh check has replaced the spent one;
    // hence the waits above.
    submitCodes();
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawResultPage"); }, 10000));
    EXPECT_EQ(page->text("withdrawResultMessage"), "The receiving account does not exist.");
    EXPECT_EQ(booked(), 1);
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("result_unknown_recipient"));
}

TEST_P(WithdrawPagesTest, WithdrawOnTheCoinPageOpensTheTypeSheetAndThenTheFormOfThatCoin)
{
    CurrencyService* currency = CurrencyService::find();
    ASSERT_TRUE(page->waitFor([&] { return !currency->tokenList().isEmpty(); }, 5000));
    // The coin page takes its coin as the route's argument. Only the token is filled in; the rest
    // of the model keeps its defaults.
    SpotAssetModel coin;
    for (const TokenModel& t : currency->tokenList())
        if (t.currency == QLatin1String("USDT"))
            coin.token = t;
    // If no token matched in the loop, coin.token is still as constructed, and the test stops here
    // instead of opening the page for no coin.
    ASSERT_TRUE(coin.token.id.has_value());
    // A precondition on the sandbox's data: withdrawals of USDT have to be switched on. A missing
    // status is read as 0 and fails like a status of off.
    ASSERT_EQ(coin.token.withdrawStatus.value_or(0), 1);
    Router::instance().toNamed("/asset/spot/coinDetail", QVariant::fromValue(coin));
    ASSERT_TRUE(page->waitFor([&] { return shows("spotCoinAction_withdraw"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->tap("spotCoinAction_withdraw");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawTypeRow0"); }, 5000)) << "the type sheet, not an empty form";
    EXPECT_FALSE(page->exists("withdrawPage"));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("coin_page_type_sheet"));
    page->tap("withdrawTypeRow0");
    // The passkey flag is not set, so the first-generation form is expected. The registration is
    // awaited along with the page because the controller is fetched right after.
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawPage") && Get::isRegistered<WithdrawController>(); }, 5000));
    auto* form = Get::find<WithdrawController>();
    EXPECT_EQ(form->displayName(), "USDT");
    EXPECT_EQ(form->withdrawTypeKey(), withdraw_type::key(WithdrawType::chain));
    // Loaded alone is not enough: an empty list would mean the form was opened without knowing its
    // coin, so at least one network is required.
    ASSERT_TRUE(page->waitFor([&] { return form->relationNetworkList().has_value() && !form->relationNetworkList()->isEmpty(); }, 5000))
        << "the coin's networks load";
    EXPECT_EQ(Router::instance().currentRoute(), "/withdraw_v1");
    // The sheet gave its place to the form: back leads to the coin page.
    Router::instance().back();
    // Had the sheet stayed beneath the form, one step back would end on it and not on the coin
    // page.
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() == "/asset/spot/coinDetail"; }, 5000))
        << Router::instance().currentRoute().toStdString();
}

TEST_P(WithdrawPagesTest, TheAddressBookShowsItsFirstPageAndItsSheetsAndTheOtherScreensAreDrawn)
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QByteArray(R"({"count":25})");
    // The book is filled through the sandbox's own seeding call before the page opens, because the
    // page reads its first addresses on opening. With 25 entries and 20 to a page, a second page
    // exists and could be fetched by mistake.
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/withdraw/seed-book", std::move(o))));
    Router::instance().toNamed("/withdraw/addressBook", QVariantMap{{"type", "chain"}});
    // Waits for a full first page. In the failure message -1 stands for a controller that was
    // never registered, as opposed to one with too few rows.
    ASSERT_TRUE(page->waitFor([&] { return Get::isRegistered<WithdrawAddressBookController>()
                                           && Get::find<WithdrawAddressBookController>()->rows().size() == 20; }, 5000))
        << (Get::isRegistered<WithdrawAddressBookController>() ? Get::find<WithdrawAddressBookController>()->rows().size() : -1);
    ASSERT_TRUE(page->waitForRest());
    // Looked at only after the page has come to rest, so an early request for the next page would
    // be among these.
    for (const auto& r : sandbox().requests("/v1/spot/wallet/withdraw/addresses"))
        EXPECT_EQ(r.query.queryItemValue("page"), "1") << "the first 20 of the 25, no further page";
    page->screenshot(shot("address_book"));
    page->tap("withdrawBookRowMore0");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawAddressMore_edit"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("address_more"));
    page->tap("withdrawAddressMore_edit");
    ASSERT_TRUE(page->waitFor([&] { return shows("editWithdrawAddressNote"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("address_edit"));
    // A remark takes twenty characters, typed or pasted; the rest is dropped.
    const QString longRemark = QStringLiteral("Cold wallet of the office");
    // The same limit is checked on the remark field of the edit sheet and of the add page, hence a
    // lambda that takes the field's name. It leaves the last table entry's text in the field, so a
    // caller that needs it empty has to clear it.
    const auto cuts = [&](const QString& field) {
        page->setText(field, QString());
        page->typeText(field, longRemark);
        // The remark has 25 characters, so "Cold wallet of the o" is what stays.
        EXPECT_EQ(page->text(field), longRemark.left(20)) << "typed";
        page->setText(field, QStringLiteral("My "));
        QGuiApplication::clipboard()->setText(longRemark);
        QQuickItem* input = page->item(field);
        // The paste goes in at the cursor, so it is set behind "My ". That leaves 20 - 3 = 17
        // characters of room, which are filled from the start of the pasted text.
        input->setProperty("cursorPosition", 3);
        // The paste is invoked by name through the meta-object, because the field is known here
        // only as a QQuickItem; it takes its text from the clipboard set above.
        QMetaObject::invokeMethod(input, "paste");
        EXPECT_EQ(page->text(field), QStringLiteral("My ") + longRemark.left(17)) << "pasted: its first characters stay";
        // An emoji is one character, and a paste ending inside one keeps whole characters only.
        page->setText(field, QStringLiteral("My "));
        QGuiApplication::clipboard()->setText(QStringLiteral("Cold wallet \U0001F525\U0001F525\U0001F525 of the office"));
        input->setProperty("cursorPosition", 3);
        QMetaObject::invokeMethod(input, "paste");
        // The result has 3 + 12 + 3 + 2 = 20 characters, but 23 UTF-16 units, since each emoji
        // takes two. A limit counted with QString::size() would cut it too early, and could split
        // an emoji in half.
        EXPECT_EQ(page->text(field), QStringLiteral("My Cold wallet \U0001F525\U0001F525\U0001F525 o")) << "pasted with emoji";
        // Into the middle: what does not fit is dropped, the rest of the remark and the cursor stay.
        const QString full = longRemark.left(20);
        // Each entry gives the starting text, the cursor, the input and whether it is pasted, then
        // the text and cursor expected. In the last one, "Cold wallet" has 11 characters and
        // leaves room for 9, so " of the o" goes in at 4 and the cursor ends at 4 + 9 = 13. A full
        // remark has no room, so neither text nor cursor may move.
        const struct
        {
            const char* how;
            QString start;
            int at;
            QString input;
            bool paste;
            QString kept;
            int cursor;
        } middles[] = {{"typed into a full remark", full, 5, QStringLiteral("x"), false, full, 5},
                       {"pasted into a full remark", full, 5, QStringLiteral("xyz"), true, full, 5},
                       {"pasted past the limit", QStringLiteral("Cold wallet"), 4, QStringLiteral(" of the office"), true,
                        QStringLiteral("Cold of the o wallet"), 13}};
        for (const auto& m : middles) {
            page->setText(field, m.start);
            input->forceActiveFocus(Qt::MouseFocusReason);
            // Set after the text and the focus and directly before the input, so that neither of
            // those can move the cursor away from the place under test.
            input->setProperty("cursorPosition", m.at);
            if (m.paste) {
                QGuiApplication::clipboard()->setText(m.input);
                QMetaObject::invokeMethod(input, "paste");
            } else {
                page->typeText(field, m.input);
            }
            EXPECT_EQ(page->text(field), m.kept) << m.how;
            EXPECT_EQ(input->property("cursorPosition").toInt(), m.cursor) << m.how;
        }
    };
    cuts("editWithdrawAddressNote");
    // The address value keeps to two lines and shrinks to fit them.
    QQuickItem* address = page->item("editWithdrawAddressValue1");
    EXPECT_EQ(address->property("maximumLineCount").toInt(), 2);
    EXPECT_EQ(address->property("fontSizeMode").toInt(), 3) << "Text.Fit";
    EXPECT_LE(address->property("lineCount").toInt(), 2);
    auto* rename = qobject_cast<EditWithdrawAddressController*>(page->item("editWithdrawAddressSheet")->property("ctl").value<QObject*>());
    ASSERT_NE(rename, nullptr);
    // The field still holds the 20-character remark from the last cut, so a remark of exactly the
    // limit must be accepted for saving.
    EXPECT_TRUE(rename->saveEnabled());
    // Closed without saving, so the seeded address keeps its remark and the book is in front again
    // for the add button.
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitForRest());
    page->tap("withdrawBookAdd");
    ASSERT_TRUE(page->waitFor([&] { return shows("addWithdrawAddressPage"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("address_add"));
    cuts("addAddressNote");
    // Clears the remark that the cuts left behind, so the add page goes on with an empty one.
    page->setText("addAddressNote", QString());
    page->tap("addAddressCurrency");
    ASSERT_TRUE(page->waitFor([&] { return shows("addressCurrencyRow1"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("address_currency"));
    // The keyboard's search key ends the input: the field gives up the focus.
    auto* searchInput = page->item("addressCurrencySearch")->findChild<QQuickItem*>("searchBarField")->property("inputItem").value<QQuickItem*>();
    ASSERT_NE(searchInput, nullptr);
    searchInput->forceActiveFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(searchInput->hasActiveFocus());
    // Emits the input's accepted signal by name, in place of a key press from an on-screen
    // keyboard that the test does not have.
    QMetaObject::invokeMethod(searchInput, "accepted");
    EXPECT_FALSE(searchInput->hasActiveFocus());
    // A touch on the letter bar moves the list to that letter's rows ("M", the bar's middle, for MVT).
    page->tap("addressCurrencyIndexArea");
    EXPECT_TRUE(page->waitFor([&] { return page->item("addressCurrencyList")->property("contentY").toDouble() > 0; }));
    EXPECT_FALSE(page->item("addressCurrencyIndexHint")->isVisible()) << "the bubble goes with the finger";
    // One step back for each level opened above: the currency list, the add page and the address
    // book.
    Router::instance().back();
    Router::instance().back();
    Router::instance().back();

    // The verification pages of the address writes.
    for (const auto& [route, name] : {std::pair{"/withdraw/addAddressVerification", "verification_add_chain"},
                                      std::pair{"/withdraw/addInnerAddressVerification", "verification_add_inner"},
                                      std::pair{"/withdraw/deleteAddressVerification", "verification_delete"}}) {
        // The pages are opened directly by route and without arguments, only to be drawn. No code
        // is submitted on them, so no address is written or deleted.
        Router::instance().toNamed(QString::fromLatin1(route));
        ASSERT_TRUE(page->waitFor([&] { return shows("securitySubmit"); }, 5000)) << route;
        ASSERT_TRUE(page->waitForRest());
        page->screenshot(shot(QString::fromLatin1(name)));
        Router::instance().back();
        ASSERT_TRUE(page->waitForRest());
    }

    // The result page takes its outcome and message from the route's arguments, so the failure
    // look can be drawn without a booking that fails.
    for (const auto& [name, args] : {std::pair{QStringLiteral("/withdraw/result"),
                                               QVariant(QVariantMap{{"isSuccess", false}, {"errorMessage", "Insufficient Available Balance"}})}}) {
        Router::instance().toNamed(name, args);
        ASSERT_TRUE(page->waitFor([&] { return shows("withdrawResultMessage"); }, 5000));
        ASSERT_TRUE(page->waitForRest());
        page->screenshot(shot("result_failure"));
    }
}

// A choice sheet with more rows than the window holds scrolls inside its frame down to its last row.
TEST_P(WithdrawPagesTest, ALongChoiceSheetScrollsToItsLastRow)
{
    // Thirty rows, k0 to k29, with only the first one selected; the number just has to be large
    // enough to outgrow the window, which is asserted below.
    QVariantList choices;
    for (int i = 0; i < 30; ++i)
        choices << QVariantMap{{"key", QStringLiteral("k%1").arg(i)}, {"name", QStringLiteral("Kind %1").arg(i)}, {"selected", i == 0}};
    RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/asset/widgets/SpotBillTypeSheet.qml")), {{"choices", choices}}};
    // The task is kept but not awaited: the sheet stays open until the test closes it at the end,
    // so waiting for its result here would never get that far.
    QCoro::Task<QVariant> shown = showBottomDialog(sheet, QStringLiteral("Type"));
    // Existence is asked for, not visibility, since the last row starts outside the frame. Its
    // item has to exist all the same, as its position is measured before the scroll.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("billType_k29"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    QQuickItem* list = page->item("spotBillTypeSheet");
    QQuickItem* frame = page->item("bottomDialogFrame");
    QQuickItem* last = page->item("billType_k29");
    const auto bottomOf = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height())).y(); };
    // Without this precondition a taller window or lower rows would let the test pass without any
    // scrolling.
    ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "the rows fit: no test";
    EXPECT_GT(bottomOf(last), bottomOf(frame)) << "the last row is in view before any scroll";
    // The furthest a list can scroll is its content height less its own height: content of 1500 in
    // a list of 600 ends at 900. If the list were laid out taller than its frame, this end
    // position would still leave the last row below the frame.
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    page->settle();
    // Half a pixel is allowed for rounding in the layout.
    EXPECT_LE(bottomOf(last), bottomOf(frame) + 0.5) << "the last row cannot be scrolled into the sheet";
    page->screenshot(shot("long_choice_sheet"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
}

TEST_P(WithdrawPagesTest, ThePasskeyStepTheBindPromptAndTheTypeSheetAreDrawn)
{
    const QString pages = QStringLiteral("qrc:/App/features/asset/pages/withdraw/");
    // The sheets in the app's sheet frame.
    for (const auto& [file, name, probe] : {std::tuple{"WithdrawBind2FaDialog.qml", "bind_prompt", "withdrawBindNow"},
                                            std::tuple{"SelectWithdrawTypeModalSheet.qml", "type_sheet", "withdrawTypeRow1"}}) {
        const RoutePage sheet{QUrl(pages + QString::fromLatin1(file)), {}};
        const bool bind = QString::fromLatin1(name) == "bind_prompt";
        // The bind prompt is opened by its own show(), because the frame settings checked below
        // come from there; the type sheet goes through the general function. The task is held
        // while the sheet is open and not awaited.
        QCoro::Task<QVariant> shown = bind ? WithdrawBind2FaDialog::show() : showBottomDialog(sheet, QString());
        ASSERT_TRUE(page->waitFor([&] { return shows(QString::fromLatin1(probe)); }, 5000)) << file;
        ASSERT_TRUE(page->waitForRest());
        if (bind) {
            // A swipe must not dismiss the prompt, and its frame has no title.
            EXPECT_FALSE(page->item("bottomDialogFrame")->property("enableDrag").toBool());
            EXPECT_TRUE(page->item("bottomDialogFrame")->property("isScrollControlled").toBool());
            EXPECT_EQ(page->item("bottomDialogFrame")->property("title").toString(), QString());
        }
        page->screenshot(shot(QString::fromLatin1(name)));
        if (QString::fromLatin1(name) == "type_sheet") {
            // The sheet's rows: icon and chevron each, a line under the on-chain row, "0 Fees" on the internal one.
            const struct
            {
                const char* part;
                bool row0, row1;
            } parts[] = {{"withdrawTypeIcon", true, true}, {"withdrawTypeChevron", true, true},
                         {"withdrawTypeDivider", true, false}, {"withdrawTypeZeroFee", false, true}};
            // The sheet and the page share these part names but not their look: openType()
            // requires that the page shows none of them. shows() counts an absent part and a
            // hidden one alike as not shown.
            for (const auto& p : parts) {
                EXPECT_EQ(shows(p.part + QStringLiteral("0")), p.row0) << p.part;
                EXPECT_EQ(shows(p.part + QStringLiteral("1")), p.row1) << p.part;
            }
            // The tag is green in both themes, whatever colour the user gave to rises.
            EXPECT_EQ(page->item("withdrawTypeZeroFeeText1")->property("color").value<QColor>(), QColor(0x00, 0xAD, 0xCB));
        }
        Router::instance().closeBottomSheet();
        // The sheet has to be gone before the next turn of the loop, or the probe and the frame
        // could be found in the old one.
        ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
        ASSERT_TRUE(page->waitForRest());
    }
    // A harness of its own loads this page alone at a fixed size, outside the navigator, so no
    // router state or running verification is needed to draw it.
    PageHarness leaf;
    ASSERT_TRUE(leaf.load(QUrl(pages + "WithdrawPasskeyVerificationPage.qml"), {{"width", 375}, {"height", 640}}));
    ASSERT_TRUE(leaf.waitForRest());
    // The key is drawn in the theme's own variant.
    const bool dark = GetParam() == PageTheme::Dark;
    // The image must have finished loading without an error before the path it was loaded from
    // says anything about what is drawn.
    EXPECT_EQ(leaf.item("withdrawPasskeyImage")->property("status").toInt(), ThemedImage::Ready);
    EXPECT_EQ(leaf.item("withdrawPasskeyImage")->property("loadedPath").toString().endsWith(
                  dark ? QStringLiteral("passkey_dark.svg") : QStringLiteral("passkey_light.svg")),
              true);
    leaf.screenshot(shot("passkey"));
}

// The TEST_P bodies above run only through this instantiation, which supplies the page themes that
// GetParam() returns.
INSTANTIATE_PAGE_THEMES(WithdrawPagesTest);
