#pragma once

#include "config/MoreMovesConfigures.h"
#include "level/popups/GUIBuyingPopup.h"
#include "level/popups/PopupAnswers.h"

namespace Lumo
{

class Label;

/// Sells the bag of extra balls while a level is still being played. A player's first bag is free.
class GUIBuyMovesPopup : public GUIBuyingPopup
{
public:
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    /// The two buy buttons, of which one is shown.
    Ref<Object> coinInfoGroup;
    Ref<Object> freeGroup;

    /// `usedTime` is the number of bags bought earlier in this level.
    void Configure(int usedTime, std::function<void(MovesPurchase)> onAnswer);

    void BuyMovesWithGold();
    void Close() override { Choose(m_OnAnswer, MovesPurchase{}); }

    void OnAnimationInEnd() override;
    void OnAnimationOut() override;

private:
    std::function<void(MovesPurchase)> m_OnAnswer;
    MoreMovesConfig m_Turn;
    bool m_IsFree = false;
};

} // namespace Lumo
