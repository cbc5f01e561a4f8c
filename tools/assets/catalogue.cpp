/*
 * Writes the generated files grouped by run-time folder, handing each finished picture, text or
 * sound to the shared Output, which records any failure. The functions keep no state of their own,
 * so calling them in a different order only changes the order of writes and messages.
 */
#include "catalogue.h"

#include "board.h"
#include "materials.h"
#include "sounds.h"
#include "splash.h"
#include "squares.h"
#include "tiles.h"

namespace mobrix::assets {

void WriteBoardImages(Output& out) {
  out.Picture("Board Images/Board.bmp", BoardPicture(kClassicBoard));
  out.Picture("Board Images/Ebony.bmp", BoardPicture(kEbonyBoard));
  out.Picture("Board Images/Star.bmp", StarPicture());
  // Each square set gets its own folder, with one picture per premium file and a description file
  // named after the set.
  for (const SquareSet& set : SquareSets()) {
    std::string folder = "Board Images/Cases/" + set.name.toStdString() + "/";
    for (const PremiumFile& f : kPremiumFiles) out.Picture(folder + f.file, PremiumPicture(f.premium, set));
    // The preferences pick a set by choosing this file in its folder.
    out.Text(folder + set.name.toStdString() + ".set", set.description.toStdString() + "\n");
  }
}

void WriteTextures(Output& out) {
  for (const Background& b : Backgrounds()) out.Picture(std::string("textures/") + b.file, b.make());
  // Texture numbers start at 1, so entry i - 1 of kTileTextures names the file that
  // TileTexturePicture(i) draws.
  for (int i = 1; i <= static_cast<int>(kTileTextures.size()); ++i) {
    out.Picture(std::string("textures/tiles/") + kTileTextures[i - 1].file, TileTexturePicture(i));
  }
}

void WriteWindowImages(Output& out, const QString& version) {
  out.Picture("images/rack.bmp", RackPicture());
  out.Picture("images/splash.bmp", SplashPicture("Mobrix", version));
}

void WriteSounds(Output& out) {
  for (const SoundFile& s : kSoundFiles) out.Sound(std::string("sounds/") + s.file, s.make());
}

}  // namespace mobrix::assets
