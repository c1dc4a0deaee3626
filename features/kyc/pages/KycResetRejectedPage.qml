import QtQuick
import App

// "/kyc/reset/rejected": the reset application was rejected, with the reason when there is one.
KycResetNoticePage {
    id: page
    readonly property string reason: String((page.routeParameters || {})["failReason"] || "").trim()
    objectName: "kycResetRejectedPage"
    barTitle: Lt.text("kyc_reset_rejected")
    imageName: "review_refuse"
    titleKey: "kyc_reset_rejected_page_title"
    description: page.reason !== "" ? page.reason : Lt.text("kyc_reset_rejected_page_desc")
}
