#include "platform/ini_settings_store.h"

#include "files/whole_file_writer.h"
#include "platform/settings_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tessel {
namespace {

// Each key holds an entry "." that records that the key exists, and its values as "." + name.
// Key names never start with '.', so neither can be taken for a subkey.
const QString kKeyMarker = QStringLiteral(".");
const QString kValuePrefix = QStringLiteral(".");
const QString kDwordType = QStringLiteral("dword:");
const QString kStringType = QStringLiteral("sz:");

// Settings files hold a few kilobytes; one this large is damage, and reading it all for every
// operation would keep the program from starting.
constexpr qint64 kMaxHiveBytes = 1024 * 1024;
// Copies of damaged files kept beside the hive; older ones are removed.
constexpr int kKeptDamagedCopies = 5;

// The key's path in the file, or empty for a path that cannot be stored.
QString KeyPath(std::string_view key) {
    const QString path = QString::fromStdString(NormalizeKeyPath(key));
    if (path.startsWith(u'.') || path.contains(QLatin1String("/."))) return QString();
    return path;
}

QString ValueEntry(const QString& keyPath, std::string_view name) {
    return keyPath + '/' + kValuePrefix + QString::fromStdString(NormalizeValueName(name));
}

bool KeyExists(const IniEntries& entries, const QString& keyPath) {
    const QString below = keyPath + u'/';
    const auto first = entries.lower_bound(below);
    return first != entries.end() && first->first.startsWith(below);
}

std::filesystem::path DiskPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

struct tagHiveBytes {
    QByteArray bytes;
    bool oversized = false;
};

tagHiveBytes ReadHiveBytes(CFileSystem& files, const std::filesystem::path& path) {
    tagHiveBytes read;
    const std::unique_ptr<CFileStream> file = files.OpenForReading(path);
    if (!file) return read;
    read.oversized = file->GetLength() > std::uint64_t(kMaxHiveBytes);
    read.bytes.resize(read.oversized ? kMaxHiveBytes : qsizetype(file->GetLength()));
    read.bytes.resize(qsizetype(file->Read(read.bytes.data(), std::size_t(read.bytes.size()))));
    // Of a file cut short here, the last line is only part of one.
    if (read.oversized) read.bytes.truncate(read.bytes.lastIndexOf('\n') + 1);
    return read;
}

// "<file>.damaged-<date>-<time>", unique among the copies already kept.
QString DamagedCopyName(CFileSystem& files, const QString& path) {
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; files.OpenForReading(DiskPath(name)); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

void RemoveOldDamagedCopies(const QString& path) {
    const QFileInfo hive(path);
    const QDir folder(hive.absolutePath());
    const QStringList copies = folder.entryList({hive.fileName() + QStringLiteral(".damaged-*")},
                                                QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = kKeptDamagedCopies; i < copies.size(); ++i)
        QFile::remove(folder.filePath(copies[i]));
}

// How a lost entry is named to the user: the value and the key that held it.
QString ShownName(const QString& entry) {
    const qsizetype slash = entry.lastIndexOf(u'/');
    QString name = entry.mid(slash + 1);
    if (name.startsWith(kValuePrefix)) name.remove(0, kValuePrefix.size());
    QString key = entry.left(qMax<qsizetype>(slash, 0));
    key.replace(u'/', u'\\');
    if (name.isEmpty()) return QStringLiteral("the key %1").arg(key);
    return key.isEmpty() ? name : QStringLiteral("%1 (in %2)").arg(name, key);
}

}  // namespace

CIniSettingsStore::CIniSettingsStore(QString userFile, QString machineFile, CFileSystem& files)
    : userFile(std::move(userFile)),
      machineFile(std::move(machineFile)),
      files(files),
      hivePaths{DiskPath(this->userFile), DiskPath(this->machineFile)} {}

const QString& CIniSettingsStore::HiveFile(SettingsHive hive) const {
    return hive == SettingsHive::kCurrentUser ? userFile : machineFile;
}

std::unique_ptr<QLockFile> CIniSettingsStore::Guard(SettingsHive hive) const {
    // Only files on the disk are shared with other processes.
    if (&files != &CFileSystem::Disk()) return nullptr;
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

IniEntries& CIniSettingsStore::Load(SettingsHive hive) const {
    const QString& path = HiveFile(hive);
    tagHiveBytes hiveBytes = ReadHiveBytes(files, hivePaths[int(hive)]);
    tagParsedHive& last = parsed[int(hive)];
    // The file as this store last left it, or as it last found it damaged and told of it.
    if (!last.text.isNull() && hiveBytes.bytes == last.text) return last.entries;
    tagIniRead read = ParseIniText(hiveBytes.bytes);
    const bool damaged = read.Damaged() || hiveBytes.oversized;
    last = {hiveBytes.bytes, std::move(read.entries)};
    if (!damaged) return last.entries;

    tagSettingsDamage found{path,
                            {},
                            read.lostKeys,
                            read.unreadableLines,
                            hiveBytes.oversized,
                            hive == SettingsHive::kLocalMachine};
    // The installation's file is left exactly as it is and read as far as it reads.
    if (!found.installation) {
        // The damaged file is kept under a new name, and the mended one takes its place: the
        // next start reads a sound file.
        const QString copy = DamagedCopyName(files, path);
        if (files.Rename(hivePaths[int(hive)], DiskPath(copy))) {
            found.copy = copy;
            if (&files == &CFileSystem::Disk()) RemoveOldDamagedCopies(path);
        }
        // A file that cannot be mended now is told of once all the same.
        if (!Save(hive)) last.text = hiveBytes.bytes;
    }
    damage.push_back(found);
    return last.entries;
}

bool CIniSettingsStore::Save(SettingsHive hive) const {
    tagParsedHive& hiveState = parsed[int(hive)];
    QByteArray text = FormatIniText(hiveState.entries);
    if (&files == &CFileSystem::Disk()) QDir().mkpath(QFileInfo(HiveFile(hive)).absolutePath());
    const int error =
        WriteWholeFile(hivePaths[int(hive)],
                       std::span(reinterpret_cast<const std::uint8_t*>(text.constData()),
                                 std::size_t(text.size())),
                       files);
    // The values changed in place no longer match the file: it is read again next time.
    hiveState.text = error == 0 ? std::move(text) : QByteArray();
    return error == 0;
}

std::vector<tagSettingsDamage> CIniSettingsStore::CheckHives() {
    for (const SettingsHive hive : {SettingsHive::kCurrentUser, SettingsHive::kLocalMachine}) {
        const auto guard = Guard(hive);
        Load(hive);
    }
    return std::exchange(damage, {});
}

bool CIniSettingsStore::CreateKey(SettingsHive hive, std::string_view key, bool* wasCreated) {
    if (wasCreated) *wasCreated = false;
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty()) return false;
    if (const IniEntries* sound = ReadUnguarded(hive); sound && KeyExists(*sound, keyPath))
        return true;
    std::unique_ptr<QLockFile> guard;
    IniEntries& entries = ForChange(hive, guard);
    if (KeyExists(entries, keyPath)) return true;
    QString path;
    for (const QString& component : keyPath.split('/')) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + component;
        entries[path + '/' + kKeyMarker] = tagIniValue{};
    }
    if (!Changed(hive)) return false;
    if (wasCreated) *wasCreated = true;
    return true;
}

