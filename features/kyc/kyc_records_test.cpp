// The verification wire records: strict and lenient readers, the bodies' optional keys, the
// provider names, the photo captions and the status texts.
#include "features/kyc/apis/kyc_repository.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/account/models/kyc_liveness_token_resp.h"
#include "features/account/models/kyc_reset_status_response.h"
#include "features/kyc/kyc_status_service.h"
#include "features/kyc/models/kyc_request_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


TEST(KycRecords, StrictReaderTakesMatchingTypesAndRefusesOthers)
{
    const auto vo = UserAuthInfoVo::fromJson(obj(R"({"status":2,"baseLimitAmount":100.5,"realName":"Li Ming","failReason":null})"));
    EXPECT_EQ(vo.status, 2);
    EXPECT_DOUBLE_EQ(*vo.baseLimitAmount, 100.5);
    EXPECT_EQ(vo.realName, "Li Ming");
    EXPECT_FALSE(vo.failReason.has_value());
    EXPECT_FALSE(vo.advanceAuthStatus.has_value());

    for (const char* bad : {R"({"status":"2"})", R"({"status":1.5})", R"({"realName":7})", R"({"baseLimitAmount":"1"})"})
        EXPECT_THROW(UserAuthInfoVo::fromJson(obj(bad)), KycReadError) << bad;
    EXPECT_THROW(KycAuthInfoResp::fromJson(obj(R"({"userAuthInfoVo":"x"})")), KycReadError);

    const auto empty = KycAuthInfoResp::fromJson(QJsonObject());
    EXPECT_FALSE(empty.userAuthInfoVo || empty.country || empty.isKycBlack);
    const OrderedJson written = empty.toJson();
    EXPECT_TRUE(written.contains("isKycBlack") && written["isKycBlack"].is_null());
    EXPECT_FALSE(written.contains("country") || written.contains("userAuthInfoVo"));
    EXPECT_EQ(UserAuthInfoVo().toJson().size(), 14);
}

