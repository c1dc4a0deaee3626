#include "features/trade/pricewarning/controller/price_warning_create_logic.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceWarningCreateTest, EachKindsCheckAgainstTheLatestPrice)
{
    using T = PriceWarningType;
    struct Case
    {
        T type;
        double value, latest;
        const char* key;
    };
    const Case cases[] = {
        {T::riseTo, 100, 100, "trade_pw_input_error_1"}, {T::riseTo, 100.01, 100, ""},
        {T::dropTo, 100, 100, "trade_pw_input_error_2"}, {T::dropTo, 99.99, 100, ""},
        {T::dropTo, 5, 0, "trade_pw_input_error_2"},     {T::riseTo, 5, 0, ""}, // no last price reads as 0
        {T::priceTo, 0, 100, ""},                        {T::rise24, 0, 100, ""},
        {T::drop24, 500, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceWarningCheckKey(c.type, c.value, c.latest), c.key) << int(c.type) << " " << c.value;
}

TEST(PriceWarningCreateTest, TheInputKeepsTheLongestValidStart)
{
    struct Case
    {
        const char* text;
        int decimals;
        const char* kept;
    };
    const Case cases[] = {{"12.345", 2, "12.34"}, {"12.", 2, "12."}, {".5", 2, ".5"}, {"1a2", 2, "1"},
                          {"7.123456", 4, "7.1234"}, {"3.9", 0, "3."}, {"", 2, ""}, {"1.2.3", 8, "1.2"}};
    for (const auto& c : cases)
        EXPECT_EQ(priceWarningFilterInput(c.text, c.decimals), c.kept) << c.text;
}

} // namespace
