/*
 * Carries one payee draft through three screens: a text form, a documents page and a signature
 * pad. The form checks typed text into the draft and hands that same object to the documents page,
 * which adds picture addresses as uploads finish and finally sends the whole draft. The pad
 * returns its drawing as PNG bytes to the documents page. Results travel back through the router:
 * a successful submit closes the documents page with true, and that answer makes the form close
 * itself with true.
 */
#include "features/ravu_card/controller/ravu_card_payee_form_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/service/upload_repository.h"
#include "common/utils/app_permission.h"
#include "common/utils/media_picker.h"
#include "common/widgets/signature_control.h"
#include "features/ravu_card/apis/ravu_card_payee_repository.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "features/ravu_card/controller/ravu_card_picture.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcPayeeForm, "ravu.card.payee.form")

namespace {

const bool registeredForm =
    PageControllerRegistry::add<ravuCardPayeeCreateLogic>([] { return new ravuCardPayeeCreateLogic(); });
const bool registeredUpload =
    PageControllerRegistry::add<ravuCardPayeeCreateUploadLogic>([] { return new ravuCardPayeeCreateUploadLogic(); });
// Removes the file when the upload ends, however it ends.
struct RemoveOnExit
{
    QString path;
    ~RemoveOnExit() { QFile::remove(path); }
};

const bool registeredSign =
    PageControllerRegistry::add<RavuCardPayeeCreateSignLogic>([] { return new RavuCardPayeeCreateSignLogic(); });

// One row of the form. digits makes filter strip everything but 0-9, and validated decides whether
// text is checked by rule before it reaches the draft.
struct Field
{
    const char* key;
    const char* label;
    const char* hint;
    int maxLength;
    bool digits;
    bool validated;
};
// The row order is shared: it is the order of the inputs on screen, of textKeys, and of the text
// keys in the body of a new payee. A key added here also needs a controller in _controllerOf;
// without one its text reads as empty.
const Field kFields[] = {
    {"idNumber", "ravu_payee_id_card_num", "ravu_payee_id_card_num_placeholder", 20, false, true},
    {"name", "ravu_payee_name", "ravu_payee_name_placeholder", 200, false, true},
    {"firstName", "ravu_payee_en_name", "ravu_payee_en_name_placeholder", 100, false, false},
    {"cardNumber", "ravu_payee_bank_num", "ravu_payee_bank_num_placeholder", 30, true, false},
    {"bankName", "ravu_payee_bank_name", "ravu_payee_bank_name_placeholder", 200, false, true},
    {"address", "ravu_payee_addr", "ravu_payee_addr_placeholder", 200, false, true},
    {"mobile", "ravu_payee_phone", "ravu_payee_phone_placeholder", 15, true, true},
};

const Field* fieldOf(const QString& key)
{
    for (const Field& f : kFields)
        if (key == QLatin1String(f.key))
            return &f;
    return nullptr;
}

bool passes(const QString& key, const QString& text)
{
    // Up to 20 characters, digits with a letter allowed only in last place: "1234X" passes, "12X4"
    // does not.
    static const QRegularExpression idNumber(QStringLiteral("^[0-9]{0,19}[a-zA-Z0-9]$"));
    static const QRegularExpression name(QStringLiteral("^[\\x{4e00}-\\x{9fa5}]{2,}$"));
    if (key == QLatin1String("idNumber"))
        return idNumber.match(text).hasMatch();
    if (key == QLatin1String("name"))
        return name.match(text).hasMatch();
    if (key == QLatin1String("bankName") || key == QLatin1String("address"))
        return text.size() >= 2;
    if (key == QLatin1String("mobile"))
        return text.size() >= 4;
    return true;
}

} // namespace

namespace ravu_card_payee_form {

const QStringList& textKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const Field& f : kFields)
            k << QLatin1String(f.key);
        return k;
    }();
    return keys;
}

