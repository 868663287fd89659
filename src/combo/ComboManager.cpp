/*
 * Passes board and cannon events on to the combo characters, found either by power-up type or by
 * ball subtype. Feeding runs on two paths that share one test, `HungryEater`: `HandleBallPop` only
 * sends food flying, while `Feed` fills the characters from morsels read earlier by `MorselsOf`.
 * The one piece of state added here is the list of power-ups used this turn, which steers the
 * invitations to combine and is emptied between turns and on a new level.
 */
#include "combo/ComboManager.h"

#include "board/BoardBoosters.h"
#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/LevelData.h"
#include "cannon/CannonAmmo.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboFlyingFood.h"
#include "combo/ComboKind.h"
#include "core/PrefabManager.h"
#include "level/GameManager.h"

#include <algorithm>

namespace Lumo::Combo
{

void ComboManager::Configure(const LevelData& level)
{
    // Each look-up dereferences what it finds, so `characters` must already hold one of each of
    // the four types.
    GetCharacterByPowerType(PowerUpType::Parrot).Configure(*this, level.woodpeakerFill);
    GetCharacterByPowerType(PowerUpType::Bee).Configure(*this, level.bearFill);
    GetCharacterByPowerType(PowerUpType::Carrot).Configure(*this, level.rabbitFill);
    GetCharacterByPowerType(PowerUpType::Dog).Configure(*this, level.frogFill);
    m_CombinedPowerUpTypes.clear();
}

void ComboManager::HandleBeforeNextTurn()
{
    for (const auto& character : characters)
        character->HandleBeforeNextTurn();
    m_CombinedPowerUpTypes.clear();
}

/// Only plain colour balls feed, and not those that a booster has removed.
ComboCharacterDisplay* ComboManager::HungryEater(BallType type, int subtype, DamageType damageType) const
{
    // The kind is looked up directly, not through `GetPowerUpTypeBySubtype`: that one falls back
    // to the Bee, which would then be fed by colours that are not its own.
    const ComboKind* kind = KindFedBy(subtype);
    if (!kind || type != BallType::ColorBall ||
        (damageType != DamageType::DROP && damageType != DamageType::NORMAL_POP))
        return nullptr;
    ComboCharacterDisplay& character = GetCharacterByPowerType(kind->powerUp);
    return character.IsActive() && !character.IsFullCombo() ? &character : nullptr;
}

void ComboManager::HandleBallPop(BallType type, int subtype, DamageType damageType, Vec2 position)
{
    if (const ComboCharacterDisplay* eater = HungryEater(type, subtype, damageType))
    {
        const Object& food = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::FlyingFood, position);
        // The subtype has passed `HungryEater`, so it has a kind of its own and the feed point
        // belongs to the eater, not to the Bee as fallback.
        food.Get<ComboFlyingFood>()->FlyTo(KindOf(eater->type).food, GetComboFeedPoint(subtype).Position());
    }
}

std::vector<ComboManager::Morsel> ComboManager::MorselsOf(const std::vector<Ref<BaseBallView>>& balls)
{
    std::vector<Morsel> morsels;
    // Null entries are skipped, so the result can be shorter than the input and its indices need
    // not match.
    for (const BaseBallView* ball : balls)
        if (ball)
            morsels.push_back({ball->Type(), ball->Subtype(), ball->Damage().damageType});
    return morsels;
}

void ComboManager::Feed(const std::vector<Morsel>& morsels)
{
    // Eaters are gathered first and fed afterwards, so no feed can change who counts as full while
    // the morsels are still being sorted. Duplicates are dropped by character: three morsels for
    // the Bee and two for the Dog give one `Feed` each.
    std::vector<ComboCharacterDisplay*> eaters;
    for (const auto& [type, subtype, damageType] : morsels)
    {
        ComboCharacterDisplay* eater = HungryEater(type, subtype, damageType);
        if (eater && !std::ranges::count(eaters, eater))
            eaters.push_back(eater);
    }
    for (ComboCharacterDisplay* eater : eaters)
        eater->Feed();
}

void ComboManager::GotCombo(int subtype)
{
    // Unlike `Feed`, this does not turn away a subtype without a kind: the look-up gives the Bee
    // for it.
    GetCharacterBySubtype(subtype).GotCombo();
}

void ComboManager::LoseCombo(int subtype)
{
    GetCharacterBySubtype(subtype).LoseCombo();
}

void ComboManager::LoseAllCombo()
{
    for (const auto& character : characters)
        character->LoseCombo();
}

void ComboManager::SelectedPowerUp(PowerUpType type)
{
    GetCharacterByPowerType(type).HandleSelected();
}

void ComboManager::GotComboAndActive(PowerUpType type)
{
    GetCharacterByPowerType(type).GotComboAndActive();
}

bool ComboManager::IsAnimatingPowerUp() const
{
    return std::ranges::any_of(characters, [](const auto& character) { return character->IsAnimatingPowerUp(); });
}

void ComboManager::SkipPowerUpAnimation()
{
    for (const auto& character : characters)
        character->SkipPowerUp();
}

ComboCharacterDisplay& ComboManager::GetCharacterByPowerType(PowerUpType type) const
{
    // The first star opens the iterator, the second the reference it points to. The result is not
    // compared with the end, so a character of this type has to exist.
    return **std::ranges::find_if(characters, [type](const auto& character) { return character->type == type; });
}

ComboCharacterDisplay& ComboManager::GetCharacterBySubtype(int subtype) const
{
    return GetCharacterByPowerType(GetPowerUpTypeBySubtype(subtype));
}

PowerUpType ComboManager::GetPowerUpTypeBySubtype(int subtype)
{
    const ComboKind* kind = KindFedBy(subtype);
    return kind ? kind->powerUp : PowerUpType::Bee;
}

Object& ComboManager::GetComboFeedPoint(int subtype) const
{
    return *GetCharacterBySubtype(subtype).feedPoint;
}

Object* ComboManager::GetUIComboTransform(PowerUpType type) const
{
    const ComboCharacterDisplay& character = GetCharacterByPowerType(type);
    return character.IsActive() ? &character.Owner() : nullptr;
}

Object* ComboManager::GetUIComboTransform(int subtype) const
{
    return GetUIComboTransform(GetPowerUpTypeBySubtype(subtype));
}

void ComboManager::ActiveCombine(PowerUpType used)
{
    // Recorded before the loop, so the character that was just used is not invited itself. After
    // the Bee, the other three are invited; if the Dog follows, the list holds both and only the
    // Parrot and the Carrot are asked again.
    m_CombinedPowerUpTypes.push_back(used);
    for (const auto& character : characters)
        if (!std::ranges::count(m_CombinedPowerUpTypes, character->type))
            character->ActiveCombine();
}

void ComboManager::CombinePowerUp(PowerUpType type)
{
    // Needs a running game with its board in place, as every pointer on the way is followed
    // unchecked.
    GameManager::s_Instance->board->ammo->UsePowerUp(type);
}

void ComboManager::ShowPowerUpPopup(PowerUpType type)
{
    GameManager::s_Instance->board->boosters->ShowPowerUpPopup(type);
}

} // namespace Lumo::Combo
