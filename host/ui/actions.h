#pragma once

#include <map>

#include <QAction>
#include <QWidget>

namespace host {

enum class Command {
    Separator = 0,

    ID_SOCKET_SETTING = 502,
    ID_SOCKET_OPEN = 503,
    ID_SOCKET_CLOSE = 504,
    ID_VIEW_SWITCH = 507,
    ID_RECORD_START = 512,
    ID_RECORD_STOP = 513,
    ID_PLAY = 514,
    ID_PLAY_STOP = 515,
    ID_PAUSE = 516,
    ID_STEP_FRAME = 517,
    ID_NODE_IMAGE_VIEW = 32773,
    ID_TRACKING_OBJECT_ALPHA = 32775,

    New = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    PrinterSetup = 57606,
    Print = 57607,
    PrintPreview = 57609,
    NoRecentFiles = 57616,
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    Undo = 57643,
    About = 57664,
    Exit = 57665,
    NextPane = 57680,
    PreviousPane = 57681,
    ToolBar = 59392,
    StatusBar = 59393,
};

constexpr QSize kToolBarIconSize(16, 15);

/// An action for every command, with its texts, icon and shortcuts. Each is disabled until it is given
/// something to do. The window owns them.
std::map<Command, QAction*> CreateActions(QWidget& window);

}  // namespace host
