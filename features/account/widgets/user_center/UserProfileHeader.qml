import QtQuick
import App
import App.features.account

// The top of the user centre: a guest's welcome with Start Journey, or the signed-in user's avatar,
// name, copyable UID, verification badge and VIP card. Holds no state; the page hands it everything.
Item {
    id: root

    property bool isLogin: false
    property string displayName
    property string uid
    property string headImg
    property int kycStatus: 0
    property string vipName: "VIP0"
    property int vipLevel: 0
    property string vipLogo
    property string vipRateText: "--"
    /// The VIP customer-service entry's controller; the entry stays hidden without it.
    property QtObject vipEntry: null

    signal login()
    signal editProfile()
    signal copyUid()
    signal openKyc()
    signal openVipLevel()

    objectName: "userProfileHeader"
    width: parent ? parent.width : 375
    height: (root.isLogin ? signedIn.implicitHeight : guest.implicitHeight) + ScreenUtil.h(20)

    TapHandler { enabled: root.isLogin; onTapped: root.editProfile() }

    Column {
        id: guest
        objectName: "userProfileHeaderGuest"
        visible: !root.isLogin
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        topPadding: ScreenUtil.h(47)
        spacing: 0

        StyledText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("welcome_to")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(20)
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: ScreenUtil.h(34) }
        ExImage {
            objectName: "userProfileGuestPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(168)
            height: ScreenUtil.w(120)
            name: "ic_no_login_tx"
        }
        Item { width: 1; height: ScreenUtil.h(32) }
        Rectangle {
            objectName: "userProfileStartJourney"
            width: parent.width
            height: ScreenUtil.h(48)
            radius: height / 2
            color: "transparent"
            // Corner to corner, which a Rectangle's gradient cannot draw.
            Canvas {
                objectName: "userProfileStartJourneyFill"
                anchors.fill: parent
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    if (width <= 0 || height <= 0)
                        return
                    const g = ctx.createLinearGradient(0, 0, width, height)
                    g.addColorStop(0, "#67EDFF")
                    g.addColorStop(0.5, "#64FFCB")
                    g.addColorStop(1, "#1BABF4")
                    ctx.fillStyle = g
                    ctx.beginPath()
                    ctx.roundedRect(0, 0, width, height, height / 2, height / 2)
                    ctx.fill()
                }
            }
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("home_page_start_the_journey")
                weight: "semiBold"
                objectName: "userProfileStartJourneyText"
                pixelSize: ScreenUtil.sp(16)
                // Black on the light gradient in both themes.
                color: "#000000"
            }
            TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.login() }
        }
    }

    Column {
        id: signedIn
        objectName: "userProfileHeaderSignedIn"
        visible: root.isLogin
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        topPadding: ScreenUtil.h(28)
        spacing: ScreenUtil.h(20)

        Item {
            width: parent.width
            height: ScreenUtil.w(64)
            CircleUserAvatar {
                id: avatar
                objectName: "userProfileAvatar"
                width: ScreenUtil.w(64)
                height: ScreenUtil.w(64)
                imageUrl: root.headImg
            }
            Column {
                anchors.left: avatar.right
                anchors.leftMargin: ScreenUtil.w(16)
                anchors.right: enter.left
                anchors.rightMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                // The UID line carries the 4 below it; nothing else sits between the three lines.
                spacing: 0
                StyledText {
                    objectName: "userProfileName"
                    width: parent.width
                    text: root.displayName
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(18)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    id: uidLine
                    objectName: "userProfileUidLine"
                    spacing: ScreenUtil.w(2)
                    bottomPadding: ScreenUtil.h(4)
                    StyledText {
                        objectName: "userProfileUid"
                        // One line: a long id ends in an ellipsis before the copy icon.
                        width: Math.min(implicitWidth, Math.max(0, uidLine.parent.width - ScreenUtil.w(14)))
                        maximumLineCount: 1
                        text: "UID:" + root.uid
                        pixelSize: ScreenUtil.sp(12)
                        elide: Text.ElideRight
                        color: AppTheme.colors.textSecondary
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(12)
                        height: ScreenUtil.w(12)
                        source: "assets/image/svg/ic_new_copy.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.copyUid() }
                }
                ProfileKycBadge {
                    status: root.kycStatus
                    TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.openKyc() }
                }
            }
            ThemedImage {
                id: enter
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                source: "assets/image/svg/arrow_enter.svg"
                tint: AppTheme.colors.textPrimary
            }
        }

        Column {
            width: parent.width
            spacing: ScreenUtil.h(16)
        Rectangle {
            objectName: "userProfileVipCard"
            width: parent.width
            height: ScreenUtil.h(80)
            radius: ScreenUtil.r(8)
            color: AppTheme.isDarkMode ? "#00161A" : "#F2FCFD"
            border.width: 1
            border.color: AppTheme.isDarkMode ? "#004855" : "#4D00BDDE"
            BoxShadow {
                id: vipShadow
                anchors.fill: parent
                anchors.margins: -vipShadow.extent
                z: -1
                color: "#1A6CD5FF"
                cornerRadius: ScreenUtil.r(8)
                blurRadius: ScreenUtil.r(4)
                offsetY: ScreenUtil.h(4)
            }
            Column {
                x: ScreenUtil.w(16)
                y: ScreenUtil.h(12)
                width: parent.width - ScreenUtil.w(32)
                spacing: ScreenUtil.h(8)
                Item {
                    width: parent.width
                    height: ScreenUtil.h(24)
                    Image {
                        id: vipLogo
                        objectName: "userProfileVipLogo"
                        anchors.verticalCenter: parent.verticalCenter
                        height: ScreenUtil.h(24)
                        width: status === Image.Ready ? implicitWidth * height / Math.max(1, implicitHeight) : 0
                        fillMode: Image.PreserveAspectFit
                        source: root.vipLogo ? "qrc:/" + root.vipLogo : ""
                    }
                    StyledText {
                        objectName: "userProfileVipGreeting"
                        anchors.left: vipLogo.right
                        anchors.leftMargin: vipLogo.width > 0 ? ScreenUtil.w(4) : 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - ScreenUtil.w(24) - x
                        text: Lt.message("dear_vip_user", [root.vipName])
                        weight: "semiBold"
                        wrapMode: Text.Wrap
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        source: "assets/images/icon_arrow_right.svg"
                        tint: AppTheme.colors.textPrimary
                    }
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.h(18)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        ThemedImage {
                            objectName: "userHeaderTrophy"
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(12)
                            height: ScreenUtil.w(12)
                            source: "assets/images/my_team/trophy_line.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("vip_privileges")
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("my_team_level_11") + ": "
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                        StyledText {
                            objectName: "userProfileVipRate"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.vipRateText
                            weight: "semiBold"
                            pixelSize: ScreenUtil.sp(12)
                            color: "#00BDDE"
                        }
                    }
                }
            }
            TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.openVipLevel() }
        }
        VipCustomerServiceEntry {
            width: parent.width
            entry: root.vipEntry
            isLogin: root.isLogin
        }
        }
    }
}
