/*
 * Runs the app as a separate Runner process and steers it the way a user would, while the sandbox
 * it talks to lives in the test's own process. Commands go to the Runner's stdin as one JSON
 * object per line; answers come back on stdout behind a prefix that sets them apart from other
 * output. The taps, typing and text reads all pass through one blocking request function, which
 * spins the event loop until an answer is in. SetUp seeds the sandbox, startRunner must come
 * before the first command, and TearDown collects the QML warnings, quits the process and keeps
 * its log when the test failed.
 */
#include "tests/journeys/journey_fixture.h"

#include "ravu_source_dir.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "sandbox/src/kline/sandbox_kline.h"
#include "sandbox/src/market/sandbox_market_lists.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr char kPrefix[] = "journey> ";
}

SandboxServer::Options JourneyTest::sandboxOptions() const
{
    SandboxServer::Options o = SandboxTest::sandboxOptions();
    o.tickMs = 1000; // prices move as they do for a user
    return o;
}

void JourneyTest::SetUp()
{
    // The base goes first, since the registrations below need the sandbox it sets up.
    SandboxTest::SetUp();
    ASSERT_TRUE(_dir.isValid());
    registerSandboxMarketLists(sandbox());
    registerSandboxSpotListings(sandbox());
    seedSandboxKlineDemo(sandbox());
}

void JourneyTest::startRunner(bool demo)
{
    // The settings must be on disk before the process starts, because it is only handed their
    // path. They and the app's home sit in the test's temporary directory, so one test's state
    // does not reach the next.
    const QString settings = _dir.filePath(QStringLiteral("settings.json"));
    ASSERT_TRUE(sandbox().writeAppSettings(settings));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RAVU_SETTINGS"), settings);
    env.insert(QStringLiteral("RAVU_HOME"), _dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("RAVU_CONTACTS_VCARD"), QStringLiteral(RAVU_SOURCE_DIR "/sandbox/fixtures/contacts.vcf"));
    // The environment starts as a copy of the caller's, so the flag is removed explicitly: one set
    // in the developer's shell would otherwise sign the demo user in.
    if (demo)
        env.insert(QStringLiteral("RAVU_DEMO_SIGN_IN"), QStringLiteral("1"));
    else
        env.remove(QStringLiteral("RAVU_DEMO_SIGN_IN"));
    _runner = std::make_unique<QProcess>();
    _runner->setProcessEnvironment(env);
    // Kept apart because stdout is parsed for answers, while stderr only feeds the log.
    _runner->setProcessChannelMode(QProcess::SeparateChannels);
    // A chunk may end in the middle of a line, so bytes are only appended here and takeAnswer cuts
    // the lines.
    QObject::connect(_runner.get(), &QProcess::readyReadStandardOutput, [this] { _out += _runner->readAllStandardOutput(); });
    QObject::connect(_runner.get(), &QProcess::readyReadStandardError, [this] {
        _log += _runner->readAllStandardError();
        // Past 64 MiB only the newest 32 MiB stay, which bounds memory and keeps the end of the
        // log, where a failure shows.
        if (_log.size() > 64 * 1024 * 1024)
            _log = _log.right(32 * 1024 * 1024);
    });
    _runner->start(QStringLiteral(RAVU_RUNNER_PATH), {QStringLiteral("--drive")});
    ASSERT_TRUE(_runner->waitForStarted(20000)) << "the Runner did not start";
    // A sanitised Runner takes a while to show its window.
    const bool ready = QTest::qWaitFor([&] { return takeAnswer().has_value() || _runner->state() == QProcess::NotRunning; }, 180000);
    ASSERT_TRUE(ready && _runner->state() == QProcess::Running) << "the Runner never took commands:\n"
                                                                << _log.right(4000).toStdString();
    // A fresh home starts with the onboarding pages; a user skips them to the tab shell.
    bool onboarding = false;
    // Either screen may come first, so both are polled; the flag remembers which one ended the
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        onboarding = ask({{"cmd", "find"}, {"name", "onboardingSkip"}}).value("visible").toBool();
        return onboarding || ask({{"cmd", "find"}, {"name", "bottomTab_home"}}).value("visible").toBool();
    }, 120000)) << "neither the onboarding nor the tab shell showed; shown: " << shownNames().toStdString();
    if (onboarding)
        tap(QStringLiteral("onboardingSkip"));
    ASSERT_TRUE(waitShown(QStringLiteral("bottomTab_home"), true, 60000)) << "shown: " << shownNames().toStdString();
    // Home may greet with a notice.
    passTourAndNotice(4000);
}

