// The table reader takes outside numbers only when they are what the field says: a whole number
// that fits, a real, a string, a bool. Anything else leaves the default, and nothing out of range
// is ever converted (the sanitizer fails the test on such a conversion).
#include "features/asset/models/account_balance_models.h"
#include "common/utils/json_record.h"
#include "features/ravu_card/models/card_center_item.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// Wraps the text as the value of "v" and gives back what Qt's parser made of it, so parsed("1.5")
// reads {"v":1.5}. If the whole text does not parse, the object is empty and the result is an
// undefined value, the same as for a missing key.
QJsonValue parsed(const char* value)
{
    const QByteArray text = QByteArray("{\"v\":") + value + '}';
    return QJsonDocument::fromJson(text).object().value(QLatin1String("v"));
}

// The record behind the table tests: four optionals, which can show that nothing was read, and two
// plain members, which cannot and so need a default.
struct Row
{
    std::optional<qint64> id;
    std::optional<double> fee;
    std::optional<QString> name;
    std::optional<bool> open;
    // 7 here and "none" below differ on purpose from the table's 2 and "-", so a test can tell
    // which of the two defaults a read has left behind.
    qint64 kind = 7;
    QString label = QStringLiteral("none");
};

// The table is built once and shared by the tests. The order of its entries matters: the strict
// reader test expects refusals in this order, not in the order of the JSON text.
const json_record::Fields<Row>& rowFields()
{
    static const json_record::Fields<Row> fields{
        json_record::integer("id", &Row::id),         json_record::number("fee", &Row::fee),
        json_record::string("name", &Row::name),      json_record::flag("open", &Row::open),
        json_record::integer("kind", &Row::kind, 2),  json_record::string("label", &Row::label, QStringLiteral("-"))};
    return fields;
}

