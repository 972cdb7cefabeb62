#include "pulse_audio_loader.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using CreateEngine = AudioEngine* (*)();

CreateEngine resolveCreateEngine()
{
    // Next to the app library; QLibrary adds the platform's prefix and suffix.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/../" VANTEL_LIBDIR "/VantelPulse"));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create = reinterpret_cast<CreateEngine>(library.resolve("vantel_pulse_audio_engine"));
    if (!create)
        qWarning().noquote() << "[VantelAudio] cannot load the sound output:" << library.errorString();
    return create;
}

} // namespace

std::unique_ptr<AudioEngine> loadPulseAudioEngine()
{
    static const CreateEngine create = resolveCreateEngine();
    return std::unique_ptr<AudioEngine>(create ? create() : nullptr);
}
