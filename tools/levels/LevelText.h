#pragma once

#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelData.h"

#include <string>
#include <string_view>
#include <vector>

/// Boards drawn as text: a line for each row and a word for each cell, with one cell fewer in every second row.
///
///     B   B   G:k  #   R          Spacing is free, and so are blank lines.
///       Os  G:c  .   f:g
///
/// A word is a ball, and perhaps a colon and a shield. `.` is an empty cell.
///
/// A ball with a colour is the colour, then perhaps a mark:
///
///     B G O R V   blue, green, orange, red, violet      s b p q   sheep, bird, pig, porcupine
///     0 to 12     the colour of that random id          + -       adds moves, removes moves
///     ?           any colour that is on the board       c m d     changes colour, magic, dark
///                                                       k u       masked, unmasked
///
/// Any other ball is a sign, then perhaps its subtype:
///
///     #  obstacle     *  prickly      x  death        e  egg          ~  cloud        n  acorn
///     ^  spikes out   _  spikes in    %  smoking      &  not smoking  t5 clock at 5
///     D0 D1 D2  drum; its other cell is `=`, at the lower left, the lower right and the right
///     f r l a   fireball, rocket, lightning, triple aim; together they combine, as in `fr`
///     w  rainbow      !  a random booster
///
/// Shields:
///
///     i  ice      f  leaf      r  rock      g  gift box      k k< k>  lock      c c< c>  creeper
///
/// A lock frees the creepers that have its number: `R:k2` frees `B:c2` and `B:c<2`. No number is number 0.
namespace Lumo::LevelText
{

/// The letter of each colour.
inline constexpr std::string_view COLORS = "BGORV";

/// The words of each row.
using Rows = std::vector<std::vector<std::string>>;

Rows Split(std::string_view picture);

/// The level as an editor holds it, with nothing drawn yet: set its shots and goals, then write it with
/// `LevelJsonParser`. Throws `std::invalid_argument`, naming the row and the word, for a picture that is no board.
LevelData Read(const Rows& rows, const BallsConfigure& catalogue = BallsConfigure::Shipped());
LevelData Read(std::string_view picture, const BallsConfigure& catalogue = BallsConfigure::Shipped());

/// The cell of that word of that row.
int CellOf(const Rows& rows, int row, int word);

} // namespace Lumo::LevelText
