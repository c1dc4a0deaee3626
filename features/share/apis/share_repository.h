#pragma once
// The invite back end's calls the share sheets make: the user's invite profile (code and rates)
// and the back end's share contents. Stateless; the shared client reports a failure itself (the
// call then yields nothing). A record of the wrong shape raises JsonTypeError to the caller.
#include "features/share/models/share_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class ShareRepository
{
public:
    ShareRepository() = delete;

    static QCoro::Task<std::optional<InviteProfileInfo>> getInviteProfileInfo();
    static QCoro::Task<std::optional<ShareContentEntity>> getInviteProfileCodeShare();
};
