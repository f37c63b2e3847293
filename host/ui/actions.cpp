#include "host/ui/actions.h"

#include "host/ui/icons.h"

namespace host {
namespace {

struct Description {
    Command command;
    const char* menuText;  // What follows a tab is shown in the shortcut column.
    const char* prompt = "";
    const char* toolTip = "";
    const char* icon = nullptr;
    const char* shortcuts = "";
};

using enum Command;

// clang-format off
constexpr Description kDescriptions[] = {
    {New, "新規作成\tCtrl+N(&N)", "新しい文書を作ります", "新規作成", "new", "Ctrl+N"},
    {Open, "開く...\tCtrl+O(&O)", "保存した文書を開きます", "開く", "open", "Ctrl+O"},
    {Save, "上書き保存\tCtrl+S(&S)", "この文書を保存します", "上書き保存", "save", "Ctrl+S"},
    {SaveAs, "名前を付けて保存(&A)...", "この文書を別の名前で保存します"},
    {Print, "印刷...\tCtrl+P(&P)", "この文書を印刷します", "印刷", "print", "Ctrl+P"},
    {PrintPreview, "印刷プレビュー(&V)", "印刷されるページを表示します"},
    {PrinterSetup, "プリンタの設定(&R)...", "用紙と印刷の向きを選びます"},
    {NoRecentFiles, "最近使ったファイル"},
    {Exit, "アプリケーションの終了(&X)", "host を終了します"},

    {Undo, "元に戻す\tCtrl+Z(&U)", "直前の操作を取り消します", "", nullptr, "Ctrl+Z; Alt+Backspace"},
    {Cut, "切り取り\tCtrl+X(&T)", "選んだ部分を切り取ります", "切り取り", "cut", "Ctrl+X; Shift+Del"},
    {Copy, "コピー\tCtrl+C(&C)", "選んだ部分をコピーします", "コピー", "copy", "Ctrl+C; Ctrl+Ins"},
    {Paste, "貼り付け\tCtrl+V(&P)", "コピーした内容を貼り付けます", "貼り付け", "paste", "Ctrl+V; Shift+Ins"},
    {NextPane, "", "", "", nullptr, "F6"},
    {PreviousPane, "", "", "", nullptr, "Shift+F6"},

    {ToolBar, "ツール バー(&T)", "ツール バーの 表示/非表示"},
    {StatusBar, "ステータス バー(&S)", "ステータス バーの 表示/非表示"},
    {ID_NODE_IMAGE_VIEW, "NodeImageView(&V)", "端末からの受信画像の 表示/非表示", "受信画像の表示切り替え"},
    {ID_TRACKING_OBJECT_ALPHA, "TrackingObjectAlpha(&A)"},
    {About, "バージョン情報 host(&A)...", "host のバージョンを表示します", "バージョン情報", "about"},

    {ID_SOCKET_SETTING, "", "ソケットの設定をします", "ソケット設定", "settings"},
    {ID_SOCKET_OPEN, "", "ソケットをオープンします", "ソケットオープン", "connect"},
    {ID_SOCKET_CLOSE, "", "ソケットをクローズします", "ソケットクローズ", "disconnect"},
    {ID_VIEW_SWITCH, "", "画面表示を切り替えます", "表示切替", "view_switch"},
    {ID_RECORD_START, "", "記録を開始します", "記録開始", "record"},
    {ID_RECORD_STOP, "", "記録を終了します", "記録終了", "record_stop"},
    {ID_PLAY, "", "記録を再生します", "記録再生", "play"},
    {ID_PLAY_STOP, "", "記録再生を終了します", "再生終了", "play_stop"},
    {ID_PAUSE, "", "再生を一時停止します", "一時停止", "pause"},
    {ID_STEP_FRAME, "", "記録を１コマ進めます", "１コマ進む", "step"},
};
// clang-format on

}  // namespace

std::map<Command, QAction*> CreateActions(QWidget& window) {
    std::map<Command, QAction*> actions;
    for (const Description& description : kDescriptions) {
        // A button without a menu item still needs a name, for the overflow menu and for screen readers.
        QAction* action =
            window.addAction(*description.menuText != '\0' ? description.menuText : description.toolTip);
        action->setStatusTip(description.prompt);
        action->setToolTip(description.toolTip);
        action->setShortcuts(QKeySequence::listFromString(description.shortcuts));
        if (description.icon != nullptr) {
            action->setIcon(LoadIcon(description.icon, kToolBarIconSize));
            action->setIconVisibleInMenu(false);
        }
        action->setEnabled(false);
        actions[description.command] = action;
    }
    return actions;
}

}  // namespace host
