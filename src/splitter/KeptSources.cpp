/*
 * Records a split's source files by file identity, then refuses a list file commit whose final
 * name leads to one of them. The refusal names the source as it was first recorded.
 */
#include "splitter/KeptSources.h"

#include "splitter/SplitErrors.h"

namespace corvella {

KeptSources::KeptSources(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (const auto identity = platform::identityOf(path))
            add(*identity, path);
}

void KeptSources::add(const platform::FileIdentity& identity, const std::string& path)
{
    // emplace leaves an existing entry unchanged, so the first path given for an identity stays.
    m_sources.emplace(identity, path);
}

void KeptSources::refuseToReplace(const std::string& listFile, const platform::FileIdentity& replaced) const
{
    const auto source = m_sources.find(replaced);
    if (source != m_sources.end())
        throw SplitRefusedError(SplitRefusedError::Refusal::ListReplacesSource,
                                "The list file " + listFile + " would replace the source file " + source->second +
                                    ". Choose another destination directory or prefix.",
                                source->second, listFile);
}

void KeptSources::commit(platform::ListFileWriter& list) const
{
    // The check runs inside the writer's commit, given the identity of the file the final name
    // would replace.
    list.commit([&](const platform::FileIdentity& replaced) { refuseToReplace(list.finalPath(), replaced); });
}

} // namespace corvella
