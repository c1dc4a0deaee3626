#pragma once
// The home screen's function requests, as far as the help-centre links need them.
#include "features/home/models/home_models.h"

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

class FunctionRepository
{
public:
    virtual ~FunctionRepository() = default;

    /// The installed repository (the real one unless a test installed another).
    static FunctionRepository& instance();
    static void setInstance(FunctionRepository* repository);

    /// GET "/v1/app/public/app/ddns/switch" ("businessType" left out when empty), no loading overlay;
    /// nothing when the answer has no data. Request failures reach the caller.
    virtual QCoro::Task<std::optional<ZendeskLinkModel>> getZendeskLink(QString businessType);
    /// GET "/v1/app/public/vajra-district/list" (version "new"): the "sonList" of the first element
    /// of "data"; nothing for a failure or any other shape (an element that is not an object too).
    virtual QCoro::Task<std::optional<QList<HomeFunctionItem>>> getFunctionList();
};
