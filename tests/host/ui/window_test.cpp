#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "host/ui/dialogs.h"
#include "host/ui/main_frame.h"
#include "tests/support/desktop.h"
#include "tests/support/sandbox.h"
#include "tests/support/site.h"

namespace host {
namespace {

using enum Command;
using support::FilesIn;
using support::Site;
using testing::ElementsAre;
using testing::HasSubstr;

[[nodiscard]] bool Eventually(const auto& condition) {
    return support::Eventually([&] {
        QApplication::processEvents();
        return static_cast<bool>(condition());
    });
}

// One for all cases that run in this process.
void StartApplication() {
    struct Desktop {
        support::VirtualScreen screen;
        int argumentCount = 1;
        std::string name = "host";
        char* arguments = name.data();
        QApplication application{argumentCount, &arguments};
    };
    static std::unique_ptr<Desktop> desktop;
    struct Ending : testing::EmptyTestEventListener {
        void OnTestProgramEnd(const testing::UnitTest&) override { desktop.reset(); }
    };
    if (!desktop) {
        desktop = std::make_unique<Desktop>();
        testing::UnitTest::GetInstance()->listeners().Append(new Ending);
    }
}

// The real window, in tracking mode, with the addresses of four simulated nodes in its settings.
class Window : public testing::Test {
protected:
    Window() {
        support::WriteFile("rtc.conf",
                           "corba.nameservers: 127.0.0.1:1\n");  // Not a name server of the user's.
        Site::Settings(4, kTrackingMode).Write();
        StartApplication();
        m_frame.emplace(m_document.emplace()).show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*m_frame, 60'000));
    }

    ChostView& View() { return *static_cast<ChostView*>(m_frame->centralWidget()); }
    QOpenGLWidget& Canvas() { return *m_frame->findChild<QOpenGLWidget*>(); }
    QToolBar& Buttons() { return *m_frame->findChild<QToolBar*>(); }
    std::string Pane(const char* name) { return m_frame->findChild<QLabel*>(name)->text().toStdString(); }

    // Through its button, if it has one.
    void Do(Command command) {
        QAction& action = m_frame->Action(command);
        ASSERT_TRUE(Eventually([&] { return action.isEnabled(); })) << static_cast<int>(command);
        if (QWidget* button = Buttons().widgetForAction(&action)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            action.trigger();
        }
    }

    // Lets `work` operate the modal dialog that `open` brings up. It is cancelled unless `work` closes it.
    template <class Dialog>
    void InDialog(
        const std::function<void()>& open, const std::function<void(Dialog&)>& work = [](Dialog&) {}) {
        bool seen = false;
        QTimer watch;
        watch.callOnTimeout([&] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
                watch.stop();
                work(*dialog);
                if (dialog->isVisible()) {
                    static_cast<QDialog*>(dialog)->reject();
                }
                seen = true;
            }
        });
        watch.start(5);
        open();
        EXPECT_TRUE(Eventually([&] { return seen; }));
    }

    std::string MessageFrom(const std::function<void()>& cause) {
        std::string text;
        InDialog<QMessageBox>(cause, [&](QMessageBox& box) { text = box.text().toStdString(); });
        return text;
    }

