/*
 * Plays the opening story on a stage. The constructor paints the meadow and places the cast, with
 * the wolf and the cat waiting out of view on either side; Play then awaits the scenes one after
 * another. Within a scene some tweens and routines are started without being awaited, so movements
 * overlap and can run on into the next scene. Narrate changes the caption as the story moves on.
 */
#include "map/story/StoryAnimation.h"

#include "core/SoundManager.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "map/story/Stage.h"

namespace Lumo::Story
{

namespace
{

// Where a baby stands at first and where its bubble carries it, both in stage units.
struct BabyRole
{
    std::string_view rig;
    std::string_view skin;
    Vec2 onGrass;
    Vec2 inSky;
};

/// In the order in which they are caught.
const BabyRole BABIES[] = {
    {"bird", "ball_green", {0, -5.6f}, {5.6f, 7.4f}},
    {"pig", "ball_purple", {-1.8f, -9}, {2, 4.2f}},
    {"porcupine", "ball_pink", {-4.2f, -5.2f}, {-2, 6.8f}},
    {"sheep", "ball_blue", {-6, -8.6f}, {-5.8f, 3.8f}},
};

/// Beyond the edge of the widest screen.
constexpr float WINGS = 17;
const Vec2 WOLF_MARK{5, -10};
const Vec2 WOLF_MOUTH{3.6f, -5.6f};
const Vec2 CAT_MARK{0, -10.2f};
constexpr Color DUSK = Color::Hex(0xA48CD8);

} // namespace

StoryAnimation::StoryAnimation(Stage& stage) : m_Stage(stage), m_Sky(stage.PaintMeadow())
{
    for (const BabyRole& role : BABIES)
    {
        Skeleton& baby = stage.AddBaby(role.rig, "idle", role.onGrass);
        baby.SetSkin(role.skin);
        // Kept in the order of BABIES, since WolfBlowsBubbles uses one index for both.
        m_Babies.emplace_back(baby);
    }
    // Already at the height of its mark, so that walking on needs a move along x alone. The same
    // holds for the cat.
    m_Wolf = stage.AddActor("wolf", "walk", {WINGS, WOLF_MARK.y}, 1.1f);
    m_Cat = stage.AddActor("cat", "stand", {-WINGS, CAT_MARK.y}, 1.5f);
}

Routine StoryAnimation::Play()
{
    Narrate("One sunny day, the babies were playing in the meadow...");
    for (const Ref<Skeleton>& baby : m_Babies)
    {
        baby->Loop("happy");
        // A short stagger, so that the babies do not move in step.
        co_await Seconds(0.15f);
    }
    co_await Seconds(2);
    co_await WolfCreepsIn();
    co_await WolfBlowsBubbles();
    co_await WolfGetsAway();
    co_await CatComesToHelp();
}

Routine StoryAnimation::WolfCreepsIn()
{
    Narrate("...when along crept the Wolf.");
    Tweens::Tint(*m_Sky, DUSK, 2);
    co_await Tweens::LocalMoveX(m_Wolf->Owner(), WOLF_MARK.x, 2).SetEase(Ease::OutSine);
    for (const Ref<Skeleton>& baby : m_Babies)
        baby->Loop("ball_call");
}

Routine StoryAnimation::WolfBlowsBubbles()
{
    // The clip draws breath for its first half and blows in its second.
    constexpr float BREATH = 0.5f;
    Narrate("He huffed, and he puffed, and he blew them all into bubbles!");
    // Two babies to a breath: 0 and 1, then 2 and 3. The number of babies therefore has to be
    // even, or i + 1 would run past the end.
    for (std::size_t i = 0; i < m_Babies.size(); i += 2)
    {
        m_Wolf->Play("blow");
        co_await Seconds(BREATH);
        for (const std::size_t victim : {i, i + 1})
        {
            // Not awaited, so the second baby is hit while the first is still in flight. The last
            // catch takes 2.7 seconds and is still rising when this scene ends, 1.65 seconds after
            // it began.
            StartRoutine(Catch(m_Babies[victim], BABIES[victim].inSky));
            co_await Seconds(BREATH / 2);
        }
    }
    m_Wolf->Loop("idle");
    co_await Seconds(1.4f);
}

// Takes its arguments by value, because it goes on running after the loop that started it has
// moved on.
Routine StoryAnimation::Catch(Ref<Skeleton> baby, Vec2 skyPlace)
{
    constexpr float FLIGHT_TIME = 0.7f;
    SoundManager::Instance().PlayBallShoot();
    Object& bubble = Stage::Enclose(*baby);
    // The bubble is the baby's child, but the mouth is given in stage units. It is therefore
    // placed through world space, and the move to local zero then brings it to the baby.
    bubble.SetPosition(m_Stage->Owner().ToWorld().Point(WOLF_MOUTH));
    bubble.SetLocalScale(0.1f);
    Tweens::Scale(bubble, 1.f, FLIGHT_TIME).SetEase(Ease::OutBack);
    co_await Tweens::LocalMove(bubble, {0, 0}, FLIGHT_TIME);

    SoundManager::Instance().PlayBallJoin();
    baby->Loop("sad");
    co_await Tweens::LocalMove(baby->Owner(), skyPlace, 2).SetEase(Ease::InOutSine);
    // Waits for the rise to end, since Bob takes the present height as its base.
    Stage::Bob(baby->Owner(), 0.5f, 1.3f);
}

Routine StoryAnimation::WolfGetsAway()
{
    Narrate("\"Ha ha! Nobody will\never get you down!\"");
    m_Wolf->Loop("laugh");
    FillSkyWithBalls();
    // Long enough for the whole sky: the last ball starts after 1.12 seconds and grows for 0.35.
    co_await Seconds(2);
    m_Wolf->Loop("walk");
    m_Wolf->SetFlipped(true);
    Tweens::LocalMoveX(m_Wolf->Owner(), WINGS, 1.1f).SetEase(Ease::InQuad);
    // Shorter than the wolf's run of 1.1 seconds, so the next caption appears while he is still
    // leaving.
    co_await Seconds(0.6f);
}

/// Rows of coloured balls, which ripple out from the middle and hang like a level's.
void StoryAnimation::FillSkyWithBalls()
{
    constexpr std::string_view COLORS[] = {"blue", "green", "orange", "red", "violet"};
    constexpr int ROWS = 8;
    constexpr int HALF_ROW = 7;
    constexpr float BALL_SIZE = 1.8f;
    constexpr float ROW_HEIGHT = BALL_SIZE * 0.87f;
    constexpr float LOWEST_ROW = 10.8f;

    SoundManager::Instance().PlayBallClearPopping();
    for (int row = 0; row < ROWS; ++row)
        for (int column = -HALF_ROW; column <= HALF_ROW; ++column)
        {
            // Odd rows are shifted by half a ball and rows stand 0.87 of a ball apart, so the
            // balls nest like a honeycomb.
            const Vec2 at{(column + 0.5f * (row % 2)) * BALL_SIZE, LOWEST_ROW + row * ROW_HEIGHT};
            // Colours run in pairs of columns and move on by two after every second row: row 0
            // starts with two blue and two green, row 2 with orange. Adding HALF_ROW keeps the
            // index from going negative.
            const std::string_view color = COLORS[((column + HALF_ROW) / 2 + row / 2 * 2) % std::size(COLORS)];
            Object& ball = m_Stage->AddSprite("balls/color/" + std::string(color), at, Stage::BACK_ROW, 0).Owner();
            // The middle ball of the lowest row starts at once, and the top corners last, at 0.08
            // * (7 + 7) = 1.12 seconds.
            Tweens::Scale(ball, BALL_SIZE, 0.35f).SetEase(Ease::OutBack).SetDelay(0.08f * (std::abs(column) + row));
        }
}

Routine StoryAnimation::CatComesToHelp()
{
    constexpr int HOPS = 4;
    constexpr float HOP_TIME = 0.26f;
    Object& cat = m_Cat->Owner();
    Narrate("But Lumo the cat\nheard them calling.");
    // Up and down count as separate loops, so 8 of 0.13 seconds make 4 hops. They last 1.04
    // seconds, as long as the run, and the even number lands the cat on the ground.
    Tweens::LocalMoveY(cat, CAT_MARK.y + 1.2f, HOP_TIME / 2).SetLoops(2 * HOPS, LoopType::Yoyo);
    co_await Tweens::LocalMoveX(cat, CAT_MARK.x, HOPS * HOP_TIME).SetEase(Ease::Linear);
    m_Cat->Play("shock");
    co_await Seconds(1.1f);

    Narrate("\"Hold on, little ones.\nI'll pop you free!\"");
    m_Cat->Loop("brave");
    SoundManager::Instance().PlayGotComboRewarded();
    // Takes back the dusk that WolfCreepsIn laid over the sky.
    Tweens::Tint(*m_Sky, WHITE, 1);
    Object& sparkle = m_Stage->Owner().AddChild("Sparkle", CAT_MARK + Vec2{0, 6});
    sparkle.SetLocalScale(3.5f);
    sparkle.Add<Particles>("star_burst", Stage::BACK_ROW);
    for (const Ref<Skeleton>& baby : m_Babies)
        baby->Loop("ball_call");
    co_await Seconds(2.4f);
}

// Each new line makes the whole page, the caption's parent, pop up from 0.85 of its size. The
// caption and its page must be in place before Play, whose first step comes here.
void StoryAnimation::Narrate(std::string words)
{
    caption->SetText(words);
    Object& page = *caption->Owner().Parent();
    page.SetActive(true);
    page.SetLocalScale(0.85f);
    Tweens::Scale(page, 1.f, 0.3f).SetEase(Ease::OutBack);
}

} // namespace Lumo::Story
