// Keys that arrive at run time: server codes, earn texts, link titles, bill titles.
#include "common/network/error_message_text.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/common/web_page_title.h"
#include "common/utils/localized_string.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Runs each test with the over-the-air layer started and English loaded, so the expected texts are
// the English ones unless a test loads another locale.
class ServerTextsTest : public L10nTest
{
protected:
    void SetUp() override
    {
        L10nTest::SetUp();
        startOverTheAir();
        // A fatal failure in SetUp skips the test body, so no test compares texts without its
        // catalogue.
        ASSERT_TRUE(load(QStringLiteral("en")));
    }
    // Text that does not parse gives an empty object rather than an error, so a typo in an
    // envelope shows up only through the expected text.
    static QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
};

// The cases cover how the envelope's parts rank. A code of 0 gives no text even with a valid
// msgInfo. Missing args leave the mark {0} standing, whereas args that are an object make a
// non-empty msg win. A key the catalogue lacks, such as PIN_CODE_FAIL1, is shown as it is.
TEST_F(ServerTextsTest, ErrorTextOfAnEnvelope)
{
    const struct
    {
        const char* envelope;
        // nullopt means that there is no localized text to offer, which is not the same as an
        // empty one.
        std::optional<QString> text;
    } cases[] = {
        {R"({"code":0,"msg":"ok","msgInfo":{"code":"ACCOUNT_2003","args":[3]}})", std::nullopt},
        {R"({"code":1,"msg":"raw","msgInfo":{"code":"ACCOUNT_2003","args":[3]}})",
         QStringLiteral("The password is wrong, please re-enter, you have 3 chances left")},
        {R"({"code":"1","msg":"ACCOUNT_2002","msgInfo":[1,"05",2.5]})", // a bare list: msg names the key
         QStringLiteral("Your account has been locked due to too many incorrect passwords entered. Please try again at 1 "
                        "hours 05 minutes 2.5 seconds")},
        {R"({"code":1,"msg":"raw","msgInfo":{"code":"ACCOUNT_2003"}})",
         QStringLiteral("The password is wrong, please re-enter, you have {0} chances left")},
        {R"({"code":1,"msg":"raw","msgInfo":{"code":"ACCOUNT_2003","args":{"n":3}}})", QStringLiteral("raw")},
        {R"({"code":1,"msg":"","msgInfo":{"code":"SUCCESS","args":{"n":3}}})", QStringLiteral("Successful")},
        {R"({"code":1,"msg":"raw","msgInfo":{"code":"PIN_CODE_FAIL1"}})", QStringLiteral("PIN_CODE_FAIL1")},
        {R"({"code":1,"msg":"raw","msgInfo":{"code":"OTC_1030","args":[5]}})", std::nullopt}, // a message function
        {R"({"code":1,"msg":"raw"})", std::nullopt},
        {R"({"code":1,"msgInfo":[1]})", std::nullopt},
    };
    // The envelope is printed on failure, since the cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(localizedErrorMessage(json(c.envelope)), c.text) << c.envelope;
}

