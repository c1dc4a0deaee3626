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
            }
        }
    }
    // A touch or a drag along the letters jumps to the letter's group and shows the letter large.
    MouseArea {
        id: indexTouch
        property string letter
        objectName: "countryIndexTouch"
        anchors.fill: indexBar
        enabled: indexBar.visible
        function jumpTo(y) {
            const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
            indexTouch.letter = letters[Math.max(0, Math.min(letters.length - 1, Math.floor(y / 16)))]
            const i = page.ctl ? page.ctl.indexOfTag(indexTouch.letter) : -1
            if (i >= 0)
                list.positionViewAtIndex(i, ListView.Beginning)
        }
        onPressed: (mouse) => indexTouch.jumpTo(mouse.y)
        onPositionChanged: (mouse) => { if (indexTouch.pressed) indexTouch.jumpTo(mouse.y) }
        onReleased: indexTouch.letter = ""
        onCanceled: indexTouch.letter = ""
    }
    Rectangle {
        objectName: "countryIndexHint"
        z: 1
        visible: indexTouch.letter.length > 0
        anchors.centerIn: list
        width: 56
        height: 56
        radius: 8
        color: AppTheme.colors.bg3
        StyledText {
            objectName: "countryIndexHintText"
            anchors.centerIn: parent
            text: indexTouch.letter
            weight: "bold"
            pixelSize: 24
            color: AppTheme.colors.textPrimary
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
        headerColor: page.getBackgroundColor()
    }
}
