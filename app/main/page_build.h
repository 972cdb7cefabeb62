#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>

class QQmlComponent;
class QQmlEngine;

// Creates the engine's objects a slice at a time from the event loop, so events wait at most
// one slice between two.
class SlicedIncubationController : public QObject, public QQmlIncubationController {
public:
    explicit SlicedIncubationController(std::chrono::milliseconds slice, QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    std::chrono::milliseconds slice_;
    QTimer turn_;
};

// Builds one QML object in the background of the UI thread: its types load on the QML loader
// thread, its objects are created in slices between events. complete() finishes at once what
// is left; `done` receives the object, or null where it failed, exactly once, unless the
// program's event loop ends first.
class PageBuild : public QObject {
public:
    PageBuild(QQmlEngine& engine, QUrl url, QVariantMap initialProperties, std::function<void(QObject*)> done,
              std::chrono::milliseconds slice, QObject* parent = nullptr);
    ~PageBuild() override;

    // Begins the build; does nothing once begun.
    void start();
    // Ends the build now, beginning it first where needed.
    void complete();
    bool finished() const { return finished_; }

private:
    class Incubator : public QQmlIncubator {
    public:
        explicit Incubator(PageBuild& build)
            : build_(build) {}

    protected:
        void statusChanged(Status status) override;

    private:
        PageBuild& build_;
    };

    // Starts creating the objects once the types have loaded.
    void incubate();
    // Drops what is under way, building nothing more.
    void abandon();
    void finish(QObject* object);

    // The engine may end first, at exit.
    QPointer<QQmlEngine> engine_;
    const QUrl url_;
    const QVariantMap initialProperties_;
    std::function<void(QObject*)> done_;
    SlicedIncubationController controller_;
    QPointer<QQmlComponent> component_;
    Incubator incubator_;
    bool finished_ = false;
};
