// The small pieces every feature needs exist once: the text lookup (l10n/lt_text.h), the way to
// open a route (common/utils/navigation.h), the signed-in question (common/service/user_session.h)
// and the loading overlay held by a scope (common/widgets/loading_scope.h). This scans the C++
// sources for a file that writes its own copy, so a new feature cannot fall back to one.
#include "ravu_source_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(RAVU_SOURCE_DIR);

// Files that are the shared pieces themselves, or that quote copies on purpose.
const QStringList kOwners{QStringLiteral("l10n/lt_text.h"), QStringLiteral("common/utils/navigation.cpp"),
                          QStringLiteral("common/service/user_session.cpp"), QStringLiteral("common/widgets/loading_scope.h"),
                          QStringLiteral("common/shared_helpers_lint_test.cpp")};

/// A function or lambda that only hands its key to the catalogue's runtime: "QString t(const char* key)
/// { return LtRuntime::textByKey(QString::fromLatin1(key)); }", with or without arguments.
const QRegularExpression& forwardingLookup()
{
    static const QRegularExpression re(QStringLiteral(
        R"((?:\bQString\s+\w+|\])\s*\(\s*(?:const\s+)?(?:char\s*\*|QString|QStringView|QLatin1String|QByteArray)\s*&?\s*)"
        R"((\w+)[^(){};]*\)\s*(?:const\s*)?(?:->\s*QString\s*)?\{\s*return\s+(?:[^;{}?]*\?\s*)?(?:::)?LtRuntime::)"
        R"((?:textByKey|messageByKey)\s*\(\s*(?:(?:QString::fromLatin1|QString::fromUtf8|QLatin1String|QString)\s*\(\s*)?)"
        R"(\1\s*\)?\s*(?:,\s*(?:\w+|\{[^;{}]*\})\s*)?\)\s*(?::[^;{}]*)?;\s*\})"));
    return re;
}

/// The names the copies went by, whatever their body.
const QRegularExpression& lookupName()
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*(?:static\s+)?(?:inline\s+)?QString\s+(?:lt|t|m)\s*\()"),
                                       QRegularExpression::MultilineOption);
    return re;
}

// Text with up to two levels of braces inside (argument lists like QVariantMap{{k, v}}).
const QString kNested = QStringLiteral(R"((?:[^{}]|\{(?:[^{}]|\{[^{}]*\})*\})*)");
const QString kNavigates = QStringLiteral(R"(Router::instance\(\)\.(?:toNamed|offNamed|offAllNamed|offNamedUntil)\s*\()");

// A route, a sheet or a dialog being opened: each may fail to open.
const QString kOpens = QStringLiteral(
    R"((?:Router::instance\(\)\.(?:toNamed|offNamed|offAllNamed|offNamedUntil|to|bottomSheet|dialog)|)"
    R"(\bshow(?:Basic|BasicV2|BasicBottom|Ok|Bottom)Dialog\w*)\s*\()");

/// A route, sheet or dialog opened inside a try whose catch swallows the failure: "try { co_await
/// Router::instance().toNamed(r); } catch (const std::exception&) {}".
const QRegularExpression& swallowedRoute()
{
    static const QRegularExpression re(QStringLiteral(R"(\btry\s*\{)") + kNested + kOpens + kNested
                                       + QStringLiteral(R"(\}\s*catch\s*\([^)]*\)\s*\{(?:\s*//[^\n]*)*\s*\})"));
    return re;
}

/// A free function under one of the names the copies went by that drives the router itself.
const QRegularExpression& navigationHelper()
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:static\s+)?(?:void|QCoro::Task<[^>\n]*>)\s+(?:go|toNamedSafe|open|openRoute|route|openQuietly|quietly)\s*)"
                       R"(\([^\n]*\n\{\n(?:(?!\n\}).)*)")
            + kNavigates,
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

/// "auto* user = Get::tryFind<UserService>(); return user && user->isLogin();" as a whole body.
const QRegularExpression& signedInCopy()
{
    static const QRegularExpression re(QStringLiteral(
        R"(\{\s*(?:const\s+)?(?:auto|UserService)\s*\*\s*(\w+)\s*=\s*Get::tryFind<UserService>\(\);\s*return\s+\1\s*&&\s*\1->isLogin\(\);\s*\})"));
    return re;
}

/// A type whose destructor dismisses the loading overlay.
const QRegularExpression& overlayScopeCopy()
{
    static const QRegularExpression re(QStringLiteral(R"(~\w+\s*\(\s*\)\s*\{[^{}]*Loading::dismiss\(\))"));
    return re;
}

/// What is wrong with the source text; empty when it uses the shared pieces.
QString helperCopyFault(const QString& source)
{
    if (const auto m = forwardingLookup().match(source); m.hasMatch())
        return QStringLiteral("its own text lookup: ") + m.captured().simplified();
    if (const auto m = lookupName().match(source); m.hasMatch())
        return QStringLiteral("its own text lookup: ") + m.captured().simplified();
    if (const auto m = swallowedRoute().match(source); m.hasMatch())
        return QStringLiteral("a route, sheet or dialog failure swallowed, use Navigation: ") + m.captured().simplified().left(160);
    if (const auto m = navigationHelper().match(source); m.hasMatch())
        return QStringLiteral("its own navigation helper, use Navigation: ") + m.captured().simplified().left(160);
    if (const auto m = signedInCopy().match(source); m.hasMatch())
        return QStringLiteral("asks the session service itself, use UserSession::signedIn: ") + m.captured().simplified();
    if (const auto m = overlayScopeCopy().match(source); m.hasMatch())
        return QStringLiteral("its own overlay scope, use LoadingScope: ") + m.captured().simplified();
    return {};
}

