// The withdrawal form's rules against the sandbox: the display formats, the minimum, balance and
// limit at their boundaries, the fee of 0 and the network's own minimum while the fee settings fail to load,
// the network chosen by the address match, the order frozen at Confirm (a late match answer that
// changes it sends nothing), the request per recipient kind, and the texts of the lock and the
// scam warning; the tiers that ask for the authenticator, and the passkey road.
#include "platform/core/url_path.h"
#include "common/service/currency_service.h"
#include "features/account/account_fixture_test.h"
#include "common/constant/router_name.h"
#include "features/asset/controller/withdraw/withdraw_address_book_controllers.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "features/asset/repository/asset_repository.h"
#include "common/utils/date_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/tag_debouncer.h"
#include "features/asset/utils/allowed_characters_filter.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"
#include "features/account/service/passkey_service.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "features/asset/snack_bar_said_test.h"

#include <QJsonDocument>
#include <QSignalSpy>

using asset_test::said;

namespace {

using account_test::AccountSandboxTest;

const QString kTrxAddress = QStringLiteral("TQ7sandboxWithdrawTargetAddrXYZabc");
const QString kEvmAddress = QStringLiteral("0x52908400098527886e0f7030069857d2e4169ee7");

// The coin handed to the forms. Its id 3 is the currencyId that the expected request bodies carry,
// so changing it here means changing those texts as well.
TokenModel usdt()
{
    TokenModel t;
    t.id = 3;
    t.currency = QStringLiteral("USDT");
    t.displayName = QStringLiteral("USDT");
    t.maxPrecision = 8;
    t.withdrawStatus = 1;
    return t;
}

// Signs the demo user in and offers the shared openings: a loaded withdrawal form, a filled
// add-address form, and the TRX network chosen through the address match.
class WithdrawFormTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
    }
    // Returns the form once both the networks and a positive balance are loaded; before that, an
    // amount could not be checked against its limits. A time-out is recorded by EXPECT, and the
    // controller is returned all the same.
    WithdrawControllerV2* open(WithdrawType type = WithdrawType::chain)
    {
        auto* c = Get::put(new WithdrawControllerV2());
        // The token travels as a variant map made from its JSON, the form in which attach() reads
        // its arguments.
        c->attach(QVariantMap{{"type", withdraw_type::key(type)}, {"token", usdt().toJson().toVariantMap()}});
        EXPECT_TRUE(waitFor([c] { return c->relationNetworkList().has_value() && c->availableAmount().isPositive(); }));
        return c;
    }
    /// The add-address form on a TRX address of USDT with that note, its network matched; null when it was not.
    AddWithdrawAddressController* addTrxAddress(const QString& note)
    {
        auto* add = Get::put(new AddWithdrawAddressController());
        // The kind is set before the coin, and the coin's networks are awaited before the address
        // is entered.
        await(add->setInitData(QVariantMap{{"type", "chain"}}));
        add->changeToken(usdt());
        if (!waitFor([add] { return add->relationNetworkList() && !add->relationNetworkList()->isEmpty(); }))
            return nullptr;
        add->editChainAddress(kTrxAddress);
        add->editNote(note);
        // Edits of this form wait for a delay. Flushing applies the address and the note at once,
        // and the network is then set by the answer to the match request, hence the wait that
        // follows.
        add->flushPendingInputs();
        const bool matched = waitFor([add] { return add->chainNetwork() && add->chainNetwork()->network.chain == QStringLiteral("TRX"); });
        return matched ? add : nullptr;
    }
    // Sets the address without the typing delay and waits for the match answer to choose the
    // network. The ASSERT ends this helper alone, so the calling test goes on after a failure
    // here.
    void chooseTrx(WithdrawFormController* c)
    {
        c->setChainAddressNow(kTrxAddress);
        ASSERT_TRUE(waitFor([c] { return c->chainNetwork() && c->chainNetwork()->network.chain == QStringLiteral("TRX"); }));
    }
};

} // namespace

