// The client's settings in one place: where they are kept (~/.config/dudodu/dudodu.conf, the registry
// key HKCU\Software\dudodu\dudodu on Windows) and each item with its key and default. A new setting
// is added here, and to the README's list.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace dudodu {

struct TSettingItem {
    const char* key;
    const char* defaultValue;
};

namespace settings {
// Where the data is: embedded:DIR or tls://HOST:PORT[?ca=FILE]; empty: the demo database.
inline constexpr TSettingItem kServer{"server", ""};
// A PEM certificate that a tls:// server is trusted by besides the system CAs.
inline constexpr TSettingItem kServerCa{"server_ca", ""};
// Where the updater program is published (an address ending in "/").
inline constexpr TSettingItem kUpdateUrl{"updateUrl", ""};
// The university's web report site (scheme and host) the report buttons open; empty: the client
// builds the reports itself.
inline constexpr TSettingItem kReportSite{"reportSite", ""};
} // namespace settings

// The user's settings of the client.
inline std::unique_ptr<QSettings> OpenClientSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("dudodu"), QStringLiteral("dudodu"));
}

// An item's value, blanks trimmed; its default when the item is not set.
inline QString ReadSetting(const QSettings& store, const TSettingItem& item) {
    return store.value(QLatin1String(item.key), QString::fromUtf8(item.defaultValue)).toString().trimmed();
}

} // namespace dudodu
