#include "features/trade/common/utils/input_formatter/formatter.h"

#include <gtest/gtest.h>

TEST(NumberTextInputFormatterTest, FiltersAsTheSettingsPagesNeed)
{
    const NumberTextInputFormatter integer("999", 0);
    const NumberTextInputFormatter bandwidth("999.99", 2);
    const NumberTextInputFormatter sar("1", std::nullopt);
    struct Case
    {
        const NumberTextInputFormatter& f;
        QString in, out;
    } cases[] = {
        {integer, "", ""},        {integer, "05", "5"},          {integer, "0", "0"},         {integer, "000", "0"},
        {integer, "1234", "123"}, {integer, "1a2", "12"},        {integer, "1.5", "15"},      {bandwidth, "2.555", "2.55"},
        {bandwidth, "1000", "100"}, {bandwidth, ".5", "0.5"},    {sar, "2", ""},              {sar, ".5", "0.5"},
        {sar, "1.25", "1.25"},    {sar, "0.02", "0.02"},         {sar, "12", "1"},            {sar, "0.1.2", "0.12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f.format(c.in), c.out) << c.in.toStdString();
}
