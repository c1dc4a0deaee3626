// The card screens in both themes against the sandbox as the demo account: landing, the centre
// with the pledge reached and not, the sheet with its balance tip, my cards empty and full, the
// detail, the secrets dialog's body, the application detail issued and rejected, the profile.
#include "common/widgets/common_snack_bar.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_apply_detail_logic.h"
#include "features/ravu_card/controller/ravu_card_center_controller.h"
#include "features/ravu_card/controller/ravu_card_detail_logic.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "features/ravu_card/controller/ravu_card_person_info_controller.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "features/kyc/kyc_status_service.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "l10n/lt_runtime.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <QColor>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace account_test;

// Opens the card screens in both themes on sandbox data, checks colours, gaps, texts and
// visibility, and takes a screenshot of most states. A typical test sets up the sandbox, opens the
// page, finds its controller in the Get registry, awaits the controller's loads and waits for rest
// before it measures. Where one test shows several states, the old page is dropped, a new harness
// is made and the controller is removed, so the next state does not start from the last one's
// data. Tests in this class share that page member and the signed-in demo user.
class RavuCardPagesTest : public ravu_card_test::CardPageTest
{
protected:
    qint64 uid() { return user().getUserId(); }
    // Sets the pledge through a sandbox hook. The amount replaces the earlier one and does not add
    // to it: the centre test goes from 1200 to 10 and expects the pledge to be unmet again.
    void stake(double amount)
    {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonValue(QJsonObject{{"amount", amount}});
        await(ApiClient::instance().post("/sandbox/ravuCard/stake", std::move(o)));
    }
};

TEST_P(RavuCardPagesTest, LandingShowsTheLiveFeeRate)
{
    ASSERT_TRUE(open("pages/landing/RavuCardLandingPage.qml"));
    // The rate is filled in after the page opens, so this waits for the text instead of reading it
    // once.
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuLandingPoint0").contains("1.5%"); }));
    // Only the guide's "Apply for a card" is a link; the selling points' highlights are colour alone.
    for (const char* point : {"ravuLandingPoint0", "ravuLandingPoint1"}) {
        EXPECT_FALSE(page->item(point)->property("tappable").toBool()) << point;
        // QML gives its types generated class names with a suffix, so the name is matched in part,
        // not as a whole.
        EXPECT_TRUE(QString(page->item(point)->metaObject()->className()).contains("Highlighted")) << "the shared highlight text";
    }
    EXPECT_TRUE(page->item("ravuLandingApply")->property("tappable").toBool());
    // The two-step block's bullets in the progress grey of the theme.
    EXPECT_EQ(page->item("ravuLandingBullet")->property("color").value<QColor>(),
              QColor(GetParam() == PageTheme::Dark ? "#222423" : "#EBEEED"));
    // The switch strip on the notched panel ground, as wide as the design width.
    EXPECT_TRUE(QString(page->item("ravuLandingStrip")->metaObject()->className()).startsWith("RavuCardPanelHeader"));
    EXPECT_TRUE(page->exists("ravuCardPanelHeaderShape"));
    EXPECT_NEAR(page->item("ravuLandingStrip")->width(), ScreenUtil::instance().w(375), 0.01);
    page->screenshot(shot("ravu_card_landing"));
}

