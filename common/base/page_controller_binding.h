#pragma once
// How a QML page reaches its controller in the service locator. Get keys instances by C++ type, so
// each controller type a page may name is listed once, by name, with the operations the page needs:
//
//   // foo_controller.cpp
//   static const bool registered = PageControllerRegistry::add<FooController>([] { return new FooController; });
//
//   // FooPage.qml
//   BasePage { controllerType: "FooController"; Text { text: controller.title } }
//
// PageControllerBinding is the page's half: when the page is built (or its controller is first
// read, whichever comes first) it registers a controller unless one is registered already, and
// when the page goes it removes it if deleteOnClose allows. Pages are built inside their route's
// scope, so controllers registered here also end with the route.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/get/get.h"

class PageControllerRegistry
{
public:
    struct Entry
    {
        /// The instance registered under the tag (a lazy one is created), or nullptr.
        std::function<QObject*(const QString& tag)> find;
        /// Creates one and registers it under the tag; empty when the type has no factory (its
        /// route binding registers it).
        std::function<QObject*(const QString& tag)> create;
        /// Ends the registration under the tag; false when there was none.
        std::function<bool(const QString& tag)> remove;
    };

    /// Lists C under name (its class name by default). factory may be empty.
    ///
    /// Each type's copy runs once, at static initialisation: inlined into that, it sits with the
    /// other start-up code, which the start pages in as one block, instead of beside its controller
    /// or among all the cold code (either way a start paged in a block per controller). Only
    /// addEntry and the lambdas' construction run here; the lambdas themselves run when a page asks.
    /// The factory is moved, not copied, for the same reason (a copy runs code of its own type).
    template<class C>
    [[gnu::always_inline]] static inline bool add(std::function<C*()> factory = {}, QString name = {})
    {
        static_assert(std::is_base_of_v<QObject, C>, "a page controller is a QObject");
        if (name.isEmpty())
            name = QString::fromLatin1(C::staticMetaObject.className());
        Entry e;
        e.find = [](const QString& tag) -> QObject* { return Get::tryFind<C>(tag); };
        if (factory)
            e.create = [factory = std::move(factory)](const QString& tag) -> QObject* { return Get::put<C>(factory(), tag); };
        e.remove = [](const QString& tag) { return Get::remove<C>(tag); };
        return addEntry(name, std::move(e));
    }

    static const Entry* entry(const QString& name);
    static bool contains(const QString& name) { return entry(name) != nullptr; }

private:
    static bool addEntry(const QString& name, Entry entry);
};

class PageControllerBinding : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY bindingChanged)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY bindingChanged)
    /// Whether the page creates its controller (through the type's factory) when none is registered.
    Q_PROPERTY(bool createController READ createController WRITE setCreateController NOTIFY bindingChanged)
    /// Whether the page removes its controller from the locator when the page goes.
    Q_PROPERTY(bool deleteOnClose READ deleteOnClose WRITE setDeleteOnClose NOTIFY bindingChanged)
    /// Keep the first controller found for the life of the page instead of looking it up each time.
    Q_PROPERTY(bool cachesController READ cachesController WRITE setCachesController NOTIFY bindingChanged)
    /// The registered controller; null with a warning when there is none.
    Q_PROPERTY(QObject* controller READ controller NOTIFY controllerChanged)
    /// The registered controller, or null.
    Q_PROPERTY(QObject* safeController READ safeController NOTIFY controllerChanged)

public:
    explicit PageControllerBinding(QObject* parent = nullptr);
    ~PageControllerBinding() override;

    QString typeName() const { return _typeName; }
    void setTypeName(const QString& name);
    QString tag() const { return _tag; }
    void setTag(const QString& tag);
    bool createController() const { return _create; }
    void setCreateController(bool create);
    bool deleteOnClose() const { return _deleteOnClose; }
    void setDeleteOnClose(bool remove);
    bool cachesController() const { return _caches; }
    void setCachesController(bool caches);

    QObject* controller();
    QObject* safeController();

    /// Registers the controller unless one is registered under the tag. Runs once per type and tag.
    Q_INVOKABLE void onInit();
    /// Removes the controller when deleteOnClose allows. Runs once; the destructor calls it.
    Q_INVOKABLE void onClose();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void bindingChanged();
    void controllerChanged();

private:
    QObject* lookup(bool warnIfAbsent);
    void rebind();
    void dropCreated();

    QString _typeName;
    QString _tag;
    bool _create = true;
    bool _deleteOnClose = true;
    bool _caches = false;
    bool _complete = false;
    bool _initialised = false;
    bool _closed = false;
    bool _warnedUnknown = false;
    QPointer<QObject> _cached;
    QString _createdType; // the key this page registered a controller under, when it did
    QString _createdTag;
};
