/*
 * Finds the point that best fits a set of planes by least squares. A `QEFSolver` folds each plane
 * into a few sums, and its `Solve` hands these to `SVD`, which diagonalises the symmetric matrix
 * by Jacobi rotations, inverts the eigenvalues and multiplies back. Each rotation is applied to
 * the `SMat3` and gathered in a `Mat3`, so the two must stay in step. `Solve` has to run before
 * the mass point or the solution is read. `QEF3D` does without a matrix: it keeps the crossings
 * themselves and tries points near their mean.
 */
#include "framework/levels/octree/QEFSolver.h"

#include "framework/levels/octree/ContourVertices.h"

namespace Tolvex::Contouring {

namespace {

/// A rotation of the pair of entries (a, b) by (c, s).
void Turn(float& a, float& b, float c, float s) {
    // `b` still needs the value that `a` had before the turn.
    const float oldA = a;
    a = c * a - s * b;
    b = s * oldA + c * b;
}

/// Rotates the diagonal entries p, q with the entry pq between them, and returns the rotation.
void Diagonalise(float& pp, float& pq, float& qq, float& c, float& s) {
    Mat3::CalcSymmetricGivensCoefficients(pp, pq, qq, c, s);
    const float cc = c * c;
    const float ss = s * s;
    const float mix = 2 * c * s * pq;
    const float oldP = pp;
    // The entries 2, 1, 2 turn by 45 degrees, with c = s = 0.707, into 1 - 1 + 1 = 1 and 1 + 1 + 1
    // = 3.
    pp = cc * pp - mix + ss * qq;
    qq = ss * oldP + mix + cc * qq;
    // Set outright, as computing it could leave a rounding error behind.
    pq = 0;
}

}  // namespace

void SMat3::SetSymmetric(float a00, float a01, float a02, float a11, float a12, float a22) {
    m00 = a00;
    m01 = a01;
    m02 = a02;
    m11 = a11;
    m12 = a12;
    m22 = a22;
}

float SMat3::Fnorm() const {
    // A stored entry off the diagonal stands for two of the full matrix, so its square counts
    // twice.
    return std::sqrt(m00 * m00 + m11 * m11 + m22 * m22 + 2 * (m01 * m01 + m02 * m02 + m12 * m12));
}

float SMat3::Off() const {
    return std::sqrt(2 * (m01 * m01 + m02 * m02 + m12 * m12));
}

float3 SMat3::Vmul(float3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m01 * v.x + m11 * v.y + m12 * v.z, m02 * v.x + m12 * v.y + m22 * v.z};
}

// Besides its own pair, the rotation mixes the two entries that tie rows 0 and 1 to the third row.
// `Rot02` and `Rot12` do the same for their pairs.
void SMat3::Rot01(float& c, float& s) {
    Diagonalise(m00, m01, m11, c, s);
    Turn(m02, m12, c, s);
}

void SMat3::Rot02(float& c, float& s) {
    Diagonalise(m00, m02, m22, c, s);
    Turn(m01, m12, c, s);
}

void SMat3::Rot12(float& c, float& s) {
    Diagonalise(m11, m12, m22, c, s);
    Turn(m01, m02, c, s);
}

SMat3& SMat3::operator+=(const SMat3& rhs) {
    SetSymmetric(m00 + rhs.m00, m01 + rhs.m01, m02 + rhs.m02, m11 + rhs.m11, m12 + rhs.m12, m22 + rhs.m22);
    return *this;
}

void Mat3::Set(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22) {
    m00 = a00;
    m01 = a01;
    m02 = a02;
    m10 = a10;
    m11 = a11;
    m12 = a12;
    m20 = a20;
    m21 = a21;
    m22 = a22;
}

void Mat3::SetSymmetric(float a00, float a01, float a02, float a11, float a12, float a22) {
    Set(a00, a01, a02, a01, a11, a12, a02, a12, a22);
}

void Mat3::SetSymmetric(const SMat3& rhs) {
    SetSymmetric(rhs.m00, rhs.m01, rhs.m02, rhs.m11, rhs.m12, rhs.m22);
}

