import QtQuick
import App
import App.features.ai

// The order guidance sheet: four explanation steps, the video step and, without an inviter, the
// binding step; the step counter reads "n/total".
AiSheetFrame {
    id: root

    property var ctrl: null
    readonly property int step: ctrl ? ctrl.currentStep : 0
    readonly property var info: ctrl && step < 4 ? ctrl.steps[step] : null

    objectName: "aiOrderGuidanceSheet"
    onStepChanged: stepArea.contentY = 0

    // Each step's content sits in a fixed area: 580 high and scrolling for the first five, 330 for the binding.
    Flickable {
        id: stepArea
        objectName: "aiGuidanceStepArea"
        width: parent.width
        height: root.step === 5 ? ScreenUtil.w(330) : ScreenUtil.w(580)
        contentWidth: width
        contentHeight: stepContent.implicitHeight
        interactive: root.step !== 5 && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: stepContent
            width: stepArea.width
            spacing: ScreenUtil.w(12)
            Item {
                width: parent.width
                height: ScreenUtil.w(24)
                AiLabelText {
                    objectName: "aiGuidanceCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (root.step + 1) + "/" + (root.ctrl ? root.ctrl.totalSteps : 6)
                    look: "accent"
                    bold: true
                    size: 12
                }
                // The guide can be left at any step: that binds nothing, and it comes back on the next visit.
                ExImage {
                    objectName: "aiGuidanceClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    name: "icon_close"
                    TapHandler { onTapped: Router.closeBottomSheet() }
                }
            }
            AiLabelText {
                objectName: "aiGuidanceTitle"
                width: parent.width
                text: root.info ? root.info.title : (root.step === 4 ? Lt.text("vevoz_how_to_earn") : Lt.text("vevoz_bind_invite"))
                bold: true
                size: 18
            }
            ExImage {
                visible: root.step < 4 || root.step === 5
                width: parent.width
                height: root.step === 5 ? width * 100 / 343 : width * 206 / 343
                fit: "contain"
                name: root.info ? root.info.picture : "order_guidance_step_bind_en"
            }
            Repeater {
                model: root.info ? root.info.bullets : []
                AiLabelText {
                    required property string modelData
                    required property int index
                    objectName: "aiGuidanceBullet" + index
                    width: root.width - ScreenUtil.w(32)
                    text: "•  " + modelData
                    size: 12
                }
            }
            // The video step: the clip's box with its play mark; it plays where video can play.
            Rectangle {
                objectName: "aiGuidanceVideo"
                visible: root.step === 4
                width: parent.width
                height: visible ? width * 473 / 343 : 0
                color: "#060813"
                ExImage {
                    visible: root.ctrl && !root.ctrl.isPlaying
                    anchors.centerIn: parent
                    width: ScreenUtil.w(60)
                    height: ScreenUtil.w(60)
                    name: "video_play"
                }
                ExImage {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: ScreenUtil.w(16)
                    name: root.ctrl && root.ctrl.volume > 0 ? "sound_open" : "sound_close"
                    TapHandler { onTapped: root.ctrl.volume = root.ctrl.volume > 0 ? 0 : 0.5 }
                }
                TapHandler { onTapped: root.ctrl.isPlaying = !root.ctrl.isPlaying }
            }
            // The binding step.
            Column {
                visible: root.step === 5
                width: parent.width
                spacing: ScreenUtil.w(10)
                AiLabelText { width: parent.width; text: Lt.text("vevoz_invite_tip"); color: AppTheme.colors.warningDefault; bold: true; size: 12 }
                Rectangle {
                    width: parent.width
                    height: ScreenUtil.w(44)
                    radius: ScreenUtil.w(8)
                    color: AppTheme.colors.bgCommonPrimary
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    TextInput {
                        id: code
                        objectName: "aiGuidanceCode"
                        x: ScreenUtil.w(12)
                        width: parent.width - ScreenUtil.w(24)
                        anchors.verticalCenter: parent.verticalCenter
                        maximumLength: 50
                        enabled: root.ctrl && !root.ctrl.skipInvite
                        text: root.ctrl ? root.ctrl.inviteCode : ""
                        onTextEdited: root.ctrl.inviteCode = text
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(14)
                        clip: true
                        Text {
                            textFormat: Text.PlainText
                            visible: code.text.length === 0
                            text: Lt.text("vevoz_enter_invite_code")
                            color: AppTheme.colors.textTertiary
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                    }
                }
                Row {
                    objectName: "aiGuidanceSkip"
                    spacing: ScreenUtil.w(6)
                    ExImage { name: root.ctrl && root.ctrl.skipInvite ? "icon_selected" : "icon_not_selected"; width: ScreenUtil.w(16); height: ScreenUtil.w(16) }
                    AiLabelText { text: Lt.text("vevoz_skip_invite"); size: 12 }
                    TapHandler { onTapped: root.ctrl.skipInvite = !root.ctrl.skipInvite }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(16)
        AiDialogButton {
            objectName: "aiGuidancePrevious"
            visible: root.step > 0
            width: (parent.width - parent.spacing) / 2
            height: ScreenUtil.w(40)
            accent: false
            text: Lt.text("vevoz_previous_step")
            onPressed: root.ctrl.previous()
        }
        AiDialogButton {
            objectName: root.step === 5 ? "aiGuidanceComplete" : "aiGuidanceNext"
            width: root.step > 0 ? (parent.width - parent.spacing) / 2 : parent.width
            height: ScreenUtil.w(40)
            enabled: root.step !== 5 || (root.ctrl && root.ctrl.canComplete)
            text: root.step === 5 ? Lt.text("vevoz_completed") : Lt.text("vevoz_next_step")
            onPressed: root.step === 5 ? root.ctrl.complete() : root.ctrl.next()
        }
    }
}
