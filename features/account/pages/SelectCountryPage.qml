import QtQuick
import App
import App.features.account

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
            autofocus: true
            onChanged: (text) => { search.pending = text; debounce.restart() }
            onCancel: page.ctl.cancel()
        }
        StyledText { text: Lt.text("your_positioning"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        CountryList.CountryItem {
            objectName: "countryLocation"
            country: page.ctl ? page.ctl.locationCountry : ({})
            showCountryCode: page.ctl ? page.ctl.showCountryCode : false
            isSelected: page.ctl ? page.ctl.currentCountryCode.length > 0 && page.ctl.currentCountryCode === (page.ctl.locationCountry.code || "") : false
            onTap: page.ctl.chooseLocation()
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

    CountryList {
        id: list
        x: 16
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width - 32 - (indexBar.visible ? 8 : 0)
        controller: page.ctl
    }
}