// Gives the next prefixed line as JSON, or nothing when no complete one has arrived. Lines without
// the prefix are dropped on the way, and an unfinished last line stays in the buffer for the next
// call. A prefixed line that is not valid JSON still counts as an answer, as an empty object.
std::optional<QJsonObject> JourneyTest::takeAnswer()
{
    for (qsizetype end = _out.indexOf('\n'); end >= 0; end = _out.indexOf('\n')) {
        const QByteArray line = _out.left(end);
        _out.remove(0, end + 1);
        // sizeof counts the terminating zero: the prefix is 9 characters, sizeof gives 10, so the
        // JSON starts at offset 9.
        if (line.startsWith(kPrefix))
            return QJsonDocument::fromJson(line.mid(int(sizeof kPrefix) - 1)).object();
    }
    return std::nullopt;
}

// Answers are matched to commands by order alone, so commands go one at a time. A Runner that is
// gone or silent yields an object with ok false, which lets callers read fields without checking
// first.
QJsonObject JourneyTest::ask(const QJsonObject& command, int timeoutMs)
{
    if (!_runner || _runner->state() != QProcess::Running)
        return {{"ok", false}, {"error", "the Runner is not running"}};
    // Compact JSON holds no line breaks, so the newline marks the end of the command.
    _runner->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    std::optional<QJsonObject> answer;
    (void)QTest::qWaitFor([&] { return (answer = takeAnswer()).has_value() || _runner->state() != QProcess::Running; }, timeoutMs);
    if (!answer)
        return {{"ok", false}, {"error", "no answer"}};
    return *answer;
}

bool JourneyTest::waitShown(const QString& name, bool shown, int timeoutMs)
{
    return QTest::qWaitFor([&] {
        const QJsonObject a = ask({{"cmd", "find"}, {"name", name}});
        // An answer with ok false counts as neither shown nor hidden, so waiting for something to
        // vanish does not succeed just because the Runner died.
        return a.value("ok").toBool() && a.value("visible").toBool() == shown;
    }, timeoutMs);
}

// A failed ASSERT here ends only this helper; the calling test goes on unless it wraps the call in
// ASSERT_NO_FATAL_FAILURE. A negative index is left out of the command.
void JourneyTest::tap(const QString& name, int index)
{
    ASSERT_TRUE(waitShown(name)) << name.toStdString() << " never showed; shown: " << shownNames().toStdString();
    QJsonObject command{{"cmd", "tap"}, {"name", name}};
    if (index >= 0)
        command.insert("index", index);
    // A dialog still coming up takes no taps for a moment, a page still sliding in has its centre
    // off the screen, and a list still scrolling to the item can move it out of view between the
    // check above and the tap, and a loading cover takes no taps until its load is back: a user waits
    // for each.
    QJsonObject a;
    (void)QTest::qWaitFor([&] {
        a = ask(command);
        const QString error = a.value("error").toString();
        // Retries only on the passing errors listed; another error ends the wait at once and fails
        // below with its text.
        return a.value("ok").toBool()
            || !(error.contains(QLatin1String("routeOverlayTapGuard")) || error.contains(QLatin1String("went nowhere"))
                 || error.contains(QLatin1String("covered by loadingOverlayBlocker"))
                 || error.startsWith(QLatin1String("nothing named")));
    }, 5000);
    ASSERT_TRUE(a.value("ok").toBool()) << name.toStdString() << ": " << a.value("error").toString().toStdString();
}

void JourneyTest::type(const QString& name, const QString& text)
{
    ASSERT_TRUE(waitShown(name)) << name.toStdString() << " never showed; shown: " << shownNames().toStdString();
    const QJsonObject a = ask({{"cmd", "type"}, {"name", name}, {"text", text}});
    ASSERT_TRUE(a.value("ok").toBool()) << name.toStdString() << ": " << a.value("error").toString().toStdString();
}

void JourneyTest::walkAiGuidanceBinding(int card, const QString& code)
{
    tap(QStringLiteral("aiProductCard%1").arg(card));
    ASSERT_TRUE(waitShown(QStringLiteral("aiOrderGuidanceSheet"))) << shownNames().toStdString();
    // Five Next taps lead to the step with the code field. Each waits for the counter to change,
    // so that two taps do not land on the same step.
    for (int i = 0; i < 5; ++i) {
        const QString step = text(QStringLiteral("aiGuidanceCounter"));
        tap(QStringLiteral("aiGuidanceNext"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("aiGuidanceCounter")) != step; }, 5000)) << step.toStdString();
    }
    type(QStringLiteral("aiGuidanceCodeTextInput"), code);
    tap(QStringLiteral("aiGuidanceComplete"));
    ASSERT_TRUE(waitShown(QStringLiteral("aiOrderGuidanceSheet"), false)) << shownNames().toStdString();
}

// Both are optional: when neither shows, this just costs the two waits, about 6 s for a waitMs of
// 4000.
void JourneyTest::passTourAndNotice(int waitMs)
{
    // The tour draws over the notice, so it goes first.
    if (waitShown(QStringLiteral("userIntroSkip"), true, waitMs)) {
        tap(QStringLiteral("userIntroSkip"));
        ASSERT_TRUE(waitShown(QStringLiteral("userIntroCard"), false)) << "one Skip ends the tour";
    }
    if (waitShown(QStringLiteral("okDialog"), true, 2000)) {
        tap(QStringLiteral("okDialogCancel"));
        ASSERT_TRUE(waitShown(QStringLiteral("okDialog"), false));
    }
}

