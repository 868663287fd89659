#pragma once

namespace Lumo
{

class BoardGUIManager;
class Object;

namespace Board
{
class BoardManager;
}

/// Builds a level's bars, messages and popups, and puts their manager on the board's object.
BoardGUIManager& BuildHud(Object& scene, Board::BoardManager& board);

} // namespace Lumo
