#include "common/network/submit_failure.h"

#include "common/network/http/http_types.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"

namespace submit_failure {

namespace {

// The facts of the failure an error callback is being handed, if any.
thread_local const Transport* t_handling = nullptr;

// A failure kept past its callback, with what the transport knew.
class Captured : public ApiException
{
public:
    Captured(const ApiException& e, const Transport& transport) : ApiException(e), transport(transport) {}
    Transport transport;
};

} // namespace

Transport transportOf(const std::exception_ptr& error)
{
    Transport t;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const HttpError& e) {
        if (e.response)
            t.httpStatus = e.response->statusCode;
        t.neverSent = e.neverSent;
    } catch (const Captured& e) {
        t = e.transport;
    } catch (...) {
        // Any other failure carries no transport facts.
    }
    return t;
}

bool isOutcomeUnknown(const ApiException& e, const Transport& transport)
{
    if (!e.code || transport.neverSent)
        return false;
    switch (*e.code) {
    case -105: // an answer that is not a success: only a 5xx leaves the booking open
        return transport.httpStatus && *transport.httpStatus >= 500;
    case -99:  // an answer that could not be read
    case -101: // sent, perhaps in part
    case -103: // sent, no answer in time
    case -106: // the connection went (reset) after sending
    case -107:
        return true;
    default:
        return false;
    }
}

bool isOutcomeUnknown(const std::exception_ptr& error)
{
    // Only a failure of the request itself: a hook or a dialog that throws booked nothing.
    try {
        if (error)
            std::rethrow_exception(error);
        return false;
    } catch (const ApiException&) {
    } catch (const HttpError&) {
    } catch (...) {
        return false;
    }
    return isOutcomeUnknown(ApiException::from(error), transportOf(error));
}

bool isOutcomeUnknown(const ApiException& e)
{
    if (const auto* captured = dynamic_cast<const Captured*>(&e))
        return isOutcomeUnknown(e, captured->transport);
    return isOutcomeUnknown(e, t_handling ? *t_handling : Transport{});
}

std::exception_ptr capture(const ApiException& e)
{
    if (const auto* captured = dynamic_cast<const Captured*>(&e))
        return std::make_exception_ptr(*captured);
    return std::make_exception_ptr(Captured(e, t_handling ? *t_handling : Transport{}));
}

HandlingScope::HandlingScope(const Transport& transport) : _previous(t_handling)
{
    t_handling = &transport;
}

HandlingScope::~HandlingScope()
{
    t_handling = _previous;
}

std::optional<QString> serverText(const ApiException& e)
{
    // Transport failures carry negative codes (a 5xx is one of them); the rest are the server's answer.
    const QString text = e.displayText();
    if (!(e.code && *e.code < 0) && !text.isEmpty() && !CommonSnackBar::isSuppressedError(text))
        return text;
    return std::nullopt;
}

std::optional<QString> serverText(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    // The client's own failures arrive as they were raised (an engine failure too); read as its exception.
    return serverText(ApiException::from(error));
}

std::optional<QString> text(const ApiException& e, const Transport& transport, bool movesMoney)
{
    if (e.code == 401 || e.code == -100)
        return std::nullopt;
    if (movesMoney && isOutcomeUnknown(e, transport))
        return outcomeUnknownText();
    return serverText(e).value_or(Lt::of().network_exception_tip());
}

QString text(const std::exception_ptr& error, bool movesMoney)
{
    if (movesMoney && isOutcomeUnknown(error))
        return outcomeUnknownText();
    return serverText(error).value_or(Lt::of().network_exception_tip());
}

QString outcomeUnknownText()
{
    return LtRuntime::textByKey(QStringLiteral("submit_outcome_unknown"));
}

void show(const QString& text)
{
    CommonSnackBar::showTopSnackBar(text, CommonSnackBar::errorIcon);
}

bool sayAsSubmit(const ApiException& e)
{
    if (e.code == 401)
        return false;
    if (e.code != -100)
        show(text(capture(e)));
    return true;
}

} // namespace submit_failure
