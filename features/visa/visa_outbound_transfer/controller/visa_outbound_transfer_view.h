/*
 * Carries the complete state of the outbound transfer pages to QML as two value types, the payer
 * form being nested in the larger view. The structs compute nothing: whoever fills them works out
 * the texts and switches first, and QML reads them as properties. Memberwise equality lets an
 * owner tell whether a rebuilt view differs from the one before it.
 */
#pragma once
// What the outbound transfer's pages draw, one value rebuilt from the flow on each change. Pure data:
// the tests read it without a window.
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The payer form as typed (or prefilled from the cardholder).
struct VisaOutboundPayerView
{
    // A gadget has no signals, so a single property cannot announce its own change. A change shows
    // only when the owner replaces the whole value.
    Q_GADGET
    QML_VALUE_TYPE(visaOutboundPayerView)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString certType MEMBER certType)
    Q_PROPERTY(QString certNumber MEMBER certNumber)
    Q_PROPERTY(QString region MEMBER region)
    Q_PROPERTY(QString birthday MEMBER birthday)
    Q_PROPERTY(QString nationCode MEMBER nationCode)
    Q_PROPERTY(QString mobile MEMBER mobile)

public:
    // A field not filled yet is an empty string; nothing here tells it apart from one left blank.
    // A new field needs the member, a Q_PROPERTY line and an entry in toMap.
    QString firstName, lastName, certType, certNumber, region, birthday, nationCode, mobile;
    /// The fields by name, the shape editPayer takes back.
    QVariantMap toMap() const
    {
        // The keys repeat the property names and must stay in step with them, since the compiler
        // does not check strings. Empty fields are included, so the map has eight entries whatever
        // was typed.
        return {{"firstName", firstName}, {"lastName", lastName},     {"certType", certType},
                {"certNumber", certNumber}, {"region", region},       {"birthday", birthday},
                {"nationCode", nationCode}, {"mobile", mobile}};
    }
    // The comparison of VisaOutboundTransferView relies on this one; without it that defaulted
    // operator would be deleted.
    bool operator==(const VisaOutboundPayerView&) const = default;
};

