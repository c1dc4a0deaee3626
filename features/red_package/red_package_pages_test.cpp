// The red packet screens in the app's navigator against the sandbox, in both themes: the demo
// account creates an MVT packet through the picker, the confirmation and two-factor sheets (spot
// falls by the total, the packet heads the home list, the success sheet and its poster follow); a
// fresh account claims it by its code and is credited; the sender's detail shows less remaining;
// the history pages past 20; the claim sheets' three states, a claim booked but answered with a 5xx,
// and the detail's three views.
#include "common/constant/router_name.h"
#include "common/network/submit_failure.h"
#include "common/service/currency_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/invite/invite_test_support.h"
#include "l10n/lt.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/create_red_package_controller.h"
#include "features/red_package/controller/red_package_common.h"
#include "features/red_package/controller/red_package_controller.h"
#include "features/red_package/controller/red_package_detail_controller.h"
#include "features/red_package/controller/red_package_history_controller.h"
#include "features/red_package/controller/red_package_share.h"
#include "features/share/controller/base_invite_controller.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "sandbox/src/red_packet/sandbox_red_packet.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "common/theme/screen_util.h"
#include "tests/support/page_harness.h"
#include "tests/support/snack_texts.h"

#include <QScopeGuard>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

// Plays the red packet screens in a navigator as a user would, finding items by name, tapping and
// typing, and checks what is shown together with the requests and balances the sandbox holds. A
// test signs in, loads the coins through services() where its screens need them, and then pushes a
// route. The helpers wait for items to show, and some also move the virtual clock, since sheets
// and messages can come after a pause. The theme is the test parameter, so the same steps run for
// each theme.
class RedPackagePagesTest : public InviteNavigatorTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    PageTheme theme() const override { return GetParam(); }
    void beforeNavigator() override { red_packet::setShareDefaultLinkForTest(QStringLiteral("https://www.ravu.test/en")); }
    void TearDown() override
    {
        red_packet::setShareDefaultLinkForTest(QString());
        InviteNavigatorTest::TearDown();
    }
    void services()
    {
        // Does nothing when the service is already registered, so a second call in the same test
        // keeps the loaded token list.
        if (!Get::isRegistered<CurrencyService>()) {
            auto* currencies = Get::put(new CurrencyService(), {}, true);
            currencies->refreshTokenList();
            // MVT's arrival is the sign that the token list has loaded. A failed ASSERT leaves
            // only this helper, not the test that called it, so the test goes on and fails again
            // later.
            ASSERT_TRUE(page->waitFor([&] { return currencies->getToken(QStringLiteral("MVT")).has_value(); }, 8000));
        }
    }
    // Waits without moving the virtual clock. For something that follows a timed pause, use
    // appearsAfterPause, or the wait runs out.
    bool appears(const QString& name)
    {
        return page->waitFor([&] { return shown(name) != nullptr; }, 8000);
    }
    // What can be spent: the total less the frozen part. The account is the one signed in at the
    // time of the call, so the same call reads another wallet after a new sign-in.
    Decimal spotOf(const QString& coin)
    {
        const QString token = Get::find<UserService>()->authToken().accessToken().value_or(QString());
        // The sandbox keeps its coins under lower-case names, hence "MVT" is looked up as "mvt".
        const auto& h = SandboxSpotTrading::of(sandbox()).account(token).coins[coin.toLower()];
        return h.total - h.frozen;
    }
    QStringList errors()
    {
        // Moves the clock past the debounce so that a waiting message shows first. Reading the
        // messages therefore changes the time, and inside a wait it does so on every poll.
        advance(SnackBarState::debounceMs);
        return snack_test::shown();
    }
    /// Moves the virtual clock on in small steps until the item shows (a pause after an answer).
    bool appearsAfterPause(const QString& name)
    {
        // The condition itself moves the time, 100 ms at each poll, so a pause passes in steps
        // while the wait's own limit still applies.
        return page->waitFor([&] {
            advance(100);
            return shown(name) != nullptr;
        }, 8000);
    }
    void typeCode(const QString& code)
    {
        // Cleared first, so that a code from an earlier claim does not stay in front of the new
        // one.
        page->setText("redPackageCodeField", QString());
        page->typeText("redPackageCodeField", code);
    }
};

