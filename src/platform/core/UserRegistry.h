#pragma once

#include "platform/system/Replaceable.h"

#include <QSettings>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvella::platform {

// The current user's registry: HKEY_CURRENT_USER on Windows; elsewhere the user's settings file
// Lumbrik/registry.conf in the configuration folder ($XDG_CONFIG_HOME, else ~/.config), where each key is a group.
// Key paths are separated by "\" as in the registry.
class UserRegistry : public Replaceable<UserRegistry>
{
public:
    // Where the keys are kept. A worker takes it on the main thread and opens the keys there from its own.
    struct Location
    {
        QString fileName;
        QSettings::Format format = QSettings::NativeFormat;
    };

    virtual ~UserRegistry() = default;
    virtual Location location() const;
};

// Errors throw std::runtime_error. Any thread may call these; each opens the registry afresh. Key paths and names are
// UTF-8.

// True when the key exists and holds the value `name`; the key is not created.
bool registryHasValue(const UserRegistry::Location& registry, const std::string& keyPath, const std::string& name);

// The values `names` of the key as strings, in their order, all in one reading; nullopt for a value that is not there
// (nor the key).
std::vector<std::optional<std::string>> registryReadStrings(const UserRegistry::Location& registry,
                                                            const std::string& keyPath,
                                                            const std::vector<std::string>& names);

// Creates the key with all missing parent keys and writes each (name, value) as a string, all in one go, so that
// values written together are found together. A settings file that does not read cleanly (bytes that are not UTF-8,
// lines that are not settings) is not written over: it is kept beside itself as "<file>.unreadable-<date>-<time>",
// which is said on standard error, and the values go into a new file.
void registryWriteStrings(const UserRegistry::Location& registry, const std::string& keyPath,
                          const std::vector<std::pair<std::string, std::string>>& values);

} // namespace corvella::platform
