#include "host/ui/main_view.h"

#include <iostream>
#include <utility>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>

#include "host/common/file.h"
#include "host/tracksimpleconumer/publisher.h"
#include "host/ui/dialogs.h"

namespace host {
namespace {

constexpr std::chrono::milliseconds kPlaybackPeriod{10};
constexpr int kImageMarginPx = 2;

QSurfaceFormat SceneFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    return format;
}

/// Tried beforehand, because an OpenGL widget that fails takes the drawing of its whole window with it.
bool CanUseOpenGl() {
    QOpenGLContext context;
    context.setFormat(SceneFormat());
    if (!context.create()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const bool usable = context.makeCurrent(&surface);
    context.doneCurrent();
    return usable;
}

}  // namespace

class ChostView::Canvas : public QOpenGLWidget {
public:
    explicit Canvas(ChostView& view) : QOpenGLWidget(&view), m_view(view) {
        setFormat(SceneFormat());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void initializeGL() override {
        if (!m_view.m_renderer.Init([this](const char* name) { return context()->getProcAddress(name); })) {
            m_view.ShowMessage("GL_ARB_multitextureが使用できません");
        }
    }

    void resizeGL(int width, int height) override {
        const QSize pixels = QSize(width, height) * devicePixelRatio();
        CDrawGL::Resize(pixels.width(), pixels.height());
    }

    void paintGL() override { m_view.OnDraw(); }

private:
    ChostView& m_view;
};

ChostView::ChostView(ChostDoc& document, std::function<void()> onStateChanged, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_onStateChanged(std::move(onStateChanged)),
      m_controller(document, *this) {
    if (CanUseOpenGl()) {
        m_canvas = new Canvas(*this);
    } else {
        ChostView::ShowMessage("OpenGL is not available, so the room cannot be drawn.");
    }
    for (int node = 0; node < kNodeCount; ++node) {
        m_copyView[node] = new CCopyView(this);
        m_copyView[node]->move(kImageMarginPx, kImageMarginPx + node * (CCopyView::kHeight + kImageMarginPx));
    }
    m_playbackTimer.setTimerType(Qt::PreciseTimer);
    m_playbackTimer.setInterval(kPlaybackPeriod);
    m_playbackTimer.callOnTimeout(this, &ChostView::OnTimer);
    StartRtManager();
}

void ChostView::OnSocketSetting() {
    CSettingDlg dialog(m_document.m_nodeIp, m_document.ActiveFlags(), this);
    if (dialog.exec() == QDialog::Accepted) {
        m_document.m_nodeIp = dialog.Addresses();
        m_document.Lock()->nodes.measurements.m_nodeActive = dialog.ActiveFlags();
        try {
            m_document.WriteSettings();
        } catch (const FileError& error) {
            ShowMessage(error.what());
        }
        ApplyState();
        RequestRedraw();
    }
}

void ChostView::OnViewSwitch() {
    if (m_document.m_viewMode == kSetupMode) {
        m_document.m_viewMode = kTrackingMode;
    } else if (m_document.m_viewMode == kTrackingMode) {
        m_document.m_viewMode = kSetupMode;
    }
    RequestRedraw();
}

void ChostView::OnNodeImageView() {
    m_document.m_showNodeImages = !m_document.m_showNodeImages;
    ApplyState();
}

void ChostView::OnTrackingObjectAlpha() {
    m_document.m_imageAlpha = !m_document.m_imageAlpha;
    RequestRedraw();
}

void ChostView::OnUpdateSocketOpen(QAction& action) const {
    action.setEnabled(!m_document.m_running);
}

void ChostView::OnUpdateSocketClose(QAction& action) const {
    action.setEnabled(m_document.m_running);
}

void ChostView::OnUpdateViewSwitch(QAction& action) const {
    action.setEnabled(m_document.m_viewMode != 0);
}

void ChostView::OnUpdateNodeImageView(QAction& action) const {
    action.setChecked(m_document.m_showNodeImages);
}

void ChostView::OnUpdateTrackingObjectAlpha(QAction& action) const {
    action.setChecked(m_document.m_imageAlpha);
}

void ChostView::OnUpdateRecordStart(QAction& action) const {
    action.setEnabled(!m_document.m_recording && !m_document.m_playing);
}

void ChostView::OnUpdateRecordStop(QAction& action) const {
    action.setEnabled(m_document.m_recording && !m_document.m_playing);
}

void ChostView::OnUpdatePlay(QAction& action) const {
    action.setEnabled(!m_document.m_playing && m_controller.CanPlay());
}

void ChostView::OnUpdatePlayStop(QAction& action) const {
    action.setEnabled(m_document.m_playing && m_controller.CanPlay());
}

void ChostView::ChangeDocument(const std::function<void()>& change) {
    m_controller.StopEverything();
    change();
    ApplyState();
    RequestRedraw();
}

void ChostView::OnDestroy() {
    m_closing = true;
    m_controller.StopEverything();
    Publish();  // No redraw will follow to tell the provider that everyone is out.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ChostView::paintEvent(QPaintEvent* /*event*/) {
    if (m_canvas == nullptr) {
        QPainter(this).fillRect(rect(), Qt::black);
        OnDraw();
    }
}

void ChostView::resizeEvent(QResizeEvent* /*event*/) {
    if (m_canvas != nullptr) {
        m_canvas->resize(size());
    }
}

void ChostView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        m_camera.BeginDrag(event->pos().x(), event->pos().y());
        m_dragging = true;
    }
}

void ChostView::mouseMoveEvent(QMouseEvent* event) {
    Drag(event->buttons(), event->pos());
}

void ChostView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        Drag(event->button(), event->pos());
        m_dragging = false;
    }
}

