// The verification screens in both themes against the sandbox, signed in as the demo account:
// every state of the centre and the status page, the photo slots empty, uploading and filled.
#include "common/widgets/common_snack_bar.h"
#include "features/kyc/controller/kyc_controller.h"
#include "features/kyc/controller/kyc_info_submitted_controller.h"
#include "features/kyc/controller/kyc_liveness_action_controller.h"
#include "common/service/upload_repository.h"
#include "features/kyc/kyc_fixture_test.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QFont>
#include <QSet>
#include <QPointer>
#include <QTest>

namespace {

using namespace account_test;
using namespace kyc_test;

// Each test drives one screen at a time through the inherited page harness, with HTTP answered by
// the sandbox. A test first puts its state into the status service or a controller, then loads the
// screen, waits for it to come to rest, checks it and takes a screenshot. Assigning a new harness
// to page moves on to the next screen, while controllers put into Get stay and carry their values
// over. Screens loaded with open() stand alone; those that open a sheet are loaded through
// RouterStackView with their route pushed first. Router and ScreenUtil are shared instances, so
// what a test changes there reaches the screens that follow it.
class KycPagesTest : public AccountPageTest
{
protected:
    KycPagesTest() : AccountPageTest(true) {}

    void SetUp() override
    {
        // The base set-up runs first, so the service is registered on top of what it prepares.
        // holdRecord() already needs the signed-in user and the sandbox.
        AccountPageTest::SetUp();
        status = Get::put(new KycStatusService(), {}, true);
    }

    QObject* open(const QString& file, const QVariantMap& parameters = {})
    {
        // The parameters go in as one property, routeParameters, without touching the router. The
        // result doubles as the success check: callers wrap it in ASSERT_TRUE, so a null object
        // stops the test.
        return page->load(kKycPages + file, {{"routeParameters", parameters}});
    }

    /// Holds this record for the signed-in user; refreshes fail, so the page keeps it.
    void holdRecord(std::optional<qint64> s, std::optional<qint64> a, QString reason = {})
    {
        KycAuthInfoResp r;
        r.country = CountryInfo::fromJson(QJsonObject{{"countryId", 9}, {"shortName", "VN"}, {"code", "84"}});
        // The inner record is created even when both states are nullopt, so holdRecord(nullopt,
        // nullopt) means a record without states. Having no record at all is a different case,
        // reached through status->clear().
        r.userAuthInfoVo = UserAuthInfoVo();
        r.userAuthInfoVo->status = s;
        r.userAuthInfoVo->advanceAuthStatus = a;
        // Without a reason failReason stays as it was constructed and is not set to an empty text.
        if (!reason.isEmpty())
            r.userAuthInfoVo->failReason = reason;
        status->applyRecord(r, user().getUserId());
        // Without this fault the page's own refresh would bring the demo account's record, which
        // shows as verified, over the one applied above.
        sandbox().injectHttpFault(KycRepository::infoPath, httpFault(503));
    }

    /// The country page on the router's stack, so its sheet has a holder.
    void openCountryPageUnderRouter()
    {
        // The route is registered and pushed before the stack view is loaded, so the view comes up
        // with this page on it. fromAdvanced makes it the four-step flow, which is why the badge
        // reads 1/4 there.
        Router::instance().setRoutes({GetPage("/kyc/selectCountryAndIdTypePage", QUrl(kKycPages + "KycSelectCountryAndIdTypePage.qml"))});
        Router::instance().toNamed("/kyc/selectCountryAndIdTypePage", {}, {{"fromAdvanced", "true"}});
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
        // Loading the stack view does not mean that the page inside it is ready, so its existence
        // is polled for up to five seconds.
        ASSERT_TRUE(page->waitFor([&] { return page->exists("kycSelectCountryPage"); }, 5000));
    }
    void openSheet()
    {
        // The sheet counts as open when its eight rows exist and nothing moves any more;
        // tapCountry() computes a scene position, which would miss a row still sliding in. A
        // failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        page->tap("kycCountryBox");
        ASSERT_TRUE(page->waitFor([&] { return page->findAll("countryAlertRow").size() == 8; }, 5000));
        ASSERT_TRUE(page->waitForRest());
    }
    QQuickItem* countryRow(const QString& nameEn)
    {
        // The match is on the exact English name in the row's model data. A name without a row
        // gives nullptr, which tapCountry() turns into a failure carrying the name.
        for (QObject* o : page->findAll("countryAlertRow"))
            if (o->property("modelData").toMap().value("name").toString() == nameEn)
                return qobject_cast<QQuickItem*>(o);
        return nullptr;
    }
    void tapCountry(const QString& nameEn)
    {
        QQuickItem* row = countryRow(nameEn);
        ASSERT_NE(row, nullptr) << nameEn.toStdString();
        // Brought into view as a user scrolls to it.
        QQuickItem* list = page->item("countryAlertList");
        // The row's top is measured relative to the visible list. With a list 400 high, a row 56
        // high and contentY 0, a top of 420 gives 420 + 56 > 400, so contentY becomes 0 + 420 - 56
        // = 364 and the row lands at 56, one row below the upper edge. A row above the view ends
        // up at the same place.
        const QPointF top = row->mapToItem(list, QPointF(0, 0));
        if (top.y() < 0 || top.y() + row->height() > list->height()) {
            const double contentY = list->property("contentY").toDouble();
            list->setProperty("contentY", contentY + top.y() - row->height());
            ASSERT_TRUE(page->waitForRest());
        }
        // Mapped after the scrolling, since the row's scene position has changed with contentY.
        // The click goes to the window at that point, so it passes through normal hit testing.
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, centre.toPoint());
        advance(120); // the sheet closes a moment after the tick moves

    }
    QStringList markedCountries()
    {
        // All marked rows are collected instead of stopping at the first, so a second country
        // marked by mistake makes the comparison with a one-name list fail.
        QStringList out;
        for (QObject* o : page->findAll("countryAlertRow"))
            if (o->property("modelData").toMap().value("isSelected").toBool())
                out << o->property("modelData").toMap().value("name").toString();
        return out;
    }

