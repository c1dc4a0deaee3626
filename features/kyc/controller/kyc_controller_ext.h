#pragma once
// The verification flow's pure rules: the photo page's submit rule, the OCR prefill of name and
// birthday, and the vendor liveness screen's failure texts. KycController applies them to its state.
#include "features/account/models/kyc_liveness_token_resp.h"

#include <QString>

namespace KycControllerExt {
/// An ID card needs front and back, every other kind the front; with checkHandPic the hand-held photo too.
bool submitEnabled(int selectIdIndex, const QString& frontUrl, const QString& backUrl, const QString& handUrl, bool checkHandPic);
/// The OCR name: the full name, else family and given name ("Li Ming"), else either; "" when none.
QString ocrName(const KycOcrCardData& data);
/// An OCR birthday as yyyy-MM-dd (ISO with dashes, or eight digits yyyyMMdd that roll over as the
/// calendar does); the text unchanged when no date results.
QString normaliseOcrBirthday(const QString& text);
/// The failure text of the vendor liveness screen by its code.
QString _getLivenessErrorMessage(int code);
} // namespace KycControllerExt