IniEntries& CIniSettingsStore::ForChange(SettingsHive hive, std::unique_ptr<QLockFile>& guard) {
    tagBatch& batch = batches[int(hive)];
    if (!batch.open) {
        guard = Guard(hive);
        return Load(hive);
    }
    // A batch takes the hive at its first change only: one that changes nothing, as the copy of
    // the first start on every later start, costs no lock.
    if (!batch.holding) {
        batch.guard = Guard(hive);
        Load(hive);
        batch.holding = true;
    }
    return parsed[int(hive)].entries;
}

bool CIniSettingsStore::Changed(SettingsHive hive) {
    tagBatch& batch = batches[int(hive)];
    if (!batch.open) return Save(hive);
    batch.changed = true;
    return true;
}

bool CIniSettingsStore::ChangeTogether(SettingsHive hive, const std::function<bool()>& changes) {
    tagBatch& batch = batches[int(hive)];
    batch.open = true;
    const bool keep = changes();
    bool landed = keep;
    if (batch.changed) {
        if (keep)
            landed = Save(hive);
        else
            // The values changed in place are dropped: the next operation reads the file again.
            parsed[int(hive)].text = QByteArray();
    }
    batch = tagBatch{};
    return landed;
}

const IniEntries* CIniSettingsStore::ReadUnguarded(SettingsHive hive) const {
    // The file does not hold a batch's changes yet, and no other store changes it meanwhile.
    if (batches[int(hive)].holding) return &parsed[int(hive)].entries;
    const tagHiveBytes now = ReadHiveBytes(files, hivePaths[int(hive)]);
    if (now.oversized) return nullptr;
    tagParsedHive& last = parsed[int(hive)];
    if (!last.text.isNull() && now.bytes == last.text) return &last.entries;
    tagIniRead read = ParseIniText(now.bytes);
    if (read.Damaged()) return nullptr;
    last = {now.bytes, std::move(read.entries)};
    return &last.entries;
}

