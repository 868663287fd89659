/*
 * Carries the interface across a change of scene. `ShowTransitionScreen` cleans the scene's popup
 * queue, unhooks the lent popups and closes the curtain, whose callback loads the next scene.
 * `SceneLoaded` then puts the lent popups away, settles the rewards and lends the popups to the
 * new scene's manager, if the scene is one that it handles. Beside this, each update checks
 * whether settings remain unsaved, and a return of focus may open the welcome-back popup, ask for
 * an ad and tell listeners that a full-screen ad has closed.
 */
#include "ui/overlay/GlobalUIManager.h"

#include "ads/AdsManager_All.h"
#include "analytics/EventBuilder.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/InternetChecker.h"
#include "core/Logger.h"
#include "core/SceneNames.h"
#include "core/TagManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/EventRemoteConfigures.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"
#include "ui/overlay/FPSDisplay.h"
#include "ui/overlay/GUITransitionScreen.h"
#include "ui/popups/NoticePopups.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

constexpr auto LOST_FOCUS_AD_SCREEN = "lost_focus";
/// Past the first try again: a write that fails once and then succeeds is not the player's business.
constexpr float UNSAVED_SECONDS_BEFORE_TELLING = 1.5f;

std::string_view NameOf(ScreenType type)
{
    // The enum's value is the index, so the names must keep its order. The assertion catches a
    // missing or extra name but not two that are swapped.
    constexpr std::string_view NAMES[] = {"NORMAL",
                                          "HOME",
                                          "MAP",
                                          "LOADING",
                                          "COMPLETE",
                                          "LOSE",
                                          "INGAME",
                                          "SELECT_LEVEL",
                                          "RATING_NATIVE",
                                          "IAP_NATIVE",
                                          "MORE_APP_NATIVE",
                                          "CLICK_ADS",
                                          "SHOW_INTERSTITIAL_ADS",
                                          "WATCH_VIDEO"};
    static_assert(std::size(NAMES) == std::size_t(ScreenType::WATCH_VIDEO) + 1);
    return NAMES[int(type)];
}

} // namespace

void GlobalUIManager::OnStart()
{
    // A copy that is not the singleton's instance must not subscribe, or it would handle scene
    // loads as well.
    if (!IsInstance())
        return;
    Scenes::OnLoaded().Subscribe(*this, &GlobalUIManager::SceneLoaded);
    rewardCollector->Configure();
    rewardCollector->HideCoinGroup();
    rewardCollector->HideLiveGroup();
    transitionScreen->Configure();
    m_CanShowWelcomeBackPopup = true;
    // The scene that is already there gets its popups now, without waiting for a load.
    SetupPopupsBaseOnScene();
}

void GlobalUIManager::OnUpdate()
{
    TellIfSavingFails();
}

// Once a run, when the player has read it: the game goes on trying, and to say so again would only nag.
void GlobalUIManager::TellIfSavingFails()
{
    // One good write sets this back to 0, so short failures do not add up: a second behind, a
    // write, and another second behind tell nothing. Real time counts even if the game's clock is
    // stopped.
    m_UnsavedFor = Services::Settings().IsBehind() ? m_UnsavedFor + Time::RealDelta() : 0;
    // The count goes on while the notice is held back, so it appears as soon as there is a
    // manager, the curtain is open and no native screen is up.
    if (m_ToldUnsaved || m_UnsavedFor < UNSAVED_SECONDS_BEFORE_TELLING || !m_PopupManager || IsInTransition() ||
        DataManager::IsNativeScreenType(DataManager::CurrentScreenType))
        return;
    // A scene that leaves takes the notice with it, and the next one shows it again.
    auto& notice = m_PopupManager->GetScreenByName<GUICannotSavePopup>(Const::POPUP_CANNOT_SAVE);
    // This is reached on every update until the player has read the notice, so one that is already
    // queued must not be forced in again.
    if (std::ranges::find(m_PopupManager->ScreenQueue(), &notice, &Ref<BaseScreen>::Get) !=
        m_PopupManager->ScreenQueue().end())
        return;
    notice.Configure([this] { m_ToldUnsaved = true; });
    m_PopupManager->AddPopup(Const::POPUP_CANNOT_SAVE, ScreenManager::PopupAction::FORCE);
}

