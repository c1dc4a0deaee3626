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
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        topMargin: ScreenUtil.h(24)
        bottomMargin: ScreenUtil.h(24)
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
                    id: logo
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    radius: width / 2
                    url: row.modelData.logo
                    // The default currency picture while the logo loads; the empty coin when it fails.
                    placeholder: Component {
                        ThemedImage {
                            objectName: "currencyLogoPlaceholder"
                            fit: "contain"
                            source: logo.status === Image.Loading ? ImageLoader.defaultCurrency().source
                                                                  : ImageLoader.emptyCoin(logo, logo.width, logo.height).source
                        }
                    }
                }
            }
            onTap: page.ctl.choose(index)
        }
    }
}