TEST(WithdrawFormRules, FloorFormatsKeepTheZerosOfTheCutOnly)
{
    // The value is cut, never rounded: 1.23406789 at 4 places gives "1.2340", keeping the zero
    // that the cut ends on, while 1.5 has nothing to cut and stays "1.5". With padding, 12.5 at 8
    // places becomes "12.50000000". Zero takes the given zero text even when padding is on, so it
    // shows "0.00" and not eight decimals. The zero of "10" belongs to the whole number and is
    // never stripped.
    const struct
    {
        const char* value;
        int places;
        bool grouping, padded;
        const char* zero;
        const char* want;
    } cases[] = {
        {"1.23406789", 4, true, false, "0", "1.2340"},
        {"1.5", 4, true, false, "0", "1.5"},
        {"1234", 8, true, false, "0", "1,234"},
        {"12.5", 8, true, true, "0.00", "12.50000000"},
        {"0", 8, true, true, "0.00", "0.00"},
        {"0.000000001", 8, true, false, "0", "0"},
        {"10", 18, false, false, "0", "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withdraw_form::floorFormat(*Decimal::parse(c.value), c.places, c.grouping, c.padded, c.zero), c.want) << c.value;
}

TEST(WithdrawFormRules, TheLockTextFollowsTheFirstNonBlankRulePart)
{
    // The rule is split at "/" and blank parts are skipped: " /EMAIL" has a space as its first
    // part, so the code is EMAIL. An absent rule gives an empty code.
    EXPECT_EQ(withdraw_form::leadingRiskCode(QStringLiteral("GA/EMAIL")), "GA");
    EXPECT_EQ(withdraw_form::leadingRiskCode(QStringLiteral(" /EMAIL")), "EMAIL");
    EXPECT_EQ(withdraw_form::leadingRiskCode(QStringLiteral("/MOBILE")), "MOBILE");
    EXPECT_EQ(withdraw_form::leadingRiskCode(std::nullopt), "");
    // A code without a text of its own gives an empty text, whatever the hours.
    EXPECT_EQ(withdraw_form::securityLockText("OTHER", 24), "");
    EXPECT_TRUE(withdraw_form::securityLockText("NEW_DEVICE_LOGIN", 48).contains("48"));
}

TEST(WithdrawFormRules, TheTagTipOpensWithWhatATagIsThenTheOtherNames)
{
    const QStringList lines = withdraw_form::memoTipText().split('\n');
    // Checked with ASSERT because the next lines index both entries, and reading past the end of a
    // shorter list is undefined.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("A Tag is a unique code")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], LtRuntime::textByKey("tag_tips"));
}

// A fixture of its own, because a stored translation needs the localisation set-up, which the
// other rule tests do without.
class WithdrawLockTextLanguageTest : public L10nTest
{};

// The hours go to the lookup as the message's value, so a stored translation places them too.
TEST_F(WithdrawLockTextLanguageTest, TheHoursReachAStoredTranslation)
{
    startOverTheAir();
    // One key alone is served for this language. MOBILE finds it and gets 48 in place of {num};
    // EMAIL finds no stored text and falls back to the English one, where the 12 hours must be
    // placed just the same.
    serve(QJsonObject{{"pt", QJsonObject{{"withdraw_security_lock_phone_changed", QStringLiteral("Saques suspensos por {num} h")}}}});
    WiredLocalizationHost wired(&ota, AppLocale(QStringLiteral("pt")));
    ASSERT_TRUE(wired.host.ready());
    EXPECT_EQ(withdraw_form::securityLockText("MOBILE", 48), "Saques suspensos por 48 h");
    EXPECT_EQ(withdraw_form::securityLockText("EMAIL", 12), "Withdrawals are unavailable within 12 hours after email change");
}

TEST(WithdrawFormRules, LearnMoreIsAPatternWhoseFullStopIsAnyOneCharacter)
{
    // Each row gives a warning, the phrase searched for in it, and the part that becomes the link.
    // The link is the text found in the warning and not the phrase, so "Learn more!" keeps its own
    // exclamation mark. Where the phrase is not found, the link is empty.
    const struct
    {
        const char* warning;
        const char* phrase;
        const char* link;
    } cases[] = {
        {"Be cautious. Learn more", "Learn more.", ""}, // the "." needs one more character
        {"Be cautious. Learn more.", "Learn more.", "Learn more."},
        {"Be cautious. Learn more!", "Learn more.", "Learn more!"},
        {"Be cautious. LearnXmore", "Learn.more", "LearnXmore"},
        {"See (help) [1]", "(help) [1]", "(help) [1]"}, // other characters stand for themselves
        {"Nothing to see", "Learn more.", ""},
    };
    for (const auto& c : cases) {
        const WithdrawScamWarning parts = WithdrawFormController::learnMoreParts(c.warning, c.phrase);
        EXPECT_EQ(parts.link, c.link) << c.warning;
        // The three parts must join up to the whole warning, in the rows without a match too, so a
        // phrase that is not found never costs any of the text.
        EXPECT_EQ(parts.before + parts.link + parts.after, c.warning);
    }
}

TEST_F(WithdrawFormTest, OneMatchingNetworkIsChosenAndTheAmountIsCheckedAtItsBoundaries)
{
    WithdrawControllerV2* c = open();
    chooseTrx(c);
    // Both limits are read from the form instead of being written here, so the cases follow
    // whatever the sandbox serves.
    const Decimal min = c->minWithdrawAmount();
    const Decimal available = c->availableAmount();
    // One step of the sixth decimal, the smallest difference used to stand just inside or just
    // outside a limit.
    const Decimal unit = *Decimal::parse("0.000001");
    ASSERT_TRUE(min.isPositive());
    const struct
    {
        Decimal amount;
        bool enabled;
    } cases[] = {{min, true}, {min - unit, false}, {available, true}, {available + unit, false}};
    // Both limits belong to the allowed range: the minimum itself and the whole balance can be
    // withdrawn, while one step below or above turns the button off.
    for (const auto& k : cases) {
        c->setAmountText(k.amount.toPlainString(true));
        EXPECT_EQ(c->withdrawEnabled(), k.enabled) << k.amount.toPlainString().toStdString();
    }
    c->setAmountText("100");
    // What arrives is the amount less the fee: 100 - 1 = 99. An amount equal to the fee leaves 1 -
    // 1 = 0.
    EXPECT_EQ(c->withdrawFee(), "1");
    EXPECT_EQ(c->arrivalAmount(), "99");
    c->setAmountText("1");
    EXPECT_EQ(c->arrivalAmount(), "0");
}

TEST_F(WithdrawFormTest, EachShownValueIsAnnouncedOnItsOwnSignalOnlyWhenItMoves)
{
    WithdrawControllerV2* c = open();
    chooseTrx(c);
    c->setAmountText("100");
    // The spies are attached after the form has settled, so the counts start at zero for the
    // changes made below.
    QSignalSpy amount(c, &WithdrawFormController::amountTextChanged);
    QSignalSpy arrival(c, &WithdrawFormController::arrivalAmountChanged);
    QSignalSpy address(c, &WithdrawFormController::chainAddressChanged);
    QSignalSpy network(c, &WithdrawFormController::networkNameChanged);
    QSignalSpy fee(c, &WithdrawFormController::feeTextChanged);
    c->setAmountText("50");
    EXPECT_EQ(c->arrivalAmount(), "49");
    // The same text again moves no value, so the amount and arrival signals stay at one emission
    // each.
    c->setAmountText("50");
    EXPECT_EQ(amount.count(), 1);
    EXPECT_EQ(arrival.count(), 1);
    EXPECT_EQ(address.count(), 0);
    EXPECT_EQ(network.count(), 0);
    EXPECT_EQ(fee.count(), 0);
    // A new address is announced on its own signal and leaves the amount alone. The network signal
    // is not checked again here, because the match for the new address may clear the network.
    c->setChainAddressNow(kEvmAddress);
    EXPECT_EQ(address.count(), 1);
    EXPECT_EQ(amount.count(), 1);
}

TEST_F(WithdrawFormTest, WithoutFeeSettingsTheFeeIsZeroAndTheMinimumTheNetworksOwn)
{
    // Set before the form opens, so the first load of the fee settings already fails.
    sandbox().injectHttpFault(WithdrawRepository::feeRatePath, SandboxHttpFault::withStatus(404));
    WithdrawControllerV2* c = open();
    chooseTrx(c);
    // The TRX network: minimum 1, six decimals; nothing taken off what arrives.
    EXPECT_EQ(c->withdrawFee(), "0");
    EXPECT_EQ(c->feeText(), "0 USDT");
    EXPECT_EQ(c->minWithdrawAmount(), Decimal(1));
    EXPECT_EQ(c->minWithdrawAmountStr(), "1");
    // Without a fee the arrival equals the amount. The minimum of 1 still holds, so 1 passes and
    // 0.999999 does not. The arrival is a display text: 1234.567891 gains its grouping comma,
    // 12.500000 loses its trailing zeros, and an empty input counts as 0.
    const struct
    {
        const char *amount, *arrival;
        bool enabled;
    } cases[] = {
        {"100", "100", true},
        {"1", "1", true},
        {"0.999999", "0.999999", false},
        {"1234.567891", "1,234.567891", true},
        {"12.500000", "12.5", true},
        {"0", "0", false},
        {"", "0", false},
    };
    for (const auto& k : cases) {
        c->setAmountText(k.amount);
        EXPECT_EQ(c->arrivalAmount(), k.arrival) << k.amount;
        EXPECT_EQ(c->withdrawEnabled(), k.enabled) << k.amount;
    }
    // The settings load again at the next network choice, and their fee then counts.
    sandbox().clearHttpFaults();
    c->setAmountText("100");
    // Choosing the same network once more is enough to load the settings again. The amount of 100
    // is not retyped, so the 99 below also shows that the arrival is worked out anew when the fee
    // comes in.
    c->pickNetwork(c->chainNetwork().value());
    ASSERT_TRUE(waitFor([c] { return c->withdrawFee() == "1"; }));
    EXPECT_EQ(c->arrivalAmount(), "99");
    EXPECT_TRUE(c->withdrawEnabled());
}

// Confirm freezes the order, and the submit compares the live form with it. A difference has to
// stop the withdrawal, since the user agreed to the frozen values and not to the present ones.
TEST_F(WithdrawFormTest, ALateMatchAnswerAfterConfirmChangesTheOrderAndNothingIsSent)
{
    WithdrawControllerV2* c = open();
    chooseTrx(c);
    c->setAmountText("20");
    // Must come after the network and the amount are set: this is the state that the submit is
    // later measured against.
    c->freezeOrder();
    // The user edits the address; its match answer clears the network chosen for the old one.
    c->setChainAddressNow(kEvmAddress);
    ASSERT_TRUE(waitFor([c] { return !c->chainNetwork(); }));
    // Counted right before the submit, so the comparison after it shows whether this one call put
    // anything on the wire.
    const auto before = sandbox().requests(WithdrawRepository::withdrawPath).size();
    const WithdrawSubmitResult result = await(c->submitWithdrawRequest(QStringLiteral("r-1")));
    // The result tells a changed order apart from a failed one, so both flags are checked.
    EXPECT_TRUE(result.orderChanged);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(sandbox().requests(WithdrawRepository::withdrawPath).size(), before);
}

TEST_F(WithdrawFormTest, TheRequestCarriesTheOrderPerRecipientKind)
{
    WithdrawControllerV2* c = open();
    chooseTrx(c);
    // The full stop is left over from typing. The request must carry "12", as a number text ending
    // in a point would not match what the summary shows.
    c->setAmountText("12.");
    const WithdrawRequest chain = c->requestOf(c->currentOrder(), QStringLiteral("r-1"));
    EXPECT_EQ(QString::fromUtf8(dumpCompact(chain.toJson())),
              QStringLiteral(R"({"id":301,"currencyId":3,"address":"%1","amount":"12","type":0,"faResultId":"r-1","transactionType":"CHAIN_TRANSFER"})")
                  .arg(kTrxAddress));
    // Switching the kind keeps the amount but drops the chosen network: the next body has no id
    // and carries type 1 with INTERNAL_TRANSFER.
    c->changeWithdrawType(WithdrawType::internal);
    // Account type 2 is the phone number, the one kind here whose request also carries a country
    // code.
    c->chooseInternalAccountType(2, QStringLiteral("13800000999"));
    c->setCountryCode(QStringLiteral("86"));
    // Built without a proof, the body still holds the faResultId key, with null as its value.
    const WithdrawRequest phone = c->requestOf(c->currentOrder(), std::nullopt);
    EXPECT_EQ(QString::fromUtf8(dumpCompact(phone.toJson())),
              R"({"currencyId":3,"countryCode":"86","address":"13800000999","amount":"12","type":1,"faResultId":null,"transactionType":"INTERNAL_TRANSFER"})");
    // The summary's recipient: the dialling code with its "+", or "--" alone when there is none.
    const auto receiving = [c] { return c->confirmRows().value(2).toMap().value("value").toString(); };
    EXPECT_EQ(receiving(), "+86 13800000999");
    c->setCountryCode(QString());
    EXPECT_EQ(receiving(), "-- 13800000999");
    // The summary rows are read by position, 2 for the recipient and 3 for the amount, so
    // inserting or moving a row means adjusting these indexes.
    EXPECT_EQ(c->confirmRows().value(3).toMap().value("number").toString(), "12") << "the trailing full stop is dropped";
    // An internal transfer uses no network, so neither a network minimum nor a network fee
    // applies.
    EXPECT_EQ(c->minWithdrawAmountStr(), "0");
    EXPECT_EQ(c->withdrawFee(), "0");
}

TEST(WithdrawFormRules, TheTiersAskForTheAuthenticatorUnlessItIsBoundOrTheUserSignedUpByPhone)
{
    using withdraw_form::BindPrompt;
    const struct
    {
        const char* usdt;
        bool ga, email, phoneOnly;
        BindPrompt expected;
    } cases[] = {
        {"2000", false, true, false, BindPrompt::none},         // the primary bound itself is below the tier
        {"2000.01", false, true, false, BindPrompt::midTier},
        {"10000", false, false, false, BindPrompt::midTier},   // the mid tier needs no e-mail
        {"10000.01", false, true, false, BindPrompt::largeTier},
        {"10000.01", false, false, false, BindPrompt::none},   // the large tier asks only e-mail users
        {"5000", true, true, false, BindPrompt::none},
        {"50000", true, true, false, BindPrompt::none},
        {"5000", false, false, true, BindPrompt::none},
        {"50000", false, true, true, BindPrompt::none},
    };
    // The limits themselves belong to the tier below: 2000 asks nothing and 2000.01 is the mid
    // tier, 10000 is still the mid tier and 10000.01 the large one. The rows with the
    // authenticator bound or a phone-only user expect no prompt at either size.
    for (const auto& k : cases)
        EXPECT_EQ(withdraw_form::bindPromptFor(Decimal::fromString(k.usdt), 2000, 10000, k.ga, k.email, k.phoneOnly), k.expected)
            << k.usdt << " ga=" << k.ga << " email=" << k.email << " phoneOnly=" << k.phoneOnly;

    // The bound flags decide first: a bound e-mail means not phone-only, and a bound phone without
    // a bound e-mail means phone-only even when an e-mail text is present. With neither bound, the
    // texts decide: the e-mail must be blank and the phone number must not be. Texts made of
    // spaces count as blank.
    const struct
    {
        bool emailBound, mobileBound;
        const char* email;
        std::optional<QString> mobile;
        bool expected;
    } users[] = {
        {true, true, "", QStringLiteral("138"), false},
        {false, true, "a@b.io", std::nullopt, true},
        {false, false, " ", QStringLiteral("13800000000"), true},
        {false, false, "a@b.io", QStringLiteral("13800000000"), false},
        {false, false, "", QStringLiteral("  "), false},
        {false, false, "", std::nullopt, false},
    };
    for (const auto& u : users)
        EXPECT_EQ(withdraw_form::isPhoneOnly(u.emailBound, u.mobileBound, u.email, u.mobile), u.expected)
            << u.emailBound << u.mobileBound << u.email;
}

TEST(WithdrawInputs, APasteKeepsTheCharactersTheBoxAllows)
{
    struct Case
    {
        const char* allow;
        const char* pasted;
        int cursor;
        const char* kept;
        int cursorAfter;
    };
    // The cursor loses one place for each dropped character that stood before it. In "+86 138
    // 0013" the cursor at 4 follows "+86 ", from which "+" and the space go, so it lands at 2. An
    // empty allow pattern lets the whole text through.
    const Case cases[] = {
        {"[0-9]", "1000 0000-999", 13, "10000000999", 11},
        {"[0-9]", "+86 138 0013", 4, "861380013", 2}, // the cursor moves back by what went before it
        {"[0-9a-zA-Z@.]", "a_b+c@mail.com ", 15, "abc@mail.com", 12},
        {"[0-9]", "abc", 3, "", 0},
        {"", "any text", 8, "any text", 8},
    };
    for (const Case& c : cases) {
        AllowedCharactersFilter filter;
        filter.setAllow(c.allow);
        QString text = QString::fromUtf8(c.pasted);
        int pos = c.cursor;
        // The filter rewrites the text and the cursor in place and then accepts. Answering Invalid
        // would make the input reject the edit as a whole, so a paste with one stray space would
        // be lost.
        EXPECT_EQ(filter.validate(text, pos), QValidator::Acceptable) << c.pasted;
        EXPECT_EQ(text.toStdString(), c.kept) << c.pasted;
        EXPECT_EQ(pos, c.cursorAfter) << c.pasted;
    }
}

// Follows the picker's data through its three steps: the transition coins are merged into the
// tokens, the holdings are joined to the merged tokens, and the result is filtered by the search
// and sorted by value.
TEST(WithdrawPickers, TransitionCoinsJoinTheTokensAndOnlyPositiveHoldingsAreListedByValue)
{
    TokenModel btc;
    btc.id = 1;
    btc.currency = "BTC";
    btc.displayName = "BTC";
    TokenModel wbtc;
    wbtc.id = 9;
    wbtc.currency = "WBTC";
    wbtc.displayName = "WBTC";
    // This entry names a coin that is missing from the tokens and carries its id in currencyId.
    // The next one uses id and meets an existing token.
    TransitionCurrencyModel delisted;
    delisted.currencyId = 77;
    delisted.currency = "OLD";
    delisted.displayName = "OLD";
    delisted.withdrawStatus = 1;
    TransitionCurrencyModel renamed;
    renamed.id = 9;
    renamed.fullName = "";
    // Existing tokens keep their places and unknown coins are added at the end. The entry for id 9
    // changes WBTC in place, so the list grows from two to three and not to four.
    const QList<TokenModel> merged = SelectWithdrawCurrencyController::mergeTransition({btc, wbtc}, {delisted, renamed});
    ASSERT_EQ(merged.size(), 3);
    EXPECT_FALSE(merged[0].isTransition);
    EXPECT_TRUE(merged[1].isTransition);
    EXPECT_EQ(merged[1].fullName, "") << "an empty text of the entry wins";
    EXPECT_EQ(merged[1].displayName, "WBTC") << "a field the entry lacks stays";
    EXPECT_EQ(merged[2].id, 77);

    const auto holding = [](qint64 id, const char* code, const char* available, const char* usdt) {
        SpotAsset a;
        a.currencyId = id;
        a.currency = QString::fromLatin1(code);
        a.availableAmount = QString::fromLatin1(available);
        a.convertUsdtAmount = QString::fromLatin1(usdt);
        return a;
    };
    // The joined list may still hold a zero balance: OLD stays at this step. The second BTC
    // holding is folded into the first, and id 5 has no token to join.
    const QList<SpotAssetModel> assets = SelectWithdrawCurrencyController::intersect(
        merged, {holding(1, "BTC", "0.5", "40000"), holding(1, "BTC", "0.5", "40000"), holding(9, "WBTC", "2", "90000"),
                 holding(77, "OLD", "0", "0"), holding(5, "NONE", "3", "3")});
    ASSERT_EQ(assets.size(), 3) << "one row per id and code; a balance without a token is dropped";
    // The search ignores case and matches inside the code, so "btc" finds WBTC too. WBTC comes
    // first because its value of 90000 is above the 40000 of BTC.
    const QList<SpotAssetModel> shown = SelectWithdrawCurrencyController::shown(assets, "btc");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].token.currency, "WBTC");
    EXPECT_TRUE(SelectWithdrawCurrencyController::shown(assets, "old").isEmpty()) << "a zero balance is not listed";
}