float Mat3::Fnorm() const {
    return std::sqrt(m00 * m00 + m01 * m01 + m02 * m02 + m10 * m10 + m11 * m11 + m12 * m12 + m20 * m20 + m21 * m21 +
                     m22 * m22);
}

float Mat3::Off() const {
    return std::sqrt(m01 * m01 + m02 * m02 + m10 * m10 + m12 * m12 + m20 * m20 + m21 * m21);
}

Mat3 Mat3::operator*(const Mat3& b) const {
    return {m00 * b.m00 + m01 * b.m10 + m02 * b.m20, m00 * b.m01 + m01 * b.m11 + m02 * b.m21,
            m00 * b.m02 + m01 * b.m12 + m02 * b.m22, m10 * b.m00 + m11 * b.m10 + m12 * b.m20,
            m10 * b.m01 + m11 * b.m11 + m12 * b.m21, m10 * b.m02 + m11 * b.m12 + m12 * b.m22,
            m20 * b.m00 + m21 * b.m10 + m22 * b.m20, m20 * b.m01 + m21 * b.m11 + m22 * b.m21,
            m20 * b.m02 + m21 * b.m12 + m22 * b.m22};
}

SMat3 Mat3::MulATA() const {
    return {m00 * m00 + m10 * m10 + m20 * m20, m00 * m01 + m10 * m11 + m20 * m21, m00 * m02 + m10 * m12 + m20 * m22,
            m01 * m01 + m11 * m11 + m21 * m21, m01 * m02 + m11 * m12 + m21 * m22, m02 * m02 + m12 * m12 + m22 * m22};
}

SMat3 Mul_ata(const Mat3& a) {
    return a.MulATA();
}

Mat3 Mat3::Transpose() const {
    return {m00, m10, m20, m01, m11, m21, m02, m12, m22};
}

