#pragma once

#include <QString>

#include <optional>

namespace corvella {

// What the main window keeps for the user between runs, in the user's registry.
struct MainSettings
{
    std::optional<QString> destination;
    std::optional<QString> prefix;
    std::optional<QString> count;
    // The folder of the source file added last, where the next Add starts.
    std::optional<QString> sourceFolder;
};

// The values kept that still make sense: a folder that is gone, a prefix the split would refuse or a count that is no
// number above 0 is left out, and so is a value never kept.
MainSettings loadMainSettings();

// Keeps the values given; those left out stay as they were.
void saveMainSettings(const MainSettings& settings);

} // namespace corvella
