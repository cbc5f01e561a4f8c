/*
 * Handles tournament challenges saved as "tourney<N>.mbt" in the settings directory.
 * TakeUpChallenge decides whether a loaded challenge may start, registering its start time in the
 * challenges register so that each challenge is taken up once.
 */
#include "mobrix/storage/challenge.h"

#include "mobrix/storage/game_files.h"

namespace mobrix {

std::filesystem::path ChallengeFilePath(const Settings& settings, std::int32_t tournamentNumber) {
  // For example, tournament 7 gives Path / "tourney7.mbt".
  return settings.Path / ("tourney" + std::to_string(tournamentNumber) + ".mbt");
}

void ChallengeFiles::WriteChallengeFile(Game& game) {
  SaveGame(game, ChallengeFilePath(game.settings, game.options.TournamentNumber));
}

ChallengeStep TakeUpChallenge(Game& game, SavedGame& saved, const GameRegister* challenges) {
  // The names are set before any check, so an already finished challenge is shown with them too.
  saved.Names[1] = game.settings.PlayerName.empty() ? game.Text("form1_editnom_text") : game.settings.PlayerName;
  if (saved.PlayerCount >= 2) saved.Names[2] = "Top";
  if (!challenges) {
    game.view().ShowMessage(game.Text("loadtourney"));
    return ChallengeStep::Refused;
  }
  // A registered challenge is shown as over if finished; otherwise it is refused and cannot be
  // restarted.
  if (challenges->Contains(saved.GameStartTime)) {
    if (saved.GameOver) return ChallengeStep::AlreadyOver;
    game.view().ShowMessage(game.Text("loadtourney"));
    return ChallengeStep::Refused;
  }
  if (!game.view().AskYesNo(game.Text("tourneyfile"))) return ChallengeStep::Refused;
  // Registration happens only after the player agrees, and a failed registration refuses the
  // challenge with its reason.
  std::string why = challenges->Add(saved.GameStartTime);
  if (!why.empty()) {
    game.view().ShowMessage(game.Text("challengenotregistered") + " (" + why + ").");
    return ChallengeStep::Refused;
  }
  // The clock is reset to full time for the attempt.
  saved.ClockRemainingMs = saved.ClockTimeMs;
  return ChallengeStep::TakenUp;
}

}  // namespace mobrix
