// The mounted volumes, in place of the drive letters: their root paths, the
// volume that holds a folder, and whether a volume can be read now.
#pragma once

#include <string>
#include <vector>

namespace volumes {

// The root paths of the mounted volumes, sorted, each once.
std::vector<std::string> Volumes();
// The root path of the volume that holds chemin ("" when none).
std::string RacineVolume(const std::string& chemin);
// The volume whose root is racine is mounted and ready to be read.
bool VolumePret(const std::string& racine);

}  // namespace volumes
