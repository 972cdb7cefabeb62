#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QObject>
#include <QUrl>

// The app's client of the URL opener: web pages open in the desktop's default browser.
class UrlLauncher : public QObject {
    Q_OBJECT
public:
    explicit UrlLauncher(BinaryMessenger& messenger);

    // Completes when the desktop has taken the address; throws MethodError when it was refused
    // (not http or https) or could not be opened.
    QCoro::Task<> launch(QUrl url) const;

private:
    MethodChannel channel_;
};

inline const Provider<UrlLauncher> urlLauncherProvider{
    [](ProviderScope& scope) { return new UrlLauncher(scope.messenger()); }};
