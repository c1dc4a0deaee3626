/*
 * Checks which listeners a ListenerMap calls, in what order, and what happens when they change the
 * map during a delivery.
 */
#include "platform/core/listener_map.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Two callbacks, so that a listener can leave one unset and must then be skipped.
struct ListenerMapProbe
{
    std::function<void(const QString&)> onText;
    std::function<void()> onOther;
};

TEST(ListenerMapTest, CallsTheListenersThatSetTheCallbackInIdOrder)
{
    ListenerMap<ListenerMapProbe> map;
    QStringList heard;
    // Added as 7, 2, 4, so the expected "2:a" before "7:a" shows the order of ids, not of adding.
    map.add(7, ListenerMapProbe{[&](const QString& t) { heard << "7:" + t; }, {}});
    map.add(2, ListenerMapProbe{[&](const QString& t) { heard << "2:" + t; }, {}});
    map.add(4, ListenerMapProbe{{}, [&] { heard << "4"; }});
    map.notify(&ListenerMapProbe::onText, QStringLiteral("a"));
    map.notify(&ListenerMapProbe::onOther);
    EXPECT_EQ(heard, (QStringList{"2:a", "7:a", "4"}));
}

TEST(ListenerMapTest, AListenerMayRemoveItselfAndOthersWhileBeingCalled)
{
    ListenerMap<ListenerMapProbe> map;
    QStringList heard;
    map.add(1, ListenerMapProbe{[&](const QString& t) {
                            heard << "1:" + t;
                            // This erases the stored listener while its callback runs; that works
                            // because the running function belongs to the copy.
                            map.remove(1);
                            map.remove(2);
                        },
                        {}});
    map.add(2, ListenerMapProbe{[&](const QString& t) { heard << "2:" + t; }, {}});
    map.add(3, ListenerMapProbe{[&](const QString&) { map.clear(); }, {}});
    // The delivery under way still reaches every listener it started with.
    map.notify(&ListenerMapProbe::onText, QStringLiteral("a"));
    EXPECT_EQ(heard, (QStringList{"1:a", "2:a"}));
    EXPECT_EQ(map.size(), 0);
    // The map is empty now, so the removals take effect from this delivery on and the count stays
    // at 2.
    map.notify(&ListenerMapProbe::onText, QStringLiteral("b"));
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
