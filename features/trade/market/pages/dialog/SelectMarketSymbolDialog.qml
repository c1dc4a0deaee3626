import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The symbol picker sheet: drag handle, search box, tabs Favs / Spot / Futures. Opens on Spot for
// a spot opener and on Futures otherwise; prices stay live while the sheet is on screen.
//   SelectMarketSymbolPicker.show("btc_usdt", false, false, (symbol, isFuture) => ...)
Rectangle {
    id: root

    property string symbol
    property bool isFuture: false
    property bool fromKline: false
    property bool enableDrag: true
    property bool isScrollControlled: true
    property color backgroundColor: "transparent"
    property int currentTab: root.isFuture ? 2 : 1
    property alias starSubTab: starTab.starSubTab
    readonly property SelectMarketSymbolDialogState sheetState: dialogState

    objectName: "selectMarketSymbolDialog"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: ScreenUtil.screenHeight - ScreenUtil.h(76)
    color: AppTheme.colors.dialogBackground
    radius: ScreenUtil.r(12)

    SelectMarketSymbolDialogState {
        id: dialogState
        symbol: root.symbol
        isFuture: root.isFuture
        fromKline: root.fromKline
        sheetVisible: root.visible
    }

    // Squares off the lower corners.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }

    ColumnLayout {
        anchors.fill: parent
        // The lists stay above the keyboard and the home indicator.
        anchors.bottomMargin: Math.max(Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0,
                                       ScreenUtil.bottomSafeInset)
        spacing: 0

        Rectangle {
            objectName: "selectMarketSymbolHandle"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ScreenUtil.h(12)
            Layout.bottomMargin: ScreenUtil.h(8)
            width: ScreenUtil.w(64)
            height: ScreenUtil.h(5)
            radius: ScreenUtil.r(3)
            color: "#484B51"
        }

        SearchBox {
            id: search
            objectName: "selectMarketSymbolSearch"
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.h(12)
            Layout.leftMargin: ScreenUtil.w(16)
            Layout.rightMargin: ScreenUtil.w(16)
            height: ScreenUtil.h(33)
            hintText: Lt.text("search")
            maxLength: dialogState.picker ? dialogState.picker.searchMaxLength : 20
            keyboardType: "visiblePassword"
            textInputAction: Qt.EnterKeySearch
            onChanged: (text) => dialogState.searchChanged(text)
            onClear: dialogState.searchChanged("")
        }

        // Tabs: the selected title larger, with a short underline.
        Item {
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.h(8)
            Layout.preferredHeight: ScreenUtil.h(40)
            // The titles scroll when they outgrow the sheet, from its left edge.
            Flickable {
                objectName: "selectMarketSymbolTabBar"
                anchors.fill: parent
                contentWidth: tabRow.width
                contentHeight: height
                interactive: contentWidth > width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: tabRow
                    height: parent.height
                    // Keys, not texts: a text change redraws the titles instead of rebuilding the tabs, and
                    // the tabs size from the row by name, since a tab being taken down has no parent.
                    Repeater {
                        model: ["futures_favorites", "flutter_spot", "flutter_futures"]
                        delegate: CustomInkWell {
                            required property int index
                            required property string modelData
                            objectName: "selectMarketSymbolTab" + index
                            width: tabText.implicitWidth + ScreenUtil.w(20)
                            height: tabRow.height
                            onTap: root.currentTab = index
                            Text {
                                id: tabText
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: Lt.text(modelData)
                                color: root.currentTab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                                font.family: AppTheme.fontFamily
                                font.weight: root.currentTab === index ? Font.Medium : Font.Normal
                                font.pointSize: ScreenUtil.spFont(root.currentTab === index ? 18 : 16)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: ScreenUtil.w(20)
                                height: ScreenUtil.h(2)
                                radius: ScreenUtil.r(2)
                                visible: root.currentTab === index
                                color: AppTheme.colors.textPrimary
                            }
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

            SelectMarketSymbolStarTab {
                id: starTab
                sheetState: root.sheetState
                shown: root.currentTab === 0
            }
            SelectMarketSymbolSpotTab {
                controller: dialogState.spotList
                sheetState: dialogState
                shown: root.currentTab === 1
            }
            SelectMarketSymbolFutureTab {
                controller: dialogState.futureList
                sheetState: dialogState
                shown: root.currentTab === 2
            }
        }
    }
}
