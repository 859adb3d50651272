// Fuzzes the configuration reader: the input is the game's "GameConfig.cfg". Every stored value is
// read as each type the game asks for. Oracle: the store written back and read again is the store
// read from the input, and a float and an int stored in it read back bit for bit (finite floats:
// the reader refuses any other as a setting).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/input/key_code.hpp"
#include "engine/math/color.hpp"
#include "game/framework/config_manager.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using Orvanthe::Configuration::ConfigManager;
using Orvanthe::Configuration::ConfigSections;

namespace {

constexpr const char* kFile = "GameConfig";

void readEveryValueAsEveryType() {
    for (const auto& [section, keys] : ConfigManager::ConfigDictionary) {
        for (const auto& [key, value] : keys) {
            (void)ConfigManager::Deserialize<bool>(section, key);
            (void)ConfigManager::Deserialize<int>(section, key);
            (void)ConfigManager::Deserialize<std::int64_t>(section, key);
            (void)ConfigManager::Deserialize<std::uint64_t>(section, key);
            (void)ConfigManager::Deserialize<float>(section, key);
            (void)ConfigManager::Deserialize<double>(section, key);
            (void)ConfigManager::Deserialize<engine::KeyCode>(section, key);
            (void)ConfigManager::Deserialize<engine::Color>(section, key);
        }
    }
}

std::string describe(const ConfigSections& sections) {
    std::string text;
    for (const auto& [section, keys] : sections) {
        text += "[" + section + "]\n";
        for (const auto& [key, value] : keys) text += key + " = " + value + "\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    fuzz::writeFile(run.dataFolder() / "GameConfig.cfg", fuzz::asText(data, size));

    ConfigManager::SetFilename(kFile);
    readEveryValueAsEveryType();

    // Numbers the game stores, taken from the input's first bytes.
    std::uint32_t bits = 0x3F4CCCCDu;  // 0.8
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    float number = std::bit_cast<float>(bits);
    if (!std::isfinite(number)) number = 0.8f;
    const int whole = static_cast<int>(bits);
    ConfigManager::Serialize("FuzzNumbers", "float", number);
    ConfigManager::Serialize("FuzzNumbers", "int", whole);
    const ConfigSections written = ConfigManager::ConfigDictionary;
    if (!ConfigManager::ReplaceValues()) fuzz::fail("the configuration cannot be written");

    ConfigManager::resetForTests();
    ConfigManager::SetFilename(kFile);
    if (ConfigManager::ConfigDictionary != written) {
        fuzz::fail("the configuration read back differs\nwritten:\n" + describe(written) + "read:\n" +
                   describe(ConfigManager::ConfigDictionary));
    }
    const float floatBack = ConfigManager::Deserialize<float>("FuzzNumbers", "float");
    if (std::bit_cast<std::uint32_t>(floatBack) != std::bit_cast<std::uint32_t>(number)) fuzz::fail("the float " + ConfigManager::ToText(number) + " reads back as " + ConfigManager::ToText(floatBack));
    if (ConfigManager::Deserialize<int>("FuzzNumbers", "int") != whole) fuzz::fail("the int does not read back");
    return 0;
}
