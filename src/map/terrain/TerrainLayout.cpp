/*
 * Builds the parts that maps share, from map data and from measures that grow with a node's scale.
 * BuildMapCamera puts the drag and the camera on one object, and EquipSpawner expects its spawner
 * on that same object. The sections come back without level positions, which the controller lists
 * only when it is configured.
 */
#include "map/terrain/TerrainLayout.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Json.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"
#include "map/terrain/MapSpawner.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Theme.h"

namespace Lumo
{
namespace
{

void AddCreature(Object& decor, const Json& entry)
{
    Object& object = decor.AddChild(entry["rig"].Text(), entry["at"].Point());
    object.SetLocalScale(entry["scale"].Float(1));
    auto& creature = object.Add<Skeleton>(entry["rig"].Text(), entry["clip"].Text("idle"));
    creature.SetOrder(MapOrder::DECOR);
    creature.SetFlipped(entry["flip"].Bool());
    // A random start within the clip keeps creatures that share one from moving in step.
    creature.SetClipTime(Random::Effects().Float(0, creature.CurrentDuration()));
}

/// Stepping stones from each level to the next.
void AddTrail(Map::MapSection& section, const Picture& stone)
{
    constexpr float STRIDE = 0.42f;
    for (std::size_t i = 1; i < section.localLevels.size(); ++i)
    {
        const Vec2 from = section.localLevels[i - 1];
        const Vec2 to = section.localLevels[i];
        // A distance of 2 gives 4 steps, so stones at a quarter, a half and three quarters of the
        // way. Both ends are left out, as the levels stand there, and a gap of less than two
        // strides gets no stone.
        const int steps = int(Distance(from, to) / STRIDE);
        for (int step = 1; step < steps; ++step)
            section.Owner()
                .AddChild("Stone", Lerp(from, to, float(step) / float(steps)))
                .Add<Sprite>(stone, MapOrder::DECOR);
    }
}

} // namespace

Map::MapSectionController& BuildSections(Object& scene, std::string_view name)
{
    auto& controller = scene.AddChild("Sections").Add<Map::MapSectionController>();
    const Json map = Json::Load("Data/Map/" + std::string(name));
    for (const Json& entry : map["sections"].Items())
    {
        Object& object = controller.Owner().AddChild(entry["name"].Text());
        auto& section = object.Add<Map::MapSection>();
        if (entry.Has("picture"))
            object.Add<Sprite>(entry["picture"].Text(), MapOrder::GROUND);
        // The levels belong to the map, not to the entry, so every section gets the same anchors
        // and each block holds the same number of levels.
        for (const Json& anchor : map["levels"].Items())
            section.localLevels.push_back(anchor.Point());
        if (entry.Has("trail"))
            AddTrail(section, entry["trail"].Text());

        // Made even when the entry lists no decor, because Appear and Disappear use the container
        // without a check.
        section.decorContainer = object.AddChild("Decor");
        for (const Json& creature : entry["decor"].Items())
            AddCreature(*section.decorContainer, creature);
        controller.sections.emplace_back(section);
    }
    return controller;
}

DraggableMap& BuildMapCamera(Object& scene)
{
    Object& object = scene.AddChild("Main Camera");
    auto& drag = object.Add<DraggableMap>();
    // The drag needs the camera for its limits. Its topPosY is still 0, which holds the camera at
    // height 0 until the caller sets it.
    drag.mapCamera = object.Add<Camera>();
    return drag;
}

void EquipSpawner(Object& scene, MapSpawner& spawner, float scale)
{
    // Finds the drag on the spawner's own object, so BuildMapCamera must have run first.
    spawner.draggableMap = spawner.Owner().Get<DraggableMap>();
    spawner.nodeContainer = scene.AddChild("Nodes");
    spawner.nodeContainer->Add<ButtonClickChecker>();

    // The cat stands on the node's rim, clear of its number.
    spawner.avatar = scene.AddChild("Avatar");
    // Hidden at first. The spawner sets the scale to 1 for a moment to measure the cat, then puts
    // back what it found.
    spawner.avatar->SetLocalScale(0);
    Object& cat = spawner.avatar->AddChild("Cat", Vec2{0, 0.55f} * scale);
    cat.SetLocalScale(0.37f * scale);
    cat.Add<Skeleton>("cat", "wave").SetOrder(MapOrder::AVATAR);
}

void EquipNode(BaseLevelNode& node, float scale)
{
    Object& object = node.Owner();
    // The click checker asks physics for this layer alone, so a node without it could not be
    // tapped.
    object.SetLayer(BaseLevelNode::LAYER);
    object.SetTag(BaseLevelNode::LAYER);
    node.collider = object.Add<Collider>();
    node.collider->SetCircle(scale);

    const TextStyle style{.size = 0.78f * scale, .outline = 0.11f, .outlineColor = Ink::DARK_WOOD, .shadow = 0.05f};
    // Empty until ConfigureId writes the level's number, which it does without checking that the
    // text exists.
    node.indexText =
        object.AddChild("Number", Vec2{0, 0.1f} * scale).Add<WorldText>("", style, Vec2{1.3f, 1.2f} * scale);
    node.indexText->SetOrder(MapOrder::NUMBERS);
}

Object& BuildTopBar(Object& canvas)
{
    constexpr float HEIGHT = 175;
    return Kit::Plank(canvas, "Top Bar", "map/bar", Anchor::TOP, HEIGHT);
}

} // namespace Lumo