TEST(WithdrawPickers, AddressCurrencyRowsAreFiledUnderTheirFirstLetter)
{
    // The first letter is raised to upper case. A digit, an accented letter and an empty name all
    // go under "#", so the index needs no further sections.
    EXPECT_EQ(SelectWithdrawAddressCurrencyController::tagIndex("usdt"), "U");
    EXPECT_EQ(SelectWithdrawAddressCurrencyController::tagIndex("1INCH"), "#");
    EXPECT_EQ(SelectWithdrawAddressCurrencyController::tagIndex("éth"), "#");
    EXPECT_EQ(SelectWithdrawAddressCurrencyController::tagIndex(""), "#");
}

TEST(WithdrawPickers, AddressCurrencyPickerFiltersItsRowsAndKeepsTheHotRowForAnEmptySearch)
{
    auto token = [](const char* name) {
        TokenModel t;
        t.currency = QString::fromLatin1(name).toUpper();
        t.displayName = QString::fromLatin1(name);
        return t;
    };
    SelectWithdrawAddressCurrencyController c;
    // The tokens come unsorted and in mixed case, and the last one has no display name at all. It
    // must be kept as a row instead of being dropped.
    c.setTokens({token("eth"), token("wbtc"), token("1inch"), token("BTC"), TokenModel{}});
    // Turns the rows into plain names, with a mark for the hot row and another for a missing name,
    // so one comparison checks content and order.
    auto names = [&] {
        QStringList out;
        for (const auto& r : c.filterList())
            out << (r.type == WithdrawAddressCurrencyUiItemType::hot ? QStringLiteral("<hot>")
                                                                      : r.token.displayName.value_or(QStringLiteral("<none>")));
        return out;
    };
    // The hot row leads. The others are sorted by name without regard to case, which puts BTC
    // before eth; the missing name sorts first and the digit before the letters.
    EXPECT_EQ(names(), (QStringList{"<hot>", "<none>", "1inch", "BTC", "eth", "wbtc"}));
    const auto& hot = c.filterList().first();
    ASSERT_EQ(hot.hotList.size(), 2) << "BTC then ETH; RAVU and USDT are missing";
    // Index 3 is the BTC row, after the hot row, the nameless token and 1inch.
    EXPECT_EQ(hot.hotList[0], c.filterList()[3].token) << "a chip carries the same token as its row";
    EXPECT_EQ(hot.tagIndex, "#");
    EXPECT_FALSE(c.hideIndexBar());

    // A search of blanks counts as no search and brings the full list back. Other texts are
    // matched as typed, without trimming, so " btc" finds nothing. The hot row and the index bar
    // both go away while a search is active.
    const struct
    {
        const char* search;
        QStringList shown;
        bool indexBar;
    } cases[] = {{"btc", {"BTC", "wbtc"}, false}, {"   ", {"<hot>", "<none>", "1inch", "BTC", "eth", "wbtc"}, true},
                 {" btc", {}, false}, {"xyz", {}, false}};
    for (const auto& k : cases) {
        c.setSearchText(QString::fromLatin1(k.search));
        EXPECT_EQ(names(), k.shown) << k.search;
        EXPECT_EQ(!c.hideIndexBar(), k.indexBar) << k.search;
    }

    // Without any of the hot coins there is no hot row, so the first row is a token: ada, sorted
    // ahead of doge.
    SelectWithdrawAddressCurrencyController noHot;
    noHot.setTokens({token("doge"), token("ada")});
    EXPECT_EQ(noHot.filterList().first().token.displayName, "ada");
    EXPECT_TRUE(noHot.hideIndexBar()) << "no hot coin, no letters";
}

