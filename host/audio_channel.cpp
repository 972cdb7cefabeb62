/*
 * Turns an audio call's method name and arguments into a request and a gain within 0 to 1.
 */
#include "audio_channel.h"

#include <QCborMap>

#include <algorithm>

BellRequest bellRequest(const QString& method) {
    if (method == QLatin1String("startBell"))
        return BellRequest::start;
    if (method == QLatin1String("stopBell"))
        return BellRequest::stop;
    if (method == QLatin1String("strikeBell"))
        return BellRequest::strike;
    return BellRequest::unknown;
}

double bellGain(const QCborValue& arguments) {
    const QCborValue volume = arguments.toMap().value(QLatin1String("volume"));
    // Arguments that are no map yield an undefined volume, so they also mean full level.
    if (!volume.isDouble() && !volume.isInteger())
        return 1.0;
    const double gain = volume.toDouble();
    // NaN fails the comparison and gives silence; 1.5 becomes 1, -0.2 becomes 0.
    return gain >= 0.0 ? std::min(gain, 1.0) : 0.0;
}
