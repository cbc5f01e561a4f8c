// The title picture shown while the game starts (422 x 217).
#pragma once

#include <QImage>
#include <QString>

namespace mobrix::assets {

constexpr int kSplashWidth = 422;
constexpr int kSplashHeight = 217;
QImage SplashPicture(const QString& title, const QString& version);

}  // namespace mobrix::assets
