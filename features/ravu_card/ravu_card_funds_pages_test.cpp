// The top-up, payee book and remittance screens in both themes against the sandbox as the demo
// account: top-up with a card and without, its result, the book full and empty, the remittance
// and its result.
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/theme/screen_util.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/apis/ravu_card_payee_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_deposit_controller.h"
#include "features/ravu_card/controller/ravu_card_payee_form_logic.h"
#include "features/ravu_card/controller/ravu_card_payee_logic.h"
#include "common/widgets/signature_control.h"
#include "features/ravu_card/controller/ravu_card_transfer_controller.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

using namespace account_test;

// Each test opens one or more pages through the inherited page harness, waits until the controller
// holds its data, then compares controller state with what the items show. The controllers come
// from the Get registry rather than from the page, so a test that opens the same page twice has to
// remove the first controller itself. ASSERT guards what later lines depend on, and EXPECT lets
// the remaining checks run on.
class RavuCardFundsPagesTest : public ravu_card_test::CardPageTest
{
protected:
    // Gives the test a fresh harness for its next page. The reset comes first because a plain
    // assignment would build the new harness while the old one still existed. Controllers held by
    // Get and routes added to the sandbox are not touched here.
    void reopen()
    {
        page.reset();
        page = std::make_unique<PageHarness>();
    }
};

TEST_P(RavuCardFundsPagesTest, TopUpWithACardAndAll)
{
    ASSERT_TRUE(open("pages/deposit/RavuCardDepositPage.qml"));
    auto* ctl = Get::find<RavuCardDepositController>();
    // Both parts are needed before any figure is compared: the card supplies the balance line, and
    // a zero rate would leave the rate line without its value.
    ASSERT_TRUE(page->waitFor([&] { return ctl->hasCard() && !ctl->exchangeRate().isZero(); }));
    EXPECT_TRUE(ctl->isVirtualCard()) << "the demo's only issued card";
    EXPECT_FALSE(page->item("ravuDepositSwitch")->isVisible());
    EXPECT_EQ(page->text("ravuDepositCardBalance"), "1,234.56 USD");
    EXPECT_EQ(page->text("ravuDepositRateLine"), LtRuntime::textByKey("ravu_card_exchange_rate_tip").replace("%1$s", "1 USDT \u2248 1 USD"));
    EXPECT_FALSE(page->item("ravuDepositError")->isVisible()) << "no error line while the field is empty";
    EXPECT_EQ(page->item("ravuDepositAmountHint")->property("color").value<QColor>(),
              AppThemeData::instance().currentColors()->textHintColor()) << "the placeholder in the hint colour";
    // Typed: the field's own cut to the card's 2 decimals, and that is the amount.
    page->typeText("ravuDepositAmountField", "12.345");
    // The third decimal is dropped, not rounded: 12.345 becomes 12.34, where rounding half up
    // would give 12.35. The next check makes sure the controller took the cut text and not the raw
    // typing.
    EXPECT_EQ(page->text("ravuDepositAmountField"), "12.34");
    EXPECT_EQ(ctl->depositAmount(), "12.34");
    // The precondition for the "All" step. Without focus on the field, the tap would no longer
    // exercise writing into an input that is being edited.
    ASSERT_TRUE(page->item("ravuDepositAmountField")->hasActiveFocus());
    // "All" writes the figure while the field still has the focus: shown and taken whole.
    ASSERT_TRUE(page->tapShown("ravuDepositAll"));
    // 150 USDT at a rate of 1 with 1.5 % fee: 147.78 costs 147.78 + 2.22 = 150.00.
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuDepositAmountField") == "147.78"; }));
    // The field and the controller are compared separately, since a programmatic write could show
    // in the field and still leave the controller on the earlier 12.34.
    EXPECT_EQ(ctl->depositAmount(), "147.78");
    EXPECT_TRUE(ctl->depositEnabled());
    EXPECT_EQ(page->item("ravuDepositTotal")->property("value").toString(), "150.00 USDT");
    page->screenshot(shot("ravu_card_deposit_all"));
    // One cent above the largest amount that fits: 1.5 % of 147.79 is 2.22 after rounding, so the
    // total is 150.01 against 150 available. This pins the limit from above, as 147.78 did from
    // below.
    page->setText("ravuDepositAmountField", "147.79");
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuDepositError")->isVisible(); }));
    EXPECT_EQ(page->text("ravuDepositError"), LtRuntime::textByKey("insufficient_available_balance"));
    EXPECT_FALSE(ctl->depositEnabled());
}