// One long run, because each stage needs the result of the one before: the code read from the
// success sheet is claimed by the second account, looked at from both sides and finally made to
// expire.
TEST_P(RedPackagePagesTest, DemoCreatesAnMvtPacketAFreshAccountClaimsIt)
{
    signInDemo();
    services();
    // The history as the bottom route, so the home can be left and opened again.
    Router::instance().push(QStringLiteral("/redPackageHistory"));
    ASSERT_TRUE(at("/redPackageHistory"));
    Router::instance().push(QStringLiteral("/redPackage"));
    ASSERT_TRUE(at("/redPackage"));
    // Rows are numbered from 0, so row 4 is the fifth.
    ASSERT_TRUE(appears("redPackageRow4"));
    EXPECT_FALSE(shown("redPackageRow5")) << "the home shows five rows";
    // Fixed colours in both themes: Confirm at half strength until a code is typed; validity green or grey.
    EXPECT_EQ(shown("redPackageConfirmButton")->property("color").value<QColor>(), QColor::fromRgba(0x8000D9FF));
    // Collects the distinct colours of the rows that have a validity text; rows without one are
    // left out.
    QSet<QRgb> validity;
    for (QObject* o : page->findAll("rowValidity"))
        if (!o->property("text").toString().isEmpty())
            validity.insert(o->property("color").value<QColor>().rgba());
    EXPECT_FALSE(validity.isEmpty());
    // Takes the two allowed colours away, so whatever is left would be a third. The check above
    // for an empty set matters, because with no rows this one would pass too.
    EXPECT_TRUE(validity.subtract({0xFF05C28C, 0xFFA0A3A7}).isEmpty());
    for (QObject* o : page->findAll("rowStatus"))
        EXPECT_EQ(o->property("color").value<QColor>().rgba(), 0xFFA0A3A7) << "the status in the validity's grey";
    // Unlike the fixed colours above, this one comes from the theme, so the expected value is
    // taken from the theme under test.
    EXPECT_EQ(page->item("redPackageDisclaimer")->property("color").value<QColor>(), AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).textSecondary());
    page->screenshot(shot("red_packet_home"));

    // The form: recipients, amount, then MVT from the picker.
    tapShown("redPackageCreateButton");
    ASSERT_TRUE(at("/createRedPackage"));
    page->typeText("createCountField", "3");
    // The blanks are typed on purpose, to see where they are kept and where they are dropped
    // further on.
    page->typeText("createAmountField", " 30 ");
    tapShown("createCoinSelector");
    ASSERT_TRUE(at("/selectRedPackageCurrency"));
    ASSERT_TRUE(page->waitFor([&] { return shown("currencyCard_MVT") != nullptr; }, 8000));
    ASSERT_TRUE(appears("currencySpot_MVT")); // the demo's MVT balance starts open
    EXPECT_FALSE(page->item("currencySearchField")->hasActiveFocus()) << "the keyboard waits for a tap on the search";
    EXPECT_NE(page->item("currencyLogo_MVT")->property("placeholder").value<QQmlComponent*>(), nullptr)
        << "the default coin picture while a logo loads or fails";
    page->screenshot(shot("red_packet_picker"));
    QQuickItem* card = shown("currencyCard_MVT");
    // Clicks near the card's top left corner, at (60, 28), and not at its centre. The point is
    // turned into scene coordinates because QTest clicks relative to the window.
    QTest::mouseClick(page->window(), Qt::LeftButton, {}, card->mapToScene(QPointF(60, 28)).toPoint());
    ASSERT_TRUE(at("/createRedPackage"));
    ASSERT_TRUE(page->waitFor([&] { return textOf("createCoinText") == "MVT"; }, 8000));
    // The summary repeats the field as typed: one of the two blanks before MVT belongs to the
    // text, the other separates the coin. The confirmation shows the parsed amount, "30 MVT".
    EXPECT_EQ(textOf("createSummaryAmount"), " 30  MVT");
    page->screenshot(shot("red_packet_create"));

    // Read before Continue, so that the fall after the creation can be compared exactly. Decimal
    // keeps the difference free of rounding.
    const Decimal before = spotOf("MVT");
    tapShown("createContinueButton");
    ASSERT_TRUE(appears("createRedPackageConfirmDialog"));
    idle();
    EXPECT_EQ(textOf("confirmAmount"), "30 MVT");
    page->screenshot(shot("red_packet_confirm"));
    tapShown("confirmButton");
    ASSERT_TRUE(appears("redPacketSecurityVerificationSheet"));
    // Both codes must show before the next check, otherwise the absent mobile field would prove
    // nothing: the sheet might still be filling.
    ASSERT_TRUE(page->waitFor([&] { return shown("redPacketEmailCode") && shown("redPacketGoogleCode"); }, 8000));
    EXPECT_FALSE(shown("redPacketMobileCode")) << "only the factors the server asks for";
    idle();
    EXPECT_EQ(shown("redPacketEmailCode")->property("actionText").toString(), "Tap to send") << "before any code was sent";
    // Return keys: next, next, done.
    EXPECT_EQ(shown("redPacketEmailCode")->property("inputAction").toString(), "next");
    // Fetched with item and not shown, since the mobile field exists in the sheet but is hidden
    // for this account.
    EXPECT_EQ(page->item("redPacketMobileCode")->property("inputAction").toString(), "next");
    EXPECT_EQ(shown("redPacketGoogleCode")->property("inputAction").toString(), "done");
    page->screenshot(shot("red_packet_security"));
    page->typeText("redPacketEmailCodeFieldTextInput", "123456");
    page->typeText("redPacketGoogleCodeFieldTextInput", "123456");
    tapShown("redPacketSecuritySubmit");

    // Created: back on the home, spot lower by the total, the packet first, then the success sheet.
    ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests("/v1/redpacket/digital-bonus/create").isEmpty(); }, 8000));
    ASSERT_TRUE(at("/redPackage"));
    EXPECT_EQ(spotOf("MVT"), before - Decimal(30));
    ASSERT_TRUE(appearsAfterPause("createRedPackageSuccessDialog"));
    idle();
    const QString code = textOf("successCode");
    // Eight characters, the length the claim rule asks for. The code is typed into the home's
    // field further down, so a wrong one must stop the test here.
    ASSERT_EQ(code.size(), 8);
    page->screenshot(shot("red_packet_success"));
    // Valid while this home page is open. After the page has been left, the controller has to be
    // looked up again, as is done below for the second account.
    auto* home = Get::tryFind<RedPackageController>();
    ASSERT_NE(home, nullptr);
    // The list is checked for rows first, because first() must not be called on an empty list.
    ASSERT_TRUE(page->waitFor([&] { return !home->sendRecords().isEmpty() && home->sendRecords().first().code == code; }, 8000));
    // Claimed part, then total: nobody has taken anything from the 30 yet.
    EXPECT_EQ(home->sendRecords().first().amount, "0 / 30 MVT");
    // The body carries "30", so the typed blanks ended at the parsing and did not reach the
    // server.
    const QJsonObject body = sandbox().requests("/v1/redpacket/digital-bonus/create").last().json().toObject();
    EXPECT_EQ(body.value("currency").toString(), "MVT");
    EXPECT_EQ(body.value("totalAmount").toString(), "30");

    // The poster from the success sheet: saved once, refused once.
    for (const char* entry : {"shareTap_x", "shareTap_telegram", "shareTap_whatsapp", "shareTap_save", "shareTap_more"})
        EXPECT_NE(shown(entry), nullptr) << entry << ": the shared tap area spans the entry";
    tapShown("share_save");
    ASSERT_TRUE(appears("saveRedPackageImageDialog"));
    idle();
    EXPECT_TRUE(shown("posterQr"));
    {
        bool veil = false; // black at 70 % under the poster
        // Several scrims can be open at once, because the success sheet lies under the poster. One
        // with this colour is enough.
        for (QObject* o : page->findAll("routeOverlayScrim"))
            veil = veil || o->property("color").value<QColor>() == QColor::fromRgba(0xB3000000);
        EXPECT_TRUE(veil);
    }
    {
        // The poster's ground is its named picture; the QR box is 150 design units, the code 134.
        QQuickItem* ground = page->item("posterGround");
        EXPECT_TRUE(ground->property("loadedPath").toString().contains("icon_save_image_redpackage"));
        EXPECT_EQ(ground->property("status").toInt(), 1);
        // The expected widths go through the same scaling as the page, so the check holds at
        // whatever screen size the test uses.
        EXPECT_DOUBLE_EQ(page->item("posterQrBox")->width(), ScreenUtil::instance().w(150));
        EXPECT_DOUBLE_EQ(shown("posterQr")->width(), ScreenUtil::instance().w(134));
    }
    page->screenshot(shot("red_packet_poster"));
    // Refuses the first save and allows the second, so one poster shows both outcomes: it stays
    // open after the failure and closes after the success.
    gallerySaver.setAllowed(false);
    tapShown("posterSave");
    // Calling errors() inside the wait also lets the clock run, which brings up a message that is
    // held back by the debounce.
    ASSERT_TRUE(page->waitFor([&] { return errors().contains("Save Failed, Please Check Album Permissions"); }, 8000));
    EXPECT_TRUE(shown("saveRedPackageImageDialog")) << "a failed save leaves the poster open";
    gallerySaver.setAllowed(true);
    tapShown("posterSave");
    ASSERT_TRUE(page->waitFor([&] { return errors().contains("Saved Successfully"); }, 8000));
    ASSERT_TRUE(page->waitFor([&] { return !shown("saveRedPackageImageDialog"); }, 8000));
    EXPECT_TRUE(shown("createRedPackageSuccessDialog")) << "only the poster closes";
    EXPECT_FALSE(ShareComponentFlag::isShareComponentOpen());
    // The success sheet is still open. It has to go first so that the step back below leaves the
    // page and does not merely close the sheet.
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(idle());

    // A fresh account claims it by its code and is credited.
    Router::instance().back();
    ASSERT_TRUE(at("/redPackageHistory"));
    // Waits until the demo account's controller is gone. The next push then builds a new one,
    // which loads the records of the new account.
    ASSERT_TRUE(page->waitFor([] { return Get::tryFind<RedPackageController>() == nullptr; }, 8000));
    signInFresh();
    Router::instance().push(QStringLiteral("/redPackage"));
    ASSERT_TRUE(at("/redPackage"));
    ASSERT_TRUE(appears("redPackageEmpty"));
    page->screenshot(shot("red_packet_home_empty"));
    // Read after the new sign-in, so this is the second account's balance and not the demo's.
    const Decimal freshBefore = spotOf("MVT");
    // The blanks are dropped before the code is judged and sent: Confirm wakes up, and the request
    // path below ends in the bare code.
    typeCode("  " + code + "  ");
    ASSERT_TRUE(Get::tryFind<RedPackageController>()->isCodeValid());
    tapShown("redPackageConfirmButton");
    ASSERT_TRUE(appears("openButton"));
    idle();
    page->screenshot(shot("red_packet_open"));
    {
        // The sheet draws the named pictures: the card, the Open button and the close button.
        const struct { const char* item; const char* picture; } pictures[] = {
            {"openRedPackageCard", "icon_red_package_open_bg"}, {"openButtonPicture", "icon_red_package_open_bt"},
            {"openClose", "icon_red_package_open_close"}};
        // Compares part of the loaded path, so the folder and the scale variant of a picture do
        // not matter here.
        for (const auto& p : pictures) {
            QQuickItem* i = page->item(p.item);
            EXPECT_TRUE(i->property("loadedPath").toString().contains(p.picture)) << p.item;
            EXPECT_EQ(i->property("status").toInt(), 1) << p.item;
        }
    }
    tapShown("openButton");
    ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests("/v1/redpacket/digital-bonus/receive/" + code).isEmpty(); }, 8000));
    ASSERT_TRUE(appearsAfterPause("openAmount"));
    idle();
    page->screenshot(shot("red_packet_open_success"));
    EXPECT_TRUE(page->item("openRedPackageSpinner")->property("loadedPath").toString().contains("icon_red_open_load"));
    EXPECT_TRUE(page->item("openRedPackageCard")->property("loadedPath").toString().contains("icon_red_package_open_de_bg"));
    // The packet has the default type RANDOM and three recipients, so the share is not known
    // beforehand and a rise is what can be checked.
    EXPECT_GT(spotOf("MVT"), freshBefore);
    EXPECT_EQ(sandbox().requests("/v1/redpacket/digital-bonus/receive/" + code).size(), 1);

    // View Details: the claimer's view.
    tapShown("openViewDetails");
    ASSERT_TRUE(at("/redPackageDetail"));
    EXPECT_EQ(Router::instance().arguments().toMap().value("code").toString(), code);
    // The claim sheet opens the detail without the sender's view, hence the label for the claimed
    // amount.
    ASSERT_TRUE(page->waitFor([&] { return textOf("detailAmountLabel") == "Amount Claimed"; }, 8000));
    page->screenshot(shot("red_packet_detail_claimer"));

    // The sender's detail shows less remaining.
    const auto detail = await(RedPackageRepository::getRedPacketDetail(code));
    ASSERT_TRUE(detail);
    // An absent amount is read as 30, which is not less than 30, so the check would fail instead
    // of passing by accident.
    EXPECT_LT(Decimal::fromString(detail->remainingAmount.value_or("30")), Decimal(30));
    Router::instance().back();
    ASSERT_TRUE(at("/redPackage"));
    // The second account is still signed in. The fromSent argument, not the account, decides that
    // the sender's view is shown.
    Router::instance().push(QStringLiteral("/redPackageDetail"), QVariantMap{{"code", code}, {"fromSent", true}});
    ASSERT_TRUE(page->waitFor([&] { return textOf("detailAmountLabel") == "Remaining Amount"; }, 8000));
    EXPECT_EQ(textOf("detailAmount"), red_packet::_formatAmount(*detail->remainingAmount) + " MVT");
    idle();
    page->screenshot(shot("red_packet_detail_sender"));

    // Expired: the note instead of sharing.
    SandboxRedPacket::of(sandbox()).expire(code, clock().nowMs() - 1);
    // The detail is left and opened again so that it loads the new expiry. One millisecond in the
    // past is enough, since a packet counts as expired right after its expiry instant.
    Router::instance().back();
    ASSERT_TRUE(at("/redPackage"));
    Router::instance().push(QStringLiteral("/redPackageDetail"), QVariantMap{{"code", code}, {"fromSent", true}});
    ASSERT_TRUE(page->waitFor([&] { return shown("detailExpiredNote") != nullptr; }, 8000));
    EXPECT_FALSE(shown("detailShareSection"));
    EXPECT_TRUE(shown("detailRefundNote"));
    idle();
    page->screenshot(shot("red_packet_detail_expired"));
}

