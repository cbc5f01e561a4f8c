// Every file the tool writes, by folder of the run-time tree.
#pragma once

#include "output.h"

namespace mobrix::assets {

void WriteBoardImages(Output& out);
void WriteTextures(Output& out);
void WriteWindowImages(Output& out, const QString& version);
void WriteSounds(Output& out);

}  // namespace mobrix::assets
