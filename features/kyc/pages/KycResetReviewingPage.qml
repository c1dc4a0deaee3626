import QtQuick
import App

// "/kyc/reset/reviewing": the reset application is under review.
KycResetNoticePage {
    objectName: "kycResetReviewingPage"
    imageName: "review_ing"
    titleKey: "kyc_reset_reviewing_title"
    description: Lt.text("kyc_reset_reviewing_desc")
}