// The fields take what is typed, unfiltered, and Continue says what is wrong with it, in order.
// No packet is asked for.
TEST_P(RedPackagePagesTest, ContinueChecksTheFieldsAsTyped)
{
    signInDemo();
    services();
    Router::instance().push(QStringLiteral("/createRedPackage"));
    ASSERT_TRUE(at("/createRedPackage"));
    auto* ctl = Get::tryFind<CreateRedPackageController>();
    ASSERT_TRUE(ctl);
    // Waits for the default coin too, so that the pick below comes after it. The limits are needed
    // for the row that goes over the maximum.
    ASSERT_TRUE(page->waitFor([&] { return !ctl->selectedCurrency().isEmpty() && !ctl->currencyConfigs().isEmpty(); }, 8000));
    ctl->selectCurrency(QStringLiteral("USDT")); // at most 50000 in the sandbox
    // A valid count, so that the messages in the table come from the amount alone.
    page->typeText("createCountField", "3");
    // Each row has either a confirmation or an error. Texts that are not plain digits, such as
    // "abc10" or "-3", give the same message as "0", while an empty field has its own.
    struct Case
    {
        const char* typed;
        const char* shown;   // the field and the summary's amount
        const char* confirm; // the confirmation's amount, "" = none opens
        const char* error;
    } cases[] = {
        {"abc10", "abc10", "", "Red Packet Amount Must Be Greater Than 0"},
        {"-3", "-3", "", "Red Packet Amount Must Be Greater Than 0"},
        {"10", "10", "10 USDT", ""},
        {"99999", "99999", "", "Red Packet Amount Exceeds Maximum Limit"},
        {"", "", "", "Please Enter Red Packet Amount"},
        {"0", "0", "", "Red Packet Amount Must Be Greater Than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared as a user clears it: the field's end, then backspace.
        QQuickItem* field = page->item("createAmountField");
        field->forceActiveFocus();
        // The length is taken before the loop, because the text gets shorter with each key press.
        // The cursor is put at the end so that each backspace removes one character.
        const int length = field->property("text").toString().size();
        field->setProperty("cursorPosition", length);
        for (int i = 0; i < length; ++i)
            QTest::keyClick(page->window(), Qt::Key_Backspace);
        page->typeText("createAmountField", QString::fromUtf8(c.typed));
        EXPECT_EQ(textOf("createAmountField"), QString::fromUtf8(c.shown));
        // An empty field is summed up as "0 USDT"; otherwise the summary repeats what was typed,
        // even if it is no number.
        EXPECT_EQ(textOf("createSummaryAmount"), (*c.shown ? QString::fromUtf8(c.shown) : QStringLiteral("0")) + " USDT");
        // Drops the message of the row before, since the comparison below is with the whole list
        // of messages.
        SnackBarState::instance().resetForTest();
        tapShown("createContinueButton");
        if (*c.confirm) {
            ASSERT_TRUE(appears("createRedPackageConfirmDialog"));
            EXPECT_EQ(textOf("confirmAmount"), QString::fromUtf8(c.confirm));
            // Closes the confirmation without confirming. The form must be on top again before the
            // next row types into it.
            Router::instance().back();
            ASSERT_TRUE(page->waitFor([&] { return !shown("createRedPackageConfirmDialog"); }));
        } else {
            // The list must hold exactly one text: Continue stops at the first failed check and
            // does not report the rest.
            EXPECT_EQ(errors(), QStringList{QString::fromUtf8(c.error)});
            EXPECT_FALSE(shown("createRedPackageConfirmDialog"));
        }
    }
    page->screenshot(shot("red_packet_create_amount"));
    {
        // The count is not filtered either: a fraction or a sign reaches the check.
        const struct { const char* typed; const char* error; } counts[] = {
            {"2.5", "Number of Recipients Must Be Greater Than 0"},
            {"-3", "Number of Recipients Must Be Greater Than 0"},
        };
        // The amount field still holds the "0" from the last row, which would be refused as well.
        // The message about recipients shows that the count is checked first. "2.5" is refused as
        // a whole and not cut to 2.
        for (const auto& c : counts) {
            SCOPED_TRACE(c.typed);
            QQuickItem* field = page->item("createCountField");
            field->forceActiveFocus();
            const int length = field->property("text").toString().size();
            field->setProperty("cursorPosition", length);
            for (int i = 0; i < length; ++i)
                QTest::keyClick(page->window(), Qt::Key_Backspace);
            page->typeText("createCountField", QString::fromUtf8(c.typed));
            EXPECT_EQ(textOf("createCountField"), QString::fromUtf8(c.typed));
            SnackBarState::instance().resetForTest();
            tapShown("createContinueButton");
            EXPECT_EQ(errors(), QStringList{QString::fromUtf8(c.error)});
        }
    }
    {
        // The greeting's box grows to four lines, then its text scrolls inside.
        QQuickItem* box = page->item("createBlessingBox");
        QQuickItem* field = page->item("createBlessingField");
        ctl->setBlessingText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
        // The heights are read next, so the layout has to catch up with the new text first.
        page->settle();
        EXPECT_EQ(field->property("lineCount").toInt(), 8) << "no limit on what is written";
        // The field reports the height of its whole text, so an eighth of it is one line.
        const qreal line = field->property("contentHeight").toReal() / 8;
        // Four lines plus 24 for the space around them: with a line of 20 that would be 104. The
        // other four lines have to be scrolled to.
        EXPECT_NEAR(box->height(), 4 * line + 24, 2);
    }
    // Holds for the whole test, including the row that reached the confirmation and was then left.
    EXPECT_TRUE(sandbox().requests("/v1/redpacket/digital-bonus/create").isEmpty());
}

// The detail is asked for first and decides what opens: the expired sheet, a message alone, or the
// sheet with the Open button. A refusal can then still come from the claim itself.
TEST_P(RedPackagePagesTest, ClaimSheetsFollowTheDetailInOrder)
{
    signInDemo();
    services();
    // Three of the demo's packets: one expired, one fully claimed, one refused on claiming.
    const auto page1 = await(RedPackageRepository::getSendRecords(false, 1));
    ASSERT_TRUE(page1);
    // Three different packets, so that what happens to one does not change the answer for the
    // next.
    const QString expired = *page1->items.at(0).code, finished = *page1->items.at(1).code, taken = *page1->items.at(2).code;
    // The records above belong to the demo account, so the codes had to be read before this
    // sign-in.
    signInFresh();
    Router::instance().push(QStringLiteral("/redPackage"));
    ASSERT_TRUE(at("/redPackage"));
    SandboxRedPacket::of(sandbox()).expire(expired, clock().nowMs() - 1);

    typeCode(expired);
    tapShown("redPackageConfirmButton");
    ASSERT_TRUE(appears("openReason"));
    idle();
    EXPECT_EQ(textOf("openReason"), "Sorry, You're Late. Red Packet Has Expired");
    EXPECT_FALSE(shown("openButton"));
    page->screenshot(shot("red_packet_open_expired"));
    tapShown("openClose");
    // The next code is typed into the page below, so the sheet has to be gone first.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isDialogOpen(); }, 8000));
    idle();

    // Fully claimed (by the detail): a message, no sheet.
    SandboxHttpFault full;
    // Answers the detail with status FINISHED and three shares left. The status alone must be
    // enough, whatever the remaining count says.
    full.status = 200;
    full.body = QByteArray(R"({"code":0,"msg":"ok","data":{"code":"X","status":"FINISHED","remainingCount":3}})");
    full.times = 1;
    sandbox().injectHttpFault("/v1/redpacket/digital-bonus/detail/" + finished, full);
    SnackBarState::instance().resetForTest();
    typeCode(finished);
    tapShown("redPackageConfirmButton");
    ASSERT_TRUE(page->waitFor([&] { return errors().contains("Red Packet Fully Claimed"); }, 8000));
    EXPECT_FALSE(Router::instance().isDialogOpen());

    // Refused on Open: the server's message, then the expired sheet with the claim's failure.
    typeCode(taken);
    tapShown("redPackageConfirmButton");
    ASSERT_TRUE(appears("openButton"));
    idle();
    // Set once the sheet is open and for the claim's path alone, so the detail was answered
    // normally and offered the Open button.
    sandbox().injectHttpFault("/v1/redpacket/digital-bonus/receive/" + taken,
                              SandboxHttpFault::refused(1300011, "You Have Already Claimed This Red Packet", 1));
    tapShown("openButton");
    ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests("/v1/redpacket/digital-bonus/receive/" + taken).isEmpty(); }, 8000));
    // The sheet changes its reason after a pause, so the poll moves the clock. The wording differs
    // from that of a packet found expired by its detail.
    ASSERT_TRUE(page->waitFor([&] {
        advance(100);
        return textOf("openReason") == "Sorry, too late. Claim failed";
    }, 8000));
    // A refused claim leaves the typed code in the field.
    EXPECT_EQ(Get::tryFind<RedPackageController>()->codeText(), taken);

    // A code with other characters never wakes Confirm.
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
    // Eight characters long, so the length is right and the hyphen is what makes it no code.
    typeCode("AB12-D34");
    EXPECT_FALSE(Get::tryFind<RedPackageController>()->isCodeValid());
}

