#pragma once
// REST of identity verification: the record, the provider, OCR, the advanced submissions, the
// liveness token and the reset application. Every call yields nothing after a failure that the
// HTTP client has shown; a strictly typed record that does not read throws KycReadError.
#include "common/network/http/http_types.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/account/models/kyc_liveness_token_resp.h"
#include "features/account/models/kyc_reset_status_response.h"
#include "features/kyc/models/kyc_request_models.h"

#include <QCoro/QCoroTask>
#include <memory>

class KycRepository
{
public:
    static inline const QString infoPath = QStringLiteral("/v1/user/xkyc/real/auth/info");
    static inline const QString providerPath = QStringLiteral("/v1/user/xkyc/real/auth/provider");
    static inline const QString ocrPath = QStringLiteral("/v1/user/xkyc/ocr/id-card");
    static inline const QString basicPath = QStringLiteral("/v1/user/xkyc/junior/auth");
    static inline const QString advancePath = QStringLiteral("/v1/user/xkyc/advance/auth");
    static inline const QString advanceRealPath = QStringLiteral("/v1/user/xkyc/advance/real/auth");
    static inline const QString livenessTokenPath = QStringLiteral("/v1/user/kyc/liveness/token");
    static inline const QString resetStatusPath = QStringLiteral("/v1/user/kyc/reset/status");
    static inline const QString resetApplyPath = QStringLiteral("/v1/user/kyc/reset/apply");

    static QCoro::Task<std::optional<KycAuthInfoResp>> getRealAuthInfo();
    static QCoro::Task<std::optional<QString>> getAuthProvider();
    static QCoro::Task<std::optional<KycOcrCardData>> sendOcrCard(KycOcrCardRequestModel model);
    static QCoro::Task<std::optional<QJsonObject>> advanceAuth(KycAdvanceAuthRequestModel model);
    static QCoro::Task<std::optional<QJsonObject>> advanceRealAuth(KycAdvanceRealAuthRequestModel model);
    static QCoro::Task<std::optional<KycLivenessTokenResp>> kycLivenessTokenApi(QString dbCountryId);
    static QCoro::Task<std::optional<KycResetStatusResponse>> resetStatus();
    static QCoro::Task<std::optional<KycResetApplyResponse>> resetApply(std::shared_ptr<CancelToken> cancelToken,
                                                                        KycResetApplyRequest request);

    /// "reviewFailedReason" of a submission's answer as text; "" when absent.
    static QString reviewFailedReason(const std::optional<QJsonObject>& response);
};
