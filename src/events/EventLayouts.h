#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Lumo
{
class Button;
class GUIDungeon_ProgressController;
class GUIEventProgressController;
class GUIMarkSpawner;
class GUIPiggyBankCollectCoin;
class GUIQuestScroller;
class GUIUpComingEventController;
class Image;
class Label;
class MapGUIManager;
class Object;
} // namespace Lumo

/// Builds what the scenes show of the live events. Each feature's share is in its own folder.
namespace Lumo::EventLayouts
{

/// Every event popup of the chapter map.
void BuildMapPopups(Object& parent);
void BuildQuestRewardPopup(Object& parent);
void BuildEventIcons(Object& column, MapGUIManager& manager);
/// The piggy bank's and the money tree's.
void BuildSavingsIcons(Object& column, MapGUIManager& manager);
GUIUpComingEventController& BuildUpComingStrip(Object& column);
GUIDungeon_ProgressController& BuildSideMapBar(Object& parent);
GUIPiggyBankCollectCoin& BuildCollectingPig(Object& canvas);
GUIQuestScroller& BuildQuestScroller(Object& parent, Vec2 at);

// The shares of `BuildMapPopups`.
void BuildQuestPopups(Object& parent);
void BuildDailyQuestPopup(Object& parent);
void BuildStreakPopup(Object& parent);
void BuildMoneyTreePopups(Object& parent);
void BuildPiggyBankPopups(Object& parent);
void BuildEventListPopups(Object& parent);
void BuildUnlockLevelPopups(Object& parent);

// The pieces that they have in common.

/// A round button at the side of the map, with a caption under it.
struct MapIcon
{
    Button& button;
    Label& caption;
};
/// Named and captioned `name`.
MapIcon AddPictureIcon(Object& column, const std::string& name, std::string_view picture);
/// For a caption that counts down: on one line the prefix and the days, on the next the hours, minutes and seconds.
Label& CountdownCaption(Label& caption);

inline const Vec2 BACKDROP_SIZE{800, 400};
/// A framed landscape for a popup's emblem or character to stand in.
Image& AddBackdrop(Object& parent, std::string_view name, Vec2 at);
/// A pill with a clock; gives its text.
Label& AddTimer(Object& parent, Vec2 at);
/// A bar whose marks carry a gift above it and a number on it.
GUIMarkSpawner& AddMarkedBar(Object& parent, Vec2 at, float width);
GUIEventProgressController& AddStepBar(Object& parent, Vec2 at);

} // namespace Lumo::EventLayouts
