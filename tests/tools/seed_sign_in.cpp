// seed_sign_in [--user-id N] [--user-name NAME]
// Stores a sign-in for the sandbox's demo user under RAVU_HOME, the way the sign-in screen stores one,
// so that a local run (RAVU_RUN_SIGNED_IN=1 scripts/run) starts with a stored sign-in. The tokens are
// placeholders the sandbox accepts; they mean nothing to any other back end.
#include "common/utils/storage/key_value_storage.h"
#include "features/account/login/authorize_controller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stores a demo sign-in for local runs against the sandbox."));
    parser.addHelpOption();
    const QCommandLineOption userIdOpt(QStringLiteral("user-id"), QStringLiteral("User id."), QStringLiteral("N"),
                                       QStringLiteral("10001"));
    const QCommandLineOption nameOpt(QStringLiteral("user-name"), QStringLiteral("User name."), QStringLiteral("NAME"),
                                     QStringLiteral("demo@example-ravu.com"));
    parser.addOptions({userIdOpt, nameOpt});
    parser.process(app);

    bool ok = false;
    const qint64 userId = parser.value(userIdOpt).toLongLong(&ok);
    if (!ok || userId <= 0) {
        std::fprintf(stderr, "seed_sign_in: bad --user-id\n");
        return 2;
    }
    KeyValueStorage::instance().initialize();
    const QJsonObject user{{QStringLiteral("userId"), userId}, {QStringLiteral("accountId"), userId},
                           {QStringLiteral("userName"), parser.value(nameOpt)}};
    AuthorizeController::instance().saveAuthorizeToken(AuthorizeToken::fromJson(
        {{QStringLiteral("accessToken"), QStringLiteral("sandbox-demo-access")},
         {QStringLiteral("refreshToken"), QStringLiteral("sandbox-demo-refresh")},
         {QStringLiteral("userVO"), user}}));
    AuthorizeController::instance().saveUserInfo(UserInfo::fromJson(user));
    std::fprintf(stdout, "seed_sign_in: user %lld stored\n", static_cast<long long>(userId));
    return 0;
}
