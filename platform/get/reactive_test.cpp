#include "platform/get/reactive.h"
#include "platform/get/subject.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

void drainEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

TEST(RxTest, EverSeesLaterChangesOnlyAndEqualValuesAreNoChange)
{
    Rx<int> count{1};
    QList<int> seen;
    Subscription sub = ever(count, [&](int v) { seen << v; });
    EXPECT_TRUE(seen.isEmpty()) << "the current value is not a change";

    count = 2;
    count = 2;
    count.set(3);
    count.refresh();
    EXPECT_EQ(seen, (QList<int>{2, 3, 3}));

    sub.cancel();
    count = 4;
    EXPECT_EQ(seen.size(), 3);
}

TEST(RxTest, ListsAndMapsNotifyOnEveryMutation)
{
    RxList<QString> names;
    RxMap<QString, int> rates;
    int listChanges = 0;
    int mapChanges = 0;
    Subscription a = names.listen([&](const QList<QString>&) { ++listChanges; });
    Subscription b = rates.listen([&](const QMap<QString, int>&) { ++mapChanges; });

    names.add("btc");
    names.addAll({"eth", "sol"});
    names.removeWhere([](const QString& s) { return s == "eth"; });
    names.removeWhere([](const QString& s) { return s == "none"; }); // no change
    names.clear();
    names.clear(); // already empty
    EXPECT_EQ(listChanges, 4);

    rates.insert("usd", 1);
    EXPECT_FALSE(rates.remove("eur"));
    EXPECT_TRUE(rates.remove("usd"));
    EXPECT_EQ(mapChanges, 2);
}

TEST(RxTest, QmlBindsToTheHubValue)
{
    RxList<QString> symbols;
    Rx<std::optional<QString>> route;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "QtObject {\n"
                      "  property QtObject list\n"
                      "  property QtObject route\n"
                      "  readonly property int count: list ? list.value.length : -1\n"
                      "  readonly property string current: route && route.value !== undefined ? route.value : 'none'\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> obj(component.createWithInitialProperties(
        {{"list", QVariant::fromValue<QObject*>(symbols.hub())}, {"route", QVariant::fromValue<QObject*>(route.hub())}}));
    ASSERT_TRUE(obj) << component.errorString().toStdString();

    EXPECT_EQ(obj->property("count").toInt(), 0);
    EXPECT_EQ(obj->property("current").toString(), "none");
    symbols.assignAll({"btc_usdt", "eth_usdt"});
    route = QString("/login");
    EXPECT_EQ(obj->property("count").toInt(), 2);
    EXPECT_EQ(obj->property("current").toString(), "/login");
}

TEST(RxTest, FirstOfCompletesWithTheFirstPassingValueAndStopsListening)
{
    Rx<int> value{5};
    auto ready = firstOf(value, [](int v) { return v > 3; });
    ASSERT_TRUE(ready.isReady()) << "a passing current value completes at once";
    EXPECT_EQ(QCoro::waitFor(ready), 5);

    auto later = firstOf(value, [](int v) { return v >= 10; });
    value = 7;
    EXPECT_FALSE(later.isReady());
    value = 12;
    ASSERT_TRUE(later.isReady());
    EXPECT_EQ(QCoro::waitFor(later), 12);

    RxList<int> list;
    auto notEmpty = firstOfNotEmpty(list);
    EXPECT_FALSE(notEmpty.isReady());
    list.add(1);
    EXPECT_EQ(QCoro::waitFor(notEmpty), QList<int>{1});
}

TEST(SubjectTest, PublishDeliversLaterAndOnlyToListenersPresentAtTheAdd)
{
    PublishSubject<int> subject;
    QList<int> early;
    QList<int> late;
    Subscription a = subject.listen([&](int v) { early << v; });
    subject.add(1);
    EXPECT_TRUE(early.isEmpty()) << "listeners run asynchronously";
    Subscription b = subject.listen([&](int v) { late << v; });
    drainEvents();
    subject.add(2);
    drainEvents();
    EXPECT_EQ(early, (QList<int>{1, 2}));
    EXPECT_EQ(late, (QList<int>{2}));
}

TEST(SubjectTest, BehaviorReplaysTheLatestValueThenFollowsChanges)
{
    BehaviorSubject<bool> loggedIn(false);
    loggedIn.add(true);
    QList<bool> seen;
    Subscription sub = loggedIn.listen([&](bool v) { seen << v; });
    loggedIn.add(false);
    drainEvents();
    EXPECT_EQ(seen, (QList<bool>{true, false})) << "replay first, in order with later values";
    EXPECT_FALSE(loggedIn.value());
}

TEST(SubjectTest, DistinctDropsRepeatsPerListener)
{
    BehaviorSubject<bool> state(false);
    Stream<bool> changes = distinct(state);
    QList<bool> first;
    Subscription a = changes.listen([&](bool v) { first << v; });
    state.add(false);
    state.add(true);
    state.add(true);
    drainEvents();
    EXPECT_EQ(first, (QList<bool>{false, true}));

    QList<bool> second;
    Subscription b = changes.listen([&](bool v) { second << v; });
    drainEvents();
    EXPECT_EQ(second, (QList<bool>{true})) << "a new listener starts from the replayed value";
}

TEST(SubjectTest, CancelledOrDestroyedSubscriptionsHearNothing)
{
    PublishSubject<int> subject;
    int calls = 0;
    {
        Subscription scoped = subject.listen([&](int) { ++calls; });
        subject.add(1); // queued while the listener exists...
    } // ...but it is gone before its turn
    Subscription kept = subject.listen([&](int) { ++calls; });
    Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.isActive());
    moved.cancel();
    moved.cancel();
    subject.add(2);
    drainEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(subject.hasListener());

    // A listener that throws is logged, and the others still run.
    Subscription bad = subject.listen([](int) { throw std::runtime_error("boom"); });
    Subscription good = subject.listen([&](int) { ++calls; });
    subject.add(3);
    drainEvents();
    EXPECT_EQ(calls, 1);
}

} // namespace