    // Set in SetUp() and handed to Get::put there; the fixture itself does not delete it. Tests
    // use it to hold, clear or refresh the user's record.
    KycStatusService* status = nullptr;
};

TEST_P(KycPagesTest, CentreInEachState)
{
    // s is the state of the basic verification and a that of the advanced one. The keys name the
    // text expected on each card's button, and the flags say whether that button can be pressed.
    struct Case
    {
        const char* name;
        std::optional<qint64> s, a;
        const char* basicKey;
        bool basicOn;
        const char* advancedKey;
        bool advancedOn;
    };
    // In both columns 1 shows as under review, 2 as done and 3 as rejected. A button is enabled
    // where the user can still act, that is when the step has not been started or was rejected,
    // and disabled while under review or done. Basic under review does not lock the advanced
    // button.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt, "kyc_primary_certification", true, "kyc_advanced_certification", true},
        {"basic_review", 1, 0, "status_under_review", false, "kyc_advanced_certification", true},
        {"basic_rejected", 3, 0, "kyc_primary_rejected", true, "kyc_advanced_certification", true},
        {"basic_done", 2, 0, "kyc_primary_certification_completed", false, "kyc_advanced_certification", true},
        {"advanced_review", 2, 1, "kyc_primary_certification_completed", false, "status_under_review", false},
        {"advanced_rejected", 2, 3, "kyc_primary_certification_completed", false, "kyc_advanced_rejected", true},
        {"advanced_done", 2, 2, "kyc_primary_certification_completed", false, "kyc_advanced_passed", false},
    };
    for (const Case& c : cases) {
        // A new harness for each row of the table, so that nothing the previous state left on the
        // page can satisfy the checks. The record is held before the page opens, because the page
        // reads it from then on.
        page = std::make_unique<PageHarness>();
        holdRecord(c.s, c.a);
        // The sandbox's count runs on through the loop, so it is taken before the page opens and
        // has to grow. If two refreshes were answered so far, the wait ends at the third, which
        // belongs to this page.
        const int refreshes = sandbox().answered(KycRepository::infoPath);
        ASSERT_TRUE(open("KycVerifyPage.qml", {{"fromVisa", "true"}}));
        // The page's refresh has failed; the held record stays.
        ASSERT_TRUE(page->waitFor([&] { return sandbox().answered(KycRepository::infoPath) > refreshes; }));
        ASSERT_TRUE(page->waitForRest());
        // The label is compared through its text key, so the check holds in whatever language the
        // runtime has loaded. The case name is streamed in because the same lines run for seven
        // states.
        EXPECT_EQ(page->text("basicCardButtonLabel"), LtRuntime::textByKey(c.basicKey)) << c.name;
        EXPECT_EQ(page->item("basicCardButton")->isEnabled(), c.basicOn) << c.name;
        EXPECT_EQ(page->text("advancedCardButtonLabel"), LtRuntime::textByKey(c.advancedKey)) << c.name;
        EXPECT_EQ(page->item("advancedCardButton")->isEnabled(), c.advancedOn) << c.name;
        // The tip has its number filled in, here 4, and is the same in all seven states.
        EXPECT_EQ(page->text("advancedCardTip"), LtRuntime::messageByKey("kyc_need_complete_steps", {4}));
        page->screenshot(shot(QStringLiteral("kyc_centre_") + c.name));
    }
}

TEST_P(KycPagesTest, CentreOpensTheFlowWithItsEntryValues)
{
    Router::instance().setRoutes({GetPage("/kyc/selectCountryAndIdTypePage", QUrl("qrc:/App/features/kyc/pages/KycSelectCountryAndIdTypePage.qml"))});
    // State 1 with 0 is the basic_review case of the table above, in which the advanced button is
    // enabled and can be tapped.
    holdRecord(1, 0);
    ASSERT_TRUE(open("KycVerifyPage.qml", {{"fromVisa", "true"}}));
    ASSERT_TRUE(page->waitForRest());
    page->tap("advancedCardButton");
    // The tap pushes a route, so the test waits for the router to name it before it reads the
    // parameters, which belong to the current route.
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/kyc/selectCountryAndIdTypePage"; }));
    const RouteParameters p = Router::instance().parameters();
    EXPECT_EQ(p.value("fromAdvanced"), "true") << "basic still under review: the flow in advanced mode";
    EXPECT_EQ(p.value("fromVisa"), "true");
    // The test passed in nothing but fromVisa; the return path is added on the way to the flow.
    EXPECT_EQ(p.value("kyc.backTo"), "/kyc/verifyPage");
}

TEST_P(KycPagesTest, CountryAndDocumentPage)
{
    ASSERT_NO_FATAL_FAILURE(openCountryPageUnderRouter());
    // The name is empty until a country has been set, so a filled name shows that the page has
    // chosen one by itself, without a tap. The Next button is enabled from then on.
    ASSERT_TRUE(page->waitFor([&] { return !page->text("kycCountryName").isEmpty(); }, 5000));
    EXPECT_EQ(page->text("kycStepBadge"), "1/4");
    EXPECT_TRUE(page->item("kycCountryNext")->isEnabled());
    page->tap("kycIdType1");
    // Found, not put: the test registers no controller here, so this is the one that came with the
    // page. The tap on the second document type must reach it, and that type asks for two
    // pictures.
    auto* ctl = Get::find<KycController>();
    EXPECT_EQ(ctl->selectIdIndex(), 1);
    EXPECT_EQ(ctl->picTypes().size(), 2);
    // The flag is a network picture: the screen is shot once it has arrived.
    EXPECT_TRUE(page->waitFor([&] { return page->item("kycCountryFlag")->property("status").toInt() == 1; }, 5000));
    page->screenshot(shot("kyc_country_passport"));

    // The shared sheet: grouped A to Z, no dialling codes; a tapped country replaces the page's.
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_TRUE(page->item("countryAlertGroup_A")->isVisible());
    EXPECT_TRUE(page->item("countryAlertGroup_U")->isVisible());
    EXPECT_TRUE(page->item("countryAlertSearch")->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapCountry("United States"));
    // The sheet has to be gone before the next openSheet(); its old rows would otherwise count as
    // the newly opened ones.
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("selectCountryAlert"); }));
    EXPECT_EQ(ctl->countryInfo().shortName, "US");
    EXPECT_EQ(ctl->selectIdIndex(), 1) << "a new country keeps the document type";

    // Marked by its id: Canada shares the United States' dialling code but is not marked.
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_EQ(markedCountries(), QStringList{"United States"});
    page->screenshot(shot("kyc_country_sheet"));
    ASSERT_NO_FATAL_FAILURE(tapCountry("Canada"));
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("selectCountryAlert"); }));
    EXPECT_EQ(ctl->countryInfo().shortName, "CA");
    // Opened a third time to see that the mark has moved: Canada has it and the United States has
    // lost it.
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_EQ(markedCountries(), QStringList{"Canada"});
}

