/*
 * Keeps the last known state of the connection in one object that outlives scene changes. It asks
 * the device at the start and whenever the game regains focus, then repeats the question on a
 * timer for a short while. A click uses the remembered answer and doesn't ask again.
 */
#include "core/InternetChecker.h"

#include "core/Const.h"
#include "core/SceneNames.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/popups/NoticePopups.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

constexpr float CHECKING_SECONDS = 5;
constexpr float SECONDS_BETWEEN_CHECKS = 2;

} // namespace

bool InternetChecker::InternetChecking()
{
    isHasConnection = Utils::CheckIfHasInternet();
    return isHasConnection;
}

void InternetChecker::OnClick()
{
    // A stale answer counts here: if the connection was lost since the last look, nothing is
    // shown.
    if (isHasConnection || Scenes::ActiveName() != SceneNames::MAP)
        return;
    ScreenManager* popups = GlobalUIManager::Instance().PopupManager();
    if (!popups)
        return;
    popups->GetScreenByName<GUINoConnectionPopup>(Const::POPUP_NO_CONNECTION).Configure({});
    popups->AddPopup(Const::POPUP_NO_CONNECTION, ScreenManager::PopupAction::FORCE);
}

void InternetChecker::OnCreate()
{
    // Made with the other run-long managers: the map asks it long after the home scene that made it is gone.
    if (instance)
        return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
}

void InternetChecker::OnStart()
{
    InternetChecking();
}

void InternetChecker::OnUpdate()
{
    // Both counters stand still while `show` is off, so the remaining looks are put off, not lost.
    if (!show || m_CheckingTime <= 0)
        return;
    m_CheckingTime -= Time::Delta();
    m_CountTime += Time::Delta();
    // With 5 seconds in all and 2 between looks, these come about 2 and 4 seconds after the focus
    // returns.
    if (m_CountTime >= SECONDS_BETWEEN_CHECKS)
    {
        InternetChecking();
        m_CountTime = 0;
    }
}

void InternetChecker::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    InternetChecking();
    // Regaining focus again restarts the whole period; it doesn't add to what is left.
    m_CheckingTime = CHECKING_SECONDS;
    m_CountTime = 0;
}

} // namespace Lumo