    void ChooseFile(Command command, const QString& name) {
        InDialog<QFileDialog>(
            [&] { Do(command); },
            [&](QFileDialog& dialog) {
                dialog.findChild<QListView*>("listView")->clearSelection();
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QDir::current().filePath(name));
                static_cast<QDialog&>(dialog).accept();
            });
    }

    // Which of the program's own buttons are enabled.
    std::vector<Command> Enabled() {
        QApplication::processEvents();
        std::vector<Command> commands{ID_SOCKET_SETTING, ID_SOCKET_OPEN, ID_SOCKET_CLOSE,
                                      ID_RECORD_START,   ID_RECORD_STOP, ID_PLAY,
                                      ID_PLAY_STOP,      ID_PAUSE,       ID_STEP_FRAME};
        std::erase_if(commands, [&](Command command) { return !m_frame->Action(command).isEnabled(); });
        return commands;
    }

    bool Polls(const std::string& command, int times = 3) {
        const int before = m_site.Count(3, command);
        return Eventually([&] { return m_site.Count(3, command) >= before + times; });
    }

    // Whether the scene is drawn again by itself, which grabbing it would force.
    bool Redraws(const std::function<void()>& cause) {
        struct Watch : QObject {
            bool eventFilter(QObject*, QEvent* event) override {
                painted |= event->type() == QEvent::Paint;
                return false;
            }
            bool painted = false;
        } watch;
        Canvas().installEventFilter(&watch);
        do {
            QTest::qWait(20);
        } while (std::exchange(watch.painted, false));
        cause();
        return Eventually([&] { return watch.painted; });
    }

    // Gives the pose halfway.
    Camera::Pose Drag(Qt::MouseButton button, QPoint by) {
        const QPoint start(300, 300);
        QWindow* window = m_frame->windowHandle();
        QTest::mousePress(window, button, {}, start);
        QTest::mouseMove(window, start + by / 2);
        const Camera::Pose halfway = View().SceneCamera().Current();
        QTest::mouseRelease(window, button, {}, start + by);
        QTest::mouseMove(window, start);
        return halfway;
    }

    // What a source that would rather move the file is told, at each step of dropping it on the window.
    std::vector<Qt::DropAction> Drop(const QString& name,
                                     Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(QDir::current().filePath(name))});
        std::vector<Qt::DropAction> answers;
        const auto send = [&](QDropEvent&& event) {
            event.setDropAction(Qt::MoveAction);
            QApplication::sendEvent(&*m_frame, &event);
            answers.push_back(event.isAccepted() ? event.dropAction() : Qt::IgnoreAction);
            return event.isAccepted();
        };
        if (send(QDragEnterEvent({300, 300}, offered, &dragged, Qt::LeftButton, {}))) {
            send(QDragMoveEvent({300, 300}, offered, &dragged, Qt::LeftButton, {}));
            send(QDropEvent({300, 300}, offered, &dragged, Qt::LeftButton, {}));
        }
        return answers;
    }

    // The colour at a point of the room, once a double click has put the camera into its plain pose.
    QColor ColourAt(double x, double y, double z) {
        QTest::mouseDClick(&View(), Qt::LeftButton);
        return PatchAt(x, y, z).pixelColor(1, 1);
    }

    // Near enough to find a line or a dot.
    bool IsDrawnAt(double x, double y, double z) {
        QImage black(3, 3, QImage::Format_RGB32);
        black.fill(Qt::black);
        return PatchAt(x, y, z).convertToFormat(black.format()) != black;
    }

    // The three by three pixels around where the plain pose shows a point of the room.
    QImage PatchAt(double x, double y, double z) {
        const QImage frame = Canvas().grabFramebuffer();
        const cv::Vec3d eye =
            m_document->m_viewMode == kSetupMode ? cv::Vec3d(10'000, 0, 5000) : cv::Vec3d(10, 0, 10'000);
        const cv::Vec3d ahead = cv::normalize(-eye);
        const cv::Vec3d right(0, 1, 0);
        const cv::Vec3d seen = cv::Vec3d(x, y, z) - eye;
        const double scale = frame.height() / 2.0 / std::tan(CV_PI / 8) / seen.dot(ahead);
        return frame.copy(frame.width() / 2.0 + scale * seen.dot(right) - 1,
                          frame.height() / 2.0 - scale * seen.dot(right.cross(ahead)) - 1, 3, 3);
    }

    support::Sandbox m_sandbox;
    Site m_site{1};
    std::optional<ChostDoc> m_document;
    std::optional<CMainFrame> m_frame;
};

const auto kIdle = ElementsAre(ID_SOCKET_SETTING, ID_SOCKET_OPEN, ID_RECORD_START, ID_PLAY, ID_STEP_FRAME);

