#pragma once

#include <optional>

#include <QPrinter>
#include <QWidget>

#include "host/document/document.h"
#include "host/ui/main_view.h"

namespace host {

/// The commands of the file menu. It knows the document's file, and keeps the window's title in step.
/// A failure is shown in a message box.
class FileCommands {
public:
    FileCommands(ChostDoc& document, ChostView& view);

    void New();
    bool Open(const QString& path);
    void ChooseAndOpen();
    void Save();
    void SaveAs();

    // The scene goes only to the screen, so the printed page is empty.
    void Print();
    void PrintPreview();
    void PrinterSetup();

private:
    QString ChooseFile(bool toSave);
    void SaveTo(const QString& path);
    bool Attempt(const std::function<void()>& work);
    void SetPath(const QString& path);
    QPrinter& Printer();

    ChostDoc& m_document;
    ChostView& m_view;
    QString m_path;                     // Empty for a new document.
    std::optional<QPrinter> m_printer;  // Made on first use, since that asks the print service.
};

}  // namespace host
