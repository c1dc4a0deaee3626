#include "platform/get/get.h"

#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include "tests/support/await_task.h"
#include "tests/support/scoped_instance.h"
#include <memory>
#include <string>
#include <vector>
#include <optional>

namespace {

std::vector<std::string>* g_log = nullptr;

void record(const std::string& line)
{
    if (g_log)
        g_log->push_back(line);
}

class Service : public QObject, public GetLifeCycle
{
public:
    explicit Service(std::string name = "svc") : name(std::move(name)) {}
    void onInit() override { record(name + ".init"); }
    void onReady() override { record(name + ".ready"); }
    void onClose() override { record(name + ".close"); }
    std::string name;
};

struct Other : GetLifeCycle
{
    explicit Other(std::string name) : name(std::move(name)) {}
    ~Other() override { record(name + ".deleted"); }
    void onClose() override { record(name + ".close"); }
    std::string name;
};

struct Plain
{
    int value = 0;
};

using namespace test_tasks;

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClock.emplace(clock);
        g_log = &log;
    }
    void TearDown() override
    {
        Get::reset();
        flushDeletes();
        g_log = nullptr;
        useClock.reset();
    }

    VirtualClock clock;
    std::optional<ScopedInstance<Clock>> useClock;
    std::vector<std::string> log;
};

TEST_F(GetTest, FindsByTypeAndTagAndFailsClearlyWhenAbsent)
{
    auto* a = Get::put(new Plain{1});
    auto* b = Get::put(new Plain{2}, "b");

    EXPECT_EQ(Get::find<Plain>(), a);
    EXPECT_EQ(Get::find<Plain>("b"), b);
    EXPECT_EQ(Get::tryFind<Plain>("c"), nullptr);
    EXPECT_TRUE(Get::isRegistered<Plain>("b"));
    EXPECT_FALSE(Get::isRegistered<Service>());

    try {
        Get::find<Service>("x");
        FAIL() << "find of an absent type must throw";
    } catch (const GetNotFoundError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("Service"), std::string::npos) << msg;
        EXPECT_NE(msg.find("\"x\""), std::string::npos) << msg;
    }
}

TEST_F(GetTest, PermanentNeedsForceAndPutReplacesTheOldInstance)
{
    QPointer<Service> perm = Get::put(new Service("perm"), {}, true);
    EXPECT_FALSE(Get::remove<Service>());
    EXPECT_TRUE(Get::isRegistered<Service>());
    EXPECT_TRUE(Get::remove<Service>({}, true));
    EXPECT_FALSE(Get::isRegistered<Service>());
    flushDeletes();
    EXPECT_TRUE(perm.isNull());

    QPointer<Service> first = Get::put(new Service("first"));
    Service* second = Get::put(new Service("second"));
    EXPECT_EQ(Get::find<Service>(), second);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(log, (std::vector<std::string>{"perm.init", "perm.close", "first.init", "first.close", "second.init"}));
}

TEST_F(GetTest, PutIfAbsentKeepsTheRegisteredOneAndDropsTheNewObject)
{
    Other* kept = Get::put(new Other("kept"));
    Other* got = Get::putIfAbsent(new Other("dropped"));
    EXPECT_EQ(got, kept);
    EXPECT_EQ(log, (std::vector<std::string>{"dropped.deleted"}));

    int made = 0;
    auto* viaFactory = Get::findOrPut<Plain>([&] { ++made; return new Plain{5}; });
    EXPECT_EQ(Get::findOrPut<Plain>([&] { ++made; return new Plain{6}; }), viaFactory);
    EXPECT_EQ(made, 1);
}

TEST_F(GetTest, BorrowedInstancesAreClosedButNotDeleted)
{
    Service owned("borrowed");
    Get::put(&owned, {}, false, Get::Ownership::Borrowed);
    EXPECT_TRUE(Get::remove<Service>());
    flushDeletes();
    EXPECT_EQ(log, (std::vector<std::string>{"borrowed.init", "borrowed.close"}));
}