TEST(WithdrawEntry, ALevelBelowOneRaisesTheAlertOnThePageAsInTheSheet)
{
    // Runs the same checks for the page and the sheet, so the two ways into a withdrawal cannot
    // drift apart. An absent level is treated like a level below one.
    for (const bool sheet : {false, true}) {
        SelectWithdrawTypeController c(sheet, QVariant(), false);
        EXPECT_FALSE(c.levelPasses(std::nullopt));
        EXPECT_FALSE(c.levelPasses(0));
        EXPECT_FALSE(c.levelPasses(-1)) << "a negative level never passes";
        EXPECT_TRUE(c.levelPasses(1));
    }
}

TEST_F(WithdrawFormTest, TheBookReadsItsFirstTwentyAndItsWritesChangeTheShownEntries)
{
    // Seeds more entries than one page holds, so the number of rows and the total count can be
    // told apart.
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QByteArray(R"({"count":35})");
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/withdraw/seed-book", std::move(o))));
    auto* book = Get::put(new WithdrawAddressBookController());
    book->initData(QVariantMap{{"type", "chain"}});
    await(book->loadAddressList());
    ASSERT_TRUE(book->addressLists());
    EXPECT_EQ(book->rows().size(), 20) << "one page of 20, no further page";
    EXPECT_EQ(book->addressLists()->totalCount, 35);
    const WithdrawAddress first = *book->entryAt(0);
    // The rename shows in the rows without a new load, so the controller itself updates the entry
    // it holds once the write has succeeded.
    EXPECT_TRUE(await(book->editAddress(first, "Renamed")));
    EXPECT_EQ(book->rows().first().toMap().value("name").toString(), "Renamed");
    // The refused delete leaves the total at 35: a write that fails must not change the shown
    // book.
    EXPECT_FALSE(await(book->deleteAddress(first, QString()))) << "a delete without a proof is refused";
    EXPECT_EQ(book->addressLists()->totalCount, 35);
}

TEST_F(WithdrawFormTest, ARenameTappedTwiceWhileItsAnswerIsSlowPutsOneRequestOnTheWire)
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QByteArray(R"({"count":3})");
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/withdraw/seed-book", std::move(o))));
    // The sheet below is given the entry but no book. The renamed row expected at the end can
    // therefore come only through this registered controller.
    auto* book = Get::put(new WithdrawAddressBookController());
    book->initData(QVariantMap{{"type", "chain"}});
    await(book->loadAddressList());
    ASSERT_TRUE(book->entryAt(0));
    const WithdrawAddress first = *book->entryAt(0);
    // The id is turned into one encoded path segment, so the fault and the count below watch the
    // same path that the rename is sent to.
    const std::optional<QString> segment = url_path::segment(first.id.value_or(QString()));
    ASSERT_TRUE(segment);
    const QString path = WithdrawRepository::addressPath + u'/' + *segment;
    // Counts by method, because other writes to the same entry, such as a delete, share this path.
    const auto renames = [&] {
        int n = 0;
        for (const SandboxRecord& r : sandbox().requests(path))
            n += r.method == "PUT";
        return n;
    };
    // A held request reaches the sandbox while its answer waits for releaseHeld(). The second tap
    // is thus certain to fall between the request and its answer, with no dependence on timing.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    EditWithdrawAddressController sheet(first.toJsonObject().toVariantMap());
    sheet.save("Office");
    ASSERT_TRUE(waitFor([&] { return renames() == 1; }));
    EXPECT_FALSE(sheet.saveEnabled()) << "Save is off while the rename is on its way";
    sheet.save("Office");
    // Gives a second request, if one was sent, the time to arrive. Without this the count could be
    // read too early and pass by luck.
    drainRequests();
    EXPECT_EQ(renames(), 1) << "the second tap, while the first was pending, sent nothing";
    EXPECT_FALSE(sheet.saveEnabled()) << "the rename is still on its way";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(path) >= 1; }));
    EXPECT_EQ(renames(), 1);
    // The shown name changes after the answer is released, so this wait also proves that the first
    // rename went through in the end.
    ASSERT_TRUE(waitFor([&] { return book->rows().first().toMap().value("name").toString() == "Office"; }));
}

