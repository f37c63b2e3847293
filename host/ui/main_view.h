#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "host/control/controller.h"
#include "host/scene/draw_gl.h"
#include "host/ui/copy_view.h"
#include "host/ui/publication.h"

namespace host {

/// The scene with the node images over it. It handles the program's own commands and the camera
/// gestures, publishes the persons at every redraw, and brings the workers' news to the UI thread.
class ChostView : public QWidget, private Observer {
public:
    /// `onStateChanged` is called on the UI thread when menus and status bar need to be brought up to date.
    ChostView(ChostDoc& document, std::function<void()> onStateChanged, QWidget* parent);

    void OnSocketSetting();
    void OnSocketOpen() { m_controller.Connect(); }
    void OnSocketClose() { m_controller.Disconnect(); }
    void OnViewSwitch();
    void OnNodeImageView();
    void OnTrackingObjectAlpha();
    void OnRecordStart() { m_controller.StartRecording(); }
    void OnRecordStop() { m_controller.StopRecording(); }
    void OnPlay() { m_controller.Play(); }
    void OnPlayStop() { m_controller.StopPlayback(); }
    void OnPause() { m_controller.Pause(); }
    void OnStepFrame() { m_controller.NextFrame(); }

    void OnUpdateSocketOpen(QAction& action) const;
    void OnUpdateSocketClose(QAction& action) const;
    void OnUpdateViewSwitch(QAction& action) const;
    void OnUpdateNodeImageView(QAction& action) const;
    void OnUpdateTrackingObjectAlpha(QAction& action) const;
    void OnUpdateRecordStart(QAction& action) const;
    void OnUpdateRecordStop(QAction& action) const;
    void OnUpdatePlay(QAction& action) const;
    void OnUpdatePlayStop(QAction& action) const;

    /// Disconnects, finishes the recording and stops playback, lets `change` work on the document, and
    /// shows the result.
    void ChangeDocument(const std::function<void()>& change);

    /// Stops everything likewise. Returns only once the operator has seen what went wrong in doing so.
    void OnDestroy();

    /// From now on messages go to the error stream, since nobody is there to close a box.
    void SetUnattended() { m_unattended = true; }

    const Camera& SceneCamera() const { return m_camera; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Canvas;

    void ShowMessage(const std::string& text) override;
    void RequestRedraw() override;
    void StateChanged() override;
    void ShowNodeImage(int node, const cv::Mat& image) override;
    void OnUiThread(const std::function<void()>& work);

    void OnDraw();
    void Publish();
    void OnTimer();
    void ApplyState();
    void Drag(Qt::MouseButtons buttons, QPoint position);

    ChostDoc& m_document;
    std::function<void()> m_onStateChanged;
    QWidget* m_canvas = nullptr;  // Null without OpenGL.
    PerNode<CCopyView*> m_copyView{};
    QTimer m_playbackTimer;
    QPointer<QMessageBox> m_messageBox;
    bool m_closing = false;
    bool m_unattended = false;

    CDrawGL m_renderer;
    Camera m_camera;
    bool m_dragging = false;
    Contents m_drawn;  // The redraw's own copy of the document.
    PersonSelection m_selection;

    // However fast the workers are, at most one redraw and one image of each node wait for the UI thread.
    std::atomic<bool> m_redrawPending;
    std::mutex m_imageMutex;
    PerNode<cv::Mat> m_pendingImages;

    Controller m_controller;  // Last, so that its threads end first.
};

}  // namespace host
