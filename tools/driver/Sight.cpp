/*
 * Turns the running game into plain facts a driver can read: texts, buttons, the popup in front
 * and the state of the level. Describe gathers them into the caller's Json, building the level
 * part from StateOf and Cells. Nothing is cached, so each call surveys the live scene again.
 * Button positions leave through Flipped, the same conversion that Words::Point applies to
 * incoming points, so a reported position can be sent straight back.
 */
#include "driver/Sight.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/rules/BallState.h"
#include "cannon/CannonAmmo.h"
#include "core/DataManager.h"
#include "engine/platform/Display.h"
#include "engine/resources/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSurvey.h"
#include "level/GameManager.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo::Sight
{
namespace
{

Json Buttons()
{
    Json buttons = Json::NewArray();
    for (const auto& [name, label, position] : UiSurvey::Buttons())
    {
        const Vec2 point = Flipped(position);
        buttons.Add(Json::NewObject()
                        .Set("name", name)
                        .Set("label", label)
                        .Set("x", int(std::lround(point.x)))
                        .Set("y", int(std::lround(point.y))));
    }
    return buttons;
}

std::string_view StateOf(const GameManager& game)
{
    // Indexed by the enum's value, so the names must stay in the order of BoardState. The
    // assertion below catches a wrong count, not a wrong order.
    constexpr std::string_view BOARD_STATES[] = {"Inactive", "StartUp",           "PrePlay",
                                                 "Aiming",   "Shooting",          "Popping",
                                                 "Moving",   "ItemsTransforming", "WaitingForNextTurn"};
    static_assert(std::size(BOARD_STATES) == int(Board::BoardState::WaitingForNextTurn) + 1);
    // The game's outcome hides the board's own state, which is looked up only while the level is
    // undecided.
    if (game.State() == GameState::Win)
        return "Win";
    return game.State() == GameState::Lose ? "Lose" : BOARD_STATES[int(game.board->State())];
}

Json Cells(const BallGrid& grid)
{
    Json cells = Json::NewArray();
    // Empty cells are skipped, so each entry carries its index: [index, type, subtype, shield].
    for (int index = 0; index < grid.Size(); ++index)
        if (const BallState* ball = grid.At(index))
            cells.Add(Json::NewArray().Add(index).Add(int(ball->Type())).Add(ball->Subtype()).Add(int(ball->Shield())));
    return cells;
}

Json Level(const GameManager& game)
{
    const BoardLogic& logic = *game.board->logic;
    return Json::NewObject()
        .Set("number", DataManager::SelectedLevel())
        .Set("state", StateOf(game))
        .Set("score", int(logic.ScoreHandler().CurrentScore()))
        .Set("shots", game.board->ammo->BallAmount())
        .Set("collected", logic.GoalHandler().CollectedAmount())
        .Set("target", logic.GoalHandler().TotalAmount())
        .Set("columns", logic.Cols())
        .Set("cells", Cells(logic.Grid()));
}

} // namespace

// The flip is its own inverse, so one function serves both ways: on a screen 1000 high, y 200
// becomes 800, and 800 becomes 200 again.
Vec2 Flipped(Vec2 point)
{
    return {point.x, Display::Size().y - point.y};
}

std::string Popup()
{
    // A manager's default screen doesn't count as a popup. With several managers, the first one
    // found with another visible screen gives the name.
    for (const ScreenManager* manager : Scenes::FindAll<ScreenManager>())
        if (const BaseScreen* screen = manager->Current();
            screen && screen != manager->defaultScreen.Get() && screen->IsVisible())
            return screen->Owner().Name();
    return {};
}

bool Shows(std::string_view text)
{
    // The match is a case-sensitive substring: "Play" is found in "Play again", but "play" is not.
    return std::ranges::any_of(UiSurvey::Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool IsSettled()
{
    const bool covered = GlobalUIManager::InstanceExists() && GlobalUIManager::Instance().IsInTransition();
    return !Scenes::IsLoading() && !covered &&
           std::ranges::none_of(Scenes::FindAll<BaseScreen>(), &BaseScreen::IsTransitioning);
}

void Describe(Json& state)
{
    Json texts = Json::NewArray();
    for (const std::string& text : UiSurvey::Texts())
        texts.Add(text);
    const std::string popup = Popup();
    state.Set("scene", Scenes::ActiveName())
        .Set("popup", popup.empty() ? Json() : Json(popup))
        .Set("texts", texts)
        .Set("buttons", Buttons());
    // Level follows the board's pointers unchecked, so it runs only once a level is set. Otherwise
    // the "level" key is left out.
    if (const GameManager* game = GameManager::s_Instance; game && game->board->Level())
        state.Set("level", Level(*game));
}

} // namespace Lumo::Sight