namespace {

/// The requests of one method to one path that reached the sandbox.
int sent(SandboxServer& sandbox, const QString& path, const char* method)
{
    int n = 0;
    for (const SandboxRecord& r : sandbox.requests(path))
        n += r.method == method;
    return n;
}

} // namespace

// Submit on a verification page of the book, tapped again while the write is slow: the proof and the
// write go once, and the entry is added or removed once.
TEST_F(WithdrawFormTest, AnAddressAddedOrDeletedWithTwoTapsWhileItsAnswerIsSlowIsWrittenOnce)
{
    Router& router = Router::instance();
    // One blank page serves all the routes, because the test looks at route names and not at what
    // a page shows.
    const QUrl blank("qrc:/App/app/router/ComingSoonPage.qml");
    router.setRoutes({GetPage("/", blank), GetPage("/withdraw/addAddress", blank), GetPage("/withdraw/addAddressVerification", blank),
                      GetPage("/withdraw/deleteAddressVerification", blank)});
    router.setHasContextForTesting(true);
    router.toNamed("/");
    const QString code = sandbox_accounts::kFixedCode;
    // The write is held until the second tap has come back, then answered.
    const auto tapTwice = [&](WithdrawAddressVerificationController& verify, const QString& path, const std::function<int()>& writes) {
        int answered = 0;
        // submitted is emitted once per call of submit(), for the ignored tap too. The ignored one
        // comes back first, so answered == 1 is the second tap and answered == 2 is the first one
        // with its write completed.
        QObject::connect(&verify, &SecurityVerificationController::submitted, &verify, [&answered](bool) { ++answered; });
        verify.submit(code, code, code);
        ASSERT_TRUE(waitFor([&] { return writes() == 1; })) << "the first tap writes";
        // Sent after the first write has been seen in the sandbox, so it surely meets a pending
        // submit.
        verify.submit(code, code, code);
        ASSERT_TRUE(waitFor([&] { return answered == 1; })) << "the second tap comes back while the first is pending";
        EXPECT_EQ(writes(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_EQ(sandbox().releaseHeld(path), 1);
        ASSERT_TRUE(waitFor([&] { return answered == 2; }));
        EXPECT_EQ(writes(), 1);
    };

    // Add: the entry frozen at Save, then its verification.
    router.toNamed("/withdraw/addAddress");
    AddWithdrawAddressController* add = addTrxAddress("Twice");
    ASSERT_TRUE(add);
    // Save freezes the entry and opens the verification page. The verification controller below is
    // given no entry, so this step has to come first.
    add->save();
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == "/withdraw/addAddressVerification"; }));
    const QString added = WithdrawRepository::addressPath;
    // Injected just before the submit, so the held answer is the one to the add itself.
    sandbox().injectHttpFault(added, SandboxHttpFault::held(1));
    {
        // The block ends the verification controller before the delete part creates its own.
        AddWithdrawAddressSecurityVerificationController verify;
        tapTwice(verify, added, [&] { return sent(sandbox(), added, "POST"); });
    }
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == "/"; })) << "the add closed on its success";
    auto* book = Get::put(new WithdrawAddressBookController());
    book->initData(QVariantMap{{"type", "chain"}});
    await(book->loadAddressList());
    // The helper below reads through both optionals, so they are checked with ASSERT first.
    ASSERT_TRUE(book->addressLists() && book->addressLists()->items);
    // Counts the entries instead of testing for one, because an add that was booked twice would
    // show up as 2.
    const auto named = [&](const QString& name) {
        return std::count_if(book->addressLists()->items->begin(), book->addressLists()->items->end(),
                             [&](const WithdrawAddress& e) { return e.name == name; });
    };
    ASSERT_EQ(named("Twice"), 1);

    // Delete: the entry just added, behind its own verification.
    const WithdrawAddress entry = *std::find_if(book->addressLists()->items->begin(), book->addressLists()->items->end(),
                                                [](const WithdrawAddress& e) { return e.name == QStringLiteral("Twice"); });
    // The back end gave the entry its id, so the path of the delete is known only after the book
    // has been loaded.
    const std::optional<QString> segment = url_path::segment(entry.id.value_or(QString()));
    ASSERT_TRUE(segment);
    const QString removed = WithdrawRepository::addressPath + u'/' + *segment;
    router.toNamed("/withdraw/deleteAddressVerification");
    sandbox().injectHttpFault(removed, SandboxHttpFault::held(1));
    {
        DeleteWithdrawAddressSecurityVerificationController verify;
        // Unlike the add, the delete verification receives its entry as a route argument, in the
        // form of a variant map.
        verify.setArguments({{"address", entry.toJsonObject().toVariantMap()}});
        tapTwice(verify, removed, [&] { return sent(sandbox(), removed, "DELETE"); });
    }
    // Checked before the reload, so this is about the list in memory; the check after the reload
    // is about what the back end holds.
    EXPECT_EQ(named("Twice"), 0) << "the shown book dropped the entry";
    EXPECT_EQ(router.currentRoute(), "/");
    await(book->loadAddressList());
    EXPECT_EQ(named("Twice"), 0) << "the back end removed it";
}

// Typed values reach the form after a delay. Save has to take them at once, otherwise it would act
// on an older state than the one the user sees.
TEST_F(WithdrawFormTest, SaveTakesThePendingInputsSoTheSavedEntryIsWhatTheInputsShow)
{
    auto* add = Get::put(new AddWithdrawAddressController());
    await(add->setInitData(QVariantMap{{"type", "internal"}}));
    add->editInternalAccount("10000000999");
    add->editNote("Friend");
    EXPECT_FALSE(add->addEnabled()) << "the updates are still pending";
    add->flushPendingInputs();
    EXPECT_TRUE(add->addEnabled());
    // No account type was chosen, so the request goes out with accountType 3, the code of uid.
    EXPECT_EQ(QString::fromUtf8(dumpCompact(add->internalRequest("r-1").toJson())),
              R"({"accountType":3,"address":"10000000999","name":"Friend","faResultId":"r-1","isWhiteList":0})");
}

TEST_F(WithdrawFormTest, AnAddressBookEntryFillsTheAddressOnlyOnceItsNetworkIsChosen)
{
    WithdrawControllerV2* c = open();
    ASSERT_NE(c, nullptr);
    std::optional<WithdrawNetwork> trx;
    // The network is taken from the form's own list, so the entry carries a chain id that the form
    // is able to find.
    for (const WithdrawNetwork& n : *c->relationNetworkList())
        if (n.network.chain == QStringLiteral("TRX"))
            trx = n;
    ASSERT_TRUE(trx);
    WithdrawAddress entry;
    entry.withdrawType = 0;
    entry.currencyId = 3;
    entry.chainId = trx->network.chainId;
    entry.address = kTrxAddress;
    entry.memo = QStringLiteral("77");
    QStringList filled;
    // Notes, along with each filled value, which network was chosen at that very moment. Checking
    // the network after the call would not reveal an address that was filled too early.
    QObject::connect(c, &WithdrawFormController::inputFilled, c, [&](const QString& field, const QString& text) {
        const bool onTrx = c->chainNetwork() && c->chainNetwork()->network.chain == QStringLiteral("TRX");
        filled << field + "=" + text + (onTrx ? "@TRX" : "@other");
    });
    await(c->setWithdrawAddress(entry));
    ASSERT_GE(filled.size(), 2);
    EXPECT_TRUE(filled.contains("address=" + kTrxAddress + "@TRX")) << filled.join(' ').toStdString();
    // An address filled first and matched later would be noted as "@other", so the absence of that
    // note proves the order. The memo follows last, with the network chosen as well.
    EXPECT_FALSE(filled.contains("address=" + kTrxAddress + "@other")) << filled.join(' ').toStdString();
    EXPECT_EQ(filled.last(), "memo=77@TRX");
}

