#pragma once
// The identity-verification (KYC) wire records of the back end: the user's verification record,
// the provider names, the photo slots and the strict readers they share. A value of the wrong JSON
// type makes a strict read throw KycReadError; an absent key or null leaves the field unset.
#include "common/market/record_readers.h"
#include "features/account/models/country_info.h"

#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>

class KycReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace kyc_json {
/// The shared strict readers with KycReadError for their refusal (a whole number keeps 64 bits).
inline constexpr auto strictInt = &record::strictAs<KycReadError, &record::integer>;
inline constexpr auto strictText = &record::strictAs<KycReadError, &record::text>;
inline constexpr auto strictNumber = &record::strictAs<KycReadError, &record::number>;
/// Lenient: a boolean as is, a number != 0, "true"/"1" and "false"/"0" (trimmed, any case).
std::optional<bool> lenientBool(const QJsonValue& v);
} // namespace kyc_json

struct UserAuthInfoVo
{
    std::optional<QString> realName;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<qint64> cardType;
    std::optional<qint64> birthday;
    std::optional<QString> countryId;
    std::optional<QString> countryCode;
    std::optional<qint64> status;
    std::optional<qint64> advanceAuthStatus;
    std::optional<qint64> verifyCode;
    std::optional<QString> failReason;
    std::optional<double> baseLimitAmount;
    std::optional<double> advanceLimitAmount;
    std::optional<QString> frontImgUrl;

    static UserAuthInfoVo fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct KycAuthInfoResp
{
    std::optional<qint64> isKycBlack;
    std::optional<qint64> isJumioKycLimit;
    std::optional<qint64> jumioKycLimitTime;
    std::optional<qint64> isPlatform;
    std::optional<qint64> isSupportLivenessKyc;
    std::optional<CountryInfo> country;
    std::optional<UserAuthInfoVo> userAuthInfoVo;

    static KycAuthInfoResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

enum class KycProviderEnum { TENCENT, TONGDUN, JUMIO, SELF, OTHER };

namespace kyc_provider {
QString key(KycProviderEnum provider);
/// Case-insensitive match of a server value; nothing for the empty text or an unknown name.
std::optional<KycProviderEnum> fromString(const QString& text);
} // namespace kyc_provider

enum class PicType { frontPic, backPic, handPic };
