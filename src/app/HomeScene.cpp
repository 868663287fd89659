/*
 * Builds the home scene: managers that outlast it, a title picture of animated actors on a Stage,
 * and a footer with a loading group and a Play button. Both footer parts are handed to the
 * HomeManager, whose GoToMap answers the Play button. The idle motion is set up once, as endless
 * tweens and a sequence, and needs no further calls from here.
 */
#include "ads/AdsManager_All.h"
#include "analytics/AttributionManager.h"
#include "app/OpeningScenes.h"
#include "core/InternetChecker.h"
#include "core/SoundManager.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "map/home/HomeManager.h"
#include "map/story/Stage.h"
#include "shop/daily_gifts/DailyGiftManager.h"
#include "ui/kit/Kit.h"
#include "ui/popups/GUIQuitPopup.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo
{

namespace
{

/// The first arrival makes what lasts for the whole run; the copies of a later one remove themselves.
void AddRunLongManagers(Object& scene)
{
    scene.AddChild("Sound Manager").Add<SoundManager>();
    scene.AddChild("Attribution Manager").Add<AttributionManager>();
    scene.AddChild("Internet Checker").Add<InternetChecker>();
    AdsManager_All::AddTo(scene.AddChild("Ads Manager"));
    scene.AddChild("Daily Gift Manager").Add<DailyGiftManager>();
}

void AddFloatingBabies(Stage& stage)
{
    struct Floater
    {
        std::string_view rig;
        std::string_view skin;
        Vec2 at;
        float bobTime;
    };
    // The four bob times differ, so the babies don't rise and fall in step.
    const Floater floaters[] = {{"sheep", "ball_blue", {-6.2f, -1.6f}, 1.9f},
                                {"bird", "ball_green", {-2.6f, 2}, 1.5f},
                                {"pig", "ball_purple", {2.4f, 2.4f}, 2.2f},
                                {"porcupine", "ball_pink", {6.3f, -0.2f}, 1.7f}};
    for (const Floater& floater : floaters)
    {
        Skeleton& baby = stage.AddBaby(floater.rig, "idle", floater.at);
        baby.SetSkin(floater.skin);
        Stage::Enclose(baby);
        Stage::Bob(baby.Owner(), 0.7f, floater.bobTime);
    }
}

/// Now and then he rises from behind a bush.
void AddLurkingWolf(Stage& stage)
{
    constexpr float HIDDEN = -8.9f;
    constexpr float PEEKING = -6.9f;
    Object& wolf = stage.AddActor("wolf", "idle", {6.4f, HIDDEN}, 0.6f, Stage::BACK_ROW).Owner();
    // The bush shares the wolf's x and has a layer of its own, SHRUBS, so that it covers him while
    // he is down.
    stage.AddSprite("home/bush", {6.4f, -7.1f}, Stage::SHRUBS);
    // One round takes 1.5 + 0.6 + 3 + 0.3 + 1.5 = 6.9 seconds. The pauses at its two ends join up
    // when it loops, so he stays hidden for 3 seconds between visits but only 1.5 before the
    // first.
    Sequence(wolf)
        .AppendInterval(1.5f)
        .Append(Tweens::LocalMoveY(wolf, PEEKING, 0.6f).SetEase(Ease::OutBack))
        .AppendInterval(3)
        .Append(Tweens::LocalMoveY(wolf, HIDDEN, 0.3f).SetEase(Ease::InBack))
        .AppendInterval(1.5f)
        .SetLoops(Tween::FOREVER);
}

void BuildTitlePicture(Object& scene)
{
    Stage& stage = Stage::Create(scene);
    stage.PaintMeadow();
    stage.Owner().AddChild("Bubbles", {0, -4}).Add<Particles>("home_bubbles", Stage::BACK_ROW);
    AddLurkingWolf(stage);
    AddFloatingBabies(stage);
    stage.AddActor("cat", "wave", {-0.4f, -9.4f}, 1.55f);
    stage.AddActor("logo", "idle", {-0.1f, 10.2f}, 0.93f, Stage::FOREGROUND);
}

void BuildControls(Object& scene, HomeManager& home)
{
    Object& canvas = Kit::SceneCanvas(scene, "Home Canvas");
    Object& footer = UiRect::Create(canvas, "Footer").SetAnchor({0.5f, 0.115f}).Owner();

    Object& loading = Kit::Group(footer, "Loading Group");
    Kit::Heading(loading, "Loading...", {0, 60}, 60, 700, Ink::DARK_GREEN);
    home.progressBar = loading.Add<ProgressBar>();
    home.progressBar->progressImage = Kit::Bar(loading, {0, -30}, {760, 68}, Kit::Tone::Gold);
    home.loadingGroup = loading;
    // The loading group and the Play button share the middle of the footer. Both start off, so
    // neither shows until it is switched on.
    loading.SetActive(false);

    Object& play = Kit::TextButton(footer, Kit::Tone::Green, "Play", {0, 0}, {560, 190})
                       .OnClick(home, &HomeManager::GoToMap)
                       .Owner();
    // Yoyo plays every second loop backwards, so the button swells to 1.06 and shrinks back in 1.4
    // seconds without a jump.
    Tweens::Scale(play, 1.06f, 0.7f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    home.playButton = play;
    play.SetActive(false);
}

} // namespace

void BuildHomeScene(Object& scene)
{
    AddRunLongManagers(scene);
    BuildTitlePicture(scene);
    // The HomeManager is made on the spot, since the controls need it to bind the click and to
    // store their parts.
    BuildControls(scene, scene.AddChild("Home Manager").Add<HomeManager>());
    BuildQuitPopup(Kit::PopupCanvas(scene).Owner());
}

} // namespace Lumo