TEST_F(Window, HasItsSizeBarsAndDialogs) {
    EXPECT_EQ(m_frame->size(), QSize(972, 641));
    m_frame->resize(100, 100);
    EXPECT_EQ(m_frame->size(), QSize(652, 461));
    EXPECT_TRUE(QFontMetrics(m_frame->font()).inFont(QChar(u'録')));

    std::vector<QImage> pictures;
    for (const QAction* action : Buttons().actions()) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
            if (!action->isSeparator()) {
                const QImage picture = action->icon().pixmap(kToolBarIconSize, mode).toImage();
                EXPECT_EQ(std::ranges::count(pictures, picture), 0) << action->toolTip().toStdString();
                pictures.push_back(picture);
            }
        }
    }
    EXPECT_EQ(Buttons().actions().size(), 24);
    EXPECT_EQ(pictures.size(), 2 * 18);
    EXPECT_FALSE(m_frame->Action(Paste).isEnabled());
    EXPECT_EQ(m_frame->Action(Cut).shortcuts().value(1), QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    InDialog<CAboutDlg>([&] { Do(About); });
    InDialog<QPageSetupDialog>([&] { Do(PrinterSetup); });
    InDialog<QPrintPreviewDialog>([&] { Do(PrintPreview); });
    const auto printTo = [&](const QString& file) {
        InDialog<QPrintDialog>([&] { Do(Print); },
                               [&](QPrintDialog& dialog) {
                                   dialog.printer()->setOutputFileName(file);
                                   dialog.QDialog::done(QDialog::Accepted);
                               });
    };
    printTo("page.pdf");
    EXPECT_THAT(support::ReadFile("page.pdf"), HasSubstr("/Count 1"));
    EXPECT_EQ(MessageFrom([&] { printTo("missing/page.pdf"); }), "Cannot print to missing/page.pdf");

    Do(ToolBar);
    Do(StatusBar);
    EXPECT_FALSE(Buttons().isVisible() || m_frame->statusBar()->isVisible());
    Do(ToolBar);
    EXPECT_TRUE(Buttons().isVisible());
    Buttons().close();  // As a window manager does with a floating one.
    EXPECT_FALSE(m_frame->Action(ToolBar).isChecked());
}

TEST_F(Window, ConnectsRecordsAndPlays) {
    EXPECT_THAT(Enabled(), kIdle);
    Do(ID_SOCKET_OPEN);
    EXPECT_TRUE(Eventually([&] { return Pane("CONNECT") == "Connect 4"; }));
    EXPECT_THAT(Enabled(), ElementsAre(ID_SOCKET_CLOSE, ID_RECORD_START));
    Do(ID_RECORD_START);
    ASSERT_TRUE(Polls("r", 100));
    Do(ID_SOCKET_CLOSE);
    EXPECT_EQ(Pane("CONNECT"), "Disconnect");
    EXPECT_THAT(Enabled(), ElementsAre(ID_SOCKET_SETTING, ID_SOCKET_OPEN, ID_RECORD_STOP));
    Do(ID_RECORD_STOP);
    EXPECT_THAT(Enabled(), kIdle);

    const auto firstPoint = [&] { return m_document->Lock()->nodes.measurements.floor.m_clusters[0][0]; };
    Do(ID_STEP_FRAME);
    const Point inFirstFrame = firstPoint();
    Do(ID_PLAY);
    EXPECT_THAT(Enabled(), ElementsAre(ID_SOCKET_SETTING, ID_SOCKET_OPEN, ID_PLAY_STOP, ID_PAUSE));
    EXPECT_TRUE(Eventually([&] { return firstPoint() != inFirstFrame; }));
    Do(ID_PAUSE);
    EXPECT_THAT(Enabled(), kIdle);
    Do(ID_STEP_FRAME);
    EXPECT_NE(firstPoint(), inFirstFrame);
    Do(ID_PLAY);
    Do(ID_PLAY_STOP);
    Do(ID_STEP_FRAME);
    EXPECT_EQ(firstPoint(), inFirstFrame);
    Do(ID_PLAY);
    EXPECT_TRUE(Eventually([&] { return testing::Value(Enabled(), kIdle); }));
}

TEST_F(Window, FollowsAWorkerThatFailsAndShowsItsMessage) {
    Do(ID_SOCKET_OPEN);
    ASSERT_TRUE(Polls("r"));
    m_site[2].SetBehaviour(sim::Behaviour::Drop);
    EXPECT_TRUE(support::Eventually([&] { return !m_document->m_running; }))
        << "the worker waits for the window";
    EXPECT_EQ(MessageFrom([] {}), "ending connection\n");
    EXPECT_TRUE(Eventually([&] { return Pane("CONNECT") == "Disconnect"; }));
    EXPECT_THAT(Enabled(), kIdle);
}

TEST_F(Window, FailuresThatComeTogetherShareOneBox) {
    support::WriteFile("tracking", "in the way");
    support::WriteFile("updatetime", "in the way");
    Do(ID_SOCKET_OPEN);
    EXPECT_TRUE(Eventually([&] {
        const auto boxes = m_frame->findChildren<QMessageBox*>();
        return boxes.size() == 1 && boxes[0]->text().count("Cannot create") == 2;
    }));
}

