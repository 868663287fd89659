/*
 * Turns a list of ball paths into the picture of an aim. `ShowAim` passes the same list to the
 * dotted lines, the inset camera and the blast preview, and `HideAim` clears all three. The ball
 * to fire and the power-up ball are read from the manager's ammunition on each showing, so `Init`
 * has to come first. The sparks of a shot stand apart from this and are removed by a timer.
 */
#include "cannon/CannonDisplay.h"

#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/aim/AimLine.h"
#include "cannon/aim/BoosterRangeController.h"
#include "core/PrefabManager.h"
#include "engine/render/Sprite.h"

namespace Lumo::Cannon
{

void CannonDisplay::Init(CannonManager& manager)
{
    m_Manager = manager;
    for (const Ref<AimLine>& line : aims)
        line->Initialize();
}

void CannonDisplay::UseExtendAim()
{
    m_UsedExtendAim = true;
    for (const Ref<AimLine>& line : aims)
        line->UseBoosterLongAim();
}

void CannonDisplay::ShowAim(std::span<const BallPathData> paths)
{
    DrawAimLine(paths);
    ShowExtendCamera(paths);
    ShowBoosterRange(paths);
}

void CannonDisplay::HideAim()
{
    for (const Ref<AimLine>& line : aims)
        line->Reset();
    HideExtendCamera();
    boosterRange->Hide();
}

void CannonDisplay::DrawAimLine(std::span<const BallPathData> paths)
{
    const BaseBallView* ball = m_Manager->ammo->BallToFire();
    for (std::size_t i = 0; i < aims.size(); ++i)
    {
        if (ball && i < paths.size())
            aims[i]->Draw(paths[i].aimSections, ball->Stats());
        else
            aims[i]->Reset();
    }
}

void CannonDisplay::ShowExtendCamera(std::span<const BallPathData> paths)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    // The long aim's window opens only where the status bar hides the end of the aim.
    if (!m_UsedExtendAim || paths.empty() || scaler.CheckIfBallIsInVisibleZone(paths.front().ballHit.point))
        return HideExtendCamera();

    // The window follows the first path alone, even when the shot has several.
    const Vec2 end = paths.front().ballHit.point;
    extendCamera->SetActive(true);
    extendCamera->SetPosition(end);

    const float frameWidth = extendCameraLayout->Get<Sprite>()->WorldBounds().Size().x;
    // The frame may slide sideways until it touches the screen's edge. On a screen 10 wide, a
    // frame of 6 has a leeway of 2, so an end at 3.5 puts it at 2. A frame wider than the screen
    // gets 0 and stays centred, which also keeps the clamp's bounds in order.
    const float leeway = std::max(0.f, (scaler.ScreenWidthInUnit() - frameWidth) / 2);
    extendCameraLayout->SetActive(true);
    extendCameraLayout->SetPosition({std::clamp(end.x, -leeway, leeway), extendCameraLayout->Position().y});
}

void CannonDisplay::HideExtendCamera()
{
    extendCamera->SetActive(false);
    extendCameraLayout->SetActive(false);
}

void CannonDisplay::ShowBoosterRange(std::span<const BallPathData> paths)
{
    const BaseBallView* powerUp = m_Manager->ammo->PowerUpBall();
    if (!powerUp)
        return boosterRange->Hide();

    const BoardLogic& logic = *m_Manager->GetBoard().logic;
    // A path without a landing cell adds nothing, so this list can be shorter than `paths`, or
    // empty.
    std::vector<int> landingCells;
    for (const BallPathData& path : paths)
        if (const std::optional<int> cell = path.LandingCell(logic))
            landingCells.push_back(*cell);
    boosterRange->Show(logic, powerUp->Type(), landingCells);
}

void CannonDisplay::ShowShootingEffect()
{
    constexpr float DURATION = 1;
    constexpr float REACH = 3;

    BoardSpawner& spawner = BoardSpawner::Instance();
    Object& sparks = spawner.SpawnOutsidePool(PrefabManager::ShootingParticle, cannonTop->Position());
    // The rotation is set before the move is worked out, because `sparks.Up()` depends on it.
    // Flight and despawn share one duration, so the sparks go away where they stop, 3 units from
    // the muzzle.
    sparks.SetRotation(cannonTop->Rotation());
    Tweens::Move(sparks, sparks.Position() + sparks.Up() * REACH, DURATION);
    spawner.DespawnAfterDelay(sparks, DURATION);
}

} // namespace Lumo::Cannon
