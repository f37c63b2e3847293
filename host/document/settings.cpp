#include "host/document/settings.h"

#include <QSettings>

#include "host/common/file.h"

namespace host {
namespace {

constexpr std::size_t kMaxAddressLength = 31;
constexpr const char* kViewModeKey = "Host_View/View_Mode";

QString AddressKey(int node) {
    return QString("Node_IP_Address/Node%1").arg(node + 1);
}

QString ActiveKey(int node) {
    return QString("Node_Active/Node%1").arg(node + 1);
}

void ReadInt(const QSettings& store, const QString& key, int& value) {
    bool isNumber = false;
    if (const int stored = store.value(key).toInt(&isNumber); isNumber) {
        value = stored;
    }
}

}  // namespace

Settings Settings::Read() {
    const QSettings store(kOrganizationName, kApplicationName);
    Settings settings;
    for (int node = 0; node < kNodeCount; ++node) {
        const QVariant stored = store.value(AddressKey(node));
        const std::string address = stored.toString().toStdString();
        if (stored.isValid() && address.size() <= kMaxAddressLength) {
            settings.nodeIp[node] = address;
        }
        ReadInt(store, ActiveKey(node), settings.nodeActive[node]);
    }
    ReadInt(store, kViewModeKey, settings.viewMode);
    return settings;
}

void Settings::Write() const {
    QSettings store(kOrganizationName, kApplicationName);
    for (int node = 0; node < kNodeCount; ++node) {
        store.setValue(AddressKey(node), QString::fromStdString(nodeIp[node]));
        store.setValue(ActiveKey(node), nodeActive[node]);
    }
    store.setValue(kViewModeKey, viewMode);
    store.sync();
    if (store.status() == QSettings::AccessError) {
        throw FileError("write", store.fileName().toStdString(), "the settings are not kept");
    }
}

}  // namespace host
