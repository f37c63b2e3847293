#include "host/ui/file_type.h"

#include <iostream>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "host/common/file.h"
#include "host/ui/open_requests.h"

namespace host {
namespace {

constexpr const char* kMimeType = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-host-document">
    <comment>host.Document</comment>
    <glob pattern="*.qzk"/>
  </mime-type>
</mime-info>
)";

constexpr const char* kDesktopEntry = R"([Desktop Entry]
Type=Application
Name=host
Exec="%1" %2 %f
MimeType=application/x-host-document;
NoDisplay=true
)";

/// A desktop entry unescapes its command twice: as a value, and then as a quoted argument.
QString Escaped(QString path) {
    return path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)")
        .replace('\\', R"(\\)")
        .replace('\n', R"(\n)")
        .replace('%', "%%");
}

/// The desktop reads an index of the folder, which `indexer` rebuilds where it is installed.
void Install(const QString& folder, const QString& name, const QString& text, const QString& indexer) {
    QFile existing(folder + '/' + name);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text.toUtf8()) {
        return;
    }
    const OutputFile written(QFile::encodeName(existing.fileName()).toStdString(), text.toStdString());
    QProcess process;
    process.start(indexer, {folder});
    process.waitForFinished();
}

}  // namespace

void RegisterFileType(const QString& programPath) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    try {
        Install(data + "/mime", "packages/host.Document.xml", kMimeType, "update-mime-database");
        Install(data + "/applications", "host.Document.desktop",
                QString(kDesktopEntry).arg(Escaped(programPath), kOpenRequestOption),
                "update-desktop-database");
    } catch (const FileError& error) {
        std::cerr << error.what() << '\n';
    }
}

}  // namespace host
