import QtQuick
import App
import App.features.visa

// "/ravu/visa/fund/tab": the card's fund records under the "Fund Flow" bar.
BasePage {
    id: page
    objectName: "visaFundTabPage"
    property var routeArguments

    appBar: Component {
        CommonAppBar {
            title: Lt.text("asset_fund_record")
            backCallback: function() { Router.back() }
        }
    }

    VisaFundFlowPage { anchors.fill: parent }
}
