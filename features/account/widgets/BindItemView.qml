import QtQuick
import App

// One row of a security screen (its text sizes are fixed, not scaled with the screen): title (with the one-time-code tip when asked), an optional switch,
// the status text and the trailing arrow. A tap on the row or a change of the switch calls tap();
// the owner decides what happens and rebinds switchValue.
Rectangle {
    id: root

    property string title
    property string statusText
    property var statusColor: undefined
    property bool showSwitch: false
    property bool switchValue: false
    property bool showArrow: false
    property bool showOneTimeTip: false
    // Above and below the content.
    property real padding: 16

    signal tap()

    implicitWidth: 343
    implicitHeight: Math.max(48, content.implicitHeight + 2 * root.padding)
    radius: 6
    color: "transparent"

    MouseArea { anchors.fill: parent; onClicked: root.tap() }

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 8

        Column {
            width: content.width - trailing.width - content.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            StyledText {
                objectName: "bindItemTitle"
                width: parent.width
                elide: Text.ElideRight
                text: root.title
                pixelSize: 16
                // A line 1.5 high with the text in its middle (a proportional lineHeight adds it all below).
                height: Math.ceil(1.5 * ScreenUtil.fontPixels(font))
                verticalAlignment: Text.AlignVCenter
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                visible: root.showOneTimeTip
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("mobile_verification_onetime_verification")
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
        }

        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            ToggleSwitch {
                objectName: "bindItemSwitch"
                visible: root.showSwitch
                anchors.verticalCenter: parent.verticalCenter
                value: root.switchValue
                onToggle: root.tap()
            }
            StyledText {
                objectName: "bindItemStatus"
                visible: root.statusText.length > 0
                anchors.verticalCenter: parent.verticalCenter
                // Its whole text: the title takes what is left (most of the row is kept for it).
                width: Math.min(implicitWidth, root.width * 0.7)
                elide: Text.ElideRight
                text: root.statusText
                pixelSize: 14
                color: root.statusColor !== undefined ? root.statusColor : AppTheme.colors.textSecondary
            }
            Item { visible: root.showArrow; width: 10; height: 1 }
            SafeSvgAsset {
                objectName: "bindItemArrow"
                visible: root.showArrow
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: "assets/images/icon_arrow_right.svg"
                colorFilter: AppTheme.colors.textSecondary
            }
        }
    }
}
