import QtQuick
import App

// The two-panel coupon ticket: the coloured left panel with the coupon's name, the card-coloured
// right panel with its title and three detail lines, a dashed seam, and half-circle notches at the
// top and bottom of the seam. Mirrored for right-to-left layouts.
Item {
    id: root
    objectName: "ecCouponTicketStrip"
    property string leftTitle
    property string leftSubtitle
    property string rightTitle
    property string usageLine
    property string productLine
    property string validityLine
    property real leftPanelWidth: 98
    property real cornerRadius: 4
    property real rightVerticalPadding: 8
    readonly property real notchRadius: 5
    // The sizes above are design units; drawn scaled to the screen as every length.
    readonly property real scaledLeftPanelWidth: ScreenUtil.w(root.leftPanelWidth)
    readonly property real scaledCornerRadius: ScreenUtil.r(root.cornerRadius)
    readonly property real scaledNotchRadius: ScreenUtil.r(root.notchRadius)
    readonly property real scaledRightPadding: ScreenUtil.h(root.rightVerticalPadding)
    readonly property bool mirrored: LayoutMirroring.enabled || Qt.application.layoutDirection === Qt.RightToLeft

    implicitWidth: parent ? parent.width : 300
    implicitHeight: Math.max(ScreenUtil.h(98), rightColumn.implicitHeight + root.scaledRightPadding * 2)
    width: implicitWidth
    height: implicitHeight

    EventContractCouponTicketBluePanelClipper {
        id: leftPanel
        objectName: "ecTicketLeftPanel"
        x: root.mirrored ? root.width - width : 0
        width: root.scaledLeftPanelWidth
        height: root.height
        seamOnRight: !root.mirrored
        cornerRadius: root.scaledCornerRadius
        notchRadius: root.scaledNotchRadius
        color: Qt.lighter(AppTheme.colors.brand, 1.25)
        gradientEnd: AppTheme.colors.brand
        Image {
            anchors.fill: parent
            source: "qrc:/assets/image/svg/event_mask.svg"
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(width, height)
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - ScreenUtil.w(12)
            spacing: ScreenUtil.h(2)
            Text {
                objectName: "ecTicketLeftTitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.leftTitle
                color: AppTheme.colors.white
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "ecTicketLeftSubtitle"
                visible: root.leftSubtitle.length > 0
                width: parent.width
                textFormat: Text.PlainText
                text: root.leftSubtitle
                color: AppTheme.colors.white
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    EventContractCouponTicketWhitePanelClipper {
        id: rightPanel
        objectName: "ecTicketRightPanel"
        x: root.mirrored ? 0 : root.scaledLeftPanelWidth
        width: root.width - root.scaledLeftPanelWidth
        height: root.height
        seamOnRight: root.mirrored
        cornerRadius: root.scaledCornerRadius
        notchRadius: root.scaledNotchRadius
        color: AppTheme.colors.bgCommonPrimary
        Column {
            id: rightColumn
            anchors.verticalCenter: parent.verticalCenter
            x: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.h(3)
            Text {
                objectName: "ecTicketRightTitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.rightTitle
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Repeater {
                model: [root.usageLine, root.productLine, root.validityLine]
                delegate: Text {
                    objectName: "ecTicketLine" + index
                    required property var modelData
                    required property int index
                    width: rightColumn.width
                    textFormat: Text.PlainText
                    text: modelData
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(10)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    // The seam: a dashed line centred on the join, taking no touches.
    Item {
        x: (root.mirrored ? root.width - root.scaledLeftPanelWidth : root.scaledLeftPanelWidth) - width / 2
        width: ScreenUtil.w(10)
        height: root.height
        Image {
            anchors.centerIn: parent
            height: Math.min(ScreenUtil.h(72), root.height)
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/image/svg/event_vector.svg"
        }
    }
}
