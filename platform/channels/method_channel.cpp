#include "platform/channels/method_channel.h"
#include <utility>

namespace {

MethodChannelRegistry* g_override = nullptr;

MethodChannelRegistry& processRegistry()
{
    static MethodChannelRegistry registry;
    return registry;
}

std::string describe(const QString& code, const QString& message)
{
    return (message.isEmpty() ? code : code + QStringLiteral(": ") + message).toStdString();
}

QString where(const QString& channel, const QString& method)
{
    return QStringLiteral("channel '%1', method '%2'").arg(channel, method);
}

// The arguments as the other side receives them: through the codec and back, so a value the codec
// refuses fails the call, named by its channel and method.
QVariant normalizedArguments(const QString& channel, const QString& method, const QVariant& arguments)
{
    try {
        return ChannelCodec::decode(ChannelCodec::encode(arguments, QStringLiteral("arguments")));
    } catch (const ChannelValueError& e) {
        throw ChannelValueError(where(channel, method).toStdString() + ": " + e.what());
    }
}

} // namespace

MissingPluginException::MissingPluginException(const QString& channel, const QString& method)
    : std::runtime_error(QStringLiteral("No implementation found for method '%1' on channel '%2'")
                             .arg(method, channel)
                             .toStdString()),
      _channel(channel),
      _method(method)
{
}

PlatformException::PlatformException(QString code, QString message, QVariant details)
    : std::runtime_error(describe(code, message)),
      _code(std::move(code)),
      _message(std::move(message)),
      _details(std::move(details))
{
}

// ---- MethodChannelRegistry ----------------------------------------------------------------------

MethodChannelRegistry& MethodChannelRegistry::instance()
{
    return g_override ? *g_override : processRegistry();
}

MethodChannelRegistry* MethodChannelRegistry::setInstance(MethodChannelRegistry* registry)
{
    return std::exchange(g_override, registry);
}

void MethodChannelRegistry::setHandler(Table& table, const QString& channel, Handler handler, QObject* context)
{
    if (!handler) {
        table.remove(channel);
        return;
    }
    table.insert(channel, Entry{std::move(handler), QPointer<QObject>(context), context != nullptr});
}

const MethodChannelRegistry::Entry* MethodChannelRegistry::find(const Table& table, const QString& channel)
{
    auto it = table.constFind(channel);
    if (it == table.constEnd())
        return nullptr;
    // A handler whose owner is gone must not be called.
    if (it->hasContext && it->context.isNull())
        return nullptr;
    return &it.value();
}

bool MethodChannelRegistry::hasHostHandler(const QString& channel) const
{
    return find(_host, channel) != nullptr;
}

bool MethodChannelRegistry::hasAppHandler(const QString& channel) const
{
    return find(_app, channel) != nullptr;
}

QList<MethodChannelRegistry::Call> MethodChannelRegistry::callsToHost(const QString& channel) const
{
    QList<Call> out;
    for (const Call& c : _callsToHost)
        if (c.channel == channel)
            out.append(c);
    return out;
}

void MethodChannelRegistry::reset()
{
    _host.clear();
    _app.clear();
    _callsToHost.clear();
}

QCoro::Task<QVariant> MethodChannelRegistry::invokeHost(QString channel, QString method, QVariant arguments)
{
    // Encode before anything else so a bad argument fails the same way with or without a handler.
    QVariant normalized = normalizedArguments(channel, method, arguments);
    _callsToHost.append(Call{channel, method, normalized});
    const Entry* entry = find(_host, channel);
    if (!entry)
        throw MissingPluginException(channel, method);
    // Temporaries stay out of co_await expressions: GCC 12 destroys some of them twice there.
    QCoro::Task<QVariant> task = dispatch(entry->handler, channel, method, std::move(normalized));
    co_return co_await task;
}

QCoro::Task<QVariant> MethodChannelRegistry::invokeApp(QString channel, QString method, QVariant arguments)
{
    QVariant normalized = normalizedArguments(channel, method, arguments);
    const Entry* entry = find(_app, channel);
    if (!entry)
        throw MissingPluginException(channel, method);
    // Temporaries stay out of co_await expressions: GCC 12 destroys some of them twice there.
    QCoro::Task<QVariant> task = dispatch(entry->handler, channel, method, std::move(normalized));
    co_return co_await task;
}

QCoro::Task<QVariant> MethodChannelRegistry::dispatch(Handler handler, QString channel, QString method, QVariant arguments)
{
    // `handler` is a copy held by this frame: it (and any captures of a coroutine lambda) outlives the
    // await even when the handler is replaced meanwhile.
    QVariant result;
    bool failed = false;
    QString code;
    QString message;
    QVariant details;
    try {
        QCoro::Task<QVariant> task = handler(MethodCall{method, std::move(arguments)});
        result = co_await task;
    } catch (const MissingPluginException&) {
        throw MissingPluginException(channel, method);
    } catch (const PlatformException& e) {
        failed = true;
        code = e.code();
        message = e.message();
        details = e.details();
    } catch (const std::exception& e) {
        failed = true;
        code = QStringLiteral("error");
        message = QString::fromUtf8(e.what());
    } catch (...) {
        failed = true;
        code = QStringLiteral("error");
        message = QStringLiteral("unknown error in handler");
    }
    if (failed) {
        QVariant sentDetails;
        try {
            sentDetails = ChannelCodec::normalize(details);
        } catch (const ChannelValueError&) {
            // Details that cannot cross are dropped rather than hiding the error itself.
        }
        throw PlatformException(code, message, sentDetails);
    }
    try {
        co_return ChannelCodec::decode(ChannelCodec::encode(result, QStringLiteral("result")));
    } catch (const ChannelValueError& e) {
        throw ChannelValueError(where(channel, method).toStdString() + ": " + e.what());
    }
}

QCoro::Task<QVariant> MethodChannelRegistry::runSync(std::function<QVariant(MethodCall)> fn, MethodCall call)
{
    co_return fn(std::move(call));
}

QCoro::Task<QVariant> MethodChannelRegistry::runVoid(std::function<void(MethodCall)> fn, MethodCall call)
{
    fn(std::move(call));
    co_return QVariant();
}

// ---- MethodChannel ----------------------------------------------------------------------------

MethodChannel::MethodChannel(QString name, MethodChannelRegistry* registry)
    : _name(std::move(name)), _registry(registry)
{
}

MethodChannelRegistry& MethodChannel::registry() const
{
    return _registry ? *_registry : MethodChannelRegistry::instance();
}

QCoro::Task<QVariant> MethodChannel::invoke(QString method, QVariant arguments) const
{
    // Copy what the frame needs: the channel object may be gone before the host answers.
    MethodChannelRegistry& reg = registry();
    QString name = _name;
    QCoro::Task<QVariant> task = reg.invokeHost(std::move(name), std::move(method), std::move(arguments));
    co_return co_await task;
}
