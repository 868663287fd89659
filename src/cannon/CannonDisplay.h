#pragma once

#include "cannon/aim/AimPath.h"
#include "core/BaseBehaviour.h"

#include <span>
#include <vector>

namespace Lumo::Cannon
{

class AimLine;
class BoosterRangeController;
class CannonManager;

/// What the player sees of an aim: the dotted lines, the long aim's window on the far end, and the blast preview.
class CannonDisplay final : public BaseBehaviour
{
public:
    /// The muzzle.
    Ref<Object> cannonTop;
    /// One for each path that a shot can have.
    std::vector<Ref<AimLine>> aims;
    Ref<BoosterRangeController> boosterRange;
    Ref<Object> extendCamera;
    Ref<Object> extendCameraLayout;

    void Init(CannonManager& manager);

    /// The long aim; it stays on for the rest of the level.
    void UseExtendAim();

    void ShowAim(std::span<const BallPathData> paths);
    void HideAim();
    void ShowShootingEffect();

private:
    void DrawAimLine(std::span<const BallPathData> paths);
    void ShowExtendCamera(std::span<const BallPathData> paths);
    void HideExtendCamera();
    void ShowBoosterRange(std::span<const BallPathData> paths);

    Ref<CannonManager> m_Manager;
    bool m_UsedExtendAim = false;
};

} // namespace Lumo::Cannon
