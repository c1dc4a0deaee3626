/*
 * Backs the red packet controllers with two kinds of helper: those that open this feature's QML
 * files through the router, and those that turn loose inputs into values a controller can use.
 * sheet() and dialog() take the same path: the file name becomes both the component address and
 * the route name, then the router's close value is passed back to the awaiting caller. The only
 * state kept here is the link set for tests, which shareDefaultLink() consults before the app's
 * own.
 */
#include "features/red_package/controller/red_package_common.h"

#include "common/base/error_zone.h"
#include "common/service/app_links.h"
#include "common/service/user_service.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJSValue>

namespace red_packet {

void start(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

QUrl qml(const char* path)
{
    return QUrl(QStringLiteral("qrc:/App/features/red_package/") + QLatin1String(path));
}

namespace {
// Takes the last path segment, drops its four-character ".qml" and lowers the first letter:
// "widgets/OpenRedPackageDialog.qml" becomes "openRedPackageDialog". The name must not be empty
// once chopped, as its first character is written to.
QString routeNameOf(const char* file)
{
    QString name = QString::fromLatin1(file).section(QLatin1Char('/'), -1).chopped(4);
    name[0] = name[0].toLower();
    return name;
}

RoutePage pageOf(const char* file, QVariantMap properties)
{
    RoutePage page;
    page.component = qml(file);
    page.properties = std::move(properties);
    return page;
}

DialogOptions optionsOf(const char* file, bool dismissible)
{
    DialogOptions options;
    options.name = routeNameOf(file);
    options.dismissible = dismissible;
    return options;
}
} // namespace

QCoro::Task<QVariant> sheet(const char* file, QVariantMap properties, bool dismissible)
{
    const RoutePage page = pageOf(file, std::move(properties));
    const DialogOptions options = optionsOf(file, dismissible);
    co_return co_await Router::instance().bottomSheet(page, options);
}

QCoro::Task<QVariant> dialog(const char* file, QVariantMap properties, bool dismissible)
{
    const RoutePage page = pageOf(file, std::move(properties));
    const DialogOptions options = optionsOf(file, dismissible);
    co_return co_await Router::instance().dialog(page, options);
}

QString displayUserName()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return {};
    return user->userInfo().displayUserName();
}

namespace {
QString& testLink()
{
    static QString link;
    return link;
}
} // namespace

void setShareDefaultLinkForTest(const QString& link)
{
    testLink() = link;
}

QString shareDefaultLink()
{
    // Tests for null, not empty, so a test can also set an empty link and have it returned.
    if (!testLink().isNull())
        return testLink();
    return AppLinks::instance().shareDefaultLink();
}

qint64 nowMs()
{
    return Clock::instance().nowMs();
}

std::optional<QVariantMap> argumentsMap(const QVariant& arguments)
{
    if (arguments.typeId() == QMetaType::QVariantMap)
        return arguments.toMap();
    if (arguments.canConvert<QJSValue>()) {
        const QJSValue value = arguments.value<QJSValue>();
        // Script arrays and functions count as objects too, so both are ruled out by hand before
        // the conversion.
        if (value.isObject() && !value.isArray() && !value.isCallable()) {
            const QVariant plain = value.toVariant();
            if (plain.typeId() == QMetaType::QVariantMap)
                return plain.toMap();
        }
    }
    return std::nullopt;
}

// The code wins when both are given: code "AB12" with id "7" yields only {code: "AB12"}.
std::optional<QVariantMap> detailArguments(const QString& code, const QString& id)
{
    if (!code.isEmpty())
        return QVariantMap{{QStringLiteral("code"), code}};
    if (!id.isEmpty())
        return QVariantMap{{QStringLiteral("id"), id}};
    return std::nullopt;
}

} // namespace red_packet
