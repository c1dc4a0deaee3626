// Network lines: the line model, the remote line list with its stored fallback, the current line and
// its broadcasts, and the speed test that measures the lines against the sandbox and switches.
#include "common/network/network_fixture_test.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "platform/core/build_settings.h"
#include "sandbox/src/sandbox_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <functional>

namespace {

QJsonObject lineJson(const QString& name, const QString& mainHost)
{
    const QString ws = QString(mainHost).replace("http://", "ws://");
    return QJsonObject{{"name", name},           {"mainHost", mainHost},   {"spotWs", ws + "/spot"},
                       {"futureWs", ws + "/futures"}, {"eventContractWs", QJsonValue()}, {"h5BaseUrl", mainHost + "/h5"}};
}

// The console lines written while fn runs (the business log echoes there too).
QStringList consoleLinesOf(const std::function<void()>& fn)
{
    // qInstallMessageHandler takes a plain function pointer, so the lambda below cannot capture;
    // this static pointer is how it reaches the local list.
    static QStringList* lines = nullptr;
    QStringList captured;
    lines = &captured;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (lines)
            *lines << m;
    });
    fn();
    // The previous handler goes back before the pointer is cleared, so later messages never reach
    // the local list.
    qInstallMessageHandler(previous);
    lines = nullptr;
    return captured;
}

// Gives the first match or -1, so two results can be compared to prove the order of two log lines.
int indexOfLine(const QStringList& lines, const QString& part)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(part))
            return i;
    return -1;
}

// A line without a name becomes an empty string, which keeps the positions and the count right.
QStringList names(const QList<NetworkLine>& lines)
{
    QStringList out;
    for (const auto& l : lines)
        out << l.name.value_or(QString());
    return out;
}

TEST(NetworkLineTest, DerivesItsAddressesAndComparesByEndpoints)
{
    NetworkLine bare = NetworkLine::fromJson({{"name", "L"}, {"mainHost", "api.example"}, {"spotWs", "sock.example/spot"},
                                              {"futureWs", "ws://ws.example/futures"}, {"eventContractWs", 5}});
    EXPECT_EQ(bare.appBaseUrl(), QStringLiteral("https://api.example"));
    EXPECT_EQ(bare.appHost(), QStringLiteral("api.example"));
    EXPECT_EQ(bare.spotWssUrl(), QStringLiteral("wss://sock.example/spot"));
    EXPECT_EQ(bare.futureWsUrl(), QStringLiteral("ws://ws.example/futures"));
    EXPECT_EQ(bare.eventContractWssUrl(), QString()) << "a non-text value is absent";
    EXPECT_FALSE(bare.h5BaseUrl);

    NetworkLine plain = NetworkLine::fromJson({{"mainHost", "http://10.0.0.1:8080"}, {"eventContractWs", "ec.example/ws"}});
    EXPECT_EQ(plain.appBaseUrl(), QStringLiteral("http://10.0.0.1:8080"));
    EXPECT_EQ(plain.appHost(), QStringLiteral("10.0.0.1:8080"));
    EXPECT_EQ(plain.eventContractWssUrl(), QStringLiteral("wss://ec.example/ws"));

    // Absent fields are written as null instead of being left out, so the record has six keys
    // whatever the line lacks.
    const QJsonObject json = bare.toJson();
    EXPECT_EQ(json.keys().size(), 6);
    EXPECT_TRUE(json.value("h5BaseUrl").isNull());
    EXPECT_EQ(NetworkLine::fromJson(json), bare);

    // Name, h5BaseUrl and latency are no part of a line's identity. The hash must agree with that,
    // because the speed test keys its samples by line and would lose them once a latency is set.
    NetworkLine renamed = bare;
    renamed.name = QStringLiteral("Other");
    renamed.h5BaseUrl = QStringLiteral("https://www.example");
    renamed.latency = 12;
    EXPECT_EQ(renamed, bare);
    EXPECT_EQ(qHash(renamed), qHash(bare));
    renamed.spotWs = QStringLiteral("ws2.example");
    EXPECT_NE(renamed, bare);

    EXPECT_EQ(toString(LineSwitchMode::manual), QStringLiteral("LineSwitchMode.manual"));
    for (const auto& builtin : builtinProductionLines())
        EXPECT_TRUE(builtin.eventContractWssUrl().isEmpty());
}