std::optional<QString> CIniSettingsStore::ReadTyped(SettingsHive hive, std::string_view key,
                                                    std::string_view name,
                                                    const QString& type) const {
    const QString keyPath = KeyPath(key);
    if (keyPath.isEmpty() || name.empty()) return std::nullopt;
    const IniEntries* sound = ReadUnguarded(hive);
    std::unique_ptr<QLockFile> guard;
    if (!sound) guard = Guard(hive);
    const IniEntries& entries = sound ? *sound : Load(hive);
    const auto value = entries.find(ValueEntry(keyPath, name));
    // A value edited by hand into a list or a serialised variant is no value of ours.
    if (value == entries.end() || !value->second.plain) return std::nullopt;
    const QString& text = value->second.text;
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
    std::unique_ptr<QLockFile> guard;
    IniEntries& entries = ForChange(hive, guard);
    if (!KeyExists(entries, keyPath)) return false;
    entries[ValueEntry(keyPath, name)] = tagIniValue{encoded};
    return Changed(hive);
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
    std::unique_ptr<QLockFile> guard;
    IniEntries& entries = ForChange(hive, guard);
    if (!KeyExists(entries, keyPath)) return false;
    const QString below = keyPath + u'/';
    for (auto entry = entries.lower_bound(below);
         entry != entries.end() && entry->first.startsWith(below);)
        entry = entries.erase(entry);
    return Changed(hive);
}

QString SettingsDamageMessage(const std::vector<tagSettingsDamage>& damage) {
    QStringList parts;
    for (const tagSettingsDamage& hive : damage) {
        QString part = hive.installation ? QStringLiteral(
                                               "The default settings of this installation (%1) are "
                                               "damaged. The program leaves that file as it is and "
                                               "uses what still reads of it.")
                                               .arg(QDir::toNativeSeparators(hive.file))
                                         : QStringLiteral(
                                               "Your settings file (%1) was damaged. Every setting "
                                               "that could still be read was kept.")
                                               .arg(QDir::toNativeSeparators(hive.file));
        if (hive.oversized)
            part += QStringLiteral(
                        "\nThe file was far larger than settings ever are; only its "
                        "first %1 KB were read.")
                        .arg(kMaxHiveBytes / 1024);
        if (!hive.lostValues.isEmpty()) {
            QStringList names;
            for (const QString& entry : hive.lostValues) names << ShownName(entry);
            names.removeDuplicates();
            part +=
                QStringLiteral("\nThese could not be read and are back at their defaults:\n  ") +
                names.join(QStringLiteral("\n  "));
        }
        if (hive.unreadableLines > 0)
            part += QStringLiteral("\n%1 damaged line(s) could not be read at all.")
                        .arg(hive.unreadableLines);
        if (!hive.copy.isEmpty())
            part += QStringLiteral("\nA copy of the damaged file was kept as %1.")
                        .arg(QDir::toNativeSeparators(hive.copy));
        parts << part;
    }
    return parts.join(QStringLiteral("\n\n"));
}

std::unique_ptr<CIniSettingsStore> OpenSettingsStore() {
    return std::make_unique<CIniSettingsStore>(UserSettingsFolder() + "/user-settings.ini",
                                               SystemSettingsFolder() + "/machine-settings.ini");
}

}  // namespace tessel
