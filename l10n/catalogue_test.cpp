// The English catalogue, its message functions, the placeholder table and the accessors.
#include "l10n/intl/message_table.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/placeholder_metadata.h"

namespace {

// Gives the tests the English texts through lt, with the over-the-air layer started before the
// load.
class CatalogueTest : public L10nTest
{
protected:
    void SetUp() override
    {
        L10nTest::SetUp();
        startOverTheAir();
        lt = load(QStringLiteral("en"));
        // A fatal failure in SetUp() keeps the test body from running, so the tests may use lt
        // without checking it.
        ASSERT_TRUE(lt);
    }
    std::shared_ptr<const Lt> lt;
};

TEST_F(CatalogueTest, KeysResolveExactlyAsStored)
{
    // "SUCCESS" and "Success" hold different texts, so a lookup that ignored case would fail here.
    // The last key has no entry and shows the default text handed in by the lookup helper.
    const struct
    {
        const char* key;
        const char* text;
    } cases[] = {
        {"SUCCESS", "Successful"}, {"Success", "success"}, {"success", "success"}, // case matters
        {"key", "en-CN"},
        {"ai_stake_text_042", "Selected Orders: "}, // trailing space kept
        {"invalid", "invalid {0}"},                 // server markers are not filled here
        {"k_line_24h_amount", "24h VOL(%1$s)"},
        {"no_such_key_anywhere", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup(QString::fromLatin1(c.key), {}), QString::fromUtf8(c.text)) << c.key;
    // Full-width brackets are kept as written, never narrowed to ASCII ones.
    EXPECT_TRUE(lookup(QStringLiteral("contract_rebate_rule_6"), {}).endsWith(QStringLiteral("considered 【invalid】.")));
}

TEST_F(CatalogueTest, MessageFunctionsPlaceTheirArgumentsByName)
{
    // Arguments are given in the order of the message's parameters, and one may appear more than
    // once: in the first case "ETH" and "USDT" each fill two places. Values go in as they are, so
    // the number 7 gives "7 Days" while the text "07" keeps its zero. In the bonus case the braces
    // belong to the expected sentence and stay around the values.
    const struct
    {
        const char* key;
        QVariantList args;
        const char* text;
    } cases[] = {
        {"finance_dividend_earning_dialog_content_v2", {"ETH", "USDT", "0.1%", "0.2%", "07:00"},
         "ETH and USDT balances may incur interest until the settlement of daily earnings. ETH holding dividend daily "
         "interest rate is 0.1%, USDT holding dividend interest rate is 0.2%. Dividend settlement time is daily 07:00"},
        {"bonus_take_back_content", {"5", "USDT"},
         "Your {5} {USDT} trial fund has been recalled, thank you for your participation!"},
        {"vevoz_signup_bonus_msg", {"500"},
         "Congratulations on completing registration! We have prepared 500USDT VeVoz trial vouchers for you, go claim "
         "them now!"},
        {"my_team_text_38", {7}, "7 Days"},
        {"my_team_text_38", {"07"}, "07 Days"},
        {"common_days", {"7"}, "7D"},
        {"vip_team_users", {12, "VIP2", 3},
         "There are 12 VIP2 users in total, 3 users meet the conditions. (Being on different lines counts as qualified)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup(QString::fromLatin1(c.key), c.args), QString::fromUtf8(c.text)) << c.key;
}

TEST_F(CatalogueTest, WrongArgumentCountFailsWithoutText)
{
    // No argument list at all is a mismatch for a message with placeholders, and the result is
    // nothing rather than the default "d".
    EXPECT_FALSE(Intl::message(QStringLiteral("d"), QStringLiteral("finance_reorder_days")));
    const QVariantList two{1, 2}, one{1};
    // Too many arguments fail just as missing ones do.
    EXPECT_FALSE(Intl::message(QStringLiteral("d"), QStringLiteral("finance_reorder_days"), &two));
    // A message without placeholders refuses an argument too, instead of ignoring it.
    EXPECT_FALSE(Intl::message(QStringLiteral("d"), QStringLiteral("cancel"), &one));
    EXPECT_FALSE(Intl::message(QStringLiteral("d"), QStringLiteral("withdraw_security_lock_email_changed")));
    // The caller that holds a key from outside gets its default instead.
    EXPECT_EQ(Intl::messageOrDefault(QStringLiteral("d"), QStringLiteral("finance_reorder_days")), QStringLiteral("d"));
}

TEST_F(CatalogueTest, AccessorsPassTheirArgumentsAndFixedValues)
{
    EXPECT_EQ(lt->cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(lt->or_(), QStringLiteral("Or"));
    // Same key and values as in the message function test, so the typed accessor must produce the
    // same sentence as the lookup by key.
    EXPECT_EQ(lt->vip_team_users(12, QStringLiteral("VIP2"), 3),
              QStringLiteral("There are 12 VIP2 users in total, 3 users meet the conditions. (Being on different "
                             "lines counts as qualified)"));
    // This key gave nothing above when it had no arguments; the accessor supplies the one it
    // needs.
    EXPECT_EQ(lt->withdraw_security_lock_email_changed(24),
              QStringLiteral("Withdrawals are unavailable within 24 hours after email change"));
    // Accessors with fixed values take no parameter (or fewer) and fill the rest themselves.
    EXPECT_EQ(lt->rule_count_characters(), QStringLiteral("20 characters"));
    // The trailing blank is part of the text and must not be trimmed.
    EXPECT_EQ(lt->coupon_status_used(), QStringLiteral("Used "));
    EXPECT_EQ(lt->trade_pw_hint_1(), QStringLiteral("*Each trading pair/contract can have up to 10 price alerts set"));
    // The percent sign comes from the caller; the accessor does not add one.
    EXPECT_EQ(lt->ai_p3_text2(QStringLiteral("12%")),
              QStringLiteral("After Da30-360 product participates in reinvestment, the theoretical maximum annual "
                             "return can reach 12%"));
    // Positional marks come back unfilled; the screen fills them.
    EXPECT_EQ(lt->coupon_content_claimed_experience_gold(),
              QStringLiteral("Bonus credited to the %1$s account, start trading with it now!"));
}

TEST_F(CatalogueTest, PlaceholderTableFollowsTheCatalogue)
{
    PlaceholderMetadata table;
    // Pins the number of entries, so adding or removing a message means changing it here and in
    // the MessageTable test below.
    EXPECT_EQ(table.size(), 7707);
    // The names stand in argument order: in the message function test "ETH" is coin_1 and "07:00"
    // is time.
    EXPECT_EQ(table.namesFor(QStringLiteral("finance_dividend_earning_dialog_content_v2")),
              QStringList({"coin_1", "coin_2", "ratio_1", "ratio_2", "time"}));
    EXPECT_EQ(table.namesFor(QStringLiteral("CONTRACT_1109_LETTER")), QStringList({"leader", "amount"}));
    // An entry without placeholders gives an empty list, which differs from the missing value that
    // the next key gives.
    EXPECT_EQ(table.namesFor(QStringLiteral("cancel")), QStringList());
    EXPECT_FALSE(table.namesFor(QStringLiteral("PIN_CODE_FAIL1")).has_value());

    // Code-unit order: digits < upper case < underscore < lower case.
    const int success = MessageTable::indexOf(u"Success");
    // The neighbours show the order at work: "SYMBOL_008" comes before "Success" because
    // upper-case Y sorts below lower-case u, although a comparison ignoring case would put it
    // after.
    EXPECT_EQ(MessageTable::key(success - 1), u"SYMBOL_008");
    EXPECT_EQ(MessageTable::key(success + 1), u"TENANT_ADMIN_1100");
    // The last upper-case key and the first lower-case one are direct neighbours, with nothing
    // sorted between them.
    EXPECT_EQ(MessageTable::indexOf(u"WITHDRAW_036") + 1, MessageTable::indexOf(u"about"));
    // A key that is a prefix of another sorts before it.
    EXPECT_LT(MessageTable::indexOf(u"my_team"), MessageTable::indexOf(u"my_team_"));
    EXPECT_LT(MessageTable::indexOf(u"my_team_"), MessageTable::indexOf(u"my_team_30_days_earnings"));
}

TEST(MessageTable, EveryKeyIsFoundAtItsOwnIndexAndNothingElseIs)
{
    const int n = MessageTable::count();
    // Stops here on a wrong count, before the loop relies on it.
    ASSERT_EQ(n, 7707);
    // Goes from index to key and back. Two entries with the same key could not both return their
    // own index, so this also proves the keys unique. The assertion ends the loop at the first
    // mismatch, which keeps a broken order from printing thousands of failures.
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(MessageTable::indexOf(MessageTable::key(i)), i) << MessageTable::key(i).toString().toStdString();
    EXPECT_EQ(MessageTable::englishText(MessageTable::indexOf(u"cancel")), u"Cancel");
    // Before the first key, after the last, between two, a prefix of one and the empty key.
    for (const char16_t* missing : {u"", u"0", u"\uffff", u"cancel_", u"my_tea"})
        EXPECT_EQ(MessageTable::indexOf(missing), -1) << QString::fromUtf16(missing).toStdString();
}

} // namespace
