#include "workers/FirstRunReport.h"

#include "links/MyLinks.h"
#include "links/OpenURL.h"
#include "platform/UserRegistry.h"
#include "protect/StringHelpers.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace corvella {

namespace {

// Each "%s" takes the next value in turn, "%%" stands for "%". Any other "%", or too few values, is an error, as in
// the format routines the address template is written for.
std::string fillTemplate(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string result;
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            result += pattern[at];
        } else if (pattern.compare(at, 2, "%%") == 0) {
            result += '%';
            ++at;
        } else if (pattern.compare(at, 2, "%s") == 0 && value != values.end()) {
            result += *value++;
            ++at;
        } else {
            throw std::invalid_argument("Format '" + pattern + "' invalid or incompatible with argument");
        }
    }
    return result;
}

// Any registry error counts as not done.
bool firstRunDone(const std::string& keyPath)
{
    try {
        return platform::UserRegistry::hasValue(keyPath, "g");
    } catch (const std::exception&) {
        return false;
    }
}

// A registry error ends the writing where it occurs; the page then opens again at the next start.
void writeFirstRunMark(const std::string& keyPath, const std::string& guid)
{
    try {
        platform::UserRegistry::writeString(keyPath, "g", guid);
        platform::UserRegistry::writeString(keyPath, "d", GetDateStamp());
    } catch (const std::exception&) {
    }
}

} // namespace

void StartFirstRunLink()
{
    auto worker = std::make_unique<TCountRunTimesToServerLink>();
    worker->setFreeOnTerminate(true);
    worker->Start();
    worker.release();
}

TCountRunTimesToServerLink::TCountRunTimesToServerLink(std::chrono::milliseconds delay) : m_delay(delay) {}

void TCountRunTimesToServerLink::execute()
{
    QThread::msleep(static_cast<unsigned long>(m_delay.count()));
    const std::string version = LinkAppVersion();
    const std::string title = LinkAppName();
    const std::string guid = NewGuidString(false);
    const std::string keyPath = "Software\\Lumbrik\\firstrun\\" + title + "\\" + version;
    const std::string hash = CharCodeHash(title + version + guid);
    std::string urlTemplate;
    GetWelcomeURL(urlTemplate);
    const std::string address =
        fillTemplate(urlTemplate, {ReplaceInText(title, " ", "%20", false), version, guid, hash});
    if (firstRunDone(keyPath))
        return;
    OpenURL(address, 0);
    writeFirstRunMark(keyPath, guid);
}

} // namespace corvella
