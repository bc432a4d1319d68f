/*
 * Builds a clip, turning unusable lengths into 0 so that later time arithmetic stays finite.
 */
#include "engine/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

}  // namespace engine
