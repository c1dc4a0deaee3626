import QtQuick
import QtQuick.Layouts
import App

// The entries of "General settings" (the shared bottom dialog draws the handle and the title), four
// to a row; closes the dialog with the chosen entry's kind.
Item {
    id: root
    objectName: "futuresMoreSheet"
    /// [{type, title, icon}]
    property var entries: []
    /// The opener's unclaimed coupons; no entry shows it.
    property int couponCount: 0
    implicitWidth: 375
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        // Four to a row, each with 20 on its left; 16 above the first row, 24 between rows and after
        // the last.
        Grid {
            id: grid
            objectName: "futuresMoreGrid"
            readonly property real cell: (root.width - 5 * 20) / 4
            topPadding: 16
            bottomPadding: 24
            leftPadding: 20
            columns: 4
            columnSpacing: 20
            rowSpacing: 24
            Repeater {
                model: root.entries
                delegate: Column {
                    id: entry
                    required property var modelData
                    readonly property bool ownColours: modelData.icon.endsWith("/futures_cancelFavorites.svg")
                    objectName: "futuresMore_" + modelData.type
                    width: grid.cell
                    spacing: 8
                    Rectangle {
                        id: icon
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48; height: 48; radius: 24
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.dividerPrimary
                        // The picture at the entry's path, in the text colour.
                        ThemedImage {
                            objectName: "futuresMoreIcon_" + entry.modelData.type
                            anchors.centerIn: parent
                            visible: !entry.ownColours
                            width: 20; height: 20
                            source: entry.ownColours ? "" : (entry.modelData.icon || "")
                            tint: AppTheme.colors.textPrimary
                            fit: "contain"
                        }
                        // The remove-favourite star keeps its own colours.
                        SafeSvgAsset {
                            objectName: "futuresMoreOwnIcon"
                            anchors.centerIn: parent
                            visible: entry.ownColours
                            width: 20; height: 20
                            path: entry.ownColours ? entry.modelData.icon : ""
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: entry.modelData.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textSecondary
                    }
                    TapHandler { onTapped: Router.closeBottomSheet(entry.modelData.type) }
                }
            }
        }
    }
}
