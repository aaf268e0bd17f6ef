#pragma once

#include "platform/system/FileSystem.h"
#include "platform/system/ListFileWriter.h"

#include <map>
#include <string>
#include <vector>

namespace corvella {

// The files a split reads, known by file rather than by name so that links count: no list file may take the place
// of one of them, whether it is still to be read or was read before.
class KeptSources
{
public:
    KeptSources() = default;
    // Looks each path up as it stands now; a path that leads nowhere keeps nothing.
    explicit KeptSources(const std::vector<std::string>& paths);

    // `path` names the source in messages; the first name given for a file stays.
    void add(const platform::FileIdentity& identity, const std::string& path);

    // Raises SplitRefusedError when `replaced`, the file the list file `listFile` would replace, is a source.
    void refuseToReplace(const std::string& listFile, const platform::FileIdentity& replaced) const;

    // Gives the complete list file its final name, unless the file that name leads to is a source.
    void commit(platform::ListFileWriter& list) const;

private:
    struct FileOrder
    {
        bool operator()(const platform::FileIdentity& left, const platform::FileIdentity& right) const
        {
            return left.device != right.device ? left.device < right.device : left.inode < right.inode;
        }
    };

    std::map<platform::FileIdentity, std::string, FileOrder> m_sources;
};

} // namespace corvella
