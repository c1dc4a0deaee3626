import QtQuick
import App

// A settings row: title, an optional value right-aligned, an optional trailing control and arrow.
Item {
    id: root

    property string title
    property var value: undefined
    property color valueColor: AppTheme.colors.textSecondary
    property Component trailing: null
    property bool showArrow: false

    signal tap()

    implicitWidth: parent ? parent.width : 343
    width: implicitWidth
    height: Math.max(ScreenUtil.h(48), row.implicitHeight + ScreenUtil.h(26))

    TapHandler { onTapped: root.tap() }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        // Title, 8, value, trailing control, then 4 before the arrow.
        spacing: 0
        readonly property real free: Math.max(0, width - titleGap.width - trailingLoader.width - arrowGap.width - arrow.width)

        StyledText {
            id: titleText
            objectName: "settingTitle"
            anchors.verticalCenter: parent.verticalCenter
            // Title and value share the free width equally; without a value the title has it all.
            width: root.value !== undefined ? row.free / 2 : row.free
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.colors.textPrimary
        }
        Item { id: titleGap; width: ScreenUtil.w(8); height: 1 }
        StyledText {
            objectName: "settingValue"
            anchors.verticalCenter: parent.verticalCenter
            // Kept in the row without a value too: it pushes the trailing control and arrow to the end.
            width: Math.max(0, row.free - titleText.width)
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
        Item { id: arrowGap; width: root.showArrow ? ScreenUtil.w(4) : 0; height: 1 }
        ThemedImage {
            id: arrow
            objectName: "settingArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showArrow
            width: root.showArrow ? ScreenUtil.h(12) : 0
            height: ScreenUtil.h(12)
            source: "assets/images/common/ic_arrow_right.svg"
            tint: AppTheme.colors.textSecondary
        }
    }
}
