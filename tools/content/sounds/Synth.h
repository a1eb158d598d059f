#pragma once

#include "engine/serialization/Json.h"

// Sounds made from numbers: oscillators, noise, envelopes and filters, mixed into 16-bit samples. The same recipe
// always gives the same samples.

namespace Content::Synth {

inline constexpr int RATE = 44100;

/// Mono samples in -1..1, before they are made 16-bit.
using Wave = std::vector<float>;

/// One sound of `sounds/sounds.json`: a list of voices, each a source shaped by an envelope and a filter.
Wave Render(const engine::Json& recipe, uint32_t seed);
/// Scales a wave so that its loudest point lies at `peak` (below 1, so nothing clips), and makes it 16-bit.
std::vector<int16_t> ToPcm(const Wave& wave, float peak);

}  // namespace Content::Synth