QString validate(const QString& key, const QString& text)
{
    const Field* f = fieldOf(key);
    if (!f || !f->validated)
        return {};
    // Empty text is handled before the rule so that it gets the input's own hint. For mobile, ""
    // gives the hint, "123" the format message with the label filled in, and "1234" no message.
    if (text.isEmpty())
        return LtRuntime::textByKey(QLatin1String(f->hint));
    if (!passes(key, text))
        return StringExt::format(LtRuntime::textByKey(QStringLiteral("common_input_format_tips")),
                                 {LtRuntime::textByKey(QLatin1String(f->label))});
    return {};
}

QString filter(const QString& key, const QString& text)
{
    const Field* f = fieldOf(key);
    if (!f)
        return text;
    QString out = text;
    if (f->digits)
        out.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (key == QLatin1String("firstName"))
        out.remove(QRegularExpression(QStringLiteral("[^a-zA-Z\\s]")));
    // The bound is applied last, so removed characters do not use it up: "62-22 x" for cardNumber
    // becomes "6222" before the cut to 30.
    return out.left(f->maxLength);
}

bool canNext(const QVariantMap& map)
{
    // A missing key counts as empty, since a default QVariant turns into an empty string. The
    // rules are not run here; they act through setText, which stores an empty string for text that
    // fails.
    for (const QString& k : textKeys())
        if (map.value(k).toString().isEmpty())
            return false;
    return true;
}

} // namespace ravu_card_payee_form

// ---- the draft ----

void ravuCardPayeeDraft::reset(const QVariantMap& values, const QStringList& keyOrder)
{
    map.clear();
    order.clear();
    // put records a key's position on first sight, so this pass fixes the order. The second pass
    // adds the remaining keys in sorted order and rewrites the known ones without moving them.
    // With keyOrder id, name and values holding id, name and zip, the order becomes id, name, zip.
    for (const QString& k : keyOrder)
        if (values.contains(k))
            put(k, values.value(k));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        put(it.key(), it.value());
}

OrderedJson ravuCardPayeeDraft::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    for (const QString& k : order)
        if (map.contains(k))
            o[k.toStdString()] = ::toOrderedJson(map.value(k));
    // map is public, so a key can be there without having gone through put; such keys are sent
    // after the ordered ones instead of being lost.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (!order.contains(it.key()))
            o[it.key().toStdString()] = ::toOrderedJson(it.value());
    return o;
}

// ---- the form ----

ravuCardPayeeCreateLogic::ravuCardPayeeCreateLogic(QObject* parent)
    : BaseController(parent), _draft(new ravuCardPayeeDraft(this)), _idNumber(new ExTextEditingController(this)),
      _name(new ExTextEditingController(this)), _firstName(new ExTextEditingController(this)),
      _cardNumber(new ExTextEditingController(this)), _bankName(new ExTextEditingController(this)),
      _address(new ExTextEditingController(this)), _mobile(new ExTextEditingController(this))
{
}

ExTextEditingController* ravuCardPayeeCreateLogic::_controllerOf(const QString& key) const
{
    if (key == QLatin1String("idNumber"))
        return _idNumber;
    if (key == QLatin1String("name"))
        return _name;
    if (key == QLatin1String("firstName"))
        return _firstName;
    if (key == QLatin1String("cardNumber"))
        return _cardNumber;
    if (key == QLatin1String("bankName"))
        return _bankName;
    if (key == QLatin1String("address"))
        return _address;
    if (key == QLatin1String("mobile"))
        return _mobile;
    return nullptr;
}

QString ravuCardPayeeCreateLogic::textOf(const QString& key) const
{
    const ExTextEditingController* c = _controllerOf(key);
    return c ? c->text() : QString();
}

