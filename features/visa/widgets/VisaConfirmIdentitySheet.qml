import QtQuick
import App

// The checklist before a card application: each row shows its done mark or the pill that leads to
// the flow finishing it; "Apply Now" works once every row is done.
Rectangle {
    id: root
    objectName: "visaConfirmIdentitySheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + 40 + ScreenUtil.bottomSafeInset
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "VisaConfirmIdentityController"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController

    component CheckRow: Item {
        id: row
        property string label
        property bool done: false
        property string pill
        signal tapped()
        width: parent.width
        height: 48
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 120
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.label
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
        ExImage {
            objectName: row.objectName + "Done"
            visible: row.done
            name: "icon_visa_right"
            width: ScreenUtil.w(20)
            height: ScreenUtil.w(20)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            objectName: row.objectName + "Pill"
            visible: !row.done
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: pillText.implicitWidth + 24
            height: 26
            radius: 13
            color: "#00BDDE"
            Text {
                id: pillText
                objectName: row.objectName + "PillText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.pill
                color: "white"
                font.pointSize: ScreenUtil.spFont(12)
            }
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: row.tapped() }
        }
    }

    Column {
        id: column
        x: 16
        y: 20
        width: parent.width - 32
        spacing: 4
        Item {
            width: parent.width
            height: title.implicitHeight + 8
            Text {
                id: title
                width: parent.width - 40
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: Lt.text("visa_identity_info")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                objectName: "visaIdentityClose"
                anchors.right: parent.right
                text: "✕"
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(16)
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.closeBottomSheet() }
            }
        }
        CheckRow {
            objectName: "visaIdentityHolder"
            label: Lt.text("my_team_cardholder_info")
            done: root.ctl ? root.ctl.holderDone : false
            pill: Lt.text(root.ctl && root.ctl.hasHolder ? "futures_modify" : "to_set")
            onTapped: root.ctl.onModifyTap(root.ctl.hasHolder)
        }
        CheckRow {
            objectName: "visaIdentityEmail"
            label: Lt.text("visa_email")
            done: root.ctl ? root.ctl.emailText : false
            pill: Lt.text("gobound")
            onTapped: root.ctl.onBindEmailTap()
        }
        CheckRow {
            objectName: "visaIdentityPhone"
            label: Lt.text("visa_phone")
            done: root.ctl ? root.ctl.mobileText : false
            pill: Lt.text("gobound")
            onTapped: root.ctl.onBindMobileTap()
        }
        CheckRow {
            objectName: "visaIdentityGoogle"
            label: Lt.text("ga_google_authentication")
            done: root.ctl ? root.ctl.bindStatus : false
            pill: Lt.text("gobound")
            onTapped: root.ctl.onBindGoogleTap()
        }
        CheckRow {
            objectName: "visaIdentityKyc"
            visible: root.ctl ? root.ctl.isKycRequired : false
            label: "KYC" + Lt.text("identity_verification")
            done: root.ctl ? root.ctl.isKycVerified : false
            pill: Lt.text(root.ctl && root.ctl.kycUnderReview ? "status_under_review" : "kyc_to_verify")
            onTapped: root.ctl.kycUnderReview ? root.ctl.onKycUnderReviewTap() : root.ctl.onKycTap()
        }
        Item { width: 1; height: 12 }
        Rectangle {
            id: apply
            objectName: "visaIdentityApply"
            readonly property bool enabled: root.ctl ? root.ctl.isAllVerified : false
            width: parent.width
            height: 46
            radius: 23
            color: enabled ? AppTheme.colors.btnPrimary : AppTheme.colors.bgCommonSecondary
            Text {
                anchors.centerIn: parent
                text: Lt.text("visa_apply")
                color: apply.enabled ? AppTheme.colors.textOnBtn : AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; enabled: apply.enabled; onClicked: root.ctl.onApplyNow() }
        }
    }
}
