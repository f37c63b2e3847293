#pragma once

#include <functional>

#include <QObject>
#include <QString>

// Each running program listens on a socket of its own in the user's runtime folder, so none depends on
// another's life or is kept out by what a killed one left.

namespace host {

/// The option with which the desktop starts the program on a file.
constexpr const char* kOpenRequestOption = "--open";

/// Hands the file to the newest of the user's running programs that answers. False if none does.
bool SendOpenRequest(const QString& path);

/// Calls `open` with the full path in each request, as long as `owner` exists. A failure to listen is no more
/// than a line on the error stream.
void AcceptOpenRequests(QObject& owner, const std::function<void(const QString&)>& open);

}  // namespace host
