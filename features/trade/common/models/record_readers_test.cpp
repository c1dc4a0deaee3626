#include "features/trade/common/models/record_readers.h"

#include <gtest/gtest.h>

namespace {
QJsonObject with(const QJsonValue& v)
{
    return QJsonObject{{QStringLiteral("k"), v}};
}
} // namespace

TEST(RecordReaders, ListsAreAbsentUnlessAListAndStrictInTheirElements)
{
    EXPECT_EQ(record::integerList(with(QJsonArray{1, 2}), "k", "e"), (QList<qint64>{1, 2}));
    EXPECT_EQ(record::integerList(with(QJsonArray{}), "k", "e"), QList<qint64>());
    EXPECT_FALSE(record::integerList(with(QStringLiteral("1")), "k", "e").has_value());
    EXPECT_FALSE(record::integerList(QJsonObject(), "k", "e").has_value());
    for (const QJsonValue& bad : {QJsonValue(1.5), QJsonValue(1e300), QJsonValue(QStringLiteral("1")), QJsonValue()})
        EXPECT_THROW(record::integerList(with(QJsonArray{1, bad}), "k", "e"), RecordParseError);

    EXPECT_EQ(record::textList(with(QJsonArray{QStringLiteral("a")}), "k", "e"), QStringList{QStringLiteral("a")});
    EXPECT_FALSE(record::textList(with(7), "k", "e").has_value());
    EXPECT_THROW(record::textList(with(QJsonArray{QStringLiteral("a"), 1}), "k", "e"), RecordParseError);

    auto read = [](const QJsonObject& o) { return o.value(QStringLiteral("n")).toInt(); };
    EXPECT_EQ(record::objectList<int>(with(QJsonArray{QJsonObject{{QStringLiteral("n"), 3}}}), "k", "e", read), QList<int>{3});
    EXPECT_FALSE(record::objectList<int>(with(QJsonArray{}), "k", "e", read).has_value()) << "an empty list is absent";
    try {
        record::objectList<int>(with(QJsonArray{1}), "k", "filter is not an object", read);
        ADD_FAILURE() << "no error";
    } catch (const RecordParseError& e) {
        EXPECT_STREQ(e.what(), "filter is not an object") << "each record keeps its own message";
    }
}

TEST(RecordReaders, GuardedReadersLeaveOtherTypesAbsent)
{
    EXPECT_EQ(record::boolIf(with(true), "k"), true);
    EXPECT_FALSE(record::boolIf(with(1), "k").has_value());
    EXPECT_EQ(record::integerIf(with(42), "k"), 42);
    EXPECT_FALSE(record::integerIf(with(1e300), "k").has_value());
    EXPECT_FALSE(record::textIf(with(1), "k").has_value());
    EXPECT_THROW(record::text(with(1), "k"), RecordParseError);
    EXPECT_FALSE(record::text(with(QJsonValue()), "k").has_value()) << "null counts as missing";
}
