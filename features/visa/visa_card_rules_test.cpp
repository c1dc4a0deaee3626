// The pure rules of the card application and security sheets, as tables.
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/controller/visa_asset_tab_state.h"
#include "features/visa/widgets/visa_account_balance_dialog.h"

#include <gtest/gtest.h>
#include <functional>

using namespace visa_rules;

namespace {

Decimal dec(const char* s)
{
    return Decimal::fromString(s);
}

// Builds a mapping with a fee of 10 and a threshold of 1000 unless told otherwise. A null system
// or a nullopt amount leaves the field unset, which the rules treat as a case of its own rather
// than as an empty text or an explicit zero.
ProductMappingData product(const char* system, const char* code, std::optional<const char*> fee = "10",
                           std::optional<const char*> threshold = "1000")
{
    ProductMappingData p;
    if (system)
        p.system = QString::fromUtf8(system);
    p.productCode = QString::fromUtf8(code);
    if (fee)
        p.openFee = dec(*fee);
    if (threshold)
        p.freeInvestPositionValue = dec(*threshold);
    return p;
}

// nullopt gives a position whose fixed amount is unset, which stands for a user without holdings.
VisaInvestPositionData position(std::optional<const char*> fixed)
{
    VisaInvestPositionData p;
    if (fixed)
        p.fixedAmount = dec(*fixed);
    return p;
}

// A null type leaves the card type unset, so the card counts as no known kind; the status is
// filled in each case.
VisaAccountCardData card(const char* type, const char* status)
{
    VisaAccountCardData c;
    if (type)
        c.cardType = QString::fromUtf8(type);
    c.status = QString::fromUtf8(status);
    return c;
}

// Returns an optional so that a present factor and std::nullopt, a factor the service did not
// report, can be passed side by side to sectionsFor.
std::optional<UserFaModel> fa(int bind, int enable)
{
    UserFaModel m;
    m.bind = bind;
    m.enable = enable;
    return m;
}

} // namespace

TEST(VisaCardRules, IosProductsComeFirstInConfiguredOrder)
{
    VisaAccountConfigData params;
    params.productMappings = QList<ProductMappingData>{product("android", "A1"), product("IOS", "I1"),
                                                       product(nullptr, "N1"), product("ios", "I2")};
    QStringList codes;
    for (const auto& p : sortedMappings(params))
        codes << *p.productCode;
    // The system name is matched without regard to case, so IOS and ios both move to the front.
    // Within each group the configured order stays: I1 before I2, then A1 before N1, whose system
    // is unset.
    EXPECT_EQ(codes, (QStringList{"I1", "I2", "A1", "N1"}));
    EXPECT_TRUE(sortedMappings(std::nullopt).isEmpty());
    EXPECT_TRUE(sortedMappings(VisaAccountConfigData{}).isEmpty());
}

