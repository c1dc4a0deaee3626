import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The favourites edit page ("/trade-market/editStar"): Spot and Futures tabs of the favourites to
// reorder, pin, tick and delete; "Completed" stores what changed and closes the page.
//   route parameter tab=future opens the Futures tab
Rectangle {
    id: root

    property var routeParameters: ({})
    property int currentTab: root.routeParameters && root.routeParameters.tab === "future" ? 1 : 0
    readonly property EditStarSymbolController controller: editController

    objectName: "marketEditStarListPage"
    color: AppTheme.colors.pagePrimary

    EditStarSymbolController { id: editController }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppToolbar {
            Layout.fillWidth: true
            title: Lt.text("edit")
            trailing: Component {
                CustomInkWell {
                    objectName: "editStarCompleted"
                    width: done.implicitWidth + ScreenUtil.w(32)
                    height: ScreenUtil.h(40)
                    onTap: editController.complete()
                    Text {
                        id: done
                        anchors.centerIn: parent
                        text: Lt.text("finish")
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
            }
        }

        // Tab bar: start-aligned titles with a 20-wide underline under the selected one.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(40)
            Row {
                x: ScreenUtil.w(6)
                height: parent.height
                Repeater {
                    model: [Lt.text("flutter_spot"), Lt.text("flutter_futures")]
                    delegate: CustomInkWell {
                        required property int index
                        required property string modelData
                        objectName: "editStarTab" + index
                        width: tabLabel.implicitWidth + ScreenUtil.w(20)
                        height: parent.height
                        onTap: root.currentTab = index
                        Text {
                            id: tabLabel
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData
                            color: root.currentTab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                            font.family: AppTheme.fontFamily
                            font.weight: root.currentTab === index ? Font.Medium : Font.Normal
                            font.pointSize: ScreenUtil.spFont(root.currentTab === index ? 16 : 14)
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(20)
                            height: 2
                            radius: 1
                            visible: root.currentTab === index
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: ScreenUtil.h(0.5)
                color: AppTheme.colors.dividerColor
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.currentTab
            MarketEditSpotStarListTab {
                editModel: editController.editSpotStarList
                editController: root.controller
            }
            MarketEditFutureStarListTab {
                editModel: editController.editFutureStarList
                editController: root.controller
            }
        }
    }
}
