#pragma once

/// Density fields that are negative inside a shape. Those that take no centre are laid out for a grid of 32.
namespace Tolvex::Contouring::Shapes {

float Circle(float2 pos);
float Circle(float2 pos, float radius);
float Square(float2 pos, float radius);
float Cuboid(float2 pos);
float sdTorus88(float2 pos);
/// A wavy ground line.
float Noise(float2 pos);

/// The spheres give differences of squares, not distances.
float Sphere(float3 pos, float radius = 14);
/// About the origin.
float Sphere(float x, float y, float z);
/// With a radius that noise has roughened.
float SphereR(float3 pos);
float Noise(float3 pos);
float Noise(float3 pos, int octaves);

/// Bars that are endless along z and along x.
float Cuboid(float3 pos);
float Cuboid2(float3 pos);
float Cuboid(float3 pos, float radius);
float Cuboid(float3 pos, float3 radius);
float Cube(float3 pos);
float Cube(float3 center, float3 size, float3 pos);
float RotatedCube(float3 center, float3 size, float3 pos, quaternion rotation);

/// Rings about an axis; `t` holds the radii of the ring and of its tube.
float sdTorusX(float3 p, float2 t);
float sdTorusY(float3 p, float2 t);
float sdTorusZ(float3 p, float2 t);
/// `h` holds the radius and half the length. The cylinder is zero throughout its inside.
float CappedCylinder(float3 p, float2 h);
float sdHexPrism(float3 p, float2 h);
/// Endless along y; `h` holds the x and z of its axis, and its radius.
float Cylinder(float3 p, float3 h);

/// A smooth minimum of two positive values, which is sharper for a larger `k`.
float Blend(float a, float b, float k);

}  // namespace Tolvex::Contouring::Shapes
