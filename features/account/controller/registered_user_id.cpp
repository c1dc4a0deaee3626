/*
 * Gives the token's numeric user id as decimal text, empty without one.
 */
#include "features/account/controller/registered_user_id.h"

namespace register_report {

QString registeredUserId(const AuthorizeToken& token)
{
    const std::optional<qint64> id = token.userId();
    return id ? QString::number(*id) : QString();
}

} // namespace register_report