// Every line here is a path on the one sandbox server, such as base/a for "A", so delays and
// errors can be set for each line separately. The helpers choose what the remote list, the storage
// and the build settings offer; manager(), speedTest() and fetcher() reach the shared instances
// under test.
class LinesTest : public NetworkTest
{
protected:
    // sandbox() is not const, hence the cast; only the address is read.
    QString base() const { return const_cast<LinesTest*>(this)->sandbox().baseUrl().toString(); }
    QJsonObject line(const QString& name) const { return lineJson(name, base() + "/" + name.toLower()); }

    void serveLines(const QStringList& lineNames)
    {
        QJsonArray a;
        for (const auto& n : lineNames)
            a.append(line(n));
        sandbox().setLines(sandboxToOrderedJson(a));
    }
    // Puts a list where an earlier start would have left it; a fetcher built afterwards picks it
    // up.
    void storeLines(const QStringList& lineNames)
    {
        QJsonArray a;
        for (const auto& n : lineNames)
            a.append(line(n));
        KeyValueStorage::instance().putObjList(SpeedTestNetworkLineFetcher::lineListKey, a);
    }
    void useBuiltinLines(const QStringList& lineNames)
    {
        QJsonArray a;
        for (const auto& n : lineNames)
            a.append(line(n));
        BuildSettings::overrideForTest({{"builtinLines", a}});
    }
    /// Serves "/<name>/serverStatus" for each line, with the given delay (real ms) or status.
    void serveStatus(const QString& name, int delayMs = 0, int status = 200)
    {
        const QString path = "/" + name.toLower() + "/serverStatus";
        sandbox().addRoute("GET", path, [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"status", "normal"}}); });
        // Clearing drops the faults of all paths, so the remembered ones are set again below.
        // Faults a test injected itself, for example on the list locations, are lost here and must
        // be injected after this call.
        sandbox().clearHttpFaults();
        // A second call for the same line replaces its entry: "B" can go from 600000 ms to 20 ms
        // within a test.
        _faults[path] = {delayMs, status};
        for (auto it = _faults.begin(); it != _faults.end(); ++it) {
            // A status other than 200 wins, and the delay is then ignored.
            if (it.value().second != 200)
                sandbox().injectHttpFault(it.key(), SandboxHttpFault::withStatus(it.value().second));
            else if (it.value().first > 0)
                sandbox().injectHttpFault(it.key(), SandboxHttpFault::delayed(it.value().first));
        }
    }
    // Counts all requests so far, so the number grows by five with each test: 5, 10, 15.
    int probes(const QString& name) { return sandbox().requests("/" + name.toLower() + "/serverStatus").size(); }

    QList<NetworkLine> storedLines()
    {
        return KeyValueStorage::instance().getObjList(SpeedTestNetworkLineFetcher::lineListKey, &NetworkLine::fromJson);
    }
    SpeedTestDomainManager& manager() { return SpeedTestDomainManager::instance(); }
    NetworkLineSpeedTestService& speedTest() { return NetworkLineSpeedTestService::instance(); }
    SpeedTestNetworkLineFetcher& fetcher() { return manager().fetcher(); }
    bool waitForTestEnd() { return waitFor([&] { return !speedTest().isTesting(); }, 10000); }

private:
    // Path to delay in ms and status.
    QHash<QString, QPair<int, int>> _faults;
};

TEST_F(LinesTest, FetchesTheRemoteListFromThePrimaryOrTheSecondaryLocation)
{
    serveLines({"A", "B"});
    SpeedTestNetworkLineFetcher fetcher;
    await(fetcher.fetcherNetworkLineList());
    EXPECT_EQ(names(fetcher.lineList), (QStringList{"A", "B"}));
    EXPECT_EQ(names(storedLines()), (QStringList{"A", "B"}));
    // The secondary location is not touched while the primary gives a usable list.
    EXPECT_EQ(sandbox().requests("/lines-backup/content.json").size(), 0);

    // The primary answers 503, or with a list that cannot be used: the secondary is asked.
    serveLines({"C"});
    sandbox().injectHttpFault("/lines/content.json", SandboxHttpFault::withStatus(503, 1));
    SpeedTestNetworkLineFetcher second;
    await(second.fetcherNetworkLineList());
    EXPECT_EQ(names(second.lineList), QStringList{"C"});
    EXPECT_EQ(sandbox().requests("/lines-backup/content.json").size(), 1);
}

