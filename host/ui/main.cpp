#include <malloc.h>

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "host/document/document.h"
#include "host/ui/file_type.h"
#include "host/ui/icons.h"
#include "host/ui/main_frame.h"

namespace host {

class ChostApp : public QApplication {
public:
    using QApplication::QApplication;

    /// False when the file on the command line cannot be opened.
    bool InitInstance() {
        setOrganizationName(kOrganizationName);
        setApplicationName(kApplicationName);
        setWindowIcon(LoadIcon("host", {32, 32}));
        RegisterFileType(applicationFilePath());

        m_document = std::make_unique<ChostDoc>();
        m_frame = std::make_unique<CMainFrame>(*m_document);
        if (arguments().size() > 1 && !m_frame->Files().Open(arguments().at(1))) {
            return false;
        }
        m_frame->show();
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
    return application.InitInstance() ? QApplication::exec() : EXIT_FAILURE;
}
