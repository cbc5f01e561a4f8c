// The game's sounds: wave files of the installation's "sounds" folder.
// Without Qt Multimedia, or when muted, it stays silent.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>

#include "mobrix/engine/view.h"

class QSoundEffect;

namespace mobrix::ui {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(std::filesystem::path root, QObject* parent = nullptr);
  ~SoundPlayer() override;
  void Play(Sound sound);
  // A sound named in the chat ("/s applause"): "sounds/<name>.wav". Names
  // are letters, digits, "-" and "_" only, so that a name from another
  // table cannot lead out of the sounds folder; others, and missing files,
  // stay silent. Returns whether the name was allowed.
  bool PlayNamed(const QString& name);
  static bool SoundNameAllowed(const QString& name);
  void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }
  // The file a sound is read from.
  std::filesystem::path File(Sound sound) const;

 private:
  std::filesystem::path root_;
  bool muted_ = false;
  std::array<QSoundEffect*, 8> effects_{};
  QHash<QString, QSoundEffect*> named_;
};

}  // namespace mobrix::ui
