#pragma once

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

class BaseScreen;
class Canvas;
class FPSDisplay;
class GUIRewardCollector;
class GUITransitionScreen;
class Image;
class ScreenManager;

/// The overlay that outlives every scene: the curtain, the loading and shadow screens, the reward collector, and the
/// popups that it lends to each scene's `ScreenManager`. The "Global" scene holds it.
class GlobalUIManager : public PersistentSingleton<GlobalUIManager>
{
public:
    Ref<GUITransitionScreen> transitionScreen;
    Ref<Object> loadingScreen;
    Ref<Image> shadowImage;
    Ref<Canvas> shadowCanvas;
    Ref<GUIRewardCollector> rewardCollector;
    Ref<FPSDisplay> fpsManager;
    /// Every screen below it is lent to the scenes.
    Ref<Object> popupsContainer;

    /// True when the welcome-back popup is queued, false when it has closed.
    Event<bool> onWelcomePopupShowHide;
    /// The focus is back after an interstitial or a rewarded video.
    Event<> onCloseFullScreenAds;

    /// The current scene's; none in a scene that opens no popups. Once the curtain is asked to close, it is empty.
    ScreenManager* PopupManager() const { return m_PopupManager; }

    /// Ends the scene's popups, closes the curtain and calls back: that is where the next scene is loaded. A request
    /// made while the curtain is closing is ignored.
    void ShowTransitionScreen(Callback onComplete);
    /// `ShowTransitionScreen`, then the load of that scene.
    void ChangeScene(std::string sceneName);
    /// Opens the curtain and calls back; at once, if it is open.
    void HideTransitionScreen(Callback onComplete = {});
    /// The curtain is anything but fully open, so that the scene is still arriving or already leaving.
    bool IsInTransition() const;

    float FPS() const;

    void ShowShadowScreen(SortingLayer layer, int sortingOrder, float duration, Callback onComplete = {});
    void HideShadowScreen(float duration, Callback onComplete = {});
    void ShowLoadingScreen();
    void HideLoadingScreen();

    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    std::vector<BaseScreen*> LentPopups() const;
    void SceneLoaded(const std::string& name, LoadMode mode);
    void SetupPopupsBaseOnScene();
    void GetBackAllPopups();
    void ReleaseResources();
    void PutAwayLentPopups();
    void HandleScreenFocus();
    void WelcomeBack();
    void TellIfSavingFails();

    Ref<ScreenManager> m_PopupManager;
    Tween m_ShadowFade;
    bool m_CanShowWelcomeBackPopup = false;
    /// Real seconds since the stored settings last could be written, while they cannot.
    float m_UnsavedFor = 0;
    bool m_ToldUnsaved = false;
};

} // namespace Lumo
