import QtQuick
import App

// The country list ("/register/selectCountry"): search, the located country and every country by
// letter. It closes with the chosen country, or with nothing on "Cancel".
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "selectCountryPage"
    controllerType: "SelectCountryController"

    Component.onCompleted: if (page.ctl) page.ctl.getArgumentsCountryList(page.routeArguments || {})

    ClockTimer {
        id: debounce
        interval: 500
        onTriggered: page.ctl.doFilterCountry(search.pending)
    }

    component CountryItem: Rectangle {
        id: item
        property var country: ({})
        property bool isSelected: false
        property bool showCode: false
        signal tapped()
        width: parent ? parent.width : 0
        height: 48
        radius: 12
        color: item.isSelected ? (AppThemeData.isDarkMode ? "#0FFFFFFF" : "#0F000000") : "transparent"
        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            CountryFlag { url: item.country.flag || ""; anchors.verticalCenter: parent.verticalCenter }
            StyledText {
                text: item.country.name || ""
                pixelSize: ScreenUtil.sp(16)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: AppTheme.colors.textPrimary
            }
            TickMark { visible: item.isSelected; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.textPrimary; size: 15 }
        }
        StyledText {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: item.showCode && (item.country.code || "").length > 0
            text: "+" + (item.country.code || "")
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: item.tapped() }
    }

    Column {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8
        SearchBarWidget {
            id: search
            property string pending
            objectName: "countrySearch"
            width: parent.width
            onChanged: (text) => { search.pending = text; debounce.restart() }
            onCancel: page.ctl.cancel()
        }
        StyledText { text: Lt.text("your_positioning"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        CountryItem {
            objectName: "countryLocation"
            country: page.ctl ? page.ctl.locationCountry : ({})
            showCode: page.ctl ? page.ctl.showCountryCode : false
            isSelected: page.ctl ? page.ctl.currentCountryCode.length > 0 && page.ctl.currentCountryCode === (page.ctl.locationCountry.code || "") : false
            onTapped: page.ctl.chooseLocation()
        }
        StyledText { text: Lt.text("country_or_region"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
    }

    // The letter index: shown when the list has room for it.
    Column {
        id: indexBar
        objectName: "countryIndexBar"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: list.top
        visible: list.height > 400
        Repeater {
            model: "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("")
            delegate: StyledText {
                required property string modelData
                width: 14
                height: 16
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                pixelSize: ScreenUtil.sp(10)
                color: AppTheme.colors.textSecondary
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        const i = page.ctl.indexOfTag(parent.modelData)
                        if (i >= 0)
                            list.positionViewAtIndex(i, ListView.Beginning)
                    }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "countryList"
        x: 16
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width - 32 - (indexBar.visible ? 8 : 0)
        clip: true
        model: page.ctl ? page.ctl.filterCountryList : []
        delegate: Column {
            id: row
            required property var modelData
            required property int index
            width: list.width
            StyledText {
                visible: row.modelData.isHead
                text: row.modelData.tag
                height: visible ? 28 : 0
                verticalAlignment: Text.AlignVCenter
                weight: "medium"
                color: AppTheme.colors.textSecondary
            }
            CountryItem {
                objectName: "countryRow"
                country: row.modelData
                showCode: page.ctl ? page.ctl.showCountryCode : false
                isSelected: row.modelData.isSelected
                onTapped: page.ctl.choose(row.index)
            }
        }
    }
}
