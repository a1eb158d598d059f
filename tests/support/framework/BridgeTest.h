/*
 * Prepares an engine whose bridge systems load from memory instead of from files. A test puts
 * descriptions into `assets` under an address, and the systems reach them through `catalog`, whose
 * loaders forward to those same assets. The constructor registers the authoring behaviours and the
 * systems, so a test can begin with entities or templates at once.
 */
#pragma once

#include "engine/assets/GraphicsAssets.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "support/engine/LogCapture.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/TestEngine.h"
#include "support/engine/VectorMatchers.h"

namespace Testing {

/// A world with the framework's systems, and a catalog in memory that starts with a "triangle" and a "plain" material.
class BridgeTest : public testing::Test {
protected:
    BridgeTest() {
        Tolvex::RegisterAuthoringBehaviours(host.Behaviours());
        Tolvex::AddBridgeSystems(host.World(), catalog);
        assets->Put("triangle",
                    engine::MeshDescription{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .subMeshes = {{0, 1, 2}}});
        assets->Put("plain", engine::MaterialDescription());
    }

    // Stays first: `entities` and `assets` are initialized from it, in the order of declaration.
    TestEngine host;
    LogCapture log;
    engine::EntityManager& entities = host.World().Entities();
    Kandrel::Ptr<MemoryAssets> assets = Kandrel::New<MemoryAssets>(host.Behaviours());
    // Each loader holds its own copy of the pointer rather than `this`. Anything put into `assets`
    // later is still found, since the copies share the one object.
    Tolvex::CatalogLoader catalog{
        [source = assets](const std::string& address) { return source->Load<engine::SceneTemplate>(address); },
        [source = assets](const std::string& address) { return source->Load<engine::Material>(address); },
        [source = assets](const std::string& address) { return source->Load<engine::Texture2D>(address); }};
};

}  // namespace Testing
