import QtQuick
import App
import App.features.account

// The country list of the country picker: a letter header above the first country of each letter,
// then one CountryItem per country; a tap chooses the row through the controller. Once scrolled, the
// top row's letter stays pinned at the top, filled with the host's background.
ListView {
    id: list

    /// The SelectCountryController whose filtered list it shows.
    property QtObject controller: null
    property bool showCountryCode: list.controller ? list.controller.showCountryCode : false
    property string currentCountryCode: list.controller ? list.controller.currentCountryCode : ""
    /// Names of the rows and of the group headers (a header is named with its tag after the prefix).
    property string rowName: "countryRow"
    property string groupName: "countryGroup_"
    /// The fill behind the pinned letter: the background the list sits on.
    property color headerColor: AppTheme.colors.bgCommonPrimary
    /// Runs with the tapped country before the row chooses it.
    signal tap(var country)

    objectName: "countryList"
    clip: true
    model: list.controller ? list.controller.filterCountryList : []

    // The letter of the row at the top. Parented to the list itself, not its content, so it does not
    // scroll; while the list is at its start the first row's own header is in view and this one hides.
    Rectangle {
        id: pinned
        readonly property Item topRow: list.count > 0 ? list.itemAt(0, list.contentY + 1) : null
        readonly property string tag: pinned.topRow && pinned.topRow.modelData ? (pinned.topRow.modelData.tag || "") : ""
        objectName: list.groupName + "pinned"
        parent: list
        z: 2
        width: list.width
        height: 28
        color: list.headerColor
        visible: list.contentY > list.originY && pinned.tag.length > 0
        StyledText {
            objectName: list.groupName + "pinnedText"
            anchors.fill: parent
            text: pinned.tag
            verticalAlignment: Text.AlignVCenter
            weight: "medium"
            color: AppTheme.colors.textSecondary
        }
    }

    component CountryItem: Rectangle {
        id: item
        property var country: ({})
        property bool isSelected: false
        property bool showCountryCode: false
        signal tap()
        width: parent ? parent.width : 0
        height: 48
        radius: 12
        color: item.isSelected ? (AppThemeData.isDarkMode ? "#0FFFFFFF" : "#0F000000") : "transparent"
        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            CountryFlag { id: flag; url: item.country.flag || ""; anchors.verticalCenter: parent.verticalCenter }
            StyledText {
                // A bounded width, so a long name shrinks (down to 12) instead of running under the code.
                width: Math.min(implicitWidth, Math.max(0, item.width - 24 - flag.width - 8 - (tick.visible ? tick.width + 8 : 0)
                                                        - (code.visible ? code.implicitWidth + 8 : 0)))
                maximumLineCount: 1
                text: item.country.name || ""
                pixelSize: ScreenUtil.sp(16)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: AppTheme.colors.textPrimary
            }
            TickMark { id: tick; objectName: "countryTick"; visible: item.isSelected; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.blackWhite; size: 15 }
        }
        StyledText {
            id: code
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: item.showCountryCode && (item.country.code || "").length > 0
            text: "+" + (item.country.code || "")
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: item.tap() }
    }

    delegate: Column {
        id: row
        required property var modelData
        required property int index
        width: list.width
        StyledText {
            objectName: list.groupName + (row.modelData.tag || "")
            visible: !!row.modelData.isHead
            width: parent.width
            text: row.modelData.tag || ""
            height: visible ? 28 : 0
            verticalAlignment: Text.AlignVCenter
            weight: "medium"
            color: AppTheme.colors.textSecondary
        }
        CountryItem {
            readonly property var modelData: row.modelData
            objectName: list.rowName
            country: row.modelData
            showCountryCode: list.showCountryCode
            isSelected: !!row.modelData.isSelected
            onTap: {
                list.tap(row.modelData)
                list.controller.choose(row.index)
            }
        }
    }
}