TEST_P(KycPagesTest, ACountryListThatFailedIsAskedAgainWhenTheSheetOpens)
{
    // Refused once (a business failure, so nothing asks again by itself).
    sandbox().injectHttpFault("/v1/user/country/countryInfos", httpFault(std::nullopt, 1, 5001, "busy"));
    ASSERT_NO_FATAL_FAILURE(openCountryPageUnderRouter());
    auto* ctl = Get::find<KycController>();
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests("/v1/user/country/countryInfos").size() == 1; }, 5000));
    EXPECT_TRUE(ctl->countries().isEmpty());
    EXPECT_FALSE(page->item("kycCountryNext")->isEnabled()) << "no country yet";
    ASSERT_NO_FATAL_FAILURE(openSheet());
    ASSERT_NO_FATAL_FAILURE(tapCountry("Japan"));
    // The pick gives the page a country while the first list request has failed. The order matters
    // for the check below: a list that arrives fills in a country when there is none, as the
    // previous test shows, and must not replace JP.
    ASSERT_TRUE(page->waitFor([&] { return ctl->hasCountry(); }));
    EXPECT_EQ(ctl->countryInfo().shortName, "JP");
    ASSERT_TRUE(page->waitFor([&] { return !ctl->countries().isEmpty(); })) << "the page asked again";
    EXPECT_EQ(ctl->countryInfo().shortName, "JP") << "the late list does not undo the pick";
    EXPECT_TRUE(page->item("kycCountryNext")->isEnabled());
}

