// libFuzzer target for the reading of the settings file (the INI file that
// SettingsStore reads through QSettings). The input is the file's bytes.
// Whatever they hold, the values read must lie in their ranges, and the
// settings written back must read again as the same settings.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mobrix/storage/settings_store.h"

using namespace mobrix;

namespace {

bool SameKept(const Settings& a, const Settings& b) {
  return a.Config == b.Config && a.Language == b.Language && a.Dictionary == b.Dictionary &&
         a.PlayerName == b.PlayerName && a.CasesGfx == b.CasesGfx && a.SoundTurn == b.SoundTurn &&
         a.SoundBonus == b.SoundBonus && a.SoundJoker == b.SoundJoker && a.SoundChrono == b.SoundChrono &&
         a.LetterClick == b.LetterClick && a.SelFrame == b.SelFrame && a.AnimatedCPU == b.AnimatedCPU &&
         a.LiveTimers == b.LiveTimers && a.Zoom == b.Zoom && a.MarkLastMove == b.MarkLastMove &&
         a.ScoresInListOnly == b.ScoresInListOnly && a.DemoPauseMs == b.DemoPauseMs;
}

QString QtPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path in = fuzz::TempFile("in.ini"), out = fuzz::TempFile("out.ini");
  fuzz::WriteFile(in, std::string_view(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove(out);
  Settings read;
  SettingsStore(QtPath(in)).Read(read);
  fuzz::Check(read.Language <= 1, "language out of range");
  fuzz::Check(read.Zoom == 0 || (read.Zoom >= 100 && read.Zoom <= 300), "zoom out of range");
  fuzz::Check(read.DemoPauseMs >= 0 && read.DemoPauseMs <= 60000, "demonstration pause out of range");
  {
    SettingsStore store(QtPath(out));
    fuzz::Check(store.Write(read), "the settings could not be written");
  }
  Settings again;
  SettingsStore(QtPath(out)).Read(again);
  fuzz::Check(SameKept(again, read), "the written settings read back different");
  return 0;
}
