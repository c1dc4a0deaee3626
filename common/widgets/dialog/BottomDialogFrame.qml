import QtQuick
import QtQuick.Window
import App

// The frame of the app's bottom sheets around a content component. variant "default": drag handle
// and optional title, height capped at the screen less 76h; "padding": title row with a close
// button and a divider; "custom": a wide handle and a divider, no title. The content closes the
// sheet with Router.closeBottomSheet(value).
Rectangle {
    id: root

    property string variant: "default"
    property url contentUrl
    property var contentProperties: ({})
    property string title: ""
    property url titleWidget
    property var titleProperties: ({})
    property real fixedHeight: -1
    property real fixedHeightFraction: -1
    property real minHeight: 0
    property bool enableDrag: true
    property bool isScrollControlled: false
    property var backgroundColor: undefined
    readonly property Item contentItem: loader.item

    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    readonly property real cap: root.variant === "padding" ? Number.POSITIVE_INFINITY : root.screenHeight - ScreenUtil.h(76)
    readonly property real wantedFixed: root.fixedHeight >= 0 ? root.fixedHeight
                                        : root.fixedHeightFraction >= 0 ? root.fixedHeightFraction * root.screenHeight : -1
    readonly property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    // Content rises above the keyboard and never sits under the home indicator; the padded sheet
    // follows the keyboard only.
    readonly property real bottomInset: root.variant === "padding" ? root.keyboardInset
                                                                    : Math.max(root.keyboardInset, ScreenUtil.bottomSafeInset)
    readonly property real naturalHeight: scroller.y + loader.height + root.bottomInset

    objectName: "bottomDialogFrame"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: root.wantedFixed >= 0 ? Math.min(root.wantedFixed, root.cap)
                                  : Math.min(Math.max(root.naturalHeight, Math.min(root.minHeight, root.cap)), root.cap)
    color: root.backgroundColor !== undefined ? root.backgroundColor : AppTheme.colors.pageSecondary

    // Rounded top corners only: a radius on the whole box and a square patch over the bottom ones.
    radius: ScreenUtil.w(12)
    Rectangle {
        id: squareBottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.radius
        color: root.color
    }

    Column {
        id: column
        width: parent.width

        // default: drag handle
        Item {
            objectName: "bottomDialogHandle"
            visible: root.variant === "default"
            width: parent.width
            height: visible ? 4 * ScreenUtil.scaleWidth + 32 : 0
            Rectangle {
                anchors.centerIn: parent
                width: ScreenUtil.w(44)
                height: ScreenUtil.w(4)
                radius: ScreenUtil.w(2)
                color: AppTheme.colors.borderDefault
            }
            DragHandler {
                target: null
                enabled: root.enableDrag
                yAxis.enabled: true
                xAxis.enabled: false
                onTranslationChanged: if (translation.y > 60) Router.closeBottomSheet()
            }
        }

        // default: title row
        Item {
            objectName: "bottomDialogTitleRow"
            visible: root.variant === "default" && (root.title.length > 0 || root.titleWidget.toString().length > 0)
            width: parent.width
            height: visible ? Math.max(titleText.implicitHeight, titleLoader.height) : 0
            Text {
                id: titleText
                objectName: "bottomDialogTitle"
                visible: root.titleWidget.toString().length === 0
                x: ScreenUtil.w(16)
                width: parent.width - x - ScreenUtil.w(16)
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.colors.white78
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(18)
                font.weight: Font.DemiBold
            }
            Loader {
                id: titleLoader
                x: ScreenUtil.w(16)
                active: root.titleWidget.toString().length > 0
                source: root.titleWidget
                onLoaded: { for (const key in root.titleProperties) item[key] = root.titleProperties[key] }
            }
        }

        // padding: title, close button, divider
        Item {
            objectName: "bottomDialogPaddingHeader"
            visible: root.variant === "padding"
            width: parent.width
            height: visible ? ScreenUtil.h(54) : 0
            // Always draggable: pulling the header down closes the sheet.
            DragHandler {
                objectName: "bottomDialogPaddingDrag"
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onTranslationChanged: if (translation.y > 60) Router.closeBottomSheet()
            }
            TokenText {
                objectName: "bottomDialogPaddingTitle"
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                token: "bold16textPrimary"
                text: root.title
            }
            CustomInkWell {
                objectName: "bottomDialogClose"
                anchors.right: parent.right
                width: ScreenUtil.w(56)
                height: parent.height
                onTap: Router.closeBottomSheet()
                SafeSvgAsset {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    path: "assets/images/icon_close_dialog.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
            }
        }

        // custom: wide handle
        Item {
            objectName: "bottomDialogCustomHandle"
            visible: root.variant === "custom"
            width: parent.width
            height: visible ? ScreenUtil.w(30) : 0
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: ScreenUtil.w(12) + ScreenUtil.w(6)
                width: ScreenUtil.w(60)
                height: ScreenUtil.w(4)
                radius: ScreenUtil.w(4)
                color: AppTheme.colors.inputHovered
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onTranslationChanged: if (translation.y > 60) Router.closeBottomSheet()
            }
        }

        Rectangle {
            visible: root.variant !== "default"
            width: parent.width
            height: visible ? ScreenUtil.h(0.5) : 0
            color: AppTheme.colors.dividerColor
        }

        // Content taller than the room the cap leaves scrolls inside the sheet; a fixed height gives
        // the content all the room, and the content lays itself out in it. A content that scrolls by
        // itself (a list or flickable) is given the room instead, so it keeps its own flicking.
        Flickable {
            id: scroller
            objectName: "bottomDialogScroller"
            readonly property real room: Math.max(0, root.height - root.bottomInset - scroller.y)
            width: parent.width
            height: root.wantedFixed >= 0 ? scroller.room : Math.min(loader.height, scroller.room)
            contentWidth: width
            contentHeight: loader.height
            interactive: scroller.contentHeight > scroller.height + 0.5
            boundsBehavior: Flickable.StopAtBounds
            clip: scroller.interactive

            Loader {
                id: loader
                objectName: "bottomDialogContent"
                width: scroller.width
                readonly property bool scrollsItself: !!item && ("flicking" in item)
                height: root.wantedFixed >= 0 ? scroller.height
                        : !item ? 0
                        : scrollsItself ? Math.min(item.implicitHeight, Math.max(0, root.cap - root.bottomInset - scroller.y))
                        : item.implicitHeight
                Component.onCompleted: loader.setSource(root.contentUrl, root.contentProperties)
            }
        }
    }
}
