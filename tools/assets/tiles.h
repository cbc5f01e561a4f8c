// The four tile textures and the rack picture.
#pragma once

#include <QImage>
#include <array>

namespace mobrix::assets {

// Textures cover a rack tile (25 x 25); a 23-pixel tile shows their top-left
// part. The order is the one of the tile texture setting: 1 .. 4.
constexpr int kTilePixels = 25;

struct TileTexture {
  const char* resource;  // the name the game knows the texture by
  const char* file;      // under "textures/tiles"
};

inline constexpr std::array<TileTexture, 4> kTileTextures{{
    {"WOODLIGHT", "woodlight.bmp"},
    {"WOOD", "wood.bmp"},
    {"LIGHTBLUE", "lightblue.bmp"},
    {"CIRCLES", "circles.bmp"},
}};

// index 1..4 as in kTileTextures.
QImage TileTexturePicture(int index);

// The wooden rack the seven tiles stand on: 269 x 39, the tiles' tops at
// y = 8 and their lefts at 14 + 35 * i.
constexpr int kRackWidth = 269;
constexpr int kRackHeight = 39;
QImage RackPicture();

}  // namespace mobrix::assets