// A card blocks the first-card status only if it is of the same kind and not on its way out.
// FROZEN and INACTIVE cards still count, CANCELLED and CANCELLING ones do not. ENTITY is another
// word for a physical card, and a card without a type does not count as physical.
TEST(VisaCardRules, FirstCardOfItsKind)
{
    struct Case
    {
        QList<VisaAccountCardData> cards;
        bool physical, first;
    } cases[] = {
        {{}, false, true},
        {{card("VIRTUAL", "ACTIVE")}, false, false},
        {{card("virtual", "FROZEN")}, false, false},
        {{card("VIRTUAL", "CANCELLED"), card("VIRTUAL", "CANCELLING")}, false, true},
        {{card("PHYSICAL", "ACTIVE"), card("ENTITY", "INACTIVE")}, false, true},
        {{card("ENTITY", "INACTIVE")}, true, false},
        {{card("physical", "ACTIVE")}, true, false},
        {{card("VIRTUAL", "ACTIVE"), card(nullptr, "ACTIVE")}, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFirstCardForOpenFee(c.cards, c.physical), c.first) << c.cards.size() << c.physical;
}

// The fee is waived only when all three conditions hold at once, so most rows break a single one
// of them. A product without a fee, or no product at all, costs 0 whatever the holdings are.
TEST(VisaCardRules, VirtualFeeNeedsFirstCardPositiveThresholdAndHoldingsStrictlyAbove)
{
    struct Case
    {
        std::optional<ProductMappingData> product;
        std::optional<const char*> fixed;
        bool first;
        const char* fee;
    } cases[] = {
        {product("ios", "I", "10", "1000"), "1000.01", true, "0"},
        {product("ios", "I", "10", "1000"), "1000", true, "10"},       // equal is not enough
        {product("ios", "I", "10", "1000"), "5000", false, "10"},      // a second card pays
        {product("ios", "I", "10", "0"), "5000", true, "10"},          // no threshold, never free
        {product("ios", "I", "10", std::nullopt), "5000", true, "10"},
        {product("ios", "I", std::nullopt, "1000"), std::nullopt, true, "0"},
        {product("ios", "I", "10", "1000"), std::nullopt, true, "10"}, // no AI account
        {std::nullopt, "5000", true, "0"},
    };
    // The first-card flag is passed in directly, so this table does not depend on how cards are
    // counted. Decimals are compared as values, not as texts.
    for (const auto& c : cases)
        EXPECT_EQ(virtualOpenFee(c.product, position(c.fixed), c.first), dec(c.fee)) << c.fee;
}

// Unlike the virtual fee, holdings equal to the threshold are enough here: 1000 against 1000
// waives the charge of 30, while 500 leaves it at 30.00.
TEST(VisaCardRules, PhysicalFeeWaivedOnlyAbovePositiveThresholdReached)
{
    // Values left out stay unset, so a missing fee or threshold can be told from a zero one.
    const auto params = [](std::optional<const char*> fee, std::optional<const char*> threshold) {
        VisaAccountConfigData p;
        if (fee)
            p.visaOpenFee = dec(*fee);
        if (threshold)
            p.freeInvestPositionValue = dec(*threshold);
        return p;
    };
    struct Case
    {
        std::optional<VisaAccountConfigData> params;
        std::optional<const char*> fixed;
        bool waived;
        const char* text;
    } cases[] = {
        {params("30", "1000"), "1000", true, "0.00"},  // at least is enough
        {params("30", "1000"), "500", false, "30.00"},
        {params("30", "0"), "0", false, "30.00"},      // a zero threshold never waives the charged fee
        {params("30", std::nullopt), "10", false, "30.00"},
        {params("30", "1000"), std::nullopt, false, "30.00"},
        {params(std::nullopt, "1000"), "10", false, "0.00"},
        {std::nullopt, "10", false, "0.00"},
    };
    for (const auto& c : cases) {
        // Both results are checked because the text alone is ambiguous: 0.00 appears after a
        // waiver, but also when no fee is configured, and then nothing counts as waived.
        EXPECT_EQ(physicalFeeWaived(c.params, position(c.fixed)), c.waived) << c.text;
        EXPECT_EQ(amountText(physicalOpenFee(c.params, position(c.fixed))), QString::fromUtf8(c.text));
    }
}

TEST(VisaCardRules, AmountsBalanceAndWarning)
{
    // The amount is grouped by thousands and cut to two decimals, not rounded: 1234.567 would
    // round to 1,234.57.
    EXPECT_EQ(amountText(dec("1234.567")), QStringLiteral("1,234.56"));
    EXPECT_EQ(amountText(Decimal()), QStringLiteral("0.00"));

    SpotAssets spot;
    // A missing asset list and a list without USDT both read as 0, so callers get a number in
    // either case.
    EXPECT_EQ(usdtAvailableAmount(spot), QStringLiteral("0"));
    SpotAsset btc, usdt;
    btc.currency = QStringLiteral("BTC");
    btc.availableAmount = QStringLiteral("2");
    usdt.currency = QStringLiteral("Usdt");
    usdt.availableAmount = QStringLiteral("8.5");
    spot.assets = QList<SpotAsset>{btc};
    EXPECT_EQ(usdtAvailableAmount(spot), QStringLiteral("0"));
    spot.assets->append(usdt);
    // The currency matches in mixed case, and the amount comes back as stored, 8.5 and not 8.50.
    EXPECT_EQ(usdtAvailableAmount(spot), QStringLiteral("8.5"));

    // Warning: short of the fee while the custody is below the threshold.
    EXPECT_TRUE(insufficientBalance("8.5", dec("10"), dec("1000"), position("500")));
    // Both limits are exact. A balance of 10 covers a fee of 10, and in the next line holdings of
    // 1000 reach the threshold of 1000, so neither case warns. With no threshold and no holdings
    // there is no warning either, although 8.5 is less than 10.
    EXPECT_FALSE(insufficientBalance("10", dec("10"), dec("1000"), position("500")));
    EXPECT_FALSE(insufficientBalance("8.5", dec("10"), dec("1000"), position("1000")));
    EXPECT_FALSE(insufficientBalance("8.5", dec("10"), std::nullopt, position(std::nullopt)));
}

// The first failed check decides the key: completeness, then the names, the address and the
// postcode. Rows that break two fields at once pin this order, such as the name A1 with the
// address x, which reports the name. Names take 2 to 40 letters or spaces after trimming; an
// address of one character is too short and 100 is the most; a postcode may have up to 20.
TEST(VisaCardRules, CardholderChecksInOrder)
{
    // A set that passes each check. A case alters only what it is about, so a returned key can
    // come from nothing else.
    const CardholderInputs ok{true, true, "Ann", "Lee", "1990-01-02", "Bavaria", "Munich", "Main St 1", "80331"};
    EXPECT_EQ(validateCardholderInputs(ok), QString());
    struct Case
    {
        std::function<void(CardholderInputs&)> change;
        const char* key;
    } cases[] = {
        {[](auto& i) { i.hasNationality = false; }, "visa_a8f3bd61"},
        {[](auto& i) { i.birthText.clear(); }, "visa_a8f3bd61"},
        {[](auto& i) { i.city.clear(); i.firstName = "J0hn"; }, "visa_a8f3bd61"}, // completeness first
        {[](auto& i) { i.postcode = "   "; }, ""},                                // spaces count as filled
        {[](auto& i) { i.firstName = "  Jo  "; }, ""},                            // trimmed for the check
        {[](auto& i) { i.firstName = "J"; }, "visa_name_new"},
        {[](auto& i) { i.firstName = QString(41, QLatin1Char('a')); }, "visa_name_new"},
        {[](auto& i) { i.firstName = QString(40, QLatin1Char('a')); }, ""},
        {[](auto& i) { i.firstName = "Mary Ann"; }, ""},
        {[](auto& i) { i.lastName = "O'Neil"; }, "visa_name_new"},
        {[](auto& i) { i.lastName = "Lee-Ho"; }, "visa_name_new"},
        {[](auto& i) { i.lastName = QStringLiteral("Müller"); }, "visa_name_new"},
        {[](auto& i) { i.firstName = "A1"; i.address = "x"; }, "visa_name_new"},
        {[](auto& i) { i.address = "x"; }, "visa_address"},
        {[](auto& i) { i.address = QString(100, QLatin1Char(' ')); }, ""},
        {[](auto& i) { i.address = QString(101, QLatin1Char('a')); i.postcode = QString(21, QLatin1Char('1')); }, "visa_address"},
        {[](auto& i) { i.postcode = QString(20, QLatin1Char('1')); }, ""},
        {[](auto& i) { i.postcode = QString(21, QLatin1Char('1')); }, "visa_zipcode"},
        // Counted in characters, not UTF-16 units: an emoji is one.
        {[](auto& i) { i.address = QStringLiteral("🏠"); }, "visa_address"},
        {[](auto& i) { i.address = QStringLiteral("🏠").repeated(100); }, ""},
        {[](auto& i) { i.address = QStringLiteral("🏠").repeated(101); }, "visa_address"},
        {[](auto& i) { i.postcode = QStringLiteral("🏠").repeated(20); }, ""},
        {[](auto& i) { i.postcode = QStringLiteral("🏠").repeated(21); }, "visa_zipcode"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so changes do not pile up from row to row.
        CardholderInputs in = ok;
        c.change(in);
        // An empty key means the input is accepted. A null QString equals an empty one, so either
        // form of "no error" matches.
        EXPECT_EQ(validateCardholderInputs(in), QString::fromUtf8(c.key)) << c.key;
    }
}

TEST(VisaCardRules, BirthDateLimitAndTexts)
{
    // The limit lies 18 years back. 18 is not a multiple of 4, so the year reached from a leap
    // year is never one itself, and each 29 February lands on a day that does not exist. The rule
    // then takes 1 March. QDate::addYears(-18) would give 28 February instead and fail the next
    // four lines.
    EXPECT_EQ(latestBirthDate(QDate(2026, 12, 28)), QDate(2008, 12, 28));
    EXPECT_EQ(latestBirthDate(QDate(2024, 2, 29)), QDate(2006, 3, 1)); // the 29th rolls over
    EXPECT_EQ(latestBirthDate(QDate(2028, 2, 29)), QDate(2010, 3, 1));
    EXPECT_EQ(latestBirthDate(QDate(2032, 2, 29)), QDate(2014, 3, 1));
    EXPECT_EQ(latestBirthDate(QDate(2036, 2, 29)), QDate(2018, 3, 1));
    EXPECT_EQ(latestBirthDate(QDate(2034, 2, 28)), QDate(2016, 2, 28));

    // Only the date part before the T is kept, and a text that is already a bare date passes
    // unchanged.
    EXPECT_EQ(birthTextOf(QStringLiteral("1990-01-02T00:00:00")), QStringLiteral("1990-01-02"));
    EXPECT_EQ(birthTextOf(QStringLiteral("1990-01-02")), QStringLiteral("1990-01-02"));
    EXPECT_EQ(birthTextOf(std::nullopt), QString());
    // The value sent keeps the time to the second; the 678 milliseconds are dropped and no zone is
    // added.
    EXPECT_EQ(birthValueOf(QDateTime(QDate(1990, 1, 2), QTime(13, 4, 5, 678))), QStringLiteral("1990-01-02T13:04:05"));
}

// The record is filled step by step: names and birth date alone are not enough, and an address
// that lacks only its postcode still fails. The postcode is the last piece that makes it valid.
TEST(VisaCardRules, CardholderRecordCheck)
{
    VisaAccountCardHolderData r;
    r.firstName = QStringLiteral("Ann");
    r.lastName = QStringLiteral("Lee");
    r.birth = QStringLiteral("1990-01-02T00:00:00");
    EXPECT_FALSE(isCardholderRecordValid(r));
    // The address must exist before its fields are written, because reaching through an empty
    // optional is undefined.
    r.billAddress = VisaAccountCardHolderBillAddress{};
    r.billAddress->country = QStringLiteral("DE");
    r.billAddress->state = QStringLiteral("BY");
    r.billAddress->city = QStringLiteral("Munich");
    r.billAddress->address = QStringLiteral("Main St 1");
    EXPECT_FALSE(isCardholderRecordValid(r));
    r.billAddress->postcode = QStringLiteral("80331");
    EXPECT_TRUE(isCardholderRecordValid(r));
}

// Missing entries are reported before wrong lengths, and lengths before a mismatch: the repeat
// 1234567 also differs from 123456, yet the length key is returned. An empty key means the form
// may be sent.
TEST(VisaCardRules, ActivationChecksInOrder)
{
    struct Case
    {
        const char *pin, *repeat, *code, *key;
    } cases[] = {
        {"", "", "", "visa_enter_pin"},
        {"12345", "123456", "", "visa_enter_activation_code"}, // emptiness before lengths
        {"123456", "", "12345678", "visa_confirm_pin"},
        {"12345", "123456", "12345678", "visa_pin_must_be_6_digits"},
        {"123456", "1234567", "12345678", "visa_confirm_pin_must_be_6_digits"},
        {"123456", "123456", "1234567", "visa_activation_code_must_be_8_digits"},
        {"123456", "654321", "12345678", "visa_confirm_new_pin_mismatch"},
        {"123456", "123456", "12345678", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validateActivation(c.pin, c.repeat, c.code), QString::fromUtf8(c.key)) << c.key;
}

// The order is missing entries, then lengths, then a new PIN equal to the old one, then the
// repeat. In the row with 111111 twice and 222222 as the repeat, both last rules are broken and
// the reused PIN is the one reported.
TEST(VisaCardRules, PinChangeChecksInOrder)
{
    struct Case
    {
        const char *oldPin, *newPin, *repeat, *key;
    } cases[] = {
        {"", "", "", "visa_enter_old_pin"},
        {"111111", "", "", "visa_enter_new_pin"},
        {"111111", "222222", "", "visa_confirm_new_pin"},
        {"11111", "222222", "222222", "visa_old_pin_must_be_6_digits"},
        {"111111", "2222", "222222", "visa_new_pin_must_be_6_digits"},
        {"111111", "222222", "2222", "visa_confirm_pin_must_be_6_digits_2"},
        {"111111", "111111", "222222", "visa_two_pin_mismatch"}, // before the repeat is compared
        {"111111", "222222", "333333", "visa_confirm_new_pin_mismatch"},
        {"111111", "222222", "222222", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validateModifyPin(c.oldPin, c.newPin, c.repeat), QString::fromUtf8(c.key)) << c.key;
    // Other characters are removed before the text is cut: 12a34 5678 becomes 12345678 and then
    // 123456. Cutting to six first would leave only 1234.
    EXPECT_EQ(digitsOnly(QStringLiteral("12a34 5678"), 6), QStringLiteral("123456"));
    EXPECT_EQ(digitsOnly(QStringLiteral("abc"), 8), QString());
}

// More than three characters before the at sign keep the first three, fewer keep one: abcd shows
// abc, but abc shows only a, so a short name is not revealed whole. A text without exactly one at
// sign gives an empty mask.
TEST(VisaCardRules, EmailMaskAndSections)
{
    struct Mask
    {
        const char *email, *masked;
    } masks[] = {
        {"alice@example.com", "ali***@example.com"},
        {"abcd@x.io", "abc***@x.io"},
        {"abc@x.io", "a***@x.io"},
        {"a@x.io", "a***@x.io"},
        {"@x.io", "***@x.io"},
        {"no-at-sign", ""},
        {"a@b@c", ""},
    };
    for (const auto& m : masks)
        EXPECT_EQ(maskEmail(m.email), QString::fromUtf8(m.masked)) << m.email;

    // A factor counts only when it is both bound and enabled. The first section follows its own
    // factor, while the second gives way to the third: with all three active it is hidden, and it
    // returns once the third is disabled or absent.
    EXPECT_EQ(sectionsFor(fa(1, 1), fa(1, 1), fa(1, 1)), (Sections{true, false, true}));
    EXPECT_EQ(sectionsFor(fa(1, 1), fa(1, 1), fa(1, 0)), (Sections{true, true, false}));
    EXPECT_EQ(sectionsFor(fa(0, 1), fa(1, 1), std::nullopt), (Sections{false, true, false}));
    EXPECT_EQ(sectionsFor(std::nullopt, std::nullopt, fa(1, 1)), (Sections{false, false, true}));
    EXPECT_EQ(sectionsFor(std::nullopt, std::nullopt, std::nullopt), (Sections{}));
}

TEST(VisaCardRules, DetailPanelTurnsCompactWhenALabelDoesNotFit)
{
    const QStringList shortActions = {"Info", "Lock"};
    // The baseline in which everything fits. The following cases lengthen one label at a time, so
    // a compact result can be traced to a single rule.
    EXPECT_FALSE(visa_panel::needsCompactLayout(shortActions, "Balance", "Top", "Send"));
    // Each rule on its own: the balance title, either pill, the action row.
    EXPECT_TRUE(visa_panel::needsCompactLayout(shortActions, "Available Balance of this card account (USD)", "Top", "Send"));
    EXPECT_TRUE(visa_panel::needsCompactLayout(shortActions, "Balance", "Recharge the card now", "Send"));
    EXPECT_TRUE(visa_panel::needsCompactLayout(shortActions, "Balance", "Top", "Transfer to a wallet"));
    EXPECT_TRUE(visa_panel::needsCompactLayout({"Card details", "Unfreeze", "Change PIN"}, "Balance", "Top", "Send"));
    // A larger font scale alone can tip it.
    EXPECT_TRUE(visa_panel::needsCompactLayout(shortActions, "Balance", "Top", "Send", 4.0));
    // The width kept for the pills must grow with their labels; a fixed reserve would let a long
    // translation overflow.
    EXPECT_GT(visa_panel::pillReserveWidth("Recharge", "Go"), visa_panel::pillReserveWidth("Go", "Go"));
}

// The balance dialog's three rows from the card's total and available texts.
TEST(VisaCardRules, BalanceDialogRows)
{
    // The frozen row is total minus available: 120.5 - 100 gives 20.50, and it may go negative.
    // Texts that are not numbers are shown as they came and give a frozen amount of 0.00. A total
    // of 0.005 is shown with eight decimals, while the frozen row rounds it up to 0.01. Hiding
    // masks all three rows, so no amount can be worked out from the others.
    const struct { const char *total, *available; bool hidden; const char *totalRow, *frozenRow, *availableRow; } cases[] = {
        {"120.5", "100", false, "120.50", "20.50", "100.00"},
        {"--", "--", false, "--", "0.00", "--"},
        {"100", "120.5", false, "100.00", "-20.50", "120.50"}, // more available than total
        {"0.005", "0", false, "0.00500000", "0.01", "0.00"},
        {"120.5", "100", true, "******", "******", "******"},
    };
    for (const auto& c : cases) {
        // The available text comes first and the total last, the reverse of the table's columns.
        // Swapped, the frozen amounts would change sign.
        const QVariantMap rows = VisaAccountBalanceDialog::rows(c.available, c.hidden, c.total);
        EXPECT_EQ(rows.value("total").toString(), c.totalRow) << c.total;
        EXPECT_EQ(rows.value("frozen").toString(), c.frozenRow) << c.total;
        EXPECT_EQ(rows.value("available").toString(), c.availableRow) << c.total;
    }
}
