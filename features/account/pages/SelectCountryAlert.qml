import QtQuick
import App
import App.features.account

// The country list as the body of a bottom sheet ("Select country/region"): search, the located
// country and every country grouped A to Z with an index bar. The tick stays on the caller's
// country (by its id when given, else by its dialling code); the sheet closes with the tapped one.
Rectangle {
    id: sheet

    property bool showCountryCode: false
    property string currentCountryCode
    /// The caller's country id; several countries share one dialling code.
    property var currentCountryId
    readonly property var ctl: binding.safeController

    objectName: "selectCountryAlert"
    width: parent ? parent.width : 375
    // The sheet's holder takes its height from this sheet, so the sheet goes by the screen: taken from
    // the holder it came to nothing, and this sheet cannot be swiped away.
    height: Math.max(ScreenUtil.screenHeight, parent ? parent.height : 0) * 0.8
    radius: 12
    color: AppTheme.colors.pageSecondary

    PageControllerBinding {
        id: binding
        typeName: "SelectCountryController"
        tag: "alert"
    }

    Component.onCompleted: {
        if (!sheet.ctl)
            return
        sheet.ctl.setInSheet(true)
        sheet.ctl.getArgumentsCountryList({ "showCountryCode": sheet.showCountryCode,
                                            "currentCountryCode": sheet.currentCountryCode,
                                            "currentCountryId": sheet.currentCountryId })
    }
    Component.onDestruction: if (sheet.ctl) sheet.ctl.doFilterCountry("")

    ClockTimer {
        id: debounce
        interval: 500
        onTriggered: sheet.ctl.doFilterCountry(search.text)
    }

    Column {
        id: header
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        StyledText { text: Lt.text("select_country_area"); weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
        SearchBox {
            id: search
            objectName: "countryAlertSearch"
            width: parent.width
            field.objectName: "countryAlertSearchText"
            // The visible-password keyboard: no suggestions.
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
            textInputAction: Qt.EnterKeySearch
            onChanged: debounce.restart()
            onClear: search.field.inputItem.focus = false
            onEditingComplete: search.field.inputItem.focus = false
        }
        StyledText { text: Lt.text("your_positioning"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        CountryList.CountryItem {
            objectName: "countryAlertLocation"
            country: sheet.ctl ? sheet.ctl.locationCountry : ({})
            showCountryCode: false
            isSelected: false
            onTap: sheet.ctl.chooseLocation()
        }
        StyledText { text: Lt.text("country_or_region"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
    }

    CountryList {
        id: list
        objectName: "countryAlertList"
        rowName: "countryAlertRow"
        groupName: "countryAlertGroup_"
        x: 16
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width - 32
        controller: sheet.ctl
        showCountryCode: sheet.showCountryCode
        headerColor: sheet.color
    }
    // The letters at the right edge, where the list has room for them; a touch jumps to the group.
    Column {
        id: alertIndexBar
        objectName: "countryAlertIndexBar"
        visible: list.height > 400
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: list.top
        Repeater {
            model: "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("")
            StyledText {
                required property string modelData
                objectName: "countryAlertIndex_" + modelData
                width: 16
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
        id: alertIndexTouch
        property string letter
        objectName: "countryAlertIndexTouch"
        anchors.fill: alertIndexBar
        enabled: alertIndexBar.visible
        function jumpTo(y) {
            const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
            alertIndexTouch.letter = letters[Math.max(0, Math.min(letters.length - 1, Math.floor(y / 16)))]
            const at = sheet.ctl ? sheet.ctl.indexOfTag(alertIndexTouch.letter) : -1
            if (at >= 0)
                list.positionViewAtIndex(at, ListView.Beginning)
        }
        onPressed: (mouse) => alertIndexTouch.jumpTo(mouse.y)
        onPositionChanged: (mouse) => { if (alertIndexTouch.pressed) alertIndexTouch.jumpTo(mouse.y) }
        onReleased: alertIndexTouch.letter = ""
        onCanceled: alertIndexTouch.letter = ""
    }
    Rectangle {
        objectName: "countryAlertIndexHint"
        z: 1
        visible: alertIndexTouch.letter.length > 0
        anchors.centerIn: list
        width: 56
        height: 56
        radius: 8
        color: AppTheme.colors.bg3
        StyledText {
            anchors.centerIn: parent
            text: alertIndexTouch.letter
            weight: "bold"
            pixelSize: 24
            color: AppTheme.colors.textPrimary
        }
    }
}
