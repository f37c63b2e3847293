#include "host/ui/file_commands.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "host/common/file.h"
#include "host/ui/dialogs.h"
#include "host/ui/recent_files.h"

namespace host {
namespace {

std::filesystem::path NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool PrintEmptyPage(QPrinter* printer) {
    QPainter page;
    return page.begin(printer) && page.end();
}

}  // namespace

FileCommands::FileCommands(ChostDoc& document, ChostView& view) : m_document(document), m_view(view) {
    SetPath({});
}

void FileCommands::New() {
    m_view.ChangeDocument([&] { m_document.OnNewDocument(); });
    SetPath({});
}

bool FileCommands::Open(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    std::unique_ptr<DocumentFile> file;
    if (!Attempt([&] { file = m_document.Read(NativePath(fullPath)); })) {
        ForgetRecentFile(fullPath);
        return false;
    }
    m_view.ChangeDocument([&] { m_document.Load(*file); });
    SetPath(fullPath);
    return true;
}

void FileCommands::ChooseAndOpen() {
    if (const QString path = ChooseFile(false); !path.isEmpty()) {
        Open(path);
    }
}

void FileCommands::Save() {
    SaveTo(m_path.isEmpty() ? ChooseFile(true) : m_path);
}

void FileCommands::SaveAs() {
    SaveTo(ChooseFile(true));
}

void FileCommands::Print() {
    if (QPrintDialog(&Printer(), &m_view).exec() == QDialog::Accepted && !PrintEmptyPage(&Printer())) {
        const QString file = Printer().outputFileName();
        NewMessageBox(&m_view, "Cannot print to " + (file.isEmpty() ? Printer().printerName() : file))
            ->exec();
    }
}

void FileCommands::PrintPreview() {
    QPrintPreviewDialog preview(&Printer(), &m_view);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, PrintEmptyPage);
    preview.exec();
}

void FileCommands::PrinterSetup() {
    QPageSetupDialog(&Printer(), &m_view).exec();
}

/// Empty when the operator cancels.
QString FileCommands::ChooseFile(bool toSave) {
    QFileDialog dialog(&m_view, toSave ? "名前を付けて保存" : "開く", {},
                       "host Files (*.qzk);;All Files (*)");
    if (toSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("qzk");
        dialog.selectFile(m_path.isEmpty() ? "host.qzk" : m_path);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void FileCommands::SaveTo(const QString& path) {
    if (!path.isEmpty() && Attempt([&] { m_document.Save(NativePath(path)); })) {
        SetPath(path);
    }
}

bool FileCommands::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        NewMessageBox(&m_view, error.what())->exec();
        return false;
    }
}

void FileCommands::SetPath(const QString& path) {
    m_path = path;
    if (path.isEmpty()) {
        m_view.window()->setWindowTitle(kApplicationName);
    } else {
        m_view.window()->setWindowTitle(QFileInfo(path).fileName() + " - " + kApplicationName);
        RememberRecentFile(path);
    }
}

QPrinter& FileCommands::Printer() {
    return m_printer ? *m_printer : m_printer.emplace();
}

}  // namespace host