QString JourneyTest::shownNames()
{
    QStringList out;
    for (const QJsonValue& v : ask({{"cmd", "names"}}).value("names").toArray())
        out << v.toString();
    out.removeDuplicates();
    return out.join(QLatin1Char(' '));
}

// Empty both for an element without text and for one that is not found, so an empty result alone
// does not prove the element is there.
QString JourneyTest::text(const QString& name)
{
    return ask({{"cmd", "find"}, {"name", name}}).value("text").toString();
}

QStringList JourneyTest::texts(const QString& name, int index)
{
    QJsonObject command{{"cmd", "texts"}, {"name", name}};
    if (index >= 0)
        command.insert("index", index);
    QStringList out;
    for (const QJsonValue& v : ask(command).value("texts").toArray())
        out << v.toString();
    return out;
}

int JourneyTest::count(const QString& name)
{
    return ask({{"cmd", "find"}, {"name", name}}).value("count").toInt();
}

int JourneyTest::requests(const QByteArray& method, const QString& path)
{
    int n = 0;
    for (const SandboxRecord& r : sandbox().requests(path))
        n += r.method == method ? 1 : 0;
    return n;
}

// Waits for at least count requests; a test that needs an exact number checks requests()
// afterwards.
bool JourneyTest::waitRequests(const QByteArray& method, const QString& path, int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return requests(method, path) >= count; }, timeoutMs);
}

// Reads the first number in the text: "1,234.50 USDT" gives 1234.5. Without a number it gives NaN,
// which fails ordered comparisons, so a wait for a figure above 0 goes on until one appears.
double JourneyTest::figure(QString text)
{
    text.remove(QLatin1Char(','));
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured().toDouble() : qQNaN();
}

std::pair<double, double> JourneyTest::overviewTotalAndRows()
{
    const double total = figure(text(QStringLiteral("overviewTotalFigure")));
    double sum = 0;
    // Splits the list shownNames joined with spaces. A row whose text holds no number turns the
    // whole sum into NaN.
    for (const QString& name : shownNames().split(QLatin1Char(' ')))
        if (name.startsWith(QLatin1String("overviewRowAmount_")))
            sum += figure(text(name));
    return {total, sum};
}

double JourneyTest::overviewUnlisted(qint64 userId)
{
    // The earn account as the total counts it: its own book, stakes included, where the user has one.
    auto& accounts = SandboxAsset::of(sandbox()).book(userId).accountUsdt;
    SandboxFinance& earn = SandboxFinance::of(sandbox());
    const Decimal finance = earn.hasBook(userId) || sandboxIsDemoUser(sandbox(), userId) ? earn.accountUsdt(userId)
                                                                                          : accounts[QStringLiteral("FINANCE")];
    // Added as Decimal and turned into a double only at the end.
    return (finance + accounts[QStringLiteral("ravu_CARD")]).toDouble();
}

void JourneyTest::TearDown()
{
    if (_runner && _runner->state() == QProcess::Running) {
        // Asked before the quit, since a finished process can no longer answer.
        QStringList warnings;
        for (const QJsonValue& v : ask({{"cmd", "warnings"}}).value("warnings").toArray())
            warnings << v.toString();
        EXPECT_TRUE(warnings.isEmpty()) << "QML said:\n" << warnings.join(QLatin1Char('\n')).toStdString();
        ask({{"cmd", "quit"}}, 5000);
        if (!_runner->waitForFinished(30000)) {
            // A killed process does not report NormalExit on Unix, so a Runner that hangs on quit
            // fails the check below.
            _runner->kill();
            _runner->waitForFinished(5000);
        }
        // A quit after the walk ends the process cleanly: an abort on the way out loses what the
        // app writes last.
        EXPECT_EQ(_runner->exitStatus(), QProcess::NormalExit) << "the Runner did not end by itself";
        EXPECT_EQ(_runner->exitCode(), 0) << "the Runner's exit status after a quit";
    }
    // Comes after the checks above, so a QML warning or a bad exit also saves the log. The
    // temporary directory then stays on disk, with the settings and the app's home beside the log.
    if (HasFailure()) {
        std::fprintf(stderr, "--- the Runner's log, last part ---\n%s\n", _log.right(6000).constData());
        QFile whole(_dir.filePath(QStringLiteral("runner.log")));
        if (whole.open(QIODevice::WriteOnly))
            whole.write(_log);
        _dir.setAutoRemove(false);
        std::fprintf(stderr, "the whole log: %s\n", qPrintable(whole.fileName()));
    }
    // The output handlers capture this fixture, so the process object goes before the base is torn
    // down.
    _runner.reset();
    SandboxTest::TearDown();
}
