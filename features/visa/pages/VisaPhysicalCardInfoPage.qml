import QtQuick
import App.features.visa

// "/ravu/visa/physical/order": the cardholder form of a physical card order.
VisaCardholderInfoPage {
    flag: true
}
