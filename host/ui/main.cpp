#include <malloc.h>

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "host/document/document.h"
#include "host/ui/file_type.h"
#include "host/ui/icons.h"
#include "host/ui/main_frame.h"
#include "host/ui/open_requests.h"
#include "host/ui/stop_signals.h"

namespace host {

class ChostApp : public QApplication {
public:
    using QApplication::QApplication;

    /// Starts on the file, if one is named. False when that cannot be opened.
    bool InitInstance(const QString& path) {
        setOrganizationName(kOrganizationName);
        setApplicationName(kApplicationName);
        setWindowIcon(LoadIcon("host", {32, 32}));
        RegisterFileType(applicationFilePath());
        HandleStopSignals(*this, [this] {
            m_frame->CloseUnattended();
            QApplication::exit(EXIT_SUCCESS);
        });

        m_document = std::make_unique<ChostDoc>();
        m_frame = std::make_unique<CMainFrame>(*m_document);
        if (!path.isEmpty() && !m_frame->Files().Open(path)) {
            return false;
        }
        m_frame->show();
        AcceptOpenRequests(*m_frame, std::bind_front(&CMainFrame::OnOpenRequest, m_frame.get()));
        return true;
    }

private:
    std::unique_ptr<ChostDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace host

int main(int argc, char** argv) {
    // Left to adapt this limit, the allocator keeps the megabytes of ended worker threads in their arenas,
    // and the program grows with each reconnect. A fixed one gives large blocks back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    host::ChostApp application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool fromDesktop = arguments.removeOne(host::kOpenRequestOption);
    const QString path = arguments.value(1);
    if (fromDesktop && !path.isEmpty() && host::SendOpenRequest(path)) {
        return EXIT_SUCCESS;
    }
    return application.InitInstance(path) ? QApplication::exec() : EXIT_FAILURE;
}
