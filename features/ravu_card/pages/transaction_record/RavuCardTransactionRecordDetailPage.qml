import QtQuick
import App

// "/ravuCard/transaction/record/detail": one card transaction in full, loaded once: the header, the
// common rows and the group of its kind (card issue, deposit, remittance, or a card trade with the
// rows of a virtual or a physical card).
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardTransactionRecordDetailPage"
    controllerType: "ravuCardTransactionRecordDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_transfer_record_detail") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments || {})

    RavuCardRecordDetailBody {
        objectName: "ravuTransactionDetailBody"
        anchors.fill: parent
        prefix: "ravuTransactionDetail"
        labelWeight: "medium"
        groupWeight: "bold"
        signWeight: "bold"
        view: page.ctl ? page.ctl.view : ({})
        onFeeHintTapped: page.ctl.showFeeNotice()
    }
}