TEST_P(RavuCardFundsPagesTest, TopUpWithoutACard)
{
    // The empty list has to be in place before the page opens, because the page reads its cards
    // while loading.
    sandbox().addRoute("GET", RavuCardRepository::cardListPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    ASSERT_TRUE(open("pages/deposit/RavuCardDepositPage.qml"));
    auto* ctl = Get::find<RavuCardDepositController>();
    // Waiting for a balance above zero gives the later "0" its meaning: "All" then yields nothing
    // because there is no card, not because the funds have yet to arrive.
    ASSERT_TRUE(page->waitFor([&] { return !ctl->availableUsdt().isZero(); }));
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_EQ(page->text("ravuDepositCardTitle"), LtRuntime::textByKey("ravu_physical_visa_card"));
    EXPECT_EQ(page->text("ravuDepositCardBalance"), "0.00 USD");
    EXPECT_EQ(page->text("ravuDepositFiat"), "HKD");
    // With no card there is no rate to quote, so the placeholder is replaced by nothing and the
    // rest of the sentence stays.
    EXPECT_EQ(page->text("ravuDepositRateLine"), LtRuntime::textByKey("ravu_card_exchange_rate_tip").replace("%1$s", ""));
    ASSERT_TRUE(page->tapShown("ravuDepositAll"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuDepositAmountField") == "0"; }));
    EXPECT_FALSE(ctl->depositEnabled());
    // The tap goes to the button itself, so this covers the page's own handling of a disabled
    // Confirm and not just the controller's flag.
    ASSERT_TRUE(page->tapShown("ravuDepositConfirm"));
    // Asked after the tap, the card list reaches the sandbox behind any top-up the tap had sent.
    ASSERT_TRUE(await(RavuCardRepository::getMyCardList()));
    ASSERT_TRUE(answeredAndAtRest());
    // An absence can't be waited for, so the check relies on the card list request made after the
    // tap and on the page having come to rest. Run straight after the tap, it could pass before a
    // request had been recorded.
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::topUpPath).isEmpty()) << "a disabled Confirm sends nothing";
    page->screenshot(shot("ravu_card_deposit_no_card"));
    reopen();
    ASSERT_TRUE(open("pages/deposit/RavuCardDepositResultPage.qml"));
    EXPECT_TRUE(page->text("ravuDepositResultDesc").contains(LtRuntime::textByKey("ravu_card_transfer_result_description_highlight")));
    // The previous check reads the sentence for its words, while this one reads the label's own
    // text, where an anchor tag would show up as markup.
    EXPECT_FALSE(page->text("ravuDepositResultDescLabel").contains("<a ")) << "the highlight is coloured, not a link";
    EXPECT_EQ(page->text("appToolbarTitleText"), "Deposit") << "the simple toolbar";
    EXPECT_EQ(page->item("ravuDepositResultGotIt")->property("backgroundColor").value<QColor>(),
              AppThemeData::instance().currentColors()->primary()) << "Got It in the primary colour";
    EXPECT_TRUE(page->root()->property("safeArea").toBool()) << "the body keeps to the safe area";
    page->screenshot(shot("ravu_card_deposit_result"));
}

TEST_P(RavuCardFundsPagesTest, PayeeBookFullAndEmpty)
{
    // Adds a second payee beside the one the demo account already has, before the page opens, so
    // that its first load returns both. It is created last but marked as default, which is why it
    // is expected at index 0: the order can't come from creation time alone.
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(QJsonObject
        {{"name", "Zhang Min"}, {"idNumber", "310101198805061234"}, {"mobile", "13900139000"}, {"bankName", "Bank of Zhongzhou"},
         {"cardNumber", "6222020200998877665"}, {"address", "1 Nanjing Road"}, {"faceImage", "https://x/f.png"},
         {"backImage", "https://x/b.png"}, {"signatureImage", "https://x/s.png"}, {"isDefault", true}})));
    ASSERT_TRUE(open("pages/payee/RavuCardPayeePage.qml"));
    auto* book = Get::find<ravuCardPayeeLogic>();
    ASSERT_TRUE(page->waitFor([&] { return book->payees().size() == 2; }));
    EXPECT_EQ(book->payees().at(0).name, "Zhang Min") << "defaults first";
    ASSERT_TRUE(answeredAndAtRest());
    EXPECT_TRUE(page->exists("ravuPayeeDefault"));
    EXPECT_FALSE(page->item("ravuPayeeEmpty")->isVisible());
    page->screenshot(shot("ravu_card_payee_book_full"));
    EXPECT_EQ(page->text("appToolbarTitleText"), LtRuntime::textByKey("ravu_payee_management"));
    {
        // Delete asks first in the shared two-button dialog: the delete picture above the question.
        ravu_card_test::RecordingOkDialogs dialogs;
        // The controller is called directly, so this part covers the dialog's contents and the
        // answer to it, not the row's delete button. The recorder lives only for this block.
        book->confirmDeletePayee(0);
        // A hard stop, because reading the last recorded dialog needs at least one to be there.
        ASSERT_FALSE(dialogs.shown.empty());
        const OkDialogOptions& o = dialogs.last().options;
        EXPECT_TRUE(o.twoButtons);
        // The plain title stays empty since the question is carried by the title widget, whose
        // text is checked below. Filling both would give the dialog two titles.
        EXPECT_TRUE(o.title.isEmpty());
        EXPECT_EQ(o.titleWidget.properties.value("icon").toString(), "assets/images/common/ic_delete.svg");
        EXPECT_TRUE(o.titleWidget.properties.value("above").toBool());
        EXPECT_EQ(o.titleWidget.properties.value("text").toString(), LtRuntime::textByKey("ravu_payee_delete_title"));
        EXPECT_EQ(o.content, LtRuntime::textByKey("ravu_payee_delete_content"));
        // An unset button text reads as an empty string here, so a missing label shows up as a
        // failed comparison and not as an access to an empty optional.
        EXPECT_EQ(o.okText.value_or(QString()), LtRuntime::textByKey("confirm"));
        EXPECT_EQ(o.cancelText.value_or(QString()), LtRuntime::textByKey("cancel"));
        dialogs.tapCancel();
        EXPECT_TRUE(sandbox().requests(ravuCardPayeeRepository::deletePath).isEmpty()) << "Cancel deletes nothing";
    }
    // The page goes first, then its controller, so that the second opening loads the list anew and
    // doesn't start from the two payees already held.
    reopen();
    Get::remove<ravuCardPayeeLogic>();

    // Replaces the answer for the list alone; the payee created above is not deleted. The route
    // has to precede the opening, whose load is what reads it.
    sandbox().addRoute("GET", ravuCardPayeeRepository::listPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    ASSERT_TRUE(open("pages/payee/RavuCardPayeePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuPayeeEmpty")->isVisible(); }));
    page->screenshot(shot("ravu_card_payee_book_empty"));
    Get::remove<ravuCardPayeeLogic>();
}

