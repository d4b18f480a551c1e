/*
 * Splits and joins folder paths purely as text, without looking at the disk.
 */
#include "browser/folder_paths.h"

namespace tessel {

QString JoinFolderPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

QString ParentFolderPath(const QString& path) {
    const qsizetype last = path.lastIndexOf(u'/');
    if (last < 0) return path;
    // Cutting at the leading separator would leave no folder at all.
    if (last == 0) return QStringLiteral("/");
    return path.left(last);
}

QStringList LastComponents(const QString& path, int count) {
    QStringList components;
    QString rest = path;
    // "/a/b/c" with count 2 gives "b", "c". With count 5 it gives "", "a", "b", "c": the empty
    // text before the leading separator is the last component taken.
    while (int(components.size()) < count) {
        const qsizetype last = rest.lastIndexOf(u'/');
        if (last < 0) {
            components.prepend(rest);
            break;
        }
        components.prepend(rest.mid(last + 1));
        rest.truncate(last);
    }
    return components;
}

}  // namespace tessel
