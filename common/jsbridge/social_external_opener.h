#pragma once
// Turns a loose social handle or link into an address the social network's app opens.
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

enum class SocialExternalOpenResult { ok, invalidArgs, launchFailed };

/// "SocialExternalOpenResult." followed by the member name.
QString toString(SocialExternalOpenResult result);

class SocialExternalOpener
{
public:
    /// platform: "telegram", "twitter" or "x" (any case, blanks around).
    static std::optional<QUrl> normalizeSocialExternalUri(const QString& platform, const QString& link);
    static QCoro::Task<SocialExternalOpenResult> open(QString platform, QString link);
};