TEST_P(RavuCardFundsPagesTest, RemittanceAndItsResult)
{
    ASSERT_TRUE(open("pages/transfer/RavuCardTransferPage.qml"));
    auto* ctl = Get::find<ravuCardTransferController>();
    // Payee, limits and rate are separate pieces of data, and the checks below draw on all three,
    // so the wait ends only once each of them is present.
    ASSERT_TRUE(page->waitFor([&] { return ctl->hasPayee() && ctl->minLimitItem() && ctl->cardPayeeRate(); }));
    EXPECT_EQ(ctl->selectedCardType(), RavuCardVisaCardType::virtual_);
    EXPECT_EQ(page->text("ravuTransferMinimum"), LtRuntime::textByKey("ravu_transfer_single_payee_limit").replace("%1$s", "10USD"))
        << "the virtual card's minimum, though the limits arrived before the card list";
    {
        // The notes look their limits up by kind in the loaded list; a kind it lacks reads two dashes.
        QObject* notes = page->item("ravuTransferDescription");
        // Calls the function on the notes item by name, with QVariant for both argument and
        // result, as untyped QML functions are exposed to C++. If the name or signature didn't
        // match, the variant would stay invalid and read as an empty string, which fails both
        // checks below, including the one for the missing kind.
        const auto limitOf = [&](const QString& kind) {
            QVariant v;
            QMetaObject::invokeMethod(notes, "getLimitValue", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, kind));
            return v.toString();
        };
        EXPECT_EQ(limitOf("VISAK_SINGLE"), "10USD");
        EXPECT_EQ(limitOf("NO_SUCH_LIMIT"), "--");
        EXPECT_EQ(page->text("ravuTransferNoteMinimum"),
                  LtRuntime::textByKey("ravu_card_transfer_instructions2").replace("%1$s", "10USD"));
    }
    page->setText("ravuTransferAmountField", "100");
    ASSERT_TRUE(page->waitFor([&] { return ctl->isSubmitEnabled(); }));
    // The fee comes on top of the amount and is not taken out of it: 100 sent at 7.10 pays out the
    // full 710.00, while the card is charged 100 + 1.50 = 101.50.
    EXPECT_EQ(page->text("ravuTransferReceipt"), "710.00");
    EXPECT_EQ(page->text("ravuTransferDeductionValue"), "101.50");
    {
        // The stated look: the deduction green semi-bold 16, the under-minimum line red, the rules link
        // secondary, the UnionPay mark 30 wide, the rate note's line height.
        QQuickItem* deduction = page->item("ravuTransferDeductionValue");
        EXPECT_EQ(deduction->property("color").value<QColor>(), QColor("#00D98D"));
        EXPECT_EQ(deduction->property("weight").toString(), "semiBold");
        // Sizes are compared with the scaled value and not a bare 16, because this page's type
        // follows the screen width.
        EXPECT_DOUBLE_EQ(deduction->property("pixelSize").toDouble(), ScreenUtil::instance().sp(16));
        EXPECT_EQ(page->item("ravuTransferBelowMinimum")->property("color").value<QColor>(), QColor("#EF454A"));
        EXPECT_EQ(page->item("ravuTransferRules")->property("color").value<QColor>(), AppThemeData::instance().currentColors()->textSecondary());
        EXPECT_EQ(page->item("ravuTransferUnionPay")->width(), 30);
        EXPECT_DOUBLE_EQ(page->item("ravuTransferRateNote")->property("lineHeight").toDouble(), 1.6);
    }
    EXPECT_EQ(page->text("ravuTransferPayeeBank"),
              "Bank of Zhongzhou, Shanghai Branch(" + LtRuntime::textByKey("ravu_card_payee_card_tail_number").replace("%1$s", "3445") + ")");
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_transfer"));
    // The rate lines in a warning notice with the full-width colon; the remark is the card form's row;
    // Submit ends the scrolling column.
    EXPECT_EQ(page->item("ravuTransferRateBox")->property("level").toString(), "warn");
    // Only the start of the line is compared, as the figure follows the colon.
    EXPECT_TRUE(page->text("ravuTransferRate").startsWith(LtRuntime::textByKey("exchange_rate") + QChar(0xFF1A)));
    EXPECT_TRUE(page->text("ravuTransferFeeRate").startsWith(LtRuntime::textByKey("ravu_card_transfer_fee_rate") + QChar(0xFF1A)));
    {
        // The remark's title: the medium 14 style the page gives the form row, 8 above its field.
        QQuickItem* title = page->item("ravuTransferRemarkTitle");
        QQuickItem* field = page->item("ravuTransferRemarkField");
        EXPECT_EQ(title->property("font").value<QFont>().weight(), QFont::Medium);
        EXPECT_DOUBLE_EQ(title->property("pixelSize").toDouble(), ScreenUtil::instance().sp(14));
        EXPECT_EQ(title->property("color").value<QColor>(), AppThemeData::instance().currentColors()->textPrimary());
        // Measured in scene coordinates, from the title's lower edge to the field's upper edge,
        // because the two items need not share a parent and their own y values might not be
        // comparable.
        EXPECT_DOUBLE_EQ(field->mapToScene({0, 0}).y() - title->mapToScene({0, title->height()}).y(), 8);
    }
    page->setText("ravuTransferRemarkField", "rent");
    // Read from the form row and not from its inner field, which shows that the typed text travels
    // outwards to the property the page works with.
    EXPECT_EQ(page->item("ravuTransferRemark")->property("text").toString(), "rent");
    {
        QQuickItem* up = page->item("ravuTransferSubmit");
        // Climbs the visual parents until it meets the scroller. Running out of parents leaves a
        // null pointer, which means Submit sits outside the scrolling column.
        while (up && up->objectName() != "ravuTransferScroll")
            up = up->parentItem();
        EXPECT_NE(up, nullptr) << "Submit scrolls with the form";
    }
    // One below the minimum of 10. The amount was valid a moment ago, so this also checks that
    // Submit is disabled again once the value drops under the limit.
    page->setText("ravuTransferAmountField", "9");
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuTransferBelowMinimum")->isVisible(); }));
    EXPECT_FALSE(ctl->isSubmitEnabled());
    EXPECT_TRUE(page->text("ravuTransferNoteRulesLabel").contains("<a ")) << "the rules words open the help page";
    reopen();
    ASSERT_TRUE(open("pages/transfer/RavuCardTransferResultPage.qml"));
    EXPECT_FALSE(page->text("ravuTransferResultDescLabel").contains("<a ")) << "the highlight is coloured, not a link";
    page->screenshot(shot("ravu_card_transfer_result"));
}

