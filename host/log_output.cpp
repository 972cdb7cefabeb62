#include "log_output.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace {
QtMessageHandler qtOutput = nullptr;

void writeLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArrayView(context.category).startsWith("vantel.")) {
        // As the default category, so Qt's default pattern puts no "vantel.x: " in front.
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        qtOutput(type, plain, message);
        return;
    }
    qtOutput(type, context, message);
}
} // namespace

void installLogOutput() {
    // A pattern of the user's own shows every line's real category.
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qtOutput = qInstallMessageHandler(writeLine);
}
