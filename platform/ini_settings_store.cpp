#include "platform/ini_settings_store.h"

#include "platform/settings_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>

namespace tessel {
namespace {

// Each key holds an entry "." that records that the key exists, and its values as "." + name.
// Key names never start with '.', so neither can be taken for a subkey.
const QString kKeyMarker = QStringLiteral(".");
const QString kValuePrefix = QStringLiteral(".");
const QString kDwordType = QStringLiteral("dword:");
const QString kStringType = QStringLiteral("sz:");

// The key's path in the file, or empty for a path that cannot be stored.
QString KeyPath(std::string_view key) {
    const QString path = QString::fromStdString(NormalizeKeyPath(key));
    for (const QString& component : path.split('/')) {
        if (component.startsWith('.')) return QString();
    }
    return path;
}

QString ValueEntry(const QString& keyPath, std::string_view name) {
    return keyPath + '/' + kValuePrefix + QString::fromStdString(NormalizeValueName(name));
}

bool KeyExists(QSettings& file, const QString& keyPath) {
    file.beginGroup(keyPath);
    const bool exists = !file.allKeys().isEmpty();
    file.endGroup();
    return exists;
}

// Hive files are UTF-8 text. The INI reader skips what it cannot parse, and the next write would
// silently drop it, so a file with NUL bytes or broken UTF-8 is treated as damaged up front.
bool HoldsBinary(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0')) return true;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError();
}

void SetAside(const QString& path) {
    const QString setAside = path + QStringLiteral(".corrupt");
    QFile::remove(setAside);
    if (!QFile::rename(path, setAside)) QFile::remove(path);
}

bool Flush(QSettings& file) {
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace

CIniSettingsStore::CIniSettingsStore(QString userFile, QString machineFile)
    : userFile(std::move(userFile)), machineFile(std::move(machineFile)) {}

const QString& CIniSettingsStore::HiveFile(SettingsHive hive) const {
    return hive == SettingsHive::kCurrentUser ? userFile : machineFile;
}

std::unique_ptr<QLockFile> CIniSettingsStore::Guard(SettingsHive hive) const {
    // Long enough for any other copy's single change; a copy that died holding it is noticed at
    // once by its process id.
    constexpr int kWaitMs = 5000;
    const QString& path = HiveFile(hive);
    // The user's folder is made here as a write would make it; the machine-wide one is the
    // installation's.
    if (hive == SettingsHive::kCurrentUser) QDir().mkpath(QFileInfo(path).absolutePath());
    auto guard = std::make_unique<QLockFile>(path + QStringLiteral(".guard"));
    if (!guard->tryLock(kWaitMs)) return nullptr;
    return guard;
}

std::unique_ptr<QSettings> CIniSettingsStore::Open(SettingsHive hive) const {
    const QString& path = HiveFile(hive);
    if (HoldsBinary(path)) SetAside(path);
    auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (file->status() != QSettings::FormatError) return file;
    file.reset();
    SetAside(path);
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool CIniSettingsStore::CreateKey(SettingsHive hive, std::string_view key, bool* wasCreated) {
    if (wasCreated) *wasCreated = false;
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty()) return false;
    const auto guard = Guard(hive);
    const auto file = Open(hive);
    if (KeyExists(*file, keyPath)) return true;
    if (!file->isWritable()) return false;
    QString path;
    for (const QString& component : keyPath.split('/')) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + component;
        file->setValue(path + '/' + kKeyMarker, QString());
    }
    if (!Flush(*file)) return false;
    if (wasCreated) *wasCreated = true;
    return true;
}

std::optional<QString> CIniSettingsStore::ReadTyped(SettingsHive hive, std::string_view key,
                                                    std::string_view name,
                                                    const QString& type) const {
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty() || name.empty()) return std::nullopt;
    const auto guard = Guard(hive);
    const QVariant value = Open(hive)->value(ValueEntry(keyPath, name));
    // A value edited by hand into a list or a serialised variant is no value of ours.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = value.toString();
    if (!text.startsWith(type)) return std::nullopt;
    return text.mid(type.size());
}

std::optional<std::uint32_t> CIniSettingsStore::ReadDword(SettingsHive hive, std::string_view key,
                                                          std::string_view name) const {
    const std::optional<QString> digits = ReadTyped(hive, key, name, kDwordType);
    if (!digits || digits->size() != 8) return std::nullopt;
    bool ok = false;
    const uint value = digits->toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return std::uint32_t(value);
}

std::optional<std::string> CIniSettingsStore::ReadString(SettingsHive hive, std::string_view key,
                                                         std::string_view name) const {
    const std::optional<QString> text = ReadTyped(hive, key, name, kStringType);
    if (!text) return std::nullopt;
    return text->toStdString();
}

bool CIniSettingsStore::Write(SettingsHive hive, std::string_view key, std::string_view name,
                              const QString& encoded) {
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty() || name.empty()) return false;
    const auto guard = Guard(hive);
    const auto file = Open(hive);
    if (!file->isWritable() || !KeyExists(*file, keyPath)) return false;
    file->setValue(ValueEntry(keyPath, name), encoded);
    return Flush(*file);
}

bool CIniSettingsStore::WriteDword(SettingsHive hive, std::string_view key, std::string_view name,
                                   std::uint32_t value) {
    return Write(hive, key, name, kDwordType + QStringLiteral("%1").arg(value, 8, 16, QChar('0')));
}

bool CIniSettingsStore::WriteString(SettingsHive hive, std::string_view key, std::string_view name,
                                    std::string_view value) {
    return Write(hive, key, name,
                 kStringType + QString::fromUtf8(value.data(), qsizetype(value.size())));
}

bool CIniSettingsStore::DeleteTree(SettingsHive hive, std::string_view key) {
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty()) return false;
    const auto guard = Guard(hive);
    const auto file = Open(hive);
    if (!file->isWritable() || !KeyExists(*file, keyPath)) return false;
    file->remove(keyPath);
    return Flush(*file);
}

std::unique_ptr<CIniSettingsStore> OpenSettingsStore() {
    return std::make_unique<CIniSettingsStore>(UserSettingsFolder() + "/user-settings.ini",
                                               SystemSettingsFolder() + "/machine-settings.ini");
}

}  // namespace tessel
