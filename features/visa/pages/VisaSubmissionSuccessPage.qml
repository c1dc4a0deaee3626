import QtQuick
import App
import App.features.visa

// "/ravu/visa/submit/success" and, with physical, "/ravu/visa/physical/submit/success": the
// application was submitted; Confirm leaves (a physical one first tells the shell and card tab).
BasePage {
    id: page
    objectName: physical ? "visaPhysicalSubmissionSuccessPage" : "visaSubmissionSuccessPage"
    property var routeArguments
    property bool physical: false
    readonly property QtObject success: VisaServices.submissionSuccess(page, page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            title: ""
            backCallback: function() { Router.back() }
        }
    }

    Column {
        x: 24
        width: page.width - 48
        spacing: 16
        topPadding: 40
        ExImage {
            name: "icon_visa_success"
            width: 60
            height: 60
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("str_finance_submit_success")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
        }
        Text {
            objectName: "visaSubmissionMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text(page.physical ? "visa_physical_card_submission_success_message" : "visa_account_6")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.3 * ScreenUtil.fontPixels(font)
        }
        Item { width: 1; height: 16 }
        Rectangle {
            objectName: "visaSubmissionConfirm"
            width: parent.width
            height: 46
            radius: 23
            color: AppTheme.colors.btnPrimary
            Text {
                anchors.centerIn: parent
                text: Lt.text("finance_bonus_tip_ok")
                color: AppTheme.colors.textOnBtn
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: page.success.onConfirm() }
        }
    }
}
