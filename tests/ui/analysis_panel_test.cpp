// The analysis panel follows the game: after a move it lists the best moves
// of that turn with the one played marked, and a click shows a move
// without playing it.
#include <QComboBox>
#include <QTreeWidget>

#include "mobrix/ui/analysis_panel.h"
#include "ui_fixture.h"

namespace mobrix {
namespace {

using test::Across;

class AnalysisPanelGame : public test::WindowFixture {};

TEST_F(AnalysisPanelGame, MarksTheMovePlayedAndShowsAnotherWithoutPlayingIt) {
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(
      BuildWordGraph({"mer", "mers", "morsels", "so", "sol", "sols", "mol", "mols", "rem", "rems"})));
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  computer.turns = {Across("s", 10, 8)};
  StartGame(1);
  DragToSquare(RackTileWith('M'), 7, 8);
  DragToSquare(RackTileWith('E'), 8, 8);
  DragToSquare(RackTileWith('R'), 9, 8);
  QTest::mouseClick(c().btnvalider, Qt::LeftButton);
  ASSERT_EQ(game->state.MovesPlayed, 2);

  auto* panel = window->findChild<ui::AnalysisPanel*>();
  ASSERT_NE(panel, nullptr);
  panel->OpenAction()->trigger();
  ASSERT_FALSE(panel->Turns().empty());
  const ReviewedTurn& first = panel->Turns().front();
  EXPECT_EQ(first.record, 0);
  EXPECT_EQ(first.rack, "MERSOLA");
  ASSERT_GE(first.played, 0);
  EXPECT_EQ(first.moves[static_cast<std::size_t>(first.played)].LetterText(), "mer");

  panel->TurnChoice()->setCurrentIndex(0);
  QTreeWidget* list = panel->MoveList();
  int marked = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i) marked += list->topLevelItem(i)->text(0).endsWith(" *");
  EXPECT_EQ(marked, 1);
  const Board before = game->board;
  list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
  EXPECT_EQ(game->board, before);  // shown on the panel, not played
  EXPECT_EQ(game->state.MovesPlayed, 2);
}

}  // namespace
}  // namespace mobrix
