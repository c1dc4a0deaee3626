#pragma once
// The failure every caller of the HTTP client sees (ApiException), and the transport-failure codes
// with their messages (ErrorInfo).
#include <QHash>
#include <QString>
#include <exception>
#include <optional>

class HttpError;

/// A transport failure code and its message: -99 unknown, -100 cancelled, -101 send time-out,
/// -102 connect time-out, -103 receive time-out, -104 bad certificate, -105 bad response,
/// -106 not connected, -107 connection error, 401 token expired.
class ErrorInfo
{
public:
    explicit ErrorInfo(int code);

    int errorCode;
    QString errorMessage;

    /// Message by code, built once on first use; the -99 text is looked up at each use, so it is the
    /// localised one once a screen is up.
    static const QHash<int, QString>& info();
    /// Test hook: builds the table again at next use.
    static void resetForTest();
};

/// The code of an engine failure.
ErrorInfo toErrorInfo(const HttpError& error);

class ApiException : public std::exception
{
public:
    ApiException(std::optional<qint64> code, QString message, std::optional<QString> msg = std::nullopt);

    /// Envelope code, 401, or a negative transport code.
    std::optional<qint64> code;
    /// Plain message: the server's msg, a mapped business text, or the transport message.
    QString message;
    /// The text meant for the user; absent for transport failures.
    std::optional<QString> msg;

    /// A failure shown to nobody unless it carries a msg: 401, cancelled, bad response and
    /// connection failures, and in production builds also 502.
    bool ignore() const;
    /// msg when non-empty, else message.
    QString displayText() const;

    /// Any error as an ApiException: itself, an engine failure through its ErrorInfo, anything
    /// else as -99.
    static ApiException from(const std::exception_ptr& error);
    static ApiException from(const HttpError& error);
    static ApiException from(const ErrorInfo& info);

    const char* what() const noexcept override;

private:
    mutable QByteArray _what;
};