// When the outcome of a claim is unknown, the app looks the packet up among the user's own claims
// instead of claiming again. Both rows book the claim but differ in what comes back: an error, or
// nothing until the time runs out.
TEST_P(RedPackagePagesTest, AClaimBookedButAnsweredWith5xxOrNotAtAllShowsTheClaimFromTheUsersClaimsWithoutASecondClaim)
{
    signInDemo();
    services();
    const auto page1 = await(RedPackageRepository::getSendRecords(false, 1));
    ASSERT_TRUE(page1);
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
    } rows[] = {
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1)},
        // The claim carries no body: its time-out once read as never sent, and as a plain failure.
        {"no answer in time", SandboxHttpFault::heldAnswer(1)},
    };
    // Goes up with each row, so the second row claims a packet the first has not touched.
    int packet = 2;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString code = *page1->items.at(packet++).code;
        signInFresh();
        Router::instance().push(QStringLiteral("/redPackage"));
        ASSERT_TRUE(at("/redPackage"));
        typeCode(code);
        tapShown("redPackageConfirmButton");
        ASSERT_TRUE(appears("openButton"));
        idle();

        const QString claim = "/v1/redpacket/digital-bonus/receive/" + code;
        const QString claims = QStringLiteral("/v1/redpacket/digital-bonus/receive/records");
        SnackBarState::instance().resetForTest();
        // Forgets the requests made while opening the sheet, the detail's among them. That is what
        // lets the check below demand that no further detail was asked for.
        sandbox().clearReceived();
        sandbox().injectHttpFault(claim, row.fault);
        // Holds back the list of claims, so that the state in between, with the outcome still
        // open, can be looked at before it is released.
        sandbox().injectHttpFault(claims, SandboxHttpFault::held(1));
        tapShown("openButton");
        // Without an answer the claim ends through its time-out, so the virtual clock has to get
        // there. It moves in steps of 25 seconds, at most three, and stops as soon as the claims
        // are asked for.
        if (row.fault.hold) {
            ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests(claim).isEmpty(); }, 8000));
            for (int round = 0; round < 3 && sandbox().requests(claims).isEmpty(); ++round) {
                advance(25'000);
                // The result is not used: a round without the request just leads to the next one,
                // and the wait below decides.
                page->waitFor([&] { return !sandbox().requests(claims).isEmpty(); }, 2000);
            }
        }
        // With an error answer, the claim must also have been answered once. A held claim has no
        // answer, so that part is skipped for it.
        ASSERT_TRUE(page->waitFor([&] {
            return (row.fault.hold || sandbox().answered(claim) == 1) && !sandbox().requests(claims).isEmpty();
        }, 8000)) << "the user's claims are asked";
        // Confirmed or opened again while they are out: Confirm is off and nothing goes.
        auto* ctl = Get::tryFind<RedPackageController>();
        ASSERT_TRUE(ctl);
        EXPECT_TRUE(ctl->claiming());
        tapShown("redPackageConfirmButton");
        // Calls the controller directly, past the switched-off button, to show that the controller
        // itself turns down a second claim while one is open.
        await(ctl->open(code, RedPacketDetailResponse{}));
        // Lets requests still on their way arrive, so that the counts below would include one sent
        // wrongly.
        drainRequests();
        EXPECT_TRUE(sandbox().requests("/v1/redpacket/digital-bonus/detail/" + code).isEmpty());
        EXPECT_EQ(sandbox().requests(claim).size(), 1);
        // Exactly one was held, so the claims were asked for once.
        EXPECT_EQ(sandbox().releaseHeld(claims), 1);
        ASSERT_TRUE(appearsAfterPause("openAmount")) << "the claims hold it: the success sheet";
        EXPECT_FALSE(shown("openReason"));
        // Said once, and never as a plain network failure (the second sign-in's own toast may show too).
        EXPECT_EQ(errors().count(submit_failure::outcomeUnknownText()), 1) << errors().join(" | ").toStdString();
        EXPECT_FALSE(errors().contains(Lt::of().network_exception_tip())) << errors().join(" | ").toStdString();
        EXPECT_EQ(sandbox().requests(claim).size(), 1) << "never sent again by itself";
        // Lets go of the claim that the second row still holds. The first row has nothing held
        // here, so the count is not checked.
        sandbox().releaseHeld(claim);
        Router::instance().closeBottomSheet();
        // Takes the pages down to the root, so that the next row starts with a new home page.
        Router::instance().popUntil(QStringLiteral("/"));
        idle();
    }
}

