#pragma once

#include "core/BaseBehaviour.h"

#include <array>

namespace Lumo
{

class CanvasGroup;
class GUIPiggyBankCollectCoin;
class Label;
class Particles;
class Skeleton;
class UiRect;

/// The scene after a win: one of the friends gives the wolf what he deserves, then the score is counted and the stars
/// are stamped. A tap on the background skips ahead to those.
class GameCompleteController : public BaseBehaviour
{
public:
    Ref<Object> camera;
    /// At rest until the buttons come; the scene's layout places its parent for the screen's shape.
    Ref<Object> animationGroup;
    Ref<Skeleton> wolf;
    Ref<Skeleton> child;
    /// A baby, who comes along only with the giraffe.
    Ref<Skeleton> otherChild;

    Ref<UiRect> scoreGroup;
    Ref<Label> scoreText;
    Ref<Skeleton> trumpetDecor;
    std::array<Ref<Object>, 3> stars;
    std::array<Ref<Particles>, 3> starEffects;
    Ref<CanvasGroup> highscoreBadge;
    Ref<CanvasGroup> buttons;
    Ref<GUIPiggyBankCollectCoin> piggyBankCollectCoin;

    /// Acts once, and only after the scene has faded in.
    void ShowButtons();

    void GoToNextLevel();
    void BackToMap();
    void Replay();

    void OnStart() override;

private:
    /// Where the screen's shape puts what has come by now.
    void FitScreen();
    Routine DoAnimateCharacters();
    Routine DoAnimateStar(int starsGained);
    Routine DoAnimateScore();
    /// False if the player is already on the way out.
    bool BeginLeaving() { return !std::exchange(m_Leaving, true); }

    bool m_CanPressBackground = false;
    bool m_HasShownButtons = false;
    bool m_Leaving = false;
};

} // namespace Lumo