// Checks first the finished sentences for some codes, then the marks in the raw texts of a longer
// list.
TEST_F(ServerTextsTest, CodesWithPositionalMarksShowTheirValues)
{
    const struct
    {
        const char* code;
        // A JSON array as text. Numbers and strings are mixed on purpose: both 100 and "50" must
        // appear in the sentence as written.
        const char* args;
        QString text;
    } cases[] = {
        {"CARD_UPLOAD_ERROR_1002", "[12]", "The card number of line 12 is repeated in the file"},
        {"CARD_UPLOAD_ERROR_1004", "[3]", "The data of line 3 is incorrect, please check it and upload again"},
        {"CARD_UPLOAD_ERROR_1005", "[8]", "Line 8 could not be uploaded, please try again"},
        {"QV_PHONE_MIN_INVALID", "[6]", "The length of the phone number is invalid, minimum length is 6"},
        {"QV_REMITTANCE_H_LEAST", R"([100,"HKD"])", "The remittance amount is below the minimum remittance amount 100HKD"},
        {"QV_REMITTANCE_H_MAX", R"([5000,"HKD"])", "The remittance amount exceeds the maximum remittance amount 5000HKD"},
        {"QV_REMITTANCE_K_LEAST", R"(["50","KRW"])", "The remittance amount is below the minimum remittance amount 50KRW"},
        {"QV_REMITTANCE_K_MAX", R"(["9000","KRW"])", "The remittance amount exceeds the maximum remittance amount 9000KRW"},
    };
    for (const auto& c : cases) {
        // The args go in without quotes because they are JSON already. The first case becomes
        // {"code":1,"msg":"raw","msgInfo":{"code":"CARD_UPLOAD_ERROR_1002","args":[12]}}.
        const QByteArray envelope = QByteArray(R"({"code":1,"msg":"raw","msgInfo":{"code":")") + c.code +
                                    R"(","args":)" + c.args + "}}";
        EXPECT_EQ(localizedErrorMessage(json(envelope.constData())), c.text) << c.code;
    }

    // Every code sent with values has exactly the marks {0} … {n-1} in its text.
    const std::pair<int, QStringList> marked[] = {
        {1, {"ACCOUNT_2003", "ACCOUNT_3018", "CARD_UPLOAD_ERROR_1001", "CARD_UPLOAD_ERROR_1002", "CARD_UPLOAD_ERROR_1003",
             "CARD_UPLOAD_ERROR_1004", "CARD_UPLOAD_ERROR_1005", "FUND_TRANS_1009", "FUND_TRANS_1015", "FUND_TRANS_1016",
             "FUND_TRANS_1017", "FUND_TRANS_1018", "FUND_TRANS_1019", "FUND_TRANS_1020", "ORDER_F0101", "ORDER_F0102",
             "ORDER_F0103", "ORDER_F0201", "ORDER_F0202", "ORDER_F0203", "ORDER_F0401", "ORDER_F0501", "ORDER_F0502",
             "RED_PACKET_CURRENCY_CONFIG_DISABLED", "RED_PACKET_INVALID_SINGLE_AMOUNT",
             "RED_PACKET_INVALID_TOTAL_AMOUNT", "STRATEGY_error_params_price_border",
             "STRATEGY_usdt_amount_more_promise", "QV_PHONE_MAX_INVALID", "QV_PHONE_MIN_INVALID", "WITHDRAW_021",
             "WITHDRAW_022", "WITHDRAW_023", "WITHDRAW_030"}},
        {2, {"FUND_TRANS_1002", "ORDER_F0301", "STRATEGY_error_notional_params", "QV_RECHARGE_LEAST",
             "QV_REMITTANCE_DAY", "QV_REMITTANCE_H_LEAST", "QV_REMITTANCE_H_MAX", "QV_REMITTANCE_K_LEAST",
             "QV_REMITTANCE_K_MAX", "QV_REMITTANCE_YEAR"}},
        {3, {"ACCOUNT_2002"}},
    };
    // Counts the codes visited, so that a code dropped from the lists is noticed.
    int keys = 0;
    for (const auto& [count, codes] : marked) {
        for (const QString& code : codes) {
            const QString text = LtRuntime::textByKey(code);
            // Looks one mark beyond the largest count. With a count of 2, {0} and {1} must occur
            // once each and {2} and {3} not at all. A code missing from the catalogue comes back
            // as its own name, has no marks and fails at {0}.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(text.count(u'{' + QString::number(i) + u'}'), i < count ? 1 : 0) << code.toStdString() << " mark " << i;
            ++keys;
        }
    }
    // 34 codes with one value, 10 with two and 1 with three. Adding a code above means raising
    // this number.
    EXPECT_EQ(keys, 45);
}

// Two spellings of a key must lead to the same text by each route: the accessors, the lookup by
// key and the error envelope.
TEST_F(ServerTextsTest, SecondSpellingsOfKeysShowTheCatalogueText)
{
    const Lt& lt = Lt::of();
    EXPECT_EQ(lt.ai_dodozivo_process(), lt.ai_tavorin_process());
    EXPECT_EQ(lt.vevoz_ark_model_1(), lt.vevoz_qorv_model_1());
    EXPECT_EQ(LtRuntime::textByKey("vevoz_ark_model_3"), "Risk control across every trade") << "QML reads by key";
    EXPECT_EQ(LtRuntime::textByKey("vevoz_ark_model_description"), LtRuntime::textByKey("vevoz_qorv_model_description"));
    EXPECT_EQ(localizedErrorMessage(json(R"({"code":1,"msg":"raw","msgInfo":{"code":"OTC_ZAVID_ORDER_10000"}})")),
              LtRuntime::textByKey("OTC_KEVAR_ORDER_10000"));
    EXPECT_EQ(LtRuntime::textByKey("OTC_ZAVID_USER_10008"), LtRuntime::textByKey("OTC_KEVAR_USER_10008"));
    // Guards the comparison above: two equal results prove little if the key itself came back
    // instead of a text.
    EXPECT_NE(LtRuntime::textByKey("OTC_KEVAR_USER_10008"), "OTC_KEVAR_USER_10008");
    EXPECT_EQ(LtRuntime::textByKey("OTC_ZAVID_NOT_A_CODE"), "OTC_ZAVID_NOT_A_CODE") << "only the listed codes";
}