float3 Mat3::Vmul(float3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

void Mat3::Rot01_post(float c, float s) {
    Turn(m00, m01, c, s);
    Turn(m10, m11, c, s);
    Turn(m20, m21, c, s);
}

void Mat3::Rot02_post(float c, float s) {
    Turn(m00, m02, c, s);
    Turn(m10, m12, c, s);
    Turn(m20, m22, c, s);
}

void Mat3::Rot12_post(float c, float s) {
    Turn(m01, m02, c, s);
    Turn(m11, m12, c, s);
    Turn(m21, m22, c, s);
}

void Mat3::CalcSymmetricGivensCoefficients(float a_pp, float a_pq, float a_qq, float& c, float& s) {
    // An entry that is already zero needs no turn, and would be a divisor of zero below.
    if (a_pq == 0) {
        c = 1;
        s = 0;
        return;
    }
    const float tau = (a_qq - a_pp) / (2 * a_pq);
    const float stt = std::sqrt(1 + tau * tau);
    // Two angles would zero the entry. Giving the root the sign of tau keeps the divisor at 1 or
    // more in size, which picks the smaller angle, at most 45 degrees. For the entries 1, 2, 4,
    // tau is 0.75 and the root 1.25, so the tangent is 0.5 and the diagonal becomes 0 and 5.
    const float tan = 1 / (tau >= 0 ? tau + stt : tau - stt);
    c = 1 / std::sqrt(1 + tan * tan);
    s = tan * c;
}

// Both matrices take the same rotation, which keeps v · vtav · vᵀ equal to the starting matrix, up
// to rounding. Turning only one of them would break that.
void SVD::Rotate01(SMat3& vtav, Mat3& v) {
    if (vtav.m01 == 0) return;
    float c, s;
    vtav.Rot01(c, s);
    v.Rot01_post(c, s);
}

void SVD::Rotate02(SMat3& vtav, Mat3& v) {
    if (vtav.m02 == 0) return;
    float c, s;
    vtav.Rot02(c, s);
    v.Rot02_post(c, s);
}

void SVD::Rotate12(SMat3& vtav, Mat3& v) {
    if (vtav.m12 == 0) return;
    float c, s;
    vtav.Rot12(c, s);
    v.Rot12_post(c, s);
}

void SVD::GetSymmetricSvd(const SMat3& a, SMat3& vtav, Mat3& v, float tol, int max_sweeps) {
    vtav = a;
    v = Mat3::Identity();
    // Rotations leave this norm as it is, so the bound is worked out once. For a zero matrix both
    // sides of the test are 0 and no sweep runs.
    const float delta = tol * vtav.Fnorm();
    // Zeroing one entry can refill another that was zeroed before it, hence the repeated sweeps.
    // When they run out, the matrix is used as far as it got.
    for (int sweep = 0; sweep < max_sweeps && vtav.Off() > delta; ++sweep) {
        Rotate01(vtav, v);
        Rotate02(vtav, v);
        Rotate12(vtav, v);
    }
}

float SVD::CalcError(const Mat3& a, float3 x, float3 b) {
    const float3 residual = b - a.Vmul(x);
    return glm::dot(residual, residual);
}

float SVD::CalcError(const SMat3& origA, float3 x, float3 b) {
    Mat3 a;
    a.SetSymmetric(origA);
    return CalcError(a, x, b);
}

// Sizes are compared, so the sign does not matter. With a tolerance of 1e-6, 4 gives 0.25, while
// 1e-7 and 2e6 both give 0. A NaN fails both tests and passes through, which lets
// `QEFSolver::Solve` notice it.
float SVD::Pinv(float x, float tol) {
    return std::abs(x) < tol || std::abs(1 / x) < tol ? 0 : 1 / x;
}

// Computes v · d⁻¹ · vᵀ from the diagonal of `d` alone. An eigenvalue that `Pinv` turns into 0
// drops its column of `v`, so solutions get no part along that direction.
Mat3 SVD::PseudoInverse(const SMat3& d, const Mat3& v, float tol) {
    const float d0 = Pinv(d.m00, tol);
    const float d1 = Pinv(d.m11, tol);
    const float d2 = Pinv(d.m22, tol);
    return {v.m00 * d0 * v.m00 + v.m01 * d1 * v.m01 + v.m02 * d2 * v.m02,
            v.m00 * d0 * v.m10 + v.m01 * d1 * v.m11 + v.m02 * d2 * v.m12,
            v.m00 * d0 * v.m20 + v.m01 * d1 * v.m21 + v.m02 * d2 * v.m22,
            v.m10 * d0 * v.m00 + v.m11 * d1 * v.m01 + v.m12 * d2 * v.m02,
            v.m10 * d0 * v.m10 + v.m11 * d1 * v.m11 + v.m12 * d2 * v.m12,
            v.m10 * d0 * v.m20 + v.m11 * d1 * v.m21 + v.m12 * d2 * v.m22,
            v.m20 * d0 * v.m00 + v.m21 * d1 * v.m01 + v.m22 * d2 * v.m02,
            v.m20 * d0 * v.m10 + v.m21 * d1 * v.m11 + v.m22 * d2 * v.m12,
            v.m20 * d0 * v.m20 + v.m21 * d1 * v.m21 + v.m22 * d2 * v.m22};
}

float SVD::SolveSymmetric(const SMat3& A, float3 b, float3& x, SolverSettings settings) {
    SMat3 vtav;
    Mat3 v;
    GetSymmetricSvd(A, vtav, v, settings.svdTolerance, settings.svdSweeps);
    x = PseudoInverse(vtav, v, settings.pinvTolerance).Vmul(b);
    // Measured against the matrix as given, so what the dropped eigenvalues leave unsolved counts
    // too.
    return CalcError(A, x, b);
}

// Goes through the normal equations, so the result is their residual, |aᵀb - aᵀa x|², and not |b -
// a x|².
float SVD::SolveLeastSquares(const Mat3& a, float3 b, float3& x, SolverSettings settings) {
    return SolveSymmetric(a.MulATA(), a.Transpose().Vmul(b), x, settings);
}

void QEFData::Add(const QEFData& other) {
    ata += other.ata;
    atb += other.atb;
    btb += other.btb;
    pointSum += other.pointSum;
    numPoints += other.numPoints;
}

// With a unit normal, the squared distance of x from the plane is (n·x - n·p)², whose three
// expanded terms are what is summed. For p = (1, 2, 3) and n = (0, 2, 0), the distance is 2, `atb`
// gains (0, 2, 0) and `btb` gains 4.
void QEFSolver::Add(float3 p, float3 n) {
    n = Normalized(n);
    const float distance = glm::dot(n, p);
    Add({SMat3(n.x * n.x, n.x * n.y, n.x * n.z, n.y * n.y, n.y * n.z, n.z * n.z), n * distance, distance * distance, p,
         1});
}

float3 QEFSolver::Solve(SolverSettings settings) {
    if (m_data.numPoints == 0) throw InvalidOperationError("...");
    m_massPoint = m_data.pointSum / static_cast<float>(m_data.numPoints);
    float3 offset;
    // Solving for the offset from the mass point is what holds the result there along unfixed
    // directions, where the pseudo-inverse gives 0. The planes x = 2 through (2, 0, 6) and y = 4
    // through (0, 4, 2) have the mass point (1, 2, 4), the offset (1, 2, 0) and the solution (2,
    // 4, 4).
    const float residual = SVD::SolveSymmetric(m_data.ata, m_data.atb - m_data.ata.Vmul(m_massPoint), offset, settings);
    m_solution = std::isnan(residual) ? m_massPoint : m_massPoint + offset;
    return m_solution;
}

float QEFSolver::GetError(float3 pos) const {
    constexpr float ERROR_FOR_NAN = 10000;
    // The sum of (n·x - n·p)² multiplied out, so no plane has to be kept. For the plane y = 2 and
    // the point (0, 5, 0) it is 25 - 20 + 4 = 9. Rounding can take it slightly below zero.
    const float error = glm::dot(pos, m_data.ata.Vmul(pos)) - 2 * glm::dot(pos, m_data.atb) + m_data.btb;
    return std::isnan(error) ? ERROR_FOR_NAN : error;
}

// The two lists share their indices. The normal keeps its length here, so a longer one weighs more
// in the error.
void QEF3D::Add(float3 p, float3 n) {
    m_intersections.push_back(p);
    m_normals.push_back(n);
    m_pointSum += p;
}

float QEF3D::GetDistanceSquared(float3 x) const {
    float sum = 0;
    for (size_t i = 0; i < m_normals.size(); ++i) {
        const float distance = glm::dot(x - m_intersections[i], m_normals[i]);
        sum += distance * distance;
    }
    return sum;
}

float3 QEF3D::Solve2() {
    constexpr float ERROR_WITHOUT_CROSSINGS = 100000;
    constexpr float GOOD_ENOUGH = 1e-4f;
    constexpr int STEPS = 8;
    if (m_intersections.empty()) {
        m_error = ERROR_WITHOUT_CROSSINGS;
        return {};
    }

    float3 best = m_pointSum / static_cast<float>(m_intersections.size());
    float least = m_error = GetDistanceSquared(best);
    // The three base-8 digits of `i` give each axis an offset from -0.01 to 0.0075. It is added to
    // the best point so far, so the search can move on step by step. A mean that is already good
    // enough is returned untried.
    for (int i = 0; i < STEPS * STEPS * STEPS && least >= GOOD_ENOUGH; ++i) {
        const float3 delta = (float3(i / (STEPS * STEPS), i / STEPS % STEPS, i % STEPS) * 0.25f - 1.f) * 0.01f;
        // Crossings are taken to be in the cell's own coordinates, from 0 to 1, and a candidate
        // may not leave it.
        const float3 candidate = glm::clamp(best + delta, 0.f, 1.f);
        if (const float error = GetDistanceSquared(candidate); error <= least) {
            best = candidate;
            least = error;
        }
    }
    return best;
}

}  // namespace Tolvex::Contouring