// Covers integerValue, the strict reader: it accepts a JSON number whose value is whole and fits
// 64 bits, and gives nothing for the rest, text included.
TEST(JsonRecord, WholeNumbersAreTakenOnlyWhenExactAndInRange)
{
    struct Case
    {
        const char* json;
        std::optional<qint64> integer;
    };
    // The form of the number does not count, only its value: "3.0" is whole and gives 3, while
    // 1e300 is whole too but far past 64 bits and gives nothing.
    const Case cases[] = {
        {"1", 1},
        {"-42", -42},
        {"0", 0},
        {"9007199254740993", 9007199254740993LL}, // 2^53 + 1 keeps its last digit
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"3.0", 3},
        {"1.5", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"1e400", std::nullopt},
        {"9223372036854775808", std::nullopt}, // one past the largest
        {"18446744073709551616", std::nullopt},
        {"\"9007199254740993\"", std::nullopt}, // a string is not a number here
        {"\"NaN\"", std::nullopt},
        {"\"1e300\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {"{\"a\":1}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json_record::integerValue(parsed(c.json)), c.integer) << c.json;
    // JSON text has no way to write NaN or infinity, so these two values are built directly
    // instead of going through parsed().
    EXPECT_EQ(json_record::integerValue(QJsonValue(std::numeric_limits<double>::quiet_NaN())), std::nullopt);
    EXPECT_EQ(json_record::integerValue(QJsonValue(std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ(json_record::integerValue(QJsonValue()), std::nullopt);
}

// Covers numberOrTextValue, which takes a real either as a JSON number or as a text that is a
// number from end to end: "1e3" gives 1000, "1.5x" and the empty text give nothing.
TEST(JsonRecord, NumbersMayComeAsTheirText)
{
    struct Case
    {
        const char* json;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"0.25", 0.25}, {"\"0.25\"", 0.25}, {"\"-3\"", -3.0}, {"\"1e3\"", 1000.0},
        {"\"\"", std::nullopt}, {"\"abc\"", std::nullopt}, {"\"1.5x\"", std::nullopt},
        {"true", std::nullopt}, {"null", std::nullopt}, {"[1]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json_record::numberOrTextValue(parsed(c.json)), c.number) << c.json;
    EXPECT_EQ(json_record::numberOrTextValue(QJsonValue()), std::nullopt);
}

// Covers three lenient integer readers. The truncated ones drop the fraction, the OrText ones also
// take a text, and a text must itself be a whole number: 2.9 gives 2, but "1.5" in quotes gives
// nothing.
TEST(JsonRecord, WholeNumbersMayComeCutTowardZeroOrAsTheirText)
{
    struct Case
    {
        const char* json;
        std::optional<qint64> integer;
        // Set on the rows whose value is a text that reads as an integer; there the reader without
        // text support must find nothing. Rows that give nothing either way do not need it.
        bool onlyAsText = false;
    };
    // The cut goes toward zero, not down: -2.9 gives -2, where rounding down would give -3. The
    // range still counts after the cut, so 9223372036854775808.5 is refused.
    const Case cases[] = {
        {"12", 12},
        {"9007199254740993", 9007199254740993LL}, // an integer keeps its last digit
        {"2.9", 2},
        {"-2.9", -2},
        {"120.7", 120},
        {"1e300", std::nullopt},
        {"9223372036854775808.5", std::nullopt},
        {"\" 42 \"", 42, true},
        {"\"-7\"", -7, true},
        {"\"1.5\"", std::nullopt},
        {"\"abc\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {"{\"a\":1}", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_record::truncatedIntegerOrTextValue(parsed(c.json)), c.integer) << c.json;
        // For " 42 " in quotes this expects nothing although the line above expects 42; for 120.7
        // both expect 120.
        EXPECT_EQ(json_record::truncatedIntegerValue(parsed(c.json)), c.onlyAsText ? std::nullopt : c.integer) << c.json;
    }
    // Without the cut a fraction is no whole number; an integer keeps its digits either way.
    EXPECT_EQ(json_record::integerOrTextValue(parsed("9007199254740993")), 9007199254740993LL);
    // The text has to be read as an integer straight away. Through a double, 9007199254740993
    // would come back as 9007199254740992.
    EXPECT_EQ(json_record::integerOrTextValue(parsed("\"9007199254740993\"")), 9007199254740993LL);
    EXPECT_EQ(json_record::integerOrTextValue(parsed("2.9")), std::nullopt);
    EXPECT_EQ(json_record::truncatedIntegerOrTextValue(QJsonValue(std::numeric_limits<double>::quiet_NaN())), std::nullopt);
    EXPECT_EQ(json_record::truncatedIntegerOrTextValue(QJsonValue()), std::nullopt);
}

// Runs two text readers over the same values: scalarTextValue accepts texts, numbers and bools,
// textOrIntegerValue only texts and whole numbers, so 1.5 is a scalar but no id.
TEST(JsonRecord, ScalarsReadAsTheirTextAndIdsAsTextOrDigits)
{
    struct Case
    {
        const char* json;
        std::optional<QString> scalar; // scalarTextValue
        std::optional<QString> id;     // textOrIntegerValue
    };
    const std::optional<QString> none;
    // An empty text counts as found and gives an empty string, not an absent one. Reals come out
    // in short form, 0.1 as "0.1", and 1e300 gains a plus sign in its exponent.
    const Case cases[] = {
        {"\"BTC\"", QStringLiteral("BTC"), QStringLiteral("BTC")},
        {"\"\"", QString(), QString()},
        {"12", QStringLiteral("12"), QStringLiteral("12")},
        {"9007199254740993", QStringLiteral("9007199254740993"), QStringLiteral("9007199254740993")},
        {"1.5", QStringLiteral("1.5"), none},
        {"0.1", QStringLiteral("0.1"), none},
        {"-0.000123", QStringLiteral("-0.000123"), none},
        {"1e300", QStringLiteral("1e+300"), none},
        {"true", QStringLiteral("true"), none},
        {"false", QStringLiteral("false"), none},
        {"null", none, none},
        {"[1]", none, none},
        {"{\"a\":1}", none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_record::scalarTextValue(parsed(c.json)), c.scalar) << c.json;
        EXPECT_EQ(json_record::textOrIntegerValue(parsed(c.json)), c.id) << c.json;
    }
    EXPECT_EQ(json_record::scalarTextValue(QJsonValue()), none);
    EXPECT_EQ(json_record::textOrIntegerValue(QJsonValue()), none);
}

// Covers looseFlagValue, which returns a plain bool and so has no way to say that nothing was
// found: null, lists, objects and unknown texts all read as false.
TEST(JsonRecord, LooseFlagsTakeBoolsNumbersAndOneOrTrueTexts)
{
    // Numbers and texts follow different rules: the number -2 is true because it is not zero, but
    // the text "2" is false because only "1" and "true" count. Case and outer white space are
    // ignored, inner spaces are not, so "t r u e" is false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true},        {"false", false},       {"1", true},           {"0", false},
        {"0.5", true},         {"-2", true},           {"\"1\"", true},       {"\"true\"", true},
        {"\"TRUE\"", true},    {"\" 1 \"", true},      {"\"TRUE \"", true},   {"\"\\ttrue\\n\"", true},
        {"\"0\"", false},      {"\"2\"", false},       {"\"yes\"", false},    {"\"t r u e\"", false},
        {"\"\"", false},       {"null", false},        {"[true]", false},     {"{\"v\":true}", false},
    };
    for (const auto& [json, flag] : cases)
        EXPECT_EQ(json_record::looseFlagValue(parsed(json)), flag) << json;
    EXPECT_FALSE(json_record::looseFlagValue(QJsonValue()));
}

// A field the back end names in more than one way: the first name under which the reader finds
// something wins; a value of another kind under a newer name leaves the older name to answer.
TEST(JsonRecord, AFieldNamedInMoreThanOneWayTakesTheFirstNameThatReads)
{
    // Each row gives the answers of three readers to the same object. With {"a": "x", "b": 2} the
    // integer reader passes over "a" and finds 2, while the string reader stops at "x".
    const struct
    {
        const char* json;
        std::optional<qint64> whole;
        std::optional<QString> text;
        qsizetype list; // -1: none
    } cases[] = {
        {R"({"a": 1, "b": 2})", 1, std::nullopt, -1},
        {R"({"b": 2})", 2, std::nullopt, -1},
        {R"({"a": null, "b": 2})", 2, std::nullopt, -1},
        {R"({"a": "x", "b": 2})", 2, "x", -1},
        {R"({"a": 1.5, "b": 2})", 2, std::nullopt, -1},
        {R"({"a": 1e300, "b": "y"})", std::nullopt, "y", -1},
        {R"({"a": {"b": 1}, "b": [1, 2]})", std::nullopt, std::nullopt, 2},
        {R"({"a": [], "b": [1]})", std::nullopt, std::nullopt, 0},
        {R"({"c": 1})", std::nullopt, std::nullopt, -1},
    };
    for (const auto& c : cases) {
        const QJsonObject json = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(json_record::firstOf(json, {"a", "b"}, &json_record::integerValue), c.whole) << c.json;
        EXPECT_EQ(json_record::firstOf(json, {"a", "b"}, &json_record::stringValue), c.text) << c.json;
        // An empty list is a find: {"a": [], "b": [1]} must give size 0 from "a" and not go on to
        // "b". The -1 below keeps that apart from no list at all.
        const auto list = json_record::firstOf(json, {"a", "b"}, &json_record::listValue);
        EXPECT_EQ(list ? list->size() : -1, c.list) << c.json;
    }
}

// A minimal record for the list helpers, with the fromJson and toJson pair they convert entries
// through; the defaulted comparison lets whole lists be compared.
struct Item
{
    QString name;
    static Item fromJson(const QJsonObject& o) { return {o.value(QLatin1String("n")).toString()}; }
    QJsonObject toJson() const { return {{"n", name}}; }
    bool operator==(const Item&) const = default;
};

// Reads a list of records and writes it back, checking that entries of another kind are dropped
// one by one without losing the list or its order.
TEST(JsonRecord, ListsOfRecordsPassOverEntriesThatAreNoObjectAndWriteBackOnlyWhenPresent)
{
    // Two of the four entries of "items" are objects, so two records are expected; "none" holds a
    // single object, which must not be taken as a list of one.
    const QJsonObject json = QJsonDocument::fromJson(R"({"items":[{"n":"a"},1,null,{"n":"b"}],"none":{"n":"c"}})").object();
    const std::optional<QList<Item>> items = json_record::records<Item>(json, "items");
    EXPECT_EQ(items, (QList<Item>{{"a"}, {"b"}}));
    EXPECT_EQ(json_record::records<Item>(json, "none"), std::nullopt) << "an object is no list";
    EXPECT_EQ(json_record::records<Item>(json, "missing"), std::nullopt);

    QJsonObject out;
    json_record::putRecords(out, "items", items);
    // The record type is spelled out because nullopt gives the compiler nothing to deduce it from.
    // The comparison below then fails if "absent" was written in any form, even as null or an
    // empty list.
    json_record::putRecords<Item>(out, "absent", std::nullopt);
    EXPECT_EQ(out, (QJsonObject{{"items", QJsonArray{QJsonObject{{"n", "a"}}, QJsonObject{{"n", "b"}}}}}));
}

// Qt's own text conversion accepts "inf" and "nan" as numbers, so a successful conversion is not
// enough and the result must be finite as well.
TEST(JsonRecord, ATextOfNoFiniteNumberIsNoNumber)
{
    for (const char* json : {"\"inf\"", "\"-inf\"", "\"Infinity\"", "\"nan\"", "\"NaN\"", "\"1e400\""})
        EXPECT_EQ(json_record::numberOrTextValue(parsed(json)), std::nullopt) << json;
    // Large but finite still passes, which shows that the refusal of "1e400" above is about
    // overflow and not about the exponent form.
    EXPECT_EQ(json_record::numberOrTextValue(parsed("\"1e300\"")), 1e300);
}

// Covers intIfFits, the narrowing step after a 64-bit read: both ends of int pass, one step beyond
// either end gives nothing, and an empty input stays empty.
TEST(JsonRecord, AWholeNumberFitsAnIntOrIsAbsent)
{
    // The limits are widened to qint64 before 1 is added or taken away; in plain int that
    // arithmetic would overflow before the function was called.
    const struct
    {
        std::optional<qint64> whole;
        std::optional<int> narrowed;
    } cases[] = {{0, 0},
                 {-7, -7},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                 {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
                 {qint64(std::numeric_limits<int>::max()) + 1, std::nullopt},
                 {qint64(std::numeric_limits<int>::min()) - 1, std::nullopt},
                 {4294967296LL, std::nullopt}, // would wrap to 0
                 {std::nullopt, std::nullopt}};
    // The -1 only labels the empty row in a failure message and takes no part in the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(json_record::intIfFits(c.whole), c.narrowed) << c.whole.value_or(-1);
}

// Reads the table three times: with every value right, every value of the wrong kind, and no keys
// at all.
TEST(JsonRecord, TableFillsEachFieldByItsKindAndKeepsDefaultsForTheRest)
{
    const Row full = rowFields().read(
        QJsonDocument::fromJson(R"({"id":5,"fee":0.25,"name":"a<b>","open":true,"kind":1,"label":"x"})").object());
    EXPECT_EQ(full.id, 5);
    EXPECT_EQ(full.fee, 0.25);
    EXPECT_EQ(full.name, "a<b>");
    EXPECT_EQ(full.open, true);
    EXPECT_EQ(full.kind, 1);
    EXPECT_EQ(full.label, "x");

    // Every field of the wrong kind: the optionals stay empty, the others take the table's default.
    const Row wrong = rowFields().read(
        QJsonDocument::fromJson(R"({"id":"5","fee":"0.25","name":7,"open":"true","kind":1e300,"label":null})").object());
    EXPECT_EQ(wrong.id, std::nullopt);
    EXPECT_EQ(wrong.fee, std::nullopt);
    EXPECT_EQ(wrong.name, std::nullopt);
    EXPECT_EQ(wrong.open, std::nullopt);
    EXPECT_EQ(wrong.kind, 2);
    EXPECT_EQ(wrong.label, "-");

    // Missing keys end like wrong ones: "kind" takes the table's 2 and not the 7 of the member's
    // own initializer.
    const Row empty = rowFields().read(QJsonObject());
    EXPECT_EQ(empty.kind, 2);
    // This asks whether the optionals hold a value, not what the value is, so an "open" filled
    // with false would not go unnoticed through it when read as a bool alone.
    EXPECT_FALSE(empty.id || empty.fee || empty.name || empty.open);
}

TEST(JsonRecord, TheTableWritesWhatItReadsAndLeavesEmptyOptionalsOut)
{
    // A whole number past 2^53 keeps every digit, as it was read.
    const QJsonObject full = QJsonDocument::fromJson(
        R"({"id":9007199254740993,"fee":0.25,"name":"a","open":false,"kind":1,"label":"x"})").object();
    // "open" is false here and must still be written: an optional is left out for being empty, not
    // for holding a false value.
    EXPECT_EQ(rowFields().write(rowFields().read(full)), full);

    // Empty optionals are left out; plain members are always written, defaults included.
    const QJsonObject sparse = rowFields().write(rowFields().read(QJsonObject{{"name", "b"}}));
    EXPECT_EQ(sparse, (QJsonObject{{"name", "b"}, {"kind", 2}, {"label", "-"}}));
}

// Covers the optional callback of read(), which is told the key and the expected kind for each
// value that is present but of another kind.
TEST(JsonRecord, AStrictReaderHearsOfEachValueOfAnotherKindInTableOrder)
{
    // Collects the refusals as "key:kind" texts and drops the record itself, so an empty list
    // means that nothing was refused.
    const auto refused = [](const char* json) {
        QStringList out;
        rowFields().read(QJsonDocument::fromJson(json).object(),
                         [&out](QLatin1String key, const char* kind) { out << QString(key) + u':' + QLatin1String(kind); });
        return out;
    };
    EXPECT_EQ(refused(R"({"id":null,"name":"a","label":null})"), QStringList()) << "null and missing are no other kind";
    // The keys stand in the reverse of the table's order, so the expected list shows that the
    // table decides the order. The 1.5 under "id" is refused as no integer although it is a
    // number.
    EXPECT_EQ(refused(R"({"label":2,"kind":"1","open":1,"name":7,"fee":"x","id":1.5})"),
              (QStringList{"id:an integer", "fee:a number", "name:a text", "open:a bool", "kind:an integer", "label:a text"}));
    // A reader that throws ends the read at the first one.
    try {
        // Both "fee" and "name" are wrong, and "fee" comes first in the table; the message caught
        // below therefore proves that the read stopped before "name".
        rowFields().read(QJsonDocument::fromJson(R"({"fee":"x","name":7})").object(),
                         [](QLatin1String key, const char*) { throw std::runtime_error(QString(key).toStdString()); });
        ADD_FAILURE() << "the read went on";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "fee");
    }
}

// The record for entries with their own readers and writers; each member is served by a different
// form of json_record::custom.
struct Own
{
    std::optional<QString> code;
    std::optional<qint64> count;
    double rate = 0;
};

// The reader form that sees only the value: a number becomes its digits, so 12 gives "12", and the
// text "12" gives nothing.
std::optional<QString> digitsOnly(const QJsonValue& v)
{
    return v.isDouble() ? std::optional<QString>(QString::number(v.toInteger())) : std::nullopt;
}

// The reader form that gets the whole object and the key, so it does its own lookup. It throws on
// a text, with the key as the message, and finds nothing for other kinds that are not numbers.
std::optional<qint64> countOrThrow(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString())
        throw std::runtime_error(key);
    return v.isDouble() ? std::optional<qint64>(v.toInteger()) : std::nullopt;
}

// A writer that turns the member into another kind than its reader takes: 0.5 goes out as "50%",
// which the reader of "rate" would not read back as 0.5.
QJsonValue percent(const double& rate)
{
    return QString::number(rate * 100) + u'%';
}

// One entry per form: a reader of the value, a reader of object and key, and a reader paired with
// a writer. The first two have no writer of their own, so their members are written as they are.
const json_record::Fields<Own>& ownFields()
{
    static const json_record::Fields<Own> fields{
        json_record::custom("code", &Own::code, &digitsOnly), json_record::custom("count", &Own::count, &countOrThrow),
        json_record::custom("rate", &Own::rate, [](const QJsonValue& v) { return v.toDouble(); }, &percent)};
    return fields;
}

TEST(JsonRecord, OwnReadersFillTheirMembersAndWritersAndNullsGoOut)
{
    struct Case
    {
        const char* json;
        std::optional<QString> code;
        std::optional<qint64> count;
        double rate;
    };
    const Case cases[] = {
        {R"({"code":12,"count":3,"rate":0.5})", "12", 3, 0.5},
        {R"({"code":"12","count":null,"rate":"x"})", std::nullopt, std::nullopt, 0},
        {R"({})", std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const Own own = ownFields().read(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(own.code, c.code) << c.json;
        EXPECT_EQ(own.count, c.count) << c.json;
        EXPECT_EQ(own.rate, c.rate) << c.json;
    }
    // An exception from an entry's own reader leaves read() unchanged, even though no callback was
    // passed.
    EXPECT_THROW(ownFields().read(QJsonDocument::fromJson(R"({"count":"3"})").object()), std::runtime_error);

    // The code is left empty so that the two writes below differ in that key alone: the default
    // leaves it out, Absent::null writes it as null.
    const Own some{std::nullopt, 4, 0.5};
    EXPECT_EQ(ownFields().write(some), (QJsonObject{{"count", 4}, {"rate", "50%"}}));
    EXPECT_EQ(ownFields().write(some, json_record::Absent::null),
              (QJsonObject{{"code", QJsonValue::Null}, {"count", 4}, {"rate", "50%"}}));
}

// Plain members with initial values that are not their types' empty values, so a leftover 7 or
// "seven" would show that a read had not touched the member.
struct Plain
{
    double rate = 7;
    qint64 count = 7;
    QString code = QStringLiteral("seven");
};

// Throws on a number and takes a text, the reverse of countOrThrow; a bool, null or missing key
// finds nothing.
std::optional<QString> codeOrThrow(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble())
        throw std::runtime_error(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// Binds readers that return an optional to members that are not optional, so the table has to
// settle what nothing found means for them.
TEST(JsonRecord, PlainMembersReadBySharedReadersTakeTheEmptyValueWhenTheyFindNothing)
{
    static const json_record::Fields<Plain> fields{
        json_record::custom("rate", &Plain::rate, &json_record::numberOrTextValue),
        json_record::custom("count", &Plain::count, &json_record::integerOrTextValue),
        json_record::custom("code", &Plain::code, &codeOrThrow)};
    struct Case
    {
        const char* json;
        double rate;
        qint64 count;
        QString code;
    };
    const Case cases[] = {
        {R"({"rate":"0.5","count":"3","code":"a"})", 0.5, 3, QStringLiteral("a")},
        {R"({"rate":0.5,"count":9007199254740993})", 0.5, 9007199254740993LL, QString()},
        // found nothing: the type's empty value, not the member's default, and no refusal
        {R"({"rate":"x","count":1.5,"code":null})", 0, 0, QString()},
        {R"({"rate":[1],"count":1e300,"code":true})", 0, 0, QString()},
        {R"({})", 0, 0, QString()},
    };
    // Throws when called, so the loop also proves that entries made with custom() do not report to
    // the callback when their reader finds nothing.
    const json_record::WrongKind refuse = [](QLatin1String key, const char*) { throw std::runtime_error(key.data()); };
    for (const Case& c : cases) {
        const Plain p = fields.read(QJsonDocument::fromJson(c.json).object(), refuse);
        EXPECT_EQ(p.rate, c.rate) << c.json;
        EXPECT_EQ(p.count, c.count) << c.json;
        EXPECT_EQ(p.code, c.code) << c.json;
    }
    // Finding nothing is quiet, but a reader that throws is still heard: the number 1 under "code"
    // makes codeOrThrow end the read.
    EXPECT_THROW(fields.read(QJsonDocument::fromJson(R"({"code":1})").object()), std::runtime_error);
    EXPECT_EQ(fields.write(Plain{0.5, 3, QStringLiteral("a")}), (QJsonObject{{"rate", 0.5}, {"count", 3}, {"code", "a"}}));
}

// Applies the integer rule to two real models: the same value goes into FutureAsset and
// CardCenterItem, and a refused one must leave 2 in the first and nothing in the second.
TEST(JsonRecord, RecordsWithOutOfRangeIntegersReadTheirDefaults)
{
    // The futures account's underlying type and the card product's id and type came through a cast
    // of the real; values past 64 bits were undefined behaviour.
    struct Case
    {
        const char* value;
        qint64 underlying;
        std::optional<qint64> cardId;
    };
    // 9.3e18 is only just too large, since the 64-bit limit is about 9.22e18, and 2.5 is refused,
    // not cut to 2.
    const Case cases[] = {
        {"1", 1, 1},
        {"1e300", 2, std::nullopt},
        {"-1e300", 2, std::nullopt},
        {"9.3e18", 2, std::nullopt},
        {"\"9007199254740993\"", 2, std::nullopt},
        {"\"NaN\"", 2, std::nullopt},
        {"2.5", 2, std::nullopt},
        {"9007199254740993", 9007199254740993LL, 9007199254740993LL},
    };
    for (const Case& c : cases) {
        const QByteArray future = QByteArray(R"({"bonus":"0","underlyingType":)") + c.value + '}';
        EXPECT_EQ(FutureAsset::fromJson(QJsonDocument::fromJson(future).object()).underlyingType, c.underlying) << c.value;
        // The value is put in twice, as "id" and as "cardType", so one row checks both members.
        const QByteArray card = QByteArray(R"({"currency":"HKD","id":)") + c.value + R"(,"cardType":)" + c.value + '}';
        const CardCenterItem item = CardCenterItem::fromJson(QJsonDocument::fromJson(card).object());
        EXPECT_EQ(item.id, c.cardId) << c.value;
        EXPECT_EQ(item.cardTypeCode, c.cardId) << c.value;
        // A refused number must not cost the rest of the record, so the currency is expected in
        // every row.
        EXPECT_EQ(item.currency, "HKD") << c.value;
    }
}

} // namespace
