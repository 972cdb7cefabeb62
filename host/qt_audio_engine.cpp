#include "qt_audio_engine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

struct QtAudioEngine::Strike {
    std::mutex mutex;
    std::condition_variable settled;
    bool tried = false;         // the sound thread has tried to start the sink
    bool abandoned = false;     // the engine stopped, or gave up waiting, first
    QAudioSink* sink = nullptr; // lives on the sound thread; set while it plays
    QString error;
};

namespace {

// An object on the sound thread, started at the first strike. Qt's connection to the sound
// server, made at the first sink, lives there as well, with its own reconnection timer. The thread
// is never ended: it may be stuck in a start that never returns, and the process ends without it.
QObject* soundThread() {
    static QObject* const context = [] {
        auto* thread = new QThread;
        thread->setObjectName(u"sound"_s);
        thread->start();
        auto* object = new QObject;
        object->moveToThread(thread);
        return object;
    }();
    return context;
}

QString describe(QAudio::Error error) {
    switch (error) {
    case QAudio::OpenError:
        return u"the sound output could not be opened"_s;
    case QAudio::IOError:
        return u"the sound output failed while writing"_s;
    case QAudio::UnderrunError:
        return u"the sound output ran dry"_s;
    case QAudio::FatalError:
        return u"no connection to the sound server"_s;
    case QAudio::NoError:
        break;
    }
    return {};
}

// On the sound thread: a sink of its own for one strike, reading the samples from memory.
void openSink(const std::shared_ptr<QtAudioEngine::Strike>& strike, const QByteArray& samples,
              int sampleRate) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    QString error;
    QAudioSink* sink = nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        error = u"no sound output device"_s;
    } else {
        sink = new QAudioSink(device, format);
        auto* source = new QBuffer(sink);
        source->setData(samples);
        source->open(QIODevice::ReadOnly);
        sink->start(source);
        if (sink->error() != QAudio::NoError) {
            error = describe(sink->error());
            delete sink;
            sink = nullptr;
        }
    }
    {
        const std::lock_guard lock(strike->mutex);
        strike->tried = true;
        if (!strike->abandoned) {
            strike->sink = std::exchange(sink, nullptr);
            strike->error = error;
        }
    }
    strike->settled.notify_one();
    // Started after the caller stopped waiting: silenced at once.
    delete sink;
}

} // namespace

QtAudioEngine::~QtAudioEngine() {
    stop();
}

bool QtAudioEngine::start(const std::vector<float>& monoSamples, int sampleRate, QString* errorDescription) {
    stop();
    auto strike = std::make_shared<Strike>();
    // Our own copy: the caller's buffer may be gone while the sink still reads.
    const QByteArray samples(reinterpret_cast<const char*>(monoSamples.data()),
                             qsizetype(monoSamples.size() * sizeof(float)));
    QMetaObject::invokeMethod(
        soundThread(), [strike, samples, sampleRate] { openSink(strike, samples, sampleRate); },
        Qt::QueuedConnection);

    std::unique_lock lock(strike->mutex);
    const bool tried = strike->settled.wait_for(lock, std::chrono::milliseconds(kStartTimeoutMs),
                                                [&] { return strike->tried; });
    QString error;
    if (!tried) {
        strike->abandoned = true;
        error = u"timed out waiting for the sound output"_s;
    } else if (!strike->sink) {
        error = strike->error;
    }
    lock.unlock();
    if (!error.isEmpty()) {
        if (errorDescription)
            *errorDescription = error;
        return false;
    }
    strike_ = std::move(strike);
    return true;
}

void QtAudioEngine::stop() {
    if (!strike_)
        return;
    QAudioSink* sink = nullptr;
    {
        const std::lock_guard lock(strike_->mutex);
        strike_->abandoned = true;
        sink = std::exchange(strike_->sink, nullptr);
    }
    strike_.reset();
    // On its own thread: deleting a sink stops it, and the server drops what it still holds.
    if (sink)
        sink->deleteLater();
}

std::unique_ptr<AudioEngine> createAudioEngine() {
    return std::make_unique<QtAudioEngine>();
}
