/*
 * Holds the gallery's table: names, each with a function that brings one piece of interface or
 * animation to life in the level that is loaded. Some functions drive parts the level already has,
 * found through GameManager or under the first scene root. Others have a builder add popups under
 * the level's popup manager and open one through Borrow. The rest build widgets on the page, or
 * characters in the scene itself. None of them tears anything down, so each counts on the fresh
 * level that the gallery loads before it.
 */
#include "devtools/gallery/Exhibits.h"

#include "board/BoardManager.h"
#include "board/balls/quest/DefeatCharacter.h"
#include "board/balls/quest/WormCharacter.h"
#include "board/balls/quest/WormWithBagCharacter.h"
#include "board/rules/BallType.h"
#include "cannon/characters/MainCharacter.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Utils.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventLayouts.h"
#include "events/LiveEvents.h"
#include "events/money_tree/GUIMoneyTreePopup.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/quests/GUIQuestScroller.h"
#include "events/unlock_level/UnlockLevelPopups.h"
#include "level/GameManager.h"
#include "level/effects/Splashes.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardMessages.h"
#include "level/popups/GUITutorial.h"
#include "level/popups/GUIWarningLostProgressPopup.h"
#include "level/popups/PauseMenu.h"
#include "map/ScenePopups.h"
#include "shop/boosters/FreeBooster_GUI.h"
#include "shop/coin_shop/GUICoinItem.h"
#include "shop/coin_shop/GUIShopPopup_ItemScaler.h"
#include "shop/coin_shop/PurchasedCoin_GUI.h"
#include "shop/offers/GUISaleOffIcon.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/popups/RatingGUI.h"
#include "ui/rewards/GUI3BoostersGroup.h"
#include "ui/rewards/GUIRewardBoardAnimation.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/Popup.h"
#include "ui/widgets/CombineTextures.h"
#include "ui/widgets/FlexibleTableGroup.h"
#include "ui/widgets/GUICheckbox.h"
#include "ui/widgets/PingPongButton.h"
#include "ui/widgets/PlayAnimationRandom.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarWithFollower.h"

