import QtQuick
import App

// The loading overlay in the overlay layer: the mask of the last show, the indicator in the middle
// with the show's status line under it, and a touch blocker unless the mask type is none. A tap on
// it does not dismiss it.
Item {
    id: root

    objectName: "loadingOverlay"
    opacity: LoadingState.visible ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Rectangle {
        objectName: "loadingOverlayMask"
        anchors.fill: parent
        visible: LoadingState.maskType !== "none"
        color: LoadingState.maskColor
    }

    MouseArea {
        objectName: "loadingOverlayBlocker"
        anchors.fill: parent
        enabled: LoadingState.blocksTaps
        visible: LoadingState.blocksTaps
        preventStealing: true
    }

    Rectangle {
        objectName: "loadingOverlayBox"
        anchors.centerIn: parent
        width: indicator.width
        height: indicator.height
        radius: LoadingState.boxRadius
        color: "transparent"

        LoadingIndicatorWidget {
            id: indicator
            size: 60
        }
    }

    StyledText {
        objectName: "loadingOverlayStatus"
        anchors.top: parent.verticalCenter
        anchors.topMargin: indicator.height / 2 + 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 48)
        visible: LoadingState.status !== ""
        text: LoadingState.status
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: AppTheme.colors.textPrimary
    }
}
