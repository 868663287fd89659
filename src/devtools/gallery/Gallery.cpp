/*
 * Runs one routine at a time: first the game's start, which ends in Show, then one Show per turn
 * of the page. Each Show covers the screen, resets the old level if there is one, loads another
 * and waits until its board is aiming before the exhibit is built on it. The root object is kept
 * across loads, because the routine itself loads scenes.
 */
#include "devtools/gallery/Gallery.h"

#include "board/BoardManager.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "devtools/gallery/Exhibits.h"
#include "engine/routine/Latch.h"
#include "level/GameManager.h"
#include "map/home/HomeManager.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/GlobalUIManager.h"

namespace Lumo
{

void Gallery::Open()
{
    Object& root = Scenes::NewObject("Gallery");
    root.KeepAcrossLoads();
    auto& gallery = root.Add<Gallery>();

    // One above the curtain, so the bar and its caption stay in view during a transition.
    Object& bar =
        Kit::Panel(Kit::SceneCanvas(root, "Gallery Canvas", CanvasOrder::CURTAIN + 1), "ui/wood", {}, {}).Owner();
    UiRect::Of(bar).Dock(Anchor::BOTTOM, 170);
    gallery.m_Caption = Kit::Heading(bar, "", {0, 0}, 60, 700);
    Kit::RoundButton(bar, Kit::Tone::Blue, "icons/left", {-440, 0})
        .OnClick([&gallery] { gallery.Turn(-1); })
        .Owner()
        .SetName("Previous Exhibit");
    Kit::RoundButton(bar, Kit::Tone::Blue, "icons/right", {440, 0})
        .OnClick([&gallery] { gallery.Turn(1); })
        .Owner()
        .SetName("Next Exhibit");
}

void Gallery::OnStart()
{
    m_Showing = StartRoutine(StartTheGame());
}

Routine Gallery::StartTheGame()
{
    Scenes::Load(SceneNames::HOME);
    co_await Until([] { return Scenes::Find<HomeManager>() && Scenes::Find<HomeManager>()->IsReady(); });
    co_await Show();
}

void Gallery::Turn(int pages)
{
    // A second Show would load a level while the first still waits for its own.
    if (m_Showing.IsRunning())
        return;
    const int count = int(Exhibit::All().size());
    // Adding the count keeps the sum from going negative: with 19 exhibits, -1 from index 0 gives
    // 18.
    m_Index = (m_Index + count + pages) % count;
    m_Showing = StartRoutine(Show());
}

Routine Gallery::Show()
{
    m_Caption->SetText("");
    const Latch covered;
    GlobalUIManager::Instance().ShowTransitionScreen(covered);
    co_await covered;

    // A daily-quest level has no lesson to get in the way.
    if (GameManager::s_Instance)
        GameManager::s_Instance->Reset();
    DataManager::SelectedLevelMode = LevelMode::DAILY_QUEST;
    DataManager::SetSelectedLevel(1);
    Scenes::Load(SceneNames::GAME_PLAY);
    // Until the load is over, `s_Instance` may still be the old level's.
    co_await Until([] { return !Scenes::IsLoading(); });
    co_await Until(
        [] { return GameManager::s_Instance && GameManager::s_Instance->board->State() == Board::BoardState::Aiming; });

    const Exhibit& exhibit = Exhibit::All()[m_Index];
    m_Caption->SetText(exhibit.name);
    exhibit.show(Kit::SceneCanvas(*Scenes::Roots().front(), "Exhibit", CanvasOrder::BELOW_POPUPS));
}

} // namespace Lumo