namespace Lumo
{
namespace
{

using Kit::Tone;

// Needs a running level, since it goes through the current GameManager to the board's display.
BoardMessages& Messages()
{
    return *GameManager::s_Instance->board->display->messages;
}

// Searches under the first scene root, which must hold a T, for the result is dereferenced at
// once.
template <class T>
T& InLevel()
{
    return *Scenes::Roots().front()->GetInChildren<T>();
}

/// Gives the level's popup manager the popups that the builder makes.
template <class Builder>
ScreenManager& Borrow(Builder build)
{
    ScreenManager& popups = ScenePopups();
    build(popups.Owner());
    // Walks every screen under the manager's owner, so those that were there before the build are
    // handed to AddScreen again along with the new ones.
    for (BaseScreen* screen : popups.Owner().GetAllInChildren<BaseScreen>())
        popups.AddScreen(*screen);
    return popups;
}

/// An event of the configuration that has gathered so many points. It does not run.
EventInstance Sample(const char* eventName, int points)
{
    // The configuration must have an event of that name with at least one trigger level; the first
    // of them is used.
    const EventRecord record = LiveEvents().GetFirstEventByEventName(eventName);
    const EventInstance event = EventRemoteConfigures::InitializeEventAtt(*record, record->triggerLevels.front(), 0);
    event->progressPoint = points;
    return event;
}

// Returns the paper, not the frame, so that what callers add becomes the paper's child.
Object& Paper(Object& page)
{
    return Kit::Panel(Kit::Panel(page, "ui/frame", {0, 0}, {1040, 1300}).Owner(), "ui/paper", {0, 0}, {930, 1190})
        .Owner();
}

void ShowPauseMenu(Object&)
{
    auto& menu = InLevel<PauseMenu>();
    menu.Owner().SetActive(true);
    menu.Configure();
    menu.OnPausePressed();
}

void ShowMessageScreen(Object&)
{
    // Dressed as the kit's popups are, though it is a plain screen that neither slides nor closes itself.
    constexpr auto NAME = "Message Screen";
    constexpr float SHADE_OPACITY = 0.7f;
    // The frame comes to 920 by 760 and the paper to 792 by 632, which leaves 64 units between
    // their edges.
    const Vec2 size{860, 700};
    // The builder runs inside Borrow, before Show is called, so taking `size` by reference is
    // enough. The object and Show are given the same NAME and must go on sharing it.
    Borrow([&size](Object& parent) {
        Object& object = UiRect::Create(parent, NAME).Stretch().Owner();
        auto& screen = object.Add<Popup>();
        Kit::Shade(object, Ink::NIGHT.WithAlpha(SHADE_OPACITY));
        // The frame's picture has its shadow around it; the paper lies within its border.
        Object& frame = Kit::Panel(object, "ui/frame", {0, 0}, size + Vec2(60, 60)).Owner();
        Object& paper = Kit::Panel(frame, "ui/paper", {0, 0}, size - Vec2(68, 68)).Owner();
        UiRect::Of(*Kit::Ribbon(frame, "Message", {0, -40}, 700, Tone::Blue).Owner().Parent()).SetAnchor(Anchor::TOP);
        Kit::Icon(Kit::Inset(paper, {0, 40}, {600, 240}), "icons/mail", {0, 0}, 200);
        screen.textMessage = Kit::Body(paper, "", {0, -180}, {680, 150});
        screen.message = "A plain screen that shows one message.";
    }).Show(NAME);
}

/// Only flies: the inventory stays as it is, and the counters settle back on it.
void ShowRewardFlight(Object& page)
{
    const std::vector<InventoryReward> rewards{{"coin", 5}, {"rainbow", 2}, {"unlimited_live_duration", 3}};
    GlobalUIManager::Instance().rewardCollector->Collect(page.Position(), rewards);
}

void ShowPlainPurchase(Object&)
{
    // Only the rewards are filled in. Nothing is bought: the popup is simply handed the SUCCEED
    // state and an empty callback.
    const IAPShopConfigures_ItemData deal{.rewardItems = {{"coin", 50}, {"rainbow", 2}, {"giraffe", 1}}};
    Borrow(BuildPurchasedCoinPopup)
        .Open<PurchasedCoin_GUI>("Popup_PurchasedCoin", PurchasedCoin_GUI::PurchasedState::SUCCEED, deal, Callback{});
}

void ShowUnlockSteps(Object&)
{
    Borrow(EventLayouts::BuildUnlockLevelPopups)
        .Open<Map::GUIUnlockLevelPopup>(Const::POPUP_UNLOCK_LEVEL_EVENT, Sample(Const::RM_EVENT_NAME_UNLOCK_LEVEL, 7),
                                        nullptr);
}

void ShowRewardSummary(Object&)
{
    Borrow(EventLayouts::BuildUnlockLevelPopups)
        .Open<UnlockLevel_Rewared_Popup>(Const::POPUP_UNLOCK_REWARDED,
                                         std::vector<EventRewardData>{{"coin", 10}, {"rainbow", 1}, {"coin", 5}});
}

void ShowRenewal(Object&)
{
    // Not by configuring the tree, which would use up this profile's trial.
    MoneyTreeConfigures& tree = RemoteConfigManager::Instance().MoneyTree();
    // Needs at least one configuration. The tree belongs to the config manager and not to the
    // level, so this choice stays in place after the exhibit has gone.
    tree.currentData = tree.configures.front();
    Borrow(EventLayouts::BuildMoneyTreePopups).AddPopup(Const::POPUP_RENEW_MONEY_TREE);
}

void ShowQuestScroller(Object& page)
{
    GUIQuestScroller& scroller = EventLayouts::BuildQuestScroller(page, {0, 0});
    scroller.Configure({Sample(Const::RM_EVENT_NAME_SAVE_BABIES, 7), Sample(Const::RM_EVENT_NAME_COLLECT_STARS, 4)});
    scroller.Animate();
}

void ShowShopWidgets(Object& page)
{
    constexpr float HOUR = 3600;
    Object& paper = Paper(page);
    BuildSaleOffIcon(paper, {0, 380})
        .Configure({std::string(IAPScriptConst::SCRIPT_NAME_SALE_OFF_1), HOUR, Utils::GetTimeUTCInSecond(), 0, 1});

    GUICoinItem& item = BuildCoinItem(paper, {0, 90});
    item.Configure({"coins_handful"}, "icons/coins_1", "A few coins", "$0.99", {}, true);
    auto& scaler = item.Owner().Add<GUIShopPopup_ItemScaler>();
    scaler.ConfigureHeight(GUIShopPopup_ItemScaler::HeightConfigure::HIDED);
    scaler.ScaleYTo(1);

    auto& tree = paper.Add<GUIMoneyTreeAnimation>();
    // The rig must be in place before the first animation is asked for.
    tree.characterAnimation = Kit::Rig(paper, "money_tree", {0, -300}, 1.2f);
    tree.AnimateIdleWithCoin();
    tree.AnimateCollect([&tree] { tree.AnimateIdleWithCoin(); });
}

void AddBars(Object& paper)
{
    auto& plain = paper.Add<ProgressBar>();
    plain.progressImage = Kit::Bar(paper, {0, 500}, {700, 56});
    // On the filled image itself, whose width the follower rides along.
    Object& fill = plain.progressImage->Owner();
    fill.Add<ProgressBarWithFollower>().followerPoint =
        UiRect::Of(Kit::Icon(fill, "icons/sheep", {}, 100).Owner()).SetAnchor(Anchor::LEFT);

    auto& sliced = paper.Add<SlicedProgressBar>();
    Object& trough = Kit::Panel(paper, "ui/trough", {0, 390}, {700, 56}).Owner();
    // Anchored and pivoted at the left with no width yet, so it grows rightwards from 7 units
    // inside the trough.
    sliced.progressRect = UiRect::Of(Kit::Panel(trough, "ui/fill/gold", {7, 0}, {0, 42}).Owner())
                              .SetAnchor(Anchor::LEFT)
                              .SetPivot(Anchor::LEFT);
    // The trough's 700 less 7 at each end.
    sliced.maxProgressLength = 686;

    // The cast gives both pointers one type, without which the type of the braced list could not
    // be deduced.
    for (ProgressBar* bar : {&plain, static_cast<ProgressBar*>(&sliced)})
    {
        bar->Configure(100);
        bar->UpdateProgress(70);
    }
}

void AddCombinedTextures(Object& parent)
{
    constexpr int SIDE = 90;
    auto& combined = Kit::Group(parent, "Combined").Add<CombineTextures>();
    // Two squares of 90 set 50 apart both ways, so they share a square of 40 by 40.
    combined.area1 = UiRect::Create(parent, "Area 1", {-25, -25}, {SIDE, SIDE});
    combined.area2 = UiRect::Create(parent, "Area 2", {25, 25}, {SIDE, SIDE});
    combined.standardTexture = {SIDE, SIDE};
    // Pixels go in row by row: i = 95 is x 5, y 1. Those less than 45 from the centre get an alpha
    // of 0.7 and the rest 0, which makes a disc. All of them must be in before Combine.
    for (int i = 0; i < SIDE * SIDE; ++i)
        combined.standardTexture.pixels.push_back(
            Ink::RED.WithAlpha(Distance(Vec2(i % SIDE, i / SIDE), Vec2(SIDE / 2)) < SIDE / 2 ? 0.7f : 0));
    combined.Combine();
}

void ShowWidgets(Object& page)
{
    Object& paper = Paper(page);
    AddBars(paper);

    const Picture boosters[] = {"icons/rainbow", "icons/giraffe", "icons/swap_3"};
    Kit::Group(paper, "Boosters", {-290, 170}, {220, 220}).Add<GUI3BoostersGroup>().Configure(boosters);
    Kit::Checkbox(paper, {0, 170}).AnimateChecked();
    AddCombinedTextures(Kit::Group(paper, "Textures", {290, 170}));

    auto& table = Kit::Group(paper, "Table", {0, -80}, {700, 220}).Add<FlexibleTableGroup>();
    table.columnWidths = {110, 220, 110};
    for (const char* icon : {"icons/sheep", "icons/bird", "icons/pig", "icons/porcupine", "icons/heart"})
        Kit::Icon(table.Owner(), icon, {}, 105);

    const Skeleton& frog = Kit::Rig(paper, "frog", {-290, -540}, 0.6f);
    auto& fidget = frog.Owner().Add<PlayAnimationRandom>();
    // The list takes clip positions, not names, so the index is kept. For clips "idle", "jump",
    // "idle_2" and "croak" it would get 1 and 3.
    const std::vector<std::string> clips = frog.ClipNames();
    for (int i = 0; i < std::ssize(clips); ++i)
        if (clips[std::size_t(i)].find("idle") == std::string::npos)
            fidget.listAnimDontLoop.push_back(i);
    Kit::TextButton(paper, Tone::Green, "Press", {0, -420}, {260, 130}).Owner().Add<PingPongButton>();
    auto& greeter = Kit::Rig(paper, "carrot", {290, -420}, 0.8f).Owner().Add<GUIRewardBoardAnimation>();
    // The wait belongs to the greeter, so the callback refers to the very object that runs it.
    greeter.After(0.5f, [&greeter] { greeter.AnimateAppear(); });
}

// Makes the character a scene object of its own, not a child of the page. The skeleton is attached
// and handed over before ConfigureSortingOrder, and the caller starts the first move.
template <class T>
T& AddCharacter(std::string_view rig, Vec2 at, float scale)
{
    constexpr int IN_FRONT = 200;
    Object& object = Scenes::NewObject(std::string(rig));
    object.SetLocalPosition(at);
    object.SetLocalScale(scale);
    T& character = object.Add<T>();
    character.characterAnimation = object.Add<Skeleton>(rig, "idle");
    character.ConfigureSortingOrder(IN_FRONT);
    return character;
}

void ShowCharacters(Object&)
{
    AddCharacter<WormCharacter>("worm", {-5, -4}, 3).AnimateIdle();
    AddCharacter<DefeatCharacter>("crow", {0, -4}, 3).AnimateAttack();

    auto& onlooker = AddCharacter<MainCharacter>("rabbit", {5, -6}, 1.4f);
    onlooker.idleAnimations = {"idle", "idle_2"};
    onlooker.popBallAnimations = {"got_combo"};
    onlooker.Configure();
    onlooker.OnPoppingBall();

    // Made from a template, so nothing is attached here; the template must hold a
    // WormWithBagCharacter.
    auto& pedlar = *Templates::Get("Prefabs/Characters/WormWithBag").Instantiate().Get<WormWithBagCharacter>();
    pedlar.Configure();
    pedlar.MoveIn();
}

// The order here is the order in which the gallery leafs, and the names are its captions. A lambda
// must capture nothing, or it would not convert to the plain function pointer.
constexpr Exhibit EXHIBITS[] = {
    {"Pause menu", ShowPauseMenu},
    {"Quit warning",
     [](Object&) { ScenePopups().Open<GUIWarningLostProgressPopup>(Const::POPUP_QUIT_IN_GAME_WITH_STREAK); }},
    {"Tutorial popup",
     [](Object&) { ScenePopups().Open<GUITutorial>("Tutorial Popup", "cat", "throw", "Drag to aim", nullptr, 0.5f); }},
    {"Free booster card", [](Object&) { ScenePopups().Show(InLevel<FreeBooster_GUI>()); }},
    {"Rating", [](Object&) { Borrow(BuildRatingPopup).AddPopup(RatingGUI::NAME); }},
    {"Message screen", ShowMessageScreen},
    {"Win splash", [](Object&) { Messages().StartRoutine(Messages().ShowSplashWinMessage()); }},
    {"Cheering splash", [](Object&) { Messages().StartRoutine(Messages().ShowYouAreTheBest()); }},
    {"Booster chest", [](Object&) { Messages().StartRoutine(Messages().ShowUnlockChest(BallType::BoosterFireball)); }},
    {"Combo banner", [](Object&) { InLevel<ComboText>().Show(3); }},
    {"Reward flight", ShowRewardFlight},
    {"Plain purchase result", ShowPlainPurchase},
    {"Unlock steps", ShowUnlockSteps},
    {"Reward summary", ShowRewardSummary},
    {"Tree renewal", ShowRenewal},
    {"Quest scroller", ShowQuestScroller},
    {"Shop widgets", ShowShopWidgets},
    {"Widgets", ShowWidgets},
    {"Characters", ShowCharacters},
};

} // namespace

// The span looks into a table that lasts as long as the program, so callers may keep it.
std::span<const Exhibit> Exhibit::All()
{
    return EXHIBITS;
}

} // namespace Lumo