TEST_F(Window, ClosingTellsOfARecordingThatCannotBeKept) {
    Do(ID_SOCKET_OPEN);
    Do(ID_RECORD_START);
    ASSERT_TRUE(Polls("r"));
    support::WriteFile(FilesIn("stream")[0] / "stream0.qzks/in the way", "");
    EXPECT_THAT(MessageFrom([&] { Do(Exit); }), HasSubstr("/stream0.qzks: Is a directory"));
    EXPECT_FALSE(m_frame->isVisible());
}

TEST_F(Window, SettingsAreTakenOnlyWithOk) {
    m_document->m_nodeIp[0] = "127.0.0.3";
    m_document->m_nodeIp[3] = "no address";
    const auto edit = [&](const char* button) {
        InDialog<CSettingDlg>(
            [&] { Do(ID_SOCKET_SETTING); },
            [&](CSettingDlg& dialog) {
                dialog.findChildren<QCheckBox*>()[0]->click();
                dialog.findChildren<QCheckBox*>()[2]->click();
                const auto fields = dialog.findChildren<QLineEdit*>();
                fields[0]->setFocus();
                fields[0]->selectAll();
                for (const char key : std::string("128\b7.1.\b9.x256.\b.")) {  // Neither x nor 256 is taken.
                    QTest::keyClick(dialog.focusWidget(), key);
                }
                EXPECT_EQ(fields[3]->text(), "3") << "Backspace steps back, and wipes nothing";
                QTest::keyClick(dialog.focusWidget(), '7');
                for (int field = 4; field < 8; ++field) {
                    fields[field]->clear();
                }
                for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
                    if (candidate->text() == button) {
                        candidate->click();
                    }
                }
                EXPECT_FALSE(dialog.isVisible());
            });
    };
    edit("キャンセル");
    EXPECT_EQ(Pane("NODE"), "Node 1:* 2:* 3:* 4:*");
    EXPECT_EQ(m_document->m_nodeIp[0], "127.0.0.3");
    edit("OK");
    EXPECT_EQ(Pane("NODE"), "Node 1:  2:* 3:  4:*");
    EXPECT_THAT(m_document->m_nodeIp,
                ElementsAre("127.19.25.7", "0.0.0.0", Site::Address(2), "255.255.255.255"));
    EXPECT_EQ(Settings::Read().nodeIp, m_document->m_nodeIp);
}

TEST_F(Window, SavesAndOpensDocuments) {
    Do(ID_SOCKET_OPEN);
    ASSERT_TRUE(Polls("r"));
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        ChooseFile(SaveAs, name);
    }
    EXPECT_EQ(m_frame->windowTitle(), "e.qzk - host");
    Do(ID_VIEW_SWITCH);
    Do(Save);
    Do(ID_VIEW_SWITCH);
    Do(ID_RECORD_START);
    ASSERT_TRUE(Polls("r"));

    Do(New);
    EXPECT_THAT(Enabled(), kIdle);
    EXPECT_EQ(FilesIn(FilesIn("stream")[0]).size(), 1);
    EXPECT_EQ(m_document->Lock()->nodes.survey.m_mergedMapCount, 1);
    EXPECT_EQ(m_frame->windowTitle(), "host");

    Do(ID_PLAY);
    ChooseFile(Open, "e.qzk");
    EXPECT_THAT(Enabled(), kIdle);
    EXPECT_EQ(Pane("VIEWMODE"), "MODE 1");
    EXPECT_GT(m_document->Lock()->nodes.survey.m_mergedMapCount, 1000);

    EXPECT_THAT(Drop("c.qzk"), ElementsAre(Qt::CopyAction, Qt::CopyAction, Qt::CopyAction));
    EXPECT_TRUE(Eventually([&] { return m_frame->windowTitle() == "c.qzk - host"; }));
    EXPECT_EQ(Pane("VIEWMODE"), "MODE 2");

    QMenu& menu = *m_frame->menuBar()->actions()[0]->menu();
    menu.popup({0, 0});
    menu.hide();
    const QList<QAction*> recent = menu.actions().mid(9, 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(recent[i]->text(),
                  QString("&%1 %2/%3.qzk").arg(i + 1).arg(QDir::currentPath()).arg("cedb"[i]));
    }
    EXPECT_FALSE(recent[4]->isVisible());
    std::filesystem::resize_file("b.qzk", 100);
    EXPECT_THAT(MessageFrom([&] { recent[3]->trigger(); }), HasSubstr("b.qzk: the file is too short"));
    EXPECT_EQ(m_frame->windowTitle(), "c.qzk - host");
    recent[1]->trigger();
    EXPECT_TRUE(Eventually([&] { return Pane("VIEWMODE") == "MODE 1"; }));
}

