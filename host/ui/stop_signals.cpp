#include "host/ui/stop_signals.h"

#include <sys/eventfd.h>

#include <csignal>

#include <QSocketNotifier>

namespace host {
namespace {

int g_signalled = -1;  // Never closed: a second signal may come while the program is ending.

void NoteSignal(int /*number*/) {
    eventfd_write(g_signalled, 1);
}

}  // namespace

void HandleStopSignals(QObject& owner, const std::function<void()>& handler) {
    g_signalled = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(g_signalled, QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [notifier, handler] {
        notifier->setEnabled(false);
        handler();
    });

    std::signal(SIGTERM, NoteSignal);
    std::signal(SIGINT, NoteSignal);
    if (std::signal(SIGHUP, NoteSignal) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);  // Started with nohup, so as to outlast its terminal.
    }
}

}  // namespace host
