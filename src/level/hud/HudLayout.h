#pragma once

namespace Lumo
{

class BoardGUIManager;
class Object;

namespace Board
{
class BoardManager;
}

/// The score gauge's fill, along which each star stands at its score's share of the last star's score.
inline constexpr float SCORE_GAUGE_WIDTH = 520;
/// A star on the gauge is as wide as it is high.
inline constexpr float STAR_SIZE = 80;

/// Builds a level's bars, messages and popups, and puts their manager on the board's object.
BoardGUIManager& BuildHud(Object& scene, Board::BoardManager& board);

} // namespace Lumo
