/*
 * Builds the side map scene in code: background, map camera, level nodes and an interface canvas.
 * `BuildDungeonScene` creates the objects and stores references to them in the controller and the
 * spawner. The order matters, because later steps use earlier ones: the spawner sits on the
 * camera's object, and its list of covering rectangles needs the finished canvas.
 * `RegisterSideMapGrounds` supplies the grounds as separate scenes, each built from a named
 * section file.
 */
#include "app/DungeonScene.h"

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "events/EventDataConfigures.h"
#include "events/EventLayouts.h"
#include "map/side_maps/DungeonMapController.h"
#include "map/side_maps/DungeonMapSpawner.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/TerrainLayout.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

constexpr float NODE_SCALE = 0.68f;
/// The backgrounds reach from 10 below the origin up to here.
constexpr float BACKGROUND_TOP = 15;
// Halfway between the lower edge at -10 and the top: (-10 + 15) / 2 = 2.5. It has to move along
// with `BACKGROUND_TOP`.
const Vec2 BACKGROUND_CENTER{0, 2.5f};

// Takes offset and scale as for a full-size node and shrinks both, so the parts keep their
// arrangement when `NODE_SCALE` changes. The gift at {1.05, 0.1} lands at about {0.71, 0.07}.
Sprite& AddPart(Object& node, std::string name, Vec2 at, float scale, int order)
{
    Object& part = node.AddChild(std::move(name), at * NODE_SCALE);
    part.SetLocalScale(scale * NODE_SCALE);
    return part.Add<Sprite>("", order);
}

// Podium and gift get no picture here; disc and lock start with one.
void BuildNode(Object& object)
{
    auto& node = object.Add<DungeonLevelNode>();
    EquipNode(node, NODE_SCALE);
    node.groundSpriteRenderer = AddPart(object, "Podium", {0, -0.6f}, 1, MapOrder::UNDER_NODES);
    node.nodeSpriteRenderer = AddPart(object, "Disc", {0, 0}, 1, MapOrder::NODES);
    node.nodeSpriteRenderer->SetPicture("map/node/normal");
    node.giftboxSpriteRenderer = AddPart(object, "Gift", {1.05f, 0.1f}, 1, MapOrder::GIFTS);
    node.lockSpriteRenderer = AddPart(object, "Lock", {0.62f, -0.5f}, 1, MapOrder::NODE_ORNAMENTS);
    node.lockSpriteRenderer->SetPicture("map/node/lock");
}

} // namespace

void BuildDungeonScene(Object& scene)
{
    auto& map = scene.AddChild("Side Map Controller").Add<DungeonMapController>();
    Object& background = scene.AddChild("Background", BACKGROUND_CENTER);
    map.mapBackground = background.Add<Sprite>("", MapOrder::GROUND);
    for (std::size_t side = 0; side < map.mapBackgroundBanks.size(); ++side)
    {
        auto& bank = background.AddChild(side == 0 ? "Left Bank" : "Right Bank").Add<Sprite>("", MapOrder::GROUND);
        bank.SetFlip(true);
        map.mapBackgroundBanks[side] = bank;
    }
    map.draggableMap = BuildMapCamera(scene);
    map.draggableMap->topPosY = BACKGROUND_TOP;

    map.mapSpawner = map.draggableMap->Owner().Add<DungeonMapSpawner>();
    map.mapSpawner->levelButtonPrefab = Template("Node", BuildNode);
    map.mapSpawner->giftboxSprites = {"map/node/gift_small", "map/node/gift_medium", "map/node/gift_big"};
    EquipSpawner(scene, *map.mapSpawner, NODE_SCALE);

    Object& canvas = Kit::SceneCanvas(scene, "Side Map Canvas");
    Object& bar = BuildTopBar(canvas);
    const Button& back = Kit::RoundButton(canvas, Kit::Tone::Red, "icons/left", {100, 100}, 140)
                             .OnClick(map, &DungeonMapController::BackToNormalMap);
    back.Owner().SetName("Back");
    UiRect::Of(back.Owner()).SetAnchor(Anchor::BOTTOM_LEFT);
    // The ribbon's tails and its top stand clear of the screen's edges, and its left end of the purse's button.
    constexpr float RIBBON_WIDTH = 520;
    // Anchored at the right, the group sits at x = -520 / 2 - 40 = -300, so a ribbon centred on it
    // spans -560 to -40.
    Object& title = Kit::Group(canvas, "Title", {-RIBBON_WIDTH / 2 - 40, -110});
    UiRect::Of(title).SetAnchor(Anchor::TOP_RIGHT);
    // The mode's name is the key to the event's data, so the mode must be selected before the
    // scene is built.
    const std::string event = Utils::GetLevelModeName(DataManager::SelectedLevelMode);
    const Label& ribbon =
        Kit::Ribbon(title, EventDataConfigures::GetEventDataByName(event).displayName, {0, 0}, RIBBON_WIDTH);

    // The counters belong to the global interface, not to this canvas. They are dereferenced here,
    // so that interface must exist before this scene is built.
    const GUIRewardCollector& counters = *GlobalUIManager::Instance().rewardCollector;
    map.mapSpawner->coveringInterface = {UiRect::Of(bar), UiRect::Of(*ribbon.Owner().Parent()),
                                         UiRect::Of(back.Owner()), UiRect::Of(counters.coin.item->Owner()),
                                         UiRect::Of(*counters.coinPlusButton)};

    EventLayouts::BuildQuestRewardPopup(Kit::PopupCanvas(scene).Owner());
}

void RegisterSideMapGrounds()
{
    using namespace SceneNames;
    // The first entry spells out the pair's type and the rest follow it. Each builder copies
    // `file`, a pointer to a literal, and so can run long after the loop.
    for (const auto& [name, file] : {std::pair{MAP_TREASURE_HUNT, "treasure_hunt"},
                                     {MAP_CLIMB_TREE, "climb_tree"},
                                     {MAP_TOURNAMENT_10, "tournament_10"},
                                     {MAP_TOURNAMENT_6, "tournament_6"},
                                     {MAP_TOURNAMENT_5, "tournament_5"},
                                     {MAP_NORMAL, "chapters"}})
        Scenes::Register(name, [file](Object& scene) { BuildSections(scene, file); });
}

} // namespace Lumo