TEST(AddressRemarkTest, AnEditPastTheLimitKeepsTheRemarkAndWhatFitsOfTheInsertion)
{
    // One character that takes four bytes in UTF-8 and two units in a QString. The limit counts
    // characters while cursor positions count units, so the two numbers part as soon as a pair is
    // present.
    const QString pair = QString::fromUtf8("\xF0\x9F\x92\xB0");
    // Exactly 20 characters, the limit itself: any further character is one too many.
    const QString full = QStringLiteral("Cold wallet of the o");
    // The text that was already there has priority and the insertion is cut to the room left. For
    // the paste: "Cold wallet" has 11 characters, so 9 of the 14 inserted ones fit, giving "Cold
    // of the o wallet" with the cursor at 4 + 9 = 13. For the replaced selection, 12 characters
    // remain of the old text, so 8 of "big purse" fit and the cursor is at 5 + 8 = 13. An edit
    // that fits reports the cursor as -1; as an input, -1 stands for an unknown cursor.
    const struct
    {
        const char* how;
        QString accepted;
        QString edited;
        int cursorAfter;
        QString kept;
        int cursor;
    } cases[] = {
        {"fits", QStringLiteral("Cold"), QStringLiteral("Colds"), 5, QStringLiteral("Colds"), -1},
        {"a key in the middle of a full remark", full, QStringLiteral("Coldx wallet of the o"), 5, full, 4},
        {"a key at the end of a full remark", full, full + "x", 21, full, 20},
        {"a paste in the middle keeps its head", QStringLiteral("Cold wallet"), QStringLiteral("Cold of the office wallet"), 18,
         QStringLiteral("Cold of the o wallet"), 13},
        // A key repeating the character before it: only the cursor tells which of the two is new.
        {"a repeated key", full, QStringLiteral("Coldd wallet of the o"), 5, full, 4},
        {"a repeated key, cursor unknown", full, QStringLiteral("Coldd wallet of the o"), -1, full, 3},
        {"a selection replaced by a longer run", QStringLiteral("Cold wallet of the"), QStringLiteral("Cold big purse of the"), 14,
         QStringLiteral("Cold big purs of the"), 13},
        // 19 characters, one a pair; a paste of two pairs keeps one whole pair.
        {"pairs stay whole", "Wallet " + pair + " of mine 12", "Wallet " + pair + " of mine 12" + pair + pair, 24,
         "Wallet " + pair + " of mine 12" + pair, 22},
        {"a pair typed into a full remark", full, "Cold" + pair + " wallet of the o", 6, full, 4},
    };
    // Text and cursor are checked apart: in the repeated-key rows the kept text is the same, and
    // the cursor alone shows whether the place of the new character was known.
    for (const auto& k : cases) {
        const address_remark::Kept got = address_remark::keep(k.accepted, k.edited, k.cursorAfter);
        EXPECT_EQ(got.text, k.kept) << k.how;
        EXPECT_EQ(got.cursor, k.cursor) << k.how;
    }
}

// Checks the limit of 20 where it matters to the user: in the add form, in the request built from
// it, and in the rename sheet.
TEST_F(WithdrawFormTest, ARemarkKeepsItsFirstTwentyCharacters)
{
    auto* add = Get::put(new AddWithdrawAddressController());
    await(add->setInitData(QVariantMap{{"type", "internal"}}));
    add->editInternalAccount("10000000999");
    const QString pair = QString::fromUtf8("\xF0\x9F\x92\xB0");
    const struct
    {
        QString typed;
        QString kept;
    } cases[] = {{QStringLiteral("Cold wallet of the office"), QStringLiteral("Cold wallet of the o")},
                 {QStringLiteral("Cold wallet of the o"), QStringLiteral("Cold wallet of the o")},
                 // 21 characters, one of them a pair: the pair counts once and is never split.
                 {"Wallet " + pair + " of mine 1234", "Wallet " + pair + " of mine 123"},
                 {QStringLiteral("Mine"), QStringLiteral("Mine")}};
    // The rows run on one and the same form, so each typed text replaces the remark that the row
    // before left behind. The button stays on throughout, since a remark that is too long is
    // shortened and not refused.
    for (const auto& k : cases) {
        add->editNote(k.typed);
        add->flushPendingInputs();
        EXPECT_EQ(add->note(), k.kept) << k.typed.toStdString();
        EXPECT_TRUE(add->addEnabled()) << k.typed.toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(dumpCompact(add->internalRequest("r-1").toJson())),
              R"({"accountType":3,"address":"10000000999","name":"Mine","faResultId":"r-1","isWhiteList":0})");

    // The rename sends only the first twenty; one that cuts down to the old name is no change.
    Get::put(new WithdrawAddressBookController());
    // The typed name cut to twenty characters is "Cold wallet of the o", the name that the entry
    // already has. The comparison is made after the cut, so Save stays off.
    EditWithdrawAddressController same(QVariantMap{{"id", "1"}, {"name", "Cold wallet of the o"}});
    same.edit(QStringLiteral("Cold wallet of the office"));
    EXPECT_FALSE(same.saveEnabled());
    EditWithdrawAddressController sheet(QVariantMap{{"id", "1"}, {"name", "Old"}});
    sheet.edit(QStringLiteral("Cold wallet of the office"));
    EXPECT_TRUE(sheet.saveEnabled());
    // Save receives the full typed text and has to cut it itself.
    sheet.save(QStringLiteral("Cold wallet of the office"));
    ASSERT_TRUE(waitFor([this] { return !sandbox().requests(WithdrawRepository::addressPath + "/1").isEmpty(); }));
    // The search text includes both quotation marks, so a longer name in the body would not pass.
    EXPECT_TRUE(sandbox().requests(WithdrawRepository::addressPath + "/1").last().body.contains("\"Cold wallet of the o\""))
        << sandbox().requests(WithdrawRepository::addressPath + "/1").last().body.toStdString();
}

