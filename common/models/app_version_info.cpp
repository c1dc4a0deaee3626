#include "common/models/app_version_info.h"

#include "common/utils/json_record.h"

namespace {

const json_record::Fields<AppVersionInfo>& appVersionFields()
{
    static const json_record::Fields<AppVersionInfo> fields{
        json_record::string("url", &AppVersionInfo::url),
        json_record::string("description", &AppVersionInfo::description),
        json_record::string("version", &AppVersionInfo::version),
        json_record::integer("build", &AppVersionInfo::build),
        json_record::integer("alertType", &AppVersionInfo::alertType)};
    return fields;
}

} // namespace

AppVersionInfo AppVersionInfo::fromJson(const QJsonObject& json)
{
    return appVersionFields().read(json);
}

OrderedJson AppVersionInfo::toJson() const
{
    return appVersionFields().writeOrdered(*this, json_record::Absent::null);
}

QString AppVersionInfo::latestVersion() const
{
    return isNewer() ? version.value_or(QString()) : currentVersion;
}