TEST_P(KycPagesTest, PhotoSlotsEmptyUploadingAndFilled)
{
    // Put before the first screen and kept to the end, so that the example page, the upload page
    // and the later harnesses work on the same slots.
    auto* ctl = Get::put(new KycController());
    ctl->setSelectIdIndex(0);
    // fromAdvanced is false here, so the flow has three steps and this page is 2/3; in advanced
    // mode the total is four.
    ASSERT_TRUE(open("KycUploadPicExamplePage.qml", {{"fromAdvanced", "false"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("kycStepBadge"), "2/3");
    EXPECT_EQ(page->text("kycExampleHeading"), LtRuntime::textByKey("ravu_prepare_id"));
    {
        // One good example, three bad ones, each its own picture, drawn at its size and never enlarged.
        const struct { const char* name; double width, height; } pictures[] = {
            {"icon_kyc_new_card_bg1", 150, 106}, {"icon_kyc_center_right", 20, 20}, {"icon_kyc_new_card_bg2", 80, 56},
            {"icon_kyc_new_card_bg3", 80, 56},   {"icon_kyc_new_card_bg4", 80, 56},
        };
        // Collects the file each picture really loaded. If two names fell back to the same file,
        // the set would hold four paths and the check for five would fail.
        QSet<QString> loaded;
        for (const auto& p : pictures) {
            SCOPED_TRACE(p.name);
            QQuickItem* item = page->item(QStringLiteral("exImage_") + p.name);
            EXPECT_EQ(item->width(), p.width);
            EXPECT_EQ(item->height(), p.height);
            const QSizeF natural = item->property("naturalSize").toSizeF();
            // The picture's own size must be at least the drawn size. A source 79 wide drawn at 80
            // would be stretched and fails, while a larger one is scaled down and passes.
            EXPECT_GE(natural.width(), p.width);
            EXPECT_GE(natural.height(), p.height);
            loaded.insert(item->property("loadedPath").toString());
        }
        EXPECT_EQ(loaded.size(), 5);
        // Two parents up from the picture is the frame that carries the rounded border, so the
        // check depends on this nesting. A wrapper added around the picture means adapting the
        // climb.
        QQuickItem* box = page->item("exImage_icon_kyc_new_card_bg2")->parentItem()->parentItem();
        EXPECT_EQ(box->property("radius").toDouble(), 8);
        // border is a grouped property, read here as an object of its own. The number is in ARGB
        // order: alpha 0x4D is 77 of 255, about 30 percent, over the red FC495C.
        EXPECT_EQ(box->property("border").value<QObject*>()->property("color").value<QColor>(), QColor::fromRgba(0x4DFC495C));
    }
    page->screenshot(shot("kyc_upload_example"));

    // The controller stays and its slots have not been filled yet, so this second screen shows the
    // empty state.
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("KycUploadPicPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->item("kycFrontSlotUpload")->isVisible());
    EXPECT_TRUE(page->item("kycBackSlotSizeNote")->isVisible());
    EXPECT_FALSE(page->item("kycUploadConfirm")->isEnabled());
    {
        // The placeholder card at its own size, its clear middle taller than the chip laid on it.
        QQuickItem* placeholder = page->item("kycBackSlotPlaceholder");
        EXPECT_EQ(placeholder->size(), QSizeF(160, 100));
        EXPECT_EQ(page->item("kycBackSlotUpload")->height(), 36);
    }
    page->screenshot(shot("kyc_upload_empty"));

    // Declared at function level because the slots refer to the file in it by path; the directory
    // and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(sandbox_kyc::kFixtureIdColour);
    image.save(dir.filePath("front.png"));
    // The three values are the uploaded address, the local file and the progress. With no address
    // and 0.42 the slot counts as uploading: the progress cover shows and the upload chip is
    // hidden.
    ctl->setSlot(PicType::frontPic, {"", dir.filePath("front.png"), 0.42});
    EXPECT_TRUE(page->waitFor([&] { return page->item("kycFrontSlotProgress")->isVisible(); }));
    EXPECT_TRUE(page->item("kycFrontSlotProgress")->isVisible());
    EXPECT_FALSE(page->item("kycFrontSlotUpload")->isVisible());
    {
        // The slot and its progress cover as drawn, the same in both themes.
        const struct { const char* item; const char* property; QVariant value; } look[] = {
            {"kycFrontSlot", "height", 196.0},
            {"kycFrontSlotProgress", "color", QColor::fromRgba(0x80000000)},
            {"kycFrontSlotProgressBar", "width", 120.0},
            {"kycFrontSlotProgressBar", "color", QColor::fromRgba(0xFF808080)},
            {"kycFrontSlotDelete", "width", 36.0},
        };
        for (const auto& l : look)
            EXPECT_EQ(page->item(l.item)->property(l.property), l.value) << l.item << "." << l.property;
    }
    page->screenshot(shot("kyc_upload_uploading"));

    // Both slots now have an address and progress 1, which takes the cover away. The back slot
    // reuses the front's local file, as the content does not matter for this state.
    ctl->setSlot(PicType::frontPic, {"https://x/front.png", dir.filePath("front.png"), 1});
    ctl->setSlot(PicType::backPic, {"https://x/back.png", dir.filePath("front.png"), 1});
    // Called for its effect before the wait: with front and back filled, the confirm button that
    // was disabled in the empty state has to become enabled.
    ctl->isEnableSubmit(false);
    EXPECT_TRUE(page->waitFor([&] { return page->item("kycUploadConfirm")->isEnabled(); }));
    EXPECT_FALSE(page->item("kycFrontSlotProgress")->isVisible());
    EXPECT_TRUE(page->item("kycFrontSlotDelete")->isVisible());
    EXPECT_TRUE(page->item("kycUploadConfirm")->isEnabled());
    page->screenshot(shot("kyc_upload_filled"));
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());
    page->tap("kycFrontSlotDelete");
    // Checked right after the tap without waiting, so deleting must clear the front picture at
    // once and with no question in between.
    EXPECT_TRUE(ctl->frontImg().isEmpty());
    // The shared camera-or-album choice in the app's bottom dialog, without its Cancel row.
    page = std::make_unique<PageHarness>();
    Router::instance().setRoutes({GetPage("/kyc/basicUploadPicPage", QUrl(kKycPages + "KycUploadPicPage.qml"))});
    Router::instance().toNamed("/kyc/basicUploadPicPage");
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("kycUploadPicPage"); }, 5000));
    ASSERT_TRUE(page->waitForStackIdle());
    // This works because the front slot was emptied above. The controller still holds the back
    // picture, and a filled front slot would offer its delete button instead of the upload chip.
    page->tap("kycFrontSlotUpload");
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().isBottomSheetOpen() && page->exists("selectPickerMedia"); }));
    EXPECT_TRUE(page->item("pickerCamera")->isVisible());
    EXPECT_FALSE(page->item("pickerCancel")->isVisible());
    ASSERT_TRUE(page->waitForRest());
    // The point (0, 56) in the album row stands for its lower edge. In a window 844 high, a row
    // starting at 780 ends at 836 and passes; one starting at 800 ends at 856 and is cut off.
    EXPECT_LE(page->item("pickerAlbum")->mapToScene(QPointF(0, 56)).y(), page->item("pickerAlbum")->window()->height())
        << "both rows on screen";
    page->screenshot(shot("kyc_upload_picker"));
    // Closed and waited for before the harness is replaced. The router is shared, so an open sheet
    // would still be reported on the next screen.
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    page = std::make_unique<PageHarness>();
    // The front and back pictures come in as route parameters here, so what is missing for Next is
    // the hand-held one.
    ASSERT_TRUE(open("KycUploadHandPicPage.qml", {{"frontImg", "https://x/front.png"}, {"backImg", "https://x/back.png"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->item("kycHandNext")->isEnabled()) << "the hand-held photo is required here";
    page->screenshot(shot("kyc_upload_hand"));
}

TEST_P(KycPagesTest, BasicInformationPrefillAndConfirmRule)
{
    auto* ctl = Get::put(new KycController());
    // Set before the page loads, to have a value that the prefill from the recognised data could
    // overwrite.
    ctl->setName("Earlier Name");
    // On the router's stack, so the shared date sheet has a holder.
    Router::instance().setRoutes({GetPage("/kyc/basicInfoPage", QUrl(kKycPages + "KycBasicVerifyInfoPage.qml"))});
    Router::instance().toNamed("/kyc/basicInfoPage", {}, {{"ocrIdNum", "G12345678"}, {"ocrName", ""}, {"fromAdvanced", "true"}});
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("kycBasicInfoPage"); }, 5000));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(ctl->idNum(), "G12345678");
    EXPECT_EQ(ctl->name(), "Earlier Name") << "an empty recognised name keeps the earlier one";
    EXPECT_EQ(page->text("kycStepBadge"), "3/4");
    // The number and the name are filled by now and the birth date alone is missing; setting it
    // below is enough to enable the button.
    EXPECT_FALSE(page->item("kycBasicConfirm")->isEnabled());
    ctl->setBirth("1990-01-02");
    EXPECT_TRUE(page->waitFor([&] { return page->item("kycBasicConfirm")->isEnabled(); }));
    EXPECT_TRUE(page->item("kycBasicConfirm")->isEnabled());
    page->typeText("kycFullNameTextInput", "X");
    // Tested with contains, since the field already holds the earlier name and the place where the
    // typed letter lands is not part of the rule.
    EXPECT_TRUE(ctl->name().contains("X")) << "typing updates the controller on every change";
    EXPECT_EQ(page->item("kycBirthCalendar")->property("status").toInt(), ThemedImage::Ready) << "the date box's calendar picture";
    page->screenshot(shot("kyc_basic_info"));
    page->tap("kycBirthBox");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("datePickerConfirm"); })) << "the shared date picker";
    QQuickItem* sheet = page->item("datePickerForDate");
    // The picker opens on the date held by the controller. Its upper limit is compared with
    // latestBirthDate() instead of a fixed date, because a written-out limit could go out of date.
    EXPECT_EQ(sheet->property("initialDateTime").toDateTime().date(), QDate(1990, 1, 2));
    EXPECT_EQ(sheet->property("minDateTime").toDateTime().date(), QDate(1900, 1, 1));
    EXPECT_EQ(sheet->property("maxDateTime").toDateTime().date(), QDate::fromString(ctl->latestBirthDate(), "yyyy-MM-dd"));
    // Counts the wheels named year, month and day that are not moving. A wheel that has not been
    // created yet is not counted either, so the condition waits for the wheels to appear as well
    // as to stop.
    const auto wheelsAtRest = [&] {
        int still = 0;
        for (QQuickItem* item : page->item("datePickerWheels")->findChildren<QQuickItem*>())
            if (QStringList{"year", "month", "day"}.contains(item->objectName()) && !item->property("moving").toBool())
                ++still;
        return still == 3;
    };
    ASSERT_TRUE(page->waitFor(wheelsAtRest));
    page->settle();
    page->screenshot(shot("kyc_basic_info_date"));
    // The date is set on the sheet directly instead of turning three wheels; the tap then covers
    // the way from the confirm button to the controller. The result is in yyyy-MM-dd form with
    // zeros filled in, so 9 July 1985 becomes 1985-07-09.
    sheet->setProperty("picked", QDateTime(QDate(1985, 7, 9), QTime(0, 0)));
    page->tap("datePickerConfirm");
    EXPECT_TRUE(page->waitFor([&] { return ctl->birth() == "1985-07-09"; }));
}

