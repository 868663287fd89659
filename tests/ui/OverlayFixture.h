#pragma once

#include "app/GlobalScene.h"
#include "core/SceneNames.h"
#include "support/Finger.h"
#include "support/ServicesTest.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/popups/GUIQuitPopup.h"
#include "ui/screens/ScreenManager.h"

#include <gmock/gmock.h>

namespace Lumo
{

/// The real overlay over bare scenes, starting in "Home". Each scene but "Story" has the quit popup, the empty popups
/// "A", "B" and "C", and a button "Behind" at the bottom of the screen.
class OverlayFixture : public ServicesTest
{
public:
    OverlayFixture()
    {
        for (const char* name : {SceneNames::HOME, SceneNames::MAP, SceneNames::GAME_PLAY})
            Scenes::Register(name, [this](Object& scene) { BuildScene(scene); });
        Scenes::Register(SceneNames::STORY, [](Object&) {});
        Scenes::Register(SceneNames::GLOBAL, BuildGlobalScene);
        Scenes::Load(SceneNames::HOME);
        RunFrames();
        Scenes::Load(SceneNames::GLOBAL, LoadMode::Additive);
        RunFrames(2);
    }

    static GlobalUIManager& Overlay() { return GlobalUIManager::Instance(); }
    static ScreenManager& Popups() { return *Overlay().PopupManager(); }

    /// Long enough for one popup to leave and the next to arrive.
    static void Settle() { RunSeconds(1.5f); }
    static std::string Showing() { return Popups().Current() ? Popups().Current()->Owner().Name() : ""; }

    /// Taps the close button of each popup as it comes, and gives their names.
    static std::vector<std::string> CloseAll()
    {
        std::vector<std::string> names;
        for (Settle(); !Showing().empty() && names.size() < 10; Settle())
        {
            names.push_back(Showing());
            Finger::Press("Close");
        }
        EXPECT_EQ(Popups().ScreenQueueCount(), 0);
        return names;
    }

    static void GoTo(const char* scene)
    {
        Overlay().ChangeScene(scene);
        Settle();
        Overlay().HideTransitionScreen();
        Settle();
    }

    int scenesBuilt = 0;
    int clicksBehind = 0;

private:
    void BuildScene(Object& scene)
    {
        ++scenesBuilt;
        Kit::TextButton(Kit::SceneCanvas(scene, "Main"), Kit::Tone::Green, "Behind", {0, -800}).OnClick([this] {
            ++clicksBehind;
        });
        Object& parent = Kit::PopupCanvas(scene).Owner();
        BuildQuitPopup(parent);
        for (const char* name : {"A", "B", "C"})
            Kit::Popup<GUIBasePopup>(parent, name, {.title = name});
    }
};

} // namespace Lumo
