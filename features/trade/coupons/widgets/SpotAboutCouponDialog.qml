import QtQuick
import App

// What spot coupons are.
CouponAboutDialog {
    sections: [
        { "heading": Lt.text("spot_deduction"), "text": Lt.text("spot_about_experience_gold_content") }
    ]
}