TEST_P(KycPagesTest, StatusPageInEachOutcome)
{
    struct Case
    {
        const char* name;
        std::optional<qint64> s, a;
        const char* title;
        const char* button;
        bool reset;
    };
    // States 0 and 3 share the failure title and the button to verify again; what sets 3 apart is
    // the visible reason. The reset entry belongs to state 2 alone.
    const Case cases[] = {
        {"unverified", 0, 0, "kyc_fail", "ravu_revalidate", false},
        {"review", 1, 0, "kyc_verify_submit", "visa_card_return", false},
        {"verified", 2, 0, "kyc_success", "visa_card_return", true},
        {"rejected", 3, 0, "kyc_fail", "ravu_revalidate", false},
    };
    for (const Case& c : cases) {
        page = std::make_unique<PageHarness>();
        holdRecord(c.s, c.a);
        // The reason travels as a route parameter. holdRecord() is called without one, so the text
        // on the page cannot come from the held record.
        ASSERT_TRUE(open("KycInfoSubmittedPage.qml", {{"fromVisa", "true"}, {"reviewFailedReason", c.s == 3 ? "Photo is blurry" : ""}}));
        ASSERT_TRUE(page->waitFor([&] { return page->item("kycSubmittedBody")->isVisible(); }, 5000));
        EXPECT_EQ(page->text("kycSubmittedTitle"), LtRuntime::textByKey(c.title)) << c.name;
        EXPECT_EQ(page->text("kycSubmittedButtonLabel"), LtRuntime::textByKey(c.button)) << c.name;
        EXPECT_EQ(page->item("kycResetEntry")->isVisible(), c.reset) << c.name;
        EXPECT_EQ(page->item("kycSubmittedReason")->isVisible(), c.s == 3) << c.name;
        if (c.reset) {
            // The pill ends on its 16 arrow picture; the one-time notice sits 4 under the tip.
            QQuickItem* arrow = page->item("kycResetApplyArrow");
            ASSERT_TRUE(arrow);
            EXPECT_DOUBLE_EQ(arrow->width(), 16);
            // Takes the tip to be the first child, at the top of the shared parent. With a tip 20
            // high the notice must start at 24. An item placed before the tip would shift what is
            // measured.
            EXPECT_EQ(page->item("kycResetNotice")->y(), 4 + page->item("kycResetNotice")->parentItem()->childItems().at(0)->height());
        }
        {
            // Fixed sizes, not scaled with the screen: title 24, reason and description 14, label 16.
            const auto px = [&](const char* name) {
                return ScreenUtil::instance().fontPixels(page->item(name)->property("font").value<QFont>());
            };
            const struct { const char* item; double pixels; } fonts[] = {
                {"kycSubmittedTitle", 24}, {"kycSubmittedReason", 14}, {"kycSubmittedDescription", 14},
                {"kycSubmittedButtonLabel", 16}};
            // The font size is turned into pixels through ScreenUtil and compared with a small
            // tolerance, because the conversion works with fractions.
            for (const auto& f : fonts)
                EXPECT_NEAR(px(f.item), f.pixels, 0.01) << c.name << " " << f.item;
            EXPECT_EQ(page->item("kycSubmittedBody")->y(), 16 + 80) << "padding, then the gap above the picture";
            EXPECT_EQ(page->item("kycSubmittedButton")->height(), 48);
        }
        page->screenshot(shot(QStringLiteral("kyc_status_") + c.name));
    }
}

