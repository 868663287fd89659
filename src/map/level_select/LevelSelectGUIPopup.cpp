#include "map/level_select/LevelSelectGUIPopup.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "level/GameManager.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace Lumo
{

void LevelSelectGUIPopup::OnShow()
{
    titleText->SetText(fmt::format("Chapter {}", DataManager::SelectedLevel()));
}

void LevelSelectGUIPopup::Play()
{
    if (GameManager::s_Instance)
        GameManager::s_Instance->Replay();
}

void LevelSelectGUIPopup::Close()
{
    if (GameManager::s_Instance)
        GameManager::s_Instance->BackToMap();
    else
        Hide();
}

void BuildLevelSelectPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<LevelSelectGUIPopup>(parent, Const::POPUP_LEVEL_SELECT, {.title = "Chapter", .size = {820, 720}});
    popup.titleText = title;
    Kit::Icon(content, "icons/babies", {0, 70}, 300);
    Kit::TextButton(content, Kit::Tone::Green, "Play", {0, -195}).OnClick(popup, &LevelSelectGUIPopup::Play);
}

} // namespace Lumo