// The first argument is the default text and the second the key. The catalogue's text wins where
// there is one, and otherwise the default is shown.
TEST_F(ServerTextsTest, EarnTextsCarryTheirOwnDefault)
{
    using LocalizedString::local;
    EXPECT_EQ(local(QStringLiteral("赎回"), QString()), QStringLiteral("赎回"));
    EXPECT_EQ(local(QStringLiteral("详情"), QStringLiteral("finance_bill_detail")), QStringLiteral("Earn Details"));
    // The value 30 fills the catalogue's own placeholder; the mark {day} belongs to the default,
    // which is not used here.
    EXPECT_EQ(local(QStringLiteral("质押 {day} 天"), QStringLiteral("finance_reorder_days"), QVariantList{30}),
              QStringLiteral("Staking Period 30 days"));
    // No catalogue for the locale: the default, with its marks filled in order.
    ASSERT_TRUE(load(QStringLiteral("zh_HK")));
    // Marks are filled by position, whatever their names: {day} takes 30, and {rate_x} stays
    // because no second value was given.
    EXPECT_EQ(local(QStringLiteral("质押 {day} 天，{rate_x}"), QStringLiteral("finance_reorder_days"), QVariantList{30}),
              QStringLiteral("质押 30 天，{rate_x}"));
    EXPECT_EQ(local(QStringLiteral("详情"), QStringLiteral("finance_bill_detail")), QStringLiteral("详情"));

    // Back to English, because the locale loaded above has no catalogue to supply the next text.
    ASSERT_TRUE(load(QStringLiteral("en")));
    // A code with a text of its own beats the server's msg. Code 99 has none, so msg is shown, or
    // an empty string when that is missing too.
    EXPECT_EQ(financeErrorMsg(json(R"({"code":11002,"msg":"dup"})")), QStringLiteral("Do not resubmit"));
    EXPECT_EQ(financeErrorMsg(json(R"({"code":99,"msg":"raw"})")), QStringLiteral("raw"));
    EXPECT_EQ(financeErrorMsg(json(R"({"code":99})")), QString());
}

// Links and records can carry any key, so an unknown or unfit one must still give something to
// show or a plain nullopt.
TEST_F(ServerTextsTest, KeysFromLinksAndRecordsNeverBreakTheScreen)
{
    // Passes no given title, so the URL alone decides; a given title would win, as the next line
    // checks.
    const auto title = [](const char* url) { return webPageTitle(std::nullopt, QUrl(QString::fromLatin1(url))); };
    EXPECT_EQ(webPageTitle(QStringLiteral("Given"), QUrl("https://x/?appTitleKey=cancel")), QStringLiteral("Given"));
    EXPECT_EQ(title("https://x/p?appTitleKey=cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(title("https://x/p?appTitleKey=some_new_key"), QStringLiteral("some_new_key"));
    // This message needs a value that a link cannot supply, so the key is shown instead of a
    // half-filled text.
    EXPECT_EQ(title("https://x/p?appTitleKey=finance_reorder_days"), QStringLiteral("finance_reorder_days"));
    EXPECT_EQ(title("https://x/p"), std::nullopt);

    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("78", "r"), QStringLiteral("Event Futures Cash Rebate"));
    // Blanks around the type are ignored.
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle(" event_contract_open ", "r"),
              QStringLiteral("Event contract expenditure"));
    // An unknown type falls back to the remark, and with both empty a general title is used.
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("OTHER", "remark"), QStringLiteral("remark"));
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("", ""), QStringLiteral("Event Contract"));
    // The catalogue has a key "cancel", but a record type of that name must not pick up its text.
    EXPECT_EQ(EventContractBillTitle::_localizedBillTypeTitle("CANCEL"), std::nullopt);
}

} // namespace
