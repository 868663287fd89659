#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Label;

/// Starts the game, then leafs through the exhibits, each over a freshly loaded level.
class Gallery : public BaseBehaviour
{
public:
    /// Builds one that outlives every scene.
    static void Open();

    void OnStart() override;

private:
    void Turn(int pages);
    Routine StartTheGame();
    Routine Show();

    Ref<Label> m_Caption;
    RoutineHandle m_Showing;
    int m_Index = 0;
};

} // namespace Lumo
