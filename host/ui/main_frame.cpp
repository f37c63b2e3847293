#include "host/ui/main_frame.h"

#include <iostream>

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

#include "host/ui/dialogs.h"
#include "host/ui/icons.h"
#include "host/ui/recent_files.h"

namespace host {
namespace {

using enum Command;

constexpr QSize kFirstSize(972, 641);
constexpr QSize kLeastSize(652, 461);
constexpr QSize kPaneIconSize(16, 16);
constexpr std::chrono::milliseconds kOpenDelay{50};

/// Empty when what is dragged is no local file.
QString DroppedFile(const QDropEvent& event) {
    return event.mimeData()->urls().value(0).toLocalFile();
}

/// Accepts a document, and only as a copy: after a move, the source would delete the file.
void AnswerDrag(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(event.dropAction() == Qt::CopyAction &&
                      DroppedFile(event).endsWith(".qzk", Qt::CaseInsensitive));
}

}  // namespace

CMainFrame::CMainFrame(ChostDoc& document)
    : m_document(document),
      m_view(new ChostView(document, std::bind_front(&CMainFrame::Refresh, this), this)),
      m_files(document, *m_view),
      m_actions(CreateActions(*this)) {
    setCentralWidget(m_view);
    setMinimumSize(kLeastSize);
    resize(kFirstSize);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::NoContextMenu);  // Qt's own would only repeat the view menu.
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    BindFileCommands();
    BindViewCommands();
    Bind(About, [this] { CAboutDlg(this).exec(); });
    Bind(Exit, [this] { close(); });
    Refresh();
}

void CMainFrame::OnOpenRequest(const QString& path) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    OpenWhenFree(path);
}

void CMainFrame::CloseUnattended() {
    m_view->SetUnattended();
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            if (const auto* unread = qobject_cast<QMessageBox*>(dialog)) {
                std::cerr << unread->text().trimmed().toStdString() << '\n';
            }
            dialog->reject();
        }
    }
    close();
}

void CMainFrame::closeEvent(QCloseEvent* /*event*/) {
    m_view->OnDestroy();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    AnswerDrag(*event);
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    AnswerDrag(*event);
}

void CMainFrame::dropEvent(QDropEvent* event) {
    AnswerDrag(*event);
    if (event->isAccepted()) {
        OpenWhenFree(DroppedFile(*event));
    }
}

/// Never at once, so that a message box does not hold up the program that the file comes from, and never
/// under a dialog, which is about the present document.
void CMainFrame::OpenWhenFree(const QString& path) {
    QTimer::singleShot(kOpenDelay, this, [this, path] {
        if (QApplication::activeModalWidget() != nullptr) {
            OpenWhenFree(path);
        } else {
            m_files.Open(path);
        }
    });
}

void CMainFrame::Fill(QWidget& bar, std::initializer_list<Command> commands) {
    for (const Command command : commands) {
        if (command == Separator) {
            auto* separator = new QAction(&bar);
            separator->setSeparator(true);
            bar.addAction(separator);
        } else {
            bar.addAction(&Action(command));
        }
    }
}

void CMainFrame::CreateMenus() {
    QMenu* fileMenu = menuBar()->addMenu("ファイル(&F)");
    Fill(*fileMenu, {New, Open, Save, SaveAs, Separator, Print, PrintPreview, PrinterSetup, Separator,
                     NoRecentFiles, Separator, Exit});
    connect(fileMenu, &QMenu::aboutToShow, this, [this, fileMenu] { ListRecentFiles(*fileMenu); });
    Fill(*menuBar()->addMenu("編集(&E)"), {Undo, Separator, Cut, Copy, Paste});
    Fill(*menuBar()->addMenu("表示(&V)"), {ToolBar, StatusBar, ID_NODE_IMAGE_VIEW, ID_TRACKING_OBJECT_ALPHA});
    Fill(*menuBar()->addMenu("ヘルプ(&H)"), {About});
}

void CMainFrame::CreateToolBar() {
    QToolBar* bar = addToolBar("ツール バー");
    bar->setIconSize(kToolBarIconSize);
    Fill(*bar, {New, Open, Save, Separator, Cut, Copy, Paste, Separator, Print, About, Separator});
    Fill(*bar, {ID_SOCKET_SETTING, ID_SOCKET_OPEN, ID_SOCKET_CLOSE, Separator, ID_VIEW_SWITCH, Separator});
    Fill(*bar, {ID_RECORD_START, ID_RECORD_STOP, Separator, ID_PLAY, ID_PLAY_STOP, ID_PAUSE, ID_STEP_FRAME});
    BindBarToggle(ToolBar, bar);
    // While it floats, the window manager can close it too.
    connect(bar->toggleViewAction(), &QAction::toggled, &Action(ToolBar), &QAction::setChecked);
}

void CMainFrame::CreateStatusBar() {
    statusBar()->addWidget(new QLabel("レディ"), 1);  // A command's prompt takes its place.
    m_viewModePane = AddPane("VIEWMODE", "pane_mode", 70);
    m_nodePane = AddPane("NODE", "pane_node", 120);
    m_connectPane = AddPane("CONNECT", "pane_connect", 80);
    BindBarToggle(StatusBar, statusBar());
}

