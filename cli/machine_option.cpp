/*
 * Works out which machine model a command serves, and reads layout lengths into whole millimetres.
 * MachineOption takes --machine first and opens the settings store only without it, keeping beside
 * the model a note of where it came from. MachineText and MachineJson later turn that note and the
 * model's hoop into the answer. A function that returns empty has already reported why, so its
 * caller only picks the exit code.
 */
#include "cli/machine_option.h"

#include "cli/command.h"
#include "cli/options.h"
#include "document/hoop_table.h"
#include "document/machine_models.h"
#include "document/settings.h"
#include "document/units.h"
#include "platform/ini_settings_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QJsonArray>

namespace tessel::cli {
namespace {

const QString kMachine = QStringLiteral("machine");
// The same numbers are spelled out in the help of --machine and in the message about a stored
// model, so a new model has to be added in all three places.
const std::vector<int> kMachineTypes = {1, 3, 5, 6, 7, 10};
constexpr int kSmallestLength = 100;
constexpr int kLargestLength = 3300;

}  // namespace

void AddMachineOption(QCommandLineParser& parser, const QString& effect) {
    parser.addOption({kMachine,
                      QStringLiteral("The machine model: 1, 3, 5, 6, 7 or 10 (default: the model "
                                     "stored in your settings, as chosen in ModelPicker). %1")
                          .arg(effect),
                      QStringLiteral("T")});
}

// Meant for use after MachineOption came back empty: a bad --machine is the user's usage error, a
// bad stored model is a failure.
int MachineFailureCode(const QCommandLineParser& parser) {
    return parser.isSet(kMachine) ? kUsageError : kFailure;
}

std::optional<tagMachineChoice> MachineOption(const QCommandLineParser& parser) {
    if (parser.isSet(kMachine)) {
        const std::optional<int> given = ChoiceOption(parser, kMachine, kMachineTypes);
        if (!given) return std::nullopt;
        return tagMachineChoice{*given, tagMachineChoice::kGiven};
    }
    const auto store = OpenSettingsStore();
    tagMachineChoice chosen{int(kDefaultMachineType), tagMachineChoice::kProgramDefault};
    // The first value found ends the search, even if it is no known model: a bad user value is
    // reported below and not replaced by the installation's.
    if (const auto user =
            store->ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue)) {
        chosen = {int(*user), tagMachineChoice::kUserSettings};
    } else if (const auto installation =
                   store->ReadDword(SettingsHive::kLocalMachine, kProductKey, kMachineTypeValue)) {
        chosen = {int(*installation), tagMachineChoice::kInstallationSettings};
    }
    const int stored = chosen.machineType;
    if (std::find(kMachineTypes.begin(), kMachineTypes.end(), stored) == kMachineTypes.end()) {
        Fail(QStringLiteral("the machine model stored in your settings (%1) is none of 1, 3, 5, "
                            "6, 7 or 10: choose one with ModelPicker or give --%2")
                 .arg(stored)
                 .arg(kMachine));
        return std::nullopt;
    }
    return chosen;
}

int HoopOf(const tagMachineChoice& machine) { return HoopForMachineType(machine.machineType); }

QString HoopText(int hoop) {
    const HoopEntry& entry = HoopTable(hoop);
    return QStringLiteral("hoop %1 x %2 mm").arg(entry.width / 10).arg(entry.height / 10);
}

QString MachineText(const tagMachineChoice& machine) {
    // Indexed by Source, so the order must follow the enum: kUserSettings is 1 and picks "from
    // your settings".
    static const std::array<QString, 4> kSourceWords{
        QStringLiteral("from --machine"), QStringLiteral("from your settings"),
        QStringLiteral("from the installation's settings"),
        QStringLiteral("no model chosen yet: the program's default")};
    return QStringLiteral("machine model %1 (%2), %3")
        .arg(machine.machineType)
        .arg(kSourceWords[std::size_t(machine.source)], HoopText(HoopOf(machine)));
}

QJsonObject MachineJson(const tagMachineChoice& machine) {
    // These keys follow the order of Source as well.
    static const std::array<QString, 4> kSourceKeys{
        QStringLiteral("option"), QStringLiteral("userSettings"),
        QStringLiteral("installationSettings"), QStringLiteral("programDefault")};
    const HoopEntry& hoop = HoopTable(HoopOf(machine));
    return {{QStringLiteral("machine"), machine.machineType},
            {QStringLiteral("machineChosenBy"), kSourceKeys[std::size_t(machine.source)]},
            {QStringLiteral("hoop"), QJsonArray{hoop.width / 10, hoop.height / 10}}};
}

std::optional<int> LayoutLengthOption(const QCommandLineParser& parser, const QString& name,
                                      const QString& unit) {
    const bool inches = unit == QLatin1String("in");
    bool ok = false;
    const QString text = parser.value(name);
    const double value = text.toDouble(&ok);
    // The tolerance absorbs binary rounding of decimal input. 250.3 passes, while 250.25 gives
    // 2502.5, half a step from a whole tenth, and is refused.
    const auto tenths = [](double v) { return std::abs(v * 10 - std::round(v * 10)) < 1e-6; };
    std::optional<int> mm;
    if (ok && std::isfinite(value) && value > 0 && value < 1e6 && (inches || tenths(value))) {
        mm = inches ? InchToMm(value) : int(std::floor(value + 0.5));
    }
    // The range applies after rounding, so 99.5 mm becomes 100 and is accepted, while 3300.5
    // becomes 3301 and is refused.
    if (mm && *mm >= kSmallestLength && *mm <= kLargestLength) return mm;
    if (inches) {
        UsageFail(QStringLiteral("--%1 %2: must be from %3 to %4 in")
                      .arg(name, text)
                      .arg(MmToInch(kSmallestLength))
                      .arg(MmToInch(kLargestLength)));
    } else {
        UsageFail(QStringLiteral("--%1 %2: must be from %3 to %4 mm, in tenths at most")
                      .arg(name, text)
                      .arg(kSmallestLength)
                      .arg(kLargestLength));
    }
    return std::nullopt;
}

}  // namespace tessel::cli