TEST_F(Window, AWrongFileDisturbsNeitherTrackingNorRecording) {
    Do(ID_SOCKET_OPEN);
    Do(ID_RECORD_START);
    support::WriteFile("picture.QZK", "no document");
    EXPECT_THAT(Drop("picture.png"), ElementsAre(Qt::IgnoreAction));
    EXPECT_THAT(Drop("picture.QZK", Qt::MoveAction), ElementsAre(Qt::IgnoreAction));
    EXPECT_THAT(MessageFrom([&] { Drop("picture.QZK"); }), HasSubstr("picture.QZK: the file is too short"));
    ASSERT_THAT(Enabled(), ElementsAre(ID_SOCKET_CLOSE, ID_RECORD_STOP));
    EXPECT_TRUE(Polls("r"));
}

TEST_F(Window, AnOpenRequestWaitsForTheDialog) {
    m_document->Save("room.qzk");
    InDialog<CAboutDlg>([&] { Do(About); },
                        [&](CAboutDlg&) {
                            m_frame->OnOpenRequest("room.qzk");
                            QTest::qWait(200);
                            EXPECT_EQ(m_frame->windowTitle(), "host");
                        });
    EXPECT_TRUE(Eventually([&] { return m_frame->windowTitle() == "room.qzk - host"; }));
}

TEST_F(Window, GesturesMoveTheCamera) {
    const Camera::Pose& pose = View().SceneCamera().Current();
    const QImage before = Canvas().grabFramebuffer();
    EXPECT_EQ(Drag(Qt::LeftButton, {-350, 20}).spinDegrees, -55 - 175);
    EXPECT_EQ(pose.spinDegrees, -45);
    EXPECT_EQ(pose.tiltDegrees, -50);
    EXPECT_NE(Canvas().grabFramebuffer(), before);

    QTest::mouseDClick(m_frame->windowHandle(), Qt::LeftButton, {}, {300, 300});
    EXPECT_TRUE(Redraws([&] { Drag(Qt::LeftButton, {390, 0}); }));
    EXPECT_TRUE(Redraws([&] { Drag(Qt::MiddleButton, {-100, -50}); }));
    EXPECT_EQ(pose.spinDegrees, 30);
    EXPECT_THAT(pose.offset, ElementsAre(testing::FloatEq(-1), testing::FloatEq(-std::sqrt(3.0F)), 1));

    QWheelEvent wheel({300, 300}, {}, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false);
    EXPECT_TRUE(Redraws([&] { QApplication::sendEvent(&View(), &wheel); }));
    EXPECT_FLOAT_EQ(pose.zoom, 0.00121F);
    EXPECT_TRUE(Redraws([&] { QTest::mouseDClick(&View(), Qt::LeftButton); }));
    EXPECT_TRUE(Redraws([&] { Do(ID_VIEW_SWITCH); }));
}

TEST_F(Window, TrackingSceneShowsThingsWhereTheyAre) {
    {
        const auto contents = m_document->Lock();
        contents->nodes.measurements.m_nodePose.fill({.x = -1900, .y = -3100});
        contents->tracks.m_targets[40] = CTarget{7, 2100, -1100};
        contents->tracks.m_targets[41] = CTarget{8, kUnsetCoordinate, kUnsetCoordinate};
        contents->tracks.m_grid[55][20] = 1;
        contents->tracks.particles.m_particlePos[0] = {1100, 3100};
    }
    EXPECT_NE(ColourAt(2100, -1100, 1700), Qt::black);  // A head.
    EXPECT_EQ(ColourAt(-2100, 1100, 0), Qt::black);
    EXPECT_EQ(ColourAt(-100, 100, 0), Qt::black);
    const QColor cell = ColourAt(-1900, 2100, 0);
    EXPECT_GT(cell.red(), cell.green() + 20);
    const QColor cone = ColourAt(-1900, -3100, 200);
    EXPECT_GT(cone.green(), cone.red() + 20);
    EXPECT_TRUE(IsDrawnAt(1100, 3100, 0));   // The particle,
    EXPECT_TRUE(IsDrawnAt(1000, 2100, 0));   // a line of the grid,
    EXPECT_FALSE(IsDrawnAt(1100, 2100, 0));  // and the cell beside it.

    // Moved by a metre and tilted on its side, the room has its point (x, y, z) at (z, y - 1000, -x).
    Drag(Qt::LeftButton, {0, 90});
    Drag(Qt::MiddleButton, {-50, 0});
    EXPECT_TRUE(IsDrawnAt(1700, -2100, -2100));  // The head,
    EXPECT_TRUE(IsDrawnAt(775, -2100, -2100));   // and the body.
    EXPECT_FALSE(IsDrawnAt(775, -1100, -2100));
}

