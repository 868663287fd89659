/*
 * Puts together the scene of a level by calling the builders of the cannon, the board, the combos,
 * the HUD and the tutorial, and links their results through the BoardManager. The order follows
 * the links: the board needs the cannon's shooting place, and the HUD needs the board.
 */
#include "app/GamePlayScene.h"

#include "analytics/UserTypeHandler.h"
#include "board/Backdrop.h"
#include "board/BoardLayout.h"
#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "cannon/CannonLayout.h"
#include "cannon/CannonManager.h"
#include "cannon/MoreBallsBagController.h"
#include "combo/ComboLayout.h"
#include "combo/ComboManager.h"
#include "combo/effects/GiraffeAnimation.h"
#include "combo/effects/PeacockAnimation.h"
#include "core/TimeCounter.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/effects/BackgroundController.h"
#include "level/effects/LevelTemplates.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"
#include "level/hud/HudLayout.h"
#include "level/tutorial/TutorialLayout.h"
#include "level/tutorial/TutorialMaskController.h"

namespace Lumo
{

void BuildGamePlayScene(Object& scene)
{
    Object& camera = scene.AddChild("Main Camera").Add<Camera>().Owner();

    Object& flow = scene.AddChild("Game Manager");
    auto& game = flow.Add<GameManager>();
    game.timeCounter = flow.Add<TimeCounter>();
    game.userTypeHandler = flow.Add<UserTypeHandler>();

    const Cannon::CannonParts cannon = Cannon::BuildCannon(scene);
    game.cannon = cannon.manager;

    Board::BoardManager& board = Board::BuildBoard(scene, camera, cannon.shootingPlace);
    game.board = board;
    board.moreBallsBag = cannon.bag;
    board.peacock = cannon.peacock;
    board.giraffe = cannon.giraffe;
    board.comboManager = Combo::BuildCombos(scene);
    board.display = BuildHud(scene, board);
    // Reads board.display, so the HUD must already have been stored there.
    board.tutorialController = BuildTutorial(scene, board.display->boardStatusBar->Owner());

    // BuildBoard made the backdrop, and the spawner holds it. The BackgroundController joins it on
    // the same object and shares its two sprites instead of creating its own.
    const Backdrop& backdrop = *board.spawner->background;
    auto& background = backdrop.Owner().Add<BackgroundController>();
    background.sky = backdrop.sky;
    background.land = backdrop.land;

    BuildComboText(scene);
}

} // namespace Lumo