// Goes through the fallbacks in turn: nothing stored, then a stored list with both locations
// failing, then an answer whose list is unusable.
TEST_F(LinesTest, AnOfflineStartKeepsTheStoredListAndFallsBackToBuiltInsOnlyWithoutOne)
{
    useBuiltinLines({"Builtin"});
    sandbox().injectHttpFault("/lines/content.json", SandboxHttpFault::withStatus(503));
    sandbox().injectHttpFault("/lines-backup/content.json", SandboxHttpFault::dropped());

    // Nothing stored: the built-in lines, stored for the next start.
    {
        SpeedTestNetworkLineFetcher fetcher;
        await(fetcher.fetcherNetworkLineList());
        EXPECT_EQ(names(fetcher.lineList), QStringList{"Builtin"});
    }
    // A list stored by an earlier start survives two failed fetches untouched.
    storeLines({"A", "B"});
    SpeedTestNetworkLineFetcher fetcher;
    // The stored list is there right after construction, before any fetch.
    EXPECT_EQ(names(fetcher.lineList), (QStringList{"A", "B"}));
    await(fetcher.fetcherNetworkLineList());
    EXPECT_EQ(names(fetcher.lineList), (QStringList{"A", "B"}));
    EXPECT_EQ(names(storedLines()), (QStringList{"A", "B"}));

    // A document with one element that is not a line is no better than none; its polling value
    // still counts.
    sandbox().clearHttpFaults();
    // The 5 makes the parser drop the whole list, "X" included, while the interval, given here as
    // text, is still read as 30.
    sandbox().addRoute("GET", "/lines/content.json", [this](const SandboxRequest&) {
        return SandboxReply::raw(200, QJsonDocument(QJsonObject{{"currencyConvertPollingSeconds", "30"},
                                                                {"lineswitch", QJsonArray{line("X"), 5}}})
                                          .toJson(),
                                 "application/json");
    });
    // With the secondary failing too, no fetched list is left and the stored one has to stay.
    sandbox().injectHttpFault("/lines-backup/content.json", SandboxHttpFault::withStatus(404));
    await(fetcher.fetcherNetworkLineList());
    EXPECT_EQ(names(fetcher.lineList), (QStringList{"A", "B"}));
    // The interval is read from the shared manager although a separate local fetcher received it.
    EXPECT_EQ(manager().currencyConvertPollingSeconds(), 30);
}

// The remote locations must see no request at all in this flavor, yet the list is stored like a
// fetched one.
TEST_F(LinesTest, TheQaEnvironmentUsesTheQaLinesWithoutFetching)
{
    F::currentFlavor = Flavor::qa;
    SpeedTestNetworkLineFetcher fetcher;
    await(fetcher.fetcherNetworkLineList());
    EXPECT_EQ(names(fetcher.lineList), (QStringList{"Test", "QA", "Prod"}));
    EXPECT_EQ(names(storedLines()), (QStringList{"Test", "QA", "Prod"}));
    EXPECT_TRUE(sandbox().requests("/lines/content.json").isEmpty());
    EXPECT_TRUE(fetcher.currentLine.eventContractWssUrl().endsWith("/event-contract/ws"));
}

TEST_F(LinesTest, TheStoredLineServesUntilASwitchWhichIsBroadcastAndStored)
{
    ScopedLocale locale(QStringLiteral("vi_VN"));
    // Stored before the manager is first asked, so that "B" is what it restores.
    KeyValueStorage::instance().putObj(SpeedTestNetworkLineFetcher::currentLineKey, line("B"), true);
    EXPECT_EQ(manager().baseUrl(), base() + "/b");
    // The language part of the locale, "vi" from vi_VN, goes between the line's h5 address and the
    // path.
    EXPECT_EQ(manager().getH5Url("/help"), base() + "/b/h5/vi/help");

    QStringList events;
    auto a = manager().spotWsUrlStream().listen([&](const QString& u) { events << "spot " + u; });
    auto b = manager().futureWsUrlStream().listen([&](const QString& u) { events << "future " + u; });
    auto c = manager().networkLineStream().listen([&](const NetworkLine& l) { events << "line " + *l.name; });

    // Only the name differs, so by endpoints this is still the current line.
    NetworkLine renamedB = NetworkLine::fromJson(line("B"));
    renamedB.name = QStringLiteral("B2");
    manager().switchLine(renamedB);
    advance(0);
    EXPECT_TRUE(events.isEmpty()) << "same endpoints: nothing happens";

    manager().switchLine(NetworkLine::fromJson(line("A")));
    EXPECT_EQ(manager().baseUrl(), base() + "/a"); // caches are filled before anyone hears of it
    // Events are delivered here and not inside switchLine, which is why the address above could be
    // checked before any listener ran.
    advance(0);
    const QString ws = base().replace("http://", "ws://");
    // The order is part of the check: both socket addresses go out before the line itself.
    EXPECT_EQ(events, (QStringList{"spot " + ws + "/a/spot", "future " + ws + "/a/futures", "line A"}));
    const auto stored = KeyValueStorage::instance().getObj(SpeedTestNetworkLineFetcher::currentLineKey, &NetworkLine::fromJson, true);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored->name, QStringLiteral("A"));
}