void ravuCardPayeeCreateLogic::start(const QVariant& arguments)
{
    const QVariantMap edit = arguments.toMap();
    if (edit.isEmpty()) {
        // The text keys are written up front so that the body holds them in form order however the
        // user fills them in. They are empty, so _canNext keeps its initial false.
        for (const QString& k : ravu_card_payee_form::textKeys())
            _draft->put(k, QString());
        _draft->put(QStringLiteral("isDefault"), false);
    } else {
        // The stored payee's keys in its record's order; the pictures and the id pass through.
        static const QStringList payeeKeys{QStringLiteral("id"),        QStringLiteral("idNumber"),  QStringLiteral("idType"),
                                           QStringLiteral("mobile"),    QStringLiteral("bankName"),  QStringLiteral("address"),
                                           QStringLiteral("faceImage"), QStringLiteral("passImage"), QStringLiteral("backImage"),
                                           QStringLiteral("firstName"), QStringLiteral("isDefault"), QStringLiteral("name"),
                                           QStringLiteral("cardNumber"), QStringLiteral("signatureImage")};
        _draft->reset(edit, payeeKeys);
        for (const QString& k : ravu_card_payee_form::textKeys())
            if (ExTextEditingController* c = _controllerOf(k))
                c->setText(edit.value(k).toString());
        _canNext = ravu_card_payee_form::canNext(_draft->map);
    }
    // This also runs when the documents page writes to the shared draft. _revision grows with each
    // such signal, so a binding that reads it is evaluated again.
    connect(_draft, &ravuCardPayeeDraft::changed, this, [this] {
        _canNext = ravu_card_payee_form::canNext(_draft->map);
        ++_revision;
        Q_EMIT changed();
    });
    Q_EMIT changed();
    Q_EMIT itemsChanged();
}

void ravuCardPayeeCreateLogic::setText(const QString& key, const QString& text)
{
    const Field* f = fieldOf(key);
    if (!f)
        return;
    if (ExTextEditingController* c = _controllerOf(key))
        c->setText(text);
    _touched.insert(key);
    if (f->validated) {
        // The draft drops the old value first, so text that fails leaves an empty string and
        // _canNext turns false. Typing "1" into mobile after "1234" thus stores "", while the
        // input itself keeps "1". Valid text emits changed twice.
        _draft->set(key, QString());
        if (ravu_card_payee_form::validate(key, text).isEmpty())
            _draft->set(key, text);
    } else {
        _draft->set(key, text);
    }
}

QString ravuCardPayeeCreateLogic::errorOf(const QString& key) const
{
    const bool shown = autoValidateMode() == AutoValidateMode::onUserInteraction && _touched.contains(key);
    // The input's own text is checked and not the draft's, which is blank for text that failed its
    // rule.
    return shown ? ravu_card_payee_form::validate(key, textOf(key)) : QString();
}

void ravuCardPayeeCreateLogic::setDefaultOn(bool on)
{
    if (on == isDefaultOn())
        return;
    _draft->set(QStringLiteral("isDefault"), on);
    Q_EMIT itemsChanged();
}

QVariantList ravuCardPayeeCreateLogic::formItems() const
{
    QList<ListInputData> rows;
    for (const Field& f : kFields) {
        ListInputData row(QStringLiteral("input"), LtRuntime::textByKey(QLatin1String(f.label)), LtRuntime::textByKey(QLatin1String(f.hint)));
        row.key = QLatin1String(f.key);
        row.maxLength = f.maxLength;
        row.digitsOnly = f.digits;
        row.text = textOf(row.key);
        row.error = errorOf(row.key);
        rows.append(row);
    }
    ListInputData switcher(QStringLiteral("switcher"), LtRuntime::textByKey(QStringLiteral("ravu_payee_default")), {}, isDefaultOn());
    switcher.key = QStringLiteral("isDefault");
    rows.append(switcher);
    rows.append(ListInputData(QStringLiteral("hint"), LtRuntime::textByKey(QStringLiteral("ravu_payee_add_hint_1")), {}, {},
                              QStringLiteral("assets/images/common/ic_status_success.svg")));
    rows.append(ListInputData(QStringLiteral("hint"), LtRuntime::textByKey(QStringLiteral("ravu_payee_add_hint_2")), {}, {},
                              QStringLiteral("assets/images/common/ic_status_fail.svg")));
    QVariantList out;
    for (const ListInputData& row : rows)
        out.append(row.toMap());
    return out;
}