TEST_P(RavuCardFundsPagesTest, PayeeFormInBothModes)
{
    // The same page serves both modes and the route arguments choose between them: none here means
    // adding, a payee's map further down means editing.
    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreatePage.qml"));
    auto* add = Get::find<ravuCardPayeeCreateLogic>();
    EXPECT_FALSE(add->isEdit());
    EXPECT_FALSE(add->canNext());
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuPayee_mobileFieldTextInput"); }));
    // A partial number brings up the error line while typing. Reading the field back afterwards
    // shows that the three characters survived that change of layout.
    page->typeText("ravuPayee_mobileFieldTextInput", "138");
    ASSERT_TRUE(page->waitFor([&] { return page->item("ravuPayee_mobileFieldError")->isVisible(); }));
    EXPECT_EQ(page->text("ravuPayee_mobileFieldTextInput"), "138") << "typing never rebuilds the inputs";
    EXPECT_FALSE(add->canNext());
    EXPECT_EQ(page->text("appToolbarTitleText"), LtRuntime::textByKey("ravu_payee_add_title"));
    // Each input is the card form row, ending its editing with "done".
    EXPECT_EQ(page->item("ravuPayee_mobile")->property("textInputAction").toString(), "done");
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_payee_form_add"));
    reopen();
    // Without this, the edit half could find the adding controller, along with the partial number
    // typed into it.
    Get::remove<ravuCardPayeeCreateLogic>();

    // The payee is fetched through the repository, so the form is filled from the same fields the
    // book would hand over. The result is checked both for a failed request and for an empty list
    // before the first entry is used.
    const auto payees = await(ravuCardPayeeRepository::payeeList());
    ASSERT_TRUE(payees && !payees->isEmpty());
    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreatePage.qml", {{"routeArguments", payees->at(0).toJson().toVariantMap()}}));
    auto* edit = Get::find<ravuCardPayeeCreateLogic>();
    EXPECT_TRUE(edit->isEdit());
    // A stored payee is already complete, so the form can go on without a single edit, unlike the
    // empty one above.
    EXPECT_TRUE(edit->canNext());
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuPayee_bankNameFieldTextInput") == payees->at(0).bankName; }));
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_payee_form_edit"));
    Get::remove<ravuCardPayeeCreateLogic>();
}

