/*
 * Ties a controller in a named registry to the life of a QML object: it is created on completion
 * or first read, looked up by type and tag, and removed on close. The registry maps a type name to
 * functions that find, create and remove. Changing the type or tag drops the controller this
 * binding created and binds again, and the flags _initialised, _complete and _closed keep those
 * steps from running twice or too late.
 */
#include "common/base/page_controller_binding.h"

#include "platform/core/property_update.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQmlInfo>

namespace {

Q_LOGGING_CATEGORY(lcPage, "ravu.page")

QHash<QString, PageControllerRegistry::Entry>& entries()
{
    // Built on first use, so entries can be added during static initialisation, whatever the order
    // of the source files.
    static QHash<QString, PageControllerRegistry::Entry> map;
    return map;
}

} // namespace

// Null for an unknown name. The pointer leads into the hash, so it must not be kept across a later
// addEntry().
const PageControllerRegistry::Entry* PageControllerRegistry::entry(const QString& name)
{
    auto it = entries().constFind(name);
    return it == entries().constEnd() ? nullptr : &it.value();
}

bool PageControllerRegistry::addEntry(const QString& name, Entry e)
{
    // Moved in: insert() would copy, and a copy runs each function's manager, which sits with its
    // controller's code.
    entries().emplace(name, std::move(e));
    return true;
}

PageControllerBinding::PageControllerBinding(QObject* parent) : QObject(parent) {}

PageControllerBinding::~PageControllerBinding()
{
    onClose();
}

void PageControllerBinding::setTypeName(const QString& name)
{
    if (!assignIfChanged(_typeName, name))
        return;
    // A new name earns a new warning; a change of tag alone does not.
    _warnedUnknown = false;
    rebind();
}

void PageControllerBinding::setTag(const QString& tag)
{
    if (assignIfChanged(_tag, tag))
        rebind();
}

void PageControllerBinding::setCreateController(bool create)
{
    updateProperty(this, _create, create, &PageControllerBinding::bindingChanged);
}

void PageControllerBinding::setDeleteOnClose(bool remove)
{
    updateProperty(this, _deleteOnClose, remove, &PageControllerBinding::bindingChanged);
}

void PageControllerBinding::setCachesController(bool caches)
{
    if (!assignIfChanged(_caches, caches))
        return;
    if (!caches)
        _cached.clear();
    Q_EMIT bindingChanged();
}

// A page whose type or tag is bound (not constant) may have been read before the binding settled;
// it then binds afresh to the final key.
void PageControllerBinding::rebind()
{
    // Comes first and works from the remembered key, because _typeName or _tag already holds the
    // new value.
    dropCreated();
    const bool wasInitialised = _initialised;
    _initialised = false;
    _cached.clear();
    Q_EMIT bindingChanged();
    // Before completion and before any read nothing is created, so setting a type and then a tag
    // leaves no controller under the type with the old tag.
    if (wasInitialised || _complete)
        onInit();
    Q_EMIT controllerChanged();
}

void PageControllerBinding::componentComplete()
{
    _complete = true;
    if (!_initialised) {
        onInit();
        Q_EMIT controllerChanged();
    }
}

void PageControllerBinding::onInit()
{
    if (_initialised || _closed || _typeName.isEmpty())
        return;
    _initialised = true;
    const PageControllerRegistry::Entry* e = PageControllerRegistry::entry(_typeName);
    if (!e) {
        if (!_warnedUnknown)
            qmlWarning(this) << "no controller type named " << _typeName << " is listed";
        _warnedUnknown = true;
        return;
    }
    // A controller that is already registered is shared, and not noted as created here, so a later
    // rebind leaves it in place.
    if (e->find(_tag))
        return;
    if (_create && e->create) {
        e->create(_tag);
        _createdType = _typeName;
        _createdTag = _tag;
        qCDebug(lcPage) << "registered" << _typeName << "tag" << _tag;
    }
}

void PageControllerBinding::dropCreated()
{
    if (_createdType.isEmpty())
        return;
    // Cleared before the removal, so a second call finds nothing to drop.
    const QString type = std::exchange(_createdType, QString());
    const QString tag = std::exchange(_createdTag, QString());
    if (!_deleteOnClose)
        return;
    if (const PageControllerRegistry::Entry* e = PageControllerRegistry::entry(type))
        e->remove(tag);
}

void PageControllerBinding::onClose()
{
    // An explicit close is followed by the destructor's call, which must do nothing.
    if (_closed)
        return;
    _closed = true;
    _cached.clear();
    if (!_deleteOnClose || _typeName.isEmpty())
        return;
    if (const PageControllerRegistry::Entry* e = PageControllerRegistry::entry(_typeName))
        e->remove(_tag);
}

QObject* PageControllerBinding::lookup(bool warnIfAbsent)
{
    if (_cached)
        return _cached;
    if (_typeName.isEmpty())
        return nullptr;
    // A QML binding may read the controller before completion, so the first read initialises.
    // After closing, nothing is created any more.
    if (!_initialised && !_closed)
        onInit();
    const PageControllerRegistry::Entry* e = PageControllerRegistry::entry(_typeName);
    QObject* found = e ? e->find(_tag) : nullptr;
    // An unknown type has been warned about in onInit(), so only a known type without a controller
    // is reported here.
    if (!found && warnIfAbsent && e)
        qmlWarning(this) << "no " << _typeName << " is registered" << (_tag.isEmpty() ? QString() : " under tag " + _tag);
    if (found) {
        // The locator owns controllers; QML must never collect one it was handed.
        QQmlEngine::setObjectOwnership(found, QQmlEngine::CppOwnership);
        if (_caches)
            _cached = found;
    }
    return found;
}

QObject* PageControllerBinding::controller()
{
    return lookup(true);
}

QObject* PageControllerBinding::safeController()
{
    return lookup(false);
}
