#include "page_build.h"

#include "log_categories.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

SlicedIncubationController::SlicedIncubationController(std::chrono::milliseconds slice, QObject* parent)
    : QObject(parent)
    , slice_(slice) {
    // A zero timer: a slice after every pass of the event loop, never ahead of waiting events.
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, [this] { incubateFor(int(slice_.count())); });
}

void SlicedIncubationController::incubatingObjectCountChanged(int count) {
    if (count > 0)
        turn_.start();
    else
        turn_.stop();
}

PageBuild::PageBuild(QQmlEngine& engine, QUrl url, QVariantMap initialProperties,
                     std::function<void(QObject*)> done, std::chrono::milliseconds slice, QObject* parent)
    : QObject(parent)
    , engine_(&engine)
    , url_(std::move(url))
    , initialProperties_(std::move(initialProperties))
    , done_(std::move(done))
    , controller_(slice)
    , incubator_(*this) {
    // The engine goes when the loop has ended; the loader thread's last answers, which it gives
    // as it shuts down, must then find no build waiting for them.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PageBuild::abandon);
}

PageBuild::~PageBuild() {
    // Stops a creation under way; an object already built stays.
    incubator_.clear();
    if (engine_ && engine_->incubationController() == &controller_)
        engine_->setIncubationController(nullptr);
}

void PageBuild::start() {
    if (component_ || finished_)
        return;
    engine_->setIncubationController(&controller_);
    component_ = new QQmlComponent(engine_, url_, QQmlComponent::Asynchronous, this);
    if (component_->isLoading())
        connect(component_, &QQmlComponent::statusChanged, this, &PageBuild::incubate);
    else
        incubate();
}

void PageBuild::incubate() {
    if (component_->isLoading())
        return;
    disconnect(component_, &QQmlComponent::statusChanged, this, &PageBuild::incubate);
    if (!component_->isReady()) {
        qCWarning(lcApp).noquote() << component_->errorString();
        finish(nullptr);
        return;
    }
    incubator_.setInitialProperties(initialProperties_);
    component_->create(incubator_);
}

void PageBuild::abandon() {
    if (std::exchange(finished_, true))
        return;
    incubator_.clear();
    delete component_;
    if (engine_)
        engine_->setIncubationController(nullptr);
}

void PageBuild::complete() {
    start();
    if (component_ && component_->isLoading()) {
        // Waits for the loader thread to finish what it began, then goes on here.
        disconnect(component_, &QQmlComponent::statusChanged, this, &PageBuild::incubate);
        component_->loadUrl(url_, QQmlComponent::PreferSynchronous);
        incubate();
    }
    incubator_.forceCompletion();
}

void PageBuild::Incubator::statusChanged(Status status) {
    if (status == Ready)
        build_.finish(object());
    else if (status == Error) {
        for (const QQmlError& error : errors())
            qCWarning(lcApp).noquote() << error.toString();
        build_.finish(nullptr);
    }
}

void PageBuild::finish(QObject* object) {
    if (std::exchange(finished_, true))
        return;
    if (engine_)
        engine_->setIncubationController(nullptr);
    if (component_)
        component_->deleteLater();
    std::exchange(done_, {})(object);
}
