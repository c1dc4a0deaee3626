// The physical card's identity, upload and address pages in both themes against the sandbox as
// the demo account, and the rules behind them: Next and Submit, the date bounds, a change of
// document type and the pictures a slot can show.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/ravu_card/kyc/ravu_card_kyc_controller.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "tests/support/test_images.h"
#include "tests/support/virtual_time.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace account_test;

// Checks the physical card's application form at three levels: the controller's rules alone, the
// QML pages bound to it in both themes, and the whole route from a new order to the submitted
// request. One RavuCardKycController, shared through the Get registry, holds the form across the
// identity, upload and address pages. It therefore has to be registered or found before a test
// reads it, and removed afterwards so that the next test starts with an empty form. Prefilled
// values and uploads arrive later, so tests wait for them before they go on.
CountryInfo country(qint64 id, const QString& name)
{
    CountryInfo c;
    c.countryId = id;
    c.name = name;
    c.code = QStringLiteral("65");
    return c;
}

// A form that passes every rule of the identity page.
void fillIdentity(RavuCardKycController& f)
{
    // The same keys the pages write through setField. Cases below overwrite one of them to break a
    // single rule.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"firstName", "Ada"}, {"lastName", "Lovelace"}, {"phone", "81234567"}, {"email", "ada@ravu.test"},
             {"city", "Singapore"}, {"line3", "Core"}, {"line2", "Bay"}, {"line1", "12 Marina"}, {"postalCode", "018982"}})
        f.setField(QLatin1String(key), QLatin1String(value));
    // Dates are held as milliseconds since the epoch at the start of the local day. A value of -1
    // stands for no date, as the case without an expiry date shows.
    f.issueDate = QDate(2020, 1, 10).startOfDay().toMSecsSinceEpoch();
    f.expiryDate = QDate(2030, 1, 9).startOfDay().toMSecsSinceEpoch();
    f.nationalityCountryInfo = f.residenceCountryInfo = country(3, "Singapore");
    // Index 0 is the ID card, which needs both sides; index 1 is the passport.
    f.authTypeIndex = 0;
}

