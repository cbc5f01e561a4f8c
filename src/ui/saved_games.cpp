/*
 * Puts the Game menu's file commands into action: loading and saving games, writing HTML pages and
 * GCG records, and keeping a temporary save. The constructor wires the actions, and every command
 * goes through Choose for its path, so setting the choosePath hook skips the file dialog. After a
 * load, the resumeOnline and afterLoad hooks tell the rest of the window. Writers report failure
 * as a non-empty message, which Report shows and otherwise ignores.
 */
#include "mobrix/ui/saved_games.h"

#include <QFileDialog>
#include <QLocale>
#include <QTime>

#include "mobrix/storage/game_files.h"
#include "mobrix/storage/gcg_export.h"
#include "mobrix/storage/html_export.h"
#include "mobrix/storage/online_save.h"

namespace mobrix::ui {

namespace {
std::filesystem::path FsPath(const QString& p) { return std::filesystem::path(p.toStdString()); }
}  // namespace

SavedGamesCommands::SavedGamesCommands(Game& game, QWidget* window, const MainControls& controls, QObject* parent)
    : QObject(parent), game_(game), window_(window), c_(controls) {
  // The game writes challenges through challengeFiles_, so this object must outlive the game's use
  // of it.
  game_.SetChallengeWriter(&challengeFiles_);
  auto enable = [](QAction* a) {
    a->setEnabled(true);
    a->setToolTip({});
  };
  // These actions may arrive disabled with an explanatory tooltip, so both are reset.
  for (QAction* a : {c_.load, c_.save, c_.saveHtml, c_.saveHtmlLight}) enable(a);
  connect(c_.save, &QAction::triggered, this, &SavedGamesCommands::Save);
  connect(c_.load, &QAction::triggered, this, &SavedGamesCommands::Load);
  connect(c_.saveHtml, &QAction::triggered, this, [this] { SaveHtml(false); });
  connect(c_.saveHtmlLight, &QAction::triggered, this, [this] { SaveHtml(true); });
  // The GCG entry is created here rather than taken from the controls and sits just before the
  // spectator entry in the game menu.
  auto* gcg = new QAction(QString::fromStdString(game_.Text("form1_exportgcg_caption")), c_.gameMenu);
  gcg->setObjectName(QStringLiteral("exportgcg"));
  c_.gameMenu->insertAction(c_.spect, gcg);
  connect(gcg, &QAction::triggered, this, &SavedGamesCommands::ExportGcg);
  // The unlock action is optional: if no child has this object name, tournament saves stay
  // blocked.
  if (auto* unlock = window_->findChild<QAction*>(QStringLiteral("cheatcode"))) {
    enable(unlock);
    connect(unlock, &QAction::triggered, this, &SavedGamesCommands::UnlockTournamentSave);
  }
}

QString SavedGamesCommands::SavedGamesFolder() const {
  return QString::fromStdString(mobrix::SavedGamesFolder(game_.settings).string());
}

QString SavedGamesCommands::Choose(bool forSave, const QString& filter, const QString& suffix) {
  // When set, the hook replaces the dialog entirely, and an empty result means cancelled, as it
  // does for the dialog.
  if (choosePath) return choosePath(forSave, filter, suffix);
  QFileDialog dialog(window_, QString(), SavedGamesFolder(), filter);
  dialog.setAcceptMode(forSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(suffix);
  // An empty string signals both a cancelled dialog and a dialog that accepted no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void SavedGamesCommands::Report(const std::string& problem) {
  // An empty problem means success, so nothing is shown.
  if (!problem.empty()) game_.view().ShowMessage(problem);
}

void SavedGamesCommands::Save() {
  const GameOptions& o = game_.options;
  // Saving is allowed outside tournaments (number 0 or less), after the game is over, or once
  // unlocked. Otherwise the command does nothing, silently.
  if (!(o.TournamentNumber <= 0 || game_.state.GameOver || tournamentSaveUnlocked_)) return;
  // The computer's move is finished before saving, so the file never holds a half-played turn.
  game_.WaitForComputer();
  QString path = Choose(true, QStringLiteral("Mobrix Saved Game (*.svd)"), QStringLiteral("svd"));
  if (!path.isEmpty()) SaveGame(game_, FsPath(path));
}

void SavedGamesCommands::Load() {
  game_.WaitForComputer();
  QString path = Choose(false, QStringLiteral("Mobrix Saved Game (*.svd)"), QStringLiteral("svd"));
  if (path.isEmpty()) return;
  const int seats = hostedSeats ? hostedSeats() : 0;
  // A failed load stops here, so neither hook runs.
  if (!LoadGame(game_, FsPath(path), {.hostedSeats = seats, .challenges = &challenges})) return;
  if (game_.options.OnlineGame && resumeOnline) resumeOnline();
  if (afterLoad) afterLoad();
}

void SavedGamesCommands::SaveHtml(bool light) {
  QString path = Choose(true, QStringLiteral("Html (*.html)"), QStringLiteral("html"));
  if (path.isEmpty()) return;
  std::string time = QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
  HtmlPage page = PageOfGame(game_, time);
  if (light) {
    // The light page is written without a picture.
    Report(WriteTextFile(FsPath(path), LightHtmlPage(page, game_.board)));
    return;
  }
  // The picture first: a page that cannot be written leaves the picture.
  std::filesystem::path picture = FsPath(path).replace_extension(".jpg");
  // The picture is named after the page with a .jpg extension: for a page "game.html" it is
  // "game.jpg" beside it, and the page links to its absolute path.
  if (!c_.plateau->Picture().save(QString::fromStdString(picture.string()), "JPG")) {
    Report(picture.string() + ": the picture could not be written");
    return;
  }
  Report(WriteTextFile(FsPath(path), FullHtmlPage(page, std::filesystem::absolute(picture).string())));
}

void SavedGamesCommands::ExportGcg() {
  QString path = Choose(true, QStringLiteral("GCG (*.gcg)"), QStringLiteral("gcg"));
  if (path.isEmpty()) return;
  Report(WriteTextFile(FsPath(path), GcgOfGame(game_)));
}

// Saves to and reloads from the same fixed file in the writable folder, so each SaveTemp
// overwrites the previous one.
bool SavedGamesCommands::SaveTemp() { return SaveGame(game_, game_.settings.WritableFolder() / "Temp.svd"); }

bool SavedGamesCommands::ReloadTemp() {
  bool ok = ReloadGame(game_, game_.settings.WritableFolder() / "Temp.svd");
  // afterLoad runs only after a successful reload, as in Load.
  if (ok && afterLoad) afterLoad();
  return ok;
}

}  // namespace mobrix::ui
