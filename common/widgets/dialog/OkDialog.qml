import QtQuick
import QtQuick.Window
import App

// The app's confirmation and notice dialog (showOkDialog). The controller holds the texts and the
// options and runs the caller's actions: OK closes first (when it dismisses) and then acts; Cancel
// acts, then closes. A part given as a widget ({component, source, properties}, or a Component set
// here) replaces the text part.
Rectangle {
    id: root

    property QtObject dialog: null
    property bool hasTipImg: root.dialog ? root.dialog.hasTipImg : false
    property int contentTextAlign: root.dialog ? root.dialog.contentTextAlign : Text.AlignLeft
    property var titleWidget: root.dialog ? root.dialog.titleWidget : null
    property var contentWidget: root.dialog ? root.dialog.contentWidget : null
    property var okWidget: root.dialog ? root.dialog.okWidget : null
    property var constraints: root.dialog ? root.dialog.constraints : null
    property var padding: root.dialog ? root.dialog.padding : null

    readonly property string title: root.dialog ? root.dialog.title : ""
    readonly property string content: root.dialog ? root.dialog.content : ""
    readonly property bool twoButtons: root.dialog ? root.dialog.twoButtons : true
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    readonly property bool landscape: root.screenWidth > root.screenHeight
    readonly property real maxHeight: root.constraints && root.constraints.maxHeight >= 0
                                      ? root.constraints.maxHeight : root.screenHeight * (root.landscape ? 0.8 : 0.75)
    readonly property real minHeight: root.constraints ? root.constraints.minHeight : 0
    readonly property real topInset: root.padding ? root.padding.top : 20
    readonly property real bottomInset: root.padding ? root.padding.bottom : (root.twoButtons ? 20 : 0)
    readonly property real sideInsetLeft: root.padding ? root.padding.left : 0
    readonly property real sideInsetRight: root.padding ? root.padding.right : 0

    // A widget part: a Component, or {component, source, properties} from the opener.
    component WidgetLoader: Loader {
        property var part: null
        readonly property bool given: part !== null && part !== undefined
        active: given
        onPartChanged: {
            // Read part itself: this handler may run before the binding of given has caught up.
            if (part === null || part === undefined)
                return
            if (part.component === undefined && part.source === undefined)
                sourceComponent = part // a Component
            else if (part.component)
                sourceComponent = part.component
            else
                setSource(part.source, part.properties)
        }
        Component.onCompleted: partChanged()
    }

    objectName: "okDialog"
    width: {
        if (!root.constraints)
            return root.screenWidth * (root.landscape ? 0.38 : 0.95)
        const widest = root.constraints.maxWidth >= 0 ? root.constraints.maxWidth : root.screenWidth
        return Math.max(root.constraints.minWidth, Math.min(widest, root.screenWidth))
    }
    height: Math.max(root.minHeight, Math.min(root.maxHeight, root.topInset + column.implicitHeight + root.bottomInset
                                                              + (bar.visible ? bar.height : 0)))
    radius: ScreenUtil.r(12)
    color: AppTheme.colors.pageSecondary
    clip: true

    Column {
        id: column
        x: root.sideInsetLeft + ScreenUtil.w(16)
        y: root.topInset
        width: root.width - root.sideInsetLeft - root.sideInsetRight - 2 * ScreenUtil.w(16)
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
                textFormat: Text.PlainText
                text: root.title
                wrapMode: Text.Wrap
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.5 * ScreenUtil.fontPixels(font)
            }
            WidgetLoader {
                id: titleLoader
                objectName: "okDialogTitleWidget"
                width: parent.width
                part: root.hasTipImg ? null : root.titleWidget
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
                    textFormat: Text.PlainText
                    text: root.title
                    wrapMode: Text.Wrap
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Bold
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.5 * ScreenUtil.fontPixels(font)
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
                textFormat: Text.PlainText
                text: root.content
                wrapMode: Text.Wrap
                horizontalAlignment: root.contentTextAlign
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                lineHeightMode: Text.FixedHeight
                lineHeight: 20 / 14 * ScreenUtil.fontPixels(font)
            }
            WidgetLoader {
                id: bodyLoader
                objectName: "okDialogContentWidget"
                width: body.width
                part: root.contentWidget
            }
        }

        Item { id: spacer; width: 1; height: ScreenUtil.h(24) }

        Item {
            id: buttons
            readonly property bool stacked: root.dialog ? root.dialog.stackedButtons : false
            readonly property real spacing: ScreenUtil.h(16)
            readonly property real buttonWidth: buttons.stacked ? buttons.width : (buttons.width - buttons.spacing) / 2
            visible: root.twoButtons
            width: parent.width
            height: visible ? (buttons.stacked ? 2 * cancelButton.height + buttons.spacing : cancelButton.height) : 0
            CustomInkWell {
                id: cancelButton
                objectName: "okDialogCancel"
                y: buttons.stacked ? height + buttons.spacing : 0
                width: buttons.buttonWidth
                height: cancelLabel.implicitHeight + 2 * ScreenUtil.h(10)
                onTap: if (root.dialog) root.dialog.tapCancel()
                Rectangle {
                    anchors.fill: parent
                    radius: ScreenUtil.r(20)
                    color: AppTheme.colors.dividerPrimary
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
                x: buttons.stacked ? 0 : buttons.buttonWidth + buttons.spacing
                width: buttons.buttonWidth
                height: cancelButton.height
                onTap: if (root.dialog) root.dialog.tapOk()
                WidgetLoader {
                    id: okLoader
                    objectName: "okDialogOkWidget"
                    anchors.fill: parent
                    part: root.okWidget
                }
                Rectangle {
                    visible: !okLoader.given
                    anchors.fill: parent
                    radius: ScreenUtil.r(20)
                    color: AppTheme.colors.btnPrimary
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
            color: AppTheme.colors.bg3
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
