#include "common/extensions/rx_ex.h"

#include "common/extensions/scope_functions.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

TEST(RxExTest, FirstOfWaitsForAPassingValue)
{
    Rx<int> value(1);
    std::optional<int> seen;
    auto waiter = [&]() -> QCoro::Task<> { seen = co_await RxEx::firstOf(value, [](int v) { return v > 2; }); };
    auto task = waiter();
    value = 2;
    EXPECT_FALSE(seen);
    value = 5;
    EXPECT_EQ(seen, 5);
    value = 9; // the listener is gone
    EXPECT_EQ(seen, 5);

    // Already passing: delivered without a change.
    EXPECT_EQ(QCoro::waitFor(RxEx::firstOf(value, [](int v) { return v == 9; })), 9);
}

TEST(RxExTest, FirstOfNotEmpty)
{
    RxList<QString> list(QList<QString>{"a"});
    EXPECT_EQ(QCoro::waitFor(RxListEx::firstOfNotEmpty(list)), QList<QString>{"a"});

    RxList<QString> empty;
    std::optional<QList<QString>> seen;
    auto waiter = [&]() -> QCoro::Task<> { seen = co_await RxListEx::firstOfNotEmpty(empty); };
    auto task = waiter();
    EXPECT_FALSE(seen);
    empty.add("b");
    EXPECT_EQ(seen, QList<QString>{"b"});
}

TEST(ScopeFunctionsTest, Let)
{
    EXPECT_EQ(ScopeFunctionsForObject::let(QStringLiteral("abc"), [](const QString& s) { return s.size(); }), 3);
}
