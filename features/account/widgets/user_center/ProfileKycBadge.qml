import QtQuick
import App

// The identity-verification badge of the profile header: one of the four basic states.
Item {
    id: root

    /// 0 unverified, 1 under review, 2 rejected, 3 verified.
    property int status: 0

    readonly property bool verified: root.status === 3
    readonly property var keys: ["kyc_status_unverified", "status_under_review", "kyc_status_rejected", "kyc_status_verified"]
    readonly property color textColor: ["#A0A3A7", "#FECA39", "#FC495C",
                                        AppTheme.isDarkMode ? "#00D9FF" : "#00BDDE"][Math.max(0, Math.min(3, root.status))]
    readonly property color backgroundColor: ["#EAEBEC", "#26FECA39", "#1AFC495C",
                                              AppTheme.isDarkMode ? "#1A00D9FF" : "#1A00BDDE"][Math.max(0, Math.min(3, root.status))]

    objectName: "profileKycBadge"
    implicitWidth: label.x + label.width
    implicitHeight: ScreenUtil.h(20)
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        id: label
        x: root.verified ? ScreenUtil.w(9) : 0
        height: ScreenUtil.h(20)
        width: text.implicitWidth + ScreenUtil.w(root.verified ? 11 : 6) + ScreenUtil.w(6)
        radius: ScreenUtil.r(4)
        color: root.backgroundColor
        StyledText {
            id: text
            objectName: "profileKycBadgeText"
            x: ScreenUtil.w(root.verified ? 11 : 6)
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text(root.keys[Math.max(0, Math.min(3, root.status))])
            weight: "medium"
            pixelSize: ScreenUtil.sp(12)
            maximumLineCount: 1
            color: root.textColor
        }
    }
    ThemedImage {
        visible: root.verified
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(18)
        height: ScreenUtil.w(18)
        source: AppTheme.isDarkMode ? "assets/image/dark/kyc_vector.svg" : "assets/image/light/kyc_vector.svg"
    }
}