TEST(KycRecords, ResetReadersAreLenient)
{
    struct Case
    {
        const char* json;
        std::optional<qint64> id;
        std::optional<bool> cancellable;
    };
    const Case cases[] = {
        {R"({"applicationId":"42","cancellable":"TRUE "})", 42, true},
        {R"({"applicationId":3.9,"cancellable":0})", 3, false},
        {R"({"applicationId":"abc","cancellable":"yes"})", std::nullopt, std::nullopt},
        {R"({"applicationId":null,"cancellable":" 1"})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const auto r = KycResetStatusResponse::fromJson(obj(c.json));
        EXPECT_EQ(r.applicationId, c.id) << c.json;
        EXPECT_EQ(r.cancellable, c.cancellable) << c.json;
    }
    const auto status = KycResetStatusResponse::fromJson(obj(R"({"status":"REJECTED","resetCount":1})"));
    EXPECT_EQ(dumpCompact(status.toJson()), R"({"status":"REJECTED","resetCount":1})") << "only set fields are written";

    const auto applied = KycResetApplyResponse::fromJson(obj(R"({"applicationId":"17","estimatedSlaHours":"x","status":5})"));
    EXPECT_EQ(applied.applicationId, 17);
    EXPECT_FALSE(applied.estimatedSlaHours);
    EXPECT_EQ(applied.status, "5");

    KycResetApplyRequest req;
    req.sceneDesc = "name changed";
    req.materialUrls = {"https://x/1.png"};
    EXPECT_EQ(dumpCompact(req.toJson()),
              R"({"scene":"OTHER","sceneDesc":"name changed","materialUrls":["https://x/1.png"],"acknowledged":true})");
}

TEST(KycRecords, BodiesLeaveOutUnsetKeysWhereTheyShould)
{
    KycAdvanceAuthRequestModel adv;
    adv.country = "SG";
    adv.addressFields = {"Singapore", "8 Marina View", "018960"};
    const QJsonObject a = toQJsonValue(adv.toJson()).toObject();
    EXPECT_TRUE(a.contains("videoUrl") && a.value("videoUrl").isNull());
    EXPECT_FALSE(a.contains("livenessId") || a.contains("idImageUrl"));
    EXPECT_EQ(a.value("kycProviderEnum"), "TONGDUN");
    EXPECT_EQ(a.value("postalCode"), "018960") << "the typed address travels with the body";
    EXPECT_EQ(a.value("city"), "Singapore");

    KycBasicVerifyRequestModel basic;
    basic.realName = "Li Ming";
    basic.cardType = 2;
    const QJsonObject b = toQJsonValue(basic.toJson()).toObject();
    EXPECT_FALSE(b.contains("backImg")) << "a passport sends no back photo";
    EXPECT_TRUE(b.contains("frontImgBase64") && b.value("frontImgBase64").isNull());

    KycAdvanceRealAuthRequestModel real;
    real.addressFields = {"Hanoi", "1 Trang Tien", "100000"};
    const QJsonObject r = toQJsonValue(real.toJson()).toObject();
    EXPECT_FALSE(r.contains("frontImgBase64") || r.contains("backImg") || r.contains("livenessId"));
    EXPECT_EQ(r.value("address"), "1 Trang Tien");

    KycOcrCardRequestModel ocr;
    ocr.kycProviderEnum = "TONGDUN";
    ocr.frontImg = "u";
    EXPECT_EQ(dumpCompact(ocr.toJson()), R"({"kycProviderEnum":"TONGDUN","frontImg":"u","country":""})") << "in the written order";
}

QString keysInOrder(const OrderedJson& o)
{
    QStringList keys;
    for (auto it = o.begin(); it != o.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys.join(',');
}

TEST(KycRecords, BodiesGoOutInTheBackEndsKeyOrder)
{
    KycOcrCardRequestModel ocr;
    ocr.kycProviderEnum = "TONGDUN";
    ocr.cardImg = ocr.frontImg = ocr.frontImgBase64 = ocr.backImg = QString("x");
    KycBasicVerifyRequestModel basic;
    basic.backImg = basic.birthday = basic.country = QString("x");
    KycAdvanceAuthRequestModel adv;
    adv.livenessId = adv.idImageUrl = QString("x");
    KycAdvanceRealAuthRequestModel real;
    real.frontImgBase64 = real.backImg = real.livenessId = QString("x");
    KycResetApplyRequest reset;
    const struct
    {
        OrderedJson body;
        QString keys;
    } cases[] = {
        {ocr.toOrderedJson(), "kycProviderEnum,cardImg,frontImg,frontImgBase64,backImg,country"},
        {basic.toOrderedJson(),
         "realName,cardType,countryId,countryCode,kycProviderEnum,cardId,cardImg,frontImg,frontImgBase64,backImg,"
         "birthday,country"},
        {adv.toOrderedJson(),
         "kycProviderEnum,videoUrl,livenessId,idImageUrl,country,countryId,countryCode,city,address,postalCode"},
        {real.toOrderedJson(),
         "realName,cardType,countryId,countryCode,kycProviderEnum,cardId,cardImg,frontImg,frontImgBase64,backImg,"
         "birthday,videoUrl,livenessId,country,city,address,postalCode"},
        {reset.toOrderedJson(), "scene,sceneDesc,materialUrls,acknowledged"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysInOrder(c.body), c.keys);
}

// The answers' writers keep each record's own order (never the sorted one), nulls where the record says.
TEST(KycRecords, AnswersWriteTheirKeysInTheirOrder)
{
    const auto info = KycAuthInfoResp::fromJson(
        obj(R"({"userAuthInfoVo":{"frontImgUrl":"u"},"isSupportLivenessKyc":1,"country":{"countryId":86}})"));
    const struct
    {
        OrderedJson written;
        QString keys;
    } cases[] = {
        {UserAuthInfoVo().toJson(),
         "realName,firstName,lastName,cardType,birthday,countryId,countryCode,status,advanceAuthStatus,verifyCode,"
         "failReason,baseLimitAmount,advanceLimitAmount,frontImgUrl"},
        {info.toJson(), "isKycBlack,isJumioKycLimit,jumioKycLimitTime,isPlatform,isSupportLivenessKyc,country,userAuthInfoVo"},
        {KycLivenessTokenResp().toJson(), "isSupportLivenessKyc,livenessToken,kycProviderEnum"},
        {KycOcrCardData().toJson(), "cardId,birthday,firstName,lastName,fullName,gender,address,nationality"},
        {KycResetStatusResponse::fromJson(obj(R"({"scene":"A","applicationId":1,"freezeDeadline":2})")).toJson(),
         "applicationId,scene,freezeDeadline"},
        {KycResetApplyResponse::fromJson(obj(R"({"createTime":1,"status":"S","applicationId":2})")).toJson(),
         "applicationId,status,createTime"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysInOrder(c.written), c.keys);
    EXPECT_EQ(info.toJson()["userAuthInfoVo"]["frontImgUrl"], "u");
}

TEST(KycRecords, ProviderNames)
{
    EXPECT_EQ(kyc_provider::fromString("tongdun"), KycProviderEnum::TONGDUN);
    EXPECT_EQ(kyc_provider::fromString("Tencent"), KycProviderEnum::TENCENT);
    EXPECT_FALSE(kyc_provider::fromString(""));
    EXPECT_FALSE(kyc_provider::fromString("ACME"));
}

TEST(KycRecords, ReviewReasonIsTheTextForm)
{
    EXPECT_EQ(KycRepository::reviewFailedReason(obj(R"({"reviewFailedReason":"blurry"})")), "blurry");
    EXPECT_EQ(KycRepository::reviewFailedReason(obj(R"({"reviewFailedReason":12})")), "12");
    EXPECT_EQ(KycRepository::reviewFailedReason(obj(R"({})")), "");
    EXPECT_EQ(KycRepository::reviewFailedReason(std::nullopt), "");
}

// ---- status mapping ----------------------------------------------------------------------------

KycAuthInfoResp record(std::optional<qint64> s, std::optional<qint64> a)
{
    KycAuthInfoResp r;
    r.userAuthInfoVo = UserAuthInfoVo();
    r.userAuthInfoVo->status = s;
    r.userAuthInfoVo->advanceAuthStatus = a;
    return r;
}

TEST(KycStatusMapping, FromBothNumbersAndTheBadge)
{
    using S = UserKycAuthStatus;
    struct Case
    {
        std::optional<qint64> s, a;
        S status;
        S badge;
        const char* shortKey;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, S::unverified, S::unverified, "kyc_status_unverified"},
        {0, 1, S::unverified, S::basicUnderReview, "kyc_status_unverified"},
        {1, std::nullopt, S::basicUnderReview, S::basicUnderReview, "kyc_primary_reviewing"},
        {3, 0, S::basicRejected, S::basicRejected, "kyc_status_rejected"},
        {2, std::nullopt, S::basicVerification, S::basicVerification, "kyc_primary_passed"},
        {2, 1, S::advancedUnderReview, S::basicVerification, "kyc_advanced_reviewing"},
        {2, 2, S::advancedVerification, S::basicVerification, "kyc_advanced_passed"},
        {2, 3, S::advancedRejected, S::basicVerification, "kyc_status_rejected"},
        {2, 5, S::unverified, S::basicVerification, "kyc_status_unverified"},
        {7, 0, S::unverified, S::unverified, "kyc_status_unverified"},
    };
    for (const Case& c : cases) {
        const KycAuthInfoResp r = record(c.s, c.a);
        EXPECT_EQ(KycStatusService::getKycAuthStatus(std::optional(r)), c.status) << c.s.value_or(-1) << "/" << c.a.value_or(-1);
        KycStatusService service;
        service.applyRecord(r, 1);
        EXPECT_EQ(service.profileBadgeStatus(), c.badge) << c.s.value_or(-1) << "/" << c.a.value_or(-1);
        EXPECT_EQ(service.shortStatusKey(), QLatin1String(c.shortKey));
    }
    EXPECT_EQ(KycStatusService::getKycAuthStatus(std::optional<KycAuthInfoResp>()), S::unverified);

    KycStatusService s;
    s.applyRecord(record(2, 3), 1);
    EXPECT_EQ(s.badgeKey(), "kyc_status_verified");
    EXPECT_EQ(s.badgeTone(), 3) << "verified reads in the brand colours";
    EXPECT_EQ(KycL10nStatus::profileBadgeTone(S::advancedUnderReview), 1);
    // Badge colours by status, light / dark: text, then background.
    const struct
    {
        S status;
        QRgb light, dark, lightBg, darkBg;
    } colours[] = {
        {S::unverified, 0xFFA0A3A7, 0xFFA0A3A7, 0xFFEAEBEC, 0xFFEAEBEC},
        {S::basicUnderReview, 0xFFFECA39, 0xFFFECA39, 0x26FECA39, 0x26FECA39},
        {S::advancedRejected, 0xFFFC495C, 0xFFFC495C, 0x1AFC495C, 0x1AFC495C},
        {S::basicVerification, 0xFF00BDDE, 0xFF00D9FF, 0x1A00BDDE, 0x1A00D9FF},
    };
    for (const auto& c : colours) {
        EXPECT_EQ(KycL10nStatus::getProfileBadgeForegroundColor(c.status, false).rgba(), c.light) << int(c.status);
        EXPECT_EQ(KycL10nStatus::getProfileBadgeForegroundColor(c.status, true).rgba(), c.dark) << int(c.status);
        EXPECT_EQ(KycL10nStatus::getProfileBadgeBackgroundColor(c.status, false).rgba(), c.lightBg) << int(c.status);
        EXPECT_EQ(KycL10nStatus::getProfileBadgeBackgroundColor(c.status, true).rgba(), c.darkBg) << int(c.status);
    }
    EXPECT_EQ(RavuCardKycType::getType(RavuCardAuthType::idCard), "kyc_type_idcard");
    EXPECT_EQ(RavuCardKycType::getType(RavuCardAuthType::passport), "kyc_type_passport");
}

TEST(KycStatusMapping, StartsWithStatusOneAndNoCountryWithoutOne)
{
    KycStatusService s;
    EXPECT_EQ(s.kycStatus(), 1);
    EXPECT_EQ(s.kycAuthStatus(), UserKycAuthStatus::unverified);
    s.applyRecord(record(2, 0), 5);
    EXPECT_EQ(s.kycCountry(), "");
    EXPECT_EQ(s.kycStatus(), 2);
}

} // namespace

TEST(KycRecords, AFigureSentAsANumberReadsAsItsShortestText)
{
    const auto applied = KycResetApplyResponse::fromJson(obj(R"({"status":0.1,"reviewMode":true})"));
    EXPECT_EQ(applied.status, "0.1") << "not 0.10000000000000001";
    EXPECT_EQ(applied.reviewMode, "true");
    EXPECT_FALSE(KycResetApplyResponse::fromJson(obj(R"({"status":[1]})")).status);
}
