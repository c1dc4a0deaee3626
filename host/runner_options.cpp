#include "host/runner_options.h"

#include <QCommandLineParser>

std::optional<RunnerOptions> parseRunnerOptions(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    const QCommandLineOption smoke(QStringLiteral("smoke"), QStringLiteral("Quit 2 s after the window is shown."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("With --smoke: save a PNG of the window to FILE."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption firstFrame(QStringLiteral("first-frame-exit"),
                                        QStringLiteral("Print \"first-frame\" at the first frame, then quit."));
    const QCommandLineOption idleFrames(QStringLiteral("idle-frames"),
                                        QStringLiteral("Count the frames drawn over SECONDS once settled, print them, then quit."),
                                        QStringLiteral("SECONDS"));
    const QCommandLineOption drive(QStringLiteral("drive"),
                                   QStringLiteral("Take journey commands on stdin, one JSON object per line."));
    parser.addOptions({smoke, screenshot, firstFrame, idleFrames, drive});
    if (!parser.parse(arguments)) {
        if (error)
            *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        if (error)
            *error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    RunnerOptions options;
    options.smoke = parser.isSet(smoke);
    options.screenshot = parser.value(screenshot);
    options.firstFrameExit = parser.isSet(firstFrame);
    options.drive = parser.isSet(drive);
    if (parser.isSet(idleFrames)) {
        bool ok = false;
        options.idleFramesSeconds = parser.value(idleFrames).toInt(&ok);
        if (!ok || options.idleFramesSeconds <= 0 || options.idleFramesSeconds > 600) {
            if (error)
                *error = QStringLiteral("--idle-frames needs a number of seconds from 1 to 600");
            return std::nullopt;
        }
    }
    // A screenshot is taken only on the way out of a smoke run; asking for one alone would be ignored.
    if (!options.screenshot.isEmpty() && !options.smoke) {
        if (error)
            *error = QStringLiteral("--screenshot needs --smoke");
        return std::nullopt;
    }
    return options;
}
