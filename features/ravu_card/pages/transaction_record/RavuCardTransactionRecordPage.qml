import QtQuick
import App

// "/ravuCard/transaction/records": a date chip and a card chip, the chosen card's figures for the
// range, and its transactions page by page with a chip above the first row of each day. Pulling
// works only once a card is chosen.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool hasCard: !!page.ctl && page.ctl.currentBankCardIndex >= 0

    objectName: "ravuCardTransactionRecordPage"

    // The list first: the logic looks it up when it loads.
    PageControllerBinding { id: records; typeName: "ravuCardTransactionController"; createController: true; deleteOnClose: true }
    controllerType: "ravuCardTransactionRecordLogic"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_transfer_record") } }

    component Chip: Rectangle {
        id: chip
        property string text
        property string digits
        signal tapped()
        width: chipRow.implicitWidth + 20
        height: 28
        radius: 4
        color: AppTheme.colors.bgCommonSecondary
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            StyledText {
                objectName: chip.objectName + "Text"
                anchors.verticalCenter: parent.verticalCenter
                // The card name is cut beyond 82 logical pixels, whatever the screen.
                width: chip.digits.length > 0 ? Math.min(implicitWidth, 82) : implicitWidth
                elide: Text.ElideRight
                text: chip.text
                pixelSize: 12
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.digits.length > 0
                text: chip.digits
                pixelSize: 12
                color: AppTheme.colors.textPrimary
            }
            // The drop-down mark: a small solid triangle pointing down.
            ChangeArrow {
                objectName: chip.objectName + "Triangle"
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                up: false
                color: AppTheme.colors.textSecondary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
    }

    Row {
        id: filters
        x: 16
        y: 8
        spacing: 8
        Chip {
            objectName: "ravuRecordsDateChip"
            text: page.ctl ? page.ctl.dateText : ""
            onTapped: page.ctl.showDateTimeSelector()
        }
        Chip {
            objectName: "ravuRecordsCardChip"
            text: page.hasCard ? page.ctl.cardName : Lt.text("ravu_card_bank_card")
            digits: page.hasCard ? page.ctl.cardDigits : ""
            onTapped: page.ctl.showBankCardFilter()
        }
    }

    Rectangle {
        id: figures
        objectName: "ravuRecordsFigures"
        x: 16
        anchors.top: filters.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: figureColumn.implicitHeight + 24
        radius: 6
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: figureColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                model: [
                    { key: "ravu_transaction_record_surplus", name: "Balance", strong: true },
                    { key: "ravu_transaction_record_income", name: "Income", strong: false },
                    { key: "ravu_transaction_record_disburse", name: "Expense", strong: false }
                ]
                delegate: Item {
                    id: figure
                    required property var modelData
                    width: figureColumn.width
                    height: figureValue.implicitHeight
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text(figure.modelData.key); pixelSize: 12; color: AppTheme.colors.textSecondary }
                    StyledText {
                        id: figureValue
                        objectName: "ravuRecords" + figure.modelData.name
                        anchors.right: parent.right
                        text: !page.ctl ? "--" : figure.modelData.name === "Balance" ? page.ctl.balanceText
                              : figure.modelData.name === "Income" ? page.ctl.incomeText : page.ctl.expenseText
                        weight: figure.modelData.strong ? "bold" : "medium"
                        pixelSize: (figure.modelData.strong ? 14 : 12)
                        color: figure.modelData.strong ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }

    PagingListWidget {
        objectName: "ravuRecordsList"
        anchors.top: figures.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        controller: records.safeController
        enableRefresh: page.hasCard
        enableLoadMore: page.hasCard
        itemBuilder: Component {
            Column {
                id: row
                property var item: ({})
                property int index: 0
                width: parent ? parent.width : 0
                spacing: 8
                Rectangle {
                    objectName: "ravuRecordsDay" + row.index
                    visible: (row.item.dayChip || "").length > 0
                    x: 16
                    width: dayText.implicitWidth + 12
                    height: visible ? dayText.implicitHeight + 4 : 0
                    radius: 4
                    color: AppTheme.colors.bgCommonSecondary
                    StyledText { id: dayText; anchors.centerIn: parent; text: row.item.dayChip || ""; weight: "medium"; pixelSize: 12; color: AppTheme.colors.textSecondary }
                }
                Column {
                    x: 16
                    width: row.width - 32
                    spacing: 4
                    Item {
                        width: parent.width
                        height: kindText.implicitHeight
                        StyledText { id: kindText; text: row.item.kind || ""; weight: "bold"; pixelSize: 14; color: AppTheme.colors.textPrimary }
                        StyledText { objectName: "ravuRecordsAmount" + row.index; anchors.right: parent.right; text: row.item.amount || ""; weight: "bold"; pixelSize: 14; color: AppTheme.colors.textPrimary }
                    }
                    Item {
                        width: parent.width
                        height: cardText.implicitHeight
                        StyledText { id: cardText; text: row.item.card || ""; weight: "medium"; pixelSize: 12; color: AppTheme.colors.textSecondary }
                        StyledText { anchors.right: parent.right; text: row.item.time || ""; weight: "medium"; pixelSize: 12; color: AppTheme.colors.textSecondary }
                    }
                    TapHandler { onTapped: if (records.safeController) records.safeController.tapRecord(row.index) }
                }
            }
        }
    }
}
