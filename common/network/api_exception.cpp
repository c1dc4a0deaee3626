/*
 * Turns whatever went wrong during a request into one ApiException holding a code and a text. An
 * engine failure goes through toErrorInfo, which chooses the code, then through the ErrorInfo
 * constructor, which finds the text in a table shared by the whole process, and from() copies
 * both. The build flavour and the localisation are consulted while the ErrorInfo is built, so a
 * text already taken does not change afterwards. ignore() instead reads the flavour at the moment
 * it is asked about a 502.
 */
#include "common/network/api_exception.h"

#include "common/network/api_response.h"
#include "common/network/http/http_types.h"
#include "common/config/flavors.h"
#include "l10n/lt.h"

namespace {

bool isProductionBuild()
{
    return F::currentFlavor == Flavor::prod || F::currentFlavor == Flavor::prodOfficial ||
           F::currentFlavor == Flavor::prodOfficialLine2;
}

// Texts for the user need the app's localisation, which the first screen brings up.
bool hasScreen()
{
    return Lt::tryOf() != nullptr;
}

struct InfoTable
{
    bool built = false;
    QHash<int, QString> table;
};

InfoTable& infoTable()
{
    static InfoTable t;
    return t;
}

} // namespace

// Returns a reference to the shared table, and each call writes the -99 entry again. A caller that
// needs a stable text must copy the value, as the ErrorInfo constructor does.
const QHash<int, QString>& ErrorInfo::info()
{
    InfoTable& t = infoTable();
    if (!t.built) {
        t.table = {
            {-99, QString()},
            {-100, QStringLiteral("request cancel")},
            {-101, QStringLiteral("send timeout")},
            {-102, QStringLiteral("connect timeout")},
            {-103, QStringLiteral("receive timeout")},
            {-104, QStringLiteral("bad certificate")},
            {-105, QStringLiteral("bad response")},
            {-106, QStringLiteral("network not connected")},
            {-107, QStringLiteral("connection error")},
            {401, QStringLiteral("Token Expire")},
        };
        t.built = true;
    }
    // The user's text is looked up when asked: an error raised before the first screen (or before a
    // change of language) does not fix it for the rest of the run.
    t.table.insert(-99, hasScreen() ? Lt::of().unknown_error_msg() : QStringLiteral("unknown exception"));
    return t.table;
}

void ErrorInfo::resetForTest()
{
    infoTable() = InfoTable{};
}

// A code missing from the table gives an empty text, since QHash::value falls back to an empty
// QString.
ErrorInfo::ErrorInfo(int code) : errorCode(code), errorMessage(info().value(code))
{
    // Production users get one friendly text instead of the technical one.
    if (isProductionBuild() && code != 401 && hasScreen())
        errorMessage = Lt::of().network_exception_tip();
}

ErrorInfo toErrorInfo(const HttpError& error)
{
    switch (error.type) {
    case HttpErrorType::connectionTimeout: return ErrorInfo(-102);
    case HttpErrorType::sendTimeout: return ErrorInfo(-101);
    case HttpErrorType::receiveTimeout: return ErrorInfo(-103);
    case HttpErrorType::badCertificate: return ErrorInfo(-104);
    case HttpErrorType::badResponse:
        // A 500, or an error that carries no response, becomes -105; only a response with status
        // 401 becomes 401.
        return ErrorInfo(error.response && error.response->statusCode == 401 ? 401 : -105);
    case HttpErrorType::cancel: return ErrorInfo(-100);
    case HttpErrorType::connectionError: return ErrorInfo(error.socketCause ? -106 : -107);
    // There is no default label, so a type outside the listed ones also ends at -99.
    case HttpErrorType::unknown: break;
    }
    return ErrorInfo(-99);
}

ApiException::ApiException(std::optional<qint64> code, QString message, std::optional<QString> msg)
    : code(code), message(std::move(message)), msg(std::move(msg))
{
}

bool ApiException::ignore() const
{
    // A failure without a code, such as an envelope that lacks one, is not ignored.
    if (!code)
        return false;
    switch (*code) {
    case 401:
    case -100:
    case -105:
    case -106:
    case -107:
        return true;
    case 502:
        return isProductionBuild();
    default:
        return false;
    }
}

QString ApiException::displayText() const
{
    return msg && !msg->isEmpty() ? *msg : message;
}

ApiException ApiException::from(const ErrorInfo& info)
{
    return ApiException(info.errorCode, info.errorMessage);
}

ApiException ApiException::from(const HttpError& error)
{
    return from(toErrorInfo(error));
}

// Rethrows the stored error because its type can only be recovered by a catch clause. An
// ApiException comes back with its msg intact. A null pointer throws nothing and falls through to
// -99.
ApiException ApiException::from(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e;
    } catch (const HttpError& e) {
        return from(e);
    } catch (...) {
        // Anything else reads as an unreadable answer, below.
    }
    return from(ErrorInfo(-99));
}

const char* ApiException::what() const noexcept
{
    // The returned pointer points into this member, so it holds until the next what() call on the
    // same object or until the object is destroyed.
    _what = (QStringLiteral("ApiException{code: ") + (code ? QString::number(*code) : QStringLiteral("null")) +
             QStringLiteral(", message: ") + message + QStringLiteral(", msg: ") + msg.value_or(QStringLiteral("null")) +
             QLatin1Char('}'))
                .toUtf8();
    return _what.constData();
}