/// Every text, figure and switch of the flow's pages. Card, payee and recent rows stay lists of maps.
struct VisaOutboundTransferView
{
    // MEMBER binds each property straight to the field of the same name, with no getter in
    // between. A member added without its Q_PROPERTY line compiles but stays invisible to QML.
    Q_GADGET
    QML_VALUE_TYPE(visaOutboundTransferView)
    Q_PROPERTY(QString cardState MEMBER cardState)
    Q_PROPERTY(QString cardTitle MEMBER cardTitle)
    Q_PROPERTY(QString cardBadge MEMBER cardBadge)
    Q_PROPERTY(QString cardAvailableLine MEMBER cardAvailableLine)
    Q_PROPERTY(QVariantList cards MEMBER cards)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(QString estimate MEMBER estimate)
    Q_PROPERTY(QString fiatCode MEMBER fiatCode)
    Q_PROPERTY(QString fiatLogo MEMBER fiatLogo)
    Q_PROPERTY(QString usdtLogo MEMBER usdtLogo)
    Q_PROPERTY(int usdtDecimals MEMBER usdtDecimals)
    Q_PROPERTY(QString accountBalance MEMBER accountBalance)
    Q_PROPERTY(QString rateLine MEMBER rateLine)
    Q_PROPERTY(QString receiveDisplay MEMBER receiveDisplay)
    Q_PROPERTY(QString minimumText MEMBER minimumText)
    Q_PROPERTY(bool meetsMinimum MEMBER meetsMinimum)
    Q_PROPERTY(bool hasValidAmount MEMBER hasValidAmount)
    Q_PROPERTY(bool amountChecking MEMBER amountChecking)
    Q_PROPERTY(QString walletType MEMBER walletType)
    Q_PROPERTY(bool isPayPal MEMBER isPayPal)
    Q_PROPERTY(VisaOutboundPayerView payer MEMBER payer)
    Q_PROPERTY(QString nationality MEMBER nationality)
    Q_PROPERTY(QString dialCode MEMBER dialCode)
    Q_PROPERTY(QString countryFlag MEMBER countryFlag)
    Q_PROPERTY(bool showPayerMobile MEMBER showPayerMobile)
    Q_PROPERTY(QString payeeFirstName MEMBER payeeFirstName)
    Q_PROPERTY(QString payeeLastName MEMBER payeeLastName)
    Q_PROPERTY(QString payeeAccountNo MEMBER payeeAccountNo)
    Q_PROPERTY(bool payeeIsFavourite MEMBER payeeIsFavourite)
    Q_PROPERTY(bool canAddFavourite MEMBER canAddFavourite)
    Q_PROPERTY(QString payeeAccountError MEMBER payeeAccountError)
    Q_PROPERTY(QVariantList payees MEMBER payees)
    Q_PROPERTY(QVariantList recent MEMBER recent)
    Q_PROPERTY(bool hasMoreRecent MEMBER hasMoreRecent)
    Q_PROPERTY(bool isRecentEditing MEMBER isRecentEditing)
    Q_PROPERTY(bool recipientBusy MEMBER recipientBusy)
    Q_PROPERTY(int recipientStep MEMBER recipientStep)
    Q_PROPERTY(bool canRecipientNext MEMBER canRecipientNext)
    Q_PROPERTY(int recipientFormTick MEMBER recipientFormTick)
    Q_PROPERTY(QString payerName MEMBER payerName)
    Q_PROPERTY(QString payeeName MEMBER payeeName)
    Q_PROPERTY(QString accountLabel MEMBER accountLabel)
    Q_PROPERTY(QString payeeAccount MEMBER payeeAccount)
    Q_PROPERTY(QString paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString receiveAmount MEMBER receiveAmount)
    Q_PROPERTY(QString lockedRate MEMBER lockedRate)
    Q_PROPERTY(QString rateHint MEMBER rateHint)
    Q_PROPERTY(bool canConfirm MEMBER canConfirm)
    Q_PROPERTY(bool isQuoteLoading MEMBER isQuoteLoading)
    Q_PROPERTY(bool orderInFlight MEMBER orderInFlight)
    Q_PROPERTY(bool passkeyBusy MEMBER passkeyBusy)

public:
    // Start and amount pages.
    QString cardState;
    QString cardTitle;
    QString cardBadge;
    QString cardAvailableLine;
    // The rows are untyped, so a wrong key shows up only at run time in QML, not when this
    // compiles.
    QVariantList cards;
    QString amountText;
    QString estimate;
    QString fiatCode;
    QString fiatLogo;
    QString usdtLogo;
    // The numbers and switches need explicit initial values, or a default-initialised view would
    // hold indeterminate ones. Strings and lists start empty by themselves.
    int usdtDecimals = 0;
    QString accountBalance;
    QString rateLine;
    QString receiveDisplay;
    QString minimumText;
    // Starts false like the other switches, so a view not filled yet does not claim a valid amount
    // or offer a next step.
    bool meetsMinimum = false;
    bool hasValidAmount = false;
    bool amountChecking = false;
    // Recipient page.
    QString walletType;
    bool isPayPal = false;
    // Compared as a part of the view, so editing one payer field makes the whole view unequal.
    VisaOutboundPayerView payer;
    QString nationality;
    QString dialCode;
    QString countryFlag;
    bool showPayerMobile = false;
    QString payeeFirstName;
    QString payeeLastName;
    QString payeeAccountNo;
    bool payeeIsFavourite = false;
    bool canAddFavourite = false;
    QString payeeAccountError;
    QVariantList payees;
    QVariantList recent;
    bool hasMoreRecent = false;
    bool isRecentEditing = false;
    bool recipientBusy = false;
    int recipientStep = 0;
    bool canRecipientNext = false;
    // Lets two views differ when all their other fields are equal, for example 4 against 5.
    int recipientFormTick = 0;
    // Confirm page and passkey sheet.
    QString payerName;
    QString payeeName;
    QString accountLabel;
    QString payeeAccount;
    QString paymentAmount;
    QString fee;
    QString receiveAmount;
    QString lockedRate;
    QString rateHint;
    bool canConfirm = false;
    bool isQuoteLoading = false;
    bool orderInFlight = false;
    bool passkeyBusy = false;
    // New members join the comparison without an edit here, but their type must have an equality
    // operator of its own.
    bool operator==(const VisaOutboundTransferView&) const = default;
};