TEST_P(RavuCardPagesTest, CentreWithThePledgeReachedAndNot)
{
    // One amount on each side of the 1000 that the physical card asks for.
    for (const double staked : {1200.0, 10.0}) {
        stake(staked);
        ASSERT_TRUE(open("pages/card_center/RavuCardCenterPage.qml"));
        auto* centre = Get::find<ravuCardCenterController>();
        // Awaited directly, so the product list and the pledge are both in before the panels are
        // checked, whatever the page itself has loaded so far.
        await(centre->_getCardCenterList(false));
        await(centre->_userPledge());
        ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuCardOpenPhysicalCard"); }));
        ASSERT_TRUE(answeredAndAtRest());
        // Each product is drawn by its own panel; the fee row is the shared fee item, shown only
        // while the physical card's pledge is not reached.
        EXPECT_TRUE(QString(page->item("ravuCardOpenPhysicalCard")->metaObject()->className()).startsWith("RavuCardOpenPhysicalCard"));
        EXPECT_TRUE(QString(page->item("ravuCardOpenVirtualCard")->metaObject()->className()).startsWith("RavuCardOpenVirtualCard"));
        // Looked up inside the physical panel, so an item of the same name in the virtual panel
        // cannot be taken for it.
        QQuickItem* physicalFee = page->item("ravuCardOpenPhysicalCard")->findChild<QQuickItem*>("ravuPanelFee");
        ASSERT_TRUE(physicalFee);
        EXPECT_TRUE(QString(physicalFee->metaObject()->className()).startsWith("RavuCardOpenCardFeeItem"));
        // With 1200 staked the fee row is hidden; with 10 it is shown.
        EXPECT_EQ(physicalFee->isVisible(), staked < 1000);
        QQuickItem* fee = page->item("ravuCardOpenVirtualCard")->findChild<QQuickItem*>("ravuCardOpenCardFeeValue");
        ASSERT_TRUE(fee);
        EXPECT_EQ(fee->property("color").value<QColor>(), QColor("#00D98D"));
        EXPECT_EQ(fee->property("weight").toString(), "semiBold");
        page->screenshot(shot(staked > 1000 ? "ravu_card_centre_pledge_reached" : "ravu_card_centre_pledge_not_reached"));
        // The page is destroyed before its controller is removed, because its bindings use the
        // controller. The next round then creates a new one that knows nothing of the old pledge.
        page.reset();
        page = std::make_unique<PageHarness>();
        Get::remove<ravuCardCenterController>();
    }
}

// Coming back to the foreground reloads the centre only while it is on screen.
TEST_P(RavuCardPagesTest, TheCentreReloadsOnReturnToTheForegroundOnlyWhileShown)
{
    ASSERT_TRUE(open("pages/card_center/RavuCardCenterPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuCardOpenPhysicalCard"); }));
    ASSERT_TRUE(answeredAndAtRest());
    // Counts the list requests the sandbox has recorded, which is how a reload is noticed from
    // outside the page.
    auto lists = [&] { return sandbox().requests(RavuCardRepository::cardCenterListPath).size(); };
    // Emits the application's state signal by hand, inactive first and then active, so the page
    // sees a real return and not just a repeated active state.
    auto returnToForeground = [] {
        QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
        QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    };
    // Taken after the page has come to rest, so the requests of the first load are not mistaken
    // for a reload.
    const qsizetype shown = lists();
    returnToForeground();
    ASSERT_TRUE(page->waitFor([&] { return lists() > shown; })) << "shown: reloads";
    ASSERT_TRUE(answeredAndAtRest());

    page->item("ravuCardCenterPage")->setVisible(false);
    // The page learns that it is hidden through shownFraction. Sending the signal before that
    // reaches 0 would still count as shown.
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuCardCenterPage")->property("shownFraction").toDouble() == 0; }));
    const qsizetype covered = lists();
    returnToForeground();
    // Nothing is expected to happen, so the test waits for rest to give an unwanted reload the
    // time to show up in the count.
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(lists(), covered) << "covered: stays as it is";
    Get::remove<ravuCardCenterController>();
}

