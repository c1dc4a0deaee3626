#pragma once
// The process-wide console logger: prints to the debug console (Qt logging category "ravu.app")
// and never to a file. Every message is redacted first (common/log/redact.h).
//
//   logger.e(QStringLiteral("box open failed: ") + reason);
#include "common/log/log_level.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcApp) // "ravu.app"

class ConsoleLogger
{
public:
    void d(const QString& message) const { log(LogLevel::debug, message); }
    void i(const QString& message) const { log(LogLevel::info, message); }
    void w(const QString& message) const { log(LogLevel::warn, message); }
    void e(const QString& message) const { log(LogLevel::error, message); }
    void log(LogLevel level, const QString& message) const;
    /// Whether a line of this level is printed at all: hot paths ask before they build the text.
    bool enabled(LogLevel level) const;
    /// For text that has been through redactSecrets() already.
    void logRedacted(LogLevel level, const QString& text) const;
};

inline const ConsoleLogger logger;
