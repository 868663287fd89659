#include "level/tutorial/GUIMiniTutorialPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{

void GUIMiniTutorialPopup::Configure(Vec2 position, std::string_view message)
{
    UiRect::Of(Owner()).SetAnchoredPosition(position);
    messageText->SetText(message);
}

void GUIMiniTutorialPopup::OnEnable()
{
    Owner().SetLocalScale(0.7f);
    Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack).UseRealTime();
}

} // namespace Lumo
