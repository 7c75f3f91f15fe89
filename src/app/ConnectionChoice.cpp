/*
 * Picks the database in order: the --server text, then the server setting, then the demo folder. A
 * TLS setting without its own ca takes the server_ca setting. The demo folder is made ready before
 * use, and an embedded folder is checked by opening its engine.
 */
#include "app/ConnectionChoice.h"

#include "app/Settings.h"
#include "demo/DemoData.h"
#include "engine/Engine.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace dudodu {

std::optional<TConnectionChoice> ChooseConnection(const QString& commandLine, const QSettings& settings,
                                                  const QString& demoFolder, QString* error) {
    QString text = commandLine.trimmed();
    // A command-line value of blanks only is trimmed to empty and falls back to the setting.
    if (text.isEmpty()) text = ReadSetting(settings, settings::kServer);
    if (text.isEmpty()) {
        TConnectionChoice choice;
        choice.setting.kind = TConnectionSetting::Kind::Embedded;
        // Made absolute so later steps do not depend on the working directory.
        choice.setting.folder = QFileInfo(demoFolder).absoluteFilePath();
        choice.demo = true;
        return choice;
    }
    auto setting = parseConnectionSetting(text, error);
    if (!setting) return std::nullopt;
    // A ca given in the server text itself wins over server_ca; the setting's path is made
    // absolute as well.
    if (setting->kind == TConnectionSetting::Kind::Tls && setting->caFile.isEmpty()) {
        const QString ca = ReadSetting(settings, settings::kServerCa);
        if (!ca.isEmpty()) setting->caFile = QFileInfo(ca).absoluteFilePath();
    }
    return TConnectionChoice{*setting, false};
}

QString DefaultDemoFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/demo");
}

bool EnsureDemoDatabase(const QString& folder, const std::function<void(double, const QString&)>& progress,
                        QString* error) {
    const QString firstFile =
        QDir(folder).filePath(engine::Engine::fileName(engine::Engine::databaseNames().first()));
    // Only the first database's file is looked for. When it exists the folder counts as made and
    // nothing is created.
    if (QFileInfo::exists(firstFile)) return true;

    // Only the parent of folder is created here; folder itself is left to createDemoDatabase.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath())) {
        *error = QStringLiteral("Cannot create the folder %1.").arg(QFileInfo(folder).absolutePath());
        return false;
    }
    demo::DemoOptions options;
    options.progress = progress;
    return demo::createDemoDatabase(folder, options, error);
}

bool CheckDatabaseFolder(const QString& folder, QString* error) {
    // The opened engine is not kept; only whether open succeeded counts.
    return engine::Engine::open(folder, error) != nullptr;
}

} // namespace dudodu
