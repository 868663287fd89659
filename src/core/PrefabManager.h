/*
 * Names the template paths in one place, in three folders: colliders, characters and effects. The
 * last part of each path is the same as its constant's name, odd spellings included, so the two
 * should be changed together, and with the template itself. The compiler can't check a path; a
 * wrong one shows only when something tries to use it. Moving a template to another folder also
 * changes its pool category.
 */
#pragma once

/// The paths of the templates that the board's pool spawns. The folder is the pool's category.
namespace Lumo::PrefabManager
{

// The path reads as root, category and name: here the category is "Colliders" and the name
// "BallCollider".
inline constexpr auto BallCollider = "Prefabs/Colliders/BallCollider";
inline constexpr auto BlockCollider = "Prefabs/Colliders/BlockCollider";
// The three characters have the category "Characters", apart from the effects, even where an
// effect also shows an animal.
inline constexpr auto BunnyCharacter = "Prefabs/Characters/BunnyCharacter";
inline constexpr auto ChickenCharacter = "Prefabs/Characters/ChickenCharacter";
inline constexpr auto SheepCharacter = "Prefabs/Characters/SheepCharacter";
// Everything from here to the end is under "Effects", including texts, icons and boosters, so that
// category covers far more than particles.
inline constexpr auto SmokeAnimation = "Prefabs/Effects/SmokeAnimation";
inline constexpr auto DogAnimation = "Prefabs/Effects/DogAnimation";
inline constexpr auto DeathBubbleAnimation = "Prefabs/Effects/DeathBubbleAnimation";
inline constexpr auto ParrotAnimationFX = "Prefabs/Effects/ParrotAnimationFX";
inline constexpr auto FlyingFood = "Prefabs/Effects/FlyingFood";
inline constexpr auto FloatingScore = "Prefabs/Effects/FloatingScore";
inline constexpr auto HighlightScore = "Prefabs/Effects/HighlightScore";
inline constexpr auto ChangeAmmoText = "Prefabs/Effects/ChangeAmmoText";
inline constexpr auto IceBreakParticle = "Prefabs/Effects/IceBreakParticle";
// Spelled "Shinning" in the path as well as in the name; the path has to match the template letter
// for letter.
inline constexpr auto IceShinning = "Prefabs/Effects/IceShinning";
inline constexpr auto RockBreakParticle = "Prefabs/Effects/RockBreakParticle";
// The plain pop. The variants named "PoppingBallBy" and a cause, which are rainbow, lighting,
// rocket, fireball and giraffe, are separate templates, so a change to this one's path doesn't
// reach them.
inline constexpr auto PoppingBallParticle = "Prefabs/Effects/PoppingBallParticle";
inline constexpr auto PoppingBallByRainbow = "Prefabs/Effects/PoppingBallByRainbow";
inline constexpr auto RainbowEffectInBackground = "Prefabs/Effects/RainbowEffectInBackground";
inline constexpr auto FireballExplodeParticle = "Prefabs/Effects/FireballExplodeParticle";
inline constexpr auto TripleAimExplodeParticle = "Prefabs/Effects/TripleAimExplodeParticle";
inline constexpr auto LightingParticle = "Prefabs/Effects/LightingParticle";
inline constexpr auto PoppingBallByLighting = "Prefabs/Effects/PoppingBallByLighting";
// The rocket has three entries: this one, "PoppingBallByRocket" for the balls and
// "RocketExploding". Replacing its look can mean changing all three.
inline constexpr auto RocketBooster = "Prefabs/Effects/RocketBooster";
inline constexpr auto PoppingBallByRocket = "Prefabs/Effects/PoppingBallByRocket";
inline constexpr auto PoppingBallByFireball = "Prefabs/Effects/PoppingBallByFireball";
inline constexpr auto PoppingBallByGiraffe = "Prefabs/Effects/PoppingBallByGiraffe";
inline constexpr auto RocketExploding = "Prefabs/Effects/RocketExploding";
inline constexpr auto DropBallParticle = "Prefabs/Effects/DropBallParticle";
// Differs from the next entry only by "Boss" at the front, so take care which of the two is meant.
inline constexpr auto BossSpawnBallParticle = "Prefabs/Effects/BossSpawnBallParticle";
inline constexpr auto SpawnBallParticle = "Prefabs/Effects/SpawnBallParticle";
inline constexpr auto BallJoinParticle = "Prefabs/Effects/BallJoinParticle";
// One trail without a colour and five with: blue, green, orange, purple and red. A new ball colour
// that should have its own trail needs an entry here as well as a template.
inline constexpr auto NormalBallTrailParticle = "Prefabs/Effects/NormalBallTrailParticle";
inline constexpr auto BlueBallTrailParticle = "Prefabs/Effects/BlueBallTrailParticle";
inline constexpr auto GreenBallTrailParticle = "Prefabs/Effects/GreenBallTrailParticle";
inline constexpr auto OrangeBallTrailParticle = "Prefabs/Effects/OrangeBallTrailParticle";
inline constexpr auto PurpleBallTrailParticle = "Prefabs/Effects/PurpleBallTrailParticle";
inline constexpr auto RedBallTrailParticle = "Prefabs/Effects/RedBallTrailParticle";
inline constexpr auto StarOutParticle = "Prefabs/Effects/StarOutParticle";
inline constexpr auto StarTrail = "Prefabs/Effects/StarTrail";
inline constexpr auto FlyingIcon = "Prefabs/Effects/FlyingIcon";
inline constexpr auto ShootingParticle = "Prefabs/Effects/ShootingParticle";
// The next name is this one with "WinPopup" put in before "Particle"; they are two templates.
inline constexpr auto GuiEarningStarParticle = "Prefabs/Effects/GuiEarningStarParticle";
inline constexpr auto GuiEarningStarWinPopupParticle = "Prefabs/Effects/GuiEarningStarWinPopupParticle";
// "WinSplashMessageAnimation" further down is another template. The two names differ in the last
// word alone.
inline constexpr auto WinSplashMessageEffect = "Prefabs/Effects/WinSplashMessageEffect";
// Three templates belong to the chest: the animation, the effect behind it and the effect itself.
inline constexpr auto UnlockChestAnimation = "Prefabs/Effects/UnlockChestAnimation";
inline constexpr auto UnlockChestBackgroundEffect = "Prefabs/Effects/UnlockChestBackgroundEffect";
inline constexpr auto UnlockChestEffect = "Prefabs/Effects/UnlockChestEffect";
inline constexpr auto BoosterHighlight = "Prefabs/Effects/BoosterHighlight";
inline constexpr auto ClockBallExplodeParticle = "Prefabs/Effects/ClockBallExplodeParticle";
// Stands apart from the coloured trails above, and has a combo particle beside it.
inline constexpr auto DarkTrailParticle = "Prefabs/Effects/DarkTrailParticle";
inline constexpr auto DarkComboParticle = "Prefabs/Effects/DarkComboParticle";
inline constexpr auto WinSplashMessageAnimation = "Prefabs/Effects/WinSplashMessageAnimation";
inline constexpr auto YouAreTheBestAnimation = "Prefabs/Effects/YouAreTheBestAnimation";
inline constexpr auto BoosterLongAim = "Prefabs/Effects/BoosterLongAim";
inline constexpr auto BoosterSwap3Balls = "Prefabs/Effects/BoosterSwap3Balls";
inline constexpr auto BonusBubbles = "Prefabs/Effects/BonusBubbles";
// The three streak entries are a booster, a text and an effect in the board, each spawned by its
// own path.
inline constexpr auto StreakBoosterReward = "Prefabs/Effects/StreakBoosterReward";
inline constexpr auto StreakRewardText = "Prefabs/Effects/StreakRewardText";
inline constexpr auto StreakRewardInBoardEffect = "Prefabs/Effects/StreakRewardInBoardEffect";
inline constexpr auto VideoRewardedMessage = "Prefabs/Effects/VideoRewardedMessage";
inline constexpr auto GiftBallAnimation = "Prefabs/Effects/GiftBallAnimation";
inline constexpr auto CreeperAnimation = "Prefabs/Effects/CreeperAnimation";
inline constexpr auto LockAnimation = "Prefabs/Effects/LockAnimation";
inline constexpr auto RockAnimation = "Prefabs/Effects/RockAnimation";
// This path is also the beginning of the next one, so compare whole paths, not prefixes.
inline constexpr auto PowerUpIcon = "Prefabs/Effects/PowerUpIcon";
inline constexpr auto PowerUpIconEffect = "Prefabs/Effects/PowerUpIconEffect";
inline constexpr auto BouncingTutorialAnimation = "Prefabs/Effects/BouncingTutorialAnimation";
inline constexpr auto HandAnimation = "Prefabs/Effects/HandAnimation";

} // namespace Lumo::PrefabManager