TEST_F(LinesTest, TheSpeedTestMovesToTheFastestLineUnlessTheUserChose)
{
    serveLines({"A", "B", "C"});
    // A answers after 30 ms, B after 300 ms, and C's 503 counts as 5000 ms.
    serveStatus("A", 30);
    serveStatus("B", 300);
    serveStatus("C", 0, 503);
    // The restored record carries no latency, so B counts as slow and is left for A even though
    // its measured 300 ms is under the limit of 500.
    KeyValueStorage::instance().putObj(SpeedTestNetworkLineFetcher::currentLineKey, line("B"), true);

    QList<NetworkLine> chosen;
    auto sub = speedTest().lineChangedStream.listen([&](const NetworkLine& l) { chosen << l; });
    QList<QHash<NetworkLine, int>> published;
    auto sub2 = speedTest().latencyUpdatedStream.listen([&](const QHash<NetworkLine, int>& m) { published << m; });

    await(manager().init());
    // init() does not wait for the first test, so its end is awaited here.
    ASSERT_TRUE(waitForTestEnd());
    advance(0);
    EXPECT_EQ(probes("A"), 5);
    EXPECT_EQ(probes("C"), 5);
    const QList<NetworkLine>& lines = fetcher().lineList;
    ASSERT_EQ(lines.size(), 3);
    // The delays are lower bounds, since the time the connection takes comes on top.
    EXPECT_GE(*lines[0].latency, 30);
    EXPECT_GE(*lines[1].latency, 300);
    EXPECT_EQ(*lines[2].latency, 5000);
    EXPECT_EQ(*fetcher().currentLine.name, QStringLiteral("A"));
    EXPECT_EQ(manager().baseUrl(), base() + "/a");
    ASSERT_EQ(chosen.size(), 1);
    ASSERT_EQ(published.size(), 1);
    // A line built afresh from JSON finds the entry, because the key is its endpoints.
    EXPECT_EQ(published[0].value(NetworkLine::fromJson(line("C"))), 5000);

    // The user picks B by hand: tests go on, the choice stays although A is faster.
    manager().changeSwitchMode(LineSwitchMode::manual);
    // Under manual mode a switch by hand lasts: the next test publishes its averages but makes no
    // choice.
    manager().switchLine(NetworkLine::fromJson(line("B")));
    await(manager().triggerSpeedTest());
    advance(0);
    EXPECT_EQ(*fetcher().currentLine.name, QStringLiteral("B"));
    EXPECT_EQ(published.size(), 2);

    // Back to automatic: the chosen record was never measured, so it counts as slow and is left at once;
    // the mode's own line follows the check's.
    const QStringList console = consoleLinesOf([&] {
        manager().changeSwitchMode(LineSwitchMode::automatic);
        advance(0);
    });
    const int checked = indexOfLine(console, "NetworkLineSpeedTestService _checkAndSwitchIfNeeded: ");
    ASSERT_GE(checked, 0) << console.join('\n').toStdString();
    EXPECT_GT(indexOfLine(console, "NetworkLineSpeedTestService switchToAutomaticMode"), checked);
    EXPECT_EQ(*fetcher().currentLine.name, QStringLiteral("A"));
    // The mode is kept under two keys, one for the speed test and one for the switcher, and a
    // change through the manager must reach both.
    EXPECT_EQ(KeyValueStorage::instance().getString(NetworkLineSpeedTestService::switchModeKey, {}, true), "automatic");
    EXPECT_EQ(KeyValueStorage::instance().getString(NetworkLineSwitcher::switchModeKey, {}, true), "automatic");
}

