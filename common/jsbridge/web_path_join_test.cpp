#include "common/jsbridge/web_path_join.h"

#include <gtest/gtest.h>

namespace {

TEST(WebPathJoin, PathsStayOnTheBaseSite)
{
    struct Case
    {
        const char* base;
        const char* path;
        std::optional<QString> expected;
    } cases[] = {
        {"https://h5.ravu.test", "/fees", "https://h5.ravu.test/fees"},
        {"http://127.0.0.1:8080/h5/", "/fees?a=1&b=x%20y#top", "http://127.0.0.1:8080/h5/fees?a=1&b=x%20y#top"},
        {"https://h5.ravu.test/h5", "fees", "https://h5.ravu.test/h5/fees"},
        {"https://h5.ravu.test", "/a b/%E4%B8%AD/", "https://h5.ravu.test/a%20b/%E4%B8%AD/"},
        {"https://h5.ravu.test", "//evil.example/x", "https://h5.ravu.test/evil.example/x"},
        {"https://h5.ravu.test", "/\\evil.example/x", "https://h5.ravu.test/evil.example/x"},
        {"https://h5.ravu.test", "/x%2Fy", "https://h5.ravu.test/x%2Fy"},
        {"https://h5.ravu.test", "", "https://h5.ravu.test"},
        // Glued on as they came, these would name another site.
        {"https://h5.ravu.test", "@evil.example/x", std::nullopt},
        {"https://h5.ravu.test", ".evil.example/x", std::nullopt},
        {"https://h5.ravu.test", ":8443/x", std::nullopt},
        {"https://h5.ravu.test", "fees", std::nullopt},
        {"", "/fees", std::nullopt},
        {"file:///srv/h5", "/fees", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.path);
        EXPECT_EQ(joinWebPath(QString::fromUtf8(c.base), QString::fromUtf8(c.path)), c.expected);
    }
}

} // namespace
