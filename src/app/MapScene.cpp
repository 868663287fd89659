/*
 * Builds the map scene and registers the template of its level nodes. BuildMapScene adds a spawner
 * to the draggable map's object and gives it the sections, the templates for nodes and gift boxes,
 * and two single objects, the circle and the road end, which start switched off.
 */
#include "app/MapScene.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/chapters/LevelSelectButtonSpawner.h"
#include "map/chapters/MapController.h"
#include "map/hud/MapHudLayout.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"
#include "map/terrain/TerrainLayout.h"

namespace Lumo
{
namespace
{

void BuildNode(Object& object)
{
    auto& node = object.Add<LevelSelectButton>();
    EquipNode(node, 1);
    node.nodeRenderer = object.Add<Sprite>("", MapOrder::NODES);
    node.lockedBoxRenderer = object.AddChild("Lock", {0.62f, -0.5f}).Add<Sprite>("", MapOrder::NODE_ORNAMENTS);
    node.starContainer = object.AddChild("Stars");
    for (int i = 0; i < std::ssize(node.starRenderers); ++i)
    {
        // For i = 0, 1 and 2 the turn is -38, 0 and 38 degrees, so the second star hangs straight
        // below the node with one on either side. Each star itself tilts by only half its turn, 19
        // degrees.
        const float turn = float(i - 1) * 38;
        Object& star = node.starContainer->AddChild("Star", Rotated({0, -0.86f}, turn));
        star.SetLocalRotation(turn / 2);
        node.starRenderers[i] = star.Add<Sprite>("", MapOrder::NODE_ORNAMENTS);
    }
}

void BuildGiftBox(Object& object)
{
    // The spawner puts it beside the number.
    Object& present = object.AddChild("Present", {1.1f, -0.25f});
    present.SetLocalScale(0.8f);
    auto& skeleton = present.Add<Skeleton>("map_gift");
    skeleton.SetOrder(MapOrder::GIFTS);
    // The button sits on the outer object and the skeleton on the child, so the offset and the 0.8
    // scale touch the picture alone.
    object.Add<GiftBoxButton>().characterAnimation = skeleton;
}

Object& BuildCircle(Object& scene)
{
    Object& circle = scene.AddChild("Circle");
    Object& ring = circle.AddChild("Ring", {0, 0.18f});
    ring.Add<Sprite>("map/node/ring", MapOrder::UNDER_NODES);
    // The pulse runs on the ring, which leaves the scale of the circle object itself free.
    Tweens::Scale(ring, 1.15f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    circle.SetActive(false);
    return circle;
}

/// A cup on a podium where the map ends, before a grove that the road runs into.
Object& BuildRoadEnd(Object& scene)
{
    Object& end = scene.AddChild("Road End");
    end.AddChild("Grove", {0, 1.9f}).Add<Sprite>("map/grove", MapOrder::UNDER_NODES);
    end.AddChild("Podium", {0, -0.55f}).Add<Sprite>("map/node/podium", MapOrder::NODES);
    Object& cup = end.AddChild("Cup", {0, 0.35f});
    cup.SetLocalScale(0.55f);
    cup.Add<Sprite>("icons/trophy", MapOrder::NODE_ORNAMENTS);
    end.SetActive(false);
    return end;
}

} // namespace

void RegisterMapTemplates()
{
    Templates::Register(LevelSelectButton::TEMPLATE, BuildNode);
}

void BuildMapScene(Object& scene)
{
    auto& map = scene.AddChild("Map Controller").Add<MapController>();
    map.draggableMap = BuildMapCamera(scene);

    auto& spawner = map.draggableMap->Owner().Add<LevelSelectButtonSpawner>();
    spawner.sectionController = BuildSections(scene, "chapters");
    // Fetches what RegisterMapTemplates stored, so that must have run earlier. The gift box needs
    // no such step, as its template is made right here.
    spawner.levelButtonPrefab = Templates::Get(LevelSelectButton::TEMPLATE);
    spawner.giftButtonPrefab = Template("Gift Box", BuildGiftBox);
    spawner.circle = BuildCircle(scene);
    spawner.roadEnd = BuildRoadEnd(scene);
    EquipSpawner(scene, spawner, 1);
    map.levelSpawner = spawner;

    // Comes last, when the map already has its draggable map and its spawner.
    BuildMapInterface(scene, map);
}

} // namespace Lumo
