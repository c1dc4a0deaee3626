import QtQuick
import QtQuick.Window
import App
import App.features.trade

// The item choose sheet: grab handle, title, optional search and note, then the rows; the current
// choice carries a check mark and a tap closes the sheet with the row's result. Its state
// (search text, shown rows, selection) lives in ItemChooseState.
Rectangle {
    id: root

    property ItemChooseState chooser
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight

    objectName: "itemChooseDialog"
    width: root.screenWidth
    height: root.chooser && root.chooser.enabledSearch ? root.screenHeight * 0.9 : column.implicitHeight
    radius: ScreenUtil.w(15)
    color: AppTheme.colors.pageSecondary

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenUtil.w(19)
            Rectangle {
                anchors.centerIn: parent
                width: ScreenUtil.w(30)
                height: ScreenUtil.w(3)
                radius: ScreenUtil.w(1.5)
                color: AppTheme.colors.textSecondary
            }
        }
        Item {
            visible: root.chooser && root.chooser.title.length > 0
            width: parent.width
            height: visible ? ScreenUtil.w(48) : 0
            TokenText {
                objectName: "itemChooseTitle"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                anchors.verticalCenter: parent.verticalCenter
                token: "medium18textPrimary"
                elide: Text.ElideRight
                text: root.chooser ? root.chooser.title : ""
            }
        }
        Item {
            visible: root.chooser && root.chooser.enabledSearch
            width: parent.width
            height: visible ? ScreenUtil.w(34) + ScreenUtil.w(28) : 0
            Rectangle {
                x: ScreenUtil.w(16)
                y: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(32)
                height: ScreenUtil.w(34)
                radius: height / 2
                color: AppTheme.colors.inputBackground
                Row {
                    anchors.fill: parent
                    Item { width: ScreenUtil.w(10); height: 1 }
                    SafeSvgAsset {
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        path: "assets/images/trade/search.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                    Item { width: ScreenUtil.w(8); height: 1 }
                    AppTextField {
                        id: search
                        objectName: "itemChooseSearch"
                        width: parent.width - ScreenUtil.w(32) - ScreenUtil.w(40)
                        height: parent.height
                        hintText: Lt.text("spot_search_symbol")
                        hintColor: AppTheme.colors.textSecondary
                        color: AppTheme.colors.textPrimary
                        // the trade texts' fourth title style: regular 13, not scaled
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Normal
                        font.pointSize: ScreenUtil.pxFont(13)
                        onChanged: (text) => root.chooser.searchText = text
                    }
                    CustomInkWell {
                        objectName: "itemChooseClear"
                        width: ScreenUtil.w(40)
                        height: parent.height
                        visible: root.chooser && !root.chooser.inputEmpty
                        onTap: { search.text = ""; root.chooser.searchText = "" }
                        SafeSvgAsset {
                            anchors.centerIn: parent
                            width: ScreenUtil.w(24)
                            height: ScreenUtil.w(24)
                            path: "assets/images/icon_close_dialog.svg"
                            colorFilter: AppTheme.colors.iconClose
                        }
                    }
                }
            }
        }
        Item {
            visible: root.chooser && root.chooser.contentText.length > 0
            width: parent.width
            height: visible ? note.implicitHeight + ScreenUtil.w(24) : 0
            TokenText {
                id: note
                objectName: "itemChooseNote"
                x: ScreenUtil.w(16)
                y: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                token: "regular12textSecondary"
                wrapMode: Text.WordWrap
                text: root.chooser ? root.chooser.contentText : ""
            }
        }
        ListView {
            id: list
            objectName: "itemChooseList"
            width: parent.width
            // Without search the sheet takes its content's height, but a long list stops at 90 % of
            // the screen and scrolls rather than running off it.
            readonly property real cap: root.screenHeight * 0.9 - y
            height: root.chooser && root.chooser.enabledSearch ? root.height - y : Math.min(contentHeight, cap)
            interactive: (root.chooser && root.chooser.enabledSearch) || contentHeight > cap
            clip: true
            model: root.chooser
            delegate: CustomInkWell {
                required property int index
                required property string text
                required property string label
                required property bool selected
                objectName: "itemChooseRow" + index
                width: list.width
                height: ScreenUtil.w(50)
                onTap: root.chooser.choose(index)
                Text {
                    objectName: "itemChooseLabel" + index
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - ScreenUtil.w(32) - ScreenUtil.w(24)
                           - (root.chooser && root.chooser.hasSubList ? ScreenUtil.w(8) : 0)
                    textFormat: Text.PlainText
                    text: label
                    elide: Text.ElideRight
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(16)
                    // one text size per line, not the font's taller own line
                    lineHeightMode: Text.FixedHeight
                    lineHeight: ScreenUtil.sp(16)
                }
                ExImage {
                    objectName: "itemChooseCheck" + index
                    visible: selected
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "icon_sheet_select"
                }
            }
        }
    }
}
