#pragma once

#include <QString>

namespace host {

/// Tells the user's desktop that ".qzk" files open in this program. It writes only what differs, and a
/// failure is no more than a line on the error stream.
void RegisterFileType(const QString& programPath);

}  // namespace host
