#include "host/ui/recent_files.h"

#include <QSettings>

#include "host/document/settings.h"

namespace host {
namespace {

constexpr int kRecentFileCount = 4;
constexpr const char* kKey = "Recent_Files/Paths";

void Store(const QStringList& paths) {
    QSettings(kOrganizationName, kApplicationName).setValue(kKey, paths);
}

QStringList RecentFilesWithout(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(path);
    return paths;
}

}  // namespace

QStringList RecentFiles() {
    return QSettings(kOrganizationName, kApplicationName).value(kKey).toStringList().mid(0, kRecentFileCount);
}

void RememberRecentFile(const QString& path) {
    Store((QStringList(path) + RecentFilesWithout(path)).mid(0, kRecentFileCount));
}

void ForgetRecentFile(const QString& path) {
    Store(RecentFilesWithout(path));
}

}  // namespace host
