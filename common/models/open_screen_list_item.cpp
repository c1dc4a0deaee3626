#include "common/models/open_screen_list_item.h"

#include "common/utils/json_record.h"

namespace {
/// A whole number or its text, a fraction cut toward zero; absent beyond int.
std::optional<int> screenInteger(const QJsonValue& v)
{
    return json_record::intIfFits(json_record::truncatedIntegerOrTextValue(v));
}

using OpenScreenCard = OpenScreenListItem;
const json_record::Fields<OpenScreenCard> openScreenFields{
    json_record::custom("id", &OpenScreenCard::id, &screenInteger),
    json_record::string("type", &OpenScreenCard::type),
    json_record::custom("priority", &OpenScreenCard::priority, &screenInteger),
    json_record::string("lang", &OpenScreenCard::lang),
    json_record::string("url", &OpenScreenCard::url),
    json_record::string("link", &OpenScreenCard::link),
    json_record::string("title", &OpenScreenCard::title),
    json_record::string("content", &OpenScreenCard::content),
    json_record::string("button", &OpenScreenCard::button),
    json_record::custom("timeInterval", &OpenScreenCard::timeInterval, &screenInteger),
    json_record::custom("maxImpressions", &OpenScreenCard::maxImpressions, &screenInteger)};
} // namespace

OpenScreenListItem OpenScreenListItem::fromJson(const QJsonObject& json)
{
    return openScreenFields.read(json);
}

OrderedJson OpenScreenListItem::toJson() const
{
    return openScreenFields.writeOrdered(*this, json_record::Absent::null);
}