// Scenes and their popups

void GlobalUIManager::SceneLoaded(const std::string& name, LoadMode mode)
{
    using namespace SceneNames;
    // After any other kind of load, the lent popups that are open stay open.
    if (mode == LoadMode::Single)
        PutAwayLentPopups();
    // Other scenes end here, before `m_PopupManager` is looked up again.
    if (name != HOME && name != MAP && name != GAME_PLAY && name != DUNGEON)
        return;

    if (InternetChecker::instance)
        InternetChecker::instance->show = true;
    // A reward held for a flight in the scene left behind lands in none.
    if (!rewardCollector->IsCollecting())
        rewardCollector->Settle();
    // The map shows the coins, home and game play hide both groups, and the dungeon leaves both as
    // they were.
    if (name == MAP)
    {
        rewardCollector->ShowCoinGroup();
        rewardCollector->OrderCoinGroupBelowPopup();
    }
    else if (name != DUNGEON)
    {
        rewardCollector->HideCoinGroup();
        rewardCollector->HideLiveGroup();
        rewardCollector->OrderCoinGroupBelowPopup();
        rewardCollector->OrderLiveGroupBelowPopup();
    }
    SetupPopupsBaseOnScene();
}

std::vector<BaseScreen*> GlobalUIManager::LentPopups() const
{
    // Gathered afresh at each call, so a screen put under the container later is lent too.
    return popupsContainer->GetAllInChildren<BaseScreen>();
}

void GlobalUIManager::SetupPopupsBaseOnScene()
{
    const Object* canvas = Scenes::FindByTag(TagManager::POPUP_CANVAS);
    // Becomes null if no canvas has the tag or no active manager is under it, so every use must
    // check it first.
    m_PopupManager = canvas ? canvas->GetInChildren<ScreenManager>(Search::ActiveOnly) : nullptr;
    if (m_PopupManager)
        for (BaseScreen* popup : LentPopups())
            m_PopupManager->AddScreen(*popup);
}

void GlobalUIManager::ReleaseResources()
{
    if (m_PopupManager)
        m_PopupManager->Clean();
}

void GlobalUIManager::GetBackAllPopups()
{
    // They are only unhooked here; `PutAway` waits for the next `LoadMode::Single` load.
    for (BaseScreen* popup : LentPopups())
        popup->RemoveEvents();
}

// One that was open when its scene left would otherwise stay over the next.
void GlobalUIManager::PutAwayLentPopups()
{
    for (BaseScreen* popup : LentPopups())
        popup->PutAway();
}

// The curtain, the shadow and the loading screen

void GlobalUIManager::ShowTransitionScreen(Callback onComplete)
{
    // The callback is dropped with the request: of two quick `ChangeScene` calls, only the first
    // loads its scene.
    if (transitionScreen->IsClosing())
        return;
    ReleaseResources();
    // An empty popup queue alone would let `WelcomeBack` open its popup in the scene that is
    // leaving.
    m_CanShowWelcomeBackPopup = false;
    GetBackAllPopups();
    transitionScreen->Show(std::move(onComplete));
}

void GlobalUIManager::ChangeScene(std::string sceneName)
{
    // The lambda owns the name, because the load comes after this call has returned, when the
    // curtain has closed.
    ShowTransitionScreen([name = std::move(sceneName)] { Scenes::Load(name); });
}

void GlobalUIManager::HideTransitionScreen(Callback onComplete)
{
    // While the curtain is closing, `Hide` opens nothing, so the popup must stay barred. Otherwise
    // it is allowed from the start of the opening.
    m_CanShowWelcomeBackPopup = !transitionScreen->IsClosing();
    transitionScreen->Hide(std::move(onComplete));
}

