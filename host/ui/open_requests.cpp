#include "host/ui/open_requests.h"

#include <algorithm>
#include <iostream>

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace host {
namespace {

constexpr int kAnswerTimeoutMs = 5000;
constexpr const char* kSocketName = "Corvane-host-%1";

/// Empty if there is none that belongs to the user alone.
QString RuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

/// A request is the file's URL on a line, and its answer an empty line.
bool Send(const QString& socketPath, const QUrl& file) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerTimeoutMs)) {
        if (socket.error() == QLocalSocket::ConnectionRefusedError) {
            QLocalServer::removeServer(socketPath);  // Its program was killed.
        }
        return false;
    }
    socket.write(file.toEncoded() + '\n');
    return socket.waitForReadyRead(kAnswerTimeoutMs);
}

}  // namespace

bool SendOpenRequest(const QString& path) {
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) {
        return false;
    }
    const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return std::ranges::any_of(
        QDir(folder).entryInfoList({QString(kSocketName).arg('*')}, QDir::System, QDir::Time),
        [&](const QFileInfo& socket) { return Send(socket.filePath(), file); });
}

void AcceptOpenRequests(QObject& owner, const std::function<void(const QString&)>& open) {
    auto* server = new QLocalServer(&owner);
    server->setSocketOptions(QLocalServer::UserAccessOption);  // This also replaces a leftover of that name.
    const QString folder = RuntimeFolder();
    if (folder.isEmpty() ||
        !server->listen(folder + '/' + QString(kSocketName).arg(QCoreApplication::applicationPid()))) {
        std::cerr << "Cannot listen in the runtime folder, so the desktop opens files in a new window.\n";
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, open] {
        QLocalSocket* socket = server->nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, open] {
            if (!socket->canReadLine()) {
                return;
            }
            const QUrl file = QUrl::fromEncoded(socket->readLine().chopped(1));
            socket->write("\n");
            if (socket->flush()) {  // Or else the sender has tired of waiting, and opened the file itself.
                open(file.toLocalFile());
            }
        });
    });
}

}  // namespace host
