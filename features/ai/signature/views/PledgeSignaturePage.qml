import QtQuick
import App
import App.features.ai

// The landscape signing pad of the risk notice: back keeps the strokes, Completed returns once
// something is signed, the bin clears. Strokes widen and thin with the pen's speed.
Rectangle {
    id: root
    property var routeArguments
    objectName: "pledgeSignaturePage"
    color: AppTheme.colors.bg2

    PledgeSignaturePageState {
        id: pageState
        routeArgument: root.routeArguments
    }

    // Inside the safe area: the bars the page hides may still take their room.
    Item {
        id: topBar
        y: ScreenUtil.statusBarHeight
        width: parent.width
        height: 48
        ThemedImage {
            objectName: "signatureBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: "assets/images/common/icon_nav_back.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: pageState._onCancel() }
        }
        Text {
            anchors.centerIn: parent
            text: Lt.text("ravu_payee_sign_title")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.DemiBold
        }
        Rectangle {
            objectName: "signatureDone"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: doneText.implicitWidth + 24
            height: 28
            radius: 14
            color: pageState.hasSignature ? AppTheme.colors.textPrimary : "transparent"
            Text {
                id: doneText
                anchors.centerIn: parent
                text: Lt.text("finish")
                color: pageState.hasSignature ? AppTheme.colors.textOnBtn : AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
            }
            TapHandler { onTapped: pageState._onDone() }
        }
    }

    Item {
        id: area
        anchors.top: topBar.bottom
        anchors.bottom: trash.top
        anchors.bottomMargin: 8
        width: parent.width
        Rectangle {
            anchors.centerIn: parent
            height: Math.min(area.height - 8, (area.width - 32) / 2.5)
            width: height * 2.5
            radius: 12
            color: AppTheme.colors.bg0
            SignaturePad {
                objectName: "signaturePad"
                anchors.fill: parent
                control: pageState.control
                penColor: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "signaturePadHint"
                anchors.centerIn: parent
                visible: !pageState.hasSignature
                text: Lt.text("ai_stake_text_184")
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(24)
                font.weight: Font.Medium
            }
        }
    }

    ThemedImage {
        id: trash
        objectName: "signaturePadTrash"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 + ScreenUtil.bottomSafeInset
        width: 24
        height: 24
        source: "assets/images/common/ic_trash_can.svg"
        tint: AppTheme.colors.textPrimary
        TapHandler { onTapped: pageState._onClear() }
    }
}