void ravuCardPayeeCreateLogic::next()
{
    if (!_canNext)
        return;
    ravu_card_zone::run(this, &ravuCardPayeeCreateLogic::nextTask);
}

QCoro::Task<bool> ravuCardPayeeCreateLogic::nextTask()
{
    QPointer<ravuCardPayeeCreateLogic> self(this);
    const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/ravuCard/payee/create/upload"),
                                                                 QVariant::fromValue<QObject*>(_draft));
    // Only a real bool true counts. Another answer, such as an invalid QVariant, leaves the form
    // open with its draft intact.
    if (!self || result.typeId() != QMetaType::Bool || !result.toBool())
        co_return false;
    Q_EMIT finished();
    Router::instance().back(true);
    co_return true;
}

// ---- the documents step ----

ravuCardPayeeCreateUploadLogic::ravuCardPayeeCreateUploadLogic(QObject* parent) : BaseController(parent) {}

void ravuCardPayeeCreateUploadLogic::start(const QVariant& arguments)
{
    // An object of another type makes the cast give null; the page then shows empty addresses and
    // cannot submit.
    setDraft(qobject_cast<ravuCardPayeeDraft*>(arguments.value<QObject*>()));
}

void ravuCardPayeeCreateUploadLogic::setDraft(ravuCardPayeeDraft* draft)
{
    _draft = draft;
    recompute();
}

QString ravuCardPayeeCreateUploadLogic::text(const QString& key) const
{
    return _draft ? _draft->map.value(key).toString() : QString();
}

void ravuCardPayeeCreateUploadLogic::recompute()
{
    // The three pictures that must be there before sending. This page does not listen to the
    // draft's own signal, so code here that writes to the draft has to call this afterwards.
    _canSubmit = !faceImageUrl().isEmpty() && !backImageUrl().isEmpty() && !signatureImageUrl().isEmpty();
    Q_EMIT changed();
}

namespace {
// The first address of an upload answer; "" when there is none.
QString firstUrl(const std::optional<QJsonObject>& answer)
{
    if (!answer)
        return {};
    // Two shapes are accepted: {"data": ["a", "b"]} and {"data": "a"} both give "a". A missing or
    // non-string value ends as an empty string.
    const QJsonValue data = answer->value(QLatin1String("data"));
    if (data.isArray())
        return data.toArray().isEmpty() ? QString() : data.toArray().first().toString();
    return data.toString();
}
} // namespace

QCoro::Task<> ravuCardPayeeCreateUploadLogic::uploadImage(QString path, int kind)
{
    if (path.isEmpty())
        co_return;
    QPointer<ravuCardPayeeCreateUploadLogic> self(this);
    const auto answer = co_await UploadRepository::uploadFile(path, 0, true);
    if (!self)
        co_return;
    const QString url = firstUrl(answer);
    // An upload without an address leaves the earlier one in place. HandPic matches neither
    // branch, as the signature has its own path in uploadSignature.
    if (!url.isEmpty() && _draft) {
        if (kind == FrontPic)
            _draft->set(QStringLiteral("faceImage"), url);
        else if (kind == BackPic)
            _draft->set(QStringLiteral("backImage"), url);
    } else if (answer) {
        qCDebug(lcPayeeForm) << "uploadImage error: the answer holds no address";
    }
    recompute();
}

void ravuCardPayeeCreateUploadLogic::pickImage(int source, int kind)
{
    ravu_card_picture::pickThenUpload(this, source, true, &ravuCardPayeeCreateUploadLogic::uploadImage, kind);
}

