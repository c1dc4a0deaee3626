#include "features/account/controller/registered_user_id.h"

#include "common/utils/json_record.h"

namespace register_report {

QString registeredUserId(const AuthorizeToken& token)
{
    const QJsonValue id = token.userVO().value_or(QJsonObject()).value(QStringLiteral("userId"));
    return json_record::textOrIntegerValue(id).value_or(QString());
}

} // namespace register_report
