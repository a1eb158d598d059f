/*
 * Sums planes into a least-squares problem and solves it through the eigenvalues of its 3x3 normal
 * matrix. Add runs once per plane; Solve then works relative to the mean of the points and adds
 * that mean back. The normal matrix is filled in its upper triangle alone, so it is multiplied by
 * VmulSym and not by glm's own operator.
 */
#include "framework/levels/qef/Qef.h"

namespace Tolvex::Qef {

namespace {

template <class Matrix>
auto& Entry(Matrix& symmetric, int i, int j) {
    return symmetric[std::min(i, j)][std::max(i, j)];
}

void AddOuterProduct(Mat3& symmetric, Vec3 v) {
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) symmetric[i][j] += v[i] * v[j];
    }
}

}  // namespace

void Add(Vec3 n, Vec3 p, Mat3& ata, Vec3& atb, Vec4& pointaccum) {
    AddOuterProduct(ata, n);
    atb += n * glm::dot(n, p);
    pointaccum += Vec4(p, 1);
}

float CalcError(const Mat3& a, Vec3 x, Vec3 b) {
    const Vec3 residual = b - Svd::VmulSym(a, x);
    return glm::dot(residual, residual);
}

float Solve(const Mat3& ata, Vec3 atb, Vec4 pointaccum, Vec3& x) {
    const Vec3 massPoint = Vec3(pointaccum) / pointaccum.w;
    // Measured from the mean point, a direction that no plane fixes gets an offset of 0. The
    // planes x = 1 through (1, 0, 2) and y = 3 through (0, 3, 4) have the mean (0.5, 1.5, 3) and
    // the offset (0.5, 1.5, 0), so the answer is (1, 3, 3).
    atb -= Svd::VmulSym(ata, massPoint);
    const Vec3 offset = Svd::SolveAtaAtb(ata, atb);
    x = massPoint + offset;
    return CalcError(ata, offset, atb);
}

namespace Svd {

Givens GivensCoeffsSym(float app, float apq, float aqq) {
    if (apq == 0) return {};
    const float tau = (aqq - app) / (2 * apq);
    const float root = std::sqrt(1 + tau * tau);
    // Giving the root the sign of tau avoids cancellation and keeps the tangent within -1..1. For
    // the entries 2, 1, 2 tau is 0 and c = s = 0.707, which turns the diagonal into 1 and 3.
    const float tangent = 1 / (tau >= 0 ? tau + root : tau - root);
    const float c = 1 / std::sqrt(1 + tangent * tangent);
    return {c, tangent * c};
}

void RotateXy(float& x, float& y, Givens rotation) {
    const auto [c, s] = rotation;
    std::tie(x, y) = std::pair(c * x - s * y, s * x + c * y);
}

void RotateqXy(float& x, float& y, float a, Givens rotation) {
    const auto [c, s] = rotation;
    const float mix = 2 * c * s * a;
    std::tie(x, y) = std::pair(c * c * x - mix + s * s * y, s * s * x + mix + c * c * y);
}

void Rotate(Mat3& vtav, Mat3& v, int a, int b) {
    if (vtav[a][b] == 0) return;
    const Givens rotation = GivensCoeffsSym(vtav[a][a], vtav[a][b], vtav[b][b]);
    const int other = 3 - a - b;
    // Uses the old [a][b], so that entry may be cleared only afterwards.
    RotateqXy(vtav[a][a], vtav[b][b], vtav[a][b], rotation);
    RotateXy(Entry(vtav, a, other), Entry(vtav, b, other), rotation);
    vtav[a][b] = 0;
    for (int i = 0; i < 3; ++i) RotateXy(v[i][a], v[i][b], rotation);
}

// A later rotation can refill an entry that an earlier one cleared, which is why SolveSym repeats
// the sweep.
void Sweep(Mat3& vtav, Mat3& v) {
    Rotate(vtav, v, 0, 1);
    Rotate(vtav, v, 0, 2);
    Rotate(vtav, v, 1, 2);
}

Vec3 SolveSym(Mat3 a, Mat3& v) {
    for (int sweep = 0; sweep < SVD_NUM_SWEEPS; ++sweep) Sweep(a, v);
    return {a[0][0], a[1][1], a[2][2]};
}

float Invdet(float x, float tolerance) {
    return std::abs(x) < tolerance || std::abs(1 / x) < tolerance ? 0 : 1 / x;
}

Mat3 Pseudoinverse(Vec3 sigma, const Mat3& v, float tolerance) {
    const Vec3 inverted(Invdet(sigma.x, tolerance), Invdet(sigma.y, tolerance), Invdet(sigma.z, tolerance));
    Mat3 inverse;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) inverse[i][j] = glm::dot(v[i] * inverted, v[j]);
    }
    return inverse;
}

Vec3 VmulSym(const Mat3& a, Vec3 v) {
    Vec3 product;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) product[i] += Entry(a, i, j) * v[j];
    }
    return product;
}

Mat3 MulAtaSym(const Mat3& a) {
    Mat3 ata(0);
    for (int i = 0; i < 3; ++i) AddOuterProduct(ata, a[i]);
    return ata;
}

Vec3 SolveAtaAtb(const Mat3& ata, Vec3 atb) {
    Mat3 v(1);
    const Vec3 sigma = SolveSym(ata, v);
    return Pseudoinverse(sigma, v) * atb;
}

Vec3 SolveAxB(const Mat3& a, Vec3 b, Mat3& ata, Vec3& atb) {
    ata = MulAtaSym(a);
    // The coefficient vectors are glm columns, so this is already the transposed matrix times b.
    atb = a * b;
    return SolveAtaAtb(ata, atb);
}

}  // namespace Svd

}  // namespace Tolvex::Qef
