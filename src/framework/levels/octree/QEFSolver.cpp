#include "framework/levels/octree/QEFSolver.h"

#include "framework/levels/octree/ContourVertices.h"
#include "framework/levels/qef/Qef.h"

namespace Tolvex::Contouring {

namespace SVD {

float Off(const SMat3& a) {
    return std::sqrt(2 * (a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2]));
}

float Fnorm(const SMat3& a) {
    return glm::length(float4(a[0][0], a[1][1], a[2][2], Off(a)));
}

void GetSymmetricSvd(const SMat3& a, SMat3& vtav, float3x3& v, float tolerance, int maxSweeps) {
    vtav = a;
    v = float3x3(1);
    const float delta = tolerance * Fnorm(a);
    for (int sweep = 0; sweep < maxSweeps && Off(vtav) > delta; ++sweep) Qef::Svd::Sweep(vtav, v);
}

float SolveSymmetric(const SMat3& a, float3 b, float3& x, SolverSettings settings) {
    SMat3 vtav;
    float3x3 v;
    GetSymmetricSvd(a, vtav, v, settings.svdTolerance, settings.svdSweeps);
    x = Qef::Svd::Pseudoinverse({vtav[0][0], vtav[1][1], vtav[2][2]}, v, settings.pinvTolerance) * b;
    return Qef::CalcError(a, x, b);
}

float SolveLeastSquares(const float3x3& a, float3 b, float3& x, SolverSettings settings) {
    return SolveSymmetric(Qef::Svd::MulAtaSym(a), a * b, x, settings);
}

}  // namespace SVD

void QEFData::Add(const QEFData& other) {
    ata += other.ata;
    atb += other.atb;
    btb += other.btb;
    pointSum += other.pointSum;
    numPoints += other.numPoints;
}

void QEFSolver::Add(float3 p, float3 n) {
    n = Normalized(n);
    const float distance = glm::dot(n, p);
    Add({glm::outerProduct(n, n), n * distance, distance * distance, p, 1});
}

float3 QEFSolver::Solve(SolverSettings settings) {
    if (m_data.numPoints == 0) throw InvalidOperationError("...");
    m_massPoint = m_data.pointSum / static_cast<float>(m_data.numPoints);
    float3 offset;
    const float residual =
        SVD::SolveSymmetric(m_data.ata, m_data.atb - Qef::Svd::VmulSym(m_data.ata, m_massPoint), offset, settings);
    m_solution = std::isnan(residual) ? m_massPoint : m_massPoint + offset;
    return m_solution;
}

float QEFSolver::GetError(float3 pos) const {
    constexpr float ERROR_FOR_NAN = 10000;
    const float error = glm::dot(pos, Qef::Svd::VmulSym(m_data.ata, pos)) - 2 * glm::dot(pos, m_data.atb) + m_data.btb;
    return std::isnan(error) ? ERROR_FOR_NAN : error;
}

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
    for (int i = 0; i < STEPS * STEPS * STEPS && least >= GOOD_ENOUGH; ++i) {
        const float3 delta = (float3(i / (STEPS * STEPS), i / STEPS % STEPS, i % STEPS) * 0.25f - 1.f) * 0.01f;
        const float3 candidate = glm::clamp(best + delta, 0.f, 1.f);
        if (const float error = GetDistanceSquared(candidate); error <= least) {
            best = candidate;
            least = error;
        }
    }
    return best;
}

}  // namespace Tolvex::Contouring
