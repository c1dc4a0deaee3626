import QtQuick
import App
import App.features.ai
import App.features.trade

// The order guidance sheet: four explanation steps, the video step and, without an inviter, the
// binding step; the step counter reads "n/total".
AiSheetFrame {
    id: root

    property var ctrl: null
    readonly property int step: ctrl ? ctrl.currentStep : 0
    readonly property var info: ctrl && step < 4 ? ctrl.steps[step] : null

    objectName: "aiOrderGuidanceSheet"
    color: AppTheme.colors.bgCommonPrimary
    onStepChanged: stepArea.contentY = 0

    // Each step's content sits in a fixed area: 580 high and scrolling for the first five, 330 for the binding;
    // heights follow the screen's height, widths its width.
    Flickable {
        id: stepArea
        objectName: "aiGuidanceStepArea"
        width: parent.width
        height: root.step === 5 ? ScreenUtil.h(330) : ScreenUtil.h(580)
        contentWidth: width
        contentHeight: stepContent.implicitHeight
        interactive: root.step !== 5 && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: stepContent
            width: stepArea.width
            spacing: ScreenUtil.w(12)
            AiLabelText {
                objectName: "aiGuidanceCounter"
                text: (root.step + 1) + "/" + (root.ctrl ? root.ctrl.totalSteps : 6)
                color: "#00ADCB"
                size: 12
                font.weight: Font.Bold
            }
            // The binding step shows its picture above its title.
            ExImage {
                objectName: "aiGuidanceBindPicture"
                visible: root.step === 5
                width: parent.width
                height: visible ? ScreenUtil.h(100) : 0
                fit: "contain"
                name: "order_guidance_step_bind_en"
            }
            AiLabelText {
                objectName: "aiGuidanceTitle"
                width: parent.width
                text: root.info ? root.info.title : (root.step === 4 ? Lt.text("vevoz_how_to_earn") : Lt.text("vevoz_bind_invite"))
                bold: true
                size: 18
            }
            ExImage {
                objectName: "aiGuidancePicture"
                visible: root.step < 4
                width: parent.width
                height: visible ? ScreenUtil.h(206) : 0
                fit: "contain"
                name: root.info ? root.info.picture : ""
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
            // The video step: a spinner until the player is set up, then its view at the clip's ratio,
            // the play mark while paused and the sound switch.
            Rectangle {
                id: videoBox
                objectName: "aiGuidanceVideo"
                readonly property QtObject player: root.ctrl ? root.ctrl.mVideoPlayerController : null
                readonly property real ratio: videoBox.player ? videoBox.player.aspectRatio : 1
                visible: root.step === 4
                width: parent.width
                height: visible ? ScreenUtil.h(473) : 0
                color: "#060813"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.ctrl.tapVideo()
                }
                CircularProgressIndicator {
                    objectName: "aiGuidanceVideoBusy"
                    anchors.centerIn: parent
                    visible: videoBox.visible && root.ctrl !== null && !root.ctrl.videoReady
                }
                Item {
                    objectName: "aiGuidanceVideoView"
                    anchors.centerIn: parent
                    visible: root.ctrl !== null && root.ctrl.videoReady
                    width: Math.min(parent.width, parent.height * videoBox.ratio)
                    height: width / videoBox.ratio
                    // Loaded with the sheet, so the clip is ready by the time its step comes.
                    Loader {
                        anchors.fill: parent
                        active: videoBox.player !== null && videoBox.player.videoAvailable()
                        source: "OrderGuidanceVideo.qml"
                        onLoaded: item.player = Qt.binding(function() { return videoBox.player })
                    }
                }
                ExImage {
                    objectName: "aiGuidancePlayMark"
                    visible: root.ctrl && !root.ctrl.isPlaying
                    anchors.centerIn: parent
                    width: ScreenUtil.w(60)
                    height: ScreenUtil.h(60)
                    name: "video_play"
                }
                ExImage {
                    objectName: "aiGuidanceSound"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: ScreenUtil.w(16)
                    name: root.ctrl && root.ctrl.volume > 0 ? "sound_open" : "sound_close"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.ctrl.tapSound()
                    }
                }
                // Where this process cannot play video the player's view stays empty.
                Component.onCompleted: if (videoBox.player && !videoBox.player.videoAvailable()) videoBox.player.reportFailed()
            }
            // The binding step.
            Column {
                visible: root.step === 5
                width: parent.width
                spacing: ScreenUtil.w(10)
                AiLabelText { width: parent.width; text: Lt.text("vevoz_invite_tip"); color: AppTheme.colors.warningDefault; bold: true; size: 12 }
                InputField {
                    objectName: "aiGuidanceCode"
                    width: parent.width
                    hintText: Lt.text("vevoz_enter_invite_code")
                    maxLength: 50
                    keyboardType: "emailAddress"
                    textInputAction: "next"
                    text: root.ctrl ? root.ctrl.inviteCode : ""
                    onChanged: (value) => root.ctrl.inviteCode = value
                }
                AppCheckbox {
                    objectName: "aiGuidanceSkip"
                    checked: root.ctrl ? root.ctrl.skipInvite : false
                    label: Lt.text("vevoz_skip_invite")
                    onChanged: (value) => root.ctrl.skipInvite = value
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
            height: ScreenUtil.h(40)
            accent: false
            backgroundColor: AppTheme.colors.btnSecondary
            text: Lt.text("vevoz_previous_step")
            onPressed: root.ctrl.previous()
        }
        AiDialogButton {
            objectName: root.step === 5 ? "aiGuidanceComplete" : "aiGuidanceNext"
            width: root.step > 0 ? (parent.width - parent.spacing) / 2 : parent.width
            height: ScreenUtil.h(40)
            backgroundColor: AppTheme.colors.btnPrimary
            enabled: root.step !== 5 || (root.ctrl && root.ctrl.canComplete)
            text: root.step === 5 ? Lt.text("vevoz_completed") : Lt.text("vevoz_next_step")
            onPressed: root.step === 5 ? root.ctrl.complete() : root.ctrl.next()
        }
    }
}
