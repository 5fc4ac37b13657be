/*
 * Lists the roots of the mounted volumes, finds the root of the volume holding a path and tells
 * whether a volume is ready, all through QStorageInfo, with paths passed as std::string.
 */
#include "desktop/volumes/Volumes.h"

#include <QStorageInfo>
#include <set>

namespace volumes {

std::vector<std::string> Volumes() {
    // A set drops repeated roots and keeps them sorted, and the vector is built from it in that
    // order.
    std::set<std::string> racines;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid()) racines.insert(volume.rootPath().toStdString());
    return {racines.begin(), racines.end()};
}

std::string RacineVolume(const std::string& chemin) {
    const QStorageInfo volume(QString::fromStdString(chemin));
    return volume.isValid() ? volume.rootPath().toStdString() : std::string();
}

bool VolumePret(const std::string& racine) {
    const QStorageInfo volume(QString::fromStdString(racine));
    return volume.isValid() && volume.isReady();
}

}  // namespace volumes