TEST_P(RavuCardPagesTest, AHeldCardSaysWhyItsButtonIsGrey)
{
    struct Case
    {
        bool holdsCards;
        const char* shot;
    };
    // The case with cards has to come first: the route added for the other case stays in place for
    // the rest of the test.
    for (const Case c : {Case{true, "ravu_card_centre_cards_held"}, Case{false, "ravu_card_centre_no_cards"}}) {
        SCOPED_TRACE(c.shot);
        // Answers the card list with an empty array, which turns the demo account into one that
        // holds no cards.
        if (!c.holdsCards)
            sandbox().addRoute("GET", RavuCardRepository::cardListPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
        ASSERT_TRUE(open("pages/card_center/RavuCardCenterPage.qml"));
        auto* centre = Get::find<ravuCardCenterController>();
        await(centre->_getCardCenterList(false));
        // The centre decides from the user's own cards whether a product is held, so that list has
        // to be in as well.
        await(centre->_getMyCardList());
        await(centre->_userPledge());
        ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuOpenPhysical") && page->exists("ravuOpenVirtual"); }));
        ASSERT_TRUE(answeredAndAtRest());
        page->screenshot(shot(c.shot));
        // A held product's greyed button still answers a tap: it says the card is issued, and opens nothing.
        if (c.holdsCards) {
            // Type 1 is the physical card and type 2 the virtual one. The two messages differ, so
            // the first one left in the record cannot pass for the second.
            const QList<std::pair<int, QString>> held{{1, "QV Visa physical card issued"}, {2, "QV Visa virtual card issued"}};
            for (const auto& [cardType, said] : held) {
                // Calls the controller as the greyed button's tap would.
                centre->open(cardType);
                ASSERT_FALSE(SnackBarState::instance().calls().isEmpty()) << cardType;
                EXPECT_EQ(SnackBarState::instance().calls().last().text, said) << cardType;
                EXPECT_EQ(SnackBarState::instance().calls().last().kind, SnackBarKind::warn) << cardType;
            }
        }
        page.reset();
        page = std::make_unique<PageHarness>();
        Get::remove<ravuCardCenterController>();
    }
}

TEST_P(RavuCardPagesTest, ConfirmSheetWithItsBalanceTip)
{
    // The sheet is opened by itself, without the centre page, so the test registers the controller
    // and loads it before the sheet reads from it.
    auto* centre = Get::put(new ravuCardCenterController());
    await(centre->_getCardCenterList(false));
    await(centre->_userPledge());
    // Leaves 1 USDT in the card account, too little for the order placed at the end.
    SandboxAsset::of(sandbox()).setAccount(uid(), "ravu_CARD", Decimal(1));
    ASSERT_TRUE(open("widgets/RavuCardOpenConfirmWidget.qml", {{"cardType", 2}, {"width", 375}}));
    // The balance is already too low here, yet there is no tip: it appears after a refused order,
    // not on opening.
    EXPECT_FALSE(page->item("ravuConfirmBalanceTip")->isVisible());
    // The sheet's named fields: the product's unit as its currency, no balance tip yet.
    QObject* sheet = page->find<QObject>("ravuCardOpenConfirmWidget");
    EXPECT_EQ(sheet->property("currency").toString(), "USD");
    EXPECT_FALSE(sheet->property("insufficientBalance").toBool());
    EXPECT_FALSE(sheet->property("reachedPledge").toBool());
    EXPECT_EQ(sheet->property("item").toMap().value("cardType").toInt(), 2);
    {
        // The info icon after "First deposit" tells the rates the first deposit is charged at.
        ravu_card_test::RecordingOkDialogs dialogs;
        const QVariantMap view = centre->confirmSheet(2);
        EXPECT_EQ(page->item("ravuConfirmFirstTips")->property("loadedPath").toString(), "assets/ravu_images/account/tips.svg");
        page->tap("ravuConfirmFirstTips");
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_FALSE(dialogs.last().options.twoButtons);
        EXPECT_EQ(dialogs.last().options.okText.value_or(QString()), "Confirm");
        // The expected text is put together from the same view the sheet uses, so a changed rate
        // in the sandbox does not break the test.
        EXPECT_EQ(dialogs.last().options.content, "Deopsit Fee is " + view.value("feeRate").toString() + "\nExchange Rate: "
                                                      + view.value("exchangeRate").toString());
        // Guards the check above: a "-" on both sides would match as well.
        EXPECT_NE(view.value("feeRate").toString(), "-") << "the sandbox's product has a rate";
    }
    // The order is refused for lack of balance, and that sets the state the open sheet is bound
    // to.
    EXPECT_FALSE(await(centre->createOrder(RavuCardVisaCardType::virtual_)).has_value());
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuConfirmBalanceTip")->isVisible(); }))
        << "the tip shows at once, without reopening";
    page->screenshot(shot("ravu_card_confirm_sheet_insufficient"));
    Get::remove<ravuCardCenterController>();
}

TEST_P(RavuCardPagesTest, MyCardsFullAndEmpty)
{
    ASSERT_TRUE(open("pages/mine/RavuCardMinePage.qml"));
    auto* mine = Get::find<RavuCardMineLogic>();
    // Awaits a full refresh, so the cards are there whatever the page's own first load has done.
    await(mine->onRefresh());
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuMineHint"); }));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("appToolbarTitleText"), "My QV Card");
    EXPECT_FALSE(page->item("appToolbarBottomLine")->isVisible()) << "the simple toolbar, no divider";
    const bool dark = GetParam() == PageTheme::Dark;
    // The brand colour differs by theme and is written in lower case to match the lowered text it
    // is compared with.
    const QString brand = dark ? "#00d9ff" : "#00adcb";
    {
        QQuickItem* menu = page->item("ravuMineMenu");
        QQuickItem* list = page->item("ravuMineList");
        // The gap is the list's top less the menu's bottom, both in scene coordinates.
        EXPECT_EQ(list->mapToScene({0, 0}).y() - menu->mapToScene({0, menu->height()}).y(), 8) << "8 between menu and list";
        EXPECT_TRUE(page->item("ravuMineHint")->findChild<QQuickItem*>("ravuMineHintText")->property("text").toString().toLower().contains(brand))
            << "the e-mail in the brand colour of the theme";
    }
    page->screenshot(shot("ravu_card_mine_full"));
    // The first half needs the demo's cards, so the page and its logic are dropped here, and the
    // empty route is added only afterwards.
    page.reset();
    page = std::make_unique<PageHarness>();
    Get::remove<RavuCardMineLogic>();

    sandbox().addRoute("GET", RavuCardRepository::cardListPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    ASSERT_TRUE(open("pages/mine/RavuCardMinePage.qml"));
    await(Get::find<RavuCardMineLogic>()->onRefresh());
    // The empty state replaces the list, and the hint goes with it.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuMineEmpty"); }));
    EXPECT_FALSE(page->exists("ravuMineHint")) << "no cards, no hint";
    ASSERT_TRUE(answeredAndAtRest());
    QQuickItem* message = page->item("emptyDataMessage");
    QQuickItem* apply = page->item("ravuMineApply");
    EXPECT_EQ(apply->mapToScene({0, 0}).y() - message->mapToScene({0, message->height()}).y(), 16) << "the button 16 under the text";
    // The button is cyan on dark and black on light, so it does not simply take the brand colour.
    EXPECT_EQ(apply->property("color").value<QColor>(), QColor(dark ? "#00d9ff" : "#000000"));
    page->screenshot(shot("ravu_card_mine_empty"));
    Get::remove<RavuCardMineLogic>();
}

TEST_P(RavuCardPagesTest, DetailAndTheSecretsDialogBody)
{
    const RavuCardCardItem card = await(RavuCardRepository::getMyCardList())->at(0);
    // The page gets its card through the route arguments. The card goes through JSON into a plain
    // map, the form in which a route would hand it over.
    ASSERT_TRUE(open("pages/detail/RavuCardDetailPage.qml", {{"routeArguments", toQJsonValue(card.toJson()).toObject().toVariantMap()}}));
    // The number is shown masked at first, with the reveal button beside it.
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuDetailNumber") == "4000 **** **** 1234"; }));
    EXPECT_TRUE(page->item("ravuDetailReveal")->isVisible());
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_detail"));
    page.reset();
    page = std::make_unique<PageHarness>();
    Get::remove<ravuCardDetailLogic>();

    // The body takes its values as plain properties, so no controller is needed and the values are
    // made up here.
    ASSERT_TRUE(open("widgets/RavuCardSecretsContent.qml",
                     {{"cardNo", "4000 12341234 1234"}, {"cvv", "318"}, {"expiry", "12/29"}, {"width", 300}}));
    page->screenshot(shot("ravu_card_secrets_dialog"));
    page.reset();
    page = std::make_unique<PageHarness>();
    // Checks that the title loads by itself; nothing is measured.
    ASSERT_TRUE(open("widgets/RavuCardSecretsTitle.qml"));
}

// The card centre's dialog pieces: a picture beside or above the title, and the sentence whose
// phrase to complete is green.
TEST_P(RavuCardPagesTest, CentreDialogTitlesCarryTheirPicturesAndTheGreenPhrase)
{
    for (const bool above : {false, true}) {
        // A new harness for each layout, since the two differ in properties given at load.
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(open("widgets/RavuCardDialogTitle.qml",
                         {{"icon", above ? "assets/images/common/ic_status_fail.svg" : "assets/images/common/ic_tips_error.svg"},
                          {"iconSize", above ? 45 : 22}, {"above", above}, {"text", "Failure notification"}, {"width", 300}}));
        QQuickItem* icon = page->item("ravuCardDialogTitleIcon");
        QQuickItem* text = page->item("ravuCardDialogTitleText");
        // The width comes from iconSize and would be right even if the picture were missing, so
        // the picture's own status is checked too.
        EXPECT_EQ(icon->property("status").toInt(), ThemedImage::Ready);
        EXPECT_EQ(icon->width(), above ? 45 : 22);
        // In the column layout the text starts at or below the icon's lower edge; in the row
        // layout it starts at or right of the icon's right edge.
        if (above)
            EXPECT_GE(text->y(), icon->y() + icon->height());
        else
            EXPECT_GE(text->x(), icon->x() + icon->width());
        page->screenshot(shot(above ? "ravu_card_dialog_title_above" : "ravu_card_dialog_title_row"));
    }
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("widgets/RavuCardHighlightText.qml",
                     {{"before", "Please complete "}, {"highlight", "Basic KYC verification"}, {"after", " first."}, {"width", 300}}));
    // The text is markup, so the green is looked for as a colour code in the string.
    const QString markup = page->text("ravuCardHighlightText");
    EXPECT_TRUE(markup.contains("#00D98D")) << markup.toStdString();
    EXPECT_TRUE(markup.contains("Basic KYC verification"));
    page->screenshot(shot("ravu_card_failure_text"));
}

TEST_P(RavuCardPagesTest, ApplicationDetailIssuedAndRejected)
{
    // The two states share one set of fields and differ in the status and in the card number,
    // which a rejected application does not have.
    for (const bool issued : {true, false}) {
        ASSERT_TRUE(open("pages/detail/RavuCardApplyDetailPage.qml"));
        auto* logic = Get::find<ravuCardApplyDetailLogic>();
        ravuCardApply a;
        a.cardType = RavuCardVisaCardType::physical;
        a.cardStatus = issued ? ravuCardStatus::issued : ravuCardStatus::kycRejected;
        a.cardNumber = issued ? "4000123412341234" : "";
        a.orderNo = "ORD-7000";
        a.merOrderNo = "QV7000";
        a.settleAmount = "12.345";
        a.currency = "USD";
        a.createTime = "2024-01-02 10:00:00";
        a.fullAddress = "12 Harbour Road, Wan Chai, Hong Kong";
        // Handed to the logic directly after the page opens, so the page has to follow the change
        // and no server data is involved.
        logic->setApplication(a);
        // The button to verify again belongs to the rejected state. Waiting until its visibility
        // matches also makes sure the page has taken in the new application.
        ASSERT_TRUE(page->waitFor([&] { return page->item("ravuApplyReVerify")->isVisible() == !issued; }));
        // The shipping tip is the counterpart: shown for the issued card, hidden for the rejected
        // one.
        EXPECT_EQ(page->item("ravuApplyShippingTip")->isVisible(), issued);
        ASSERT_TRUE(answeredAndAtRest());
        page->screenshot(shot(issued ? "ravu_card_apply_detail_issued" : "ravu_card_apply_detail_rejected"));
        page.reset();
        page = std::make_unique<PageHarness>();
        Get::remove<ravuCardApplyDetailLogic>();
    }
}

TEST_P(RavuCardPagesTest, ProfileShowsTheMaskedPhone)
{
    ASSERT_TRUE(open("pages/person_info/RavuCardPersonInfoPage.qml"));
    auto* profile = Get::find<ravuCardPersonInfoController>();
    // "-" stands in until the profile is loaded.
    ASSERT_TRUE(page->waitFor([&] { return profile->phoneText() != "-"; }));
    // The country code and the first digits stay readable, and the middle is replaced by
    // asterisks.
    EXPECT_TRUE(profile->phoneText().startsWith("+65 812")) << profile->phoneText().toStdString();
    EXPECT_TRUE(profile->phoneText().contains("***"));
    EXPECT_EQ(profile->emailText(), "demo@ravu.test");
    ASSERT_TRUE(answeredAndAtRest());
    // The user's own round picture (the default head without one), not a letter.
    QQuickItem* avatar = page->item("ravuPersonAvatar");
    EXPECT_EQ(avatar->width(), 32);
    // Compared with the controller's own value, so the check holds with a picture of the user's
    // own and with the default one.
    EXPECT_EQ(avatar->property("imageUrl").toString(), profile->headImg());
    EXPECT_EQ(page->text("appToolbarTitleText"), "Personal Profile");
    EXPECT_FALSE(page->item("appToolbarBottomLine")->isVisible());
    {
        // 8 under the user row, none between the rows, 8 above the note on the input-info fill.
        const auto top = [&](const char* n) { return page->item(n)->mapToScene({0, 0}).y(); };
        const auto bottom = [&](const char* n) { QQuickItem* i = page->item(n); return i->mapToScene({0, i->height()}).y(); };
        EXPECT_EQ(top("ravuPersonPhone") - bottom("ravuPersonAvatar"), 8);
        // Equal edges mean that the rows touch, with neither a gap nor an overlap.
        EXPECT_EQ(top("ravuPersonEmail"), bottom("ravuPersonPhone"));
        EXPECT_EQ(top("ravuPersonAddress"), bottom("ravuPersonEmail"));
        EXPECT_EQ(top("ravuPersonTip") - bottom("ravuPersonAddress"), 8);
        EXPECT_EQ(page->item("ravuPersonTip")->property("color").value<QColor>(),
                  QColor(GetParam() == PageTheme::Dark ? "#222423" : "#f9fafa"));
    }
    page->screenshot(shot("ravu_card_profile"));
}

TEST_P(RavuCardPagesTest, SubmittedPageAndCardFaces)
{
    // There is no router in this test, so the route's parameters are passed as a property.
    ASSERT_TRUE(open("pages/kyc/RavuCardKycSubmittedPage.qml", {{"routeParameters", QVariantMap{{"kyc.backTo", "/ravuCard/center"}}}}));
    EXPECT_EQ(page->text("ravuKycSubmittedTitle"), LtRuntime::textByKey("kyc_verify_submit"));
    page->screenshot(shot("ravu_card_kyc_submitted"));
    page.reset();
    for (const char* face : {"RAVUPhysicalCardWidget", "RAVUVirtualCardWidget"}) {
        page = std::make_unique<PageHarness>();
        QObject* root = open(QStringLiteral("widgets/%1.qml").arg(face), {{"width", 343}, {"cardNumber", "4000 **** **** 1234"}});
        ASSERT_TRUE(root);
        const double w = root->property("width").toDouble();
        EXPECT_GT(w, 0);
        // At the design width of 343 the height is 216; any other width scales it in proportion.
        EXPECT_DOUBLE_EQ(root->property("height").toDouble(), w * 216 / 343) << "height follows the width";
        // Only the physical face's number casts its two shadows: #213732 at 80 % (1, 2) and 40 % (-1, 0), blur 3.7.
        QList<QQuickItem*> shadows;
        // Walks down the tree of visual children and collects the shadows by name. It is a
        // std::function because a lambda has no name by which to call itself.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
            if (i->objectName() == "ravuCardFaceNumberShadow")
                shadows.append(i);
            for (QQuickItem* c : i->childItems())
                collect(c);
        };
        collect(qobject_cast<QQuickItem*>(root));
        if (QString(face) == "RAVUPhysicalCardWidget") {
            ASSERT_EQ(shadows.size(), 2);
            QList<std::tuple<int, int, int>> seen;
            for (QQuickItem* s : shadows) {
                const QColor c = s->property("color").value<QColor>();
                EXPECT_EQ(c.rgb(), QColor("#213732").rgb());
                EXPECT_DOUBLE_EQ(s->property("blurRadius").toDouble(), 3.7);
                // The opacity is rounded to whole per cent, because a colour stores it in steps
                // that do not hit 0.4 and 0.8 exactly.
                seen.append({int(std::lround(c.alphaF() * 100)), s->property("offsetX").toInt(), s->property("offsetY").toInt()});
            }
            // The order in the item tree is not part of the rule, so the tuples are sorted: 40 per
            // cent comes before 80.
            std::sort(seen.begin(), seen.end());
            EXPECT_EQ(seen, (QList<std::tuple<int, int, int>>{{40, -1, 0}, {80, 1, 2}}));
        } else {
            EXPECT_TRUE(shadows.isEmpty());
        }
        page->screenshot(shot(QStringLiteral("ravu_card_face_%1").arg(face)));
        page.reset();
    }
    // The loop ends with no page, so a harness is put back as the test found it.
    page = std::make_unique<PageHarness>();
}

