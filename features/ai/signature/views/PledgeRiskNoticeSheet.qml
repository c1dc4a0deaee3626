import QtQuick
import App

// The risk notice of a first pledge: the notice, a preview of the hand signature (a tap opens the
// signing page with a fresh signature, the bin clears it) and Cancel / Confirm Pledge. The notice
// and the preview are the region captured on confirm.
Rectangle {
    id: root
    property var notice: null
    objectName: "pledgeRiskNoticeSheet"
    // Read on each change of the sheet's state.
    property int revision: 0
    readonly property bool signedNow: root.revision >= 0 && root.notice ? root.notice.signedNow() === true : false
    readonly property bool uploading: root.revision >= 0 && root.notice ? root.notice.uploadingNow() === true : false
    Connections {
        target: root.notice
        function onStateChanged() { root.revision++ }
    }

    width: parent ? parent.width : ScreenUtil.screenWidth
    height: Math.min(ScreenUtil.screenHeight - 60, flick.contentHeight + 20 + buttons.height + 24 + ScreenUtil.bottomSafeInset)
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    Rectangle {
        objectName: "riskNoticeHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 36
        height: 4
        radius: 2
        color: Qt.rgba(AppTheme.colors.textSecondary.r, AppTheme.colors.textSecondary.g, AppTheme.colors.textSecondary.b, 0.3)
    }

    Flickable {
        id: flick
        objectName: "riskNoticeScroll"
        y: 20
        x: 16
        width: parent.width - 32
        height: parent.height - 20 - buttons.height - 24 - ScreenUtil.bottomSafeInset
        contentHeight: capture.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: capture
            objectName: "riskNoticeCapture"
            width: flick.width
            height: noticeText.implicitHeight
            color: AppTheme.colors.bgCommonPrimary
            Column {
                id: noticeText
                width: parent.width
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    text: Lt.text("ai_stake_text_172")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.DemiBold
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: Lt.text("ai_stake_text_173")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: [["ai_stake_text_174", "ai_stake_text_175"], ["ai_stake_text_176", "ai_stake_text_177"],
                            ["ai_stake_text_178", "ai_stake_text_179"], ["ai_stake_text_180", "ai_stake_text_181"]]
                    delegate: Column {
                        required property var modelData
                        width: noticeText.width
                        spacing: 6
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: Lt.text(modelData[0])
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: Lt.text(modelData[1])
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Rectangle {
                    id: preview
                    objectName: "signaturePreview"
                    width: parent.width
                    height: 170
                    radius: 12
                    color: AppTheme.colors.bg2
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Text {
                        textFormat: Text.PlainText
                        objectName: "signatureHint"
                        anchors.centerIn: parent
                        visible: !root.signedNow
                        text: Lt.text("ai_stake_text_182")
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    TapHandler { onTapped: if (!root.uploading) root.notice.openPad() }
                    SignaturePad {
                        objectName: "signaturePreviewStrokes"
                        visible: root.signedNow
                        readOnly: true
                        anchors.centerIn: parent
                        height: parent.height - 24
                        width: Math.min(parent.width - 24, height * 2.5)
                        control: root.notice ? root.notice.control : null
                        penColor: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "signatureTrash"
                        visible: root.signedNow
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 12
                        anchors.bottomMargin: 12
                        width: 24
                        height: 24
                        source: "assets/images/common/ic_trash_can.svg"
                        tint: AppTheme.colors.textPrimary
                        MouseArea { anchors.fill: parent; onClicked: if (!root.uploading) root.notice.clearSignature() }
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        height: 44
        spacing: 12
        Rectangle {
            objectName: "riskNoticeCancel"
            width: (parent.width - 12) / 2
            height: 44
            radius: 22
            color: AppTheme.colors.bg2
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: Lt.text("cancel")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
            TapHandler { onTapped: root.notice.cancel() }
        }
        Rectangle {
            objectName: "riskNoticeConfirm"
            readonly property bool enabledNow: root.signedNow && !root.uploading
            width: (parent.width - 12) / 2
            height: 44
            radius: 22
            color: enabledNow ? AppTheme.colors.textPrimary : AppTheme.colors.bg2
            Text {
                textFormat: Text.PlainText
                objectName: "riskNoticeConfirmLabel"
                anchors.centerIn: parent
                visible: !root.uploading
                text: Lt.text("ai_stake_text_183")
                color: parent.enabledNow ? AppTheme.colors.textOnBtn : AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
            CircularProgressIndicator {
                objectName: "riskNoticeConfirmProgress"
                anchors.centerIn: parent
                visible: root.uploading
                size: 20
                lineWidth: 2
                color: AppTheme.colors.textOnBtn
            }
            TapHandler { onTapped: if (parent.enabledNow) root.notice.confirm(capture, AppTheme.colors.bgCommonPrimary) }
        }
    }
}
