import QtQuick
import QtQuick.Window
import App

// The app's confirmation and notice dialog (showOkDialog). The controller holds the texts and runs
// the caller's actions: OK closes first (when it dismisses) and then acts; Cancel acts, then closes.
Rectangle {
    id: root

    property QtObject dialog: null
    property bool hasTipImg: false
    property int contentTextAlign: Text.AlignLeft
    property Component titleWidget: null
    property Component contentWidget: null

    readonly property string title: root.dialog ? root.dialog.title : ""
    readonly property string content: root.dialog ? root.dialog.content : ""
    readonly property bool twoButtons: root.dialog ? root.dialog.twoButtons : true
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    readonly property bool landscape: root.screenWidth > root.screenHeight
    readonly property real maxHeight: root.screenHeight * (root.landscape ? 0.8 : 0.75)
    readonly property real topInset: 20
    readonly property real bottomInset: root.twoButtons ? 20 : 0

    objectName: "okDialog"
    width: root.screenWidth * (root.landscape ? 0.38 : 0.95)
    height: Math.min(root.maxHeight, root.topInset + column.implicitHeight + root.bottomInset + (bar.visible ? bar.height : 0))
    radius: ScreenUtil.r(12)
    color: AppThemeData.colors.pageSecondary
    clip: true

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: root.topInset
        width: root.width - 2 * ScreenUtil.w(16)
        readonly property real fixedPart: titleRow.height + gaps.height + spacer.height + buttons.height

        Item {
            id: titleRow
            width: parent.width
            height: root.hasTipImg ? tipColumn.height + 16 : (titleLoader.active ? titleLoader.height : titleText.implicitHeight)
            Text {
                id: titleText
                objectName: "okDialogTitle"
                visible: !root.hasTipImg && !titleLoader.active
                width: parent.width
                text: root.title
                wrapMode: Text.Wrap
                color: AppThemeData.colors.textPrimary
                font.family: AppThemeData.fontFamily
                font.pixelSize: ScreenUtil.sp(16)
                font.weight: Font.Bold
                lineHeight: 1.5
            }
            Loader {
                id: titleLoader
                width: parent.width
                active: !root.hasTipImg && root.titleWidget !== null
                sourceComponent: root.titleWidget
            }
            Column {
                id: tipColumn
                visible: root.hasTipImg
                x: 20
                y: 8
                width: parent.width - 20
                spacing: ScreenUtil.h(24)
                SafeSvgAsset {
                    objectName: "okDialogTipImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.w(80)
                    path: "assets/ravu_images/trade/futures_cancel_tips.svg"
                }
                Text {
                    objectName: "okDialogTipTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.title
                    wrapMode: Text.Wrap
                    color: AppThemeData.colors.textPrimary
                    font.family: AppThemeData.fontFamily
                    font.pixelSize: ScreenUtil.sp(16)
                    font.weight: Font.Bold
                    lineHeight: 1.5
                }
            }
        }

        Item {
            id: gaps
            width: 1
            height: (root.title.length > 0 && root.content.length > 0 && !root.hasTipImg ? ScreenUtil.h(16) : 0)
                    + (root.hasTipImg ? 0 : ScreenUtil.h(8))
        }

        Flickable {
            id: body
            objectName: "okDialogBody"
            width: parent.width
            height: Math.min(contentHeight, Math.max(0, root.maxHeight - root.topInset - root.bottomInset
                                                     - column.fixedPart - (bar.visible ? bar.height : 0)))
            contentHeight: bodyLoader.active ? bodyLoader.height : contentText.implicitHeight
            clip: true
            interactive: contentHeight > height
            Text {
                id: contentText
                objectName: "okDialogContent"
                visible: !bodyLoader.active
                width: body.width
                text: root.content
                wrapMode: Text.Wrap
                horizontalAlignment: root.contentTextAlign
                color: AppThemeData.colors.textSecondary
                font.family: AppThemeData.fontFamily
                font.pixelSize: ScreenUtil.sp(14)
                lineHeight: 20 / 14
            }
            Loader {
                id: bodyLoader
                width: body.width
                active: root.contentWidget !== null
                sourceComponent: root.contentWidget
            }
        }

        Item { id: spacer; width: 1; height: ScreenUtil.h(24) }

        Row {
            id: buttons
            visible: root.twoButtons
            width: parent.width
            height: visible ? cancelButton.height : 0
            spacing: ScreenUtil.h(16)
            CustomInkWell {
                id: cancelButton
                objectName: "okDialogCancel"
                width: (buttons.width - buttons.spacing) / 2
                height: cancelLabel.implicitHeight + 2 * ScreenUtil.h(10)
                onTap: if (root.dialog) root.dialog.tapCancel()
                Rectangle {
                    anchors.fill: parent
                    radius: ScreenUtil.r(20)
                    color: AppThemeData.colors.dividerPrimary
                    TokenText {
                        id: cancelLabel
                        anchors.centerIn: parent
                        width: parent.width - 2 * ScreenUtil.w(8)
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        token: "semiBold14btnPrimary"
                        text: root.dialog ? root.dialog.cancelText : ""
                    }
                }
            }
            CustomInkWell {
                objectName: "okDialogOk"
                width: (buttons.width - buttons.spacing) / 2
                height: cancelButton.height
                onTap: if (root.dialog) root.dialog.tapOk()
                Rectangle {
                    anchors.fill: parent
                    radius: ScreenUtil.r(20)
                    color: AppThemeData.colors.btnPrimary
                    TokenText {
                        anchors.centerIn: parent
                        width: parent.width - 2 * ScreenUtil.w(8)
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        token: "semiBold14textWhite"
                        text: root.dialog ? root.dialog.okText : ""
                    }
                }
            }
        }
    }

    CustomInkWell {
        id: bar
        objectName: "okDialogOkBar"
        visible: !root.twoButtons
        anchors.bottom: parent.bottom
        width: parent.width
        height: barLabel.implicitHeight + 24
        onTap: if (root.dialog) root.dialog.tapOk()
        Rectangle {
            width: parent.width
            height: 1
            color: AppThemeData.colors.bg3
        }
        TokenText {
            id: barLabel
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            token: "semiBold14textPrimary"
            text: root.dialog ? root.dialog.okText : ""
        }
    }
}