QLabel* CMainFrame::AddPane(const QString& name, const QString& icon, int width) {
    auto* picture = new QLabel;
    picture->setPixmap(LoadIcon(icon, kPaneIconSize).pixmap(kPaneIconSize));
    auto* text = new QLabel;
    text->setObjectName(name);
    text->setMinimumWidth(width);

    auto* pane = new QFrame;
    pane->setFrameStyle(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    row->addWidget(picture);
    row->addWidget(text);
    statusBar()->addPermanentWidget(pane);
    return text;
}

void CMainFrame::ListRecentFiles(QMenu& menu) {
    qDeleteAll(std::exchange(m_recentFileActions, {}));
    for (const QString& path : RecentFiles()) {
        const QString shown = QString(path).replace('&', "&&");
        auto* action = new QAction(QString("&%1 ").arg(m_recentFileActions.size() + 1) + shown, &menu);
        action->setStatusTip("この文書を開きます");
        connect(action, &QAction::triggered, this, [this, path] { m_files.Open(path); });
        m_recentFileActions.append(action);
    }
    QAction& placeholder = Action(NoRecentFiles);
    menu.insertActions(&placeholder, m_recentFileActions);
    placeholder.setVisible(m_recentFileActions.isEmpty());
}

void CMainFrame::Bind(Command command, const std::function<void()>& handler,
                      const std::function<void(QAction&)>& update) {
    QAction& action = Action(command);
    action.setEnabled(true);
    connect(&action, &QAction::triggered, this, [this, handler] {
        handler();
        Refresh();
    });
    if (update) {
        m_updateHandlers.emplace_back([update, &action] { update(action); });
    }
}

void CMainFrame::BindBarToggle(Command command, QWidget* bar) {
    Action(command).setCheckable(true);
    Action(command).setChecked(true);
    Bind(command, [this, command, bar] { bar->setVisible(Action(command).isChecked()); });
}

void CMainFrame::BindFileCommands() {
    const auto bind = [this](Command command, void (FileCommands::*handler)()) {
        Bind(command, std::bind_front(handler, &m_files));
    };
    bind(New, &FileCommands::New);
    bind(Open, &FileCommands::ChooseAndOpen);
    bind(Save, &FileCommands::Save);
    bind(SaveAs, &FileCommands::SaveAs);
    bind(Print, &FileCommands::Print);
    bind(PrintPreview, &FileCommands::PrintPreview);
    bind(PrinterSetup, &FileCommands::PrinterSetup);
}

void CMainFrame::BindViewCommands() {
    const auto bind = [this](Command command, void (ChostView::*handler)(),
                             void (ChostView::*update)(QAction&) const) {
        Bind(command, std::bind_front(handler, m_view), std::bind_front(update, m_view));
    };
    Action(ID_NODE_IMAGE_VIEW).setCheckable(true);
    Action(ID_TRACKING_OBJECT_ALPHA).setCheckable(true);
    bind(ID_SOCKET_SETTING, &ChostView::OnSocketSetting, &ChostView::OnUpdateSocketOpen);
    bind(ID_SOCKET_OPEN, &ChostView::OnSocketOpen, &ChostView::OnUpdateSocketOpen);
    bind(ID_SOCKET_CLOSE, &ChostView::OnSocketClose, &ChostView::OnUpdateSocketClose);
    bind(ID_VIEW_SWITCH, &ChostView::OnViewSwitch, &ChostView::OnUpdateViewSwitch);
    bind(ID_NODE_IMAGE_VIEW, &ChostView::OnNodeImageView, &ChostView::OnUpdateNodeImageView);
    bind(ID_TRACKING_OBJECT_ALPHA, &ChostView::OnTrackingObjectAlpha,
         &ChostView::OnUpdateTrackingObjectAlpha);
    bind(ID_RECORD_START, &ChostView::OnRecordStart, &ChostView::OnUpdateRecordStart);
    bind(ID_RECORD_STOP, &ChostView::OnRecordStop, &ChostView::OnUpdateRecordStop);
    bind(ID_PLAY, &ChostView::OnPlay, &ChostView::OnUpdatePlay);
    bind(ID_PLAY_STOP, &ChostView::OnPlayStop, &ChostView::OnUpdatePlayStop);
    bind(ID_PAUSE, &ChostView::OnPause, &ChostView::OnUpdatePlayStop);
    bind(ID_STEP_FRAME, &ChostView::OnStepFrame, &ChostView::OnUpdatePlay);
}

void CMainFrame::Refresh() {
    for (const auto& update : m_updateHandlers) {
        update();
    }
    OnUpdateViewMode();
    OnUpdateNode();
    OnUpdateConnect();
}

void CMainFrame::OnUpdateViewMode() {
    m_viewModePane->setText(QString("MODE %1").arg(m_document.m_viewMode));
}

void CMainFrame::OnUpdateNode() {
    const PerNode<int> active = m_document.ActiveFlags();
    QString text = "Node";
    for (int node = 0; node < kNodeCount; ++node) {
        text += QString(active[node] != 0 ? " %1:*" : " %1: ").arg(node + 1);
    }
    m_nodePane->setText(text);
}

void CMainFrame::OnUpdateConnect() {
    m_connectPane->setText(m_document.m_running ? QString("Connect %1").arg(m_document.m_connectedCount)
                                                : QString("Disconnect"));
}

}  // namespace host