bool GlobalUIManager::IsInTransition() const
{
    // Both tests are needed: the state still reads HIDE during the closing, and SHOW lasts from
    // fully closed until the opening has ended.
    return transitionScreen->IsClosing() || transitionScreen->CurrentState() == GUITransitionScreen::State::SHOW;
}

float GlobalUIManager::FPS() const
{
    return fpsManager->FPS();
}

void GlobalUIManager::ShowShadowScreen(SortingLayer layer, int sortingOrder, float duration, Callback onComplete)
{
    shadowCanvas->SetSorting(layer, sortingOrder);
    shadowImage->SetColor(CLEAR);
    shadowImage->SetEnabled(true);
    // A hide that is still fading would end by disabling the image that is now to appear.
    m_ShadowFade.Kill();
    m_ShadowFade = Tweens::Fade(*shadowImage, 1, duration).OnComplete([onComplete] { Invoke(onComplete); });
}

void GlobalUIManager::HideShadowScreen(float duration, Callback onComplete)
{
    m_ShadowFade.Kill();
    m_ShadowFade = Tweens::Fade(*shadowImage, 0, duration).OnComplete([this, onComplete] {
        // A shade takes touches, so being clear is not enough to let them through.
        shadowImage->SetEnabled(false);
        Invoke(onComplete);
    });
}

void GlobalUIManager::ShowLoadingScreen()
{
    if (loadingScreen)
        loadingScreen->SetActive(true);
}

void GlobalUIManager::HideLoadingScreen()
{
    if (loadingScreen)
        loadingScreen->SetActive(false);
}

// Focus

void GlobalUIManager::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return Analytics::EventBuilder(Const::KEY_LOST_FOCUS).Add("screen", DataManager::CurrentScreenName()).Send();
    try
    {
        HandleScreenFocus();
    }
    catch (const std::exception& error)
    {
        // A standard exception from the popups, the ads or a listener is logged and goes no
        // further.
        Logger::d("HandleScreenFocus Error: {}", error.what());
    }
}

void GlobalUIManager::HandleScreenFocus()
{
    // Copied first, because the branch below may reset the current type and the ad check at the
    // end needs the old one.
    const ScreenType type = DataManager::CurrentScreenType;
    Logger::d("Handle Application Focus: {}", NameOf(type));

    if (!DataManager::IsNativeScreenType(type))
        WelcomeBack();
    else if (type != ScreenType::IAP_NATIVE) // That one is the purchase's to clear.
        DataManager::CurrentScreenType = ScreenType::NORMAL;

    if (type == ScreenType::SHOW_INTERSTITIAL_ADS || type == ScreenType::WATCH_VIDEO)
        onCloseFullScreenAds.Raise();
}

void GlobalUIManager::WelcomeBack()
{
    if (m_PopupManager && m_PopupManager->ScreenQueueCount() == 0 && m_CanShowWelcomeBackPopup)
    {
        // Raised before the popup opens, so listeners hear true before the false of its closing.
        onWelcomePopupShowHide.Raise(true);
        m_PopupManager->Open<GUIWelcomeBackPopup>(Const::POPUP_WELCOME_BACK,
                                                  [this] { onWelcomePopupShowHide.Raise(false); });
    }

    // The popup above needs no remote config; the ad and the event below do, and are skipped until
    // it has initialized.
    if (!RemoteConfigManager::InstanceExists() || !RemoteConfigManager::Instance().HasInitialized())
        return;
    const BaseScreen* current = m_PopupManager ? m_PopupManager->Current() : nullptr;
    // No ad is asked for over the open shop. Having no current popup counts as not shopping.
    const bool shopping = current && current->Owner().Name() == Const::POPUP_IAP_SHOP;
    if (!shopping && AdsManager_All::instance)
        AdsManager_All::instance->ShowAdsByScreen(LOST_FOCUS_AD_SCREEN);

    const auto& config = RemoteConfigManager::Instance();
    if (config.EventConfigures().GetMoneyTreeEvent())
        config.MoneyTree().Configure();
}

} // namespace Lumo
