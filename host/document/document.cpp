#include "host/document/document.h"

#include <iostream>

#include "host/common/file.h"

namespace host {

ChostDoc::ChostDoc() {
    const Settings settings = Settings::Read();
    m_nodeIp = settings.nodeIp;
    m_contents.nodes.measurements.m_nodeActive = settings.nodeActive;
    m_viewMode = settings.viewMode;
    OnNewDocument();
}

ChostDoc::~ChostDoc() {
    try {
        WriteSettings();
    } catch (const FileError& error) {
        std::cerr << error.what() << '\n';  // The window is gone by now.
    }
}

void ChostDoc::OnNewDocument() {
    m_connectedCount = 0;
    m_running = false;
    m_showNodeImages = false;
    m_imageAlpha = true;
    m_recording = false;
    m_playing = false;

    const auto contents = Lock();
    auto& [measurements, survey, transfer] = contents->nodes;
    transfer = {};
    measurements.m_detectionCount = {};
    measurements.floor.m_clusterCount = 0;
    measurements.floor.m_clusterSize = {};
    survey.m_mapPointCount = {};
    survey.m_mergedMapCount = 1;
    survey.m_nodeTargetCount = {};
    survey.ClearTracks(kUnsetCoordinate);
    contents->tracks.particles.m_particleCount = kMaxParticles;
    contents->tracks.particles.m_particleLabel = {};
}

std::unique_ptr<DocumentFile> ChostDoc::Read(const std::filesystem::path& path) const {
    auto file = std::make_unique<DocumentFile>();
    file->nodes = Lock()->nodes;
    file->Read(path);
    return file;
}

void ChostDoc::Load(const DocumentFile& file) {
    Lock()->nodes = file.nodes;
    m_connectedCount = file.connectedCount;
    m_viewMode = file.viewMode;
}

void ChostDoc::Save(const std::filesystem::path& path) const {
    const auto file = std::make_unique<DocumentFile>();
    file->nodes = Lock()->nodes;
    file->connectedCount = m_connectedCount;
    file->viewMode = m_viewMode;
    file->Write(path);
}

void ChostDoc::WriteSettings() const {
    Settings{m_nodeIp, ActiveFlags(), m_viewMode}.Write();
}

}  // namespace host
