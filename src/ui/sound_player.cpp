/*
 * Plays short WAV sounds from the "sounds" folder under a root path, unless muted. Built-in sounds
 * are cached per enum value and named sounds per name; each effect is created on first use and
 * kept as a child of the player. A file that is not there is not cached, so a later call looks for
 * it again. Without multimedia support, nothing is played.
 */
#include "mobrix/ui/sound_player.h"

#include <QUrl>

#ifdef MOBRIX_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace mobrix::ui {

namespace {
const char* FileName(Sound sound) {
  switch (sound) {
    case Sound::Next: return "next.wav";
    case Sound::Applause: return "applause.wav";
    case Sound::OverBlank: return "overblank.wav";
    case Sound::Beep: return "beep.wav";
    case Sound::Buzzer: return "buzzer.wav";
    case Sound::ChatBeep: return "chatbeep.wav";
    case Sound::Tick: return "tick.wav";
  }
  // Reached only for a value outside the listed cases; File then ends in the folder path itself,
  // which is not a regular file, so Play skips it.
  return "";
}
}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path root, QObject* parent) : QObject(parent), root_(std::move(root)) {}

SoundPlayer::~SoundPlayer() = default;

std::filesystem::path SoundPlayer::File(Sound sound) const { return root_ / "sounds" / FileName(sound); }

void SoundPlayer::Play(Sound sound) {
  if (muted_) return;
#ifdef MOBRIX_HAVE_MULTIMEDIA
  // The enum value indexes the cache, so the cache must have a slot for each sound; values beyond
  // it are ignored.
  auto index = static_cast<std::size_t>(sound);
  if (index >= effects_.size()) return;
  if (!effects_[index]) {
    std::error_code ec;
    // The error code form keeps a missing or unreadable file from throwing; the sound is then
    // silently skipped.
    if (!std::filesystem::is_regular_file(File(sound), ec)) return;
    effects_[index] = new QSoundEffect(this);
    effects_[index]->setSource(QUrl::fromLocalFile(QString::fromStdString(File(sound).string())));
  }
  effects_[index]->play();
#else
  (void)sound;
#endif
}

bool SoundPlayer::SoundNameAllowed(const QString& name) {
  // Only ASCII letters, digits, '-' and '_' are allowed, 1 to 64 characters, so the name cannot
  // contain a separator or a dot and the file stays in the sounds folder.
  if (name.isEmpty() || name.size() > 64) return false;
  for (QChar ch : name)
    if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != QLatin1Char('-') && ch != QLatin1Char('_'))
      return false;
  return true;
}

bool SoundPlayer::PlayNamed(const QString& name) {
  if (!SoundNameAllowed(name)) return false;
  // Muted still returns true: false is kept for names that are not allowed.
  if (muted_) return true;
#ifdef MOBRIX_HAVE_MULTIMEDIA
  // operator[] inserts a null entry for a new name, which is removed below if the file is missing.
  QSoundEffect*& effect = named_[name];
  if (!effect) {
    const std::filesystem::path file = root_ / "sounds" / (name.toStdString() + ".wav");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      named_.remove(name);
      // A missing file counts as handled, so the caller sees the same result as for a sound that
      // played.
      return true;
    }
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  }
  effect->play();
#endif
  return true;
}

}  // namespace mobrix::ui