TEST_P(RedPackagePagesTest, AnEmptyHistoryShowsItsEmptyViewInTheMiddle)
{
    signInFresh();
    services();
    Router::instance().push(QStringLiteral("/redPackageHistory"));
    ASSERT_TRUE(at("/redPackageHistory"));
    ASSERT_TRUE(page->waitFor([] { return Get::tryFind<RedPackageHistoryController>() != nullptr; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(appears("historyEmpty"));
    auto* empty = page->find<QQuickItem>("historyEmpty");
    auto* area = page->find<QQuickItem>("historyEmptyArea");
    // Compares the middle of both items in scene coordinates, since they may sit in different
    // parents, and allows one unit for rounding.
    EXPECT_NEAR(empty->mapToScene(QPointF(0, empty->height() / 2)).y(), area->mapToScene(QPointF(0, area->height() / 2)).y(), 1);
    page->screenshot(shot("red_packet_history_empty"));
}

TEST_P(RedPackagePagesTest, LengthsFollowTheScreenWidthTheHomeHeaderStaysFixed)
{
    ScreenUtil::instance().configure(414, 896);
    // The screen settings are shared by the whole process, and a failed ASSERT returns early. The
    // guard puts them back in that case too.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const ScreenUtil& su = ScreenUtil::instance();
    // Makes sure that this width really enlarges lengths. At a scale of 1 a fixed and a scaled
    // length would look the same and the checks below would prove nothing.
    ASSERT_GT(su.w(12), 12);
    signInDemo();
    services();
    // Gives -1 for an item that is not shown. None of the expected lengths is negative, so the
    // check fails with a number instead of a crash.
    const auto length = [&](const char* name, const char* property) {
        QQuickItem* i = shown(name);
        return i ? i->property(property).toDouble() : -1.0;
    };
    Router::instance().push(QStringLiteral("/redPackage"));
    ASSERT_TRUE(at("/redPackage"));
    ASSERT_TRUE(appears("redPackageConfirmButton"));
    EXPECT_DOUBLE_EQ(length("redPackageHeader", "height"), 522) << "a fixed height, not scaled";
    // Heights go through h, widths through w and radii through r, so each length is compared with
    // its own scale.
    EXPECT_NEAR(length("redPackageConfirmButton", "height"), su.h(40), 0.01);
    EXPECT_NEAR(length("redPackageConfirmButton", "radius"), su.r(20), 0.01);
    page->screenshot(shot("red_packet_home_wide"));
    Router::instance().push(QStringLiteral("/createRedPackage"));
    ASSERT_TRUE(at("/createRedPackage"));
    ASSERT_TRUE(appears("createContinueButton"));
    EXPECT_NEAR(length("createContinueButton", "width"), su.w(128), 0.01);
    EXPECT_NEAR(length("createContinueButton", "height"), su.h(44), 0.01);
    page->screenshot(shot("red_packet_create_wide"));
}

TEST_P(RedPackagePagesTest, HistoryPagesPastTwentyOnBothTabs)
{
    signInDemo();
    services();
    Router::instance().push(QStringLiteral("/redPackageHistory"));
    ASSERT_TRUE(at("/redPackageHistory"));
    ASSERT_TRUE(appears("historyRow0"));
    page->screenshot(shot("red_packet_history_send"));
    auto* history = Get::tryFind<RedPackageHistoryController>();
    ASSERT_NE(history, nullptr);
    auto* list = page->find<QQuickItem>("historyList");
    // Scrolls to the end again at each poll, because the content height changes as rows arrive.
    // Reaching the end is what loads the second page, which brings 20 rows to 23.
    ASSERT_TRUE(page->waitFor([&] {
        list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
        return history->send().records.size() == 23;
    }, 8000));
    tapShown("historyTab1");
    ASSERT_TRUE(page->waitFor([&] { return history->receive().records.size() == 20; }, 8000));
    // Both tabs use this list, and it was left scrolled to its end. Back at the top, row 0 is
    // created and can be tapped.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    ASSERT_TRUE(appears("historyRow0"));
    page->screenshot(shot("red_packet_history_receive"));
    tapShown("historyRow0");
    ASSERT_TRUE(at("/redPackageDetail"));
    // A row of the Receive tab opens the general view. An argument that is absent also reads as
    // false, so both forms pass.
    EXPECT_FALSE(Router::instance().arguments().toMap().value("fromSent").toBool());
}

TEST_P(RedPackagePagesTest, PosterWithoutAReceiveUrlSaysTheCodeCouldNotBeDrawn)
{
    signInDemo();
    Router::instance().push(QStringLiteral("/redPackageHistory"));
    ASSERT_TRUE(at("/redPackageHistory"));
    // Started and not awaited, so that the test can go on and look at the poster while it is open.
    red_packet::start(SaveRedPackageImageDialog::show(QString(), QStringLiteral("AB12CD34"), QStringLiteral("ab")));
    ASSERT_TRUE(appears("posterQrFailed"));
    idle();
    EXPECT_FALSE(shown("posterQr"));
    EXPECT_EQ(textOf("posterQrFailed"), QStringLiteral("二维码生成失败")) << "a fixed text, not a catalogue entry";
    EXPECT_EQ(textOf("posterSenderLine"), "abSent you a Red Packet");
    page->screenshot(shot("red_packet_poster_no_url"));
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
}

TEST_P(RedPackagePagesTest, SuccessSheetViewDetailsOpensByIdThenCallsBack)
{
    signInDemo();
    Router::instance().push(QStringLiteral("/redPackageHistory"));
    ASSERT_TRUE(at("/redPackageHistory"));
    // Filled with an id and no code, so the detail can be opened by nothing but the id. The number
    // 42 arrives in the arguments as the text "42".
    CreateRedPacketResponse created;
    created.id = 42;
    bool called = false;
    // The callback notes whether the detail was already the current route when it ran. Called too
    // early, it would store false and the wait at the end would fail.
    red_packet::start(CreateRedPackageSuccessDialog::show([&] { called = (Router::instance().currentRoute() == QLatin1String("/redPackageDetail")); }, created));
    ASSERT_TRUE(appears("successViewDetails"));
    idle();
    tapShown("successViewDetails");
    ASSERT_TRUE(at("/redPackageDetail"));
    EXPECT_EQ(Router::instance().arguments().toMap().value("id").toString(), "42");
    ASSERT_TRUE(page->waitFor([&] { return called; })) << "the callback runs after the detail opened";
}

INSTANTIATE_PAGE_THEMES(RedPackagePagesTest);

} // namespace
