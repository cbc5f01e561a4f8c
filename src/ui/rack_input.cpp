// The player's hands on the tiles: dragging them between the rack and the
// board, the arrow keys, marking tiles for an exchange, the blank's letter.
#include <QEventLoop>
#include <QKeyEvent>

#include "mobrix/ai/player_aids.h"
#include "mobrix/ui/main_window.h"

namespace mobrix::ui {

void MainWindow::ConnectTiles() {
  for (int i = 1; i <= 7; ++i) {
    TZuScrabble* t = c_.tiles[static_cast<std::size_t>(i)];
    connect(t, &TZuScrabble::pressed, this, &MainWindow::TilePressed);
    connect(t, &TZuScrabble::released, this, &MainWindow::TileReleased);
    connect(t, &TZuScrabble::clicked, this, &MainWindow::TileClicked);
    connect(t, &TZuScrabble::contextPopup, this, &MainWindow::TileContextPopup);
    connect(t, &TZuScrabble::keyTyped, this,
            [this](TZuScrabble* tile, int key, const QString& text) { TileKey(TileIndex(tile), key, text); });
  }
}

int MainWindow::TileIndex(const TZuScrabble* tile) const {
  for (int i = 1; i <= 14; ++i)
    if (c_.tiles[static_cast<std::size_t>(i)] == tile) return i;
  return 0;
}

// The arrow keys in the order they are tried: right, left, down, up.
bool MainWindow::HeldArrow(int& dx, int& dy) const {
  const std::pair<int, std::pair<int, int>> order[] = {
      {Qt::Key_Right, {1, 0}}, {Qt::Key_Left, {-1, 0}}, {Qt::Key_Down, {0, 1}}, {Qt::Key_Up, {0, -1}}};
  for (const auto& [key, step] : order)
    if (heldArrows_.count(key)) {
      dx = step.first;
      dy = step.second;
      return true;
    }
  return false;
}

void MainWindow::TilePressed(TZuScrabble* tile, Qt::MouseButton button) {
  arrowPlaced_ = false;
  if (button != Qt::LeftButton && button != Qt::MiddleButton) return;
  int i = TileIndex(tile);
  if (game_->state.SpectatorMode || tile->Marked()) return;
  if (game_->state.ExchangeMode) {
    // Between the two presses of Pass a tile is only clicked (marked), never dragged.
    tile->CancelDrag();
    return;
  }
  game_->tiles[static_cast<std::size_t>(i)].Selected = false;
  tile->SetSelected(false);
  int dx = 0, dy = 0;
  if (game_->state.KeyColumn != 0 && HeldArrow(dx, dy)) {
    // The tile goes to the next free square from the last drop; it does
    // not follow the pointer.
    tile->CancelDrag();
    arrowPlaced_ = true;
    game_->PlaceByArrow(i, dx, dy);
  }
}

void MainWindow::TileReleased(TZuScrabble* tile, Qt::MouseButton button, bool moved) {
  if (button != Qt::LeftButton || arrowPlaced_) return;
  int i = TileIndex(tile);
  if (moved) game_->lettreMouseUp(i, tile->x(), tile->y());
  else RefreshTile(i);
}

void MainWindow::TileClicked(TZuScrabble* tile) {
  if (arrowPlaced_) return;
  game_->lettre1Click(TileIndex(tile));
}

void MainWindow::TileContextPopup(TZuScrabble* tile) {
  int i = TileIndex(tile);
  const RackTile& m = game_->tiles[static_cast<std::size_t>(i)];
  // The debug mode asks for the tile's new letter first, and opens the
  // blank's menu on any tile when nothing was typed.
  const bool debug = aids_ && aids_->DebugMode();
  if (debug) {
    const std::optional<std::string> typed = AskText("Mobrix", "");
    if (typed && aids_->ChangeRackTile(i, *typed)) return;
  }
  if (!m.IsBlank() && !debug) return;
  QAction* chosen = c_.blankmenu->exec(tile->mapToGlobal(QPoint(0, tile->height())));
  if (chosen) game_->SetBlankLetter(i, chosen->data().toChar().toLatin1());
}

void MainWindow::TileKey(int tile, int key, const QString& text) {
  if (tile < 1 || tile > 7) return;
  if (key == Qt::Key_Escape) {
    pendingKey_ = '|';
  } else if (text.size() == 1 && text[0].toLatin1() != 0 && std::isalpha(static_cast<unsigned char>(text[0].toLatin1()))) {
    pendingKey_ = text[0].toLatin1();
  } else {
    return;
  }
  if (blankLoop_) blankLoop_->quit();
}

char MainWindow::AskBlankLetter(int tile) {
  if (tile < 1 || tile > 7) return 0;
  TZuScrabble* t = c_.tiles[static_cast<std::size_t>(tile)];
  pendingKey_ = 0;
  c_.blankArrow->move(t->x(), t->y() - c_.blankArrow->height());
  c_.blankArrow->show();
  c_.blankArrow->raise();
  t->setFocus(Qt::OtherFocusReason);
  QEventLoop loop;
  blankLoop_ = &loop;
  while (pendingKey_ == 0) loop.exec();
  blankLoop_ = nullptr;
  c_.blankArrow->hide();
  char key = pendingKey_;
  pendingKey_ = 0;
  if (key == '|') return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}

}  // namespace mobrix::ui