// Each case but the first takes a fully valid form and changes one thing, so a failure points at
// one rule. No document number is filled in anywhere, which proves that Next does not wait for it.
TEST(RavuCardKycRules, IdentityNextNeedsEveryRuleButTheDocumentNumber)
{
    struct Case
    {
        const char* name;
        std::function<void(RavuCardKycController&)> change;
        bool enabled;
    };
    // The cases sit at the edges of the rules: one letter is too short for a name while two
    // letters with spaces around them pass, and three digits are too few for a mobile while four
    // are enough.
    const Case cases[] = {
        {"all valid, no ID number", [](RavuCardKycController&) {}, true},
        {"one-letter first name", [](RavuCardKycController& f) { f.setField("firstName", "A"); }, false},
        {"name in spaces around letters", [](RavuCardKycController& f) { f.setField("lastName", " Lo "); }, true},
        {"three-digit mobile", [](RavuCardKycController& f) { f.setField("phone", "123"); }, false},
        {"four-digit mobile", [](RavuCardKycController& f) { f.setField("phone", "1234"); }, true},
        {"bad e-mail", [](RavuCardKycController& f) { f.setField("email", "ada@"); }, false},
        {"no expiry date", [](RavuCardKycController& f) { f.expiryDate = -1; }, false},
        {"empty city", [](RavuCardKycController& f) { f.setField("city", ""); }, false},
        {"no residence country", [](RavuCardKycController& f) { f.residenceCountryInfo = {}; }, false},
        {"empty postal code", [](RavuCardKycController& f) { f.setField("postalCode", ""); }, false},
        {"no document type", [](RavuCardKycController& f) { f.authTypeIndex = -1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case, so no change carries over into the next one.
        RavuCardKycController f;
        fillIdentity(f);
        c.change(f);
        EXPECT_EQ(f.canVerifyNext(), c.enabled);
    }
}

TEST(RavuCardKycRules, UploadAndSubmitEnableRules)
{
    RavuCardKycController f;
    // Set directly and not through chooseAuthType, which has a side effect on the pictures that is
    // tested further down.
    f.authTypeIndex = 0;
    f.frontPicture = "https://x/front.png";
    EXPECT_FALSE(f.canUploadNext()) << "an ID card needs both sides";
    f.backPicture = "https://x/back.png";
    EXPECT_TRUE(f.canUploadNext());
    // Choosing the type that is already set must be harmless, or a user who opens the list and
    // confirms the same entry would lose both uploads.
    f.chooseAuthType(0);
    EXPECT_EQ(f.backPicture, "https://x/back.png") << "the same type again clears nothing";
    // Pictures of one document must not be sent as another, so a real change of type empties both
    // slots.
    f.chooseAuthType(1);
    EXPECT_TRUE(f.frontPicture.isEmpty() && f.backPicture.isEmpty()) << "another type clears the pictures";
    f.frontPicture = "https://x/passport.png";
    EXPECT_TRUE(f.canUploadNext()) << "a passport needs its front only";

    // One space in each text field is enough for Submit. The delivery country is still unset, so
    // it is the one thing that holds the form back at the next check.
    for (const char* key : {"deliveryCity", "deliveryLine1", "deliveryLine2", "deliveryLine3", "deliveryPostalCode"})
        f.setField(QLatin1String(key), QStringLiteral(" "));
    EXPECT_FALSE(f.canSubmit()) << "no delivery country";
    f.deliveryCountryInfo = country(3, "Singapore");
    EXPECT_TRUE(f.canSubmit()) << "spaces count as text";
    // Emptying one address line is enough to disable Submit again, with everything else still
    // filled.
    f.setField("deliveryLine3", "");
    EXPECT_FALSE(f.canSubmit());
}

// Each date limits the other, so the order of the steps matters: first no date is set, then the
// expiry, then the issue date.
TEST(RavuCardKycRules, DateBoundsFollowTheOtherDate)
{
    // Today is fixed at 15 June 2026; the expected bounds are counted from that day.
    ScopedVirtualClock time(QDateTime(QDate(2026, 6, 15), QTime(14, 30)));
    RavuCardKycController f;
    EXPECT_EQ(f.issueDateLatest(), "2026-06-14") << "no issue date after yesterday";
    EXPECT_EQ(f.expiryDateEarliest(), "2026-06-15");
    f.setExpiryDate("2030-12-31");
    EXPECT_EQ(f.expiryDateText(), "2030/12/31");
    // Once an expiry is chosen, the latest issue date is the day before it, here 2030-12-30, and
    // no longer yesterday.
    EXPECT_EQ(f.issueDateLatest(), "2030-12-30");
    f.setIssueDate("2027-03-01");
    EXPECT_EQ(f.expiryDateEarliest(), "2027-03-02") << "a future issue date pushes the expiry out";
    // Must not clear or replace the value already there: the text stays at 1 March 2027.
    f.setIssueDate("not a date");
    EXPECT_EQ(f.issueDateText(), "2027/03/01") << "an unreadable choice leaves the date";
    // Two formats are in use: the page shows 2030/12/31, while the completed data carries
    // 2030-12-31, the form the setters and bounds use.
    EXPECT_EQ(f.completed().idExpiryDate.value_or(QString()), "2030-12-31");
}

TEST(RavuCardKycRules, PictureSourcesFromUrlsAndBase64)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    // QImage does not initialise its pixels, so the fill makes the encoded picture the same on
    // every run.
    image.fill(Qt::red);
    const QByteArray png = test_images::pngBytes(image);
    const QString b64 = QString::fromLatin1(png.toBase64());
    EXPECT_EQ(RavuCardKycController::pictureSourceOf(""), "");
    // A web address and a complete data URI pass through unchanged. Bare base64 gets the PNG data
    // prefix, and text that is not a picture gives an empty source.
    EXPECT_EQ(RavuCardKycController::pictureSourceOf("https://x/p.png"), "https://x/p.png");
    EXPECT_EQ(RavuCardKycController::pictureSourceOf("data:image/png;base64," + b64), "data:image/png;base64," + b64);
    EXPECT_EQ(RavuCardKycController::pictureSourceOf(b64), "data:image/png;base64," + b64);
    EXPECT_EQ(RavuCardKycController::pictureSourceOf("not-a-picture"), "");
}

class RavuCardKycPagesTest : public ravu_card_test::CardPageTest
{
protected:
    // The page goes first because its bindings read the controller. Removing the controller while
    // the page is alive would leave them pointing at a deleted object.
    void TearDown() override
    {
        page.reset();
        Get::remove<RavuCardKycController>();
        CardPageTest::TearDown();
    }
    // The error as the user sees it, read from the row's inner field. It stays empty until the row
    // has been edited, even if the value is wrong.
    QString shownError(const QString& row) { return page->find<QObject>(row + "Field")->property("shownError").toString(); }
    QString picture()
    {
        return test_images::savedPicture("card_kyc_front.png", {120, 80}, Qt::darkCyan);
    }
};

TEST_P(RavuCardKycPagesTest, IdentityPagePrefilledThenEmptyWithErrors)
{
    // Under the router: the document types open in the app's bottom dialog.
    Router::instance().setRoutes({GetPage("/ravuCard/kyc/verify", QUrl("qrc:/App/features/ravu_card/pages/kyc/RavuCardKycVerifyPage.qml"))});
    // Both parameters travel with the route; the order number is expected in the controller's
    // applyOrderNo below.
    Router::instance().toNamed("/ravuCard/kyc/verify", {}, {{"kyc.orderNo", "QV7000"}, {"kyc.backTo", "/ravuCard/center"}});
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuCardKycVerifyPage"); }, 5000));
    ASSERT_TRUE(page->waitForStackIdle());
    // Found, not put: loading the page has registered the controller.
    auto* form = Get::find<RavuCardKycController>();
    // The prefill arrives after the page is shown. Waiting for the first name keeps the checks
    // below from reading a form that is still empty.
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuKycFirstNameField") == "Demo"; }));
    EXPECT_EQ(form->applyOrderNo, "QV7000");
    EXPECT_EQ(page->text("ravuKycIdTypeField"), LtRuntime::textByKey("kyc_type_passport"));
    EXPECT_EQ(page->text("ravuKycNationalityText"), form->nationalityCountryInfo.name.value_or("?"));
    EXPECT_EQ(page->text("ravuKycIssueDateField"), "2020/01/10");
    for (const char* chosen : {"ravuKycIdType", "ravuKycIssueDate", "ravuKycExpiryDate"}) {
        // Chosen rows are the card form's row: medium 12 primary title 8 above a read-only field whose
        // suffix is the down arrow in the primary text colour.
        const QString n = chosen;
        // The three chosen rows share a naming scheme, so title, field and arrow are found by
        // adding a suffix to the row's name.
        QQuickItem* title = page->item(n + "Title");
        QQuickItem* field = page->item(n + "Field");
        EXPECT_EQ(title->property("weight").toString(), "medium") << chosen;
        EXPECT_DOUBLE_EQ(title->property("pixelSize").toDouble(), ScreenUtil::instance().sp(12)) << chosen;
        EXPECT_EQ(title->property("color").value<QColor>(), AppThemeData::instance().currentColors()->textPrimary()) << chosen;
        // Measured in scene coordinates, so the result does not depend on which parents the two
        // items have: the field's top less the title's bottom.
        EXPECT_DOUBLE_EQ(field->mapToScene({0, 0}).y() - title->mapToScene({0, title->height()}).y(), 8) << chosen;
        // Disabled because the value is picked, not typed. The tap is taken by a separate area,
        // ravuKycIdTypeTap further down.
        EXPECT_FALSE(field->isEnabled()) << chosen;
        QQuickItem* arrow = page->item(n + "Arrow");
        ASSERT_TRUE(arrow) << chosen;
        EXPECT_EQ(arrow->property("tint").value<QColor>(), AppThemeData::instance().currentColors()->textPrimary()) << chosen;
    }
    EXPECT_EQ(page->text("ravuKycAddress0Field"), "Singapore");
    EXPECT_TRUE(page->item("ravuKycVerifyNext")->isEnabled());
    EXPECT_EQ(shownError("ravuKycFirstName"), "") << "no error before an edit";
    EXPECT_EQ(page->item("ravuKycVerifyTips")->property("level").toString(), "warn") << "the shared warning tip";
    // Screenshots are taken once requests are answered and animations have ended, or the same page
    // could give different pictures.
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_verify_filled"));

    page->setText("ravuKycFirstNameField", "");
    // Typed into the inner TextInput, so the characters pass through the field's input filter. The
    // digit is dropped and the remaining single letter is too short, which brings up the error.
    page->typeText("ravuKycFirstNameFieldTextInput", "A1");
    EXPECT_EQ(page->text("ravuKycFirstNameField"), "A") << "digits cannot be typed";
    EXPECT_EQ(form->field("firstName"), "A");
    EXPECT_EQ(shownError("ravuKycFirstName"), LtRuntime::textByKey("please_input_english_name_tip"));
    page->setText("ravuKycPhoneField", "");
    // The letter is filtered out and leaves 123, one digit short of the four a mobile needs, so
    // the error shows although only digits remain.
    page->typeText("ravuKycPhoneFieldTextInput", "12a3");
    EXPECT_EQ(form->field("phone"), "123");
    EXPECT_EQ(shownError("ravuKycPhone"), LtRuntime::textByKey("error_message_mobile_format"));
    page->setText("ravuKycEmailField", "");
    page->typeText("ravuKycEmailFieldTextInput", "demo@");
    EXPECT_EQ(shownError("ravuKycEmail"), LtRuntime::textByKey("error_message_email_format"));
    // An empty address still blocks Next, but it does so silently.
    page->setText("ravuKycAddress0Field", "");
    EXPECT_EQ(shownError("ravuKycAddress0"), "") << "the address has no error text";
    EXPECT_FALSE(page->item("ravuKycVerifyNext")->isEnabled());

    page->tap("ravuKycIdTypeTap");
    // The list opens in the router's bottom dialog, so its rows exist only after the tap; wait for
    // them and for the animation before reading colours.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuKycType1"); }));
    ASSERT_TRUE(page->waitForRest());
    // The current type in the card cyan with the check.
    EXPECT_EQ(page->item("ravuKycTypeLabel1")->property("color").value<QColor>(), QColor("#00ADCB"));
    EXPECT_TRUE(page->item("ravuKycTypeCheck1")->isVisible());
    EXPECT_FALSE(page->item("ravuKycTypeCheck0")->isVisible());
    EXPECT_NEAR(page->item("ravuKycType0")->height(), 56, 0.01);
    page->screenshot(shot("ravu_card_kyc_verify_types"));
    ASSERT_TRUE(page->tapShown("ravuKycType0"));
    // Choosing a row closes the dialog by itself, with no further confirmation.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(form->authTypeIndex, 0);
    EXPECT_TRUE(form->frontPicture.isEmpty()) << "the passport picture went with the passport";
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_verify_errors"));
}

TEST_P(RavuCardKycPagesTest, UploadPageEmptyThenBothSidesPicked)
{
    LocalImagePicker picker;
    // Puts the test's picker in place of the platform's for this scope. The picker is declared
    // first, so it outlives the guard that refers to it.
    ScopedVendor<ImagePicker> usePicker{picker};
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions{permissions};
    auto* form = Get::put(new RavuCardKycController());
    // The type is set before the page loads, so the page comes up asking for both sides of an ID
    // card.
    form->authTypeIndex = 0;
    // Under the router: the source chooser is the shared one in the app's bottom dialog.
    Router::instance().setRoutes({GetPage("/ravuCard/kyc/uploadPic", QUrl("qrc:/App/features/ravu_card/pages/kyc/RavuCardKycUploadPicPage.qml"))});
    Router::instance().toNamed("/ravuCard/kyc/uploadPic");
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuCardKycUploadPicPage"); }, 5000));
    ASSERT_TRUE(page->waitForStackIdle());
    // Taps a picture box, waits for the chooser to open and come to rest, then taps the given
    // source. The steps are joined with &&, so the first one that fails ends the chain and returns
    // false.
    const auto choose = [&](const char* box, const char* source) {
        page->tap(box);
        return page->waitFor([&] { return Router::instance().isBottomSheetOpen() && page->exists("selectPickerMedia"); })
            && page->waitForRest() && page->item("pickerCancel")->isVisible() && page->tapShown(source);
    };
    EXPECT_TRUE(page->item("ravuKycBackPic")->isVisible());
    EXPECT_FALSE(page->item("ravuKycUploadNext")->isEnabled());
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_upload_empty"));

    const QString file = picture();
    // The file has to be supplied before the source is tapped, since that tap is what asks the
    // picker for it.
    picker.supply({file});
    ASSERT_TRUE(choose("ravuKycFrontPicBox", "pickerAlbum"));
    // The slot ends up with a web address and not the local path, so this also waits for the
    // upload.
    ASSERT_TRUE(page->waitFor([&] { return form->frontPicture.startsWith("http"); }));
    EXPECT_FALSE(page->item("ravuKycUploadNext")->isEnabled()) << "the back is still missing";
    picker.supply({file});
    ASSERT_TRUE(choose("ravuKycBackPicBox", "pickerCamera")) << "the camera, behind its permission";
    ASSERT_TRUE(page->waitFor([&] { return form->backPicture.startsWith("http"); }));
    // One album pick and one camera pick have been made, and the camera permission was asked for
    // once, so the album does not ask for it.
    EXPECT_EQ(permissions.promptCount(Permission::camera), 1);
    EXPECT_TRUE(page->item("ravuKycUploadNext")->isEnabled());

    // An empty supply plays a user who leaves the picker without choosing.
    picker.supply({});
    ASSERT_TRUE(choose("ravuKycBackPicBox", "pickerAlbum"));
    // Gives a wrongly started upload the time to finish, so that the check below would notice it.
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(form->backPicture.startsWith("http")) << "a cancelled pick keeps the picture";
    page->screenshot(shot("ravu_card_kyc_upload_filled"));
}

TEST_P(RavuCardKycPagesTest, UploadPageForAPassportShowsItsFrontOnly)
{
    QImage image(343, 180, QImage::Format_ARGB32);
    image.fill(Qt::darkYellow);
    const QByteArray png = test_images::pngBytes(image);
    auto* form = Get::put(new RavuCardKycController());
    form->authTypeIndex = 1;
    // A picture held as base64 and not as a web address, as the slot has to show both. It is
    // assigned after the type, without chooseAuthType.
    form->frontPicture = "data:image/png;base64," + QString::fromLatin1(png.toBase64());
    ASSERT_TRUE(open("pages/kyc/RavuCardKycUploadPicPage.qml"));
    // With the back hidden, the front alone has to be enough for Next.
    EXPECT_FALSE(page->item("ravuKycBackPic")->isVisible());
    EXPECT_TRUE(page->item("ravuKycFrontPicPicture")->isVisible());
    EXPECT_TRUE(page->item("ravuKycUploadNext")->isEnabled());
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_upload_passport_base64"));
}

TEST_P(RavuCardKycPagesTest, AddressPagePrefilledThenEmpty)
{
    auto* form = Get::put(new RavuCardKycController());
    // Started without route parameters; the saved address is loaded all the same.
    form->start({});
    // The country is part of the loaded data, so the page opens on a filled form.
    ASSERT_TRUE(page->waitFor([&] { return form->deliveryCountryInfo.countryId.has_value(); }));
    ASSERT_TRUE(open("pages/kyc/RavuCardKycAddressPage.qml"));
    EXPECT_EQ(page->text("ravuKycDelivery0Field"), "Singapore");
    EXPECT_EQ(page->text("ravuKycDeliveryPostalCodeField"), "018982");
    EXPECT_TRUE(page->item("ravuKycSubmit")->isEnabled());
    {
        // The form scrolls with 16 at the sides and 8 below its last row.
        QQuickItem* scroll = page->item("ravuKycAddressScroll");
        QQuickItem* rows = page->item("ravuKycAddressForm");
        // The content height less the form's bottom edge is the space left under the last row.
        EXPECT_DOUBLE_EQ(scroll->property("contentHeight").toDouble() - rows->y() - rows->height(), ScreenUtil::instance().w(8));
        EXPECT_DOUBLE_EQ(rows->x(), ScreenUtil::instance().w(16));
        EXPECT_DOUBLE_EQ(scroll->width() - rows->x() - rows->width(), ScreenUtil::instance().w(16));
    }
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_address_filled"));
    for (const char* row : {"ravuKycDelivery0", "ravuKycDelivery1", "ravuKycDelivery2", "ravuKycDeliveryLine1", "ravuKycDeliveryPostalCode"})
        page->setText(QLatin1String(row) + "Field", "");
    form->deliveryCountryInfo = {};
    // The country was written straight to the field, which tells nobody. Without this signal the
    // page's bindings would keep the old state and Submit would stay enabled.
    Q_EMIT form->changed();
    EXPECT_FALSE(page->item("ravuKycSubmit")->isEnabled());
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_kyc_address_empty"));
}

// The TEST_P bodies above run through this line, once per theme.
INSTANTIATE_PAGE_THEMES(RavuCardKycPagesTest);

// The physical road after the order: the identity page's Next, both pictures through the picker,
// the address page's Submit and Got It back to the centre.
class RavuCardKycRoadTest : public ravu_card_test::CardSandboxTest
{
};

// No page is loaded here. The test calls the controller's methods as the buttons would and watches
// the route change, so it covers the order of the steps and the final request, not the drawing.
TEST_F(RavuCardKycRoadTest, IdentityUploadAddressThenSubmitted)
{
    signInDemo();
    const auto order = await(RavuCardRepository::createOrder({uid(), 1}));
    ASSERT_TRUE(order);
    const QString orderNo = order->merOrderNo.value_or(QString());
    // The centre has to be on the stack below the form, or popUntil at the end would have nothing
    // to return to.
    Router::instance().toNamed("/ravuCard/center");
    Router::instance().toNamed("/ravuCard/kyc/verify", {}, {{"kyc.orderNo", orderNo}, {"kyc.backTo", "/ravuCard/center"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return route() == "/ravuCard/kyc/verify"; }, 5000));
    auto* form = Get::put(new RavuCardKycController());
    QVariantMap parameters;
    const RouteParameters given = params();
    // start takes a QVariantMap, so the route's parameters are copied over one by one.
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        parameters.insert(it.key(), it.value());
    form->start(parameters);
    // Waits for the prefilled passport. If the type were changed before that, the late prefill
    // could set it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->authTypeIndex == 1; }, 5000));
    form->toUploadPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return route() == "/ravuCard/kyc/uploadPic"; }, 5000));

    LocalImagePicker picker;
    ScopedVendor<ImagePicker> usePicker{picker};
    const QString file = test_images::savedPicture("card_kyc_passport.png", {64, 40}, Qt::blue);
    ASSERT_FALSE(file.isEmpty());
    // Changing from passport to ID card clears the prefilled picture, so canUploadNext below can
    // turn true only through the two picks.
    form->chooseAuthType(0);
    picker.supply({file});
    form->pickImage(1, 0);
    picker.supply({file});
    form->pickImage(1, 1);
    // The picks are started one after the other without a wait between them; this covers both
    // uploads.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->canUploadNext(); }, 5000));
    form->toAddressPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return route() == "/ravuCard/kyc/address"; }, 5000));
    // No address is typed in this test, so Submit relies on the one that start loaded.
    form->submitForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return route() == "/ravuCard/kyc/submitted"; }, 5000));
    // The way back has been handed on from page to page up to the last one.
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/center");
    const QJsonObject sent = sandbox().requests(RavuCardRepository::openPhysicalCardPath).last().json().toObject();
    EXPECT_EQ(sent.value("merOrderNo"), orderNo);
    // The document type goes out as text, and "0" is the ID card. That is also why the face
    // picture is filled and the passport picture is empty.
    EXPECT_EQ(sent.value("certType"), "0");
    EXPECT_TRUE(sent.value("faceImage").toString().startsWith("http"));
    EXPECT_EQ(sent.value("passImage"), "");
    Router::instance().popUntil(QStringLiteral("/ravuCard/center"));
    EXPECT_EQ(route(), "/ravuCard/center") << "Got It leaves none of the application pages";
    Get::remove<RavuCardKycController>();
}

} // namespace
