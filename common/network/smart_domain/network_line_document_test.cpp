// The line-list document from outside: lines, the polling interval it asks for, and numbers no
// conversion may trust.
#include "common/network/smart_domain/network_line_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// An interval that fails the check must not sink the document: every row still expects a parsed
// result, only with that field empty.
TEST(NetworkLineDocument, ThePollingIntervalIsTakenOnlyAsAWholeNumberThatFits)
{
    struct Case
    {
        const char* polling; // JSON text of the value
        std::optional<int> expected;
    };
    // 2147483647 is INT_MAX and passes, while one more gives nothing. 9.3e18 lies beyond even a
    // 64-bit signed integer, whose maximum is about 9.22e18.
    const Case cases[] = {
        {"45", 45},           {"\"30\"", 30},    {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"1e300", std::nullopt}, {"-1e300", std::nullopt}, {"9.3e18", std::nullopt}, {"1.5", std::nullopt},
        {"0", std::nullopt},  {"-5", std::nullopt}, {"null", std::nullopt}, {"\"x\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polling);
        // The value is pasted in as raw JSON, so "30" in quotes arrives as text and null as a JSON
        // null.
        const QByteArray body = QByteArray(R"({"lineswitch":[],"currencyConvertPollingSeconds":)") + c.polling + '}';
        const auto document = parseNetworkLineDocument(body);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->currencyConvertPollingSeconds, c.expected);
    }
}

TEST(NetworkLineDocument, OneBadElementSpoilsTheListButNotTheInterval)
{
    const auto good = parseNetworkLineDocument(R"({"lineswitch":[{"name":"A","mainHost":"https://a.test"}]})");
    ASSERT_TRUE(good && good->lines);
    EXPECT_EQ(good->lines->size(), 1);
    EXPECT_EQ(good->lines->first().name, QStringLiteral("A"));

    // The 7 ends the list parsing, but the interval is read before the list, so 20 survives.
    const auto spoiled = parseNetworkLineDocument(R"({"lineswitch":[{"name":"A"},7],"currencyConvertPollingSeconds":20})");
    ASSERT_TRUE(spoiled);
    EXPECT_FALSE(spoiled->lines);
    EXPECT_EQ(spoiled->currencyConvertPollingSeconds, 20);

    for (const char* notADocument : {"[]", "", "{", "42"})
        EXPECT_FALSE(parseNetworkLineDocument(notADocument)) << notADocument;
    // Deep nesting has to come back as nothing through the parser's depth bound.
    EXPECT_FALSE(parseNetworkLineDocument(QByteArray(100000, '[')));
}

} // namespace
