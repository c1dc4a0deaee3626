import QtQuick
import App

// A settings row: title, an optional value right-aligned, an optional trailing control and arrow.
Item {
    id: root

    property string title
    property var value: undefined
    property color valueColor: AppTheme.colors.textTertiary
    property Component trailing: null
    property bool showArrow: false

    signal tapped()

    implicitWidth: parent ? parent.width : 343
    width: implicitWidth
    height: Math.max(48, row.implicitHeight + 26)

    TapHandler { onTapped: root.tapped() }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 8

        StyledText {
            id: titleText
            objectName: "settingTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - trailingLoader.width - arrow.width - 16)
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "settingValue"
            anchors.verticalCenter: parent.verticalCenter
            // Kept in the row without a value too: it pushes the trailing control and arrow to the end.
            width: Math.max(0, row.width - titleText.width - trailingLoader.width - arrow.width - row.spacing * 3)
            horizontalAlignment: Text.AlignRight
            text: root.value !== undefined ? root.value : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.valueColor
        }
        Loader {
            id: trailingLoader
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
            width: item ? item.width : 0
        }
        ThemedImage {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showArrow
            width: root.showArrow ? 12 : 0
            height: 12
            source: "assets/images/icon_arrow_right.svg"
            tint: AppTheme.colors.textTertiary
        }
    }
}