TEST_F(GetTest, LazyPutCreatesOnFirstFindAndFenixComesBack)
{
    int made = 0;
    Get::lazyPut<Service>([&] { ++made; return new Service("lazy"); });
    EXPECT_TRUE(Get::isRegistered<Service>());
    EXPECT_EQ(made, 0);
    Service* s = Get::find<Service>();
    EXPECT_EQ(Get::find<Service>(), s);
    EXPECT_EQ(made, 1);

    EXPECT_TRUE(Get::remove<Service>());
    EXPECT_FALSE(Get::isRegistered<Service>()) << "a plain lazy registration ends with its instance";

    Get::lazyPut<Service>([&] { ++made; return new Service("fenix"); }, {}, true);
    Get::find<Service>();
    EXPECT_TRUE(Get::remove<Service>());
    EXPECT_TRUE(Get::isRegistered<Service>()) << "fenix keeps its factory";
    Get::find<Service>();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"lazy.init", "lazy.close", "fenix.init", "fenix.close", "fenix.init"}));
}

TEST_F(GetTest, LifeCycleRunsInitThenReadyAfterTheFrameThenClose)
{
    Get::put(new Service("a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a.init"}));
    clock.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a.init", "a.ready"}));
    Get::remove<Service>();
    EXPECT_EQ(log, (std::vector<std::string>{"a.init", "a.ready", "a.close"}));

    log.clear();
    Get::put(new Service("early"));
    Get::remove<Service>();
    clock.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"early.init", "early.close"})) << "no onReady after onClose";
}

TEST_F(GetTest, PutAsyncRegistersOnlyOnceTheFactoryCompletes)
{
    auto task = Get::putAsync<Service>([]() -> QCoro::Task<Service*> {
        co_await Clock::instance().delay(100);
        co_return new Service("async");
    }, {}, true);
    EXPECT_FALSE(Get::isRegistered<Service>());
    clock.advance(100);
    ASSERT_TRUE(task.isReady());
    Service* s = QCoro::waitFor(task);
    EXPECT_EQ(Get::find<Service>(), s);
    EXPECT_FALSE(Get::remove<Service>()) << "registered as permanent";

    auto failing = Get::putAsync<Plain>([]() -> QCoro::Task<Plain*> {
        throw std::runtime_error("factory failed");
        co_return nullptr;
    });
    EXPECT_EQ(errorOf(failing), "factory failed");
    EXPECT_FALSE(Get::isRegistered<Plain>());
}

TEST_F(GetTest, RouteScopeEndsItsRegistrationsNewestFirstAndKeepsTheRest)
{
    Get::lazyPut<Plain>([] { return new Plain{1}; }); // app-wide lazy
    {
        Get::RouteScope scope(7);
        Get::put(new Service("page"));
        Get::lazyPut<Other>([] { return new Other("binding"); });
        Get::put(new Service("perm"), "perm", true);
        Get::find<Other>();
        Get::find<Plain>(); // created inside, registered outside: stays
    }
    Get::put(new Service("outside"), "outside");

    log.clear();
    Get::disposeRouteScope(7);
    EXPECT_EQ(log, (std::vector<std::string>{"binding.close", "binding.deleted", "page.close"}));
    EXPECT_FALSE(Get::isRegistered<Service>());
    EXPECT_FALSE(Get::isRegistered<Other>());
    EXPECT_TRUE(Get::isRegistered<Service>("perm"));
    EXPECT_TRUE(Get::isRegistered<Service>("outside"));
    EXPECT_NE(Get::tryFind<Plain>(), nullptr);
}

TEST_F(GetTest, QObjectDeletedElsewhereIsNoLongerFound)
{
    auto* s = Get::put(new Service("gone"));
    delete s;
    EXPECT_EQ(Get::tryFind<Service>(), nullptr);
    EXPECT_FALSE(Get::isRegistered<Service>());
}

} // namespace