// The top-up and payee screens are drawn in logical pixels except the document boxes and the blank under the
// form; the remittance form's type follows the screen. On a wider phone only those grow.
TEST_P(RavuCardFundsPagesTest, OnAWiderScreenOnlyTheScaledLengthsGrow)
{
    // Set before any page opens, so that each of them is laid out for the wider screen from the
    // start.
    ScreenUtil::instance().configure(414, 896);
    // The screen metrics are shared by the whole process. The guard puts them back even when a
    // failed ASSERT leaves the test early, so that later tests are not measured at this width.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const ScreenUtil& su = ScreenUtil::instance();
    // Proves that scaling is in effect. At a factor of 1, scaled and unscaled lengths would be
    // equal and the checks below could not tell them apart.
    ASSERT_GT(su.w(32), 32);
    // Resolves the item's actual font to pixels, so the comparison covers what is drawn and not a
    // size property that might be scaled later.
    const auto fontPx = [&](const char* name) { return su.fontPixels(page->item(name)->property("font").value<QFont>()); };

    ASSERT_TRUE(open("pages/transfer/RavuCardTransferPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuTransferDeductionValue") && page->exists("ravuTransferRemarkTitle"); }));
    EXPECT_NEAR(fontPx("ravuTransferDeductionValue"), su.sp(16), 0.01);
    EXPECT_NEAR(fontPx("ravuTransferRemarkTitle"), su.sp(14), 0.01);
    EXPECT_NEAR(fontPx("ravuTransferBelowMinimum"), su.sp(12), 0.01);
    // The pages follow one another in the same harness here, so each is left to finish before the
    // next one is opened.
    ASSERT_TRUE(answeredAndAtRest());

    ASSERT_TRUE(open("pages/deposit/RavuCardDepositPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuDepositRateLine"); }));
    EXPECT_NEAR(fontPx("ravuDepositRateLine"), 12, 0.01) << "the top-up is drawn in logical pixels";
    EXPECT_NEAR(fontPx("ravuDepositCardTitle"), 14, 0.01);
    ASSERT_TRUE(answeredAndAtRest());

    // The route arguments carry only a pointer to this draft, so it has to stay alive for as long
    // as the upload page may read it. Being declared before the page opens, it lasts to the end of
    // the test.
    ravuCardPayeeDraft draft;
    draft.map = {{"name", "x"}};
    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreateUploadPage.qml", {{"routeArguments", QVariant::fromValue<QObject*>(&draft)}}));
    EXPECT_NEAR(page->item("ravuPayeeFront")->width(), page->root()->property("width").toDouble() - su.w(32), 0.01);
    ASSERT_TRUE(answeredAndAtRest());

    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreatePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("ravuPayee_mobileFieldTextInput"); }));
    QQuickItem* rows = page->item("ravuPayeeFormRows");
    // A Flickable places its children in an inner content item, so the scroller is two parents
    // above the rows.
    auto* scroll = qobject_cast<QQuickItem*>(rows->parentItem()->parentItem());
    ASSERT_NE(scroll, nullptr);
    // What remains of the content below the rows: its full height, less where the rows start, less
    // their own height. That remainder is the blank, and it is the scaled 60.
    EXPECT_NEAR(scroll->property("contentHeight").toDouble() - rows->y() - rows->height(), su.h(60), 0.01);
    ASSERT_TRUE(answeredAndAtRest());
}

