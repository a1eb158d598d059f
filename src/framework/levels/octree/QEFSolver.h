#pragma once

namespace Tolvex::Contouring {

/// A symmetric matrix by its upper triangle.
struct SMat3 {
    SMat3() = default;
    SMat3(float a00, float a01, float a02, float a11, float a12, float a22) {
        SetSymmetric(a00, a01, a02, a11, a12, a22);
    }

    void Clear() { *this = {}; }
    void SetSymmetric(float a00, float a01, float a02, float a11, float a12, float a22);
    void SetSymmetric(const SMat3& rhs) { *this = rhs; }

    /// The root of the summed squares of all nine entries, and of the six off the diagonal.
    float Fnorm() const;
    float Off() const;

    float3 Vmul(float3 v) const;

    // Each zeroes one off-diagonal entry by a Jacobi rotation, and gives the rotation's cosine and sine.
    void Rot01(float& c, float& s);
    void Rot02(float& c, float& s);
    void Rot12(float& c, float& s);

    SMat3& operator+=(const SMat3& rhs);

    float m00 = 0, m01 = 0, m02 = 0, m11 = 0, m12 = 0, m22 = 0;
};

/// A general matrix, row by row.
struct Mat3 {
    Mat3() = default;
    Mat3(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22) {
        Set(a00, a01, a02, a10, a11, a12, a20, a21, a22);
    }

    static Mat3 Identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

    void Clear() { *this = {}; }
    void Set(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22);
    void Set(const Mat3& rhs) { *this = rhs; }
    void SetSymmetric(float a00, float a01, float a02, float a11, float a12, float a22);
    void SetSymmetric(const SMat3& rhs);

    float Fnorm() const;
    float Off() const;
    Mat3 operator*(const Mat3& rhs) const;
    /// Its transpose times itself.
    SMat3 MulATA() const;
    Mat3 Transpose() const;
    float3 Vmul(float3 v) const;

    // Each turns a pair of columns by the rotation of `SMat3::Rot01` and the like.
    void Rot01_post(float c, float s);
    void Rot02_post(float c, float s);
    void Rot12_post(float c, float s);

    /// The rotation that zeroes the entry pq of a symmetric matrix.
    static void CalcSymmetricGivensCoefficients(float a_pp, float a_pq, float a_qq, float& c, float& s);

    float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0, m20 = 0, m21 = 0, m22 = 0;
};

/// The product AᵀA of a general matrix.
SMat3 Mul_ata(const Mat3& a);

/// When the decomposition of a matrix stops, and which eigenvalues count as none.
struct SolverSettings {
    float svdTolerance = 1e-6f;
    int svdSweeps = 4;
    float pinvTolerance = 1e-6f;
};

/// The eigen-decomposition of symmetric matrices by cyclic Jacobi rotations, and least squares through it.
class SVD {
public:
    static void Rotate01(SMat3& vtav, Mat3& v);
    static void Rotate02(SMat3& vtav, Mat3& v);
    static void Rotate12(SMat3& vtav, Mat3& v);

    /// Rotates a copy of `a` until it is nearly diagonal, and gathers the rotations (the eigenvectors) in `v`.
    static void GetSymmetricSvd(const SMat3& a, SMat3& vtav, Mat3& v, float tol, int max_sweeps);

    /// |b − a x|².
    static float CalcError(const Mat3& a, float3 x, float3 b);
    static float CalcError(const SMat3& origA, float3 x, float3 b);

    /// 1 / x, or 0 for an x below `tol` or above its inverse.
    static float Pinv(float x, float tol);
    static Mat3 PseudoInverse(const SMat3& d, const Mat3& v, float tol);

    /// Each answers the squared residual.
    static float SolveSymmetric(const SMat3& A, float3 b, float3& x, SolverSettings settings = {});
    static float SolveLeastSquares(const Mat3& a, float3 b, float3& x, SolverSettings settings = {});
};

/// The sums that stand for a set of planes. Those of two sets add up to those of their union.
struct QEFData {
    void Add(const QEFData& other);

    SMat3 ata;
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
