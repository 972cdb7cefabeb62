#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Collects, while it lives, the lines logged under one category, for the checks that
// QTest::ignoreMessage cannot make: that a debug line came exactly once, or not at all.
// Lines of other categories go on to the test's own handler.
class LogCapture {
public:
    explicit LogCapture(QByteArray category)
        : category_(std::move(category))
        , previous_(qInstallMessageHandler(&LogCapture::record)) {
        active() = this;
    }
    ~LogCapture() {
        active() = nullptr;
        qInstallMessageHandler(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines;

private:
    static LogCapture*& active() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        LogCapture* capture = active();
        if (!capture)
            return;
        if (context.category && capture->category_ == context.category)
            capture->lines.append(message);
        else if (capture->previous_)
            capture->previous_(type, context, message);
    }

    QByteArray category_;
    QtMessageHandler previous_;
};
