// A sheet showing the generated pictures together the way the game window
// uses them, to judge them by eye; not installed.
#pragma once

#include <QImage>
#include <QString>

namespace mobrix::assets {

QImage PreviewSheet(const QString& version);

}  // namespace mobrix::assets