// The card screens are drawn in design units: on a wider phone their boxes, gaps, corners and type
// grow with the screen.
TEST_P(RavuCardPagesTest, LengthsScaleWithAWiderScreen)
{
    // Makes the screen 414 wide in place of the design's 375, a factor of about 1.1.
    ScreenUtil::instance().configure(414, 896);
    // The scale is shared by the whole process. The guard resets it even when an ASSERT leaves the
    // test early, or later tests would measure against the wrong width.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const double k = ScreenUtil::instance().w(1);
    // Makes sure there is something to see: with a factor near 1, lengths that do not scale would
    // pass within the tolerance.
    ASSERT_GT(k, 1.05);
    struct Case
    {
        const char* item;
        const char* property; // "font" reads the drawn type size in pixels
        double design;
    };
    // Compares each item's drawn size with its design size times the factor. A height of 64, for
    // example, has to come out at about 70.7.
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            QQuickItem* item = page->item(c.item);
            // Ends this lambda, not the test: the remaining cases of the same call are skipped and
            // the test goes on.
            ASSERT_NE(item, nullptr) << c.item;
            const double got = QByteArray(c.property) == "font"
                ? ScreenUtil::instance().fontPixels(item->property("font").value<QFont>())
                : item->property(c.property).toDouble();
            // Corners follow the app's corner scale, every other length the width's.
            const double want = QByteArray(c.property) == "radius" ? ScreenUtil::instance().r(c.design) : c.design * k;
            EXPECT_NEAR(got, want, 0.05) << c.item << "." << c.property;
        }
    };
    // The window is as wide as the screen it scales to.
    PageLoadOptions wide;
    wide.windowSize = {414, 896};
    // Loads through the harness itself, since the window size has to be passed along with the
    // page.
    const auto openWide = [&](const QString& file, const QVariantMap& props = {}) {
        return page->load(QStringLiteral("qrc:/App/features/ravu_card/") + file, props, wide);
    };
    const auto fresh = [&] {
        page.reset();
        page = std::make_unique<PageHarness>();
    };

    ASSERT_TRUE(openWide("pages/mine/RavuCardMinePage.qml"));
    await(Get::find<RavuCardMineLogic>()->onRefresh());
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuMineHint"); }));
    check({{"ravuMineMenu0", "height", 64}, {"ravuMineCard0", "radius", 8}, {"ravuMineHint", "radius", 6}, {"ravuMineHintText", "font", 12}});
    {
        QQuickItem* menu = page->item("ravuMineMenu");
        // Positions scale as well, not just the sizes of the boxes.
        EXPECT_NEAR(menu->x(), 16 * k, 0.05);
        EXPECT_NEAR(page->item("ravuMineList")->mapToScene({0, 0}).y() - menu->mapToScene({0, menu->height()}).y(), 8 * k, 0.05);
    }
    page->screenshot(shot("ravu_card_mine_wide"));
    fresh();
    Get::remove<RavuCardMineLogic>();

    const RavuCardCardItem card = await(RavuCardRepository::getMyCardList())->at(0);
    ASSERT_TRUE(openWide("pages/detail/RavuCardDetailPage.qml", {{"routeArguments", toQJsonValue(card.toJson()).toObject().toVariantMap()}}));
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuDetailNumber") == "4000 **** **** 1234"; }));
    check({{"ravuDetailBox", "radius", 8}, {"ravuDetailApply", "height", 44}, {"ravuDetailApply", "radius", 6}, {"ravuDetailStatus", "font", 12}});
    fresh();
    Get::remove<ravuCardDetailLogic>();

    ASSERT_TRUE(openWide("pages/person_info/RavuCardPersonInfoPage.qml"));
    // The rows are measured with the profile loaded, once the placeholder is gone.
    ASSERT_TRUE(page->waitFor([&] { return Get::find<ravuCardPersonInfoController>()->phoneText() != "-"; }));
    check({{"ravuPersonAvatar", "width", 32}, {"ravuPersonTip", "radius", 6}});
    fresh();

    ASSERT_TRUE(openWide("pages/landing/RavuCardLandingPage.qml"));
    check({{"ravuLandingHero", "height", 192}, {"ravuLandingHotBadge", "height", 23 + 8}, {"ravuLandingTitle", "font", 26}});
    page->screenshot(shot("ravu_card_landing_wide"));
    fresh();

    // The face keeps its 343 : 216 shape at the scaled design width.
    QObject* face = openWide("widgets/RAVUVirtualCardWidget.qml", {{"cardNumber", "4000 **** **** 1234"}});
    ASSERT_TRUE(face);
    // No width is given here, so the face falls back on its implicit width, which has to follow
    // the screen.
    EXPECT_NEAR(face->property("implicitWidth").toDouble(), 343 * k, 0.05);
    fresh();
}

