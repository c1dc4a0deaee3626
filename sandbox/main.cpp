// sandbox --port N --write-settings FILE [--tick-ms M] [--seed S] [--fixtures DIR]
// Serves the fake back end on 127.0.0.1 until killed; writes the app's settings file once listening.
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/market/sandbox_market_lists.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "sandbox/src/kline/sandbox_kline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

// Exit codes are 2 for a bad option value, 1 when the port or the settings file cannot be used,
// and otherwise what the event loop returns. The options are checked before a server exists, so a
// typing mistake opens nothing.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sandbox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake back end on loopback for local runs and tests."));
    parser.addHelpOption();
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0 = any free port)."),
                               QStringLiteral("N"), QStringLiteral("0"));
    QCommandLineOption settingsOpt(QStringLiteral("write-settings"),
                                   QStringLiteral("Write the app settings file (for RAVU_SETTINGS) here."),
                                   QStringLiteral("FILE"));
    QCommandLineOption tickOpt(QStringLiteral("tick-ms"), QStringLiteral("Market simulator interval (0 = off)."),
                               QStringLiteral("M"), QStringLiteral("1000"));
    QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Market simulator seed."), QStringLiteral("S"),
                               QString::number(MarketSimulator::kDefaultSeed));
    QCommandLineOption fixturesOpt(QStringLiteral("fixtures"), QStringLiteral("Fixtures folder."),
                                   QStringLiteral("DIR"));
    parser.addOptions({portOpt, settingsOpt, tickOpt, seedOpt, fixturesOpt});
    parser.process(app);

    bool ok = true;
    // toUInt gives 0 and clears ok on text that is no number. 70000 parses but is over 65535, and
    // the cast to quint16 below would wrap it to 4464.
    const uint port = parser.value(portOpt).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "sandbox: bad --port %s\n", qPrintable(parser.value(portOpt)));
        return 2;
    }
    SandboxServer::Options options;
    // Each conversion overwrites ok, so it must be looked at before the next one. 0 passes and
    // turns the simulator's timer off; -5 is refused.
    options.tickMs = parser.value(tickOpt).toInt(&ok);
    if (!ok || options.tickMs < 0) {
        std::fprintf(stderr, "sandbox: bad --tick-ms %s\n", qPrintable(parser.value(tickOpt)));
        return 2;
    }
    options.seed = parser.value(seedOpt).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "sandbox: bad --seed %s\n", qPrintable(parser.value(seedOpt)));
        return 2;
    }
    if (parser.isSet(fixturesOpt))
        options.fixturesDir = parser.value(fixturesOpt);

    // Routes and demo data go in before start(), so the first request already finds them.
    SandboxServer server(options);
    registerSandboxMarketLists(server);
    registerSandboxSpotListings(server);
    seedSandboxKlineDemo(server);
    server.setMaxRecords(10000); // pings alone would grow the record for as long as the run lasts
    // Flushing after each line matters when stdout is a pipe or a file: it is buffered in blocks
    // then, and a reader would see lines late.
    server.setLogSink([](const QString& line) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        std::fprintf(stdout, "[%s] %s\n", qPrintable(stamp), qPrintable(line));
        std::fflush(stdout);
    });
    if (!server.start(quint16(port))) {
        std::fprintf(stderr, "sandbox: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // This comes after start() because with --port 0 the real port is known only once the server
    // listens, and the file carries the server's address.
    if (parser.isSet(settingsOpt)) {
        const QString file = parser.value(settingsOpt);
        if (!server.writeAppSettings(file)) {
            std::fprintf(stderr, "sandbox: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::fprintf(stdout, "settings written to %s\n", qPrintable(file));
        std::fflush(stdout);
    }
    // The server lives on main's stack, so it serves for as long as this loop runs.
    return app.exec();
}
