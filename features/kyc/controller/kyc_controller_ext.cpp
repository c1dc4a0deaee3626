#include "features/kyc/controller/kyc_controller_ext.h"

#include "features/kyc/kyc_flow.h"

#include <QDate>
#include <QDateTime>


namespace KycControllerExt {

bool submitEnabled(int selectIdIndex, const QString& frontUrl, const QString& backUrl, const QString& handUrl, bool checkHandPic)
{
    bool ok = !frontUrl.isEmpty();
    if (selectIdIndex == 0)
        ok = ok && !backUrl.isEmpty();
    if (checkHandPic)
        ok = ok && !handUrl.isEmpty();
    return ok;
}

QString ocrName(const KycOcrCardData& data)
{
    const auto nonEmpty = [](const std::optional<QString>& v) { return v && !v->isEmpty(); };
    if (nonEmpty(data.fullName))
        return *data.fullName;
    if (nonEmpty(data.firstName) && nonEmpty(data.lastName))
        return *data.lastName + QLatin1Char(' ') + *data.firstName; // family name first
    if (nonEmpty(data.firstName))
        return *data.firstName;
    if (nonEmpty(data.lastName))
        return *data.lastName;
    return {};
}

QString normaliseOcrBirthday(const QString& text)
{
    QDate date;
    if (text.contains(QLatin1Char('-'))) {
        date = QDate::fromString(text.left(10), Qt::ISODate);
        if (!date.isValid())
            date = QDateTime::fromString(text, Qt::ISODate).date();
    } else if (text.size() == 8) {
        bool okY = false, okM = false, okD = false;
        const int y = text.mid(0, 4).toInt(&okY);
        const int m = text.mid(4, 2).toInt(&okM);
        const int d = text.mid(6, 2).toInt(&okD);
        if (okY && okM && okD) {
            // Calendar arithmetic: a month or day out of its range rolls over (0 is the one before).
            date = QDate(y, 1, 1).addMonths(m - 1).addDays(d - 1);
        }
    }
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : text;
}

QString _getLivenessErrorMessage(int code)
{
    switch (code) {
    case 20700:
        return lt(QStringLiteral("kyc_liveness_no_face"));
    case 20702:
        return lt(QStringLiteral("kyc_liveness_person_change"));
    case 20703:
        return lt(QStringLiteral("kyc_liveness_timeout"));
    case 20705:
        return lt(QStringLiteral("kyc_liveness_background"));
    case 20710:
        return lt(QStringLiteral("kyc_liveness_no_camera_permission"));
    case 20711:
    case 20712:
        return lt(QStringLiteral("kyc_liveness_user_cancel"));
    case 20713:
        return QStringLiteral("人脸丢失");
    case 20731:
        return lt(QStringLiteral("kyc_liveness_face_not_centered"));
    case 20732:
        return lt(QStringLiteral("kyc_liveness_face_not_facing"));
    case 50003:
        return lt(QStringLiteral("current_kyc_not_supported_in_country"));
    case 60001:
    case 60002:
        return lt(QStringLiteral("kyc_liveness_network_error"));
    case 60004:
        return QStringLiteral("未调用init初始化");
    default:
        return lt(QStringLiteral("kyc_liveness_error"));
    }
}

} // namespace KycControllerExt