// Save must not go by the network of an older address. It first lets the running match finish,
// then either stops for lack of a network or freezes the entry and opens the verification.
TEST_F(WithdrawFormTest, SaveWaitsForTheAddressMatchAndTheBookGetsOnlyTheEntryFrozenThen)
{
    Router& router = Router::instance();
    const QUrl blank("qrc:/App/app/router/ComingSoonPage.qml");
    router.setRoutes({GetPage("/", blank), GetPage("/withdraw/addAddress", blank),
                      GetPage("/withdraw/addAddressVerification", blank)});
    router.setHasContextForTesting(true);
    router.toNamed("/");
    router.toNamed("/withdraw/addAddress");
    AddWithdrawAddressController* add = addTrxAddress("Mine");
    ASSERT_TRUE(add);
    // Counts POST requests alone, since those are the ones that would add an entry.
    const auto added = [&] {
        int n = 0;
        for (const SandboxRecord& r : sandbox().requests(WithdrawRepository::addressPath))
            n += r.method == "POST";
        return n;
    };

    // An address for another chain, still pending at Save: its slow match drops the network, so
    // nothing is confirmed or saved.
    const auto matches = [&] { return sandbox().requests(WithdrawRepository::matchPath).size(); };
    // The set-up has already asked for a match, so the waits below count from here.
    qsizetype asked = matches();
    sandbox().injectHttpFault(WithdrawRepository::matchPath, SandboxHttpFault::held(1));
    // Left pending on purpose, without a flush: save() itself has to apply the edit and start its
    // match.
    add->editChainAddress(kEvmAddress);
    add->save();
    EXPECT_TRUE(add->matchRunning());
    // Waits until the match is on the wire. The answer is held, so saving() and the unchanged
    // route are read while the outcome is certainly still open.
    ASSERT_TRUE(waitFor([&] { return matches() == asked + 1; }, 5000));
    EXPECT_TRUE(add->saving());
    EXPECT_EQ(router.currentRoute(), "/withdraw/addAddress") << "Save waits for the match";
    EXPECT_EQ(sandbox().releaseHeld(WithdrawRepository::matchPath), 1);
    // The end of saving alone does not tell success from a stop. The missing network and the
    // unchanged route show that this Save stopped.
    ASSERT_TRUE(waitFor([add] { return !add->saving(); }, 5000));
    EXPECT_FALSE(add->hasNetwork());
    EXPECT_EQ(router.currentRoute(), "/withdraw/addAddress");

    // The address of the chosen chain: the verification opens on the entry as it stood.
    asked = matches();
    // The second round repeats the held match with an address that fits the chain, so that the
    // answer is the one difference between the two.
    sandbox().injectHttpFault(WithdrawRepository::matchPath, SandboxHttpFault::held(1));
    add->editChainAddress(kTrxAddress);
    add->save();
    ASSERT_TRUE(waitFor([&] { return matches() == asked + 1; }, 5000));
    EXPECT_EQ(router.currentRoute(), "/withdraw/addAddress") << "Save waits for the match";
    EXPECT_EQ(sandbox().releaseHeld(WithdrawRepository::matchPath), 1);
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == "/withdraw/addAddressVerification"; }, 5000));
    ASSERT_TRUE(add->chainNetwork() && add->chainNetwork()->network.chain == QStringLiteral("TRX"));
    // Edits the live form after the entry was frozen, with the verification page already open.
    add->editNote("Changed");
    add->flushPendingInputs();
    EXPECT_FALSE(await(add->addAddress("r-1"))) << "a live form that differs from the confirmed entry is refused";
    EXPECT_EQ(added(), 0);
    EXPECT_TRUE(said(LtRuntime::textByKey("withdraw_address_changed_tip")));
    // Back to the confirmed note. The check compares values and does not remember that an edit
    // took place, so the same call may now send.
    add->editNote("Mine");
    add->flushPendingInputs();
    // A made-up proof, so the sandbox refuses the booking; the request shows what would be saved.
    await(add->addAddress("r-2"));
    ASSERT_EQ(added(), 1);
    QJsonObject sent;
    // The loop keeps the last POST, whose body is then compared field by field with the confirmed
    // entry.
    for (const SandboxRecord& r : sandbox().requests(WithdrawRepository::addressPath))
        if (r.method == "POST")
            sent = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(sent.value("address").toString(), kTrxAddress);
    EXPECT_EQ(sent.value("name").toString(), "Mine");
    EXPECT_EQ(sent.value("faResultId").toString(), "r-2");
    // A missing id reads as 0 in the body and as -1 in the form, so two missing ids cannot pass as
    // equal.
    EXPECT_EQ(QString::number(sent.value("id").toInteger()), QString::number(add->chainNetwork()->network.id.value_or(-1)));
    router.back();
}

// A scan skips the typing delay and drops the edit that is still waiting. Otherwise the older
// typed text would be applied later, over the scanned address.
TEST_F(WithdrawFormTest, AScanFillsTheInputsAtOnceAndABlankCodeOrARefusedCameraChangesNothing)
{
    // Declared before the object that installs it, so it is destroyed after the installation has
    // been undone.
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions{permissions};
    Router::instance().setRoutes(RouterName::routerNames());
    Router::instance().toNamed("/");
    // The stack may have no top page, so the pointer is tested before its name is read.
    const auto scannerOpen = [] { return Router::instance().top() && Router::instance().top()->name == "/qrcodeScan"; };
    // Plays the scanner page: waits until it is open, then closes it with the code as its result.
    const auto answer = [&](const QString& code) {
        ASSERT_TRUE(waitFor(scannerOpen));
        Router::instance().back(code);
    };

    WithdrawControllerV2* c = open();
    c->scanInto("address");
    answer(kTrxAddress);
    ASSERT_TRUE(waitFor([c] { return c->chainNetwork() && c->chainNetwork()->network.chain == QStringLiteral("TRX"); }))
        << "a scanned address is matched like a typed one";
    EXPECT_EQ(c->chainAddress(), kTrxAddress);
    c->scanInto("address");
    answer("   ");
    ASSERT_TRUE(waitFor([&] { return !scannerOpen(); }));
    // Closing the scanner and handling its result are separate steps. This lets the handling run,
    // so the unchanged address is not merely one that has not been touched yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(c->chainAddress(), kTrxAddress) << "a blank code changes nothing";

    // The add-address page: the scan replaces an edit still waiting for its delay.
    auto* add = Get::put(new AddWithdrawAddressController());
    await(add->setInitData(QVariantMap{{"type", "chain"}}));
    QStringList filled;
    QObject::connect(add, &AddWithdrawAddressController::inputFilled, add,
                     [&filled](const QString& field, const QString& text) { filled << field + "=" + text; });
    // Leaves an edit waiting for its delay, which the scan then has to replace.
    add->editChainAddress("typed");
    add->scanInto("address");
    answer(kEvmAddress);
    ASSERT_TRUE(waitFor([add] { return add->chainAddress() == kEvmAddress; }));
    EXPECT_FALSE(TagDebouncer::instance().isPending("withdraw_address")) << "the typed edit is dropped, never applied later";
    // The whole list is compared, so a second fill or one with the typed text would show.
    EXPECT_EQ(filled, QStringList{"address=" + kEvmAddress});

    // A code often ends in a line break: the address is what lies between the blanks, on both pages.
    add->scanInto("address");
    // The blanks, the tab and the line break around the address must go before it is used, both
    // for the match and for the text put in the input.
    answer("\t" + kTrxAddress + " \r\n");
    ASSERT_TRUE(waitFor([add] { return add->chainAddress() != kEvmAddress; }));
    EXPECT_EQ(add->chainAddress(), kTrxAddress);
    EXPECT_EQ(filled.last(), "address=" + kTrxAddress) << "the input shows the address that is used";
    c->scanInto("address");
    answer(" " + kEvmAddress + "\n");
    ASSERT_TRUE(waitFor([c] { return c->chainAddress() != kTrxAddress; }));
    EXPECT_EQ(c->chainAddress(), kEvmAddress);

    permissions.setStatus(Permission::camera, PermissionStatus::permanentlyDenied);
    c->scanInto("memo");
    // Either a permission prompt or a second page ends the wait, so the check of the scanner comes
    // after the scan request has been acted upon.
    ASSERT_TRUE(waitFor([&] { return permissions.promptCount(Permission::camera) > 0 || Router::instance().stack().size() > 1; }));
    EXPECT_FALSE(scannerOpen()) << "a refused camera opens no scanner";
    EXPECT_TRUE(c->memo().isEmpty());
}

TEST_F(WithdrawFormTest, OnlyASuccessfulOnChainWithdrawalOffersThePromotionAndOnlyOnce)
{
    const QString banners = QStringLiteral("/v1/app/public/banner/listNew");
    // Builds the result in the form of a route argument, which is how the result page's controller
    // receives it.
    const auto result = [](bool success, std::optional<WithdrawType> type) {
        WithdrawResult r;
        r.isSuccess = success;
        r.withdrawType = type;
        r.amount = QStringLiteral("25");
        return r.toVariant();
    };
    // Each row misses one condition: the transfer is internal, its type is unknown, it failed, or
    // the argument is not a withdrawal result at all.
    const struct
    {
        const char* name;
        QVariant arguments;
    } silent[] = {{"internal", result(true, WithdrawType::internal)},
                  {"no type", result(true, std::nullopt)},
                  {"failure", result(false, WithdrawType::chain)},
                  {"no result", QVariant(QStringLiteral("x"))}};
    QObject page;
    for (const auto& k : silent) {
        WithdrawResultController c(k.arguments);
        c.offerPromotion(&page);
        EXPECT_FALSE(c.wantsPromotion()) << k.name;
    }
    // Runs the queued events, so a banner request that was merely waiting its turn would be on
    // record before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sandbox().requests(banners).isEmpty());

    WithdrawResultController chain(result(true, WithdrawType::chain));
    // The second call stands for a page that asks again. The banner list must still be requested
    // once.
    chain.offerPromotion(&page);
    chain.offerPromotion(&page);
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(banners).isEmpty(); }));
    EXPECT_EQ(sandbox().requests(banners).size(), 1);
    EXPECT_TRUE(sandbox().requests(banners).first().query.toString().contains("withdraw_success"));
}