void ChostView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_camera.Reset();
        m_dragging = false;
        RequestRedraw();
    } else {
        mousePressEvent(event);
    }
}

void ChostView::wheelEvent(QWheelEvent* event) {
    m_camera.Zoom(event->angleDelta().y());
    RequestRedraw();
}

void ChostView::ShowMessage(const std::string& text) {
    OnUiThread([this, text] {
        if (m_unattended) {
            std::cerr << QString::fromStdString(text).trimmed().toStdString() << '\n';
            return;
        }
        // One cause, such as a full disk, may strike several files. The operator gets one box for all.
        if (m_messageBox != nullptr && m_messageBox->isVisible()) {
            m_messageBox->setText(m_messageBox->text().trimmed() + "\n\n" + QString::fromStdString(text));
            return;
        }
        m_messageBox = NewMessageBox(this, QString::fromStdString(text));
        if (m_closing) {
            m_messageBox->exec();
        } else {
            m_messageBox->open();
        }
    });
}

void ChostView::RequestRedraw() {
    if (!m_redrawPending.exchange(true)) {
        OnUiThread([this] {
            m_redrawPending = false;
            (m_canvas != nullptr ? m_canvas : this)->update();
        });
    }
}

void ChostView::StateChanged() {
    OnUiThread([this] { ApplyState(); });
}

void ChostView::ShowNodeImage(int node, const cv::Mat& image) {
    const auto swapPending = [this, node](const cv::Mat& replacement) {
        const std::lock_guard lock(m_imageMutex);
        return std::exchange(m_pendingImages[node], replacement);
    };
    if (swapPending(image).empty()) {
        OnUiThread([this, node, swapPending] { m_copyView[node]->SetImage(swapPending({})); });
    }
}

/// Later, also when called on the UI thread, so that the caller is never entered again meanwhile.
void ChostView::OnUiThread(const std::function<void()>& work) {
    QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}

void ChostView::OnDraw() {
    m_drawn = *m_document.Lock();
    if (m_canvas != nullptr) {
        m_renderer.Render(m_document.m_viewMode, m_drawn, m_document.m_imageAlpha, m_camera);
    }
    Publish();
}

void ChostView::Publish() {
    // Once the tracker is no longer fed, its targets stay in the scene, frozen in mid-stride.
    static constexpr TargetSlots kNobody{};
    const TargetSlots& tracked = m_controller.IsTracking() ? m_drawn.tracks.m_targets : kNobody;
    for (const PublishedPerson& person : m_selection.Select(tracked)) {
        PublishObjectInfo(person.name, person.place, person.x, person.y, 0, person.vx, person.vy, 0.0);
    }
}

void ChostView::OnTimer() {
    if (m_document.m_playing) {
        m_controller.NextFrame();
    }
}

void ChostView::ApplyState() {
    const PerNode<int> active = m_document.ActiveFlags();
    for (int node = 0; node < kNodeCount; ++node) {
        m_copyView[node]->setVisible(m_document.m_showNodeImages && active[node] != 0 &&
                                     m_controller.HasConnection(node));
    }
    if (!m_document.m_playing) {
        m_playbackTimer.stop();
    } else if (!m_playbackTimer.isActive()) {
        m_playbackTimer.start();
    }
    m_onStateChanged();
}

void ChostView::Drag(Qt::MouseButtons buttons, QPoint position) {
    if (!m_dragging) {
        return;
    }
    if (buttons.testFlag(Qt::LeftButton)) {
        m_camera.Rotate(position.x(), position.y());
    } else if (buttons.testFlag(Qt::MiddleButton)) {
        m_camera.Translate(position.x(), position.y());
    }
    RequestRedraw();
}

}  // namespace host
