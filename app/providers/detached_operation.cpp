/*
 * Turns an exception that has no catcher left into a single warning line.
 */
#include "detached_operation.h"

#include "log_categories.h"

using namespace Qt::StringLiterals;

void logUncaught(const char* name, std::exception_ptr error) {
    QString what = u"unknown error"_s;
    try {
        // An exception_ptr can only be looked into by throwing it again; what does not derive from
        // std::exception keeps the text set above.
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& known) {
        what = QString::fromUtf8(known.what());
    } catch (...) {
    }
    qCWarning(lcApp).noquote() << u"[%1] uncaught error: %2"_s.arg(QLatin1String(name), what);
}
