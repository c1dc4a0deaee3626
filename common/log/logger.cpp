#include "common/log/logger.h"

#include "common/log/redact.h"

// The optimised tree prints from info up unless QT_LOGGING_RULES asks for more: a debug line per
// socket frame costs more than reading the frame.
#ifdef QT_DEBUG
Q_LOGGING_CATEGORY(lcApp, "ravu.app")
#else
Q_LOGGING_CATEGORY(lcApp, "ravu.app", QtInfoMsg)
#endif

QString LogLevelName::label(LogLevel level)
{
    switch (level) {
    case LogLevel::debug:
        return QStringLiteral("DEBUG");
    case LogLevel::info:
        return QStringLiteral("INFO");
    case LogLevel::warn:
        return QStringLiteral("WARN");
    case LogLevel::error:
        return QStringLiteral("ERROR");
    }
    return QStringLiteral("INFO");
}

bool ConsoleLogger::enabled(LogLevel level) const
{
    switch (level) {
    case LogLevel::debug:
        return lcApp().isDebugEnabled();
    case LogLevel::info:
        return lcApp().isInfoEnabled();
    case LogLevel::warn:
        return lcApp().isWarningEnabled();
    case LogLevel::error:
        return lcApp().isCriticalEnabled();
    }
    return true;
}

void ConsoleLogger::log(LogLevel level, const QString& message) const
{
    // A line the category drops is not worth redacting.
    if (enabled(level))
        logRedacted(level, redactSecrets(message));
}

void ConsoleLogger::logRedacted(LogLevel level, const QString& text) const
{
    switch (level) {
    case LogLevel::debug:
        qCDebug(lcApp).noquote() << text;
        break;
    case LogLevel::info:
        qCInfo(lcApp).noquote() << text;
        break;
    case LogLevel::warn:
        qCWarning(lcApp).noquote() << text;
        break;
    case LogLevel::error:
        qCCritical(lcApp).noquote() << text;
        break;
    }
}
