#pragma once

#include <QHash>
#include <QJSEngine>
#include <QtQml/qqml.h>
#include <QObject>

#include <functional>

class BinaryMessenger;
class ProviderScope;
class QQmlEngine;

// A global handle to one lazily created object of the root scope (a store or a service).
template <class T>
struct Provider {
    std::function<T*(ProviderScope&)> create;
};

// The one root scope: creates each provider's object at its first use and keeps it until
// the scope ends. Tests replace objects with overrides before their first use.
//
// The scope owns its objects and ends them itself, while its table still stands: first its other
// children (the panel root, which uses the stores), then the objects, the newest first, since each
// was created after everything it reads.
class ProviderScope : public QObject {
    Q_OBJECT
public:
    explicit ProviderScope(BinaryMessenger& messenger, QObject* parent = nullptr);
    ~ProviderScope() override;

    // The app's end of the messenger to the host; platform clients use it.
    BinaryMessenger& messenger() const { return *messenger_; }

    // The local wall clock, in microseconds since the Unix epoch.
    qint64 nowMicros() const { return clock_(); }
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    template <class T>
    T& read(const Provider<T>& provider) {
        if (QObject* existing = objects_.value(&provider))
            return *static_cast<T*>(existing);
        // Stored only once created: creating may read other providers, which grows the table.
        T* object = provider.create(*this);
        keep(&provider, object);
        return *object;
    }

    // Uses `instance` (taken over by the scope) instead of creating the provider's object.
    template <class T>
    void override(const Provider<T>& provider, T* instance) {
        keep(&provider, instance);
    }

    // The scope whose objects the QML engine's singletons are.
    void attachTo(QQmlEngine& engine);
    static ProviderScope& of(QQmlEngine* engine);

private:
    void keep(const void* provider, QObject* object);

    BinaryMessenger* messenger_;
    std::function<qint64()> clock_;
    QHash<const void*, QObject*> objects_;
    // The same objects in the order they were created.
    QList<QObject*> created_;
};

// The object behind a QML singleton: the scope's, owned by C++.
template <class T>
T* qmlSingleton(QQmlEngine* engine, const Provider<T>& provider) {
    T* object = &ProviderScope::of(engine).read(provider);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
