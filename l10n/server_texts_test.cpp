// Keys that arrive at run time: server codes, earn texts, link titles, grid names, bill titles.
#include "common/network/error_message_text.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/common/web_page_title.h"
#include "features/finance/utils/localized_string.h"
#include "features/home/models/home_function_item_name.h"
#include "l10n/l10n_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

class ServerTextsTest : public L10nTest
{
protected:
    void SetUp() override
    {
        L10nTest::SetUp();
        startOverTheAir();
        ASSERT_TRUE(load(QStringLiteral("en")));
    }
    static QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
};

TEST_F(ServerTextsTest, ErrorTextOfAnEnvelope)
{
    const struct
    {
        const char* envelope;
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
    for (const auto& c : cases)
        EXPECT_EQ(localizedErrorMessage(json(c.envelope)), c.text) << c.envelope;
}

TEST_F(ServerTextsTest, EarnTextsCarryTheirOwnDefault)
{
    using LocalizedString::local;
    EXPECT_EQ(local(QStringLiteral("赎回"), QString()), QStringLiteral("赎回"));
    EXPECT_EQ(local(QStringLiteral("详情"), QStringLiteral("finance_bill_detail")), QStringLiteral("Earn Details"));
    EXPECT_EQ(local(QStringLiteral("质押 {day} 天"), QStringLiteral("finance_reorder_days"), QVariantList{30}),
              QStringLiteral("Staking Period 30 days"));
    // No catalogue for the locale: the default, with its marks filled in order.
    ASSERT_TRUE(load(QStringLiteral("zh_HK")));
    EXPECT_EQ(local(QStringLiteral("质押 {day} 天，{rate_x}"), QStringLiteral("finance_reorder_days"), QVariantList{30}),
              QStringLiteral("质押 30 天，{rate_x}"));
    EXPECT_EQ(local(QStringLiteral("详情"), QStringLiteral("finance_bill_detail")), QStringLiteral("详情"));

    ASSERT_TRUE(load(QStringLiteral("en")));
    EXPECT_EQ(financeErrorMsg(json(R"({"code":11002,"msg":"dup"})")), QStringLiteral("Do not resubmit"));
    EXPECT_EQ(financeErrorMsg(json(R"({"code":99,"msg":"raw"})")), QStringLiteral("raw"));
    EXPECT_EQ(financeErrorMsg(json(R"({"code":99})")), QString());
}

TEST_F(ServerTextsTest, KeysFromLinksAndRecordsNeverBreakTheScreen)
{
    const auto title = [](const char* url) { return webPageTitle(std::nullopt, QUrl(QString::fromLatin1(url))); };
    EXPECT_EQ(webPageTitle(QStringLiteral("Given"), QUrl("https://x/?appTitleKey=cancel")), QStringLiteral("Given"));
    EXPECT_EQ(title("https://x/p?appTitleKey=cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(title("https://x/p?appTitleKey=some_new_key"), QStringLiteral("some_new_key"));
    EXPECT_EQ(title("https://x/p?appTitleKey=finance_reorder_days"), QStringLiteral("finance_reorder_days"));
    EXPECT_EQ(title("https://x/p"), std::nullopt);

    const QJsonObject names{{"en", "Grid"}, {"zh", "网格"}};
    EXPECT_EQ(homeFunctionItemName(QStringLiteral("cancel"), names, "zh", "Grid"), QStringLiteral("Cancel"));
    EXPECT_EQ(homeFunctionItemName(QStringLiteral("OTC_1030"), names, "zh", "Grid"), QStringLiteral("OTC_1030"));
    EXPECT_EQ(homeFunctionItemName(QString(), names, "zh", "Grid"), QStringLiteral("网格"));
    EXPECT_EQ(homeFunctionItemName(QString(), names, "ru", "Grid"), QStringLiteral("Grid"));

    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("78", "r"), QStringLiteral("Event Futures Cash Rebate"));
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle(" event_contract_open ", "r"),
              QStringLiteral("Event contract expenditure"));
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("OTHER", "remark"), QStringLiteral("remark"));
    EXPECT_EQ(EventContractBillTitle::eventContractSpotBillTitle("", ""), QStringLiteral("Event Contract"));
    EXPECT_EQ(EventContractBillTitle::_localizedBillTypeTitle("CANCEL"), std::nullopt);
}

} // namespace
