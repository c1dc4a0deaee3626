#include "features/account/models/fa_reset_google_req.h"

namespace {

OrderedJson list(const QStringList& texts)
{
    OrderedJson out = OrderedJson::array();
    for (const QString& t : texts)
        out.push_back(t.toStdString());
    return out;
}

} // namespace

OrderedJson FaResetGoogleReq::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["faResultId"] = faResultId.trimmed().toStdString();
    j["faBizType"] = faBizType;
    j["lastLoginCountryId"] = lastLoginCountryId ? OrderedJson(*lastLoginCountryId) : OrderedJson(nullptr);
    j["lastLoginDevice"] = lastLoginDevice ? OrderedJson(lastLoginDevice->toStdString()) : OrderedJson(nullptr);
    j["ownedCoins"] = list(ownedCoins);
    j["spotFavoriteSymbols"] = list(spotFavoriteSymbols);
    j["applyReason"] = applyReason.trimmed().toStdString();
    j["tradeTypes"] = list(tradeTypes);
    j["depositHashValues"] = list(depositHashValues);
    j["kycName"] = kycName.trimmed().toStdString();
    j["kycIdNumber"] = kycIdNumber.trimmed().toStdString();
    return j;
}
