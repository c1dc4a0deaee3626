import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// One tab of the favourites edit page: column titles, the rows (tick, pin to top, drag handle)
// and the bottom bar with "Select All" and delete.
Item {
    id: root

    property EditStarListModel editModel
    property EditStarSymbolController editController
    property bool isFuture: false
    property string keyName: "spot_star_"

    objectName: root.keyName + "tab"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MarketUiItemRow {
            objectName: root.keyName + "header"
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.h(24)
            rowHeight: ScreenUtil.h(20)
            leftCell: Text {
                text: Lt.text("market")
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
            middleCell: Text {
                text: Lt.text("topping")
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
            rightCell: Text {
                text: Lt.text("sort")
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyDataWidget {
                objectName: root.keyName + "empty"
                anchors.fill: parent
                topSpace: ScreenUtil.h(80)
                visible: !root.editModel || root.editModel.count === 0
            }

            ListView {
                id: list
                objectName: root.keyName + "rows"
                anchors.fill: parent
                clip: true
                visible: root.editModel && root.editModel.count > 0
                model: root.editModel
                interactive: !list.dragging
                property bool dragging: false

                delegate: Rectangle {
                    id: rowItem
                    required property int index
                    required property string symbol
                    required property string baseText
                    required property string quoteText
                    required property string displayPair
                    required property bool isPerpetual
                    required property bool checked

                    objectName: root.keyName + symbol
                    width: list.width
                    height: ScreenUtil.h(40)
                    color: AppTheme.colors.pagePrimary

                    MarketUiItemRow {
                        anchors.fill: parent
                        rowHeight: parent.height
                        leftCell: CustomInkWell {
                            objectName: root.keyName + rowItem.symbol + "_check"
                            implicitWidth: pairRow.implicitWidth
                            implicitHeight: ScreenUtil.h(40)
                            onTap: root.editModel.toggleChecked(rowItem.index)
                            Row {
                                id: pairRow
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ScreenUtil.w(8)
                                SafeSvgAsset {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(16)
                                    height: ScreenUtil.w(16)
                                    path: rowItem.checked ? "assets/ravu_images/icon_checked_svg.svg" : "assets/images/icon_uncheck.svg"
                                }
                                // The pair and, 6 to its right, the contract type tag.
                                Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ScreenUtil.w(6)
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text { textFormat: Text.PlainText
                                        id: pairText
                                        objectName: root.keyName + rowItem.symbol + "_pair"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: root.isFuture ? rowItem.displayPair : rowItem.baseText
                                        color: AppTheme.colors.textPrimary
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(14)
                                    }
                                    // Spot: "/" and the quote, smaller and secondary, on the base's line.
                                    Text { textFormat: Text.PlainText
                                        objectName: root.keyName + rowItem.symbol + "_quote"
                                        visible: !root.isFuture
                                        anchors.baseline: pairText.baseline
                                        text: "/" + rowItem.quoteText
                                        color: AppTheme.colors.textSecondary
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(11)
                                    }
                                }
                                Rectangle {
                                    objectName: root.keyName + rowItem.symbol + "_tag"
                                    visible: root.isFuture
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: tagText.implicitWidth + ScreenUtil.w(8)
                                    height: tagText.implicitHeight + ScreenUtil.h(2)
                                    radius: ScreenUtil.r(2)
                                    color: AppTheme.colors.statusGrey
                                    Text {
                                        id: tagText
                                        anchors.centerIn: parent
                                        textFormat: Text.PlainText
                                        text: rowItem.isPerpetual ? Lt.text("futures_perpetual") : Lt.text("futures_delivery")
                                        color: AppTheme.colors.textSecondary
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(10)
                                    }
                                }
                                }
                            }
                        }
                        middleCell: Item {
                            implicitHeight: ScreenUtil.h(40)
                            CustomInkWell {
                                objectName: root.keyName + rowItem.symbol + "_pin"
                                anchors.right: parent.right
                                width: ScreenUtil.w(40)
                                height: parent.height
                                onTap: root.editModel.pinToTop(rowItem.index)
                                SafeSvgAsset {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(20)
                                    height: ScreenUtil.w(20)
                                    path: "assets/images/trade/set_top_icon.svg"
                                    colorFilter: AppTheme.colors.textPrimary
                                }
                            }
                        }
                        rightCell: Item {
                            implicitHeight: ScreenUtil.h(40)
                            SafeSvgAsset {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: ScreenUtil.w(20)
                                height: ScreenUtil.w(20)
                                path: "assets/images/trade/drag_icon.svg"
                                colorFilter: AppTheme.colors.textPrimary
                            }
                            // Dragging the handle moves the row over the one under the finger.
                            MouseArea {
                                objectName: root.keyName + rowItem.symbol + "_drag"
                                anchors.right: parent.right
                                width: ScreenUtil.w(48)
                                height: parent.height
                                preventStealing: true
                                onPressed: list.dragging = true
                                onReleased: list.dragging = false
                                onCanceled: list.dragging = false
                                onPositionChanged: (mouse) => {
                                    const p = mapToItem(list.contentItem, mouse.x, mouse.y)
                                    const target = list.indexAt(ScreenUtil.w(10), p.y)
                                    if (target >= 0 && target !== rowItem.index)
                                        root.editModel.moveRow(rowItem.index, target)
                                }
                            }
                        }
                    }
                }
            }
        }

        // Bottom bar: "Select All" and delete.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(46)
            color: AppTheme.colors.pagePrimary
            Rectangle { width: parent.width; height: ScreenUtil.h(0.5); color: AppTheme.colors.dividerColor }
            CustomInkWell {
                objectName: root.keyName + "selectAll"
                x: ScreenUtil.w(16)
                width: selectRow.implicitWidth
                height: parent.height
                onTap: root.isFuture ? root.editController.toggleCheckAllFutureStarList()
                                     : root.editController.toggleCheckAllSpotStarList()
                Row {
                    id: selectRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(8)
                    SafeSvgAsset {
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(16)
                        height: ScreenUtil.w(16)
                        path: root.editModel && root.editModel.allChecked ? "assets/ravu_images/icon_checked_svg.svg"
                                                                          : "assets/images/icon_uncheck.svg"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("all_select")
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
            }
            CustomInkWell {
                objectName: root.keyName + "delete"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(8)
                width: ScreenUtil.w(40)
                height: parent.height
                onTap: root.isFuture ? root.editController.deleteCheckedFutureStarList()
                                     : root.editController.deleteCheckedSpotStarList()
                SafeSvgAsset {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(18)
                    height: ScreenUtil.w(18)
                    path: "assets/images/trade/icon_delete.svg"
                    opacity: root.editModel && root.editModel.anyChecked ? 1 : 0.2
                    colorFilter: root.editModel && root.editModel.anyChecked ? AppTheme.colors.textSecondary : AppTheme.colors.textPrimary
                }
            }
        }
        // Clear of the home indicator.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.bottomSafeInset
            color: AppTheme.colors.pagePrimary
        }
    }
}
