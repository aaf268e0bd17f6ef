#pragma once

#include <QString>

#include <string>

namespace corvella::platform {

// The current user's registry: HKEY_CURRENT_USER on Windows; elsewhere the user's settings file
// Lumbrik/registry.conf in the configuration folder ($XDG_CONFIG_HOME, else ~/.config), where each key is a group.
// Key paths are separated by "\" as in the registry. Errors throw std::runtime_error.
class UserRegistry
{
public:
    // True when the key exists and holds the value `name`; the key is not created.
    static bool hasValue(const std::string& keyPath, const std::string& name);

    // Creates the key with all missing parent keys and writes `value` as a string.
    static void writeString(const std::string& keyPath, const std::string& name, const std::string& value);

    // Test seam: from now on the registry is the INI file `fileName`; an empty name goes back to the user's own.
    // Set it before starting workers that use the registry.
    static void setFileForTesting(const QString& fileName);
};

} // namespace corvella::platform
