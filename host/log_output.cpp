#include "log_output.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace {
QtMessageHandler qtOutput = nullptr;

void writeLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArrayView(context.category).startsWith("vantel.")) {
        // As the default category, so the message pattern adds no "vantel.x: " in front, yet a
        // pattern the user set (time, process id) still applies.
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        qtOutput(type, plain, message);
        return;
    }
    qtOutput(type, context, message);
}
} // namespace

void installLogOutput() { qtOutput = qInstallMessageHandler(writeLine); }
