#include "common/log/logger.h"

#include "common/log/redact.h"

Q_LOGGING_CATEGORY(lcApp, "ravu.app")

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

void ConsoleLogger::log(LogLevel level, const QString& message) const
{
    const QString text = redactSecrets(message);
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