TEST_F(LinesTest, TheSwitchCheckLeavesOnlyASlowLineForAFasterOne)
{
    // Replaces the shared list with lines named A, B, C in order, carrying the given latencies, so
    // the check can be tried without any probe.
    const auto setLatencies = [&](std::initializer_list<std::optional<int>> latencies) {
        QList<NetworkLine> list;
        int i = 0;
        for (const auto& l : latencies) {
            // The new variable hides the fixture's line() from its own initializer on, hence
            // this->.
            NetworkLine line = NetworkLine::fromJson(this->line(QString(QChar('A' + i++))));
            line.latency = l;
            list << line;
        }
        fetcher().lineList = list;
    };
    const struct
    {
        const char* what;
        // No value means never measured, which differs from a measured 0; neither can win.
        std::initializer_list<std::optional<int>> latencies;
        int current; // index into the list, -1 for a restored line outside it
        const char* after;
    } cases[] = {
        {"current at 500 stays", {500, 100}, 0, "A"},
        {"current at 501 goes", {501, 100}, 0, "B"},
        {"equal best: the earlier wins", {900, 100, 100}, 0, "B"},
        {"unmeasured and zero lines never win", {900, std::nullopt, 0}, 0, "A"},
        {"a restored line counts as slow", {100, 50}, -1, "B"},
        {"503 lines lose to any measured line", {5000, 5000, 900}, 0, "C"},
    };
    for (const auto& c : cases) {
        setLatencies(c.latencies);
        // A line restored from storage is a record of its own, never measured.
        fetcher().currentLine = c.current >= 0 ? fetcher().lineList[c.current] : NetworkLine::fromJson(line("Z"));
        // Called directly, so the result depends only on the latencies set above. With 900, none
        // and 0 the best line is A itself, and it stays; the restored "Z" has no latency, so it
        // yields to B at 50.
        speedTest()._checkAndSwitchIfNeeded();
        EXPECT_EQ(fetcher().currentLine.name.value_or(QString()), QString::fromLatin1(c.after)) << c.what;
    }
}

TEST_F(LinesTest, TestsRunEvery30SecondsOnConnectivityChangesAndAreBoundedTo3Seconds)
{
    serveLines({"A", "B"});
    serveStatus("A");
    serveStatus("B", 600'000); // never answers in time
    await(manager().init());
    // The first test waits for B's probes to hit the 3 s bound.
    ASSERT_TRUE(waitFor([&] { return probes("B") == 5; }));
    // Moved on only after all five probes of B have reached the sandbox, when their bounds are
    // already running; advancing the test clock then ends them without a real wait.
    advance(NetworkLineSpeedTestService::probeBoundMs);
    ASSERT_TRUE(waitForTestEnd());
    // 3000 and not the 5000 a cancelled probe reports: running into the bound has its own figure.
    EXPECT_EQ(speedTest().samples(NetworkLine::fromJson(line("B"))), (QList<int>{3000, 3000, 3000, 3000, 3000}));
    EXPECT_EQ(probes("A"), 5);

    serveStatus("B", 20);
    // The period runs from init() and 3000 ms of it have passed, so 27000 ms more bring the next
    // tick.
    advance(30'000 - NetworkLineSpeedTestService::probeBoundMs);
    ASSERT_TRUE(waitFor([&] { return probes("A") == 10; }));
    ASSERT_TRUE(waitForTestEnd());
    // Only the last five samples count.
    const QList<int> b = speedTest().samples(NetworkLine::fromJson(line("B")));
    ASSERT_EQ(b.size(), 5);
    // The second test's samples have pushed out the five 3000s; B now answers after 20 ms.
    EXPECT_LT(b.last(), 3000);

    // Losing the network must start nothing, so A stays at 10 probes.
    connectivity.setKinds({ConnectivityKind::none});
    advance(0);
    EXPECT_FALSE(speedTest().isTesting());
    EXPECT_EQ(probes("A"), 10);
    // A usable connection starts a test at once, without the clock moving to the next tick.
    connectivity.setKinds({ConnectivityKind::mobile});
    ASSERT_TRUE(waitFor([&] { return probes("A") == 15; }));
    ASSERT_TRUE(waitForTestEnd());
}

} // namespace
