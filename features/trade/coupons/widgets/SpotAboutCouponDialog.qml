import QtQuick
import App
import App.features.trade

// What spot coupons are.
CouponAboutDialog {
    sections: [
        { "heading": Lt.text("spot_deduction"), "text": Lt.text("spot_about_experience_gold_content") }
    ]
}
