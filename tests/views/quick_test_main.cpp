#include "test_platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>

// Shows the views in one of the built catalogues ("de", "pseudo"), or in English ("").
class TestCatalogue : public QObject {
    Q_OBJECT
public:
    explicit TestCatalogue(QQmlEngine* engine)
        : QObject(engine)
        , engine_(engine) {}
    // The engine is going: nothing to show again, only the next file's English to restore.
    ~TestCatalogue() override {
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale::c());
    }

    Q_INVOKABLE bool use(const QString& language) {
        QCoreApplication::removeTranslator(&translator_);
        const bool loaded = !language.isEmpty() && translator_.load(QStringLiteral("vantel_") + language,
                                                                    QStringLiteral(VANTEL_CATALOGUES));
        if (loaded)
            QCoreApplication::installTranslator(&translator_);
        // The dates' month and day names, as the program sets them with its catalogue.
        QLocale::setDefault(loaded && language != QStringLiteral("pseudo") ? QLocale(language)
                                                                           : QLocale::c());
        engine_->retranslate();
        return loaded || language.isEmpty();
    }

private:
    QQmlEngine* engine_;
    QTranslator translator_;
};

// Every QML test file gets a fresh app scope on fakes of the platform channels.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        auto* platform = new TestPlatform(engine);
        platform->scope.attachTo(*engine);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testPlatform"), platform);
        engine->rootContext()->setContextProperty(QStringLiteral("testCatalogue"), new TestCatalogue(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "quick_test_main.moc"
