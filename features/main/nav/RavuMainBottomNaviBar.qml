import QtQuick
import Qt.labs.lottieqt
import QtQuick.Layouts
import App

// The bottom bar: five items spread evenly (icon, label), the selected one in the accent colour.
Rectangle {
    id: bar
    objectName: "ravuMainBottomNaviBar"

    property QtObject controller: null
    property QtObject home: null

    // Without the home controller the bar has no items (the controller says why in the log).
    readonly property var items: bar.controller ? (bar.home, bar.controller.bottomItemData()) : []
    readonly property bool dark: AppThemeData.isDarkMode

    // The row sits inside the bottom safe area; the bar's colour runs under the inset.
    height: 0.5 + ScreenUtil.h(46) + ScreenUtil.bottomSafeInset
    color: AppTheme.colors.reversWhite78

    Rectangle {
        objectName: "bottomBarLine"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0.5
        color: AppTheme.colors.cardBg1
    }

    RowLayout {
        id: row
        objectName: "bottomBarRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.bottomSafeInset
        height: ScreenUtil.h(46)
        spacing: 0

        Repeater {
            model: bar.items
            Item {
                id: cell
                required property int index
                required property var modelData
                readonly property bool selected: bar.controller !== null && bar.controller.currentIndex === index
                readonly property bool showLogo: selected && index === 0 && bar.home !== null && !bar.home.anchorBelowFold
                objectName: "bottomTab_" + modelData.id
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Column {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 1

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        readonly property string iconPath: "assets/image/"
                            + (cell.selected || !cell.modelData.imageFollowsTheme || !bar.dark ? "light" : "dark")
                            + "/" + (cell.selected ? cell.modelData.imageFocus : cell.modelData.image) + ".png"
                        readonly property bool tinted: !cell.selected && cell.modelData.tinted
                        ThemedImage {
                            objectName: "bottomTabIcon_" + cell.modelData.id
                            anchors.fill: parent
                            visible: !cell.showLogo && !parent.tinted
                            source: parent.iconPath
                        }
                        ThemedImage {
                            anchors.fill: parent
                            visible: !cell.showLogo && parent.tinted
                            source: parent.iconPath
                            tint: AppTheme.colors.textPrimary
                        }
                        Rectangle {
                            objectName: "bottomTabHomeLogo"
                            anchors.fill: parent
                            visible: cell.showLogo
                            color: AppTheme.colors.whiteBlack
                            // Played once each time the logo comes up, then it rests on its last frame.
                            LottieAnimation {
                                id: homeLogo
                                objectName: "bottomTabHomeLogoPicture"
                                anchors.centerIn: parent
                                source: "qrc:/assets/animations/icon_home_logo_icon.json"
                                loops: 1
                                autoPlay: false
                                width: 40
                                height: 40
                                scale: parent.width / 40
                                readonly property bool shown: cell.showLogo && homeLogo.status === LottieAnimation.Ready
                                onShownChanged: if (shown) homeLogo.gotoAndPlay(0)
                            }
                        }
                    }
                    StyledText {
                        objectName: "bottomTabLabel_" + cell.modelData.id
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Lt.text(cell.modelData.text)
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(10)
                        // The first accent, the same in both themes.
                        color: cell.selected ? "#00ADCB" : "#808080"
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: bar.controller.onItemTap(cell.index)
                }
            }
        }
    }
}
