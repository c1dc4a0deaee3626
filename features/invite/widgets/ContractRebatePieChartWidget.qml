import QtQuick
import App

// The invitees of the two rebate levels as a ring, with count and share cards.
InviteCommissionPieChartWidget {
    objectName: "contractRebatePieChart"
    centreKey: "contract_rebate_invite_count"
    rebateCards: true
}
