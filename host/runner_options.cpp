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
    parser.addOptions({smoke, screenshot, firstFrame});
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
    // A screenshot is taken only on the way out of a smoke run; asking for one alone would be ignored.
    if (!options.screenshot.isEmpty() && !options.smoke) {
        if (error)
            *error = QStringLiteral("--screenshot needs --smoke");
        return std::nullopt;
    }
    return options;
}
