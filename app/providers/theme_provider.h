#pragma once

#include "notifier.h"
#include "provider_scope.h"
#include "stored_text.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

class PendingWrites;

// The theme store: true for the dark look, false for the light one; the choice is kept
// under "vantel-theme".
class ThemeNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(bool dark READ state NOTIFY stateChanged)
public:
    explicit ThemeNotifier(PendingWrites& writes);

    bool state() const { return dark_; }

    QCoro::Task<> load();
    QCoro::Task<> toggle();
    // For views, which do not wait for the write.
    Q_INVOKABLE void toggleTheme();

private:
    StoredText stored_;
    bool dark_ = false;
};

extern const Provider<ThemeNotifier> themeProvider;

struct ThemeNotifierForeign {
    Q_GADGET
    QML_FOREIGN(ThemeNotifier)
    QML_NAMED_ELEMENT(ThemeNotifier)
    QML_SINGLETON
public:
    static ThemeNotifier* create(QQmlEngine* engine, QJSEngine*) { return qmlSingleton(engine, themeProvider); }
};
