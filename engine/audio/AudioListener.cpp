/*
 * A count shared by all listeners drives the backend, which is muted when no enabled one remains.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"

namespace engine {

void AudioListener::onEnable() {
    ++enabled_;
    Audio::backend().setListenerEnabled(true);
}

void AudioListener::onDisable() {
    if (enabled_ > 0) --enabled_;
    if (enabled_ == 0) Audio::backend().setListenerEnabled(false);
}

}  // namespace engine
