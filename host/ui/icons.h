#pragma once

#include <QIcon>

namespace host {

/// One of the drawings in icons/, sharp at any screen density, and brighter under the mouse.
QIcon LoadIcon(const QString& name, QSize size);

}  // namespace host
