#pragma once

#include "provider_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlLauncher;
class WindowManager;

// What the header bar asks of the platform, and the maker's credit and web page that its
// information popover shows. Failures are dropped: the user sees nothing of them.
class HeaderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString makerCredit READ makerCredit CONSTANT)
    Q_PROPERTY(QString makerAddress READ makerAddress CONSTANT)
    Q_PROPERTY(QUrl makerPage READ makerPage CONSTANT)
public:
    HeaderActions(const WindowManager& windowManager, const UrlLauncher& urlLauncher);

    static QString makerCredit();
    // The web page's address as the link shows it.
    static QString makerAddress();
    static QUrl makerPage();

    // The window follows the pointer until the button is released.
    Q_INVOKABLE void startDragging();
    // Opens the maker's web page in the default browser.
    Q_INVOKABLE void openMakerPage();

    static HeaderActions* create(QQmlEngine* engine, QJSEngine*);

private:
    QCoro::Task<> dragWindow();
    QCoro::Task<> launchMakerPage();

    const WindowManager* windowManager_;
    const UrlLauncher* urlLauncher_;
};

extern const Provider<HeaderActions> headerActionsProvider;