TEST_F(Window, SetUpSceneAndNodeViewsShowTheCameraImages) {
    // The node sees the colour below its horizon, and black above.
    const auto show = [&](int node, const QColor& colour) {
        for (int part = 0; part < 64; ++part) {
            const cv::Mat pixels(
                1, 256, CV_8UC3,
                part < 32 ? cv::Scalar(colour.blue(), colour.green(), colour.red()) : cv::Scalar());
            m_site.Script(node, 'i' + std::to_string(part), {std::string(pixels.datastart, pixels.dataend)});
        }
    };
    const QColor green(60, 200, 0);
    for (int node = 0; node < kNodeCount; ++node) {
        m_site.Script(node, "t", {" 1" + support::Bytes(-2000, -2000)});
        show(node, node == 0 ? green : Qt::black);
    }
    Do(ID_VIEW_SWITCH);
    EXPECT_EQ(Pane("VIEWMODE"), "MODE 1");
    Do(ID_NODE_IMAGE_VIEW);
    const auto& views = View().children();
    auto& firstView = *static_cast<QWidget*>(views[views.size() - 4]);
    auto& lastView = *static_cast<QWidget*>(views.back());
    EXPECT_FALSE(firstView.isVisible());
    Do(ID_SOCKET_OPEN);
    ASSERT_TRUE(Polls("t"));

    EXPECT_EQ(ColourAt(-4500, 0, 1600), QColor(40, 90, 150));       // A window in the far wall,
    EXPECT_EQ(ColourAt(-4500, 1500, 1600), QColor(160, 195, 225));  // and the wall beside it.
    EXPECT_EQ(ColourAt(-1850, -2000, 1100), green);
    EXPECT_TRUE(Eventually(
        [&] { return firstView.isVisible() && firstView.grab().toImage().pixelColor(80, 110) == green; }));
    EXPECT_EQ(firstView.grab().toImage().pixelColor(80, 10), Qt::black);
    EXPECT_EQ(lastView.geometry(), QRect(2, 368, 160, 120));
    show(0, Qt::red);
    EXPECT_TRUE(Eventually([&] { return firstView.grab().toImage().pixelColor(80, 110) == Qt::red; }));

    Do(ID_TRACKING_OBJECT_ALPHA);  // Now the other nodes' black paints over it.
    EXPECT_EQ(ColourAt(-1850, -2000, 1100), Qt::black);
    Do(ID_NODE_IMAGE_VIEW);
    EXPECT_FALSE(firstView.isVisible());
}

TEST_F(Window, RendererCopesWithoutMultitextureAndWithoutHeight) {
    Canvas().grabFramebuffer();
    Canvas().makeCurrent();
    CDrawGL renderer;
    EXPECT_FALSE(renderer.Init([&](std::string_view name) {
        return name == "glMultiTexCoord4svARB" ? nullptr : Canvas().context()->getProcAddress(name.data());
    }));
    CDrawGL::Resize(100, 0);
    for (const int viewMode : {kSetupMode, kTrackingMode, 3}) {
        renderer.Render(viewMode, *m_document->Lock(), true, {});
    }

    glDisable(GL_LIGHTING);  // As it would be, had the window's own renderer failed too.
    CDrawGL::Resize(400, 400);
    Camera fromAbove;
    fromAbove.Reset();
    m_document->Lock()->tracks.m_targets[0] = CTarget{7};
    renderer.Render(kTrackingMode, *m_document->Lock(), true, fromAbove);
    std::array<GLubyte, 3> head{};
    glReadPixels(200, 200, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, head.data());
    EXPECT_THAT(head, testing::Contains(testing::Gt(0)));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace host
