import QtQuick
import App
import App.features.trade

// What futures bonuses and futures coupons are.
CouponAboutDialog {
    sections: [
        { "heading": Lt.text("futures_experience_gold"), "text": Lt.text("futures_about_experience_gold_content") },
        { "heading": Lt.text("futures_deduction"), "text": Lt.text("futures_about_deduction_content") }
    ]
}
