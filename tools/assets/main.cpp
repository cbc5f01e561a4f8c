// mobrix-assets OUTDIR [--preview FILE.png]
// Generates every picture and sound of the game into OUTDIR (the run-time
// tree); with --preview also draws a sheet of how they look together.
#include <QGuiApplication>
#include <iostream>

#include "catalogue.h"
#include "preview.h"

#ifndef MOBRIX_VERSION
#define MOBRIX_VERSION "1.32"
#endif

int main(int argc, char** argv) {
  // Text needs a GUI application for its fonts; the offscreen platform
  // gives one on a build machine without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString preview;
  if (int i = args.indexOf("--preview"); i >= 0 && i + 1 < args.size()) {
    preview = args[i + 1];
    args.remove(i, 2);
  }
  if (args.size() != 1) {
    std::cerr << "usage: mobrix-assets OUTDIR [--preview FILE.png]\n";
    return 2;
  }
  mobrix::assets::Output out(args[0].toStdString());
  mobrix::assets::WriteBoardImages(out);
  mobrix::assets::WriteTextures(out);
  mobrix::assets::WriteWindowImages(out, QStringLiteral(MOBRIX_VERSION));
  mobrix::assets::WriteSounds(out);
  if (!preview.isEmpty() && !mobrix::assets::PreviewSheet(QStringLiteral(MOBRIX_VERSION)).save(preview)) {
    std::cerr << "mobrix-assets: cannot write " << preview.toStdString() << "\n";
    return 1;
  }
  return out.Failed() ? 1 : 0;
}
