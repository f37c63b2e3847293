#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QLabel>
#include <QMainWindow>

#include "host/document/document.h"
#include "host/ui/actions.h"
#include "host/ui/file_commands.h"
#include "host/ui/main_view.h"

namespace host {

/// The main window: menus, tool bar and status bar around the view. The document must outlive it.
class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(ChostDoc& document);

    QAction& Action(Command command) const { return *m_actions.at(command); }
    FileCommands& Files() { return m_files; }

    /// Comes to the front, and opens the file as if it had been dropped.
    void OnOpenRequest(const QString& path);

    /// Cancels the dialogs and closes, waiting for nobody. Messages go to the error stream.
    void CloseUnattended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OpenWhenFree(const QString& path);

    void Fill(QWidget& bar, std::initializer_list<Command> commands);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QLabel* AddPane(const QString& name, const QString& icon, int width);
    void ListRecentFiles(QMenu& menu);

    void Bind(Command command, const std::function<void()>& handler,
              const std::function<void(QAction&)>& update = {});
    void BindBarToggle(Command command, QWidget* bar);
    void BindFileCommands();
    void BindViewCommands();

    void Refresh();
    void OnUpdateViewMode();
    void OnUpdateNode();
    void OnUpdateConnect();

    ChostDoc& m_document;
    ChostView* m_view;
    FileCommands m_files;
    std::map<Command, QAction*> m_actions;
    std::vector<std::function<void()>> m_updateHandlers;
    QList<QAction*> m_recentFileActions;
    QLabel* m_viewModePane = nullptr;
    QLabel* m_nodePane = nullptr;
    QLabel* m_connectPane = nullptr;
};

}  // namespace host
