import QtQuick
import App
import App.features.account

// "/preference/currency": the fiat currencies valuations can be shown in.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "preferenceCurrencyPage"
    controllerType: "PreferenceCurrencyController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("exchange_rate")
            leading: Component { NewBackButton {} }
        }
    }

    ListView {
        id: list
        objectName: "preferenceCurrencyList"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        topMargin: 24
        bottomMargin: 24
        clip: true
        model: page.ctl ? page.ctl.currencyList : []
        delegate: PreferenceItemView {
            id: row
            required property var modelData
            required property int index
            objectName: "currencyRow" + index
            width: list.width
            text: modelData.symbol
            selected: modelData.selected
            highlightSelected: false
            leading: Component {
                NetWorkImage {
                    width: 24
                    height: 24
                    radius: 12
                    url: row.modelData.logo
                    // No loadable logo: the code's first letter on a grey disc.
                    placeholder: Component {
                        Rectangle {
                            radius: 12
                            color: AppTheme.colors.bgButtonGray
                            StyledText {
                                anchors.centerIn: parent
                                text: row.modelData.symbol.length > 0 ? row.modelData.symbol.charAt(0) : "?"
                                weight: "semiBold"
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                        }
                    }
                }
            }
            onTapped: page.ctl.choose(index)
        }
    }
}
