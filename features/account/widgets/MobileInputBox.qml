import QtQuick
import App
import App.features.account

// A phone number with its country's dialling code in front; a tap on the code picks the country.
Row {
    id: root

    property var country: ({})
    property alias text: number.text
    property var validator: null

    signal tapCountry()
    signal changed(string text)

    objectName: "mobileInputBox"
    width: parent ? parent.width : 343
    spacing: 8

    Rectangle {
        id: countryBox
        objectName: "mobileInputBoxCountry"
        width: codeRow.implicitWidth + 24
        height: 48
        radius: 8
        color: AppTheme.colors.cardBg1
        Row {
            id: codeRow
            anchors.centerIn: parent
            spacing: 6
            CountryFlag { url: root.country && root.country.flag ? root.country.flag : ""; anchors.verticalCenter: parent.verticalCenter }
            StyledText {
                objectName: "mobileInputBoxCode"
                text: "+" + (root.country && root.country.code ? root.country.code : "")
                weight: "medium"
                color: AppTheme.colors.white78
            }
            SafeSvgAsset {
                objectName: "mobileInputBoxArrow"
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                path: "assets/ravu_images/common/icon-arrow-down.svg"
                colorFilter: AppTheme.colors.textTertiary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.tapCountry() }
    }
    InputField {
        id: number
        objectName: "mobileInputBoxNumber"
        width: root.width - countryBox.width - root.spacing
        hintText: Lt.text("ravu_mobile_hint")
        maxLength: 15
        keyboardType: "phone"
        textInputAction: "next"
        validator: root.validator
        onChanged: (text) => root.changed(text)
    }
}
