/*
 * Shows the three alerts along one path. Each show function fills in the options and gives them to
 * a new controller with a form name, and open() puts the shared QML page up as a dialog or a
 * sheet. The returned task stays suspended until that route closes. Meanwhile pressPositive() and
 * pressNegative() run the caller's callback or fall back to closeAlert(), whose text travels
 * through the router and comes out of the task as the result.
 */
#include "common/widgets/alert.h"

#include "common/utils/navigation.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const QUrl kAlertUrl(QStringLiteral("qrc:/App/common/widgets/AlertBasic.qml"));

// An empty text reads as no result, so closing with "" cannot be told from closing without a
// value.
std::optional<QString> textOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

QCoro::Task<std::optional<QString>> open(AlertBasicController* controller, bool sheet, bool dismissible)
{
    // The controller has no parent, so it is deleted here once the alert has closed; the guard
    // covers the case that something else destroyed it during the wait.
    QPointer<AlertBasicController> guard(controller);
    RoutePage page{kAlertUrl, {{QStringLiteral("alert"), QVariant::fromValue(static_cast<QObject*>(controller))}}};
    DialogOptions options;
    options.dismissible = dismissible;
    // One that cannot open is logged and reported like any route, and reads as closed with nothing.
    // Named first: this compiler destroys a temporary passed to a coroutine's by-value parameter twice.
    QCoro::Task<QVariant> shown = sheet ? Router::instance().bottomSheet(page, options) : Router::instance().dialog(page, options);
    const QVariant result = co_await Navigation::await(QStringLiteral("alert"), std::move(shown));
    if (guard)
        guard->deleteLater();
    co_return textOf(result);
}

} // namespace

AlertBasicController::AlertBasicController(QString form, AlertOptions options, QObject* parent)
    : QObject(parent), _form(std::move(form)), _o(std::move(options))
{
}

QString AlertBasicController::content() const
{
    // Replaces a backslash followed by the letter n, as it stands in the text, on a copy; the
    // stored options stay as given.
    return QString(_o.content).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

void AlertBasicController::pressPositive()
{
    if (_o.positiveOnPressed)
        _o.positiveOnPressed();
    else
        closeAlert();
}

void AlertBasicController::pressNegative()
{
    // In the "bottom" form a negative callback is never run, even when the caller set one.
    if (_o.negativeOnPressed && _form != QLatin1String("bottom"))
        _o.negativeOnPressed();
    else
        closeAlert();
}

void closeAlert(const QString& result)
{
    Router& r = Router::instance();
    // A dialog is tried first; only when closeDialog() reports false does the result go to the
    // bottom sheet.
    if (!r.closeDialog(result.isEmpty() ? QVariant() : QVariant(result)))
        r.closeBottomSheet(result.isEmpty() ? QVariant() : QVariant(result));
}

QCoro::Task<std::optional<QString>> showBasicDialog(QString positiveText, AlertOptions options)
{
    options.positiveText = std::move(positiveText);
    // Overrides any alignment the caller put into the options.
    options.textAlign = Qt::AlignLeft;
    // Only the alert's own buttons close it, unless the caller lets a tap outside close it too.
    const bool dismissible = options.dismissible;
    return open(new AlertBasicController(QStringLiteral("basic"), std::move(options)), false, dismissible);
}

QCoro::Task<std::optional<QString>> showBasicV2Dialog(QString positiveText, QString title, AlertOptions options)
{
    options.positiveText = std::move(positiveText);
    options.title = std::move(title);
    return open(new AlertBasicController(QStringLiteral("v2"), std::move(options)), false, false);
}

QCoro::Task<std::optional<QString>> showBasicBottomDialog(QUrl content, QString positiveText, QString title, AlertOptions options)
{
    options.customContent = std::move(content);
    options.positiveText = std::move(positiveText);
    options.title = std::move(title);
    return open(new AlertBasicController(QStringLiteral("bottom"), std::move(options)), true, true);
}
