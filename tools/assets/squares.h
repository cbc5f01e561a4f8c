// The premium-square pictures (23 x 23) of one square set, and the start
// star. A set is a folder of six pictures named after the square colours.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace mobrix::assets {

// Square kinds that have a picture, with the file each one is read from.
enum class Premium { LightBlue, Pink, DarkBlue, Red, Striped, Wall };

struct PremiumFile {
  Premium premium;
  const char* file;
};

// casebp: bleu pâle, casero: rose, casebf: bleu foncé, caserg: rouge,
// casera: rayée (kind 8, which no rule gives a meaning), casewl: wall.
inline constexpr std::array<PremiumFile, 6> kPremiumFiles{{
    {Premium::LightBlue, "casebp.bmp"},
    {Premium::Pink, "casero.bmp"},
    {Premium::DarkBlue, "casebf.bmp"},
    {Premium::Red, "caserg.bmp"},
    {Premium::Striped, "casera.bmp"},
    {Premium::Wall, "casewl.bmp"},
}};

struct SquareSet {
  QString name;                   // the folder under "Board Images/Cases"
  QString description;            // written into the set's ".set" file
  std::array<QString, 4> labels;  // written on kinds 1..4; empty: plain colours
};

// The first set is the default one.
const std::vector<SquareSet>& SquareSets();

QImage PremiumPicture(Premium premium, const SquareSet& set);

// The star marks the start square. Pure blue is its transparent colour, so
// its edge is hard: blending it with blue would leave a blue fringe.
inline constexpr QRgb kStarTransparent = 0xFF0000FF;
QImage StarPicture();

}  // namespace mobrix::assets
