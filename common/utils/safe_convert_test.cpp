/*
 * Runs the lenient JSON conversions over a table of inputs and compares four results for each:
 * text, integer, real and flag. Most inputs are parsed from JSON text by json(), so they carry the
 * number kinds a real document would have. Separate checks cover non-finite and very large
 * numbers, objects and arrays, and the lookups by key.
 */
#include "common/utils/safe_convert.h"

#include <QJsonDocument>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Values as they arrive: parsed from JSON text, so integers and reals are told apart as Qt does.
QJsonValue json(const char* text)
{
    // The brackets make a document out of any value, since a bare number or text may not be
    // accepted at the top level; at(0) takes it out again.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    return doc.array().at(0);
}

} // namespace

TEST(SafeConvertTest, ToFunctions)
{
    struct Case
    {
        QJsonValue value;
        const char* string;
        qint64 integer;
        double real;
        bool flag;
    };
    // The columns are independent: "TRUE" is a true flag but 0 as a number, and " 42 " keeps its
    // spaces as text while both number readings skip them. "1e3" is no integer text, so toInt()
    // gets 1000 through the real reading. 1e21 is beyond 64 bits and clamps to the maximum.
    const Case cases[] = {
        {QJsonValue(), "", 0, 0, false},
        {QJsonValue(QJsonValue::Undefined), "", 0, 0, false},
        {json("null"), "", 0, 0, false},
        {json(R"("abc")"), "abc", 0, 0, false},
        {json(R"("12.9")"), "12.9", 12, 12.9, false},
        {json(R"("-12.9")"), "-12.9", -12, -12.9, false},
        {json(R"(" 42 ")"), " 42 ", 42, 42, false},
        {json(R"("1e3")"), "1e3", 1000, 1000, false},
        {json(R"("1")"), "1", 1, 1, true},
        {json(R"("TRUE")"), "TRUE", 0, 0, true},
        {json(R"("yes")"), "yes", 0, 0, false},
        {json(R"("")"), "", 0, 0, false},
        {json("5"), "5", 5, 5, true},
        {json("-7"), "-7", -7, -7, true},
        {json("0"), "0", 0, 0, false},
        {json("3.99"), "3.99", 3, 3.99, true},
        {json("-3.99"), "-3.99", -3, -3.99, true},
        {json("0.5"), "0.5", 0, 0.5, true},
        {json("1e-7"), "1e-7", 0, 1e-7, true},
        {json("0.000001"), "0.000001", 0, 0.000001, true},
        {json("1e21"), "1e+21", std::numeric_limits<qint64>::max(), 1e21, true},
        {json("123456789012345678901"), "123456789012345680000.0", std::numeric_limits<qint64>::max(),
         123456789012345678901.0, true},
        {json("true"), "true", 1, 1, true},
        {json("false"), "false", 0, 0, false},
        {json("[1]"), "", 0, 0, false},
        {json(R"({"a":1})"), "", 0, 0, false},
    };
    for (const Case& c : cases) {
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact));
        EXPECT_EQ(toString(c.value), QString::fromUtf8(c.string)) << shown.toStdString();
        EXPECT_EQ(toInt(c.value), c.integer) << shown.toStdString();
        EXPECT_DOUBLE_EQ(toDouble(c.value), c.real) << shown.toStdString();
        EXPECT_EQ(toBool(c.value), c.flag) << shown.toStdString();
    }
    // Not finite: no defined figure, so 0, never a trap.
    EXPECT_EQ(toInt(QJsonValue(std::numeric_limits<double>::infinity())), 0);
    // The text parses as a real NaN, so the 0 comes from the finite check and not from a failed
    // parse.
    EXPECT_EQ(toInt(QJsonValue(QStringLiteral("nan"))), 0);
    EXPECT_EQ(toInt(QJsonValue(QStringLiteral("-1e30"))), std::numeric_limits<qint64>::min());
    // This is 2^53 + 1, the first whole number a double can't hold; a detour through double would
    // give a last digit other than 3.
    EXPECT_EQ(toInt(QJsonValue(qint64(9007199254740993))), 9007199254740993);
    EXPECT_EQ(toString(QJsonValue(qint64(9007199254740993))), "9007199254740993");

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(toMap(json(R"({"a":1})")), (QJsonObject{{"a", 1}}));
    EXPECT_EQ(toMap(json("[1]")), QJsonObject());
    EXPECT_EQ(toList(json("[1,2]")), (QJsonArray{1, 2}));
    EXPECT_EQ(toList(json(R"("x")")), QJsonArray());
}

TEST(SafeConvertTest, AsFunctions)
{
    // One entry for each kind of value, with "nil" present but null to tell it apart from a
    // missing key.
    const QJsonObject map = json(R"({"n":5,"s":"12.9","nil":null,"b":"true","m":{"k":1},"l":[1],"f":2.5})").toObject();

    EXPECT_EQ(asString(map, "n"), "5");
    EXPECT_EQ(asString(map, "missing"), "");
    // Here the outer value is no object, so the lookup ends before any conversion.
    EXPECT_EQ(asString(QJsonValue(), "n"), "");
    EXPECT_EQ(asString(QJsonValue(QJsonArray{1}), "n"), "");

    EXPECT_EQ(asInt(map, "s"), 12);
    EXPECT_EQ(asInt(map, "missing", 7), 7);
    EXPECT_EQ(asInt(map, "nil", 7), 0); // present but null: the conversion's value, not the default
    // Null as the map itself does give the default, unlike null under a key.
    EXPECT_EQ(asInt(QJsonValue(), "n", 7), 7);

    EXPECT_DOUBLE_EQ(asDouble(map, "f"), 2.5);
    EXPECT_DOUBLE_EQ(asDouble(map, "missing"), 0);
    EXPECT_TRUE(asBool(map, "b"));
    EXPECT_FALSE(asBool(map, "missing"));

    EXPECT_EQ(asMap(map, "m"), (QJsonObject{{"k", 1}}));
    // The key exists but holds an array, so the conversion, not the lookup, yields the empty
    // object.
    EXPECT_EQ(asMap(map, "l"), QJsonObject());
    EXPECT_EQ(asMap(QJsonValue(), "m"), QJsonObject());
    EXPECT_EQ(asList(map, "l"), (QJsonArray{1}));
    EXPECT_EQ(asList(map, "m"), QJsonArray());
}
