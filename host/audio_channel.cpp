#include "audio_channel.h"

#include "audio_bell_channel.h"

#include <QCborMap>

#include <algorithm>

BellRequest bellRequest(const QString& method) {
    if (method == AudioBellChannel::method::startBell)
        return BellRequest::start;
    if (method == AudioBellChannel::method::stopBell)
        return BellRequest::stop;
    if (method == AudioBellChannel::method::strikeBell)
        return BellRequest::strike;
    return BellRequest::unknown;
}

double bellGain(const QCborValue& arguments) {
    const QCborValue volume = arguments.toMap().value(AudioBellChannel::key::volume);
    if (!volume.isDouble() && !volume.isInteger())
        return 1.0;
    const double gain = volume.toDouble();
    return gain >= 0.0 ? std::min(gain, 1.0) : 0.0;
}
