import QtQuick
import App
import App.features.account

// The rise/fall colour sheet: green up or red up, each previewed on a card.
Item {
    id: root

    property string routeName
    readonly property QtObject ctl: binding.safeController
    /// The scheme in force: 1 green up (also when unset), 0 red up.
    property int colorType: root.ctl ? root.ctl.klineColorType : 1

    /// A card was chosen: the hub stores the scheme and closes the sheet.
    signal changed(int type)
    onChanged: (type) => { if (root.ctl) root.ctl.chooseKlineColor(type) }

    objectName: "colorPreference"
    width: parent ? parent.width : 375
    implicitHeight: column.implicitHeight
    height: implicitHeight

    PageControllerBinding {
        id: binding
        typeName: "PreferenceSettingController"
        createController: false
        deleteOnClose: false
    }

    Column {
        id: column
        width: parent.width
        topPadding: ScreenUtil.h(16)

        component Heading: Row {
            property string icon
            property string key
            x: ScreenUtil.w(16)
            spacing: ScreenUtil.w(8)
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(20)
                height: ScreenUtil.w(20)
                source: parent.icon
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text(parent.key)
                weight: "medium"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
        }

        Heading { icon: "assets/ravu_images/account/green_up.svg"; key: "color_green_up_red_down" }
        ColorCard {
            objectName: "colorCardGreenUp"
            isGreenUp: true
            selected: root.colorType === 1
            onTap: root.changed(1)
        }
        Heading { icon: "assets/ravu_images/account/red_up.svg"; key: "color_red_up_green_down" }
        ColorCard {
            objectName: "colorCardRedUp"
            isGreenUp: false
            selected: root.colorType === 0
            onTap: root.changed(0)
        }
    }
}
