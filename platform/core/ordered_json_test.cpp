/*
 * Checks the JSON bridges from outside, by compact text, value kinds and error results. Values go
 * from text or Qt containers through the ordered form and back, so a lost key order or a rounded
 * integer shows in the comparison. The depth cases feed the readers text on both sides of the
 * bound.
 */
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(OrderedJsonTest, CallerBuiltObjectsKeepTheirKeyOrderInsideQtContainers)
{
    // Pairs that start with a string make an object, while {"b", "a"} holds plain strings and
    // becomes an array. The keys are not in sorted order, so any sorting on the way would show.
    OrderedJson frame = {{"op", "subscribe"}, {"args", {"b", "a"}}, {"id", 7}};
    const QVariantList list{QVariant::fromValue(frame), QVariantMap{{"z", 1}, {"a", 2}}};
    EXPECT_EQ(dumpCompact(toOrderedJson(QVariant(list))),
              R"([{"op":"subscribe","args":["b","a"],"id":7},{"a":2,"z":1}])");
}

TEST(OrderedJsonTest, ScalarsKeepTheirJsonKinds)
{
    // The value of big is 2^53 + 1, which no double holds: passed through one, it would come out
    // as 9007199254740992.
    const QJsonDocument doc = QJsonDocument::fromJson(R"({"n": 12, "d": 1.5, "big": 9007199254740993})");
    EXPECT_EQ(dumpCompact(toOrderedJson(doc.object())), R"({"big":9007199254740993,"d":1.5,"n":12})");

    const QVariantMap map{
        {"null", QVariant()},
        {"bool", true},
        {"int", 42},
        {"uint", 4294967295u},
        {"nan", std::nan("")},
        {"bytes", QByteArray("raw")},
        {"text", QStringLiteral("价格")},
        {"list", QStringList{"x", "y"}},
    };
    EXPECT_EQ(dumpCompactString(toOrderedJson(QVariant(map))),
              QStringLiteral(R"({"bool":true,"bytes":"raw","int":42,"list":["x","y"],"nan":null,"null":null,"text":"价格","uint":4294967295})"));
}

TEST(OrderedJsonTest, ParseKeepsOrderAndReportsErrors)
{
    const QByteArray text = R"({"b":1,"a":[true,null,"s"],"c":{"y":2,"x":-3}})";
    QString error;
    const OrderedJson parsed = parseOrderedJson(text, &error);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(dumpCompact(parsed), text);

    const QJsonValue value = parseJsonValue(text);
    EXPECT_EQ(value.toObject()["c"].toObject()["x"].toInteger(), -3);
    EXPECT_EQ(parseJsonValue("42").toInteger(), 42);
    EXPECT_EQ(parseJsonValue("\"s\"").toString(), "s");

    for (const QByteArray& bad : {QByteArray("{\"a\":"), QByteArray(""), QByteArray("[1,]")}) {
        QString why;
        EXPECT_TRUE(parseJsonValue(bad, &why).isUndefined()) << bad.constData();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(parseOrderedJson(bad).is_discarded());
    }
}

TEST(OrderedJsonTest, InvalidUtf8IsReplacedNotThrown)
{
    // The literal is split because \xffb would be read as one hex escape. The value takes the
    // string unchecked; nlohmann's default dump would throw on the byte 0xFF.
    const OrderedJson j = std::string("a\xff" "b");
    QByteArray out;
    EXPECT_NO_THROW(out = dumpCompact(j));
    EXPECT_TRUE(out.startsWith("\"a") && out.endsWith("b\""));
}

TEST(OrderedJsonTest, RoundTripThroughQJsonValueKeepsValues)
{
    // The value of u is 2^64 - 1, above the signed 64-bit range, so it is compared as a double,
    // where it rounds to 2^64.
    const OrderedJson j = parseOrderedJson(R"({"n":1,"f":0.25,"u":18446744073709551615,"s":"t","l":[1,{"k":null}]})");
    const QJsonValue q = toQJsonValue(j);
    // A whole number held as a double would give QMetaType::Double here, though toInteger() would
    // still return 1.
    EXPECT_EQ(q.toObject()["n"].toVariant().typeId(), QMetaType::LongLong);
    EXPECT_DOUBLE_EQ(q.toObject()["f"].toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(q.toObject()["u"].toDouble(), 18446744073709551615.0);
    EXPECT_EQ(dumpCompact(toOrderedJson(q.toObject()["l"])), R"([1,{"k":null}])");
}

TEST(OrderedJsonTest, NestingBeyondTheBoundIsRefusedWithoutRecursion)
{
    const auto nested = [](int depth, const char* open, const char* close) {
        return QByteArray(open).repeated(depth) + QByteArray(close).repeated(depth);
    };
    // At the bound: read as usual.
    EXPECT_FALSE(parseOrderedJson(nested(kMaxJsonDepth, "[", "]")).is_discarded());
    EXPECT_FALSE(parseJsonDocument(nested(kMaxJsonDepth, "[", "]")).isNull());

    // Beyond it (30,000 levels would overflow the stack of any recursive reader): refused.
    for (const QByteArray& deep : {nested(kMaxJsonDepth + 1, "[", "]"), nested(30000, "[", "]"),
                                   nested(30000, "{\"a\":", "}"), QByteArray("[").repeated(30000)}) {
        QString error;
        EXPECT_TRUE(parseOrderedJson(deep, &error).is_discarded());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(parseJsonValue(deep).isUndefined());
        QJsonParseError qtError;
        EXPECT_TRUE(parseJsonDocument(deep, &qtError).isNull());
        // The object text and the unclosed brackets are malformed as well; this error kind shows
        // that depth is what refused them.
        EXPECT_EQ(qtError.error, QJsonParseError::DeepNesting);
    }

    // Brackets inside strings, escaped quotes included, are text.
    const QByteArray quoted = "[\"" + QByteArray("[\\\"").repeated(30000) + "\"]";
    // The real depth is 1. A scanner that ended the string at an escaped quote would count about
    // half of the 30,000 brackets.
    EXPECT_TRUE(jsonDepthWithin(quoted));
    EXPECT_FALSE(parseOrderedJson(quoted).is_discarded());
}

TEST(OrderedJsonTest, AnObjectTextReadsAsItsObjectAndAnythingElseAsNothing)
{
    const std::optional<QJsonObject> read = parseJsonObject(R"({"a": 1, "b": "x"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value("a").toInt(), 1);
    EXPECT_EQ(read->value("b").toString(), "x");
    EXPECT_TRUE(parseJsonObject("{}"));

    // The outer object adds one level to kMaxJsonDepth lists: 256 + 1 = 257, the first depth
    // refused.
    const QByteArray deep = "{\"a\":" + QByteArray("[").repeated(kMaxJsonDepth) + QByteArray("]").repeated(kMaxJsonDepth) + "}";
    for (const QByteArray& text : {QByteArray(), QByteArray("  "), QByteArray("[1]"), QByteArray("\"s\""), QByteArray("7"),
                                   QByteArray("null"), QByteArray("{\"a\":"), QByteArray("{} {}"), deep})
        EXPECT_FALSE(parseJsonObject(text)) << text.left(40).constData();
}

} // namespace