TEST_P(KycPagesTest, StatusPageOffersARetryWhenNoRecordCouldBeRead)
{
    // With the held record dropped and the refresh failing, the page has nothing to fall back on.
    // This is the difference from the cases above, where the refresh fails too but the record
    // stays.
    status->clear();
    sandbox().injectHttpFault(KycRepository::infoPath, httpFault(503));
    ASSERT_TRUE(open("KycInfoSubmittedPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("kycSubmittedBody")->isVisible(); }, 8000));
    EXPECT_EQ(page->text("kycSubmittedButtonLabel"), LtRuntime::textByKey("ravu_payee_sign_rewrite"));
    page->screenshot(shot("kyc_status_retry"));
    // The fault has to go before the tap, as the button sends the request again and would
    // otherwise meet the same 503.
    sandbox().clearHttpFaults();
    page->tap("kycSubmittedButton");
    ASSERT_TRUE(page->waitFor([&] { return page->text("kycSubmittedTitle") == LtRuntime::textByKey("kyc_success"); }, 8000))
        << "the demo account's record arrives on the retry";
}

TEST_P(KycPagesTest, FaceAdvancedResetAndLivenessPages)
{
    // The country is passed as JSON text inside the route parameter, not as a map.
    ASSERT_TRUE(open("KycFaceVerificationPage.qml", {{"livenessToken", "lv-3-token"}, {"selectedCountry", R"({"shortName":"SG"})"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("kycFaceTitle"), LtRuntime::textByKey("kyc_face_verification_title"));
    EXPECT_FALSE(page->item("kycFaceBusy")->isVisible());
    // The three prompts, each with its own picture, in this order.
    const char* tipPictures[] = {"icon_new_kyc_sun", "icon_new_kyc_yy", "icon_new_kyc_personal"};
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = page->item(QStringLiteral("kycFaceTip_%1").arg(i));
        ASSERT_TRUE(row);
        // The picture is looked up inside its own row, so pictures that are all present but in the
        // wrong order still fail.
        EXPECT_TRUE(row->findChild<QQuickItem*>(QStringLiteral("exImage_") + tipPictures[i])) << tipPictures[i];
    }
    page->screenshot(shot("kyc_face_verification"));

    // This controller serves the advanced information page and, further down, the proof-of-address
    // upload, where the test sets the picture on it directly.
    auto* flow = Get::put(new KycController());
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("AdvancedVerifyInfoPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->item("kycAdvancedNext")->isEnabled());
    flow->setCity("Singapore");
    flow->setAddress("8 Marina View");
    flow->setPostalCode("018960");
    EXPECT_TRUE(page->waitFor([&] { return page->item("kycAdvancedNext")->isEnabled(); }));
    EXPECT_TRUE(page->item("kycAdvancedNext")->isEnabled()) << "follows the controller's values, not the fields";
    page->screenshot(shot("kyc_advanced_info"));

    // Under the navigator, so the kind list opens in the app's bottom dialog.
    page = std::make_unique<PageHarness>();
    Router::instance().setRoutes({GetPage("/kyc/advancedUploadPicPage", QUrl(kKycPages + "AdvancedUploadPicPage.qml"))});
    Router::instance().toNamed("/kyc/advancedUploadPicPage");
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("kycAdvancedSubmit"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->item("kycAdvancedSubmit")->isEnabled());
    // The file name differs between the themes, so a dark run that loads the light placeholder
    // fails here.
    const QString placeholder = GetParam() == PageTheme::Dark ? "kyc_add_adress_pic_dark.svg" : "kyc_add_adress_pic.svg";
    // Used twice: before there is a picture and again after one failed to load. When no
    // placeholder is shown the pointer is null and the condition is false, so it can be polled.
    const auto placeholderShown = [&] {
        QQuickItem* shown = page->shown("kycAddressPicturePlaceholder");
        return shown && shown->property("loadedPath").toString().endsWith(placeholder);
    };
    EXPECT_TRUE(page->waitFor(placeholderShown)) << "no picture yet";
    EXPECT_EQ(page->text("kycAddressKindText"), LtRuntime::textByKey("kyc_bill_life"));
    page->tap("kycAddressKind");
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().isBottomSheetOpen() && page->exists("kycAddressKindLabel0"); }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->item("kycAddressKind0")->height(), 56);
    // The first kind is the one preselected on the page, so its label has the accent colour and
    // its row the check mark, while the second row has none.
    EXPECT_EQ(page->item("kycAddressKindLabel0")->property("color").value<QColor>(), QColor(0x00, 0xAD, 0xCB));
    EXPECT_TRUE(page->item("kycAddressKindCheck0")->isVisible());
    EXPECT_FALSE(page->item("kycAddressKindCheck1")->isVisible());
    page->screenshot(shot("kyc_advanced_upload_kinds"));
    page->tap("kycAddressKind2");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(page->text("kycAddressKindText"), LtRuntime::textByKey("kyc_address_verify"));
    page->waitForRest();
    page->screenshot(shot("kyc_advanced_upload"));
    // A picture address that cannot be loaded keeps the placeholder, and still counts as a picture.
    flow->setAddrIdPic(sandbox().baseUrl().toString() + "/static/kyc-missing.png");
    ASSERT_TRUE(page->waitFor([&] { return page->item("kycAdvancedSubmit")->isEnabled(); }));
    // Status 3 is Image.Error in Qt Quick. Waiting for it makes the placeholder check below
    // meaningful, as the placeholder could otherwise be seen merely because the load was still
    // running.
    EXPECT_TRUE(page->waitFor([&] { return page->find<QObject>("netWorkImagePicture")->property("status").toInt() == 3; }))
        << "the load fails";
    EXPECT_TRUE(placeholderShown());
    // A loaded picture is fitted to the area's width: a wide bill keeps its whole width.
    {
        QTemporaryDir dir;
        QImage wide(600, 200, QImage::Format_RGB32);
        wide.fill(Qt::gray);
        ASSERT_TRUE(wide.save(dir.filePath("wide.png")));
        // Loaded from a local file, so no network is involved. The temporary directory lives until
        // the end of this block, and the wait for loaded comes before that.
        flow->setAddrIdPic(QUrl::fromLocalFile(dir.filePath("wide.png")).toString());
        QQuickItem* picture = page->item("kycAddressPictureImage");
        ASSERT_TRUE(page->waitFor([&] { return picture->property("loaded").toBool(); }));
        EXPECT_EQ(picture->width(), page->item("kycAddressPicture")->width());
        // The source is 600 by 200, a ratio of 3 to 1: an area 300 wide must give a picture 100
        // high. Half a pixel is allowed for rounding.
        EXPECT_NEAR(picture->height(), picture->width() / 3, 0.5);
    }

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("KycResetApplyPage.qml", {{"failReason", "Blurry certificate"}}));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("kycResetPreviousReason"), "Blurry certificate");
    const auto fontPixels = [&](const char* name) {
        return ScreenUtil::instance().fontPixels(page->item(name)->property("font").value<QFont>());
    };
    EXPECT_NEAR(fontPixels("kycResetPreviousReason"), 14, 0.01) << "fixed, not scaled with the screen";
    EXPECT_NEAR(fontPixels("kycResetUploadLabel"), 14, 0.01);
    EXPECT_FALSE(page->item("kycResetSubmit")->isEnabled());
    {
        // The pinned button stays clear of the device's bottom inset.
        QQuickItem* submit = page->item("kycResetSubmit");
        // The distance from the button's lower edge to the end of its parent. With a parent 800
        // high and a button 48 high at y 720 it is 32, and an inset of 34 must raise it to 66.
        const auto gapBelow = [&] { return submit->parentItem()->height() - (submit->y() + submit->height()); };
        const double before = gapBelow();
        ScreenUtil::instance().setBottomSafeInset(34);
        EXPECT_TRUE(page->waitFor([&] { return gapBelow() == before + 34; }));
        // Put back because ScreenUtil is shared and the pages loaded later in this test would
        // otherwise be laid out with the inset. The wait also shows that the layout follows the
        // inset in both directions.
        ScreenUtil::instance().setBottomSafeInset(0);
        EXPECT_TRUE(page->waitFor([&] { return gapBelow() == before; }));
    }
    page->screenshot(shot("kyc_reset_apply"));

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("KycResetReviewingPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("kycResetNoticeTitle"), LtRuntime::textByKey("kyc_reset_reviewing_title"));
    EXPECT_NEAR(ScreenUtil::instance().fontPixels(page->item("kycResetNoticeTitle")->property("font").value<QFont>()), 24, 0.01);
    EXPECT_GE(page->item("exImage_review_ing")->property("naturalSize").toSizeF().width(), 120) << "sharp at its 120";
    page->screenshot(shot("kyc_reset_reviewing"));

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("KycResetRejectedPage.qml", {{"failReason", "   "}}));
    ASSERT_TRUE(page->waitForRest());
    // A reason made of blanks alone counts as none, so the page falls back to its standard text
    // instead of showing an empty line.
    EXPECT_EQ(page->text("kycResetNoticeText"), LtRuntime::textByKey("kyc_reset_rejected_page_desc")) << "blanks: the default";
    page->screenshot(shot("kyc_reset_rejected"));

    // Without a camera of the platform the page says so and keeps its busy indicator.
    page = std::make_unique<PageHarness>();
    // No camera factory is set in this test, so the page finds nothing to open. The countdown
    // stands at its starting value.
    ASSERT_TRUE(open("KycLivenessActionPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->item("kycLivenessBusy")->isVisible());
    EXPECT_EQ(page->item("kycLivenessBusy")->property("color").value<QColor>(), QColor(Qt::white)) << "white on the black disc";
    EXPECT_EQ(page->text("kycLivenessCountdown"), "5s");
    {
        // The stated gaps and colours, top to bottom.
        const auto top = [&](const char* name) { QQuickItem* i = page->item(name); return i->mapToScene(QPointF(0, 0)).y(); };
        const auto bottom = [&](const char* name) { QQuickItem* i = page->item(name); return i->mapToScene(QPointF(0, i->height())).y(); };
        EXPECT_EQ(top("kycLivenessPersonDisc") - bottom("kycLivenessCircle"), 40);
        EXPECT_EQ(top("kycLivenessAction") - bottom("kycLivenessPersonDisc"), 24);
        EXPECT_EQ(top("kycLivenessCountdownDisc") - bottom("kycLivenessAction"), 24);
        EXPECT_EQ(page->item("kycLivenessPersonDisc")->property("color").value<QColor>(), QColor("#E5F5FF"));
        EXPECT_EQ(page->item("kycLivenessCountdownDisc")->property("color").value<QColor>(), QColor("#FF3B30"));
        EXPECT_EQ(page->item("kycLivenessAction")->property("color").value<QColor>(), QColor("#007AFF"));
        EXPECT_EQ(page->item("kycLivenessRing")->property("color").value<QColor>(), QColor("#B3E5FC"));
    }
    page->screenshot(shot("kyc_liveness_action"));

    // The desktop's stand-in for the vendor's liveness screen: finish, three failures, cancel.
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(open("KycLivenessStandInPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("kycStandInFinishLabel"), LtRuntime::textByKey("finish"));
    EXPECT_TRUE(page->item("kycStandInFail2")->isVisible());
    EXPECT_TRUE(page->item("kycStandInCancel")->isVisible());
    page->screenshot(shot("kyc_liveness_stand_in"));
}

/// A front camera that opens and records at once; the page shows its (empty) live picture.
class OpenCamera : public LivenessCamera
{
public:
    // One camera, flagged as the front one, is enough for the page to find what it needs.
    QList<Description> cameras() override { return {{"front", true}}; }
    QCoro::Task<bool> open(Description) override { _open = true; co_return true; }
    QCoro::Task<bool> startRecording() override { co_return true; }
    // There is no recording behind it, so the path is empty.
    QCoro::Task<QString> stopRecording() override { co_return QString(); }
    void release() override { _open = false; }
    bool isOpen() const override { return _open; }
    void setPreview(QObject* output) override { preview = output; }
    // Static because the factory hands each camera over as a unique_ptr and the test has no other
    // way to reach it. QPointer turns null when the page's video output is destroyed, so a later
    // theme's run does not take the earlier output for its own.
    static inline QPointer<QObject> preview;

private:
    bool _open = false;
};

TEST_P(KycPagesTest, LivenessPageShowsTheCameraInTheDisc)
{
    // Set before the page is opened, so that the camera is there when the page asks for one.
    KycLivenessActionController::setCameraFactory([] { return std::make_unique<OpenCamera>(); });
    ASSERT_TRUE(open("KycLivenessActionPage.qml", {{"livenessId", "lv-1"}}));
    ASSERT_TRUE(page->waitFor([&] { return !page->item("kycLivenessBusy")->isVisible(); }, 3000));
    ASSERT_TRUE(page->waitFor([&] { return OpenCamera::preview != nullptr; }, 3000)) << "the page hands its video output over";
    EXPECT_EQ(OpenCamera::preview->objectName(), "kycCameraPreview");
    EXPECT_EQ(page->text("kycLivenessAction"), LtRuntime::textByKey("kyc_action_blink"));
    page->screenshot(shot("kyc_liveness_camera"));
    // The page goes first, so that none is alive when the factory is emptied. The factory is
    // static and outlasts the test; left in place, it would give a camera to tests that expect
    // none, such as the liveness page above.
    page.reset();
    KycLivenessActionController::setCameraFactory({});
}

TEST_P(KycPagesTest, CardHolderPagePrefillsLocksAndChooses)
{
    // Here the sandbox answers without a fault, so the demo account's real record is loaded before
    // the page opens. The form takes the names and the birthday from it.
    await(status->refreshKycStatus());
    // Under the router: the choices open in the app's bottom dialog.
    Router::instance().setRoutes({GetPage("/ravuCard/kyc/virtual/verify", QUrl("qrc:/App/features/ravu_card/pages/kyc/RavuVCardKycVerifyPage.qml"))});
    Router::instance().toNamed("/ravuCard/kyc/virtual/verify", {}, {{"kyc.orderNo", "VC-7"}, {"kyc.backTo", "/ravuCard/center"}});
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuVCardKycVerifyPage"); }, 5000));
    ASSERT_TRUE(page->waitForStackIdle());
    // Reads the list through the page's ctl property and gives 0 while that is still null, so the
    // wait below covers both the controller and its data.
    const auto businessTypes = [&] {
        QObject* ctl = page->item("ravuVCardKycVerifyPage")->property("ctl").value<QObject*>();
        return ctl ? ctl->property("businessTypes").toList().size() : 0;
    };
    ASSERT_TRUE(page->waitFor([&] { return businessTypes() == 3; }, 5000));
    EXPECT_EQ(page->text("commonAppBarTitle"), "Enter your details");
    // The demo's verified Latin names are locked; the birthday comes from the record.
    EXPECT_EQ(page->text("vcardFirstName"), "Demo");
    EXPECT_FALSE(page->item("vcardFirstNameField")->isEnabled());
    // The stamp is midnight UTC on 14 July 1990. The expected text goes through local time,
    // because west of UTC the same moment still falls on the 13th.
    EXPECT_EQ(page->text("vcardBirthday"), QDateTime::fromMSecsSinceEpoch(647913600000).toLocalTime().date().toString("yyyy-MM-dd"));
    EXPECT_EQ(page->text("vcardRegion"), "");
    EXPECT_EQ(page->item("vcardRegionField")->property("hintText").toString(), LtRuntime::textByKey("ravu_card_kyc__distribution_region_hint"));
    // Every row is the card form's row: its medium 12 title 8 above the field; the choices carry the down arrow.
    for (const char* row : {"vcardFirstName", "vcardLastName", "vcardBusinessType", "vcardRegion", "vcardEmail", "vcardBirthday"}) {
        EXPECT_EQ(page->item(row)->property("spacing").toDouble(), 8) << row;
        // The arrow is expected on the two rows that open a list and must be absent on the other
        // four, so both directions are checked.
        EXPECT_EQ(page->item(row)->property("showArrowRight").toBool(), QByteArray(row) == "vcardBusinessType" || QByteArray(row) == "vcardRegion") << row;
    }
    // The class name of a type written in QML carries a generated suffix after an underscore, so
    // just the part before the first one is compared.
    EXPECT_EQ(QString(page->item("vcardSubmit")->metaObject()->className()).section('_', 0, 0), "XTextButton");
    EXPECT_FALSE(page->item("vcardSubmit")->isEnabled());
    {
        // Submit ends the form, 32 under the last row, and scrolls with it.
        QQuickItem* last = page->item("vcardBirthday");
        QQuickItem* submit = page->item("vcardSubmit");
        EXPECT_DOUBLE_EQ(submit->mapToScene({0, 0}).y() - last->mapToScene({0, last->height()}).y(), 32);
        // The same parent as the last row means that the button moves with the form's content and
        // is not pinned to the page.
        EXPECT_EQ(submit->parentItem(), last->parentItem());
    }
    page->screenshot(shot("vcard_kyc_form"));

    // The region follows the business type: before one is chosen, a tap says so and opens nothing.
    page->tap("vcardRegionTap");
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().last().text, LtRuntime::textByKey("ravu_card_kyc_business_type_hint"));
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());

    page->tap("vcardBusinessTypeTap");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("vcardChoice1"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("vcard_kyc_business_types"));
    page->tap("vcardChoice1"); // the issuer's order: TRAVEL, ONLINE_SHOPPING, ADVERTISING
    ASSERT_TRUE(page->waitFor([&] { return page->text("vcardBusinessType") == "ONLINE_SHOPPING"; }));
    // Both lists name their rows vcardChoice0, vcardChoice1 and so on. Without waiting for the
    // first sheet to close, the next wait could be met by its old rows and the tap would go to the
    // wrong list.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    page->tap("vcardRegionTap");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("vcardChoice1"); }));
    ASSERT_TRUE(page->waitForRest());
    page->tap("vcardChoice1"); // SG, HK
    ASSERT_TRUE(page->waitFor([&] { return page->text("vcardRegion") == "HK"; }));
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("vcard_kyc_filled"));
}

// Supplies the theme parameter that GetParam() reads. A TEST_P without an instantiation has no
// cases to run.
INSTANTIATE_PAGE_THEMES(KycPagesTest);

} // namespace
