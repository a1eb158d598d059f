#pragma once

namespace Tolvex {

enum class CameraType { GamePlay, GamePlay2, FollowDrone, FixedSpot };

/// The entity singleton through which the gameplay camera follows the rider. Angles are in degrees.
struct CameraTarget {
    float m_velocityMul = 0;
    float3 m_velocity;
    float3 m_currentTargetPosition;
    float3 m_currentAngle;
    float m_currentPositionDamping = 0.5f;
    float3 m_prevTargetPosition;
    float3 m_targetOffset{1.75f, 0.6f, 0};
    // Hangs 4.5 back rather than 3: closer, a 4:3 screen cut the rider's rear wheel off at the left edge.
    float3 m_dronePositionOffset{1, 1, -4.5f};
    float3 m_velocityPositionOffset{0, 3, 0};
    float3 m_velocityAngleOffset{50, 50, 0};
    float m_maxVelocity = 27;
    float3 m_cameraAngle{5, 10, 0};
    float m_cameraDistance = 3.5f;
    float m_positionLag = 0;
    CameraType m_type = CameraType::GamePlay2;
    float3 m_dronePosition;
    float3 m_droneLookAtPosition;
    float3 m_physicsVelocity;
    float3 m_physicsVelocityChange;
    float3 m_physicsVelocityCumulative;
    float3 m_centerOfMassPosition;
    bool m_onAir = false;
    bool m_runFinished = false;
    bool m_active = false;
};

}  // namespace Tolvex
