#pragma once
// Adding or editing a payee in two steps: the form (identity, bank card, contact) and the
// documents step (two identity-card pictures and a hand-written name), which sends the payee.
// Both steps share one draft map, so coming back to the form keeps the uploaded pictures.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/ravu_card/models/ravu_card_fund_models.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include "common/widgets/ex_text_editing_controller.h"
#include "platform/core/ordered_json.h"

#include <QVariantMap>
#include <functional>

class SignatureControl;
Q_MOC_INCLUDE("common/widgets/signature_control.h")

/// The payee body both steps write into; handed from the form to the documents step as is.
class ravuCardPayeeDraft : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QVariantMap map;
    /// The keys in the order they were first written (a QVariantMap sorts them).
    QStringList order;
    void set(const QString& key, const QVariant& value)
    {
        put(key, value);
        Q_EMIT changed();
    }
    /// Writes without telling anyone: for filling the map before it is watched.
    void put(const QString& key, const QVariant& value)
    {
        if (!map.contains(key))
            order.append(key);
        map.insert(key, value);
    }
    /// Takes a whole map: its keys in the given order first, any others after them.
    void reset(const QVariantMap& values, const QStringList& keyOrder);
    /// The request body: every key once, in `order`.
    OrderedJson toOrderedJson() const;
Q_SIGNALS:
    void changed();
};

namespace ravu_card_payee_form {
/// The seven text keys in form order.
const QStringList& textKeys();
/// The message under an input ("" when valid): its hint when empty, the format message when the
/// rule fails. Keys without a rule are always valid.
QString validate(const QString& key, const QString& text);
/// What the input lets through: length bound, digits only, or letters and spaces only.
QString filter(const QString& key, const QString& text);
/// Every text key holds a non-empty value.
bool canNext(const QVariantMap& map);
} // namespace ravu_card_payee_form

class ravuCardPayeeCreateLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(bool isDefaultOn READ isDefaultOn WRITE setDefaultOn NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
    // Rows change only when the switch does, so typing never rebuilds the inputs.
    Q_PROPERTY(QVariantList formItems READ formItems NOTIFY itemsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit ravuCardPayeeCreateLogic(QObject* parent = nullptr);

    /// The route arguments: none to add, the payee's map to edit.
    Q_INVOKABLE void start(const QVariant& arguments);
    /// A change of an input's text (typed or cursor moved): validated rows keep only valid text in the map.
    Q_INVOKABLE void setText(const QString& key, const QString& text);
    Q_INVOKABLE QString textOf(const QString& key) const;
    Q_INVOKABLE QString errorOf(const QString& key) const;
    Q_INVOKABLE void next();
    QCoro::Task<bool> nextTask();

    /// Errors show once the user has touched an input, never before.
    enum class AutoValidateMode { disabled, onUserInteraction };
    AutoValidateMode autoValidateMode() const { return AutoValidateMode::onUserInteraction; }
    /// The seven inputs, in the form's order.
    ExTextEditingController* idNumberController() const { return _idNumber; }
    ExTextEditingController* nameController() const { return _name; }
    ExTextEditingController* firstNameController() const { return _firstName; }
    ExTextEditingController* cardNumberController() const { return _cardNumber; }
    ExTextEditingController* bankNameController() const { return _bankName; }
    ExTextEditingController* addressController() const { return _address; }
    ExTextEditingController* mobileController() const { return _mobile; }
    /// The payee being added or edited: the body of the whole flow.
    const QVariantMap& payeeMap() const { return _draft->map; }

    bool isEdit() const { return _draft->map.contains(QStringLiteral("id")); }
    bool isDefaultOn() const { return _draft->map.value(QStringLiteral("isDefault")).toBool(); }
    void setDefaultOn(bool on);
    bool canNext() const { return _canNext; }
    QVariantList formItems() const;
    int revision() const { return _revision; }
    ravuCardPayeeDraft* draft() const { return _draft; }

Q_SIGNALS:
    void changed();
    void itemsChanged();
    void finished();

private:
    ExTextEditingController* _controllerOf(const QString& key) const;

    ravuCardPayeeDraft* _draft;
    ExTextEditingController* _idNumber;
    ExTextEditingController* _name;
    ExTextEditingController* _firstName;
    ExTextEditingController* _cardNumber;
    ExTextEditingController* _bankName;
    ExTextEditingController* _address;
    ExTextEditingController* _mobile;
    QSet<QString> _touched;
    bool _canNext = false;
    int _revision = 0;
};

class ravuCardPayeeCreateUploadLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString faceImageUrl READ faceImageUrl NOTIFY changed)
    Q_PROPERTY(QString backImageUrl READ backImageUrl NOTIFY changed)
    Q_PROPERTY(QString signatureImageUrl READ signatureImageUrl NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)

public:
    enum PicKind { FrontPic = 0, BackPic = 1, HandPic = 2 };
    Q_ENUM(PicKind)

    explicit ravuCardPayeeCreateUploadLogic(QObject* parent = nullptr);

    /// The form's draft (a ravuCardPayeeDraft) as the route argument.
    Q_INVOKABLE void start(const QVariant& arguments);
    void setDraft(ravuCardPayeeDraft* draft);
    QCoro::Task<> uploadImage(QString path, int kind);
    /// 0 camera, 1 album: the permission gate, the picker, then the upload.
    Q_INVOKABLE void pickImage(int source, int kind);
    /// Uploads the signature through a uniquely named temporary file that is removed afterwards,
    /// whether the upload succeeded or not.
    QCoro::Task<> uploadSignature(QByteArray png);
    Q_INVOKABLE void toSignPage();
    Q_INVOKABLE void clearSignPic();
    QCoro::Task<bool> submit();
    Q_INVOKABLE void confirm();

    QString faceImageUrl() const { return text(QStringLiteral("faceImage")); }
    QString backImageUrl() const { return text(QStringLiteral("backImage")); }
    QString signatureImageUrl() const { return text(QStringLiteral("signatureImage")); }
    bool canSubmit() const { return _canSubmit; }
    /// The map shared with the form (not a copy): the body of the create or update request.
    QVariantMap payeeMap() const { return _draft ? _draft->map : QVariantMap(); }
    /// The last signature file written (gone once its upload ended).
    QString lastSignatureFile() const { return _lastSignatureFile; }

Q_SIGNALS:
    void changed();

private:
    QString text(const QString& key) const;
    void recompute();
    QPointer<ravuCardPayeeDraft> _draft;
    bool _canSubmit = false;
    QString _lastSignatureFile;
    SubmitGuard _submit;
};

class RavuCardPayeeCreateSignLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(SignatureControl* signatureControl READ signatureControl CONSTANT)

public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 256;
    static constexpr int kMargin = 10;

    explicit RavuCardPayeeCreateSignLogic(QObject* parent = nullptr);

    SignatureControl* signatureControl() const { return _control; }
    /// The strokes in ink on a transparent 512 × 256 PNG, 10 px from the edges; empty for an empty pad.
    QByteArray render(const QColor& ink) const;
    Q_INVOKABLE void onReset();
    /// Closes the screen with the rendering (nothing for an empty pad).
    Q_INVOKABLE void onConfirm(const QColor& ink);

private:
    SignatureControl* _control;
};
