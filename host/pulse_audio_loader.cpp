#include "audio_engine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcAudio, "vantel.audio")

using CreateEngine = AudioEngine* (*)();

CreateEngine resolveCreateEngine()
{
    // Next to the app library; QLibrary adds the platform's prefix and suffix.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/../" VANTEL_LIBDIR "/VantelPulse"));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create = reinterpret_cast<CreateEngine>(library.resolve("vantel_pulse_audio_engine"));
    if (!create)
        qCWarning(lcAudio).noquote() << "[VantelAudio] cannot load the sound output:" << library.errorString();
    return create;
}

} // namespace

// The library (the sound server's client and the dozen codec libraries it brings) is loaded at
// the first strike rather than at start, and stays loaded.
std::unique_ptr<AudioEngine> createAudioEngine()
{
    static const CreateEngine create = resolveCreateEngine();
    return std::unique_ptr<AudioEngine>(create ? create() : nullptr);
}
