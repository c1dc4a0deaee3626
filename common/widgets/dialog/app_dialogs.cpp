/*
 * Connects the OK, success and warning dialogs to the router. For the first two, a coroutine
 * passes a controller to a QML page as its dialog property, waits for the route to end and then
 * deletes the controller, whose methods run the caller's callbacks. The warning dialog has no
 * callbacks, so it passes plain strings and returns the route's result.
 */
#include "common/widgets/dialog/app_dialogs.h"

#include "common/base/error_zone.h"
#include "platform/core/text_runs.h"

#include <QPointer>
#include <cmath>
#include <QRegularExpression>
#include <memory>

OkDialogController::OkDialogController(OkDialogOptions options, QObject* parent)
    : QObject(parent), _o(std::move(options))
{
}

QVariant OkDialogController::constraints() const
{
    if (!_o.constraints)
        return {};
    // An infinite or undefined maximum goes out as -1, so the page gets a finite number; the
    // minimums pass unchanged.
    auto bound = [](double v) { return std::isfinite(v) ? v : -1.0; };
    const BoxConstraints& c = *_o.constraints;
    return QVariantMap{{QStringLiteral("minWidth"), c.minWidth},
                       {QStringLiteral("maxWidth"), bound(c.maxWidth)},
                       {QStringLiteral("minHeight"), c.minHeight},
                       {QStringLiteral("maxHeight"), bound(c.maxHeight)}};
}

QVariant OkDialogController::padding() const
{
    if (!_o.padding)
        return {};
    return QVariantMap{{QStringLiteral("left"), _o.padding->left()},
                       {QStringLiteral("top"), _o.padding->top()},
                       {QStringLiteral("right"), _o.padding->right()},
                       {QStringLiteral("bottom"), _o.padding->bottom()}};
}

void OkDialogController::tapOk()
{
    // Closing comes first so that a route opened by the callback is not the one back() removes. _o
    // can still be read afterwards because present() uses deleteLater() and does not delete the
    // controller at once when the route ends. With dismissOnTapOk off, the dialog stays open here.
    if (_o.dismissOnTapOk)
        Router::instance().back();
    if (_o.onTapOk)
        _o.onTapOk();
}

void OkDialogController::tapCancel()
{
    // The callback runs before the dialog is closed, the reverse of tapOk().
    if (_o.onTapCancel)
        _o.onTapCancel();
    Router::instance().back();
}

QCoro::Task<> RouterOkDialogPresenter::present(const QObject* context, OkDialogOptions options)
{
    Q_UNUSED(context);
    // Read now, because options is moved into the controller below.
    const bool dismissible = options.barrierDismissible;
    // Deleted later: the dialog's item may outlive the route by a moment.
    QPointer<OkDialogController> controller = new OkDialogController(std::move(options));
    RoutePage page{QUrl(QStringLiteral("qrc:/App/common/widgets/dialog/OkDialog.qml")),
                   {{QStringLiteral("dialog"), QVariant::fromValue(static_cast<QObject*>(controller.data()))}}};
    DialogOptions dialogOptions;
    dialogOptions.dismissible = dismissible;
    co_await Router::instance().dialog(page, dialogOptions);
    // The controller has no parent, so this coroutine has to delete it; the pointer is null if
    // something else did so during the wait.
    if (controller)
        controller->deleteLater();
}

void RouterOkDialogPresenter::install()
{
    // Static, so the registered pointer stays valid after this function returns, and a second call
    // registers the same object again.
    static RouterOkDialogPresenter presenter;
    setOkDialogPresenter(&presenter);
}

QList<TextSpan> buildSuccessTextSpans(const QString& message)
{
    // Digits, optional space, then the unit: in "Sent 50 USDT today" the highlighted part is "50
    // USDT". The expression is built once and shared by later calls.
    static const QRegularExpression amount(QStringLiteral("\\d+\\s*USDT"));
    QList<TextSpan> spans;
    for (const TextRun& run : splitAtMatches(message, amount))
        spans.append({run.text, run.matched});
    return spans;
}

SuccessDialogController::SuccessDialogController(QString title, QString message, QString buttonText,
                                                 std::function<void()> onPressed, QObject* parent)
    : QObject(parent), _title(std::move(title)), _message(std::move(message)), _buttonText(std::move(buttonText)),
      _onPressed(std::move(onPressed))
{
}

QString SuccessDialogController::styledMessage(const QString& highlightColor) const
{
    QString out;
    for (const auto& span : buildSuccessTextSpans(_message)) {
        // Escaping must come before the line breaks, or the inserted break tags would be escaped
        // too and shown as text.
        const QString text = span.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // The two-argument arg() fills both places in one pass, so a %1 inside the message text
        // stays as it is.
        if (span.highlighted)
            out += QStringLiteral("<b><font color=\"%1\">%2</font></b>").arg(highlightColor, text);
        else
            out += text;
    }
    return out;
}

void SuccessDialogController::press()
{
    // Runs the callback without closing the dialog; close() is a separate call.
    if (_onPressed)
        _onPressed();
}

void SuccessDialogController::close()
{
    Router::instance().closeDialog();
}

namespace {
QCoro::Task<> runSuccessDialog(SuccessDialogController* controller)
{
    // Tracks the controller across the wait, so one that is already gone is not deleted twice.
    QPointer<SuccessDialogController> guard(controller);
    RoutePage page{QUrl(QStringLiteral("qrc:/App/common/widgets/dialog/SuccessDialog.qml")),
                   {{QStringLiteral("dialog"), QVariant::fromValue(static_cast<QObject*>(controller))}}};
    co_await Router::instance().dialog(page);
    if (guard)
        guard->deleteLater();
}
} // namespace

void showSuccessDialog(const QString& title, const QString& message, const QString& buttonText,
                       std::function<void()> onPressed)
{
    // Not awaited by the caller: the task goes to the error zone, and runSuccessDialog() deletes
    // the controller made here once the route ends.
    AppErrorZone::run(runSuccessDialog(new SuccessDialogController(title, message, buttonText, std::move(onPressed))));
}

// The strings are taken by value so that they belong to the coroutine. There is no controller
// here, so nothing has to be deleted after the wait.
QCoro::Task<QVariant> WarningDialog::show(QString message, QString buttonText, QString title)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/common/widgets/dialog/WarningDialog.qml")),
                   {{QStringLiteral("message"), message},
                    {QStringLiteral("buttonText"), buttonText},
                    {QStringLiteral("title"), title}}};
    co_return co_await Router::instance().dialog(page);
}
