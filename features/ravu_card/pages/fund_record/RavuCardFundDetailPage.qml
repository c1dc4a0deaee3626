import QtQuick
import App

// "/ravuCard/fund/detail": one fund flow in full, loaded once: the header, the common rows and the
// group its currency type and kind choose, with a failed remittance's reason.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardFundDetailPage"
    controllerType: "ravuCardFundDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_fund_detail_title") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments || {})

    RavuCardRecordDetailBody {
        objectName: "ravuFundDetailBody"
        anchors.fill: parent
        prefix: "ravuFundDetail"
        view: page.ctl ? page.ctl.view : ({})
        onFeeHintTapped: page.ctl.showFeeNotice()
    }
}
