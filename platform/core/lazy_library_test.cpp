/*
 * Binds names from the real C library, and from a library that can't be loaded, and checks the
 * slots, ok() and the error text, then calls one function through its slot.
 */
#include "platform/core/lazy_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Name
{
    const char* name;
    bool resolves;
};

// One library with the names to bind in order, and the state expected after the last of them.
struct Case
{
    const char* soname;
    std::vector<Name> names;
    bool ok;
    const char* errorMentions;
};

TEST(LazyLibraryTest, ResolvesPresentNamesAndFailsCleanlyOtherwise)
{
    const std::vector<Case> cases = {
        {"libc.so.6", {{"strlen", true}, {"memcmp", true}}, true, ""},
        {"libravu-never-there.so.404", {{"strlen", false}}, false, "libravu-never-there.so.404"},
        {"libc.so.6", {{"strlen", true}, {"ravu_no_such_function_404", false}, {"memcmp", true}}, false,
         "ravu_no_such_function_404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soname) + " " + c.errorMentions);
        LazyLibrary library(c.soname);
        // Any function pointer type will do, as these slots are only compared with null and never
        // called.
        std::vector<void (*)()> found(c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i)
            library.bind(c.names[i].name, found[i]);
        // Binding goes on after a missing name, so memcmp still resolves in the last case, but the
        // error stays and ok() remains false.
        EXPECT_EQ(library.ok(), c.ok);
        EXPECT_TRUE(library.error().contains(QLatin1String(c.errorMentions))) << library.error().toStdString();
        // A missing name leaves its own slot empty, never a neighbour's.
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(found[i] != nullptr, c.names[i].resolves) << c.names[i].name;
    }
}

TEST(LazyLibraryTest, ResolvedFunctionIsCallableThroughItsOwnType)
{
    struct
    {
        // The slot takes strlen's type from its header, so the call below needs no cast.
        RAVU_LAZY_FN(strlen);
    } table;
    LazyLibrary library("libc.so.6");
    RAVU_LAZY_BIND(library, table, strlen);
    ASSERT_TRUE(library.ok());
    EXPECT_EQ(table.strlen("ravu"), 4u);
}

} // namespace
