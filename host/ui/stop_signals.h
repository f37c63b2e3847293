#pragma once

#include <functional>

#include <QObject>

namespace host {

/// From now on SIGTERM, SIGINT and SIGHUP do not kill the program. The first of them calls `handler` on the
/// UI thread, from whichever event loop runs, as long as `owner` exists.
void HandleStopSignals(QObject& owner, const std::function<void()>& handler);

}  // namespace host