QStringList sourceFiles()
{
    QStringList files;
    for (const char* dir : {"app", "common", "features", "candle_engine", "l10n", "host", "engines", "platform", "tests", "bench"}) {
        QDirIterator it(kSourceDir + QLatin1Char('/') + QLatin1String(dir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

TEST(SharedPiecesLint, RuleTellsLocalCopiesFromUses)
{
    struct Case
    {
        const char* source;
        bool faulty;
    };
    const Case cases[] = {
        {"QString t(const char* key)\n{\n    return LtRuntime::textByKey(QString::fromLatin1(key));\n}", true},
        {"QString lt(const char* key) { return LtRuntime::textByKey(QLatin1String(key)); }", true},
        {"QString ltText(const QString& key) { return LtRuntime::textByKey(key); }", true},
        {"QString msg(const char* key, const QVariantList& args)\n{\n    return LtRuntime::messageByKey(QString::fromLatin1(key), args);\n}", true},
        {"QString m(const char* key, const QString& arg) { return LtRuntime::messageByKey(QString::fromLatin1(key), {arg}); }", true},
        {"QString lt(const QString& key, const QVariantList& args = {})\n{\n    return args.isEmpty() ? LtRuntime::textByKey(key)"
         " : LtRuntime::messageByKey(key, args);\n}", true},
        {"    const auto text = [](const char* key) { return LtRuntime::textByKey(QString::fromLatin1(key)); };", true},
        {"static QString t(const char* key);", true},
        // Uses, and lookups that do more than forward their key.
        {"    return lt(\"fee\");", false},
        {"QString title(BalanceBillsType t) { return LtRuntime::textByKey(keyOf(t)); }", false},
        {"QString stateTitle(const QString& state)\n{\n    return LtRuntime::textByKey(OrderStateEx::titleKey(OrderStateEx::fromValue(state)));\n}", false},
        {"    auto fill = [](const char* key, const QString& value) {\n        return LtRuntime::textByKey(QLatin1String(key))"
         ".replace(QStringLiteral(\"%1$s\"), value);\n    };", false},
        {"    const auto format = [](const char* label) {\n        return LtRuntime::textByKey(\"tips\").replace(\"%1$s\", "
         "LtRuntime::textByKey(label));\n    };", false},
        {"QString tip() const { return t(\"fee\"); }", false},
        // Navigation.
        {"    AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {\n        try {\n            co_await "
         "Router::instance().toNamed(QStringLiteral(\"/x\"), args);\n        } catch (const std::exception&) {\n"
         "            // a partial router\n        }\n    }(args));", true},
        {"    try {\n        const QVariantMap args{{QStringLiteral(\"id\"), id}};\n        co_await Router::instance()"
         ".offNamedUntil(to, until, args);\n    } catch (const RouteNotFoundError&) {\n    }", true},
        {"void route(QString name, RouteParameters params = {})\n{\n    AppErrorZone::run(openIt(Router::instance()"
         ".toNamed(name, {}, params)));\n}", true},
        {"QCoro::Task<QVariant> toNamedSafe(QString name)\n{\n    co_return co_await Router::instance().toNamed(name);\n}", true},
        {"    try {\n        co_await Router::instance().bottomSheet(page);\n    } catch (const std::exception&) {\n    }", true},
        {"    try {\n        co_await showBasicDialog(lt(\"confirm\"), o);\n    } catch (const std::exception&) {\n    }", true},
        {"    try {\n        co_await showOkDialog(self, o);\n    } catch (...) {\n        // dismissed\n    }", true},
        {"    try {\n        co_await showBottomDialog(body, title);\n    } catch (const std::exception&) {\n    }", true},
        {"    Navigation::open(QStringLiteral(\"/x\"), args);", false},
        {"    (void)co_await Navigation::await(name, Router::instance().bottomSheet(page));", false},
        // A failure the caller acts on is not swallowed.
        {"    try {\n        co_await Router::instance().toNamed(route);\n    } catch (const std::exception&) {\n"
         "        co_return;\n    }", false},
        {"void HomeController::openRoute(const QString& route)\n{\n    Router::instance().toNamed(route);\n}", false},
        {"QCoro::Task<> open(const char* file)\n{\n    co_await Router::instance().dialog(page, options);\n}", false},
        // Signed-in state and the overlay.
        {"bool signedIn()\n{\n    const UserService* user = Get::tryFind<UserService>();\n    return user && user->isLogin();\n}", true},
        {"bool Page::isLogin() const\n{\n    auto* u = Get::tryFind<UserService>();\n    return u && u->isLogin();\n}", true},
        {"bool Page::isLogin() const\n{\n    return UserSession::signedIn();\n}", false},
        {"    const bool signedIn = user && user->isLogin();\n    label = user->userInfo().name;", false},
        {"struct OverlayScope\n{\n    explicit OverlayScope(bool on) { Loading::show(); }\n    ~OverlayScope() { Loading::dismiss(); }\n};", true},
        {"    LoadingScope overlay(showLoading);", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!helperCopyFault(QString::fromUtf8(c.source)).isEmpty(), c.faulty) << c.source;
}

TEST(SharedPiecesLint, NoSourceWritesItsOwnCopy)
{
    const QStringList files = sourceFiles();
    ASSERT_GT(files.size(), 1000) << "sources not found under " << kSourceDir.toStdString();
    QStringList faults;
    for (const QString& path : files) {
        const QString relative = QDir(kSourceDir).relativeFilePath(path);
        if (kOwners.contains(relative))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const QString why = helperCopyFault(QString::fromUtf8(file.readAll())); !why.isEmpty())
            faults << relative + QStringLiteral(": ") + why;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
