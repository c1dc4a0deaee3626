#pragma once
// Where the help centre keeps its articles: the links that common/constant/h5_path.h builds on.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

/// Where the help centre keeps the articles of one business type.
struct ZendeskLinkModel
{
    QString host;
    QString path;

    /// Texts as given; numbers and booleans as their text; anything else empty.
    static ZendeskLinkModel fromJson(const QJsonObject& json);
};

class HelpCentreRepository
{
public:
    virtual ~HelpCentreRepository() = default;

    /// The installed repository (the real one unless a test installed another).
    static HelpCentreRepository& instance();
    /// Installs a repository (tests); nullptr restores the real one. Returns the one it replaces.
    static HelpCentreRepository* setInstance(HelpCentreRepository* repository);

    /// GET "/v1/app/public/app/ddns/switch" ("businessType" left out when empty), no loading overlay;
    /// nothing when the answer has no data. Request failures reach the caller.
    virtual QCoro::Task<std::optional<ZendeskLinkModel>> getZendeskLink(QString businessType);
};