TEST_F(WithdrawFormTest, DetailsOnTheResultOpensTheWithdrawalRecordsInPlaceOfTheResult)
{
    const QUrl none("qrc:/App/none.qml");
    const QString history = QStringLiteral("/v1/spot/wallet/withdraw/history");
    Router::instance().setRoutes({GetPage("/", none), GetPage("/withdraw/result", none), GetPage("/asset/fundRecord", none)});
    const auto openResult = [](std::optional<QString> orderId) {
        // Empties the stack down to the start page, so a depth of 2 later means the start page and
        // one page above it.
        Router::instance().offAllNamed("/");
        WithdrawResult r;
        r.isSuccess = true;
        r.amount = QStringLiteral("25");
        r.orderId = std::move(orderId);
        Router::instance().toNamed("/withdraw/result", r.toVariant());
    };
    // Whether or not the answer named the withdrawal, the records list replaces the result, unasked.
    const struct
    {
        const char* name;
        std::optional<QString> orderId;
    } cases[] = {{"named", QStringLiteral("1001")}, {"not named", std::nullopt}};
    for (const auto& k : cases) {
        const qsizetype asked = sandbox().requests(history).size();
        openResult(k.orderId);
        WithdrawResultController c(Router::instance().arguments());
        // Called twice in a row, like a double tap. The second call must neither open a second
        // list nor remove another page.
        c.primary();
        EXPECT_FALSE(Loading::isShowing()) << k.name << ": nothing is loaded first";
        c.primary();
        EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/asset/fundRecord")) << k.name;
        EXPECT_EQ(Router::instance().parameters().value("tab"), "withdraw") << k.name;
        EXPECT_EQ(Router::instance().depth(), 2) << k.name << ": the result is replaced, once";
        // Gives a request that the controller might have queued the chance to run before the count
        // is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(sandbox().requests(history).size(), asked) << k.name << ": the page asks for its own records";
    }

    // A list that cannot open leaves the result in place, and Details tries again on the next tap.
    Router::instance().setRoutes({GetPage("/", none), GetPage("/withdraw/result", none)});
    openResult(QStringLiteral("1001"));
    WithdrawResultController c(Router::instance().arguments());
    // The list has no route at this point, so opening it fails. The guard against double taps must
    // be released again, or the later tap would do nothing.
    c.primary();
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/withdraw/result"));
    Router::instance().setRoutes({GetPage("/", none), GetPage("/withdraw/result", none), GetPage("/asset/fundRecord", none)});
    // The same controller is used after the route has been added, which shows that the failed
    // attempt left it able to try again.
    c.primary();
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/asset/fundRecord"));
    EXPECT_EQ(Router::instance().depth(), 2);
}

namespace {

/// A device with passkeys: registration and assertions name one credential.
class PasskeyDevice : public PasskeyAuthenticator
{
public:
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
        // Counted so that the test can tell one prompt for the user from several.
        ++assertions;
        // Names the credential that create() registered; an assertion with another id would not
        // belong to the registered passkey.
        co_return PasskeyAssertionResponse{"cred-1", "cred-1", "client", "auth", "sig", "handle"};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest) override
    {
        co_return PasskeyRegistrationResponse{"cred-1", "cred-1", "client", "attestation", {}};
    }
    int assertions = 0;
};

} // namespace

// Follows the passkey road in its needed order: register the passkey, open the form, choose the
// method, freeze the order, get a proof from the gate, and send. The second half cuts the road at
// the assertion.
TEST_F(WithdrawFormTest, ThePasskeyRoadProvesTheFrozenOrderWithOneAssertionAndNoAssertionSendsNothing)
{
    PasskeyDevice device;
    ScopedVendor<PasskeyAuthenticator> useDevice{device};
    const QString userName = user().userInfo().userName().value_or(QString());
    ASSERT_FALSE(userName.isEmpty());
    // Done before the form opens, because the form offers this method to a user who has a
    // registered passkey.
    ASSERT_TRUE(await(PasskeyService::instance().registerPasskey(userName)));

    WithdrawControllerV2* c = open();
    ASSERT_TRUE(waitFor([c] { return c->isBiometricWithdrawAvailable(); })) << "a device with a registered passkey offers it";
    chooseTrx(c);
    c->setAmountText("20");
    // Chosen before Confirm, so the method is settled when the order is frozen.
    c->selectWithdrawVerificationMethod(WithdrawVerificationMethod::biometric);
    c->freezeOrder();
    const auto gate = [this, c] {
        // The outer optional tells whether the gate has come back, the inner one whether it
        // brought a proof. A single optional could not tell a refused gate from one still running.
        std::optional<std::optional<QString>> out;
        auto task = [](WithdrawFormController* f, std::optional<std::optional<QString>>* o) -> QCoro::Task<> {
            *o = co_await f->ensureWithdrawPasskeyGate();
        }(c, &out);
        // Moves the virtual clock on, since real waiting alone does not make the client's timers
        // run out.
        advance(400);
        EXPECT_TRUE(waitFor([&out] { return out.has_value(); }));
        // A gate that never came back reads as no proof; the EXPECT above has then already marked
        // the test as failed.
        return out.value_or(std::nullopt);
    };
    const std::optional<QString> proof = gate();
    ASSERT_TRUE(proof && !proof->isEmpty());
    EXPECT_EQ(device.assertions, 1);
    const auto before = sandbox().requests(WithdrawRepository::withdrawPath).size();
    const WithdrawSubmitResult sent = await(c->submitWithdrawRequest(*proof));
    EXPECT_TRUE(sent.success);
    EXPECT_EQ(sandbox().requests(WithdrawRepository::withdrawPath).size(), before + 1);

    // No assertion (the user dismissed the sheet): no proof, so nothing can be sent.
    WithdrawFormController::setPasskeyCredentialSourceForTest(
        [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
    // Freezes the order anew for the second attempt, so the missing assertion is what keeps the
    // proof away.
    c->freezeOrder();
    EXPECT_FALSE(gate().has_value());
    WithdrawFormController::setPasskeyCredentialSourceForTest({});
    EXPECT_EQ(sandbox().requests(WithdrawRepository::withdrawPath).size(), before + 1);
}

TEST_F(WithdrawFormTest, TheCurrencyHistoryIsEachUsersOwnAndKeepsTheFiveNewestCodes)
{
    // Reuses the service when one is registered already, so the test does not replace an instance
    // that others may hold.
    CurrencyService* currency = Get::isRegistered<CurrencyService>() ? Get::find<CurrencyService>() : Get::put(new CurrencyService());
    CurrencyService::find();
    ASSERT_TRUE(waitFor([currency] { return !currency->tokenList().isEmpty(); }));
    const QString otherUsers = QStringLiteral("999local.withdraw_search_history");
    // Written before the first picker opens, so a picker that read another user's key would show
    // DOGE.
    KeyValueStorage::instance().putStringList(otherUsers, {"DOGE"});
    // Newest first, without repeats, five at most. After BTC, ETH, XRP, USDT and TRX the list is
    // full; the second BTC moves to the front, and SOL then pushes ETH out at the end.
    const QStringList newest{"SOL", "BTC", "TRX", "USDT", "XRP"};
    {
        // The block ends the first picker before the second one is created, so the second can take
        // the history from storage alone.
        SelectWithdrawCurrencyController picker(QVariant(0), {});
        picker.onInit();
        EXPECT_TRUE(picker.searchHistory().isEmpty()) << "another user's history is not shown";
        for (const char* code : {"BTC", "ETH", "XRP", "USDT", "TRX", "BTC", "SOL"})
            picker.addHistory(QString::fromLatin1(code));
        EXPECT_EQ(picker.searchHistory(), newest);
    }
    SelectWithdrawCurrencyController again(QVariant(0), {});
    again.onInit();
    EXPECT_EQ(again.searchHistory(), newest) << "kept for the next visit";
    // The other user's list must come through unchanged: the additions went to the signed-in
    // user's key.
    EXPECT_EQ(KeyValueStorage::instance().getStringList(otherUsers), QStringList{"DOGE"});
}
