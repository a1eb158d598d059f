#pragma once

/// Finds the point that lies nearest to a set of planes: the minimum of their quadratic error function.
namespace Tolvex::Qef {

using Vec3 = float3;
using Vec4 = float4;
/// Of a symmetric one, only the entries [i][j] with i <= j are read.
using Mat3 = float3x3;

/// Adds the plane with normal `n` through `p` to the sums, which start at zero.
void Add(Vec3 n, Vec3 p, Mat3& ata, Vec3& atb, Vec4& pointaccum);

/// The squared length of b - a x, for a symmetric `a`.
float CalcError(const Mat3& a, Vec3 x, Vec3 b);

/// Answers the squared residual. Along a direction that no plane fixes, `x` stays at the mean of the points. Needs at
/// least one plane.
float Solve(const Mat3& ata, Vec3 atb, Vec4 pointaccum, Vec3& x);

/// The eigen-decomposition of a symmetric matrix by Jacobi rotations.
namespace Svd {

inline constexpr int SVD_NUM_SWEEPS = 5;
inline constexpr float TINY_NUMBER = 1e-20f;

/// The cosine and sine of a rotation.
struct Givens {
    float c = 1;
    float s = 0;
};

/// The rotation that clears the entry pq.
Givens GivensCoeffsSym(float app, float apq, float aqq);
void RotateXy(float& x, float& y, Givens rotation);
/// Rotates two diagonal entries, with `a` the entry between them.
void RotateqXy(float& x, float& y, float a, Givens rotation);

/// Clears the entry [a][b] of `vtav`, where a < b, and gathers the rotation in `v`.
void Rotate(Mat3& vtav, Mat3& v, int a, int b);
/// One rotation for each of the three entries off the diagonal.
void Sweep(Mat3& vtav, Mat3& v);
/// Answers the eigenvalues, and turns an identity `v` into the eigenvectors.
Vec3 SolveSym(Mat3 a, Mat3& v);

/// The reciprocal; 0 when it or `x` is smaller than the tolerance.
float Invdet(float x, float tolerance);
Mat3 Pseudoinverse(Vec3 sigma, const Mat3& v, float tolerance = TINY_NUMBER);

Vec3 VmulSym(const Mat3& a, Vec3 v);
/// The normal matrix of the three equations whose coefficients are the vectors of `a`.
Mat3 MulAtaSym(const Mat3& a);

Vec3 SolveAtaAtb(const Mat3& ata, Vec3 atb);
/// The least-squares solution of those equations for the right-hand sides `b`, with the normal equations it used.
Vec3 SolveAxB(const Mat3& a, Vec3 b, Mat3& ata, Vec3& atb);

}  // namespace Svd

}  // namespace Tolvex::Qef