TEST_P(RavuCardFundsPagesTest, DocumentsAndSignatureScreens)
{
    // As the page receives the draft by pointer, the draft must outlive it; the reopen further
    // down drops the page while this object still exists.
    ravuCardPayeeDraft draft;
    draft.map = {{"name", "x"}};
    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreateUploadPage.qml", {{"routeArguments", QVariant::fromValue<QObject*>(&draft)}}));
    auto* upload = Get::find<ravuCardPayeeCreateUploadLogic>();
    // The draft holds just a name and no document has been added, so the page can't be submitted.
    // For the same reason there is no signature to delete yet.
    EXPECT_FALSE(upload->canSubmit());
    EXPECT_FALSE(page->item("ravuPayeeSignDelete")->isVisible());
    EXPECT_EQ(page->item("ravuPayeeUploadTip")->property("level").toString(), "warn");
    EXPECT_EQ(page->text("appToolbarTitleText"), LtRuntime::textByKey("ravu_payee_upload_id_card_title")) << "the simple toolbar";
    {
        // The boxes take the screen less 32 scaled units, 180/343 of that high.
        QQuickItem* front = page->item("ravuPayeeFront");
        const double w = page->root()->property("width").toDouble() - ScreenUtil::instance().w(32);
        EXPECT_DOUBLE_EQ(front->width(), w);
        // The height follows from the width: a box 343 wide is 180 high, and any other width keeps
        // that ratio.
        EXPECT_DOUBLE_EQ(page->item("ravuPayeeSign")->height(), w * 180 / 343);
    }
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_payee_upload"));
    ASSERT_TRUE(page->tapShown("ravuPayeeFront"));
    // The shared source chooser in the app's framed sheet, titled, 30 % of the screen high, with its
    // options centred and Cancel shown.
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    // The sheet belongs to the router and not to the page's item tree, so its contents are checked
    // through the route on top.
    const std::optional<RouteInfo> top = Router::instance().top();
    ASSERT_TRUE(top);
    ASSERT_EQ(top->page.component, bottomDialogFrameUrl);
    const QVariantMap frame = top->page.properties;
    EXPECT_EQ(frame.value("contentUrl").toUrl(), QUrl("qrc:/App/common/widgets/SelectPickerMedia.qml"));
    EXPECT_EQ(frame.value("title").toString(), LtRuntime::textByKey("kyc_select_picture"));
    // A share of the screen and not a fixed length: a height of 800 would give 240. The half pixel
    // of tolerance leaves room for rounding.
    EXPECT_NEAR(frame.value("fixedHeight").toDouble(), 0.3 * ScreenUtil::instance().screenHeight(), 0.5);
    const QVariantMap chooser = frame.value("contentProperties").toMap();
    EXPECT_EQ(chooser.value("alignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_TRUE(chooser.value("showCancel").toBool());
    {
        // Draws the sheet in a harness of its own from the very properties the router was given,
        // so the picture shows what the tap asked for. The block ends this harness before the
        // sheet is closed.
        PageHarness sheet;
        ASSERT_TRUE(sheet.load(bottomDialogFrameUrl, frame));
        ASSERT_TRUE(sheet.waitFor([&] { return sheet.exists("pickerCamera") && sheet.exists("pickerAlbum"); }));
        sheet.settle();
        sheet.screenshot(shot("ravu_card_payee_upload_sheet"));
    }
    // The router is shared, so the sheet has to be closed, and seen to be closed, before the next
    // page opens; otherwise it would still count as open there.
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
    reopen();
    Get::remove<ravuCardPayeeCreateUploadLogic>();

    ASSERT_TRUE(open("pages/payee/RavuCardPayeeCreateSignPage.qml"));
    EXPECT_EQ(page->text("appToolbarTitleText"), LtRuntime::textByKey("ravu_payee_sign_title"));
    auto* sign = Get::find<RavuCardPayeeCreateSignLogic>();
    // The stroke goes straight into the signature control without pointer events: from (30, 40)
    // through (200, 180) to (420, 60), all inside the 600 by 300 size passed with the first point.
    // The order matters: begin, extend, then end.
    sign->signatureControl()->beginStroke({30, 40}, 0, QSizeF(600, 300));
    sign->signatureControl()->extendStroke({200, 180}, 40);
    sign->signatureControl()->extendStroke({420, 60}, 80);
    sign->signatureControl()->endStroke();
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("ravu_card_payee_sign"));
    Get::remove<RavuCardPayeeCreateSignLogic>();
}

// TEST_P only defines the tests. They run once the suite is instantiated with parameters, so
// another fixture in this file would need a line of its own.
INSTANTIATE_PAGE_THEMES(RavuCardFundsPagesTest);

} // namespace
