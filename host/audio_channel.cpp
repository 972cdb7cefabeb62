/*
 * Maps a method name to a bell request, with unknown as fallback.
 */
#include "audio_channel.h"

BellRequest bellRequest(const QString& method) {
    if (method == QLatin1String("startBell"))
        return BellRequest::start;
    if (method == QLatin1String("stopBell"))
        return BellRequest::stop;
    return BellRequest::unknown;
}
