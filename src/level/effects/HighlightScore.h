#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Sprite;

/// The word of praise for a big shot. It goes back to the pool by itself.
class HighlightScore : public BaseBehaviour
{
public:
    Ref<Sprite> textImage;

    void Show(float score);
};

} // namespace Lumo
