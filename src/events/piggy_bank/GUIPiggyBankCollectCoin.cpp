/*
 * Adds the coins won with a level's stars to the piggy bank and plays that gain as an animation.
 * Configure has to come first: it computes and saves the new total at once, and keeps the old one.
 * Animate just replays the way from old to new, so skipping or interrupting it loses no coins.
 * Without a bank or stars the data is null and nothing plays.
 */
#include "events/piggy_bank/GUIPiggyBankCollectCoin.h"

#include "config/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "events/LiveEvents.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "events/widgets/Flourishes.h"

namespace Lumo
{

void GUIPiggyBankCollectCoin::Configure(int collectedStarAmount)
{
    UiRect::Of(Owner()).SetAnchoredPosition(disapearAnchorPosition);
    // The total's label and its parent are both shrunk, so DoAnimate has to enlarge both before
    // the number can be seen.
    for (Object* part : {&plusCoinText->Owner(), &collectedCoinText->Owner(), collectedCoinText->Owner().Parent()})
        part->SetLocalScale(0);
    animation->SetEnabled(false);

    const EventInstance bank = LiveEvents().GetPiggyBankEvent();
    m_PiggyBankData =
        bank && collectedStarAmount > 0 ? RemoteConfigManager::Instance().PiggyBank().currentData : nullptr;
    if (!m_PiggyBankData)
        return;

    m_CollectedStarAmount = collectedStarAmount;
    // Kept before the total is overwritten, because the animation counts up from it.
    m_OldProgressCoin = bank->progressPoint;
    bank->progressPoint = m_PiggyBankData->CoinsAfterWin(bank->progressPoint, collectedStarAmount);
    m_IsFull = bank->progressPoint >= m_PiggyBankData->feeBankCapacity;
    LiveEvents().SaveActivedEvents();
    collectedCoinText->SetText(std::to_string(bank->progressPoint));
}

// The counter goes down just when there is data and the bank is full. A counter of 2 allows two
// more showings, at 1 and 0, and the third win gives -1 and shows nothing.
void GUIPiggyBankCollectCoin::Animate()
{
    // A full bank stops reminding the player after a couple of wins.
    if (m_PiggyBankData && (!m_IsFull || --DataManager::PiggyBankShowingInWinGameCountLeft >= 0))
        StartRoutine(DoAnimate());
}

Routine GUIPiggyBankCollectCoin::DoAnimate()
{
    animation->SetEnabled(true);
    co_await HopTo(apearAnchorPosition);
    animation->Loop("idle");
    co_await Seconds(0.2f);

    for (int star = 1; star <= m_CollectedStarAmount; ++star)
    {
        // Each step is computed from the old total with the stars counted so far, not from the
        // step before. Once that reaches the capacity, "Full" replaces the amount.
        const bool full = m_PiggyBankData->CoinsAfterWin(m_OldProgressCoin, star) >= m_PiggyBankData->feeBankCapacity;
        Flourishes::Rise(*plusCoinText,
                         full ? "Full" : "+" + std::to_string(m_PiggyBankData->GetCoinByCollectedStars(star)), 0.2f,
                         0.9f, 0.3f);
        co_await Seconds(animation->Play(full ? "got_coin_full" : "got_coin"));
    }

    animation->Loop("idle");
    Object& total = *collectedCoinText->Owner().Parent();
    // Not awaited, so the number starts to grow 0.2 seconds later while its parent is still
    // growing.
    Tweens::Scale(total, 1, 0.5f);
    co_await Seconds(0.2f);
    Tweens::Scale(collectedCoinText->Owner(), 1, 0.5f);
    co_await Seconds(1);
    co_await Tweens::Scale(total, 0, 0.25f);
    co_await HopTo(disapearAnchorPosition);
}

Routine GUIPiggyBankCollectCoin::HopTo(Vec2 anchoredPosition)
{
    // The move takes as long as the "appear" clip, which serves for leaving as well as for
    // arriving.
    co_await Tweens::AnchoredMove(UiRect::Of(Owner()), anchoredPosition, animation->Play("appear"));
}

} // namespace Lumo