// The card form row's own check and formatters: a validator replaces the fixed error, "always"
// shows it before any edit, and every change goes out under both names.
TEST_P(RavuCardPagesTest, FormRowChecksWithItsValidator)
{
    // Starts with the one-letter text "a", which the validator below rejects. That makes it
    // possible to tell an error held back from no error at all.
    QObject* row = open("widgets/RavuCardFormItemWidget.qml", {{"objectName", "row"}, {"subTitle", "Hint"}, {"text", "a"}, {"width", 300}});
    ASSERT_TRUE(row);
    // A script value belongs to the engine that made it, so the functions are created in the
    // page's own engine.
    row->setProperty("validator", QVariant::fromValue(page->engine().evaluate("(function(t) { return t.length < 2 ? 'Too short' : '' })")));
    row->setProperty("inputFormatters", QVariant::fromValue(page->engine().evaluate("[{ formatText: function(o, t) { return t.toUpperCase() } }]")));
    const auto shown = [&] { return page->find<QObject>("rowField")->property("shownError").toString(); };
    EXPECT_EQ(shown(), "") << "nothing before an edit";
    // Shows the error at once for the text already there, without an edit.
    row->setProperty("autoValidateMode", "always");
    EXPECT_EQ(shown(), "Too short");
    // The row's signals are declared in QML and have no C++ member to point at, so the spies
    // connect by signature.
    QSignalSpy changed(row, SIGNAL(changed(QString)));
    QSignalSpy edited(row, SIGNAL(edited(QString)));
    page->setText("rowField", "");
    // The text is cleared and typed again as "ab". The formatter turns it into "AB", and with two
    // letters the validator is satisfied, so the error goes.
    page->typeText("rowFieldTextInput", "ab");
    EXPECT_EQ(page->text("rowField"), "AB") << "the given formatter runs";
    EXPECT_EQ(shown(), "");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), "AB");
    // Equal counts show that neither signal is left out for some of the changes, the clearing
    // included.
    EXPECT_EQ(changed.size(), edited.size());
}

// Runs the tests of this class once per theme; the expected colours above are chosen by the same
// parameter.
INSTANTIATE_PAGE_THEMES(RavuCardPagesTest);

} // namespace
