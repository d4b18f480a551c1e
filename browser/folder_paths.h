// Paths of the browsed folders: joining, going up, and the components that titles and the tree
// follow. The separator is the platform's '/'.
#pragma once

#include <QString>
#include <QStringList>

namespace tessel {

// One separator between folder and name, none added when the folder already ends with one (a
// volume's root does).
QString JoinFolderPath(const QString& folder, const QString& name);

// The path up to its last separator; the root "/" when that is the only one; the path itself
// when it has none.
QString ParentFolderPath(const QString& path);

// The last count components of path, topmost first; the rest of the path is the component when
// no separator is left.
QStringList LastComponents(const QString& path, int count);

}  // namespace tessel
