#pragma once

#include "engine/serialization/Json.h"

// Sounds made from numbers: oscillators and noise shaped by envelopes and filters, and sequences of them on a beat,
// mixed into 16-bit samples. The same recipe and seed always give the same samples.

namespace Content::Synth {

inline constexpr int RATE = 44100;

/// Mono samples in -1..1, before they are made 16-bit.
using Wave = std::vector<float>;

/// A sample of `sounds/sounds.json`: `{"seconds", "voices": [...]}` or `{"sequence": {...}}`. Raises `FormatError`.
Wave Render(const engine::Json& recipe, uint32_t seed);
/// Scales a wave so that its loudest point lies at `peak`, below 1 so that nothing clips, and makes it 16-bit.
std::vector<int16_t> ToPcm(const Wave& wave, float peak);
/// Blends a wave's last `seconds` into its start, so that it loops without a click.
void CloseLoop(Wave& wave, float seconds);

}  // namespace Content::Synth
