#pragma once

#include <QStringList>

// The four documents used last, newest first. They are kept with the settings.

namespace host {

QStringList RecentFiles();
void RememberRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);

}  // namespace host
