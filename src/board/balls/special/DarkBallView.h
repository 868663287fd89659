#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// Holds a dark spirit. When it pops, a spirit flies to every combo character and takes its combo away.
class DarkBallView final : public BaseBallView
{
public:
    /// Shows the catalogue's score, whatever it is given.
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;

private:
    Routine DoPopping(Callback onFinishPopping);
    Object& SendSpirit(Vec2 target) const;
};

} // namespace Lumo
