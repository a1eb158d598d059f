#pragma once

namespace Tolvex::Contouring {

/// A symmetric matrix, of which only the entries [i][j] with i <= j are used.
using SMat3 = float3x3;

/// When the decomposition of a matrix stops, and which eigenvalues count as none.
struct SolverSettings {
    float svdTolerance = 1e-6f;
    int svdSweeps = 4;
    float pinvTolerance = 1e-6f;
};

namespace SVD {

/// The root of the summed squares of all entries, and of those off the diagonal.
float Fnorm(const SMat3& a);
float Off(const SMat3& a);

/// Rotates a copy of `a` until it is nearly diagonal, and gathers the rotations in `v`.
void GetSymmetricSvd(const SMat3& a, SMat3& vtav, float3x3& v, float tolerance, int maxSweeps);

/// Each answers the squared residual. The vectors of the general matrix are its rows.
float SolveSymmetric(const SMat3& a, float3 b, float3& x, SolverSettings settings = {});
float SolveLeastSquares(const float3x3& a, float3 b, float3& x, SolverSettings settings = {});

}  // namespace SVD

/// The sums that stand for a set of planes. Those of two sets add up to those of their union.
struct QEFData {
    void Add(const QEFData& other);

    SMat3 ata{0};
    float3 atb;
    float btb = 0;
    float3 pointSum;
    int numPoints = 0;
};

/// Finds the point with the least summed squared distance from a set of planes.
class QEFSolver {
public:
    /// The plane through `p` with the normal `n`, of any length.
    void Add(float3 p, float3 n);
    void Add(const QEFData& data) { m_data.Add(data); }
    const QEFData& Data() const { return m_data; }

    /// Along a direction that no plane fixes, it stays at the mass point. Throws `InvalidOperationError` without
    /// planes.
    float3 Solve(SolverSettings settings = {});

    /// The mean of the points, as of the last solve.
    float3 MassPoint() const { return m_massPoint; }

    /// The summed squared distances at a point, or at the last solution.
    float GetError(float3 pos) const;
    float GetError() const { return GetError(m_solution); }

private:
    QEFData m_data;
    float3 m_massPoint;
    float3 m_solution;
};

/// Keeps the crossings of a unit cell, and finds their best point by a search about their mean.
class QEF3D {
public:
    void Add(float3 p, float3 n);
    const std::vector<float3>& Intersections() const { return m_intersections; }
    const std::vector<float3>& Normals() const { return m_normals; }

    float3 Solve2();
    /// At the mean, where the last search began.
    float Error() const { return m_error; }

private:
    float GetDistanceSquared(float3 x) const;

    std::vector<float3> m_intersections;
    std::vector<float3> m_normals;
    float3 m_pointSum;
    float m_error = 0;
};

}  // namespace Tolvex::Contouring
