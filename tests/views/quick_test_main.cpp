#include "test_platform.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Every QML test file gets a fresh app scope on fakes of the platform channels.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        auto* platform = new TestPlatform(engine);
        platform->scope.attachTo(*engine);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testPlatform"), platform);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "quick_test_main.moc"
