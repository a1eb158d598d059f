#include "content/world/TestVehicle.h"

#include "content/world/Geometry.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/serialization/Archive.h"

namespace Content {
namespace {

using engine::ObjectDescription;

constexpr std::string_view PREFAB = "rigs/test_vehicle";
constexpr std::string_view MESHES = "rigs/test_vehicle/";
constexpr std::string_view MATERIAL = "materials/debuglit";
/// Raised when the shapes below change, so that the job runs again.
constexpr std::string_view VERSION = "test vehicle 1";

// The bike, in metres: forward is +z, up is +y, and the root stands on the ground between the wheels.
constexpr float WHEEL_RADIUS = 0.35f;
constexpr float WHEEL_WIDTH = 0.08f;
constexpr int WHEEL_SIDES = 16;
constexpr float AXLE_FROM_MIDDLE = 0.55f;
constexpr float BODY_HEIGHT = 0.75f;
/// How far each suspension reaches from its mount to its end, and from there down to the axle.
constexpr float SUSPENSION_DROP = 0.2f;
constexpr float FORK_DROP = BODY_HEIGHT - WHEEL_RADIUS - SUSPENSION_DROP;
constexpr float HEAD_FORWARD = 0.45f;
constexpr float HEAD_RISE = 0.12f;

constexpr char FRAME_COLOR[] = "#e0562b";
constexpr char BODY_COLOR[] = "#2b2f3a";
constexpr char TYRE_COLOR[] = "#14161c";
constexpr char STEEL_COLOR[] = "#b8bcc4";

std::string MeshAddress(std::string_view part) {
    return fmt::format("{}{}", MESHES, part);
}

engine::MeshRendererDescription RendererOf(std::string_view part) {
    return {.mesh = fmt::format("{}.mesh", MeshAddress(part)), .materials = {fmt::format("{}.mat", MATERIAL)}};
}

/// The block that the body's collider is made of, drawn dark under the frame.
engine::MeshDescription BodyMesh() {
    MeshBuilder builder;
    builder.SetColor(ParseColor(BODY_COLOR));
    builder.Box({-0.1f, -0.15f, -0.5f}, {0.1f, 0.15f, 0.5f});
    return builder.Build();
}

/// The frame's tubes and the seat, in the space of the body.
engine::MeshDescription FrameMesh() {
    MeshBuilder builder;
    builder.SetColor(ParseColor(FRAME_COLOR));
    const float3 seat{0, 0.35f, -0.2f}, head{0, HEAD_RISE + 0.1f, HEAD_FORWARD}, crank{0, -0.2f, 0};
    const float3 rearAxle{0, -0.25f, -AXLE_FROM_MIDDLE};
    const float2 tube{0.05f, 0.05f};
    builder.Tube(seat, head, tube);
    builder.Tube(crank, head, tube);
    builder.Tube(crank, seat, tube);
    builder.Tube(crank, rearAxle, tube);
    builder.Tube(seat, rearAxle, tube);
    builder.SetColor(ParseColor(BODY_COLOR));
    builder.Box(seat + float3(-0.06f, 0, -0.1f), seat + float3(0.06f, 0.05f, 0.1f));
    return builder.Build();
}

/// The fork and the handlebar, in the space of the steering head.
engine::MeshDescription SteeringMesh() {
    MeshBuilder builder;
    builder.SetColor(ParseColor(STEEL_COLOR));
    builder.Tube({0, 0.15f, 0}, {0, -(SUSPENSION_DROP + FORK_DROP), 0}, {0.045f, 0.045f});
    builder.Tube({-0.3f, 0.18f, -0.05f}, {0.3f, 0.18f, -0.05f}, {0.04f, 0.04f});
    return builder.Build();
}

/// A tyre round its axle, which runs along x.
engine::MeshDescription TyreMesh() {
    MeshBuilder builder;
    builder.SetColor(ParseColor(TYRE_COLOR));
    builder.Cylinder(engine::TRS(float3(0), {}), WHEEL_RADIUS, WHEEL_WIDTH, WHEEL_SIDES);
    builder.SetColor(ParseColor(STEEL_COLOR));
    builder.Cylinder(engine::TRS(float3(0), {}), 0.06f, WHEEL_WIDTH * 1.5f, 8);
    return builder.Build();
}

/// A suspension that hangs from its mount: its end, and the tyre at the axle below that.
void AddSuspension(ObjectDescription& mount, std::string_view end, std::string_view tyre, float drop) {
    ObjectDescription& endObject = mount.AddChild(std::string(end), {0, -SUSPENSION_DROP, 0});
    endObject.AddChild(std::string(tyre), {0, -drop, 0}).Add(RendererOf("tyre"));
}

ObjectDescription MakeTemplate() {
    ObjectDescription root{.name = "root_frame"};
    ObjectDescription& body = root.AddChild("collider_mesh_body", {0, BODY_HEIGHT, 0});
    body.Add(RendererOf("body"));
    body.AddChild("art_body").Add(RendererOf("frame"));
    ObjectDescription& back = body.AddChild("suspension_back", {0, 0, -AXLE_FROM_MIDDLE});
    AddSuspension(back, "suspension_back_end", "art_tire_back", BODY_HEIGHT - WHEEL_RADIUS - SUSPENSION_DROP);
    ObjectDescription& steering = body.AddChild("steering_front", {0, HEAD_RISE, HEAD_FORWARD});
    steering.AddChild("art_steering").Add(RendererOf("steering"));
    ObjectDescription& front = steering.AddChild("suspension_front", {0, 0, AXLE_FROM_MIDDLE - HEAD_FORWARD});
    AddSuspension(front, "suspension_front_end", "art_tire_front", FORK_DROP + HEAD_RISE);
    return root;
}

Bytes MaterialBytes() {
    engine::MaterialDescription material;
    material.vectors[std::string(engine::BASE_COLOR)] = float4(1);
    return ToBytes(engine::Write(material).ToString());
}

}  // namespace

void PlanTestVehicle(Step& step) {
    step.Add("test vehicle", {VERSION}, [](Output& output) {
        output.AddResource(PREFAB, engine::SceneTemplate::EXTENSION, ToBytes(engine::Write(MakeTemplate()).ToString()));
        output.AddResource(MeshAddress("body"), ".mesh", BodyMesh().Encode());
        output.AddResource(MeshAddress("frame"), ".mesh", FrameMesh().Encode());
        output.AddResource(MeshAddress("steering"), ".mesh", SteeringMesh().Encode());
        output.AddResource(MeshAddress("tyre"), ".mesh", TyreMesh().Encode());
        output.AddResource(MATERIAL, ".mat", MaterialBytes());
    });
}

}  // namespace Content
