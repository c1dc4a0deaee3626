// The stake field takes what a decimal keyboard types: digits and points, so letters and an
// exponent typed on a full keyboard never reach the stake, and the expected bonus follows what
// the field shows.
#include "features/event_contract/pages/event_contract_page_fixture_test.h"

namespace {

using EventContractStakeInputTest = EventContractPageTest;

TEST_P(EventContractStakeInputTest, TheStakeFieldKeepsOnlyAnAmount)
{
    openPage();
    struct Case
    {
        QString typed, kept, bonus; ///< bonus: how the HIGHER button's expected bonus ends ("" not read)
    };
    const Case cases[] = {
        {"abc10", "10", "18.00 USDT"},
        {"10", "10", "18.00 USDT"},
        {"1e3", "13", "23.40 USDT"},
        // No cut of the decimals: the server judges the stake.
        {"10.125", "10.125", "18.22 USDT"},
        {"", "", ""},
        {"0", "0", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        // Emptied as a user does, from the end.
        page->typeText("ecStakeInput", QString(8, QLatin1Char('\b')));
        ASSERT_EQ(textOf("ecStakeInput"), "");
        if (!k.typed.isEmpty())
            page->typeText("ecStakeInput", k.typed);
        EXPECT_EQ(textOf("ecStakeInput"), k.kept);
        EXPECT_EQ(ctl->quantityText(), k.kept);
        if (!k.bonus.isEmpty()) {
            EXPECT_TRUE(pump([&] { return textOf("ecHigherBonus").endsWith(k.bonus); })) << textOf("ecHigherBonus").toStdString();
        }
    }
    page->typeText("ecStakeInput", QStringLiteral("\b\babc10"));
    page->screenshot(shot("event_contract_stake_letters"));
}

INSTANTIATE_PAGE_THEMES(EventContractStakeInputTest);

} // namespace
