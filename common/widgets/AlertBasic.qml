import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import App

// The app's alerts, drawn from an AlertBasicController: "basic" and "v2" are centred
// dialogs (v2 with an icon and optionally stacked buttons), "bottom" is a sheet with a drag handle.
Item {
    id: root

    property AlertBasicController alert
    readonly property bool sheet: root.alert && root.alert.form === "bottom"
    readonly property bool v2: root.alert && root.alert.form === "v2"

    objectName: "alertBasic"
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    width: root.sheet ? root.screenWidth : root.screenWidth - ScreenUtil.w(48)
    height: frame.height
    // The centred dialogs grow in from nothing; the sheet rises with its own host.
    scale: root.sheet ? 1 : 0
    Component.onCompleted: if (!root.sheet) growIn.start()
    NumberAnimation {
        id: growIn
        target: root
        property: "scale"
        from: 0
        to: 1
        duration: 300
        // fast at first, then easing out
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.35, 0.91, 0.33, 0.97, 1, 1]
    }

    // A filled button: the positive one, or v2's negative one.
    component AlertButton: Rectangle {
        id: button
        property string text
        property color textColor
        property bool outlined: false
        // Only the V2 positive label shrinks to fit; every other label keeps its size.
        property bool shrinks: false
        signal pressed()
        Layout.fillWidth: true
        implicitHeight: ScreenUtil.w(40)
        radius: ScreenUtil.w(30)
        border.width: button.outlined ? 1 : 0
        border.color: AppTheme.colors.textPrimary
        Text {
            objectName: button.objectName + "Label"
            anchors.centerIn: parent
            width: parent.width - ScreenUtil.w(16)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: button.text
            color: button.textColor
            font.family: AppTheme.fontFamily
            font.weight: Font.DemiBold
            font.pointSize: ScreenUtil.spFont(14)
            fontSizeMode: button.shrinks ? Text.HorizontalFit : Text.FixedSize
            minimumPointSize: ScreenUtil.spFont(10)
            elide: button.shrinks ? Text.ElideNone : Text.ElideRight
        }
        CustomInkWell { anchors.fill: parent; onTap: button.pressed() }
    }

    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    readonly property real framePadding: root.sheet ? ScreenUtil.w(24) : root.v2 ? 40 : ScreenUtil.w(40)

    Rectangle {
        id: frame
        objectName: "alertFrame"
        width: root.width
        // At most 80 % of the screen; a longer message scrolls inside.
        height: Math.min(body.implicitHeight + root.framePadding, root.screenHeight * 0.8)
        radius: root.sheet ? ScreenUtil.w(16) : root.v2 ? 16 : ScreenUtil.w(32)
        color: AppTheme.colors.pageSecondary
        // square bottom corners for the sheet
        Rectangle {
            visible: root.sheet
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        Flickable {
            objectName: "alertScroll"
            x: root.v2 ? 16 : ScreenUtil.w(16)
            y: root.sheet ? 0 : root.v2 ? 20 : ScreenUtil.w(24)
            width: parent.width - 2 * x
            height: parent.height - root.framePadding
            contentHeight: body.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive

        ColumnLayout {
            id: body
            width: parent.width
            spacing: 0

            Rectangle {
                visible: root.sheet
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: ScreenUtil.w(6)
                Layout.bottomMargin: ScreenUtil.w(6) + ScreenUtil.w(14)
                implicitWidth: ScreenUtil.w(40)
                implicitHeight: ScreenUtil.w(4)
                radius: ScreenUtil.w(10)
                color: "#484B51"
            }
            SafeSvgAsset {
                visible: root.v2
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 16
                implicitWidth: 60
                implicitHeight: 60
                path: root.alert && root.alert.successIcon ? "assets/images/common/dialog_success.png" : "assets/images/common/dialog_info.png"
            }
            TokenText {
                objectName: "alertTitle"
                visible: root.alert && root.alert.title.length > 0
                Layout.fillWidth: true
                Layout.bottomMargin: root.v2 ? 12 : 8
                token: root.v2 ? "semiBold16textPrimary" : "semiBold18white78"
                horizontalAlignment: root.sheet ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.alert ? root.alert.title : ""
            }
            TokenText {
                objectName: "alertContent"
                visible: root.alert && root.alert.content.length > 0 && root.alert.customContent.toString() === ""
                Layout.fillWidth: true
                token: root.v2 ? "regular14textSecondary" : "regular14white78"
                horizontalAlignment: root.alert && root.alert.textAlign === Qt.AlignHCenter ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                text: root.alert ? root.alert.content : ""
            }
            Loader {
                id: customBody
                objectName: "alertCustomContent"
                active: root.alert && root.alert.customContent.toString() !== ""
                Layout.fillWidth: true
                function make() {
                    if (active && source.toString() === "")
                        setSource(root.alert.customContent, root.alert.customProperties())
                }
                onActiveChanged: make()
                Component.onCompleted: make()
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: root.v2 ? 24 : ScreenUtil.w(12)
                columns: root.alert && root.alert.actionsVertical ? 1 : 2
                columnSpacing: ScreenUtil.w(16)
                rowSpacing: ScreenUtil.w(12)
                layoutDirection: Qt.LeftToRight

                // Stacked: positive on top; in a row: negative first.
                AlertButton {
                    objectName: "alertPositiveTop"
                    shrinks: true
                    visible: root.alert && root.alert.actionsVertical
                    text: root.alert ? root.alert.positiveText : ""
                    color: AppTheme.colors.textPrimary
                    textColor: AppTheme.isDarkMode ? "black" : "white"
                    onPressed: root.alert.pressPositive()
                }
                AlertButton {
                    objectName: "alertNegative"
                    visible: root.alert && root.alert.hasNegative
                    outlined: !root.v2
                    text: root.alert ? root.alert.negativeText : ""
                    color: root.v2 ? AppTheme.colors.bg3 : "transparent"
                    textColor: AppTheme.colors.textPrimary
                    onPressed: root.alert.pressNegative()
                }
                AlertButton {
                    objectName: "alertPositive"
                    shrinks: root.v2
                    visible: root.alert && root.alert.hasPositive && !root.alert.actionsVertical
                    text: root.alert ? root.alert.positiveText : ""
                    color: root.alert && root.alert.positiveBgColor.a > 0 ? root.alert.positiveBgColor : AppTheme.colors.textPrimary
                    textColor: root.alert && root.alert.positiveTextColor.a > 0 ? root.alert.positiveTextColor
                                                                               : (AppTheme.isDarkMode ? "black" : "white")
                    onPressed: root.alert.pressPositive()
                }
            }
        }
        }
    }
}