QCoro::Task<> ravuCardPayeeCreateUploadLogic::uploadSignature(QByteArray png)
{
    QPointer<ravuCardPayeeCreateUploadLogic> self(this);
    // No drawing came back, for instance from an empty pad; a signature already in the draft
    // stays.
    if (png.isEmpty()) {
        recompute();
        co_return;
    }
    // A unique name per signature, so nothing of one payee is left for, or overwritten by, another.
    QString path;
    {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("payee-signature-XXXXXX.png")));
        // The file has to outlive this block: the closing brace destroys the object, which flushes
        // and closes the file, and the upload then gets it by path. Automatic removal would delete
        // it at that point, so the failure branch removes it by hand.
        file.setAutoRemove(false);
        if (!file.open() || file.write(png) != png.size()) {
            qCDebug(lcPayeeForm) << "toSignPage error: the signature cannot be written";
            file.remove();
            recompute();
            co_return;
        }
        path = file.fileName();
    }
    _lastSignatureFile = path;
    std::optional<QJsonObject> answer;
    {
        // Lives in the coroutine frame across the await, so the file stays for the whole upload
        // and is removed on an exception too.
        RemoveOnExit guard{path};
        answer = co_await UploadRepository::uploadFile(path, 0, true);
    }
    if (!self)
        co_return;
    const QString url = firstUrl(answer);
    if (!url.isEmpty() && _draft)
        _draft->set(QStringLiteral("signatureImage"), url);
    recompute();
}

void ravuCardPayeeCreateUploadLogic::toSignPage()
{
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine
    // frame, while captures would vanish with the temporary lambda after the first suspension.
    AppErrorZone::run([](QPointer<ravuCardPayeeCreateUploadLogic> self) -> QCoro::Task<> {
        const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/ravuCard/payee/create/sign"));
        if (self)
            co_await self->uploadSignature(result.toByteArray());
    }(this));
}

void ravuCardPayeeCreateUploadLogic::clearSignPic()
{
    if (_draft)
        _draft->set(QStringLiteral("signatureImage"), QString());
    recompute();
}

QCoro::Task<bool> ravuCardPayeeCreateUploadLogic::submit()
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    if (!_draft)
        co_return false;
    const OrderedJson body = _draft->toOrderedJson();
    bool ok = false;
    // The mere presence of "id" selects the update, whatever its value; the form's start does not
    // put that key for a new payee.
    if (_draft->map.contains(QStringLiteral("id")))
        ok = co_await ravuCardPayeeRepository::updatePayee(body);
    else
        ok = co_await ravuCardPayeeRepository::createPayee(body);
    co_return ok;
}

void ravuCardPayeeCreateUploadLogic::confirm()
{
    if (!_canSubmit)
        return;
    AppErrorZone::run([](QPointer<ravuCardPayeeCreateUploadLogic> self) -> QCoro::Task<> {
        const bool ok = co_await self->submit();
        // The value reaches nextTask, which waits on this page and closes the form in turn.
        if (self && ok)
            Router::instance().back(true);
    }(this));
}

// ---- the signature screen ----

RavuCardPayeeCreateSignLogic::RavuCardPayeeCreateSignLogic(QObject* parent)
    : BaseController(parent), _control(new SignatureControl(this))
{
}

QByteArray RavuCardPayeeCreateSignLogic::render(const QColor& ink) const
{
    if (_control->isEmpty())
        return {};
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    {
        // The painter must end before the image is saved, hence the inner block. The strokes get
        // 512 - 20 by 256 - 20, that is 492 by 236 pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        _control->paint(painter, QRectF(kMargin, kMargin, kWidth - 2 * kMargin, kHeight - 2 * kMargin), ink);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void RavuCardPayeeCreateSignLogic::onReset()
{
    _control->clear();
}

void RavuCardPayeeCreateSignLogic::onConfirm(const QColor& ink)
{
    const QByteArray png = render(ink);
    // An invalid QVariant becomes an empty byte array in toSignPage, so confirming an empty pad
    // uploads nothing.
    Router::instance().back(png.isEmpty() ? QVariant() : QVariant(png));
}
