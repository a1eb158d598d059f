#pragma once

/// Gradient noise of about -1..1. It has no seed.
namespace Tolvex::Contouring::SimplexNoise {

float Noise(float x, float y);
float Noise(float x, float y, float z);
float Noise(float x, float y, float z, float w);

/// The weighted mean of octaves, each of twice the frequency and `persistence` times the weight of the one before.
float Noise(float x, float y, float z, int octaves, float persistence);

/// Repeats with a period of 1 in x and y. `dx` and `dy` are its frequencies, and `xyOffset` picks another pattern.
float SeamlessNoise(float x, float y, float dx, float dy, float xyOffset);
/// The same in 0..1.
float SeamlessNoiseAbs(float x, float y, float dx, float dy, float xyOffset);
/// The sum of its octaves, of which there is at least one.
float SeamlessNoise(float x, float y, float dx, float dy, float xyOffset, int octaves, float persistence);

/// The mean of the noise at the point and a step to either side, on every axis. NaN for a negative step.
float BlurredNoise(float stepSize, float x, float y);
float BlurredNoise(float stepSize, float x, float y, float z, float w);

}  // namespace Tolvex::Contouring::SimplexNoise
